// The theme editor's left column on a real engine: the theme lists following the engine,
// new and deleted themes with the removal notice, the "Add slide template" menus, the SLIDES
// context menu and the layout reset, driven with clicks, keys and answered menus and boxes.
#include "editors/theme/SlideTemplateRules.h"
#include "editors/theme/ThemeEditorDialog.h"
#include "engine/KelvaneEngine.h"
#include "looks/BuiltInLooks.h"
#include "looks/SeededLowerThirdThemes.h"
#include "render/canvas/ObjectCanvasWidget.h"

#include "common/DialogDriver.h"
#include "engine/EngineTestSupport.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

ThemeObject textObject(const QString& id, const QString& text)
{
    ThemeObject object;
    object.id = id;
    object.text = text;
    object.rect = QRectF(0.1, 0.1, 0.3, 0.2);
    return object;
}

ContentTemplate slideTemplate(const QString& name, const QList<ThemeObject>& objects, const QString& role = {},
                              const QString& content = {})
{
    ContentTemplate result;
    result.id = newUuidText();
    result.name = name;
    result.objects = objects;
    result.role = role;
    result.lowerThirdContent = content;
    return result;
}

Theme plainTheme(const QString& name)
{
    Theme theme;
    theme.name = name;
    return theme;
}

Theme lowerThirdTheme(const QString& name)
{
    return makeSeededLowerThirdTheme(newUuidText(), name, false);
}

QStringList texts(const QList<CanvasObject>& objects)
{
    QStringList result;
    for (const CanvasObject& object : objects)
        result.append(object.text);
    return result;
}

QStringList texts(const QList<ThemeObject>& objects)
{
    QStringList result;
    for (const ThemeObject& object : objects)
        result.append(object.text);
    return result;
}

QStringList ids(const QList<ThemeObject>& objects)
{
    QStringList result;
    for (const ThemeObject& object : objects)
        result.append(object.id);
    return result;
}

QStringList rows(const QListWidget* list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result.append(list->item(row)->text());
    return result;
}

QStringList themeNames(const KelvaneEngine& engine)
{
    QStringList result;
    for (const Theme& theme : engine.themes)
        result.append(theme.name);
    return result;
}

QString currentName(const QListWidget* list)
{
    return list->currentItem() ? list->currentItem()->text() : QString();
}

// A real engine on a fresh library holding exactly the given themes, the first active, and
// the editor open on it.
struct Editor {
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<ThemeEditorDialog> dialog;

    explicit Editor(const QList<Theme>& themes)
    {
        enginetest::resetLibrary();
        engine = std::make_unique<KelvaneEngine>();
        QStringList keep;
        for (const Theme& theme : themes) {
            engine->upsertTheme(theme);
            keep.append(theme.id);
        }
        const QList<Theme> before = engine->themes;
        for (const Theme& theme : before) {
            if (!keep.contains(theme.id))
                engine->removeTheme(theme.id);
        }
        engine->setActiveTheme(themes.first().id);
        dialog = std::make_unique<ThemeEditorDialog>(engine.get());
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    }
    ~Editor() { dialog.reset(); }

    QListWidget* themes() const { return dialog->themeList; }
    QListWidget* lowerThirds() const { return dialog->lowerThirdThemeList; }
    QListWidget* slides() const { return dialog->templateList; }
    QStringList templateNames() const
    {
        QStringList names;
        for (const ContentTemplate& t : dialog->editedTheme.slides)
            names.append(t.name);
        return names;
    }

    QToolButton* toolButton(const QString& tooltip) const
    {
        for (QToolButton* button : dialog->findChildren<QToolButton*>()) {
            if (button->toolTip() == tooltip)
                return button;
        }
        return nullptr;
    }
    QPushButton* deleteButton() const
    {
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == u"Delete"_s)
                return button;
        }
        return nullptr;
    }

    void clickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {})
    {
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, at);
    }
    // The context menu a right click opens on a SLIDES row; answer it with the driver first.
    void contextMenu(int row)
    {
        QListWidget* list = slides();
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &event);
    }
    void openAddMenu() { QTest::mouseClick(toolButton(u"Add slide template"_s), Qt::LeftButton); }
    void drag(int index, const QPoint& by)
    {
        ObjectCanvasWidget* canvas = dialog->canvas;
        const QPoint from = canvas->toWidget(canvas->objects().at(index).rect).center().toPoint();
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas, from + by / 2);
        QTest::mouseMove(canvas, from + by);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, from + by);
    }
    // A closed message box leaves no window active here; keys need the editor active.
    void activate()
    {
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    }
    void pressDeleteInThemes()
    {
        activate();
        themes()->setFocus();
        QVERIFY(themes()->hasFocus());
        QTest::keyClick(themes(), Qt::Key_Delete);
    }
    QMessageBox* notice() const { return dialog->findChild<QMessageBox*>(u"ThemeRemovedNotice"_s); }
};

} // namespace

class ThemeOperationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { enginetest::useApplicationNames(); }

    void newThemeIsNamedByTheRowsBeforeIt_data();
    void newThemeIsNamedByTheRowsBeforeIt();
    void newLowerThirdThemeLeavesTheEarlierThemeToTheDeleteButton();
    void lowerThirdSettingsChooseTheListAndMenu_data();
    void lowerThirdSettingsChooseTheListAndMenu();
    void addMenusAppendAndShowTheTemplate_data();
    void addMenusAppendAndShowTheTemplate();
    void duplicateGivesFreshIdsAndKeepsNeighbours_data();
    void duplicateGivesFreshIdsAndKeepsNeighbours();
    void useForMovesTheTemplateInFront();
    void deleteRule_data();
    void deleteRule();
    void deletingATemplateShowsItsNeighbour();
    void renameInPlace_data();
    void renameInPlace();
    void resetLayout_data();
    void resetLayout();
    void deleteButton_data();
    void deleteButton();
    void deleteKeyAsksWithTheCountAndKeepsTheLast();
    void removedNoticeOnlyForDeletionsElsewhere_data();
    void removedNoticeOnlyForDeletionsElsewhere();
};

void ThemeOperationsTest::newThemeIsNamedByTheRowsBeforeIt_data()
{
    QTest::addColumn<int>("plainThemes");
    QTest::addColumn<bool>("fromLowerThird"); // else from the first plain theme
    QTest::newRow("one, from a lower third") << 1 << true;
    QTest::newRow("three, from a theme") << 3 << false;
}

void ThemeOperationsTest::newThemeIsNamedByTheRowsBeforeIt()
{
    QFETCH(int, plainThemes);
    QFETCH(bool, fromLowerThird);
    QList<Theme> themes;
    for (int i = 0; i < plainThemes; ++i)
        themes.append(plainTheme(u"Plain %1"_s.arg(i)));
    themes.append(lowerThirdTheme(u"Bars"_s)); // listed apart, so not counted
    Editor editor(themes);
    if (fromLowerThird) {
        editor.clickRow(editor.lowerThirds(), 0);
        QCOMPARE(editor.dialog->editedTheme.name, u"Bars"_s);
    } else {
        QCOMPARE(editor.themes()->selectedItems().size(), 1);
    }

    QTest::mouseClick(editor.toolButton(u"New theme"_s), Qt::LeftButton);
    const QString name = u"New Theme %1"_s.arg(plainThemes);
    QCOMPARE(currentName(editor.themes()), name);
    QCOMPARE(editor.themes()->selectedItems(), QList<QListWidgetItem*>{editor.themes()->currentItem()});
    QCOMPARE(editor.lowerThirds()->currentRow(), -1);
    QVERIFY(editor.lowerThirds()->selectedItems().isEmpty());
    QVERIFY(editor.dialog->pendingNewTheme);
    QCOMPARE(editor.dialog->currentTemplateIndex, 0);
    QCOMPARE(currentName(editor.slides()), u"Lyrics"_s);
    QVERIFY(!themeNames(*editor.engine).contains(name));

    // A change elsewhere refreshes the lists; the new theme keeps its provisional row.
    editor.engine->upsertTheme(plainTheme(u"Elsewhere"_s));
    QCOMPARE(currentName(editor.themes()), name);
    QCOMPARE(rows(editor.themes()).count(name), 1);
    QVERIFY(editor.dialog->pendingNewTheme);

    // Save puts it into the engine and the row stays the current one.
    QTest::mouseClick(editor.dialog->findChild<QPushButton*>(u"saveThemeButton"_s), Qt::LeftButton);
    QVERIFY(themeNames(*editor.engine).contains(name));
    QVERIFY(!editor.dialog->pendingNewTheme);
    QCOMPARE(currentName(editor.themes()), name);
    QCOMPARE(rows(editor.themes()).count(name), 1);
}

