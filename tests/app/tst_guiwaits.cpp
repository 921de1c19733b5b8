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

// The longest gap an operation may leave: six frames, with room for the sanitizer build. It
// is held against the gap less the time other processes kept the thread off the cores, so a
// wait on disk, network or a stalled stand-in counts in full and a busy machine does not.
constexpr qint64 kGapBarMs = 100;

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
    QVERIFY(watchdog.measure([] {}, [&] { return true; }) >= 0);
    QCOMPARE_LT(watchdog.longestOwnGapMs(), kGapBarMs);
    // A thread asleep is not one kept off the cores: the wait counts as the window's own.
    QCOMPARE_GE(watchdog.measure([] { QThread::msleep(150); }, [] { return true; }), 150);
    QCOMPARE_GE(watchdog.longestOwnGapMs(), 150);
    QCOMPARE_GE(watchdog.measure([&] { QTimer::singleShot(20, qApp, [&] { QThread::msleep(150); ran = true; }); },
                                 [&] { return ran; }),
                150);
    QTimer later;
    later.setSingleShot(true);
    later.start(300);
    QVERIFY(watchdog.measure([] {}, [&] { return !later.isActive(); }) >= 0);
    QCOMPARE_LT(watchdog.longestOwnGapMs(), kGapBarMs);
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
    guiwaits::Run run;
    const qint64 gap = run.measure(name);
    const qint64 own = run.ownGapMs();
    qInfo("%s: longest gap %lld ms, %lld ms of it the window's own", qPrintable(name), gap, own);
    QVERIFY2(gap >= 0, qPrintable(run.failure.isEmpty() ? u"the operation did not finish"_s : run.failure));
    QCOMPARE_LT(own, kGapBarMs);
}

QTEST_MAIN(GuiWaitsTest)
#include "tst_guiwaits.moc"
