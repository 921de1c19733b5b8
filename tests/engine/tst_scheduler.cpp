// The service scheduler on a driven clock: the schedule is used up at the first check at
// or after its time, started only when not too late and while the service is idle.
#include "EngineTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "engine/runningorder/ServiceScheduler.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace enginetest;

namespace {

// Far from the real time, so the real clock never meets a schedule.
const QDateTime kBase = QDateTime(QDate(2031, 3, 2), QTime(9, 30));

// True while either key is left, so a negated check proves that both the start and the template id
// were removed. A positive check proves only that at least one of them is still there.
bool scheduleIsStored()
{
    QSettings settings;
    return settings.contains(u"service/scheduledStart"_s) || settings.contains(u"service/scheduledTemplate"_s);
}

// Two cues and a template that puts the second first.
void prepareService(KelvaneEngine& engine)
{
    // The template lists only the second cue's id. A test can therefore tell whether the template
    // was applied by looking at which cue is first in the running order.
    engine.runningOrder = {namedCue(0, 2), namedCue(1, 2)};
    ServiceTemplate plan;
    plan.id = u"plan"_s;
    plan.cueIDs = {engine.runningOrder.at(1).id};
    engine.serviceTemplates = {plan};
}

} // namespace

// The schedule lives in the application's settings, not in a scheduler object, so the tests write
// it through the static setSchedule() and a separately built scheduler finds it there. One test
// lets the timer tick against a replaced clock. The others that need a check stop the timer and
// call check() with a chosen time, which makes the result independent of real time.
class SchedulerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useApplicationNames(); }
    // Qt Test calls this before each test function and each data row, so a schedule stored by one
    // case cannot leak into the next.
    void init() { resetLibrary(); }

    void startsAtTheFirstTickAtOrAfterTheStart();
    void lateness_data();
    void lateness();
    void runningServiceOnlyUsesUpTheSchedule();
    void emptyRunningOrderStaysIdle();
    void settingAndClearing();
    void unusableStoredStart_data();
    void unusableStoredStart();
    void goneEngineStopsTheChecks();
};

