// The top status bar as the operator reads it: the NDI pill over the stand-in runtime, one
// health chip per output on named offscreen displays, the listen and operator-mic pills,
// and pill clicks through real mouse events.
#include "ShellTestSupport.h"
#include "common/DialogDriver.h"
#include "dialogs/VenuesDialog.h"
#include "editors/NDIInstallDialog.h"

#include "app/shell/StatusPills.h"
#include "detection/DetectionController.h"
#include "engine/KelvaneEngine.h"
#include "output/atem/AtemDirector.h"
#include "output/ndi/NdiRuntime.h"
#include "voice/OperatorVoiceController.h"

#include "../common/OffscreenDisplay.h"
#include "../common/PulseSinks.h"
#include "../output/AtemTestSupport.h"

#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTextDocument>
#include <QWindow>

using namespace Qt::StringLiterals;
using ryx::Output;
using ryx::OutputKind;
using ryx::Screen;
using ryx::ScreenRole;
using ryx::ShellWindow;
using ryx::test::FakeDisplay;

// ndiPill_data() has a column of QList<Output>, and QtTest stores columns through the meta-type
// system, so the element type is declared to it.
Q_DECLARE_METATYPE(ryx::Output)

namespace {

// The two displays stand side by side without overlap: A covers x 0 to 1919 and B begins at 1920.
const FakeDisplay kA{u"A"_s, QRect(0, 0, 1920, 1080)};
const FakeDisplay kB{u"B"_s, QRect(1920, 0, 1920, 1080)};
// Set in the child run that looks for the NDI runtime where there is none.
const char kNoRuntimeChild[] = "KELVANE_STATUSBAR_NO_NDI";

// The defaults describe the common case, an enabled output with no display. An HDMI output that
// should be live gets the name of a fake display, "A" or "B".
Output output(const QString& id, const QString& name, OutputKind kind, const QString& display = {}, bool enabled = true)
{
    Output result;
    result.id = id;
    result.name = name;
    result.kind = kind;
    result.displayUUID = display;
    result.enabled = enabled;
    return result;
}

// The id doubles as the name, and the outputs are assigned in the order given.
Screen screen(const QString& id, ScreenRole role, const QStringList& outputIds)
{
    Screen result;
    result.id = id;
    result.name = id;
    result.role = role;
    for (const QString& outputId : outputIds)
        result.outputAssignments.append(ryx::OutputAssignment{outputId, {}});
    return result;
}

// Writes the model's lists directly, which tells nobody, so the signal is emitted by hand. Both
// lists are in place before it goes out, and listeners never see new outputs with old screens.
void setScreens(ShellWindow& window, const QList<Output>& outputs, const QList<Screen>& screens)
{
    window.engine()->screenModel.outputs = outputs;
    window.engine()->screenModel.screens = screens;
    emit window.engine()->screensChanged();
}

// Searches the whole window by object name and gives null when there is no such widget.
QWidget* pill(ShellWindow& window, const QString& name)
{
    return window.findChild<QWidget*>(name);
}

// The pill's labels in layout order.
QList<QLabel*> labels(QWidget* pill)
{
    // Items that are not labels are skipped, so the index counts labels alone: 0 is the dot, 1 the
    // caption and, in the NDI pill, 2 the count. Health chips have the same dot and caption and
    // are read through this too.
    QList<QLabel*> result;
    for (int i = 0; i < pill->layout()->count(); ++i) {
        if (auto* label = qobject_cast<QLabel*>(pill->layout()->itemAt(i)->widget()))
            result.append(label);
    }
    return result;
}

// Each chip's tooltip, "AUD — live", in order.
QStringList chipTips(ShellWindow& window)
{
    // Takes every layout item to be a chip widget; a spacer in this layout would have no widget to
    // ask for a tooltip.
    QWidget* health = pill(window, u"OutHealthPill"_s);
    QStringList tips;
    for (int i = 0; i < health->layout()->count(); ++i)
        tips.append(health->layout()->itemAt(i)->widget()->toolTip());
    return tips;
}

// Clicks are sent to the window's QWindow and not to the pill, so points have to be in window
// coordinates.
QPoint inWindow(ShellWindow& window, QWidget* widget, QPoint at)
{
    return widget->mapTo(&window, at);
}

} // namespace

class StatusBarTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        shelltest::prepareApplication();
        // Before the first look for the runtime, which holds for the whole run.
        if (!qEnvironmentVariableIsSet(kNoRuntimeChild))
            qputenv("RYX_NDI_DLL", KELVANE_NDI_STANDIN);
    }
    // Runs before every test function and every data row, so a test that unplugs a display cannot
    // affect the next one.
    void init() { QVERIFY(ryx::test::setDisplays({kA, kB})); }

    void barLayout();
    void ndiPillWithoutRuntime();
    void ndiPill_data();
    void ndiPill();
    void outputHealth_data();
    void outputHealth();
    void outputHealthFollowsDisplaysAndBlank();
    void listenPill();
    void opMicPill_data();
    void opMicPill();
    void atemPill();
    void pillClicks_data();
    void pillClicks();
    void pillActions();
    void pillClickFilter();
};

void StatusBarTest::barLayout()
{
    auto window = shelltest::openWindow();
    QWidget* bar = pill(*window, u"TopStatusBar"_s);
    QVERIFY(bar);
    QCOMPARE(bar->height(), 32);
    QStringList names;
    // Items without a widget or without an object name are left out, so the comparison checks the
    // named pills and their order. Hidden pills remain in the layout, which is why MatcherPill and
    // AtemPill are expected here and checked as not visible below.
    for (int i = 0; i < bar->layout()->count(); ++i) {
        if (QWidget* widget = bar->layout()->itemAt(i)->widget(); widget && !widget->objectName().isEmpty())
            names.append(widget->objectName());
    }
    QCOMPARE(names, (QStringList{u"VenuePill"_s, u"NdiPill"_s, u"AtemPill"_s, u"OutHealthPill"_s, u"ListenPill"_s, u"MatcherPill"_s,
                                 u"DetectionFollowControl"_s, u"OpMicPill"_s, u"RecPill"_s}));
    QVERIFY(!pill(*window, u"MatcherPill"_s)->isVisible());
    QVERIFY(!pill(*window, u"AtemPill"_s)->isVisible()); // switcher control is off
    QCOMPARE(labels(pill(*window, u"VenuePill"_s)).at(1)->text(), u"NO VENUE"_s);
    QCOMPARE(labels(pill(*window, u"RecPill"_s)).at(1)->text(), u"REC"_s);
    for (const QString& name : {u"VenuePill"_s, u"NdiPill"_s, u"ListenPill"_s, u"OpMicPill"_s, u"RecPill"_s})
        QCOMPARE(pill(*window, name)->height(), 18);
}

