// The theme editor window over a real engine on a fresh library: one window that comes back
// where it was and fits its screen, the Make Active button following the engine, undo and
// redo of canvas edits, the one Delete key dispatched by focus, and what the editor shows
// against what the audience sees once the theme is saved.
#include "../engine/EngineTestSupport.h"
#include "common/DialogDriver.h"
#include "common/OffscreenDisplay.h"
#include "render/GoldenImage.h"

#include "editors/theme/ThemeEditorDialog.h"
#include "engine/KelvaneEngine.h"
#include "output/windows/LiveOutputWindow.h"
#include "render/canvas/ObjectCanvasWidget.h"
#include "render/slides/SlideLayerCache.h"
#include "render/slides/SlideRenderer.h"

#include <QApplication>
#include <QJsonArray>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

const QSize kScreen(1920, 1080);

// Reads the objects on the canvas, not those in editedTheme, so edits that were never saved are
// included. As JSON the whole list compares by value and in order, which lets the tests take a
// snapshot and hold it against a later state with one QCOMPARE.
QJsonArray shownObjects(const ThemeEditorDialog& window)
{
    QJsonArray array;
    for (const ThemeObject& object : toThemeObjects(window.canvas->objects()))
        array.append(themeObjectToJson(object));
    return array;
}

// The object's rectangle is mapped to widget coordinates, the ones QTest's mouse functions take.
// The point is only good until the object moves, so callers work it out anew before each click or
// drag. The index must exist, as at() does not check for the caller.
QPoint centreOf(const ObjectCanvasWidget& canvas, int index)
{
    return canvas.toWidget(canvas.objects().at(index).rect).center().toPoint();
}

// The object with the largest area: its centre is far from every handle.
int largest(const ObjectCanvasWidget& canvas)
{
    // Returns -1 for an empty canvas, an index centreOf cannot take, so callers first check that
    // there are objects. The area also starts at -1 so that an object of zero area can still be
    // picked, and the strict comparison keeps the first of equals.
    int best = -1;
    double area = -1;
    for (int i = 0; i < canvas.objects().size(); ++i) {
        const QRectF r = canvas.objects().at(i).rect;
        if (r.width() * r.height() > area) {
            area = r.width() * r.height();
            best = i;
        }
    }
    return best;
}

// Press, move in two steps and release, as a hand would.
void drag(QWidget* widget, QPoint from, QPoint by)
{
    // The last move already reaches the end point, so the release happens where the pointer is and
    // adds no distance. For a move by (-12, 30) the pointer passes (-6, 15) on its way.
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    QTest::mouseMove(widget, from + by / 2);
    QTest::mouseMove(widget, from + by);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, from + by);
}

// Matches the whole text exactly, with its inner spaces as in the "Aa  Text" button, and returns
// the first hit or null. Tool buttons are not push buttons and are not found this way; the tests
// reach those by member or by tooltip.
QPushButton* button(QWidget& window, const QString& text)
{
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// An engine of its own for each test; windows close before it goes.
struct Fixture {
    Fixture() : engine(std::make_unique<KelvaneEngine>()) {}
    // The destructor body runs before the members are destroyed, so the window is deleted while
    // its engine still lives. A window that was closed has deleted itself by then, and the
    // QPointer reads null, so it is not deleted twice.
    ~Fixture()
    {
        if (window)
            delete window.data();
    }
    // May be called again while a window is open, and then holds the same window. After a close
    // the pointer turns null by itself, which is how the tests see that the window is really gone.
    ThemeEditorDialog* open()
    {
        window = qobject_cast<ThemeEditorDialog*>(openThemeEditor(engine.get(), nullptr));
        return window.data();
    }
    // Widgets only get keyboard focus in the active window, so tests that depend on focus or keys
    // call this first. It needs an earlier open(), since the window pointer is used unchecked.
    bool activate()
    {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }
    std::unique_ptr<KelvaneEngine> engine;
    QPointer<ThemeEditorDialog> window;
};

QString styleColour(const QPushButton* b)
{
    const QString sheet = b->styleSheet();
    // Takes what lies between the first "background:" and the next semicolon:
    // "color:white;background:#22c55e;border:0" gives "#22c55e". Nothing is trimmed, so a space
    // after the colon would stay in the result, and a sheet without a background gives an empty
    // string.
    return sheet.section(u"background:"_s, 1).section(u';', 0, 0);
}

// A picture whose fill, fit and stretch are told apart by colour: yellow at the top left
// to blue at the bottom right, a red glow in the middle. Soft all over, so the editor and
// the audience renderer sampling it a fraction of a pixel apart still agree at full size.
void writeImage(const QString& path, QSize size)
{
    // A new QImage has undefined pixels; the first fill is opaque and covers them all, so the glow
    // blends over known colours.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient across(0, 0, size.width(), size.height());
    across.setColorAt(0, QColor(220, 180, 40));
    across.setColorAt(1, QColor(30, 90, 160));
    painter.fillRect(image.rect(), across);
    // The radius is half the shorter side: 150 for the 800 by 300 picture, 100 for the 200 by 320
    // one. Past the radius the last stop goes on with alpha 0, so the corners keep the plain
    // gradient.
    QRadialGradient glow(QPointF(size.width() / 2.0, size.height() / 2.0), std::min(size.width(), size.height()) / 2.0);
    glow.setColorAt(0, QColor(200, 40, 60, 230));
    glow.setColorAt(1, QColor(200, 40, 60, 0));
    painter.fillRect(image.rect(), glow);
    painter.end();
    QVERIFY(image.save(path));
}

} // namespace

class ThemeWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A QSettings made without arguments finds its store by the application's names, so these
        // are set once, before a test reads or writes any setting.
        enginetest::useApplicationNames();
        QVERIFY(test::setOffscreenDisplay(kScreen, 1));
    }
    // Qt Test runs this before each data row too, not just before each test function. The library
    // must start fresh because tests add, change and delete themes, and the display must be set
    // again because some rows leave a 1000 by 700 screen or a pixel ratio of 2 behind.
    void init()
    {
        enginetest::resetLibrary();
        QVERIFY(test::setOffscreenDisplay(kScreen, 1));
    }

    void oneWindowBroughtForward();
    void geometryFitsTheScreen_data();
    void geometryFitsTheScreen();
    void activeButtonFollowsTheEngine();
    void makeActiveStoresAndEndsALook_data();
    void makeActiveStoresAndEndsALook();
    void saveOfAPendingThemeAppends();
    void undoAndRedoOfDrags();
    void undoKeepsAHundredSteps();
    void templateSwitchEmptiesTheHistory();
    void playButtonFollowsTheTemplate();
    void deleteGoesByFocus();
    void deleteInTextControlsKeepsTheObjects_data();
    void deleteInTextControlsKeepsTheObjects();
    void deleteThemesFromTheList();
    void onAirMatchesTheEditor_data();
    void onAirMatchesTheEditor();
    void savedDragShowsOnTheAudienceOutput();
};

void ThemeWindowTest::oneWindowBroughtForward()
{
    Fixture f;
    ThemeEditorDialog* first = f.open();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    QCOMPARE(first->windowTitle(), u"Theme Editor"_s);
    QVERIFY(!first->isModal());
    QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(first->editedThemeId, f.engine->activeTheme.id);
    // Unsaved edits stay with the living window.
    first->canvas->addObject(0);
    // This snapshot holds an object that no saved theme has, so it tells the living window apart
    // from a freshly loaded one in both directions: equal after the second open(), different in
    // the window that follows the close.
    const QJsonArray edited = shownObjects(*first);
    first->showMinimized();
    QTRY_VERIFY(first->isMinimized());
    QCOMPARE(f.open(), first);
    QVERIFY(!first->isMinimized());
    QVERIFY(first->isVisible());
    QCOMPARE(shownObjects(*first), edited);
    // Escape closes and deletes it, dropping them; the next window edits the active theme.
    QVERIFY(f.activate());
    QTest::keyClick(first, Qt::Key_Escape);
    // A window with WA_DeleteOnClose is deleted later from the event loop, not within the key
    // press, so the null pointer is waited for. Opening again before that could still meet the old
    // window.
    QTRY_VERIFY(f.window.isNull());
    ThemeEditorDialog* second = f.open();
    QVERIFY(second != nullptr);
    QVERIFY(shownObjects(*second) != edited);
}

void ThemeWindowTest::geometryFitsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("stored"); // empty: a damaged value is stored
    QTest::addColumn<QSize>("shown");
    // The stored 1900 by 1060 fits the screen itself but not the screen less 40 each way: 1920 -
    // 40 = 1880 and 1080 - 40 = 1040.
    QTest::newRow("larger than the screen less 40") << QSize(1920, 1080) << QSize(1900, 1060) << QSize(1880, 1040);
    QTest::newRow("fits") << QSize(1920, 1080) << QSize(1500, 900) << QSize(1500, 900);
    // Less 40, this screen would allow 960 by 660, which is under the minimum of 1200 by 720. The
    // minimum wins, even though the window is then larger than the screen.
    QTest::newRow("never below the minimum") << QSize(1000, 700) << QSize(1900, 1060) << QSize(1200, 720);
    // A default QSize is invalid, and the test reads that in both columns: the invalid stored size
    // makes it write damaged bytes, the invalid shown size makes it check bounds instead of one
    // exact size.
    QTest::newRow("damaged value ignored") << QSize(1920, 1080) << QSize() << QSize(-1, -1);
}

void ThemeWindowTest::geometryFitsTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, stored);
    QFETCH(QSize, shown);
    Fixture f;
    if (stored.isValid()) {
        // Stored the way a closing window stores it, on a screen where it fits.
        ThemeEditorDialog* window = f.open();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->resize(stored);
        QTRY_COMPARE(window->size(), stored);
        window->close();
        // The old window has to be gone before the screen changes and the next one opens;
        // otherwise open() would return the living window, and no stored geometry would be read.
        QTRY_VERIFY(f.window.isNull());
    } else {
        QSettings().setValue(u"editorWindow/theme"_s, QByteArray("not a geometry"));
    }
    // Only the second window sees the row's screen. The size was stored on the 1920 by 1080
    // display from init(), so a smaller screen here stands for a display changed between two
    // openings.
    QVERIFY(test::setOffscreenDisplay(screen, 1));
    ThemeEditorDialog* window = f.open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (shown.isValid()) {
        QTRY_COMPARE(window->size(), shown);
    } else {
        // With nothing usable stored, the default size is left open and only its limits are
        // checked: on this screen 1200 to 1880 wide and 720 to 1040 high.
        QVERIFY(window->width() >= 1200 && window->height() >= 720);
        QVERIFY(window->width() <= screen.width() - 40 && window->height() <= screen.height() - 40);
    }
}