// Runs the real timer path: the clock is moved by assigning to a local variable, and the short
// waits let the timer call the check by itself.
void SchedulerTest::startsAtTheFirstTickAtOrAfterTheStart()
{
    KelvaneEngine engine;
    prepareService(engine);
    const QString second = engine.runningOrder.at(1).id;
    QDateTime now = kBase;
    ServiceScheduler scheduler(&engine, nullptr);
    // The lambda captures the variable by reference, so each later assignment to it moves the
    // scheduler's time at once. The variable is declared before the scheduler and so outlives it.
    scheduler.clock = [&] { return now; };
    // With 5 ms between ticks, each 30 ms wait below leaves room for several checks. With a longer
    // interval the assertions that nothing fired could pass without a check having run.
    scheduler.timer.setInterval(5);
    QSignalSpy fired(&scheduler, &ServiceScheduler::fired);
    QSignalSpy state(&engine, &KelvaneEngine::serviceStateChanged);
    ServiceScheduler::setSchedule(kBase.addSecs(60), u"plan"_s);

    QTest::qWait(30); // ticks before the start
    // One millisecond before the start at 60 s, so a comparison rounded to whole seconds or
    // minutes would show up here as an early start.
    now = kBase.addMSecs(59'999);
    QTest::qWait(30);
    QCOMPARE(fired.size(), 0);
    QCOMPARE(engine.liveCueIndex, -1);
    QVERIFY(scheduleIsStored());

    now = kBase.addSecs(60);
    // The start now depends on the next timer tick, so this form keeps running the event loop
    // until the signal arrives or the time limit of the macro is reached.
    QTRY_COMPARE(fired.size(), 1);
    QCOMPARE(engine.runningOrder.first().id, second); // the template came first
    QCOMPARE(engine.liveCueIndex, 0);
    QCOMPARE(engine.liveSlideIndex, 0);
    QCOMPARE(engine.serviceState, 1);
    QCOMPARE(state.size(), 1);
    QVERIFY(!scheduleIsStored());

    // The clock jumps back over the start and forward again: the schedule is used up.
    engine.clear();
    // The service must look idle again. If it stayed at 1, a running service would hold back a
    // second start and the rest of the test would prove nothing about the schedule being used up.
    engine.serviceState = 0;
    now = kBase.addSecs(10);
    QTest::qWait(30);
    now = kBase.addSecs(61);
    QTest::qWait(30);
    // The clock went from 10 s to 61 s and so crossed the start at 60 s a second time, yet the
    // count stays at one because nothing is stored any more.
    QCOMPARE(fired.size(), 1);
    QCOMPARE(engine.liveCueIndex, -1);
}

// The limit is inclusive: 1800 s after the start, at 10:00:00 for a 9:30 schedule, still starts
// the service, and 1801 s does not.
void SchedulerTest::lateness_data()
{
    QTest::addColumn<int>("lateSecs");
    QTest::addColumn<bool>("starts");
    QTest::newRow("on time") << 0 << true;
    QTest::newRow("at the limit") << 1800 << true;
    QTest::newRow("one second past the limit") << 1801 << false;
    QTest::newRow("forty minutes late") << 2400 << false;
}

// Separates the two results of a check: the return value says whether the service was started,
// while fired() is emitted in both cases here, because a schedule dropped for lateness is used up
// as well.
void SchedulerTest::lateness()
{
    QFETCH(int, lateSecs);
    QFETCH(bool, starts);
    KelvaneEngine engine;
    prepareService(engine);
    ServiceScheduler scheduler(&engine, nullptr);
    // Only the direct call below may use up the schedule. A tick of the timer would compare it
    // with the real clock instead.
    scheduler.timer.stop();
    QSignalSpy fired(&scheduler, &ServiceScheduler::fired);
    ServiceScheduler::setSchedule(kBase, u"plan"_s);
    // Read before the check, because applying the template changes which cue is first.
    const QString first = engine.runningOrder.first().id;

    QCOMPARE(scheduler.check(kBase.addSecs(lateSecs)), starts);
    QCOMPARE(fired.size(), 1);
    QVERIFY(!scheduleIsStored());
    QCOMPARE(engine.serviceState, starts ? 1 : 0);
    QCOMPARE(engine.liveCueIndex, starts ? 0 : -1);
    // A dropped schedule does not apply its template either.
    QCOMPARE(engine.runningOrder.first().id == first, !starts);
}

// With a service already on air, a due schedule is removed without a trace: check() returns false,
// fired() is not emitted, and the order and the live slide stay as they were.
void SchedulerTest::runningServiceOnlyUsesUpTheSchedule()
{
    KelvaneEngine engine;
    prepareService(engine);
    engine.goLive(0, 1);
    engine.serviceState = 1;
    const QString first = engine.runningOrder.first().id;
    ServiceScheduler scheduler(&engine, nullptr);
    scheduler.timer.stop();
    QSignalSpy fired(&scheduler, &ServiceScheduler::fired);
    ServiceScheduler::setSchedule(kBase, u"plan"_s);
    // Created after goLive() so that it holds only what the engine emits during the check.
    SignalLog log(engine);

    QVERIFY(!scheduler.check(kBase));
    QVERIFY(!scheduleIsStored());
    QCOMPARE(fired.size(), 0);
    QVERIFY(log.names.isEmpty());
    QCOMPARE(engine.runningOrder.first().id, first);
    QCOMPARE(engine.liveSlideIndex, 1);
}

// The template names a cue that does not exist and the running order is empty, so there is nothing
// to put live. The schedule still counts as fired and its template is applied, but the service
// state is neither changed nor announced.
void SchedulerTest::emptyRunningOrderStaysIdle()
{
    KelvaneEngine engine;
    ServiceTemplate plan;
    plan.id = u"plan"_s;
    plan.cueIDs = {u"nothing"_s};
    engine.serviceTemplates = {plan};
    ServiceScheduler scheduler(&engine, nullptr);
    scheduler.timer.stop();
    QSignalSpy fired(&scheduler, &ServiceScheduler::fired);
    QSignalSpy state(&engine, &KelvaneEngine::serviceStateChanged);
    QSignalSpy presentation(&engine, &KelvaneEngine::presentationChanged);
    ServiceScheduler::setSchedule(kBase, u"plan"_s);

    scheduler.check(kBase.addSecs(5));
    QCOMPARE(fired.size(), 1);
    QCOMPARE(presentation.size(), 1); // the template was applied
    QCOMPARE(state.size(), 0);
    QCOMPARE(engine.serviceState, 0);
    QCOMPARE(engine.liveCueIndex, -1);
}

// setSchedule() is static, so its changes are announced through the shared instance(), which
// serves here purely as a notifier.
void SchedulerTest::settingAndClearing()
{
    QSignalSpy changed(ServiceScheduler::instance(), &ServiceScheduler::scheduleChanged);
    QVERIFY(!ServiceScheduler::scheduledStart());

    ServiceScheduler::setSchedule(kBase, QString());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(ServiceScheduler::scheduledStart(), std::optional(kBase));
    // The start is stored as milliseconds since the epoch, which names one moment whatever the
    // local time zone is when it is read back.
    QCOMPARE(QSettings().value(u"service/scheduledStart"_s).toLongLong(), kBase.toMSecsSinceEpoch());
    QVERIFY(QSettings().contains(u"service/scheduledTemplate"_s)); // written also when empty
    QCOMPARE(ServiceScheduler::scheduledTemplate(), QString());

    ServiceScheduler::setSchedule(kBase, u"plan"_s);
    QCOMPARE(ServiceScheduler::scheduledTemplate(), u"plan"_s);

    // An invalid start clears, announced once.
    changed.clear();
    // The template id passed along does not matter: without a valid start both keys are removed.
    ServiceScheduler::setSchedule(QDateTime(), u"plan"_s);
    QCOMPARE(changed.size(), 1);
    QVERIFY(!scheduleIsStored());
    QVERIFY(!ServiceScheduler::scheduledStart());

    // The notifier never checks.
    QVERIFY(!ServiceScheduler::instance()->timer.isActive());
    QVERIFY(!ServiceScheduler::instance()->engine);
}

// Stored values that do not give a positive whole number of milliseconds. Each must read as no
// schedule at all, not as a moment around 1970 that is long overdue.
void SchedulerTest::unusableStoredStart_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::newRow("zero") << QVariant(0);
    QTest::newRow("negative") << QVariant(qint64(-5000));
    QTest::newRow("not a number") << QVariant(u"tomorrow"_s);
    QTest::newRow("empty text") << QVariant(QString());
    // As a floating-point number this would be a plausible time, but the text is not a whole
    // number and is therefore refused.
    QTest::newRow("a fraction as text") << QVariant(u"1.5e12"_s);
}

