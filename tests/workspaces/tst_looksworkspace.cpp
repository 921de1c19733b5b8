// The Looks page on a real engine and store: the theme gallery with its LIVE tile, plain,
// Ctrl, Meta and Shift clicks, the tile menu's Make Active and Delete with the question,
// the LOOKS section, and what a reopened engine reads back, driven with real clicks.
#include "panels/PanelTestSupport.h"

#include "editors/LookEditorDialog.h"
#include "editors/theme/ThemeEditorDialog.h"
#include "model/screens/Look.h"
#include "model/theme/Theme.h"
#include "workspaces/looks/LooksWorkspace.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// The same colour as the #c8102e that hasRedBorder() finds in the style sheet (c8 = 200, 10 = 16,
// 2e = 46), kept as numbers for comparing with a grabbed pixel.
const QColor kAccent(200, 16, 46);

// The engine's themes replaced, through its own calls, by `count` themes named T0, T1, …
// with distinct colours; returns their ids in gallery order.
QStringList useThemes(KelvaneEngine& engine, int count)
{
    // The ids are copied out before anything is added or removed: later they tell the old themes
    // from the new, and the removal loop then doesn't walk engine.themes while removeTheme()
    // changes it.
    const QStringList builtIn = [&] {
        QStringList ids;
        for (const Theme& theme : engine.themes)
            ids.append(theme.id);
        return ids;
    }();
    QStringList ids;
    for (int i = 0; i < count; ++i) {
        Theme theme;
        theme.name = u"T%1"_s.arg(i);
        // The channels stay within 0 to 255 up to i = 8, where the text's green is 255 - 240 = 15;
        // a tenth theme would give -15 and an invalid QColor. The largest row uses seven.
        theme.background = QColor(20 * i, 40, 200 - 20 * i);
        theme.textColor = QColor(255, 255 - 30 * i, 0);
        engine.upsertTheme(theme);
        ids.append(theme.id);
    }
    // The old themes go only after the new ones are in, so the engine isn't left without a theme
    // in between.
    for (const QString& id : builtIn)
        engine.removeTheme(id);
    // Whatever the removals left active, each test starts with T0 live, and the expected "live"
    // columns count on it. `count` must be at least 1, since first() needs a non-empty list.
    engine.setActiveTheme(ids.first());
    return ids;
}

// Adds one Look under the fixed id "look-1" and makes it active. looksSectionFollowsTheLooks()
// removes it again by that id, so the two must stay the same.
void makeLookActive(KelvaneEngine& engine)
{
    Look look;
    look.id = u"look-1"_s;
    look.name = u"Warm"_s;
    engine.upsertLook(look);
    engine.setActiveLook(look.id);
}

// One engine with one LooksWorkspace on it. The engine exists from construction and the workspace
// only from open(), so a test can set up themes and Looks before the page first reads them. The
// helpers look widgets up by object name, text and style sheet, so a changed label or border
// string in the page has to be changed here too.
struct Page {
    Page()
        : engine(paneltest::freshEngine())
    {
    }

    // Shows the page at one fixed size, at which the rows of three are checked. A failing QVERIFY
    // in here leaves only this helper; the calling test runs on.
    void open()
    {
        workspace = std::make_unique<LooksWorkspace>(engine.get());
        workspace->resize(1000, 700);
        workspace->show();
        QVERIFY(QTest::qWaitForWindowExposed(workspace.get()));
    }

    // Ends the session so that a second KelvaneEngine can be opened on the saved library. The
    // workspace goes first because it was built on the engine's raw pointer. The tile, label and
    // button helpers need a workspace and can't be called after this.
    void close()
    {
        workspace.reset();
        engine.reset();
    }