void ThemeOperationsTest::newLowerThirdThemeLeavesTheEarlierThemeToTheDeleteButton()
{
    Editor editor({plainTheme(u"First"_s), plainTheme(u"Second"_s)});
    const QStringList before = themeNames(*editor.engine);
    QTest::mouseClick(editor.toolButton(u"New lower third theme"_s), Qt::LeftButton);
    QCOMPARE(currentName(editor.lowerThirds()), u"New Lower Third Theme"_s);
    QCOMPARE(editor.themes()->currentRow(), -1);
    QVERIFY(editor.themes()->selectedItems().isEmpty());
    QCOMPARE(editor.dialog->activeButton->text(), u"Make Active"_s);
    QVERIFY(isLowerThirdTheme(editor.dialog->editedTheme));
    QCOMPARE(editor.templateNames().first(), u"Lyrics"_s);

    // The current row is the pending theme, which the engine does not know: nothing goes.
    QTest::mouseClick(editor.deleteButton(), Qt::LeftButton);
    QCOMPARE(themeNames(*editor.engine), before);
    QVERIFY(!editor.notice());
}

void ThemeOperationsTest::lowerThirdSettingsChooseTheListAndMenu_data()
{
    QTest::addColumn<int>("settings"); // 0 none, 1 present but off, 2 present and on
    QTest::addColumn<bool>("underLowerThirds");
    QTest::addColumn<QString>("menu");
    const QString plain = u"Lyrics|Bible|Title|Blank|Compare 2 Translations|Compare 3 Translations|"
                          "Compare 4 Translations|Lower Third"_s;
    const QString lowerThird =
        u"Lyrics|Bible|Compare 2 Translations|Compare 3 Translations|Compare 4 Translations|Lower Third"_s;
    QTest::newRow("none") << 0 << false << plain;
    QTest::newRow("present, off") << 1 << false << plain;
    QTest::newRow("present, on") << 2 << true << lowerThird;
}

void ThemeOperationsTest::lowerThirdSettingsChooseTheListAndMenu()
{
    QFETCH(int, settings);
    QFETCH(bool, underLowerThirds);
    QFETCH(QString, menu);
    Theme edited = plainTheme(u"Edited"_s);
    if (settings > 0) {
        edited.contentLowerThirds = ContentLowerThirdSettings{};
        edited.contentLowerThirds->enabled = settings == 2;
    }
    Editor editor({edited, plainTheme(u"Other"_s)});
    QListWidget* expected = underLowerThirds ? editor.lowerThirds() : editor.themes();
    QListWidget* other = underLowerThirds ? editor.themes() : editor.lowerThirds();
    QCOMPARE(currentName(expected), u"Edited"_s);
    QVERIFY(!rows(other).contains(u"Edited"_s));

    test::DialogDriver driver;
    driver.closeMenu();
    editor.openAddMenu();
    QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
    QCOMPARE(driver.seen(), QStringList{menu});
}

void ThemeOperationsTest::addMenusAppendAndShowTheTemplate_data()
{
    QTest::addColumn<bool>("lowerThirdTheme");
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("firstText"); // of the new template's objects

    QTest::newRow("title") << false << QStringList{u"Title"_s} << u"Title"_s << QString() << QString()
                           << u"{{section}}"_s;
    QTest::newRow("bible") << false << QStringList{u"Bible"_s} << u"Bible"_s << QString() << QString()
                           << u"{{verse}}"_s;
    QTest::newRow("compare 3") << false << QStringList{u"Compare 3 Translations"_s} << u"Compare 3"_s << QString()
                               << QString() << u"{{translation:1}}"_s;
    QTest::newRow("lower-third preset") << false << QStringList{u"Lower Third"_s, u"Classic Bar"_s}
                                        << u"Classic Bar"_s << u"lowerThird"_s << QString() << QString();
    QTest::newRow("static lyrics look") << true << QStringList{u"Lyrics"_s, u"Clean Text"_s} << u"Clean Text"_s
                                        << u"lowerThird"_s << u"lyrics"_s << QString();
    QTest::newRow("compare lower third") << true << QStringList{u"Compare 2 Translations"_s} << u"Compare 2"_s
                                         << u"lowerThird"_s << u"scripture"_s << QString();
}

