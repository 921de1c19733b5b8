// The output windows the main window keeps on named offscreen displays, plugged and
// unplugged at run time: mirrors, LED-wall slices, switched-off outputs and the stream button.
#include "ShellTestSupport.h"

#include "editors/StageDisplayLayoutEditor.h"
#include "editors/StageLayoutCanvas.h"
#include "output/OutputManager.h"
#include "output/OutputSettings.h"
#include "output/windows/LiveOutputWindow.h"
#include "output/windows/StageDisplayWindow.h"
#include "setup/ScreenSetupDialog.h"

#include "../common/OffscreenDisplay.h"
#include "../common/PulseSinks.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>

using namespace Qt::StringLiterals;
using ryx::ShellWindow;
using ryx::test::FakeDisplay;

namespace {

// The three displays stand side by side without gaps, each 1920 wide, so their left edges fall at
// 0, 1920 and 3840. The tests store these names in the screen settings and compare them with the
// names of the screens the windows land on.
const FakeDisplay kA{u"A"_s, QRect(0, 0, 1920, 1080)};
const FakeDisplay kB{u"B"_s, QRect(1920, 0, 1920, 1080)};
const FakeDisplay kC{u"C"_s, QRect(3840, 0, 1920, 1080)};

// A widget has no window handle until its native window exists, so the result is then an empty
// string and a comparison fails instead of crashing. Two displays sharing a name give the same
// answer here, which is why twoDisplaysOfOneName() compares screen pointers.
QString displayOf(const QWidget* window)
{
    return window->windowHandle() && window->windowHandle()->screen() ? window->windowHandle()->screen()->name()
                                                                      : QString();
}

// Reads the whole record, changes one field and writes it back, so the output's other stored
// fields keep their values. This touches the stored settings alone;
// phoneSwitchReopensOnlyWhatWasOpen() calls onScreensConfigured() afterwards to make the main
// window act on them.
void switchOutput(const QString& id, bool enabled)
{
    ryx::Output output = ryx::readOutputSettings(id);
    output.enabled = enabled;
    ryx::writeOutputSettings(id, output);
}

ryx::StageDisplayLayoutEditor* openLayoutEditor(ShellWindow& window)
{
    // Gives null both when no editor is found and when it is not exposed in time. The caller does
    // the QVERIFY, because that macro returns without a value and cannot be used in a function
    // that returns a pointer.
    window.openStageLayout();
    auto* editor = window.findChild<ryx::StageDisplayLayoutEditor*>();
    if (editor && !QTest::qWaitForWindowExposed(editor))
        return nullptr;
    return editor;
}

// Matches the full text exactly, case and any "&" included, and gives the first match or null.
QPushButton* pushButton(QWidget* parent, const QString& text)
{
    for (QPushButton* each : parent->findChildren<QPushButton*>())
        if (each->text() == text)
            return each;
    return nullptr;
}

// The middle of what the stage window shows, once it has drawn.
QColor stageMiddle(ryx::StageDisplayWindow* stage)
{
    // grab() renders the widget at the moment of the call, so it may still show an earlier
    // picture; callers that expect a new one poll with QTRY_COMPARE. A 1920 by 1080 grab is
    // sampled at (960, 540).
    const QImage picture = stage->grab().toImage();
    return picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

// Compared exactly, with no tolerance, so the sampled pixel has to be plain background. The
// restart test first checks that the stage does not already show this colour.
const QColor kMadeLiveGreen(0x10, 0xC0, 0x30);

} // namespace

// The tests share the application and its stored settings, and most build their own main window.
// The class is declared in a source file, so the moc output has to be included at the end of it.
class OutputWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shelltest::prepareApplication(); }
    // Runs before every test and every data row, so a test that unplugged or renamed displays does
    // not pass its arrangement on to the next one.
    void init() { QVERIFY(ryx::test::setDisplays({kA, kB, kC})); }

    void mirrorsSkipTheAudienceDisplayAndRepeats();
    void wallSlices_data();
    void wallSlices();
    void closedAudienceHasNoMirrors();
    void twoDisplaysOfOneName();
    void displayChangeRunsSubscribersInOrder();
    void streamButton();
    void phoneSwitchReopensOnlyWhatWasOpen();
    void togglesFollowEscape();
    void screenSetupKeepsTheOperatorsWindow();
    void madeLiveLayoutShowsAtOnceAndAfterRestart();
    void closingTheLayoutEditorReloadsTheStage_data();
    void closingTheLayoutEditorReloadsTheStage();
};