void StatusBarTest::ndiPillWithoutRuntime()
{
    // The function has two halves. The normal run starts this same test program again as a child,
    // with the marker variable set, and judges its result; the child, seeing the marker, goes on
    // to the real checks.
    if (!qEnvironmentVariableIsSet(kNoRuntimeChild)) {
        // Whether the runtime is installed is settled once per run, so this runs apart.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : {u"RYX_NDI_DLL"_s, u"NDI_RUNTIME_DIR_V6"_s, u"NDI_SDK_DIR"_s})
            environment.remove(name);
        environment.insert(QString::fromLatin1(kNoRuntimeChild), u"1"_s);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Naming the function on the command line makes QtTest run this one alone in the child.
        child.start(QCoreApplication::applicationFilePath(), {u"ndiPillWithoutRuntime"_s});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray log = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, log.constData());
        // A skipped test still exits with 0, so the log has to show that the checks really ran.
        QVERIFY2(!log.contains("SKIP"), log.constData());
        return;
    }
    if (!ryx::findNdiRuntimePath().isEmpty())
        QSKIP("an NDI runtime is installed on this machine");
    auto window = shelltest::openWindow();
    // Configured and assigned, but there is nothing to send with.
    setScreens(*window, {output(u"n1"_s, u"Net"_s, OutputKind::Ndi)},
               {screen(u"main"_s, ScreenRole::Audience, {u"n1"_s})});
    QWidget* ndi = pill(*window, u"NdiPill"_s);
    const QList<QLabel*> parts = labels(ndi);
    QCOMPARE(parts.at(0)->styleSheet(), u"color:#33ffffff;font-size:6px;background:transparent;"_s);
    QCOMPARE(parts.at(1)->styleSheet(), u"color:rgba(255,255,255,0.4);background:transparent;"_s);
    // isHidden() asks whether the label itself was hidden, whatever the state of its parents.
    QVERIFY(parts.at(2)->isHidden());
    QCOMPARE(ndi->toolTip(), u"NDI SDK not installed. Click to see install instructions."_s);
    QCOMPARE(chipTips(*window), QStringList{u"NDI — no display"_s});
    // The install instructions open modally over the window, and go once closed.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, inWindow(*window, ndi, ndi->rect().center()));
    // The guarded pointer turns null when the dialog is deleted, which is how the wait after
    // Escape sees that it is really gone and not just closed.
    QPointer<QDialog> dialog;
    // The assignment sits inside the polled condition, so each try looks again at the active modal
    // widget. The cast gives null for any other kind of widget.
    QTRY_VERIFY((dialog = qobject_cast<ryx::NDIInstallDialog*>(QApplication::activeModalWidget())));
    QCOMPARE(dialog->parentWidget(), window.get());
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(shelltest::statusText(*window), QString());
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!dialog);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void StatusBarTest::ndiPill_data()
{
    // Each row gives the outputs and the ids assigned to the one audience screen, then what the
    // pill and the chips must show. The caption's opacity is 0.95 once at least one output sends
    // and 0.6 when none does.
    QTest::addColumn<QList<Output>>("outputs");
    QTest::addColumn<QStringList>("assigned");
    QTest::addColumn<QString>("dot");
    QTest::addColumn<QString>("opacity");
    QTest::addColumn<QString>("count"); // empty: hidden
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QStringList>("chips");

    const Output n1 = output(u"n1"_s, u"Net 1"_s, OutputKind::Ndi);
    const Output n2 = output(u"n2"_s, u"Net 2"_s, OutputKind::Ndi);
    const Output off = output(u"n3"_s, u"Net 3"_s, OutputKind::Ndi, {}, false);
    QTest::newRow("ready, nothing configured")
        << QList<Output>{} << QStringList{} << u"#66ffffff"_s << u"0.6"_s << QString()
        << u"NDI ready — set a screen's destination to NDI in Screen Setup."_s << QStringList{};
    // n1 is assigned and sends, n2 is not: "1 of 2", an amber dot, a count of 1, and one live chip
    // beside one without a display.
    QTest::newRow("one of two sending")
        << QList<Output>{n1, n2} << QStringList{u"n1"_s} << u"#fff59e0b"_s << u"0.95"_s << u"1"_s
        << u"1 of 2 NDI screens are sending."_s << QStringList{u"NDI — live"_s, u"NDI — no display"_s};
    QTest::newRow("none of one sending")
        << QList<Output>{n1} << QStringList{} << u"#fff59e0b"_s << u"0.6"_s << QString()
        << u"0 of 1 NDI screens are sending."_s << QStringList{u"NDI — no display"_s};
    // n3 is assigned but disabled, so it drops out of the total. Two of two are sending, which
    // gives the teal dot and a count of 2, while n3 still keeps its own chip.
    QTest::newRow("all sending, a disabled one aside")
        << QList<Output>{n1, n2, off} << QStringList{u"n1"_s, u"n2"_s, u"n3"_s} << u"#ff00c7c7"_s << u"0.95"_s
        << u"2"_s << u"2 screen(s) on the network."_s
        << QStringList{u"NDI — live"_s, u"NDI — live"_s, u"NDI — disabled"_s};
}

void StatusBarTest::ndiPill()
{
    QFETCH(QList<Output>, outputs);
    QFETCH(QStringList, assigned);
    QFETCH(QString, dot);
    QFETCH(QString, opacity);
    QFETCH(QString, count);
    QFETCH(QString, tip);
    QFETCH(QStringList, chips);
    auto window = shelltest::openWindow();
    QVERIFY(ryx::isNdiRuntimeInstalled());
    setScreens(*window, outputs, {screen(u"main"_s, ScreenRole::Audience, assigned)});
    QWidget* ndi = pill(*window, u"NdiPill"_s);
    // The senders come up through the stand-in; the pill follows their count.
    QTRY_COMPARE(ndi->toolTip(), tip);
    // The labels are read only after the tooltip has reached its final text, so they can be
    // compared at once without more polling.
    const QList<QLabel*> parts = labels(ndi);
    QCOMPARE(parts.at(0)->styleSheet(), u"color:%1;font-size:6px;background:transparent;"_s.arg(dot));
    QCOMPARE(parts.at(1)->styleSheet(), u"color:rgba(255,255,255,%1);background:transparent;"_s.arg(opacity));
    QCOMPARE(parts.at(2)->isVisible(), !count.isEmpty());
    if (!count.isEmpty())
        QCOMPARE(parts.at(2)->text(), count);
    QCOMPARE(chipTips(*window), chips);
    // Installed, a click opens nothing.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, inWindow(*window, ndi, ndi->rect().center()));
    QCOMPARE(shelltest::statusText(*window), QString());
    // Gives a dialog that was merely queued by the click the chance to appear before its absence
    // is checked.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    setScreens(*window, {}, {});
}