void ThemeOperationsTest::addMenusAppendAndShowTheTemplate()
{
    QFETCH(bool, lowerThirdTheme);
    QFETCH(QStringList, path);
    QFETCH(QString, name);
    QFETCH(QString, role);
    QFETCH(QString, content);
    QFETCH(QString, firstText);
    Editor editor({lowerThirdTheme ? ::lowerThirdTheme(u"Bars"_s) : plainTheme(u"Plain"_s), plainTheme(u"Other"_s)});
    // A canvas edit on the shown template survives the switch to the new one (a plain
    // template: the lower thirds' preview places some objects itself).
    if (!lowerThirdTheme)
        editor.drag(0, QPoint(40, 0));
    const QRectF moved = editor.dialog->canvas->objects().at(0).rect;
    const qsizetype before = editor.dialog->editedTheme.slides.size();

    test::DialogDriver driver;
    driver.chooseMenu(path);
    editor.openAddMenu();
    QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));

    const QList<ContentTemplate>& slides = editor.dialog->editedTheme.slides;
    QCOMPARE(slides.size(), before + 1);
    QCOMPARE(slides.first().objects.first().rect, moved);
    const ContentTemplate& added = slides.last();
    QCOMPARE(added.name, name);
    QCOMPARE(added.role, role);
    QCOMPARE(added.lowerThirdContent, content);
    QVERIFY(!added.objects.isEmpty());
    if (!firstText.isEmpty())
        QCOMPARE(added.objects.first().text, firstText);
    for (int i = 0; i < before; ++i)
        QVERIFY(slides.at(i).id != added.id);
    QCOMPARE(editor.dialog->currentTemplateIndex, int(before));
    QCOMPARE(editor.slides()->currentRow(), int(before));
    QCOMPARE(rows(editor.slides()).last(), name);
    // Lower thirds are marked in SLIDES by an icon of their content.
    QCOMPARE(editor.slides()->item(int(before))->icon().isNull(), role.isEmpty());
    QCOMPARE(texts(editor.dialog->canvas->objects()), texts(added.objects));
    if (lowerThirdTheme && path.first() == u"Lyrics"_s) {
        // The submenu lists the static looks first, then the animated ones.
        QStringList expected;
        for (const bool gallery : {true, false}) {
            for (const ContentTemplate& look : builtInLooksForKind(u"lyrics"_s)) {
                if (isGalleryPresetId(look.id) == gallery)
                    expected.append(look.name);
            }
        }
        QCOMPARE(driver.seen().value(1), expected.join(u'|'));
    }
}

void ThemeOperationsTest::duplicateGivesFreshIdsAndKeepsNeighbours_data()
{
    QTest::addColumn<int>("shown");
    QTest::newRow("the shown row") << 0;
    QTest::newRow("a row after it is shown") << 2;
}