void ThemeWindowTest::activeButtonFollowsTheEngine()
{
    Fixture f;
    ThemeEditorDialog* window = f.open();
    QPushButton* active = window->activeButton;
    QCOMPARE(active->text(), u"Active"_s);
    QVERIFY(!active->isEnabled());
    QCOMPARE(styleColour(active), u"#22c55e"_s);
    QCOMPARE(active->toolTip(), u"This theme is already driving the audience output."_s);

    QVERIFY(f.engine->themes.size() >= 2);
    const QString other = f.engine->themes.last().id;
    QVERIFY(other != window->editedThemeId);
    // The change is made on the engine, not through the window, and the button is read straight
    // after without waiting. The window must therefore update itself within the call, while it
    // goes on editing the theme it had.
    f.engine->setActiveTheme(other);
    QCOMPARE(active->text(), u"Make Active"_s);
    QVERIFY(active->isEnabled());
    QCOMPARE(styleColour(active), u"#c8102e"_s);
    QCOMPARE(active->toolTip(), u"Push this theme to the live audience output."_s);

    QTest::mouseClick(active, Qt::LeftButton);
    QCOMPARE(f.engine->activeTheme.id, window->editedThemeId);
    QCOMPARE(active->text(), u"Active"_s);
    QVERIFY(!active->isEnabled());
}

void ThemeWindowTest::makeActiveStoresAndEndsALook_data()
{
    QTest::addColumn<QString>("activeLook");
    // The full list of signals in the order they must arrive. It is compared as a whole, so a
    // missing, repeated or swapped signal fails the row.
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("a look active") << u"look-1"_s
                                   << QStringList{u"themesChanged"_s, u"activeLookChanged"_s, u"themeChanged"_s};
    QTest::newRow("no look") << QString() << QStringList{u"themesChanged"_s, u"themeChanged"_s};
}

void ThemeWindowTest::makeActiveStoresAndEndsALook()
{
    QFETCH(QString, activeLook);
    QFETCH(QStringList, heard);
    {
        // This engine lives only to write the look's id into the store. It is gone at the end of
        // the block, before the fixture's engine is built and reads the value as it starts.
        KelvaneEngine first;
        first.store.putValue(u"activeLookId"_s, activeLook);
    }
    QString editedId;
    QJsonArray edited;
    {
        Fixture f;
        QCOMPARE(f.engine->activeLookId, activeLook);
        ThemeEditorDialog* window = f.open();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Edit another theme than the active one.
        QListWidget* themes = window->themeList;
        QVERIFY(themes->count() >= 2);
        const QString other = themes->item(themes->count() - 1)->data(Qt::UserRole).toString();
        QVERIFY(other != f.engine->activeTheme.id);
        themes->setCurrentRow(themes->count() - 1);
        QCOMPARE(window->editedThemeId, other);
        // The last check reads the objects of the first stored slide, so the edit has to be made
        // on template 0.
        window->showTemplate(0);
        QVERIFY(!window->canvas->objects().isEmpty());
        drag(window->canvas, centreOf(*window->canvas, largest(*window->canvas)), QPoint(30, 20));
        edited = shownObjects(*window);
        editedId = window->editedThemeId;

        enginetest::SignalLog log(*f.engine);
        // This connection appends to the same list the log fills, so the look's signal takes its
        // place in order among the theme signals.
        QObject::connect(f.engine.get(), &KelvaneEngine::activeLookChanged, f.engine.get(),
                         [&log] { log.names.append(u"activeLookChanged"_s); });
        // Save is not pressed before this click. The reopened engine later finds the dragged
        // objects, so making a theme active has to store its pending edits as well.
        QTest::mouseClick(window->activeButton, Qt::LeftButton);
        QCOMPARE(log.names, heard);
        QCOMPARE(f.engine->activeTheme.id, editedId);
        QCOMPARE(f.engine->activeLookId, QString());
        QCOMPARE(window->activeButton->text(), u"Active"_s);
    }
    // A second engine on the same file: the theme active, with its edit, and no look.
    KelvaneEngine reopened;
    QCOMPARE(reopened.activeTheme.id, editedId);
    QCOMPARE(reopened.activeLookId, QString());
    QCOMPARE(reopened.store.loadValue(u"activeLookId"_s), QString());
    QVERIFY(!reopened.activeTheme.slides.isEmpty());
    // Built with the same themeObjectToJson that shownObjects uses, so the objects read back from
    // the store and those last seen on the canvas can be compared directly.
    QJsonArray stored;
    for (const ThemeObject& object : reopened.activeTheme.slides.first().objects)
        stored.append(themeObjectToJson(object));
    QCOMPARE(stored, edited);
}