// One row of outputHealth(): the model and engine state to set up, then the chips and tooltip
// expected. The defaults describe an empty model with nothing blanked, which is itself the last
// row.
struct HealthCase {
    QList<Output> outputs;
    QList<Screen> screens;
    // Written to the settings as the output's chosen display; this overrides the display stored in
    // the output.
    QList<QPair<QString, QString>> displaySettings; // output id, display name
    bool blank = false;
    // Takes effect together with blank: in the rows 0 blanks audience and stage alike, 1 the
    // audience only, 2 the stage only.
    int clearTarget = 0;
    // While a quick screen is shown, the chips stay live even with blank set.
    bool quickScreen = false;
    QStringList chips;
    QString tip;
};
// Lets a single data column carry a whole case.
Q_DECLARE_METATYPE(HealthCase)

void StatusBarTest::outputHealth_data()
{
    QTest::addColumn<HealthCase>("row");
    const Screen audience = screen(u"aud"_s, ScreenRole::Audience, {u"h1"_s});
    const Screen stage = screen(u"stg"_s, ScreenRole::Stage, {u"h2"_s});
    // The base for most rows: h1 on display A feeds the audience screen, h2 on display B feeds the
    // stage.
    const QList<Output> twoHdmi{output(u"h1"_s, u"Front"_s, OutputKind::Hdmi, u"A"_s),
                                output(u"h2"_s, u"Foldback"_s, OutputKind::Hdmi, u"B"_s)};

    HealthCase row;
    row.outputs = twoHdmi;
    row.screens = {audience, stage};
    // h1 is sent to a display that does not exist, so it reads "no display" although its own
    // display A is connected. h2 moves to A and stays live.
    row.displaySettings = {{u"h1"_s, u"Gone"_s}, {u"h2"_s, u"A"_s}};
    row.chips = {u"AUD — no display"_s, u"STG — live"_s};
    row.tip = u"Front — no display\nFoldback — live"_s;
    QTest::newRow("the settings display wins over the connected one") << row;

    row = {};
    row.outputs = twoHdmi;
    row.screens = {audience, stage};
    row.blank = true;
    row.chips = {u"AUD — blanked"_s, u"STG — blanked"_s};
    row.tip = u"Front — blanked\nFoldback — blanked"_s;
    QTest::newRow("clear all blanks every screen") << row;

    // The row is changed, not reset, so blank is still true from the case before; the same holds
    // for the next two cases.
    row.clearTarget = 1;
    row.chips = {u"AUD — blanked"_s, u"STG — live"_s};
    row.tip = u"Front — blanked\nFoldback — live"_s;
    QTest::newRow("clear target 1 blanks audience chips only") << row;

    row.clearTarget = 2;
    row.chips = {u"AUD — live"_s, u"STG — blanked"_s};
    row.tip = u"Front — live\nFoldback — blanked"_s;
    QTest::newRow("clear target 2 blanks the stage only") << row;

    // Back to 0, which on its own would blank both screens, so the live chips can only come from
    // the quick screen.
    row.clearTarget = 0;
    row.quickScreen = true;
    row.chips = {u"AUD — live"_s, u"STG — live"_s};
    row.tip = u"Front — live\nFoldback — live"_s;
    QTest::newRow("a quick screen blanks none") << row;

    row = {};
    row.outputs = twoHdmi;
    // Only the audience screen exists, so h2 belongs to no screen. Its chip falls back to the
    // letters of its kind, HDMI, and blanking passes it by.
    row.screens = {audience};
    row.blank = true;
    row.chips = {u"AUD — blanked"_s, u"HDMI — live"_s};
    row.tip = u"Front — blanked\nFoldback — live"_s;
    QTest::newRow("an unassigned output never blanks") << row;

    row = {};
    // Covers the remaining states: h1 names no display, and x is disabled although its display A
    // is connected, so being disabled comes first.
    row.outputs = {output(u"q"_s, u"<b>Spare</b>"_s, OutputKind::Placeholder), output(u"h1"_s, {}, OutputKind::Hdmi),
                   output(u"x"_s, u"Old"_s, OutputKind::Hdmi, u"A"_s, false), output(u"s"_s, {}, OutputKind::Sdi),
                   output(u"p"_s, {}, OutputKind::Spout)};
    // The assignments are listed as h1, x, q, while the outputs run q, h1, x. The chips are
    // expected in the order of the outputs. No screen uses p.
    row.screens = {screen(u"aud"_s, ScreenRole::Audience, {u"h1"_s, u"x"_s, u"q"_s}),
                   screen(u"stg"_s, ScreenRole::Stage, {u"s"_s})};
    // A window's chip says which screen it carries; a feed, and a window no screen uses, go by
    // their kind.
    row.chips = {u"AUD — no display"_s, u"AUD — no display"_s, u"AUD — disabled"_s, u"SDI — no display"_s,
                 u"SPOUT — no display"_s};
    // Unnamed outputs go by their letters; a name that looks like markup shows as typed.
    row.tip = Qt::convertFromPlainText(u"<b>Spare</b> — no display\nAUD — no display\nOld — disabled\n"
                                       "SDI — no display\nSPOUT — no display"_s,
                                       Qt::WhiteSpaceNormal);
    QTest::newRow("the chip letters; no display known, disabled, never reachable") << row;

    QTest::newRow("an empty model hides the pill") << HealthCase{};
}