void ThemeOperationsTest::duplicateGivesFreshIdsAndKeepsNeighbours()
{
    QFETCH(int, shown);
    Theme theme = plainTheme(u"Layouts"_s);
    ThemeObject label = textObject(u"label"_s, u"{{lyrics}}"_s);
    ThemeObject band;
    band.id = u"band"_s;
    band.kind = ThemeObjectKind::Shape;
    band.fit = AutoPlace{};
    band.fit->targets = {u"label"_s, u"elsewhere"_s};
    theme.slides = {slideTemplate(u"Lyrics"_s, {band, label}, u"lowerThird"_s, u"lyrics"_s),
                    slideTemplate(u"Bible"_s, {textObject(u"verse"_s, u"{{verse}}"_s)}),
                    slideTemplate(u"Title"_s, {textObject(u"title"_s, u"{{section}}"_s)})};
    theme.slides[0].autoPlace = true;
    Editor editor({theme, plainTheme(u"Other"_s)});
    editor.clickRow(editor.slides(), shown);
    QCOMPARE(editor.dialog->currentTemplateIndex, shown);
    if (shown > 0)
        editor.drag(0, QPoint(30, 20));
    const QRectF moved = editor.dialog->canvas->objects().at(0).rect;

    test::DialogDriver driver;
    driver.chooseMenu({u"Duplicate"_s});
    editor.contextMenu(0);
    QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
    QCOMPARE(driver.seen(), QStringList{u"Rename|Duplicate|Delete"_s});

    const QList<ContentTemplate>& slides = editor.dialog->editedTheme.slides;
    // Loading completed the theme with its compare layouts after these three.
    QCOMPARE(editor.templateNames().mid(0, 4), (QStringList{u"Lyrics"_s, u"Lyrics copy"_s, u"Bible"_s, u"Title"_s}));
    QCOMPARE(rows(editor.slides()), editor.templateNames());
    const ContentTemplate& original = slides.at(0);
    const ContentTemplate& copy = slides.at(1);
    QVERIFY(!copy.id.isEmpty() && copy.id != original.id);
    QCOMPARE(copy.role, u"lowerThird"_s);
    QCOMPARE(copy.lowerThirdContent, u"lyrics"_s);
    QVERIFY(copy.autoPlace);
    QCOMPARE(texts(copy.objects), texts(original.objects));
    const QStringList copyIds = ids(copy.objects);
    QCOMPARE(copyIds.size(), 2);
    for (const QString& id : copyIds)
        QVERIFY(!ids(original.objects).contains(id) && !id.isEmpty());
    QVERIFY(copyIds.at(0) != copyIds.at(1));
    QCOMPARE(copy.objects.at(0).fit->targets, (QStringList{copyIds.at(1), u"elsewhere"_s}));
    QCOMPARE(original.objects.at(0).fit->targets, (QStringList{u"label"_s, u"elsewhere"_s}));

    // The copy is shown; the dragged template kept the drag and no neighbour took it.
    QCOMPARE(editor.dialog->currentTemplateIndex, 1);
    QCOMPARE(editor.slides()->currentRow(), 1);
    QCOMPARE(texts(slides.at(2).objects).first(), u"{{verse}}"_s);
    QCOMPARE(texts(slides.at(3).objects), QStringList{u"{{section}}"_s});
    if (shown > 0) {
        QCOMPARE(slides.at(3).objects.at(0).rect, moved);
        QVERIFY(slides.at(2).objects.at(0).rect != moved);
    }
}

void ThemeOperationsTest::useForMovesTheTemplateInFront()
{
    Editor editor({lowerThirdTheme(u"Bars"_s), plainTheme(u"Other"_s)});
    QStringList names = editor.templateNames();
    QCOMPARE(names.first(), u"Lyrics"_s);
    {
        test::DialogDriver driver;
        driver.chooseMenu({u"Lyrics"_s, u"Clean Text"_s});
        editor.openAddMenu();
        QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
    }
    const int added = int(editor.dialog->editedTheme.slides.size()) - 1;
    const QString addedId = editor.dialog->editedTheme.slides.at(added).id;
    {
        test::DialogDriver driver;
        driver.chooseMenu({u"Use for Lyrics"_s});
        editor.contextMenu(added);
        QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
        QCOMPARE(driver.seen(), QStringList{u"Rename|Duplicate|Use for Lyrics|Delete"_s});
    }
    QCOMPARE(editor.dialog->editedTheme.slides.at(0).id, addedId);
    QCOMPARE(editor.templateNames(), QStringList{u"Clean Text"_s} + names);
    QCOMPARE(templateUsedFor(editor.dialog->editedTheme.slides, u"lyrics"_s), 0);
    QCOMPARE(editor.dialog->currentTemplateIndex, 0);
    QCOMPARE(editor.slides()->currentRow(), 0);

    // Now the used one: no "Use for" on it; the one it displaced offers it.
    for (const auto& [row, entries] : {std::pair{0, u"Rename|Duplicate|Delete"_s},
                                       std::pair{1, u"Rename|Duplicate|Use for Lyrics|Delete"_s},
                                       std::pair{2, u"Rename|Duplicate|Delete"_s}}) {
        test::DialogDriver driver;
        driver.closeMenu();
        editor.contextMenu(row);
        QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
        QCOMPARE(driver.seen(), QStringList{entries});
    }
}

void ThemeOperationsTest::deleteRule_data()
{
    QTest::addColumn<bool>("lowerThirdTheme");
    QTest::addColumn<QStringList>("templates"); // name:role:content
    QTest::addColumn<QList<bool>>("deletable");
    QTest::newRow("plain, only content template")
        << false << QStringList{u"Lyrics::"_s, u"Bar:lowerThird:"_s} << QList<bool>{false, true};
    QTest::newRow("plain, two content templates")
        << false << QStringList{u"Lyrics::"_s, u"Bible::"_s, u"Bar:lowerThird:"_s} << QList<bool>{true, true, true};
    QTest::newRow("lower-third theme, only content template")
        << true << QStringList{u"Lyrics:lowerThird:lyrics"_s, u"Bar:lowerThird:"_s} << QList<bool>{false, true};
    QTest::newRow("lower-third theme, two with content")
        << true << QStringList{u"Lyrics:lowerThird:lyrics"_s, u"Bible:lowerThird:scripture"_s}
        << QList<bool>{true, true};
}