void ThemeWindowTest::saveOfAPendingThemeAppends()
{
    Fixture f;
    ThemeEditorDialog* window = f.open();
    const QString active = f.engine->activeTheme.id;
    const qsizetype before = f.engine->themes.size();
    // A new theme exists only in the window at first: the engine's list keeps its length until
    // Save, which appends the theme under the id it was given here.
    window->newTheme();
    QVERIFY(window->pendingNewTheme);
    const QString pending = window->editedThemeId;
    QVERIFY(pending != active);
    QCOMPARE(f.engine->themes.size(), before);
    // Created after newTheme(), so it counts just what Save causes. Saving a theme that is not
    // active must not announce a change of the active theme, hence the expected 0.
    QSignalSpy themeChanged(f.engine.get(), &KelvaneEngine::themeChanged);
    QTest::mouseClick(button(*window, u"Save"_s), Qt::LeftButton);
    QCOMPARE(f.engine->themes.size(), before + 1);
    QCOMPARE(f.engine->themes.last().id, pending);
    QCOMPARE(f.engine->activeTheme.id, active);
    QCOMPARE(themeChanged.size(), 0);
    QCOMPARE(window->editedThemeId, pending);
    QVERIFY(!window->pendingNewTheme);
    QCOMPARE(window->activeButton->text(), u"Make Active"_s);
}

void ThemeWindowTest::undoAndRedoOfDrags()
{
    Fixture f;
    ThemeEditorDialog* window = f.open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(f.activate());
    ObjectCanvasWidget* canvas = window->canvas;
    QVERIFY(!canvas->objects().isEmpty());
    const QJsonArray shown = shownObjects(*window);

    // Undo right after showing does nothing; a press without a move records nothing.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shownObjects(*window), shown);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, centreOf(*canvas, largest(*canvas)));
    // The history starts with the state first shown, so it has one entry before any edit. Three
    // drags therefore make four entries, and entry n matches states.at(n).
    QCOMPARE(window->undoHistory.size(), 1);

    QList<QJsonArray> states{shown};
    for (const QPoint by : {QPoint(24, 0), QPoint(0, 18), QPoint(-12, 30)}) {
        drag(canvas, centreOf(*canvas, largest(*canvas)), by);
        states.append(shownObjects(*window));
        // Makes sure each drag really changed something. If two neighbouring states were equal,
        // the undo and redo checks below would pass even if a step were skipped.
        QVERIFY(states.last() != states.at(states.size() - 2));
    }
    QCOMPARE(window->undoHistory.size(), 4);
    for (int step = 2; step >= 0; --step) {
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shownObjects(*window), states.at(step));
    }
    for (int step = 1; step <= 3; ++step) {
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(shownObjects(*window), states.at(step));
    }
    // At the newest step redo does nothing; an edit after two undos drops the redo steps.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(shownObjects(*window), states.at(3));
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shownObjects(*window), states.at(1));
    drag(canvas, centreOf(*canvas, largest(*canvas)), QPoint(40, 40));
    const QJsonArray branched = shownObjects(*window);
    // After two undos the position is at entry 1. The new drag drops entries 2 and 3 and adds its
    // own, which leaves the shown state, the first drag and this one.
    QCOMPARE(window->undoHistory.size(), 3);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(shownObjects(*window), branched);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shownObjects(*window), states.at(1));
    // A step keeps the frame colour, not the other background fields.
    const QColor shownColour = window->canvas->backgroundColor;
    // Position 1 is current here. The commit below drops the branched drag and records entry 2
    // with the new colour. Undo goes to 1 and brings back the old colour, redo goes to 2, and the
    // last undo returns to 1, so one more undo from the header button reaches the shown state.
    window->canvas->backgroundColor = QColor(10, 200, 30);
    // The callback receives every background field by reference and changes the mode alone. The
    // gradient must outlive the undo that follows, because the mode is not part of a step.
    window->editCanvasBackground([](BackgroundMode& mode, QColor&, double&, QString&, BackgroundFit&, double&) {
        mode = BackgroundMode::Gradient;
    });
    emit canvas->committed();
    window->undo();
    QCOMPARE(window->canvas->backgroundColor, shownColour);
    QCOMPARE(window->canvas->backgroundMode(), int(BackgroundMode::Gradient));
    window->redo();
    QCOMPARE(window->canvas->backgroundColor, QColor(10, 200, 30));
    window->undo();
    // The header buttons do the same as the keys.
    auto* undoButton = window->findChildren<QToolButton*>().at(3);
    QCOMPARE(undoButton->toolTip(), u"Undo (Ctrl+Z)"_s);
    QTest::mouseClick(undoButton, Qt::LeftButton);
    QCOMPARE(shownObjects(*window), shown);
}

void ThemeWindowTest::undoKeepsAHundredSteps()
{
    Fixture f;
    ThemeEditorDialog* window = f.open();
    QPushButton* addText = button(*window, u"Aa  Text"_s);
    QVERIFY(addText);
    const qsizetype shown = window->canvas->objects().size();
    for (int i = 0; i < 100; ++i)
        QTest::mouseClick(addText, Qt::LeftButton);
    QCOMPARE(window->canvas->objects().size(), shown + 100);
    // A hundred clicks and the shown state make 101 states, one more than the history holds, so
    // the oldest is dropped. The entries left run from shown + 1 to shown + 100 objects: 99 undos
    // reach the first of them, and one more changes nothing.
    QCOMPARE(window->undoHistory.size(), ThemeEditorDialog::kUndoLimit);
    for (int i = 0; i < 99; ++i)
        window->undo();
    // The shown state itself has fallen out of the history.
    QCOMPARE(window->canvas->objects().size(), shown + 1);
    window->undo();
    QCOMPARE(window->canvas->objects().size(), shown + 1);
}