    // The tiles on screen in gallery order (row by row, left to right).
    QList<QToolButton*> tiles() const
    {
        // Pending layout work has to run first, or the positions used for sorting below could be
        // those from before a change.
        QCoreApplication::processEvents();
        QList<QToolButton*> shown;
        for (QToolButton* tile : workspace->findChildren<QToolButton*>(u"ThemeTile"_s))
            if (tile->isVisibleTo(workspace.get()))
                shown.append(tile);
        // findChildren() returns tiles in the order of the object tree, which need not be that of
        // the screen. Sorting by y and then x puts a tile at (600, 0) before one at (0, 160);
        // tiles of one row must share the same y.
        std::sort(shown.begin(), shown.end(), [](QToolButton* a, QToolButton* b) {
            return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
        });
        return shown;
    }

    // Takes the first label that is neither the swatch's "Aa" nor the "LIVE" mark, so no test
    // theme may bear one of those two names. Without such a label the result is empty.
    static QString nameOf(const QToolButton* tile)
    {
        for (QLabel* label : tile->findChildren<QLabel*>())
            if (label->text() != u"Aa"_s && label->text() != u"LIVE"_s)
                return label->text();
        return {};
    }
    // The mere presence of a LIVE label counts, hidden or not: the tile must not own the label at
    // all while its theme is inactive.
    static bool isLive(const QToolButton* tile)
    {
        for (QLabel* label : tile->findChildren<QLabel*>())
            if (label->text() == u"LIVE"_s)
                return true;
        return false;
    }
    // Compares literal style sheet text, so even a changed space in the tile's border rule makes
    // this false.
    static bool isSelected(const QToolButton* tile)
    {
        return tile->styleSheet().contains(u"border:2px solid rgba(255,255,255,0.85)"_s);
    }
    static bool hasRedBorder(const QToolButton* tile) { return tile->styleSheet().contains(u"border:2px solid #c8102e"_s); }

    // "T0 T2": the names of the tiles drawn as selected.
    QString selectedNames() const
    {
        QStringList names;
        for (QToolButton* tile : tiles())
            if (isSelected(tile))
                names.append(nameOf(tile));
        return names.join(u' ');
    }
    // Joins all live tiles, so comparing with "T2" also fails when a second tile still carries the
    // mark ("T1 T2").
    QString liveNames() const
    {
        QStringList names;
        for (QToolButton* tile : tiles())
            if (isLive(tile))
                names.append(nameOf(tile));
        return names.join(u' ');
    }
    QString allNames() const
    {
        QStringList names;
        for (QToolButton* tile : tiles())
            names.append(nameOf(tile));
        return names.join(u' ');
    }

    // Collects the tiles afresh on each call, so the pointer is good after a rebuilt gallery. An
    // index past the end gives a null pointer, which click() and rightClick() check.
    QToolButton* tile(int index) const { return tiles().value(index); }