void ThemeOperationsTest::deleteRule()
{
    QFETCH(bool, lowerThirdTheme);
    QFETCH(QStringList, templates);
    QFETCH(QList<bool>, deletable);
    Theme theme;
    if (lowerThirdTheme)
        theme.contentLowerThirds = ContentLowerThirdSettings{};
    for (const QString& entry : templates) {
        const QStringList parts = entry.split(u':');
        theme.slides.append(slideTemplate(parts.at(0), {}, parts.at(1), parts.at(2)));
    }
    for (int i = 0; i < templates.size(); ++i)
        QCOMPARE(canDeleteTemplate(theme, i), deletable.at(i));
    QVERIFY(!canDeleteTemplate(theme, -1));
    QVERIFY(!canDeleteTemplate(theme, int(templates.size())));
}

void ThemeOperationsTest::deletingATemplateShowsItsNeighbour()
{
    Editor editor({plainTheme(u"Plain"_s), plainTheme(u"Other"_s)});
    const QStringList names = editor.templateNames();
    QVERIFY(names.size() >= 3);
    const QStringList stored = texts(editor.engine->activeTheme.objects);
    const qsizetype storedTemplates = editor.engine->activeTheme.slides.size();
    const int last = int(names.size()) - 1;
    editor.clickRow(editor.slides(), last);
    for (const int row : {last, 0}) {
        test::DialogDriver driver;
        driver.chooseMenu({u"Delete"_s});
        editor.contextMenu(row);
        QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
    }
    QStringList expected = names.mid(1, last - 1);
    QCOMPARE(editor.templateNames(), expected);
    QCOMPARE(rows(editor.slides()), expected);
    QCOMPARE(editor.dialog->currentTemplateIndex, 0);
    QCOMPARE(editor.slides()->currentRow(), 0);
    // Nothing reached the engine.
    QCOMPARE(editor.engine->activeTheme.slides.size(), storedTemplates);
    QCOMPARE(texts(editor.engine->activeTheme.objects), stored);
}

void ThemeOperationsTest::renameInPlace_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("menu, padded") << true << u"  Chorus big  "_s << u"Chorus big"_s;
    QTest::newRow("menu, blanks") << true << u"   "_s << u"Bible"_s;
    QTest::newRow("double-click, empty") << false << QString() << u"Bible"_s;
    QTest::newRow("double-click, new name") << false << u"Scripture"_s << u"Scripture"_s;
}

void ThemeOperationsTest::renameInPlace()
{
    QFETCH(bool, fromMenu);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    Editor editor({plainTheme(u"Plain"_s), plainTheme(u"Other"_s)});
    const int row = int(editor.templateNames().indexOf(u"Bible"_s));
    QVERIFY(row > 0);
    const QList<ThemeObject> objects = editor.dialog->editedTheme.slides.at(row).objects;
    if (fromMenu) {
        test::DialogDriver driver;
        driver.chooseMenu({u"Rename"_s});
        editor.contextMenu(row);
        QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
    } else {
        const QPoint at = editor.slides()->visualItemRect(editor.slides()->item(row)).center();
        QTest::mouseClick(editor.slides()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(editor.slides()->viewport(), Qt::LeftButton, {}, at);
    }
    QLineEdit* field = nullptr;
    QTRY_VERIFY((field = editor.slides()->findChild<QLineEdit*>()) && field->isVisible());
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
    // The delegate commits on the next turn of the event loop and deletes its editor later.
    QTRY_VERIFY(editor.slides()->findChildren<QLineEdit*>().isEmpty());

    QTRY_COMPARE(editor.dialog->editedTheme.slides.at(row).name, name);
    QTRY_COMPARE(editor.slides()->item(row)->text().trimmed(), name);
    QCOMPARE(texts(editor.dialog->editedTheme.slides.at(row).objects), texts(objects));
}

void ThemeOperationsTest::resetLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("layout");
    const QStringList verse{u"{{verse}}"_s, u"{{reference}}"_s, u"{{translation}}"_s};
    const QStringList section{u"{{section}}"_s, u"{{lyrics}}"_s};
    QTest::newRow("bible") << u"bible"_s << u"Yes"_s << verse;
    QTest::newRow("Compare 1") << u"Compare 1"_s << u"Yes"_s << section;
    QTest::newRow("compare 2") << u"compare 2"_s << u"Yes"_s
                               << QStringList{u"{{translation:1}}"_s, u"{{verse:1}}"_s, u"{{reference:1}}"_s,
                                              u"{{translation:2}}"_s, u"{{verse:2}}"_s, u"{{reference:2}}"_s};
    QTest::newRow("declined") << u"Title"_s << u"No"_s << QStringList{u"mine"_s, u"yours"_s};
}