void SchedulerTest::unusableStoredStart()
{
    QFETCH(QVariant, value);
    // Written straight to the settings, because setSchedule() could not produce such a value.
    QSettings().setValue(u"service/scheduledStart"_s, value);
    QVERIFY(!ServiceScheduler::scheduledStart());

    KelvaneEngine engine;
    prepareService(engine);
    ServiceScheduler scheduler(&engine, nullptr);
    scheduler.timer.stop();
    QSignalSpy fired(&scheduler, &ServiceScheduler::fired);
    QVERIFY(!scheduler.check(kBase));
    QCOMPARE(fired.size(), 0);
    QCOMPARE(engine.serviceState, 0);
    // An unusable value is ignored, not used up: the check leaves it in the settings and does not
    // emit fired(), unlike a schedule that is too late.
    QVERIFY(QSettings().contains(u"service/scheduledStart"_s));
}

// The scheduler may outlive its engine. A check must then notice that the engine is gone and leave
// a due schedule stored, so it is not used up by a scheduler that cannot start anything.
void SchedulerTest::goneEngineStopsTheChecks()
{
    auto* engine = new KelvaneEngine;
    prepareService(*engine);
    ServiceScheduler scheduler(engine, nullptr);
    scheduler.timer.stop();
    delete engine;
    QSignalSpy fired(&scheduler, &ServiceScheduler::fired);
    ServiceScheduler::setSchedule(kBase, QString());
    QVERIFY(!scheduler.check(kBase));
    QCOMPARE(fired.size(), 0);
    QVERIFY(scheduleIsStored());
}

QTEST_GUILESS_MAIN(SchedulerTest)
#include "tst_scheduler.moc"
