// The service's three controls on a real engine: which states each one leaves, what goes
// live, how often the state is announced, and whether auto-advance runs afterwards.
#include "EngineTestSupport.h"

#include "engine/KelvaneEngine.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace enginetest;

// Shows the three controls as transitions between the states 0 (pre-service), 1 (on air) and 2
// (held). Each row sets a state directly, uses one control and compares state, live slide,
// announcements and auto-advance together, since a control has to keep all of them in step.
class ServiceControlsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useApplicationNames(); }
    void init() { resetLibrary(); }

    void controls_data();
    void controls();
    void resumeArmsTheFullInterval();
};

// In liveAfter, "c1s1" is cue 1 at slide 1, both counted from zero, and "-" means that nothing is
// live.
void ServiceControlsTest::controls_data()
{
    QTest::addColumn<int>("cues");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("stateAfter");
    QTest::addColumn<QString>("liveAfter");
    QTest::addColumn<int>("announced");
    QTest::addColumn<bool>("advancing");
    QTest::addColumn<bool>("blankAfter");
    // Before the control, cue 1 is live at its second slide (with two or more cues); every
    // cue advances on its own after 30 s.
    QTest::newRow("on air: empty order") << 0 << 0 << u"air"_s << 0 << u"-"_s << 0 << false << false;
    // Only this row moves the live position: going on air from pre-service starts at the first
    // slide of the first cue, even though cue 1 was live. From the other two states the position
    // is kept.
    QTest::newRow("on air from pre-service") << 2 << 0 << u"air"_s << 1 << u"c0s0"_s << 1 << true << false;
    QTest::newRow("on air while held") << 2 << 2 << u"air"_s << 1 << u"c1s1"_s << 1 << true << false;
    QTest::newRow("on air while on air") << 2 << 1 << u"air"_s << 1 << u"c1s1"_s << 1 << true << false;
    // Hold has no meaning before the service, so nothing is announced and auto-advance keeps
    // running.
    QTest::newRow("hold in pre-service") << 2 << 0 << u"hold"_s << 0 << u"c1s1"_s << 0 << true << false;
    QTest::newRow("hold on air") << 2 << 1 << u"hold"_s << 2 << u"c1s1"_s << 1 << false << false;
    QTest::newRow("resume") << 2 << 2 << u"hold"_s << 1 << u"c1s1"_s << 1 << true << false;
    QTest::newRow("end on air") << 2 << 1 << u"end"_s << 0 << u"-"_s << 1 << false << true;
    QTest::newRow("end while held") << 2 << 2 << u"end"_s << 0 << u"-"_s << 1 << false << true;
    // Ending is not skipped when no service is running: it still announces the state once and
    // blanks the output.
    QTest::newRow("end in pre-service") << 0 << 0 << u"end"_s << 0 << u"-"_s << 1 << false << true;
}

void ServiceControlsTest::controls()
{
    QFETCH(int, cues);
    QFETCH(int, state);
    QFETCH(QString, control);
    QFETCH(int, stateAfter);
    QFETCH(QString, liveAfter);
    QFETCH(int, announced);
    QFETCH(bool, advancing);
    QFETCH(bool, blankAfter);
    KelvaneEngine engine;
    // Set directly, before any cue goes live, so that goLive() below already sees this state when
    // it decides whether to start auto-advance.
    engine.serviceState = state;
    for (int i = 0; i < cues; ++i) {
        Cue cue = namedCue(i, 2);
        cue.autoAdvanceSeconds = 30;
        engine.appendCue(cue);
    }
    if (cues > 1)
        engine.goLive(1, 1);
    // Checks the starting point: a live cue arms the timer in states 0 and 1, but not while the
    // service is held.
    QCOMPARE(engine.autoAdvanceTimer.isActive(), cues > 1 && state != 2);

    // The state is announced before auto-advance is restarted for it.
    QList<bool> armedWhenAnnounced;
    // Samples the timer at the moment of the signal. Looking at it after the control has returned
    // would not show which of the two steps came first.
    connect(&engine, &KelvaneEngine::serviceStateChanged, &engine,
            [&] { armedWhenAnnounced.append(engine.autoAdvanceTimer.isActive()); });
    QSignalSpy spy(&engine, &KelvaneEngine::serviceStateChanged);
    if (control == u"air"_s)
        engine.goOnAir();
    else if (control == u"hold"_s)
        engine.holdOrResumeService();
    else
        engine.endService();
    QCOMPARE(engine.serviceState, stateAfter);
    QCOMPARE(liveName(engine), liveAfter);
    QCOMPARE(spy.count(), announced);
    QCOMPARE(engine.autoAdvanceTimer.isActive(), advancing);
    QCOMPARE(engine.autoAdvanceDeadline.isValid(), advancing);
    QCOMPARE(engine.blank, blankAfter);
    // On hold from state 1 the timer is still running when the state is announced, giving true. On
    // resume from state 2 it has not been started yet, giving false.
    if (control == u"hold"_s && announced == 1)
        QCOMPARE(armedWhenAnnounced, QList<bool>{state != 2});
}

// After a hold the cue gets its whole interval again, and the live slide does not change.
void ServiceControlsTest::resumeArmsTheFullInterval()
{
    KelvaneEngine engine;
    Cue cue = namedCue(0, 3);
    cue.autoAdvanceSeconds = 40;
    engine.appendCue(cue);
    engine.goOnAir();
    engine.holdOrResumeService();
    QVERIFY(!engine.autoAdvanceTimer.isActive());
    // Lets time pass while held, so that a deadline kept from goOnAir() would be at least 300 ms
    // too early for the check below.
    QTest::qWait(300);
    // Taken just before resuming, which makes it a lower bound: a full 40 s interval started after
    // this moment cannot end before it plus 40 s.
    const QDateTime resumedAt = QDateTime::currentDateTime();
    engine.holdOrResumeService();
    QCOMPARE(engine.serviceState, 1);
    QCOMPARE(engine.autoAdvanceTimer.interval(), 40000);
    QVERIFY(engine.autoAdvanceDeadline >= resumedAt.addSecs(40));
    QCOMPARE(liveName(engine), u"c0s0"_s);
}

QTEST_MAIN(ServiceControlsTest)
#include "tst_servicecontrols.moc"
