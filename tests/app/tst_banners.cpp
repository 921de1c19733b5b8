// The display-loss and microphone-loss strips of the main window, on named offscreen
// displays unplugged and plugged back at run time, and on the detection controller's state.
#include "ShellTestSupport.h"

#include "app/banners/DetectionMicBanner.h"
#include "app/banners/HotPlugBanner.h"
#include "detection/DetectionController.h"
#include "output/windows/LiveOutputWindow.h"
#include "output/windows/StageDisplayWindow.h"
#include "setup/ScreenSetupDialog.h"

#include "../common/OffscreenDisplay.h"
#include "../common/PulseSinks.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>

using namespace Qt::StringLiterals;
using ryx::HotPlugBanner;
using ryx::test::FakeDisplay;

namespace {

// Places each display by its index in a row: index 2 starts at x = 2 × 1920 = 3840.
FakeDisplay display(const QString& name, int index)
{
    return FakeDisplay{name, QRect(index * 1920, 0, 1920, 1080)};
}

// The displays of these names, side by side, the first one primary.
bool plug(const QStringList& names)
{
    // The list replaces the whole set, so a name left out is an unplugged display. The rest close
    // up: going from A, HDMI-2, C to A, C moves C from x = 3840 to 1920.
    QList<FakeDisplay> displays;
    for (int i = 0; i < names.size(); ++i)
        displays << display(names.at(i), i);
    return ryx::test::setDisplays(displays);
}

HotPlugBanner* hotPlugBanner(ryx::ShellWindow& window)
{
    return window.findChild<HotPlugBanner*>(u"HotPlugBanner"_s);
}

// Needs the label to exist, as the pointer is used unchecked. It reads the text whether or not the
// strip is shown.
QString detail(ryx::ShellWindow& window)
{
    return window.findChild<QLabel*>(u"HotPlugDetail"_s)->text();
}

// Joined with + and not arg, so a % in a display name stays as it is.
QString lost(const QString& names)
{
    return names + u" disconnected — Ctrl+Shift+, to reassign"_s;
}

} // namespace

class BannersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shelltest::prepareApplication(); }
    // Each test starts from the same four displays, whatever the one before left plugged in. They
    // are set before a window opens, so they add nothing to its strip.
    void init() { QVERIFY(plug({u"A"_s, u"HDMI-2"_s, u"C"_s, u"D"_s})); }

    void lostDisplays_data();
    void lostDisplays();
    void nullScreenReadsDisplay();
    void markupInANameIsText();
    void displayAddedClearsEveryName();
    void dismissForgets();
    void reassignLeavesTheStrip();
    void closedSetupPlacesTheAudience_data();
    void closedSetupPlacesTheAudience();
    void micBanner_data();
    void micBanner();
};

// Each inner list of unplugged names the displays that remain after that step, not the ones taken
// away: {A, C, D} unplugs HDMI-2. An empty detail means that the first name is not fixed.
void BannersTest::lostDisplays_data()
{
    // role: the output window opened before the displays go, assigned to that display.
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("assigned");
    QTest::addColumn<QList<QStringList>>("unplugged");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<int>("count");
    QTest::newRow("one") << QString() << QString() << QList<QStringList>{{u"A"_s, u"C"_s, u"D"_s}}
                         << lost(u"HDMI-2"_s) << 1;
    // HDMI-2, C and D go in that order. The first one lost is named and the other two are counted,
    // which gives "HDMI-2 (+2 more)".
    QTest::newRow("three, one at a time")
        << QString() << QString() << QList<QStringList>{{u"A"_s, u"C"_s, u"D"_s}, {u"A"_s, u"D"_s}, {u"A"_s}}
        << lost(u"HDMI-2 (+2 more)"_s) << 3;
    QTest::newRow("three at once") << QString() << QString() << QList<QStringList>{{u"A"_s}} << QString() << 3;
    // The system reports it and so does the output window that was on it.
    QTest::newRow("same one twice, audience") << u"audience"_s << u"HDMI-2"_s
                                              << QList<QStringList>{{u"A"_s, u"C"_s, u"D"_s}} << lost(u"HDMI-2"_s) << 1;
    QTest::newRow("same one twice, stage") << u"stage"_s << u"C"_s << QList<QStringList>{{u"A"_s, u"HDMI-2"_s, u"D"_s}}
                                           << lost(u"C"_s) << 1;
    // Only the window knows: its display was gone before the program started.
    QTest::newRow("audience display never seen") << u"audience"_s << u"HDMI-9"_s << QList<QStringList>{}
                                                 << lost(u"HDMI-9"_s) << 1;
    QTest::newRow("stage display never seen") << u"stage"_s << u"HDMI-9"_s << QList<QStringList>{}
                                              << lost(u"HDMI-9"_s) << 1;
}