void ThemeWindowTest::templateSwitchEmptiesTheHistory()
{
    Fixture f;
    ThemeEditorDialog* window = f.open();
    QVERIFY(window->editedTheme.slides.size() >= 2);
    window->canvas->addObject(1);
    window->canvas->addObject(2);
    QCOMPARE(window->undoHistory.size(), 3);
    // The shown row counts the canvas's objects, the others their stored ones.
    const auto objectsTip = [](qsizetype n) {
        return n == 1 ? u"1 object"_s : u"%1 objects"_s.arg(n);
    };
    // Row 0 is the template on the canvas with two unsaved additions, so its tooltip has to count
    // the live objects. The theme in the window still holds the older list for that row.
    QCOMPARE(window->templateList->item(0)->toolTip(), objectsTip(window->canvas->objects().size()));
    QCOMPARE(window->templateList->item(1)->toolTip(), objectsTip(window->editedTheme.slides.at(1).objects.size()));
    const QJsonArray edited = shownObjects(*window);
    window->templateList->setCurrentRow(1);
    QCOMPARE(window->currentTemplateIndex, 1);
    window->templateList->setCurrentRow(0);
    QCOMPARE(window->currentTemplateIndex, 0);
    // The edits were kept in the template, but undo cannot go behind the switch.
    QCOMPARE(shownObjects(*window), edited);
    QCOMPARE(window->undoHistory.size(), 1);
    // The history is started again with the state just loaded as its only entry, at position 0, so
    // an undo has nothing to go back to.
    QCOMPARE(window->undoPosition, 0);
    window->undo();
    QCOMPARE(shownObjects(*window), edited);
}

// The play button shows only for lower-third templates and is off whenever a template is
// shown, with the canvas's motion stopped with it.
void ThemeWindowTest::playButtonFollowsTheTemplate()
{
    Fixture f;
    ThemeEditorDialog* window = f.open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QToolButton* play = window->playButton;
    QCOMPARE(play->objectName(), u"lowerThirdPlay"_s);
    QVERIFY(window->lowerThirdThemeList->count() > 0);
    QVERIFY(!play->isVisible());
    window->lowerThirdThemeList->setCurrentRow(0);
    // The lower thirds are found by role, since their places among the templates are not fixed.
    // Two are needed to switch from one to another, where the button stays visible but its playing
    // state must still be reset.
    QList<int> lowerThirds;
    for (int i = 0; i < window->editedTheme.slides.size(); ++i) {
        if (window->editedTheme.slides.at(i).role == "lowerThird"_L1)
            lowerThirds.append(i);
    }
    QVERIFY(lowerThirds.size() >= 2);
    window->showTemplate(lowerThirds.at(0));
    QVERIFY(play->isVisible());
    QVERIFY(!play->isChecked());
    QVERIFY(window->canvas->motionPreviewEnabled());
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(window->canvas->motionPlaying());
    window->templateList->setCurrentRow(lowerThirds.at(1));
    QCOMPARE(window->currentTemplateIndex, lowerThirds.at(1));
    QVERIFY(play->isVisible());
    QVERIFY(!play->isChecked());
    QVERIFY(!window->canvas->motionPlaying());
    // Another theme's first, plain template.
    QTest::mouseClick(play, Qt::LeftButton);
    window->themeList->setCurrentRow(0);
    QCOMPARE(window->editedTheme.slides.at(window->currentTemplateIndex).role, QString());
    QVERIFY(!play->isVisible());
    QVERIFY(!play->isChecked());
    QVERIFY(!window->canvas->motionPlaying());
    QVERIFY(!window->canvas->motionPreviewEnabled());
}

void ThemeWindowTest::deleteGoesByFocus()
{
    Fixture f;
    ThemeEditorDialog* window = f.open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(f.activate());
    ObjectCanvasWidget* canvas = window->canvas;
    QPushButton* addShape = button(*window, u"Shape"_s);
    QTest::mouseClick(addShape, Qt::LeftButton);
    QTest::mouseClick(addShape, Qt::LeftButton);
    const QJsonArray before = shownObjects(*window);
    const qsizetype count = canvas->objects().size();
    const qsizetype steps = window->undoHistory.size();

    // A click on an object selects it; Delete takes it as one undo step.
    const int last = int(count) - 1;
    const QString lastId = canvas->objects().at(last).id;
    // Clears the selection first, so that the check after the click shows the click itself made
    // it.
    canvas->setSelection(-1);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, centreOf(*canvas, last));
    QCOMPARE(canvas->selection(), last);
    QTest::keyClick(canvas, Qt::Key_Delete);
    QCOMPARE(canvas->objects().size(), count - 1);
    // Looks for the id, not the index, as indexes shift when an object is removed. It proves that
    // the clicked object went and not a neighbour.
    QVERIFY(std::none_of(canvas->objects().cbegin(), canvas->objects().cend(),
                         [&](const CanvasObject& o) { return o.id == lastId; }));
    QCOMPARE(window->undoHistory.size(), steps + 1);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shownObjects(*window), before);

    // Objects picked in the OBJECTS list go together, whatever the canvas has selected.
    const QSet<QString> picked{canvas->objects().at(0).id, canvas->objects().at(last).id};
    // The picked set is filled directly, and the canvas is then given a selection of its own. Two
    // objects have to go in one step, and the set and its anchor must be empty afterwards, or they
    // would name objects that no longer exist.
    window->selectedObjectIds = picked;
    window->selectionAnchorId = canvas->objects().at(0).id;
    canvas->setSelection(1);
    QTest::keyClick(canvas, Qt::Key_Delete);
    QCOMPARE(canvas->objects().size(), count - 2);
    QVERIFY(window->selectedObjectIds.isEmpty());
    QVERIFY(window->selectionAnchorId.isEmpty());
    // Still steps + 1, not steps + 2: the undo above left the first deletion as a redo step, and
    // this deletion takes its place.
    QCOMPARE(window->undoHistory.size(), steps + 1);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shownObjects(*window), before);
}