void OutputWindowsTest::mirrorsSkipTheAudienceDisplayAndRepeats()
{
    auto window = shelltest::openWindow([] {
        QSettings settings;
        settings.setValue(u"screen/audienceDisplay"_s, u"A"_s);
        // Of B, A, B one mirror should remain: A is the audience's own display and the second B is
        // a repeat.
        settings.setValue(u"screen/audienceMirrors"_s, QStringList{u"B"_s, u"A"_s, u"B"_s});
        settings.setValue(u"screen/stageMirrors"_s, QStringList{u"C"_s, u"Z"_s});
    });
    window->toggleAudienceOutput();
    QCOMPARE(window->audienceMirrors().size(), 1);
    ryx::LiveOutputWindow* mirror = window->audienceMirrors().constFirst();
    // The number in the id is the position in the stored list, counted from 0, and B comes first
    // there.
    QCOMPARE(mirror->outputId(), u"audience-mirror-0"_s);
    QCOMPARE(displayOf(mirror), u"B"_s);
    QCOMPARE(mirror->wallSlice().count, 1);
    // Stage mirrors are stored too, but none exist while the stage output itself is closed.
    QVERIFY(window->stageMirrors().isEmpty());

    window->toggleStageOutput();
    QCOMPARE(window->stageMirrors().size(), 1); // "Z" is not connected
    QCOMPARE(displayOf(window->stageMirrors().constFirst()), u"C"_s);
}

void OutputWindowsTest::wallSlices_data()
{
    // The axisStored column is what goes into the settings, while count and axis are what the
    // audience window's slice should report.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("axisStored");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("axis");
    // The audience display and two stored mirrors make three slices. B counts although it is
    // unplugged, so the remaining displays keep their part of the picture.
    QTest::newRow("wall, B missing") << u"wall"_s << 1 << 3 << 1;
    QTest::newRow("axis 2 reads as side by side") << u"wall"_s << 2 << 3 << 0;
    // The mode is matched with its case, so "Wall" gives a count of 1, meaning no division between
    // displays.
    QTest::newRow("Wall with a capital is plain mirrors") << u"Wall"_s << 1 << 1 << 1;
}

void OutputWindowsTest::wallSlices()
{
    QFETCH(QString, mode);
    QFETCH(int, axisStored);
    QFETCH(int, count);
    QFETCH(int, axis);
    // Replaces the three displays from init() so that B, the first stored mirror, is not
    // connected.
    QVERIFY(ryx::test::setDisplays({kA, kC}));
    auto window = shelltest::openWindow([&] {
        QSettings settings;
        settings.setValue(u"screen/audienceDisplay"_s, u"A"_s);
        settings.setValue(u"screen/audienceMirrors"_s, QStringList{u"B"_s, u"C"_s});
        settings.setValue(u"screen/audienceMode"_s, mode);
        settings.setValue(u"screen/audienceWallAxis"_s, axisStored);
        settings.setValue(u"screen/audienceWallBlend"_s, 0.1);
        // A pan that cannot be read as a number should come out as 0.0, without disturbing the
        // valid pan stored for the other direction.
        settings.setValue(u"screen/audienceWallPanX"_s, u"not a number"_s);
        settings.setValue(u"screen/audienceWallPanY"_s, -0.25);
    });
    window->toggleAudienceOutput();
    const ryx::WallSlice main = window->audienceWindow()->wallSlice();
    QCOMPARE(main.index, 0);
    QCOMPARE(main.count, count);
    // With a count of 1 the expected axis is worked out from the stored value: 1 stays 1, anything
    // else becomes 0. The three rows therefore expect 1, 0 and 1.
    QCOMPARE(main.axis, count > 1 ? axis : (axisStored == 1 ? 1 : 0));
    QCOMPARE(main.blend, 0.1);
    QCOMPARE(main.panX, 0.0);
    QCOMPARE(main.panY, -0.25);
    QCOMPARE(window->audienceMirrors().size(), 1);
    ryx::LiveOutputWindow* mirror = window->audienceMirrors().constFirst();
    // C keeps its stored position 1 although B has no window. The audience itself is slice 0, so
    // the mirror at position 1 is slice 2.
    QCOMPARE(mirror->outputId(), u"audience-mirror-1"_s);
    QCOMPARE(displayOf(mirror), u"C"_s);
    QCOMPARE(mirror->wallSlice().index, 2);
    QCOMPARE(mirror->wallSlice().count, count);
}