// Opens the output, takes the displays away step by step and reads the strip. Where both the
// system and the output window report the same display, the count of 1 shows that a name is kept
// once.
void BannersTest::lostDisplays()
{
    QFETCH(QString, role);
    QFETCH(QString, assigned);
    QFETCH(QList<QStringList>, unplugged);
    QFETCH(QString, detail);
    QFETCH(int, count);
    auto window = shelltest::openWindow([&] {
        // Stored before the window is built, so the output finds its display already assigned when
        // it is toggled on.
        if (!role.isEmpty())
            QSettings().setValue(u"screen/%1Display"_s.arg(role), assigned);
    });
    HotPlugBanner* banner = hotPlugBanner(*window);
    QVERIFY(!banner->isVisible());
    // The output window exists only after the toggle, so the spy starts late and can miss a report
    // made while the output opened. That is why it is checked only in rows that unplug something
    // afterwards.
    std::unique_ptr<QSignalSpy> missing;
    if (role == u"audience"_s) {
        window->toggleAudienceOutput();
        missing =
            std::make_unique<QSignalSpy>(window->audienceWindow(), &ryx::LiveOutputWindow::assignedDisplayMissing);
    } else if (role == u"stage"_s) {
        window->toggleStageOutput();
        missing = std::make_unique<QSignalSpy>(window->stageWindow(), &ryx::StageDisplayWindow::assignedDisplayMissing);
    }
    for (const QStringList& names : std::as_const(unplugged))
        QVERIFY(plug(names));
    QCoreApplication::processEvents();
    if (missing && !unplugged.isEmpty())
        QVERIFY(!missing->isEmpty());
    QVERIFY(banner->isVisible());
    QCOMPARE(banner->lostDisplays().size(), count);
    if (detail.isEmpty()) // the system picks the order: only the count and the rest are fixed
        QVERIFY(::detail(*window).endsWith(lost(u" (+2 more)"_s)));
    else
        QCOMPARE(::detail(*window), detail);
}

void BannersTest::nullScreenReadsDisplay()
{
    auto window = shelltest::openWindow();
    // Sends the application's own signal with a null screen. The real displays stay as they are,
    // so the single entry comes from this signal alone and falls back to the word Display.
    emit qGuiApp->screenRemoved(nullptr);
    QVERIFY(hotPlugBanner(*window)->isVisible());
    QCOMPARE(detail(*window), lost(u"Display"_s));
}

void BannersTest::markupInANameIsText()
{
    // Holds a tag, an arg placeholder and an entity, so HTML rendering and a second pass through
    // arg would each change the text.
    const QString name = u"<b>Proj</b> %1 &amp;"_s;
    QVERIFY(plug({u"A"_s, name}));
    auto window = shelltest::openWindow();
    QVERIFY(plug({u"A"_s}));
    auto* label = window->findChild<QLabel*>(u"HotPlugDetail"_s);
    QCOMPARE(label->text(), lost(name));
    // Drawn as typed: as wide as a plain-text label of the whole text, wider than markup.
    QLabel plain;
    plain.setFont(label->font());
    plain.setTextFormat(Qt::PlainText);
    plain.setText(lost(name));
    QLabel rich;
    rich.setFont(label->font());
    rich.setTextFormat(Qt::RichText);
    rich.setText(lost(name));
    QCOMPARE(label->sizeHint().width(), plain.sizeHint().width());
    QVERIFY(label->sizeHint().width() > rich.sizeHint().width());
}

void BannersTest::displayAddedClearsEveryName()
{
    auto window = shelltest::openWindow();
    HotPlugBanner* banner = hotPlugBanner(*window);
    QVERIFY(plug({u"A"_s, u"D"_s}));
    QCOMPARE(banner->lostDisplays().size(), 2);
    // C comes back; HDMI-2 is still missing but forgotten too.
    QVERIFY(plug({u"A"_s, u"C"_s, u"D"_s}));
    QCoreApplication::processEvents();
    QVERIFY(!banner->isVisible());
    QVERIFY(banner->lostDisplays().isEmpty());
    // D goes next and is named without a count. Had HDMI-2 been kept, the text would have shown
    // more than one loss.
    QVERIFY(plug({u"A"_s, u"C"_s}));
    QCOMPARE(detail(*window), lost(u"D"_s));
}

void BannersTest::dismissForgets()
{
    auto window = shelltest::openWindow();
    HotPlugBanner* banner = hotPlugBanner(*window);
    QVERIFY(plug({u"A"_s, u"C"_s, u"D"_s}));
    auto* dismiss = banner->findChild<QToolButton*>(u"HotPlugDismiss"_s);
    QCOMPARE(dismiss->toolTip(), u"Dismiss"_s);
    QTest::mouseClick(dismiss, Qt::LeftButton);
    QVERIFY(!banner->isVisible());
    QVERIFY(banner->lostDisplays().isEmpty());
    // A later loss starts a new list.
    QVERIFY(plug({u"A"_s, u"D"_s}));
    QVERIFY(banner->isVisible());
    QCOMPARE(detail(*window), lost(u"C"_s));
}