void ThemeWindowTest::deleteInTextControlsKeepsTheObjects_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("SLIDES in-place editor") << u"rename"_s;
    QTest::newRow("spin box in the inspector") << u"spin"_s;
    QTest::newRow("editable combo box in the inspector") << u"combo"_s;
}

void ThemeWindowTest::deleteInTextControlsKeepsTheObjects()
{
    QFETCH(QString, control);
    Fixture f;
    ThemeEditorDialog* window = f.open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(f.activate());
    QListWidget* slides = window->templateList;
    const QJsonArray before = shownObjects(*window);
    QVERIFY(!before.isEmpty());
    QLineEdit* editor = nullptr;
    QString text;
    if (control == "rename"_L1) {
        text = slides->item(0)->text();
        slides->setFocus();
        slides->setCurrentRow(0);
        slides->editItem(slides->item(0));
        // The list creates its line edit only when editing begins, so the search is repeated on
        // each poll until the editor exists and has the focus.
        QTRY_VERIFY((editor = slides->findChild<QLineEdit*>()) && editor->hasFocus());
    } else if (control == "spin"_L1) {
        auto* spin = new QSpinBox;
        spin->setRange(0, 9999);
        spin->setValue(4812);
        // Adding the control to the layout makes it a child of the inspector, which then owns and
        // deletes it. Its place inside the window is what matters, as the key is to be tried in a
        // control there.
        window->inspectorLayout->addWidget(spin);
        spin->setFocus();
        editor = spin->findChild<QLineEdit*>();
        text = editor->text();
    } else {
        auto* combo = new QComboBox;
        combo->setEditable(true);
        combo->addItem(u"Geist Mono"_s);
        window->inspectorLayout->addWidget(combo);
        combo->setFocus();
        editor = combo->lineEdit();
        text = editor->text();
    }
    QTRY_VERIFY(editor->hasFocus());
    QVERIFY(text.size() > 1);
    // Getting the focus may select the whole text. Home drops a selection and puts the cursor in
    // front, so Delete takes exactly one character: "4812" becomes "812".
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClick(editor, Qt::Key_Delete);
    QCOMPARE(editor->text(), text.mid(1));
    QCOMPARE(shownObjects(*window), before);
    // Only the entry for the shown state is there, so the key press neither deleted an object nor
    // recorded a step.
    QCOMPARE(window->undoHistory.size(), 1);
}

void ThemeWindowTest::deleteThemesFromTheList()
{
    Fixture f;
    ThemeEditorDialog* window = f.open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(f.activate());
    // Only plain themes, so THEMES holds every theme the engine has.
    while (window->lowerThirdThemeList->count() > 0)
        f.engine->removeTheme(window->lowerThirdThemeList->item(0)->data(Qt::UserRole).toString());
    QListWidget* themes = window->themeList;
    const int rows = themes->count();
    QVERIFY(rows >= 2);
    QCOMPARE(f.engine->themes.size(), rows);
    const qsizetype objects = window->canvas->objects().size();
    themes->setFocus();
    themes->selectAll();
    test::DialogDriver driver;
    // The answer is set before the key is pressed, so that it is ready when the question appears.
    driver.clickButton(u"Yes"_s);
    QTest::keyClick(themes, Qt::Key_Delete);
    QVERIFY(driver.waitAnswered());
    QCOMPARE(driver.seen(), QStringList{u"Delete %1 themes? This cannot be undone."_s.arg(rows)});
    // The engine keeps its last theme; the objects on the canvas were not the target.
    QCOMPARE(f.engine->themes.size(), 1);
    QCOMPARE(themes->count(), 1);
    QCOMPARE(window->editedThemeId, f.engine->activeTheme.id);
    // Only whether the canvas is empty is compared, not the number of objects, because the theme
    // that is left may be another one with a different count.
    QCOMPARE(window->canvas->objects().isEmpty(), objects == 0);
}