void OutputWindowsTest::closedAudienceHasNoMirrors()
{
    auto window = shelltest::openWindow([] {
        QSettings settings;
        settings.setValue(u"screen/audienceDisplay"_s, u"A"_s);
        settings.setValue(u"screen/audienceMirrors"_s, QStringList{u"B"_s, u"C"_s});
    });
    // A sync while the audience is closed must not create mirrors, even though both stored
    // displays are connected.
    window->syncOutputWindows();
    QVERIFY(window->audienceMirrors().isEmpty());
    window->toggleAudienceOutput();
    QCOMPARE(window->audienceMirrors().size(), 2);
    // The list of mirrors empties at once, but the window object may be destroyed later from the
    // event loop. QPointer turns null when that happens, hence the waiting check below.
    QPointer<ryx::LiveOutputWindow> old = window->audienceMirrors().constFirst();
    window->toggleAudienceOutput();
    QVERIFY(window->audienceMirrors().isEmpty());
    QTRY_VERIFY(old.isNull());
}

void OutputWindowsTest::twoDisplaysOfOneName()
{
    const FakeDisplay first{u"B"_s, QRect(1920, 0, 1280, 720)};
    const FakeDisplay second{u"B"_s, QRect(3200, 0, 1920, 1080)};
    QVERIFY(ryx::test::setDisplays({kA, first, second}));
    auto window = shelltest::openWindow([] {
        QSettings settings;
        settings.setValue(u"screen/audienceDisplay"_s, u"A"_s);
        settings.setValue(u"screen/audienceMirrors"_s, QStringList{u"B"_s});
    });
    window->toggleAudienceOutput();
    QCOMPARE(window->audienceMirrors().size(), 1);
    // The settings hold nothing but the name, so both displays called B fit. One mirror is
    // expected, on the earlier of the two: A is screen 0, which puts the 1280 by 720 display at 1.
    QCOMPARE(window->audienceMirrors().constFirst()->windowHandle()->screen(), QGuiApplication::screens().at(1));
}

void OutputWindowsTest::displayChangeRunsSubscribersInOrder()
{
    auto window = shelltest::openWindow([] {
        QSettings settings;
        settings.setValue(u"screen/audienceDisplay"_s, u"C"_s);
        settings.setValue(u"screen/audienceMirrors"_s, QStringList{u"B"_s});
    });
    window->toggleAudienceOutput();
    QCOMPARE(displayOf(window->audienceWindow()), u"C"_s);
    QToolButton* audience = shelltest::outputToggle(*window, u"AUD"_s);
    QCOMPARE(audience->text(), u"AUD ON"_s);
    // Both spies are attached after the audience has opened, so signals sent while it was being
    // placed are not counted.
    QSignalSpy missing(window->audienceWindow(), &ryx::LiveOutputWindow::assignedDisplayMissing);
    QSignalSpy done(window->outputManager(), &ryx::OutputManager::displaysChanged);

    // C goes away: the audience window hides and reports it; the mirror on B is made anew.
    QPointer<ryx::LiveOutputWindow> oldMirror = window->audienceMirrors().constFirst();
    QVERIFY(ryx::test::setDisplays({kA, kB}));
    // This is the one wait in this step. The plain checks after it require that the windows have
    // already reacted by the time the manager's signal has been seen.
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(missing.count(), 1);
    QVERIFY(!window->audienceWindow()->isVisible());
    QCOMPARE(window->audienceMirrors().size(), 1);
    // A raw pointer could equal the new mirror if its memory were reused. QPointer reads null once
    // the old mirror is gone, so equality can only mean that the same window was kept.
    QVERIFY(window->audienceMirrors().constFirst() != oldMirror.data());
    QCOMPARE(audience->text(), u"AUD ON"_s); // still placed: it comes back with its display

    QVERIFY(ryx::test::setDisplays({kA, kB, kC}));
    // The spy keeps counting across both changes, so the second one brings it to 2.
    QTRY_COMPARE(done.count(), 2);
    QTRY_COMPARE(displayOf(window->audienceWindow()), u"C"_s);
    QVERIFY(window->audienceWindow()->isVisible());
}

void OutputWindowsTest::streamButton()
{
    auto window = shelltest::openWindow();
    QToolButton* stream = shelltest::buttonNamed(window.get(), QString(), u"STREAM"_s);
    QVERIFY(stream);
    // The button has to exist yet stay hidden in a freshly opened window. Its style sheet is then
    // compared as one string, so even an added space fails the test.
    QVERIFY(!stream->isVisible());
    QCOMPARE(stream->styleSheet(),
             u"QToolButton{background:#C8102E;color:white;border:none;border-radius:4px;padding:4px 12px;}"_s);
}

