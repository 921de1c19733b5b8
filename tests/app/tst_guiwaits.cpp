// The longest the GUI thread goes without turning its event loop while each slow operation
// of the window runs, seen by the watchdog the benchmarks use as well.
#include "common/GuiWatchdog.h"

#include <QApplication>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// The longest gap an operation may leave: a few frames, with room for the sanitizer build.
constexpr qint64 kGapBarMs = 100;

} // namespace

class GuiWaitsTest : public QObject {
    Q_OBJECT
private slots:
    void watchdogSeesAHeldTurn();
};

// The watchdog itself: a turn held by a call straight from the test, or by a queued call
// the loop runs later, is counted; turns that only wait are not.
void GuiWaitsTest::watchdogSeesAHeldTurn()
{
    ryx::test::GuiWatchdog watchdog;
    bool ran = false;
    QCOMPARE_LT(watchdog.measure([] {}, [&] { return true; }), kGapBarMs);
    QCOMPARE_GE(watchdog.measure([] { QThread::msleep(150); }, [] { return true; }), 150);
    QCOMPARE_GE(watchdog.measure([&] { QTimer::singleShot(20, qApp, [&] { QThread::msleep(150); ran = true; }); },
                                 [&] { return ran; }),
                150);
    QTimer later;
    later.setSingleShot(true);
    later.start(300);
    QCOMPARE_LT(watchdog.measure([] {}, [&] { return !later.isActive(); }), kGapBarMs);
    QCOMPARE(watchdog.measure([] {}, [] { return false; }, 50), -1);
}

QTEST_MAIN(GuiWaitsTest)
#include "tst_guiwaits.moc"