void StatusBarTest::outputHealth()
{
    QFETCH(HealthCase, row);
    auto window = shelltest::openWindow([&row] {
        QSettings settings;
        // For h1 the key becomes "screen/h1Display".
        for (const auto& [id, display] : std::as_const(row.displaySettings))
            settings.setValue(u"screen/%1Display"_s.arg(id), display);
    });
    ryx::KelvaneEngine* engine = window->engine();
    // These are set as plain fields, which announces nothing. The signal from setScreens()
    // afterwards makes the pill read all of it at once, so that call has to come last.
    engine->blank = row.blank;
    engine->clearTarget = row.clearTarget;
    engine->quickScreen.shown = row.quickScreen;
    setScreens(*window, row.outputs, row.screens);

    QWidget* health = pill(*window, u"OutHealthPill"_s);
    QCOMPARE(health->isVisible(), !row.outputs.isEmpty());
    QCOMPARE(chipTips(*window), row.chips);
    QCOMPARE(health->toolTip(), row.tip);
    // Dot colours by state word, in Qt's #AARRGGBB form. The last two are white at different low
    // opacities.
    const QHash<QString, QString> dotColours{{u"live"_s, u"#ff22c55e"_s}, {u"blanked"_s, u"#fff59e0b"_s},
                                             {u"disabled"_s, u"#40ffffff"_s}, {u"no display"_s, u"#26ffffff"_s}};
    for (int i = 0; i < health->layout()->count(); ++i) {
        QWidget* chip = health->layout()->itemAt(i)->widget();
        const QList<QLabel*> parts = labels(chip);
        // Splits the tooltip at the dash: "AUD — no display" gives "no display" here, and "AUD"
        // for the caption check below.
        const QString word = chip->toolTip().section(u" — "_s, 1);
        QCOMPARE(parts.at(0)->styleSheet(),
                 u"color:%1;font-size:7px;background:transparent;"_s.arg(dotColours.value(word)));
        QCOMPARE(parts.at(1)->text(), chip->toolTip().section(u" — "_s, 0, 0));
        // A live chip's caption is brighter than the others: alpha d9 is about 85 percent, 73
        // about 45.
        QCOMPARE(parts.at(1)->styleSheet().contains(word == u"live"_s ? u"#d9ffffff"_s : u"#73ffffff"_s), true);
    }
}