void OutputWindowsTest::phoneSwitchReopensOnlyWhatWasOpen()
{
    auto window = shelltest::openWindow([] { QSettings().setValue(u"screen/audienceDisplay"_s, u"B"_s); });
    window->toggleAudienceOutput();
    window->toggleStageOutput();
    // Kept to show further down that switching the output back on places this same window again,
    // not a replacement.
    ryx::LiveOutputWindow* audience = window->audienceWindow();

    switchOutput(u"audience"_s, false);
    window->onScreensConfigured();
    QVERIFY(!audience->isPlaced());
    QCOMPARE(shelltest::outputToggle(*window, u"AUD"_s)->text(), u"AUD OFF"_s);
    // Switching off one output must leave the other where it is.
    QVERIFY(window->stageWindow()->isPlaced());

    switchOutput(u"audience"_s, true);
    window->onScreensConfigured();
    QVERIFY(audience->isPlaced());
    QCOMPARE(window->audienceWindow(), audience);
    QCOMPARE(shelltest::outputToggle(*window, u"AUD"_s)->text(), u"AUD ON"_s);

    // Closed by the operator before the phone switched it off: it stays closed.
    window->toggleStageOutput();
    // The stage is closed by its toggle before the switch goes off and on, so there is nothing to
    // restore. The audience above was open when it was switched off and does come back.
    switchOutput(u"stage"_s, false);
    window->onScreensConfigured();
    switchOutput(u"stage"_s, true);
    window->onScreensConfigured();
    QVERIFY(!window->stageWindow()->isPlaced());
}

// Escape on an output closes it there; the panel's toggle says so and a click opens it again.
void OutputWindowsTest::togglesFollowEscape()
{
    auto window = shelltest::openWindow([] {
        QSettings settings;
        settings.setValue(u"screen/audienceDisplay"_s, u"B"_s);
        settings.setValue(u"screen/audienceMirrors"_s, QStringList{u"C"_s});
        settings.setValue(u"screen/stageDisplay"_s, u"C"_s);
    });
    QToolButton* audience = shelltest::outputToggle(*window, u"AUD"_s);
    QToolButton* stage = shelltest::outputToggle(*window, u"STG"_s);
    QVERIFY(audience && stage);
    QTest::mouseClick(audience, Qt::LeftButton);
    QTest::mouseClick(stage, Qt::LeftButton);
    QCOMPARE(audience->text(), u"AUD ON"_s);
    QCOMPARE(stage->text(), u"STG ON"_s);
    QCOMPARE(window->audienceMirrors().size(), 1);

    // The key goes to the output window, not to the panel, so the toggle's text can change only if
    // the panel follows the output's own closing. The audience's mirror must go with it.
    QTest::keyClick(window->audienceWindow(), Qt::Key_Escape);
    QVERIFY(!window->audienceWindow()->isPlaced());
    QCOMPARE(audience->text(), u"AUD OFF"_s);
    QVERIFY(window->audienceMirrors().isEmpty());
    QTest::keyClick(window->stageWindow(), Qt::Key_Escape);
    QCOMPARE(stage->text(), u"STG OFF"_s);

    QTest::mouseClick(audience, Qt::LeftButton);
    QVERIFY(window->audienceWindow()->isPlaced());
    QCOMPARE(audience->text(), u"AUD ON"_s);
}

// Closing Screen Setup sends a full-screen output back to its display, but a window the
// operator made of it stays a window.
void OutputWindowsTest::screenSetupKeepsTheOperatorsWindow()
{
    auto window = shelltest::openWindow([] { QSettings().setValue(u"screen/audienceDisplay"_s, u"B"_s); });
    window->toggleAudienceOutput();
    ryx::LiveOutputWindow* audience = window->audienceWindow();
    QTRY_VERIFY(audience->isFullScreen());
    // Stands in for the operator leaving full screen. The state change can arrive later through
    // the window system, so it is awaited before Screen Setup opens.
    audience->showNormal();
    QTRY_VERIFY(!audience->isFullScreen());

    window->openScreenSetup();
    auto* setup = window->findChild<ryx::ScreenSetupDialog*>();
    QVERIFY(setup);
    QVERIFY(QTest::qWaitForWindowExposed(setup));
    QPushButton* done = pushButton(setup, u"Done"_s);
    QVERIFY(done);
    QTest::mouseClick(done, Qt::LeftButton);
    // The dialog has to disappear from the window's children, not just be hidden, before the
    // audience's state is checked.
    QTRY_VERIFY(window->findChild<ryx::ScreenSetupDialog*>() == nullptr);
    QVERIFY(audience->isPlaced());
    QVERIFY(audience->isVisible());
    QVERIFY(!audience->isFullScreen());
    QCOMPARE(shelltest::outputToggle(*window, u"AUD"_s)->text(), u"AUD ON"_s);

    // Moved to another display in the settings, it goes there full screen.
    QSettings().setValue(u"screen/audienceDisplay"_s, u"C"_s);
    // Called directly, without opening the dialog again. A changed display takes precedence over
    // the operator's window state, so the output moves from B to C and fills it.
    window->afterScreenSetup();
    QTRY_COMPARE(displayOf(audience), u"C"_s);
    QTRY_VERIFY(audience->isFullScreen());
}