void ThemeWindowTest::onAirMatchesTheEditor_data()
{
    QTest::addColumn<QString>("background"); // solid, gradient, image
    QTest::addColumn<double>("angle");
    // Cast to BackgroundFit in the test, so these numbers depend on the order of that enum: 0 is
    // the fill row, 1 fit and 2 stretch. The value is read for image backgrounds only.
    QTest::addColumn<int>("fit");
    QTest::addColumn<bool>("objects");
    QTest::addColumn<qreal>("dpr");
    struct Row {
        const char* name;
        QString background;
        double angle;
        int fit;
        bool objects;
    };
    const QList<Row> rows{
        {"solid", u"solid"_s, 0, 0, false},
        {"gradient 0", u"gradient"_s, 0, 0, false},
        {"gradient 45", u"gradient"_s, 45, 0, false},
        {"gradient 200", u"gradient"_s, 200, 0, false},
        {"image fill", u"image"_s, 0, 0, false},
        {"image fit", u"image"_s, 0, 1, false},
        {"image stretch", u"image"_s, 0, 2, false},
        {"objects", u"solid"_s, 0, 0, true},
    };
    // Each of the eight cases runs at both pixel ratios, which makes 16 rows with names such as
    // "gradient 45 at dpr 2".
    for (const qreal dpr : {1.0, 2.0}) {
        for (const Row& row : rows)
            QTest::addRow("%s at dpr %d", row.name, int(dpr))
                << row.background << row.angle << row.fit << row.objects << dpr;
    }
}

void ThemeWindowTest::onAirMatchesTheEditor()
{
    QFETCH(QString, background);
    QFETCH(double, angle);
    QFETCH(int, fit);
    QFETCH(bool, objects);
    QFETCH(qreal, dpr);
    // The pixel ratio is set before the fixture opens a window, so the canvas is laid out and
    // painted at that ratio from the start.
    QVERIFY(test::setOffscreenDisplay(kScreen, dpr));
    QTemporaryDir dir;
    const QString backgroundPath = dir.filePath(u"wide.png"_s);
    const QString picturePath = dir.filePath(u"tall.png"_s);
    // Wider than the 16:9 frame, so the three fits give different pictures. On 1920 by 1080
    // filling needs 2880 by 1080 and crops the sides, fitting gives 1920 by 720 with bars of 180
    // above and below, and stretching distorts.
    writeImage(backgroundPath, QSize(800, 300));
    writeImage(picturePath, QSize(200, 320));

    Theme theme;
    theme.name = u"Probe"_s;
    theme.background = QColor(120, 20, 60);
    theme.gradientEnd = QColor(20, 160, 200);
    theme.gradientAngle = angle;
    if (background == "gradient"_L1)
        theme.backgroundMode = BackgroundMode::Gradient;
    if (background == "image"_L1) {
        theme.backgroundMode = BackgroundMode::Image;
        theme.backgroundImagePath = backgroundPath;
        theme.backgroundFit = static_cast<BackgroundFit>(fit);
        theme.backgroundDim = 0.4;
    }
    ContentTemplate lyrics;
    lyrics.id = u"probe-lyrics"_s;
    lyrics.name = u"Lyrics"_s;
    if (objects) {
        ThemeObject text;
        text.id = u"t"_s;
        text.text = u"Grace upon grace"_s;
        // Rectangles are fractions of the slide: on 1920 by 1080 this one starts at (192, 108) and
        // is 1152 by 270.
        text.rect = QRectF(0.1, 0.1, 0.6, 0.25);
        text.fontSize = 96;
        text.rotation = 8;
        text.opacity = 0.85;
        text.strokeColor = QColor(255, 200, 0);
        text.strokeWidth = 3;
        text.shadowColor = QColor(0, 0, 0, 200);
        text.shadowRadius = 6;
        text.shadowDx = 6;
        text.shadowDy = 6;
        ThemeObject shape;
        shape.id = u"s"_s;
        shape.kind = ThemeObjectKind::Shape;
        shape.rect = QRectF(0.55, 0.5, 0.3, 0.3);
        shape.fillColor = QColor(40, 200, 90);
        shape.rotation = -15;
        shape.opacity = 0.7;
        shape.strokeColor = QColor(255, 255, 255);
        shape.strokeWidth = 4;
        shape.shadowColor = QColor(0, 0, 0, 160);
        shape.shadowRadius = 8;
        shape.shadowDx = 4;
        shape.shadowDy = 4;
        shape.zIndex = 1;
        ThemeObject image;
        image.id = u"i"_s;
        image.kind = ThemeObjectKind::Image;
        image.imagePath = picturePath;
        image.rect = QRectF(0.1, 0.5, 0.2, 0.4);
        image.rotation = 12;
        image.opacity = 0.9;
        image.zIndex = 2;
        lyrics.objects = {text, shape, image};
    }
    theme.slides = {lyrics};

    Fixture f;
    f.engine->upsertTheme(theme);
    // The editor opens on the active theme, so the probe is made active before open(). The name
    // check below confirms that the window shows it.
    f.engine->setActiveTheme(theme.id);
    ThemeEditorDialog* window = f.open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->editedTheme.slides.first().name, u"Lyrics"_s);
    QTest::mouseClick(button(*window, u"Save"_s), Qt::LeftButton);
    // Selection marks are drawn by the editor alone and would count as differences in the grab.
    window->canvas->setSelection(-1);

    const QImage grabbed = window->canvas->grab().toImage();
    QCOMPARE(grabbed.devicePixelRatio(), dpr);
    // A text slide without lines: the classic layout of a template without objects draws
    // nothing over the background either.
    Slide slide;
    slide.kind = SlideKind::Text;
    const Theme& saved = f.engine->themeOrActive(theme.id);
    QCOMPARE(saved.id, theme.id);
    // The audience renderer's own painting of the saved theme, at the frame's place and
    // scale on a picture of the canvas's size: both at full size, in device pixels.
    const QRectF frame = window->canvas->frameRect();
    QImage onAir(grabbed.size(), QImage::Format_ARGB32_Premultiplied);
    // The image is created with the grab's size in device pixels. Setting the ratio lets the
    // painter work in the widget's logical units, the same ones frameRect() uses.
    onAir.setDevicePixelRatio(dpr);
    onAir.fill(Qt::black);
    {
        QPainter painter(&onAir);
        // The move comes before the scale because the frame's corner is in widget units; the other
        // way round the offset would be scaled too and the slide would land in the wrong place.
        painter.translate(frame.topLeft());
        painter.scale(frame.width() / kScreen.width(), frame.height() / kScreen.height());
        paintSlide(painter, slide, saved, true, -1);
    }
    // The frame without its outline, which only the editor draws.
    const QRect inner = QRectF(frame.topLeft() * dpr, frame.size() * dpr).toAlignedRect().adjusted(3, 3, -3, -3);
    const QImage editor = grabbed.copy(inner);
    const QImage audience = onAir.copy(inner);
    // Compared as the goldens are: no pixel beyond their tolerance. A missing stroke,
    // shadow or opacity, a rotation off by a degree or a picture fitted otherwise shows.
    const int differing = golden::differingPixels(editor, audience);
    if (differing != 0) {
        // The pair is written only when a row fails, for looking at side by side. The names are
        // fixed, so a later failing row replaces the pictures of an earlier one.
        editor.save(QDir::temp().filePath(u"themewindow-editor.png"_s));
        audience.save(QDir::temp().filePath(u"themewindow-onair.png"_s));
    }
    QVERIFY2(differing == 0, qPrintable(u"%1 pixels differ"_s.arg(differing)));
}

