// The longest the GUI thread goes without turning its event loop while each slow operation
// of the window runs (GuiWaitOperations.h), seen by the watchdog the benchmarks use as well.
#include "GuiWaitOperations.h"

#include "common/GuiWatchdog.h"

#include <QApplication>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// The longest gap an operation may leave: six frames, with room for the sanitizer build.
constexpr qint64 kGapBarMs = 100;

// What the machine's own load costs the loop right now: the longest gap of an idle second.
// On a machine whose cores are all busy the loop is set aside for tens of milliseconds now
// and then whatever it runs; an operation may add the bar to that, and a wait on disk,
// network or a stalled stand-in (each held 400 ms or more) still shows far above it.
qint64 idleGap()
{
    test::GuiWatchdog watchdog;
    QTimer second;
    second.setSingleShot(true);
    second.start(1000);
    return watchdog.measure([] {}, [&] { return !second.isActive(); });
}

} // namespace

class GuiWaitsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        shelltest::prepareApplication();
        guiwaits::useStandIns(KELVANE_NDI_STANDIN);
    }
    void watchdogSeesAHeldTurn();
    void operation_data();
    void operation();
};

// The watchdog itself: a turn held by a call straight from the test, or by a queued call
// the loop runs later, is counted; turns that only wait are not.
void GuiWaitsTest::watchdogSeesAHeldTurn()
{
    test::GuiWatchdog watchdog;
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

void GuiWaitsTest::operation_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : guiwaits::operationNames())
        QTest::newRow(qPrintable(name)) << name;
}

// Each operation on a real window, measured from the call to the moment its effect shows.
void GuiWaitsTest::operation()
{
    QFETCH(QString, name);
    const qint64 idle = idleGap();
    guiwaits::Run run;
    const qint64 gap = run.measure(name);
    qInfo("%s: longest gap %lld ms (idle loop %lld ms)", qPrintable(name), gap, idle);
    QVERIFY2(gap >= 0, qPrintable(run.failure.isEmpty() ? u"the operation did not finish"_s : run.failure));
    QCOMPARE_LT(gap, kGapBarMs + idle);
}

QTEST_MAIN(GuiWaitsTest)
#include "tst_guiwaits.moc"