void OutputWindowsTest::madeLiveLayoutShowsAtOnceAndAfterRestart()
{
    {
        // The inner block destroys this window before the second one is built, so the green layout
        // can reach the second only through what was stored.
        auto window = shelltest::openWindow();
        window->toggleStageOutput();
        ryx::StageDisplayWindow* stage = window->stageWindow();
        QVERIFY(QTest::qWaitForWindowExposed(stage));
        QVERIFY(stageMiddle(stage) != kMadeLiveGreen);
        ryx::StageDisplayLayoutEditor* editor = openLayoutEditor(*window);
        QVERIFY(editor);
        ryx::StageLayout layout;
        layout.id = u"green"_s;
        layout.backgroundColor = kMadeLiveGreen;
        // Puts the layout on the editor's canvas; the click on Make Live is what sends it to the
        // stage. The editor must stay open throughout.
        editor->canvas()->setLayout(layout);
        QTest::mouseClick(pushButton(editor, u"Make Live"_s), Qt::LeftButton);
        QVERIFY(editor->isVisible());
        // Drawn in a worker; the old picture stays up until the new one is handed over.
        QTRY_COMPARE(stageMiddle(stage), kMadeLiveGreen);
        QVERIFY(editor->isVisible());
    }
    // The same library opened again: no reset in between.
    ShellWindow again;
    again.show();
    QCoreApplication::processEvents();
    // Checks the restored id before the picture, which separates a layout that was not stored from
    // one that was not drawn.
    QCOMPARE(again.engine()->activeStageLayoutId, u"green"_s);
    again.toggleStageOutput();
    QVERIFY(QTest::qWaitForWindowExposed(again.stageWindow()));
    QTRY_COMPARE(stageMiddle(again.stageWindow()), kMadeLiveGreen);
}

void OutputWindowsTest::closingTheLayoutEditorReloadsTheStage_data()
{
    QTest::addColumn<bool>("titleBar");
    QTest::newRow("Close button") << false;
    QTest::newRow("title bar") << true;
}

// A change the engine did not announce (an output's own layout chosen elsewhere) reaches the
// stage window when the editor closes, however often the editor was opened.
void OutputWindowsTest::closingTheLayoutEditorReloadsTheStage()
{
    QFETCH(bool, titleBar);
    auto window = shelltest::openWindow();
    window->toggleStageOutput();
    ryx::StageDisplayWindow* stage = window->stageWindow();
    QVERIFY(QTest::qWaitForWindowExposed(stage));
    QVERIFY(openLayoutEditor(*window));
    // Opens the editor a second time before it is closed, so that the reload is also tested after
    // repeated opening.
    QPointer<ryx::StageDisplayLayoutEditor> editor = openLayoutEditor(*window);
    QVERIFY(editor);
    ryx::StageLayout quiet;
    quiet.id = u"quiet"_s;
    quiet.backgroundColor = kMadeLiveGreen;
    // Writes straight into the engine's data, so no signal tells the stage about it. The check
    // that follows confirms the stage still has its old layout, leaving the editor's closing as
    // the trigger.
    window->engine()->stageLayouts.append(quiet);
    window->engine()->activeStageLayoutId = quiet.id;
    QVERIFY(stage->layout().id != u"quiet"_s);
    if (titleBar)
        editor->close();
    else
        QTest::mouseClick(pushButton(editor, u"Close"_s), Qt::LeftButton);
    // The layout must be in place as soon as the close returns, so this check does not wait. The
    // picture is drawn later and the editor is destroyed later, so those two are polled.
    QCOMPARE(stage->layout().id, u"quiet"_s);
    QTRY_COMPARE(stageMiddle(stage), kMadeLiveGreen);
    QTRY_VERIFY(editor.isNull());
}

// The tests create widgets, so they need a QApplication; a QGuiApplication would not be enough.
KELVANE_PULSE_TEST_MAIN_WITH(QApplication, OutputWindowsTest)
#include "tst_outputwindows.moc"