    void click(int index, Qt::KeyboardModifiers modifiers = {})
    {
        QToolButton* target = tile(index);
        QVERIFY(target);
        // The swatch and the name let the click through to the tile.
        const QPoint at = target->rect().center();
        // QTest::mouseClick() hands the event straight to the widget it is given, so a label that
        // swallowed real clicks would go unnoticed without this check.
        QCOMPARE(target->childAt(at), nullptr);
        QTest::mouseClick(target, Qt::LeftButton, modifiers, at);
        // processEvents() alone doesn't run these deferred deletions. Flushed here, tiles given to
        // deleteLater() can't turn up in the next findChildren().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A right-click as the platform sends it, answered through the driver.
    bool rightClick(int index, test::DialogDriver& driver)
    {
        QToolButton* target = tile(index);
        if (!target)
            return false;
        const QPoint at = target->rect().center() + QPoint(0, -30); // on the swatch
        QTest::mouseClick(target, Qt::RightButton, {}, at);
        // QTest::mouseClick() with the right button produces press and release only; the context
        // menu event has to be made and sent separately.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return driver.waitAnswered();
    }

    // Wants the exact text and a label that isn't hidden within the page, so a null result can
    // stand for "the note is not shown".
    QLabel* labelShowing(const QString& text) const
    {
        for (QLabel* label : workspace->findChildren<QLabel*>())
            if (label->text() == text && label->isVisibleTo(workspace.get()))
                return label;
        return nullptr;
    }
    // The count right of a section's caption.
    QLabel* countAfter(const QString& caption) const
    {
        QLabel* heading = labelShowing(caption);
        if (!heading)
            return nullptr;
        // The caption must lie directly in its parent's own layout and have an item after it. With
        // the caption at index 0, the count is read from item 1; anything but a QLabel there gives
        // null.
        auto* row = heading->parentWidget()->layout();
        const int at = row->indexOf(heading);
        return qobject_cast<QLabel*>(row->itemAt(at + 1)->widget());
    }
    QPushButton* button(const QString& text) const
    {
        for (QPushButton* b : workspace->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

    // Declared before the workspace, so that when a test returns early, without close(), the
    // workspace is still destroyed first.
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<LooksWorkspace> workspace;
};

using Clicks = QList<QPair<int, Qt::KeyboardModifiers>>;

} // namespace

// The macro specialises a Qt template and so has to stand at global scope, outside the unnamed
// namespace. It lets the click lists serve as a test data column.
Q_DECLARE_METATYPE(Clicks)

class LooksWorkspaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { paneltest::useApplicationNames(); }

    void galleryShowsThemes_data();
    void galleryShowsThemes();
    void plainClickActivatesAndClearsTheLook();
    void selectionClicks_data();
    void selectionClicks();
    void menuMakesActiveAndKeepsTheSelection();
    void menuDeletes_data();
    void menuDeletes();
    void deletingBothOfTwoKeepsTheSecondActive();
    void looksSectionFollowsTheLooks();
    void headerButtonsOpenTheEditors();
};

// Each row gives a number of themes and the tiles expected per row of a three-column grid: four
// themes fill one row and leave one tile for the second.
void LooksWorkspaceTest::galleryShowsThemes_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("rowLengths");
    QTest::newRow("one") << 1 << QList<int>{1};
    QTest::newRow("three in one row") << 3 << QList<int>{3};
    QTest::newRow("four") << 4 << QList<int>{3, 1};
    QTest::newRow("seven") << 7 << QList<int>{3, 3, 1};
}

void LooksWorkspaceTest::galleryShowsThemes()
{
    QFETCH(int, count);
    QFETCH(QList<int>, rowLengths);
    Page page;
    const QStringList ids = useThemes(*page.engine, count);
    // The last theme is active, and its name is outside text.
    Theme last = page.engine->themes.last();
    // Tags and an ampersand show whether the name is displayed literally. The copy keeps its id,
    // so the upsert below replaces the theme and the count stays the same.
    last.name = u"<b>Tea & Coffee</b>"_s;
    page.engine->upsertTheme(last);
    page.engine->setActiveTheme(ids.last());
    page.open();

    const QList<QToolButton*> tiles = page.tiles();
    QCOMPARE(tiles.size(), count);
    QCOMPARE(page.countAfter(u"THEMES"_s)->text(), QString::number(count));
    QList<int> lengths;
    // No tile has y = -1, so the first one opens a row. With four tiles, three share a y and the
    // fourth has another, which gives {3, 1}.
    int rowY = -1;
    for (QToolButton* tile : tiles) {
        if (tile->y() != rowY) {
            lengths.append(0);
            rowY = tile->y();
        }
        ++lengths.last();
        QCOMPARE(tile->height(), 150);
    }
    QCOMPARE(lengths, rowLengths);
    // Columns are of one width, whatever the row holds.
    QCOMPARE(tiles.first()->width(), tiles.last()->width());

    for (int i = 0; i < count; ++i) {
        const bool live = i == count - 1;
        QCOMPARE(Page::isLive(tiles[i]), live);
        QCOMPARE(Page::hasRedBorder(tiles[i]), live);
        QVERIFY(!Page::isSelected(tiles[i]));
        // The inactive border #2a2a2a is the (42, 42, 42) that the pixel check at the end expects.
        QVERIFY(tiles[i]->styleSheet().contains(live ? u"#c8102e"_s : u"#2a2a2a"_s));
        // The swatch shows the theme's two colours as #rrggbb.
        const Theme& theme = page.engine->themes.at(i);
        QLabel* swatch = nullptr;
        for (QLabel* label : tiles[i]->findChildren<QLabel*>())
            if (label->text() == u"Aa"_s)
                swatch = label;
        QVERIFY(swatch);
        // For T1, with background (20, 40, 180) and text (255, 225, 0), the text looked for is
        // "background:#1428b4;color:#ffe100;".
        QVERIFY(swatch->styleSheet().contains(u"background:%1;color:%2;"_s.arg(
            theme.background.name(QColor::HexRgb), theme.textColor.name(QColor::HexRgb))));
        QCOMPARE(swatch->height(), 96);
    }
    QCOMPARE(Page::nameOf(tiles.last()), u"<b>Tea & Coffee</b>"_s);
    // text() returns the same string in any format, so the format itself is checked: under
    // QLabel's default automatic detection the <b> tag would be rendered as markup.
    for (QLabel* label : tiles.last()->findChildren<QLabel*>())
        if (label->text().contains(u"Coffee"_s))
            QCOMPARE(label->textFormat(), Qt::PlainText);

    // What a person sees: the live tile's border drawn in the accent, the others' not.
    const QImage live = tiles.last()->grab().toImage();
    // Column 0 at half height lies on the left border, away from the corners. The height is taken
    // from the image, so the probe also holds on a scaled screen.
    QCOMPARE(QColor(live.pixel(0, live.height() / 2)), kAccent);
    // With a single theme the first tile is the live one, and there is no inactive border to
    // sample.
    if (count > 1) {
        const QImage other = tiles.first()->grab().toImage();
        QCOMPARE(QColor(other.pixel(0, other.height() / 2)), QColor(42, 42, 42));
    }
}