void ThemeOperationsTest::resetLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, answer);
    QFETCH(QStringList, layout);
    Theme theme = plainTheme(u"Plain"_s);
    ContentTemplate own = slideTemplate(name, {textObject(u"a"_s, u"mine"_s), textObject(u"b"_s, u"yours"_s)});
    const QString ownId = own.id;
    theme.slides = {own, slideTemplate(u"Lyrics"_s, {textObject(u"l"_s, u"{{lyrics}}"_s)})};
    Editor editor({theme, plainTheme(u"Other"_s)});
    QCOMPARE(editor.dialog->currentTemplateIndex, 0);
    const QStringList shownBefore = texts(editor.dialog->canvas->objects());
    QCOMPARE(shownBefore.mid(0, 2), (QStringList{u"mine"_s, u"yours"_s}));

    test::DialogDriver driver;
    driver.clickButton(answer);
    QTest::mouseClick(editor.toolButton(u"Reset this theme's layout to the built-in default"_s), Qt::LeftButton);
    QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
    QCOMPARE(driver.seen(), QStringList{u"Replace the objects in the “%1” template with the built-in layout?\n\nThis "
                                        "cannot be undone with Close — use Undo if you change your mind."_s.arg(name)});
    QCOMPARE(texts(editor.dialog->canvas->objects()), layout);

    // The template keeps what it is; only the objects changed.
    editor.dialog->syncCanvasToTemplate();
    const ContentTemplate& reset = editor.dialog->editedTheme.slides.at(0);
    QCOMPARE(reset.id, ownId);
    QCOMPARE(reset.name, name);

    // One undo step back to the objects shown before.
    editor.activate();
    QTest::keyClick(editor.dialog->canvas, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(texts(editor.dialog->canvas->objects()), shownBefore);
}

void ThemeOperationsTest::deleteButton_data()
{
    QTest::addColumn<int>("themes");
    QTest::addColumn<int>("left");
    QTest::newRow("two themes") << 2 << 1;
    QTest::newRow("one theme") << 1 << 1;
}

void ThemeOperationsTest::deleteButton()
{
    QFETCH(int, themes);
    QFETCH(int, left);
    QList<Theme> list{plainTheme(u"First"_s)};
    if (themes == 2)
        list.append(plainTheme(u"Second"_s));
    Editor editor(list);
    const QStringList before = themeNames(*editor.engine);
    QCOMPARE(before.size(), themes);
    QTest::mouseClick(editor.deleteButton(), Qt::LeftButton);
    QCOMPARE(editor.engine->themes.size(), qsizetype(left));
    QVERIFY(!editor.notice());
    QCOMPARE(editor.dialog->editedThemeId, editor.engine->activeTheme.id);
    QCOMPARE(editor.dialog->activeButton->text(), u"Active"_s);
}