void StatusBarTest::outputHealthFollowsDisplaysAndBlank()
{
    auto window = shelltest::openWindow();
    // The output sits on B, the display that is taken away below, while A stays connected
    // throughout.
    setScreens(*window, {output(u"h1"_s, u"Front"_s, OutputKind::Hdmi, u"B"_s)},
               {screen(u"aud"_s, ScreenRole::Audience, {u"h1"_s})});
    QCOMPARE(chipTips(*window), QStringList{u"AUD — live"_s});
    // Unplugged and plugged back in, as the system reports it.
    QVERIFY(ryx::test::setDisplays({kA}));
    // Polled, as the display change need not have reached the pill when setDisplays() returns. The
    // blank checks further down compare at once, so setBlank() must update the chips before it
    // returns.
    QTRY_COMPARE(chipTips(*window), QStringList{u"AUD — no display"_s});
    QVERIFY(ryx::test::setDisplays({kA, kB}));
    QTRY_COMPARE(chipTips(*window), QStringList{u"AUD — live"_s});
    window->engine()->setBlank(true);
    QCOMPARE(chipTips(*window), QStringList{u"AUD — blanked"_s});
    window->engine()->setBlank(false);
    QCOMPARE(chipTips(*window), QStringList{u"AUD — live"_s});
}

void StatusBarTest::listenPill()
{
    auto window = shelltest::openWindow();
    ryx::DetectionController* detection = window->detectionController();
    QWidget* listen = pill(*window, u"ListenPill"_s);
    // Kept for the whole test, so the pill must change this label's text and not replace the
    // label.
    QLabel* caption = labels(listen).at(1);
    QCOMPARE(caption->text(), u"IDLE"_s);
    QCOMPARE(listen->toolTip(), u"Toggle song/scripture detection"_s);
    // The controller cannot listen yet; its state is set as a recogniser would set it.
    detection->listening = true;
    // Setting the field informs nobody; the pill follows the signal, so both are needed.
    emit detection->listeningChanged(true);
    QCOMPARE(caption->text(), u"LISTENING"_s);
    QCOMPARE(caption->styleSheet(), u"color:#ff22c55e;background:transparent;"_s);
    detection->micLost = true;
    emit detection->micLostChanged(true);
    // Listening is still true here: a lost microphone takes precedence in the caption.
    QCOMPARE(caption->text(), u"MIC LOST"_s);
    QCOMPARE(caption->styleSheet(), u"color:#fff59e0b;background:transparent;"_s);
    // A click while listening stops with the pill's reason.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, inWindow(*window, listen, listen->rect().center()));
    QVERIFY(!detection->isListening());
    // The test never clears micLost itself, yet after the stop the caption has to be IDLE and not
    // MIC LOST.
    QCOMPARE(caption->text(), u"IDLE"_s);
    QCOMPARE(caption->styleSheet(), u"color:#80ffffff;background:transparent;"_s);
}

void StatusBarTest::opMicPill_data()
{
    // Each row sets the session's three inputs and names the look expected. An empty pillStyle
    // means that the pill carries no style of its own.
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("loading");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("pillStyle");
    QTest::addColumn<QString>("tip");
    const QString red = u"#OpMicPill{background:#26c8102e;border-radius:9px;}"_s;
    // Failure 3 is the one that changes the caption; the next row shows that failure 2 leaves the
    // pill looking idle.
    QTest::newRow("capture did not start") << false << false << 3 << u"MIC DENIED"_s << u"#fff59e0b"_s << QString()
        << u"The microphone could not be opened. Check that one is connected and chosen as the input in your sound "
           "settings."_s;
    QTest::newRow("the model did not load") << false << false << 2 << u"OP MIC"_s << u"#73ffffff"_s << QString()
                                            << u"Operator mic — voice commands. Click to start."_s;
    // Loading on top of active keeps the red look and changes only the tooltip.
    QTest::newRow("starting") << true << true << 0 << u"OP MIC"_s << u"#ffc8102e"_s << red
                              << u"Operator mic starting…"_s;
    // The old denial is still recorded, but an active session outranks it, so the pill does not
    // say MIC DENIED.
    QTest::newRow("active, after a denial") << true << false << 3 << u"OP MIC"_s << u"#ffc8102e"_s << red
        << u"Operator mic active — say 'next', 'blank', 'show John 3:16'. Click to stop."_s;
}