void LooksWorkspaceTest::plainClickActivatesAndClearsTheLook()
{
    Page page;
    const QStringList ids = useThemes(*page.engine, 3);
    page.engine->setActiveTheme(ids[1]);
    makeLookActive(*page.engine);
    page.open();
    QCOMPARE(page.liveNames(), u"T1"_s);

    // Created after the Look was made active, so it counts only what the click causes: one change,
    // to no Look.
    QSignalSpy lookSpy(page.engine.get(), &KelvaneEngine::activeLookChanged);
    page.click(2);
    QCOMPARE(page.engine->activeTheme.id, ids[2]);
    QCOMPARE(page.liveNames(), u"T2"_s);
    QVERIFY(Page::hasRedBorder(page.tile(2)));
    QVERIFY(!Page::hasRedBorder(page.tile(1)));
    QCOMPARE(page.selectedNames(), QString());
    QCOMPARE(page.engine->activeLookId, QString());
    QCOMPARE(lookSpy.count(), 1);

    // A second engine on the same library reads both settings back.
    page.close();
    KelvaneEngine reopened;
    // The stored value and the loaded state are checked separately, so that a default picked while
    // loading can't pass for a saved choice.
    QCOMPARE(reopened.store.loadValue(u"activeThemeId"_s), ids[2]);
    QCOMPARE(reopened.activeTheme.id, ids[2]);
    QCOMPARE(reopened.store.loadValue(u"activeLookId"_s), QString());
    QCOMPARE(reopened.activeLookId, QString());
}