void ThemeOperationsTest::deleteKeyAsksWithTheCountAndKeepsTheLast()
{
    Editor editor({plainTheme(u"One"_s), plainTheme(u"Two"_s), plainTheme(u"Three"_s)});
    QCOMPARE(rows(editor.themes()), (QStringList{u"One"_s, u"Two"_s, u"Three"_s}));
    // Picked from the bottom up, so the edited theme is One, the active one.
    editor.clickRow(editor.themes(), 2);
    editor.clickRow(editor.themes(), 1, Qt::ControlModifier);
    editor.clickRow(editor.themes(), 0, Qt::ControlModifier);
    QCOMPARE(editor.themes()->selectedItems().size(), 3);
    QCOMPARE(editor.dialog->editedTheme.name, u"One"_s);
    {
        test::DialogDriver driver;
        driver.clickButton(u"No"_s);
        editor.pressDeleteInThemes();
        QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
        QCOMPARE(driver.seen(), QStringList{u"Delete 3 themes? This cannot be undone."_s});
        QCOMPARE(editor.engine->themes.size(), qsizetype(3));
    }
    test::DialogDriver driver;
    driver.clickButton(u"Yes"_s);
    editor.pressDeleteInThemes();
    QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
    QCOMPARE(themeNames(*editor.engine), QStringList{u"Three"_s});
    QCOMPARE(rows(editor.themes()), QStringList{u"Three"_s});
    QCOMPARE(editor.dialog->editedTheme.name, u"Three"_s);
    // Removing One moved the window to Two, the new active theme, which went next: both
    // were the window's own deletions, so no notice.
    QVERIFY(!editor.notice());

    // One selected theme is asked about in the singular.
    editor.engine->upsertTheme(plainTheme(u"Four"_s));
    editor.activate();
    editor.clickRow(editor.themes(), 1);
    driver.clickButton(u"No"_s);
    editor.pressDeleteInThemes();
    QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
    QCOMPARE(driver.seen().last(), u"Delete this theme? This cannot be undone."_s);
}

void ThemeOperationsTest::removedNoticeOnlyForDeletionsElsewhere_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("notice");
    QTest::newRow("elsewhere") << u"elsewhere"_s << true;
    QTest::newRow("Delete button") << u"button"_s << false;
    QTest::newRow("Delete key") << u"key"_s << false;
    QTest::newRow("another theme elsewhere") << u"other"_s << false;
}

void ThemeOperationsTest::removedNoticeOnlyForDeletionsElsewhere()
{
    QFETCH(QString, how);
    QFETCH(bool, notice);
    Editor editor({plainTheme(u"Live"_s), plainTheme(u"Edited"_s), plainTheme(u"Spare"_s)});
    editor.clickRow(editor.themes(), 1);
    QCOMPARE(editor.dialog->editedTheme.name, u"Edited"_s);
    const QString editedId = editor.dialog->editedThemeId;
    editor.drag(0, QPoint(25, 25)); // unsaved, and lost with the theme

    test::DialogDriver driver;
    if (how == u"elsewhere"_s) {
        editor.engine->removeTheme(editedId);
    } else if (how == u"other"_s) {
        editor.engine->removeTheme(editor.engine->themes.last().id);
    } else if (how == u"button"_s) {
        QTest::mouseClick(editor.deleteButton(), Qt::LeftButton);
    } else {
        driver.clickButton(u"Yes"_s);
        editor.pressDeleteInThemes();
        QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
    }

    const bool removed = how != u"other"_s;
    QCOMPARE(themeNames(*editor.engine).contains(u"Edited"_s), !removed);
    QCOMPARE(editor.dialog->editedTheme.name, removed ? u"Live"_s : u"Edited"_s);
    QCOMPARE(currentName(editor.themes()), editor.dialog->editedTheme.name);
    if (removed) {
        QCOMPARE(editor.dialog->editedThemeId, editor.engine->activeTheme.id);
        QCOMPARE(editor.dialog->activeButton->text(), u"Active"_s);
        QCOMPARE(editor.dialog->currentTemplateIndex, 0);
    }
    QMessageBox* box = editor.notice();
    QCOMPARE(box != nullptr, notice);
    if (box) {
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowTitle(), u"Theme removed"_s);
        QCOMPARE(box->text(), u"The theme you were editing was deleted from the main window. Showing the active theme "
                              "instead — your unsaved changes to the deleted theme were not saved."_s);
        QCOMPARE(box->icon(), QMessageBox::Information);
        QVERIFY(!box->isModal() || box->windowModality() != Qt::ApplicationModal);
        QPointer<QMessageBox> guard(box);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        QTRY_VERIFY(guard.isNull()); // deleted on close
    }
    // Nothing is left suppressed: deleting the shown theme elsewhere now tells.
    QVERIFY(!editor.notice());
    editor.engine->removeTheme(editor.dialog->editedThemeId);
    QVERIFY(editor.notice());
    QCOMPARE(editor.dialog->editedThemeId, editor.engine->activeTheme.id);
}

QTEST_MAIN(ThemeOperationsTest)
#include "tst_themeoperations.moc"