void StatusBarTest::opMicPill()
{
    QFETCH(bool, active);
    QFETCH(bool, loading);
    QFETCH(int, failure);
    QFETCH(QString, caption);
    QFETCH(QString, colour);
    QFETCH(QString, pillStyle);
    QFETCH(QString, tip);
    auto window = shelltest::openWindow();
    auto* voice = window->findChild<ryx::OperatorVoiceController*>();
    QVERIFY(voice);
    QWidget* mic = pill(*window, u"OpMicPill"_s);
    // Active first, so a row that clears the pill's style is seen clearing it.
    voice->session()->active = true;
    emit voice->stateChanged();
    // The row's own state replaces the active one just shown, and the second signal makes the pill
    // take it over.
    voice->session()->active = active;
    voice->session()->loading = loading;
    // 0 in the table is no failure; the shell only tells the denied microphone apart.
    voice->session()->lastFailure = failure ? std::optional(ryx::OperatorMicSession::Failure(failure)) : std::nullopt;
    emit voice->stateChanged();
    QLabel* text = labels(mic).at(1);
    QCOMPARE(text->text(), caption);
    QCOMPARE(text->styleSheet(), u"color:%1;background:transparent;"_s.arg(colour));
    QCOMPARE(mic->styleSheet(), pillStyle);
    QCOMPARE(mic->toolTip(), tip);
}

// A switcher set in the settings but not answering: the pill says the program keeps
// trying, and turns once the switcher answers a later try.
void StatusBarTest::atemPill()
{
    // The port number is kept, because the fake switcher binds to this same port later on, when
    // the director tries again.
    const quint16 port = atemtest::closedPort();
    QVERIFY(port != 0);
    auto window = shelltest::openWindow([port] { atemtest::writeSettings(true, u"127.0.0.1"_s, port); });
    QWidget* atem = pill(*window, u"AtemPill"_s);
    QVERIFY(!atem->isHidden());
    auto* director = window->findChild<ryx::AtemDirector*>();
    QVERIFY(director);
    // Wait for the failed first attempt; before that, the tooltip and colour would belong to
    // another state.
    QTRY_COMPARE(director->link(), ryx::AtemDirector::Link::Retrying);
    QCOMPARE(atem->toolTip(), u"The ATEM switcher is not answering. Trying again every 10 seconds."_s);
    const QList<QLabel*> parts = labels(atem);
    QCOMPARE(parts.at(1)->text(), u"ATEM"_s);
    QCOMPARE(parts.at(0)->styleSheet(), u"color:#fff59e0b;font-size:6px;background:transparent;"_s);

    atemtest::FakeSwitcher fake(port);
    QVERIFY(fake.isBound());
    director->setRetryIntervalMs(100); // the next try, without waiting out the interval
    // The director's next try has to open with the hello packet. The reply is sent after it has
    // been read, and the pill turns to connected on that reply.
    QCOMPARE(fake.next(), atemtest::kHello);
    fake.send(atemtest::header(0x10, 0x8001, 0));
    QTRY_COMPARE(atem->toolTip(), u"The ATEM switcher is connected."_s);
    // Read through the labels fetched earlier, so the pill has to restyle them in place.
    QCOMPARE(parts.at(0)->styleSheet(), u"color:#ff00c7c7;font-size:6px;background:transparent;"_s);

    atemtest::writeSettings(false, u"127.0.0.1"_s, port);
    // Writing the settings is not enough: the director takes them up on this call, and the pill
    // has to be hidden by the time it returns.
    director->reloadSettings();
    QVERIFY(atem->isHidden());
}