// All rows run on T0 to T3 with T0 live. `selected` and `live` are the names expected after the
// last click, in gallery order.
void LooksWorkspaceTest::selectionClicks_data()
{
    // Both Ctrl and Meta have rows because Qt swaps the two on macOS. The explicit type matches
    // the second half of the pairs in Clicks.
    const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
    const auto meta = Qt::KeyboardModifiers(Qt::MetaModifier);
    const auto shift = Qt::KeyboardModifiers(Qt::ShiftModifier);
    const auto plain = Qt::KeyboardModifiers();
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("live");
    QTest::newRow("ctrl on two") << Clicks{{1, ctrl}, {3, ctrl}} << u"T1 T3"_s << u"T0"_s;
    QTest::newRow("ctrl twice toggles off") << Clicks{{2, ctrl}, {2, ctrl}} << QString() << u"T0"_s;
    QTest::newRow("meta toggles") << Clicks{{2, meta}} << u"T2"_s << u"T0"_s;
    // The Ctrl click selects T1 and leaves the anchor there; the Shift click on index 3 then takes
    // 1 to 3, both ends included.
    QTest::newRow("ctrl sets the anchor of a shift range") << Clicks{{1, ctrl}, {3, shift}} << u"T1 T2 T3"_s << u"T0"_s;
    QTest::newRow("shift range backwards") << Clicks{{3, ctrl}, {0, shift}} << u"T0 T1 T2 T3"_s << u"T0"_s;
    // A plain click leaves no anchor behind, so the Shift click activates T3 as a plain click
    // would and selects nothing.
    QTest::newRow("shift after a plain click is plain") << Clicks{{1, plain}, {3, shift}} << QString() << u"T3"_s;
    QTest::newRow("shift with no anchor is plain") << Clicks{{2, shift}} << QString() << u"T2"_s;
    QTest::newRow("plain click ends a selection") << Clicks{{1, ctrl}, {2, ctrl}, {3, plain}} << QString() << u"T3"_s;
    QTest::newRow("selected active tile shows as selected") << Clicks{{0, ctrl}} << u"T0"_s << u"T0"_s;
}

void LooksWorkspaceTest::selectionClicks()
{
    QFETCH(Clicks, clicks);
    QFETCH(QString, selected);
    QFETCH(QString, live);
    Page page;
    useThemes(*page.engine, 4);
    page.open();
    for (const auto& [index, modifiers] : clicks)
        page.click(index, modifiers);
    QCOMPARE(page.selectedNames(), selected);
    QCOMPARE(page.liveNames(), live);
    QCOMPARE(page.engine->activeTheme.name, live);
    // Selection wins over the active theme's red border.
    for (QToolButton* tile : page.tiles())
        QCOMPARE(Page::hasRedBorder(tile), Page::isLive(tile) && !Page::isSelected(tile));
    if (!selected.isEmpty()) {
        // The first tile is T0. Its selection border, white at 0.85, gives at least 255 x 0.85 =
        // 216 in each channel, while the accent has green 16 and the idle border 42, so the limit
        // of 200 tells them apart.
        const QImage shown = page.tiles().first()->grab().toImage();
        const QColor edge(shown.pixel(0, shown.height() / 2));
        QCOMPARE(edge.red() > 200 && edge.green() > 200, selected.startsWith(u"T0"_s));
    }
}

void LooksWorkspaceTest::menuMakesActiveAndKeepsTheSelection()
{
    Page page;
    const QStringList ids = useThemes(*page.engine, 4);
    page.open();
    page.click(1, Qt::ControlModifier);
    page.click(2, Qt::ControlModifier);
    test::DialogDriver driver;
    driver.chooseMenu({u"Make Active"_s});
    QVERIFY2(page.rightClick(2, driver), qPrintable(driver.failure()));
    // The driver records a menu as its entries joined by "|". The right-clicked tile is in the
    // selection, so Delete speaks of both selected themes while Make Active applies to the clicked
    // one alone.
    QCOMPARE(driver.seen(), QStringList{u"Make Active|Delete 2 themes"_s});
    QCOMPARE(page.engine->activeTheme.id, ids[2]);
    QCOMPARE(page.liveNames(), u"T2"_s);
    // Make Active leaves the selection as it is, unlike a plain click, which ends it.
    QCOMPARE(page.selectedNames(), u"T1 T2"_s);
}