void BannersTest::reassignLeavesTheStrip()
{
    auto window = shelltest::openWindow();
    HotPlugBanner* banner = hotPlugBanner(*window);
    QVERIFY(plug({u"A"_s, u"C"_s, u"D"_s}));
    QSignalSpy asked(banner, &HotPlugBanner::reassignRequested);
    auto* reassign = banner->findChild<QToolButton*>(u"HotPlugReassign"_s);
    QCOMPARE(reassign->text(), u"REASSIGN"_s);
    QTest::mouseClick(reassign, Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
    // The click returns while the dialog is open, so the setup is shown without a blocking event
    // loop and can be examined here.
    auto* setup = qobject_cast<ryx::ScreenSetupDialog*>(QApplication::activeModalWidget());
    QVERIFY(setup);
    QVERIFY(banner->isVisible());
    QCOMPARE(detail(*window), lost(u"HDMI-2"_s));
    // Leaving the setup brings no display back, so the strip has to stay up.
    setup->reject();
    QVERIFY(banner->isVisible());
}

void BannersTest::closedSetupPlacesTheAudience_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("Ctrl+Shift+,") << true;
    QTest::newRow("REASSIGN") << false;
}

void BannersTest::closedSetupPlacesTheAudience()
{
    // The audience goes out on HDMI-2, which is then unplugged; while the screen setup is
    // open the audience is moved to C, and closing it puts the window there.
    QFETCH(bool, byKeys);
    auto window = shelltest::openWindow([] { QSettings().setValue(u"screen/audienceDisplay"_s, u"HDMI-2"_s); });
    window->toggleAudienceOutput();
    // Fixes the starting point: without it, ending on C would not prove a move.
    QCOMPARE(window->audienceWindow()->screen()->name(), u"HDMI-2"_s);
    QVERIFY(plug({u"A"_s, u"C"_s, u"D"_s}));
    QCoreApplication::processEvents();
    if (byKeys) {
        // The menu entry behind Ctrl+Shift+, (the menu-bar tests press the keys themselves).
        auto* action = window->findChild<QAction*>(u"screenSetupAction"_s);
        QCOMPARE(action->shortcut(), QKeySequence(u"Ctrl+Shift+,"_s));
        action->trigger();
    } else {
        QTest::mouseClick(hotPlugBanner(*window)->findChild<QToolButton*>(u"HotPlugReassign"_s), Qt::LeftButton);
    }
    auto* setup = qobject_cast<ryx::ScreenSetupDialog*>(QApplication::activeModalWidget());
    QVERIFY(setup);
    QVERIFY(setup->isModal());
    QVERIFY(setup->testAttribute(Qt::WA_DeleteOnClose));
    // The dialog deletes itself after closing, through the event loop, so this pointer turns null
    // later and is waited for below. The plain setup pointer must not be used after that.
    QPointer<ryx::ScreenSetupDialog> alive(setup);
    // Written straight to the settings, past the dialog. Escape rejects the dialog, so the test
    // shows that closing alone, without an accept, makes the window read the assignment again.
    QSettings().setValue(u"screen/audienceDisplay"_s, u"C"_s);
    QTest::keyClick(setup, Qt::Key_Escape);
    QTRY_VERIFY(!alive);
    QVERIFY(window->audienceWindow()->isPlaced());
    QCOMPARE(window->audienceWindow()->screen()->name(), u"C"_s);
}

// The strip depends on listening and lost together: both true shows it, in either order. The
// message comes only when the microphone returns while listening.
void BannersTest::micBanner_data()
{
    // Steps: "listen", "stop", "lose", "regain" of the detection controller.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("message");
    const QString back = u"Detection microphone back — listening again"_s;
    QTest::newRow("listening, lost") << QStringList{u"listen"_s, u"lose"_s} << true << QString();
    QTest::newRow("back while listening") << QStringList{u"listen"_s, u"lose"_s, u"regain"_s} << false << back;
    QTest::newRow("stopped while lost") << QStringList{u"listen"_s, u"lose"_s, u"stop"_s} << false << QString();
    QTest::newRow("lost while idle") << QStringList{u"lose"_s} << false << QString();
    QTest::newRow("listening again, still lost") << QStringList{u"lose"_s, u"listen"_s} << true << QString();
    QTest::newRow("back while idle") << QStringList{u"lose"_s, u"regain"_s} << false << QString();
}

// Sets the controller's fields and sends its signals by hand, so no microphone or model takes
// part. The field goes first, since a receiver may read it while the signal is being handled.
void BannersTest::micBanner()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, shown);
    QFETCH(QString, message);
    auto window = shelltest::openWindow();
    auto* banner = window->findChild<ryx::DetectionMicBanner*>(u"DetectionMicBanner"_s);
    QVERIFY(banner && !banner->isVisible());
    ryx::DetectionController* detection = window->detectionController();
    // Clears what start-up left in the status bar, as an empty message is the expected result in
    // most rows.
    window->statusBar()->clearMessage();
    for (const QString& step : std::as_const(steps)) {
        if (step == u"listen"_s || step == u"stop"_s) {
            detection->listening = step == u"listen"_s;
            emit detection->listeningChanged(detection->listening);
        } else {
            detection->micLost = step == u"lose"_s;
            emit detection->micLostChanged(detection->micLost);
        }
    }
    QCOMPARE(banner->isVisible(), shown);
    QCOMPARE(shelltest::statusText(*window), message);
}

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, BannersTest)
#include "tst_banners.moc"