void StatusBarTest::pillClicks_data()
{
    QTest::addColumn<QString>("name");
    // One row for each of these four pills, since they share the same click handling.
    for (const char* name : {"VenuePill", "NdiPill", "ListenPill", "OpMicPill"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void StatusBarTest::pillClicks()
{
    QFETCH(QString, name);
    // A backend that needs no model file, so the listen pill starts and stops detection.
    auto window = shelltest::openWindow([] { QSettings().setValue(u"detection/backend"_s, u"none"_s); });
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QWidget* target = pill(*window, name);
    auto* click = target->findChild<ryx::PillClick*>();
    QVERIFY(click);
    QCOMPARE(target->cursor().shape(), Qt::PointingHandCursor);
    int runs = 0;
    // Wraps the pill's own action in a counter. The original callback is copied into the lambda
    // before the assignment replaces it, so the call at the end runs the real action and not this
    // wrapper.
    click->onClick = [&runs, action = click->onClick] {
        ++runs;
        // The venue pill runs its dialog modally; this closes it from inside its loop.
        QTimer::singleShot(0, [] {
            // The cast guards the pills that open no dialog: with no modal widget there is nothing
            // to reject.
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        action();
    };
    QWindow* handle = window->windowHandle();
    // On a caption inside the pill, as the operator aims at it.
    const QPoint at = inWindow(*window, target, target->rect().center());
    QTest::mouseClick(handle, Qt::LeftButton, {}, at);
    QCOMPARE(runs, 1);
    // QTest sends two full presses and releases for a double click. The pill has no separate
    // double-click action here, so each release counts: 1 + 2 = 3.
    QTest::mouseDClick(handle, Qt::LeftButton, {}, at);
    QCOMPARE(runs, 3);
    // Pressed on the pill and let go elsewhere: abandoned.
    QTest::mousePress(handle, Qt::LeftButton, {}, at);
    // Qt still delivers the release to the widget that took the press, so the pill has to notice
    // by itself that the point, 200 pixels lower, lies outside it.
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at + QPoint(0, 200));
    QCOMPARE(runs, 3);
}

void StatusBarTest::pillActions()
{
    auto window = shelltest::openWindow();
    QWidget* venue = pill(*window, u"VenuePill"_s);
    QCOMPARE(venue->toolTip(), u"Pick a venue (Ctrl+Shift+V)"_s);
    // The venues dialog, modal over the window, and closed again by Escape.
    ryx::test::DialogDriver driver;
    // Set up before the click, because the dialog is modal and may hold up the click until it is
    // closed; the driver acts on it from inside.
    driver.drive<ryx::VenuesDialog>([&](ryx::VenuesDialog* dialog) {
        QCOMPARE(dialog->parentWidget(), window.get());
        QVERIFY(dialog->isModal());
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // A point near the left edge and halfway down the 18 pixel height, so the pill has to react
    // away from its caption as well.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, inWindow(*window, venue, QPoint(4, 9)));
    QVERIFY(driver.waitAnswered());
    QCOMPARE(driver.seen(), QStringList{u"Venues"_s});
    // No closed dialog may stay behind as a child of the window, or they would pile up with each
    // click.
    QVERIFY(window->findChildren<ryx::VenuesDialog*>().isEmpty());
    QVERIFY(shelltest::statusText(*window).isEmpty());
    QCOMPARE(labels(venue).at(1)->text(), u"NO VENUE"_s);
}

void StatusBarTest::pillClickFilter()
{
    // The filter alone: a double-click callback takes the double click; without callbacks
    // every event reaches the widget.
    QWidget widget;
    // The size matters: the filter looks at where a release lands, and the point used below is the
    // middle of this area.
    widget.resize(40, 18);
    ryx::PillClick* click = ryx::installPillClick(&widget);
    int clicks = 0;
    int doubles = 0;
    click->onDoubleClick = [&doubles] { ++doubles; };
    const QPointF centre(20, 9);
    // The events go straight into eventFilter() without a window or event delivery, so the return
    // value can be checked: true means the filter kept the event, false that the widget gets it.
    QMouseEvent press(QEvent::MouseButtonPress, centre, centre, Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, centre, centre, Qt::LeftButton, Qt::NoButton, {});
    QMouseEvent twice(QEvent::MouseButtonDblClick, centre, centre, Qt::LeftButton, Qt::LeftButton, {});
    QVERIFY(!click->eventFilter(&widget, &press));
    QVERIFY(!click->eventFilter(&widget, &release)); // no click callback: passes
    QVERIFY(click->eventFilter(&widget, &twice));
    QCOMPARE(doubles, 1);
    // The callbacks change places: now the click is taken, and the double click has to pass
    // through.
    click->onClick = [&clicks] { ++clicks; };
    click->onDoubleClick = nullptr;
    // A release inside the widget is enough to run the click callback; no new press was sent since
    // it was set.
    QVERIFY(click->eventFilter(&widget, &release));
    QVERIFY(!click->eventFilter(&widget, &twice));
    // A press passes even with a click callback set, since the action belongs to the release.
    QVERIFY(!click->eventFilter(&widget, &press));
    QCOMPARE(clicks, 1);
    QCOMPARE(doubles, 1);
}

// A full QApplication is needed, because these tests build real widgets and dialogs in their own
// process.
KELVANE_PULSE_TEST_MAIN_WITH(QApplication, StatusBarTest)
#include "tst_statusbar.moc"