// `ctrlClicked` builds the selection and `rightClicked` is the tile whose menu is opened. `menu`
// and `question` are the texts the driver must have met, and the last three columns describe the
// gallery afterwards.
void LooksWorkspaceTest::menuDeletes_data()
{
    QTest::addColumn<int>("themes");
    QTest::addColumn<QList<int>>("ctrlClicked");
    QTest::addColumn<int>("rightClicked");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<QString>("selectedAfter");
    QTest::addColumn<QString>("liveAfter");
    const QString one = u"Delete this theme? This cannot be undone."_s;
    QTest::newRow("two selected, yes")
        << 4 << QList<int>{1, 3} << 3 << u"Yes"_s << u"Make Active|Delete 2 themes"_s
        << u"Delete 2 themes? This cannot be undone."_s << u"T0 T2"_s << QString() << u"T0"_s;
    QTest::newRow("two selected, no")
        << 4 << QList<int>{1, 3} << 1 << u"No"_s << u"Make Active|Delete 2 themes"_s
        << u"Delete 2 themes? This cannot be undone."_s << u"T0 T1 T2 T3"_s << u"T1 T3"_s << u"T0"_s;
    // Tile 2 isn't in the selection {1, 3}, so the menu is about that tile alone: T1 and T3
    // survive, but they are no longer selected.
    QTest::newRow("outside the selection deletes only that tile")
        << 4 << QList<int>{1, 3} << 2 << u"Yes"_s << u"Make Active|Delete theme"_s << one << u"T0 T1 T3"_s
        << QString() << u"T0"_s;
    QTest::newRow("one selected tile asks about one") << 3 << QList<int>{1} << 1 << u"Yes"_s
                                                      << u"Make Active|Delete theme"_s << one << u"T0 T2"_s
                                                      << QString() << u"T0"_s;
    QTest::newRow("the active theme goes, the first left takes over")
        << 3 << QList<int>{} << 0 << u"Yes"_s << u"Make Active|Delete theme"_s << one << u"T1 T2"_s << QString()
        << u"T1"_s;
    // The question is still asked and answered with Yes, yet T0 remains and stays live.
    QTest::newRow("the only theme is kept") << 1 << QList<int>{} << 0 << u"Yes"_s << u"Make Active|Delete theme"_s
                                            << one << u"T0"_s << QString() << u"T0"_s;
}

void LooksWorkspaceTest::menuDeletes()
{
    QFETCH(int, themes);
    QFETCH(QList<int>, ctrlClicked);
    QFETCH(int, rightClicked);
    QFETCH(QString, answer);
    QFETCH(QString, menu);
    QFETCH(QString, question);
    QFETCH(QString, remaining);
    QFETCH(QString, selectedAfter);
    QFETCH(QString, liveAfter);
    Page page;
    useThemes(*page.engine, themes);
    page.open();
    for (int index : ctrlClicked)
        page.click(index, Qt::ControlModifier);

    test::DialogDriver driver;
    // section(u'|', 1) drops the first entry: "Make Active|Delete 2 themes" leaves "Delete 2
    // themes".
    driver.chooseMenu({menu.section(u'|', 1)});
    driver.clickButton(answer);
    QVERIFY2(page.rightClick(rightClicked, driver), qPrintable(driver.failure()));
    QCOMPARE(driver.seen(), (QStringList{menu, question}));
    QCOMPARE(page.allNames(), remaining);
    // Names hold no spaces and at least one theme remains, so spaces plus one is the number of
    // tiles: "T0 T2" gives 2.
    QCOMPARE(page.countAfter(u"THEMES"_s)->text(), QString::number(remaining.count(u' ') + 1));
    QCOMPARE(page.selectedNames(), selectedAfter);
    QCOMPARE(page.liveNames(), liveAfter);

    // The deletions were saved (a new start brings the built-in themes back beside them).
    page.close();
    KelvaneEngine reopened;
    QStringList names;
    // Read from the store and not from reopened.themes, which would also hold the built-in themes.
    for (const Theme& theme : reopened.store.loadThemes())
        names.append(theme.name);
    QCOMPARE(names.join(u' '), remaining);
    QCOMPARE(reopened.activeTheme.name, liveAfter);
}