void ThemeWindowTest::savedDragShowsOnTheAudienceOutput()
{
    Fixture f;
    Screen screen;
    screen.id = u"main"_s;
    // One screen showing the audience output and one song with a single line, live at its first
    // slide, are all the output window needs to have text to paint.
    screen.outputAssignments = {{u"audience"_s, {}}};
    f.engine->screenModel.screens = {screen};
    Cue cue;
    cue.title = u"Song"_s;
    cue.kind = CueKind::Song;
    Slide slide;
    slide.lines = {u"GRACE GRACE GRACE"_s};
    cue.slides = {slide};
    f.engine->runningOrder = {cue};
    f.engine->goLiveAt(0, 0);

    LiveOutputWindow output(f.engine.get(), nullptr, u"audience"_s);
    output.resize(480, 270);
    // Counts the pixels with all three channels above 200 and averages their rows as a fraction of
    // the height, which gives the vertical centre of the near-white text. Equal numbers at rows
    // 100 and 140 of 270 give about 0.44. With no such pixel it returns -1, which no real row can
    // give, and avoids a division by zero.
    auto brightRows = [&output] {
        finishPreparedSlideLayers();
        const QImage image = output.grab().toImage().convertToFormat(QImage::Format_RGB32);
        double sum = 0;
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (const QRgb p = image.pixel(x, y); qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200) {
                    sum += y / double(image.height());
                    ++n;
                }
        return std::pair{n, n ? sum / n : -1.0};
    };
    const auto [before, atRest] = brightRows();
    // Asks for enough bright pixels that their mean row stands for the text; a few stray ones
    // could sit anywhere.
    QVERIFY(before > 20);

    ThemeEditorDialog* window = f.open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    ObjectCanvasWidget* canvas = window->canvas;
    int lyric = -1;
    // The lyrics object is known by its placeholder, not by its position. There is no break, so
    // the last match would win if there were several.
    for (int i = 0; i < canvas->objects().size(); ++i)
        if (canvas->objects().at(i).text.contains(u"{{lyrics}}"_s))
            lyric = i;
    QVERIFY(lyric >= 0);
    const double up = 0.2;
    // Up is negative in widget coordinates. In a frame 540 high this drags by 108 pixels, a fifth
    // of the slide, whatever size the canvas has.
    drag(canvas, centreOf(*canvas, lyric), QPoint(0, -int(canvas->frameRect().height() * up)));
    // Nothing reaches the audience before Save.
    QCOMPARE(brightRows().second, atRest);
    QTest::mouseClick(button(*window, u"Save"_s), Qt::LeftButton);
    const auto [after, moved] = brightRows();
    QVERIFY(after > 20);
    // Rows count from the top, so moving up makes the mean smaller: from 0.5 it should come to
    // about 0.3. The allowance of 0.03 is about 8 of the 270 rows, room for whole-pixel dragging
    // and for text drawn at another size.
    QVERIFY2(std::abs((atRest - moved) - up) < 0.03, qPrintable(u"%1 -> %2"_s.arg(atRest).arg(moved)));
}

// The test class is declared in a source file and not in a header, so its generated moc code has
// to be included after it, below the main function this macro writes.
QTEST_MAIN(ThemeWindowTest)
#include "tst_themewindow.moc"