// Both themes are selected and their deletion confirmed, but the last one can't go: T1 stays,
// becomes active in place of T0, and is saved as such.
void LooksWorkspaceTest::deletingBothOfTwoKeepsTheSecondActive()
{
    Page page;
    const QStringList ids = useThemes(*page.engine, 2);
    page.open();
    page.click(0, Qt::ControlModifier);
    page.click(1, Qt::ControlModifier);
    test::DialogDriver driver;
    driver.chooseMenu({u"Delete 2 themes"_s});
    driver.clickButton(u"Yes"_s);
    QVERIFY2(page.rightClick(0, driver), qPrintable(driver.failure()));
    QCOMPARE(page.allNames(), u"T1"_s);
    QCOMPARE(page.liveNames(), u"T1"_s);
    QCOMPARE(page.selectedNames(), QString());
    // T1 is now the only tile, at index 0. The red border also shows that the selection was
    // dropped, since a selected tile would hide it.
    QVERIFY(Page::hasRedBorder(page.tile(0)));
    page.close();
    KelvaneEngine reopened;
    QCOMPARE(reopened.store.loadThemes().size(), 1);
    QCOMPARE(reopened.store.loadActiveThemeId(), ids[1]);
    QCOMPARE(reopened.activeTheme.id, ids[1]);
}

void LooksWorkspaceTest::looksSectionFollowsTheLooks()
{
    Page page;
    page.open();
    const QString note = u"No Looks authored. A Look is a named per-screen theme assignment — for example, Worship's "
                         "audience screen on a warm theme while the stage screen runs a high-contrast cue list."_s;
    // This one label is read through the whole test, so the section must update it in place. No
    // events are processed between an engine call and its check, so the update has to happen
    // within the call.
    QLabel* count = page.countAfter(u"LOOKS"_s);
    QVERIFY(count);
    QCOMPARE(count->text(), u"0"_s);
    QVERIFY(page.labelShowing(note));

    makeLookActive(*page.engine);
    QCOMPARE(count->text(), u"1"_s);
    QVERIFY(!page.labelShowing(note));
    Look second;
    second.name = u"Cool"_s;
    page.engine->upsertLook(second);
    QCOMPARE(count->text(), u"2"_s);

    page.engine->removeLook(second.id);
    page.engine->removeLook(u"look-1"_s);
    QCOMPARE(count->text(), u"0"_s);
    QVERIFY(page.labelShowing(note));
}

void LooksWorkspaceTest::headerButtonsOpenTheEditors()
{
    Page page;
    page.open();
    test::DialogDriver driver;
    bool ranModally = false;
    // Runs while the dialog is open, inside the mouse click below. The findings are kept for
    // checking afterwards, and Escape closes the dialog so that the click can return.
    driver.drive<LookEditorDialog>([&](LookEditorDialog* dialog) {
        ranModally = dialog->isModal() && dialog->parentWidget() == page.workspace.get();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(page.button(u"Edit Looks"_s), Qt::LeftButton);
    QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
    QVERIFY(ranModally);

    // The theme editor is one non-modal window: a second click raises the same one.
    auto themeWindows = [&] {
        QList<ThemeEditorDialog*> shown;
        for (ThemeEditorDialog* window : page.workspace->findChildren<ThemeEditorDialog*>())
            if (window->isVisible())
                shown.append(window);
        return shown;
    };
    QTest::mouseClick(page.button(u"Edit Themes"_s), Qt::LeftButton);
    QTRY_COMPARE(themeWindows().size(), 1);
    ThemeEditorDialog* first = themeWindows().first();
    QVERIFY(!first->isModal());
    QTest::mouseClick(page.button(u"Edit Themes"_s), Qt::LeftButton);
    // Compares pointers: a second window, or a new one in place of the first, would both fail.
    QCOMPARE(themeWindows(), QList<ThemeEditorDialog*>{first});
}

QTEST_MAIN(LooksWorkspaceTest)
#include "tst_looksworkspace.moc"
