// Going live and moving through the running order in arranged order, blanking, clearing,
// auto-advance and the order of the signals each of them emits.
#include "EngineTestSupport.h"

#include "engine/KelvaneEngine.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace enginetest;

// Drives a KelvaneEngine through its public calls and fields and compares the live cue, the slide
// index and the signals that come out. Each test builds its own engine, so no running order or
// timer carries over. The table test replays short action scripts on one fixed running order,
// while the others set up small orders by hand. The auto-advance tests that need a timeout restart
// the engine's timer at zero and let the event loop fire it.
class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useApplicationNames(); }
    void init() { resetLibrary(); }

    void navigationTable_data();
    void navigationTable();
    void nextOnEmptyRunningOrderDoesNothing();
    void audioOnlyCue();
    void blankedMovesStayBlankUntilAnotherCue();
    void goLiveSignalOrder();
    void clearSignalOrder();
    void autoAdvanceArmsAndStops();
    void autoAdvanceStepsAndRearmsAtTheEnd();
    void clearLiveMediaStopsAutoAdvance();
    void autoAdvanceWithNothingLiveDoesNothing();
    void verseStepHookIsAskedFirst();

private:
    std::unique_ptr<KelvaneEngine> engineWithFixture();
};

// The table rows refer to these six cues by index, so a changed slide count or arrangement also
// shifts the results of rows that cross in from a neighbouring cue.
std::unique_ptr<KelvaneEngine> NavigationTest::engineWithFixture()
{
    auto engine = std::make_unique<KelvaneEngine>();
    Cue withDisabled = namedCue(2, 4);
    withDisabled.slides[1].disabled = true;
    // With three slides, 7 and -1 are out of range and slide 1 is disabled below, so no entry can
    // play and the engine falls back to slides 0 and 2.
    Cue uselessArrangement = arrangedCue(3, 3, {7, 1, -1});
    uselessArrangement.slides[1].disabled = true;
    Cue unknownArrangement = namedCue(4, 2);
    unknownArrangement.activeArrangementId = u"nowhere"_s;
    // Cue 1 has five slides, so its index 9 is dropped and it plays 4, 0, 0, with the repeated 0
    // kept as two positions.
    engine->runningOrder = {namedCue(0, 3),     arrangedCue(1, 5, {4, 0, 9, 0}), withDisabled,
                            uselessArrangement, unknownArrangement,              namedCue(5, 6)};
    return engine;
}

// Each row runs on a fresh engine, so its first action starts with nothing live. Actions and
// results are split at spaces and paired by position.
void NavigationTest::navigationTable_data()
{
    // Actions: n next, p previous, gC,S goLive, rR,C stepSlideRow. After each action the raw
    // live slide's name and the stored slide index; a trailing "." means no liveChanged.
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("expected");
    // Next starts at the first slide of cue 0, while previous, in the row below, finds nothing to
    // go back from.
    QTest::newRow("next with nothing live") << u"n"_s << u"c0s0@0"_s;
    QTest::newRow("previous with nothing live") << u"p"_s << u"-@0."_s;
    QTest::newRow("go live outside the order") << u"g9,0 g-1,0"_s << u"-@0. -@0."_s;
    // The number after @ is the position in the arranged order, not the stored slide: slide 0
    // shows at 1 and again at 2, so a repeat doesn't lose the place.
    QTest::newRow("arrangement with missing and repeated indices")
        << u"g1,0 n n n"_s << u"c1s4@0 c1s0@1 c1s0@2 c2s0@0"_s;
    QTest::newRow("arrangement backwards") << u"g1,2 p p p"_s << u"c1s0@2 c1s0@1 c1s4@0 c0s2@2"_s;
    QTest::newRow("previous lands on the last arranged slide") << u"g2,0 p"_s << u"c2s0@0 c1s0@2"_s;
    QTest::newRow("disabled slide skipped") << u"g2,0 n n n"_s << u"c2s0@0 c2s2@1 c2s3@2 c3s0@0"_s;
    QTest::newRow("slide index past the end clamps") << u"g0,7 g0,-5"_s << u"c0s2@2 c0s0@0"_s;
    QTest::newRow("arrangement of nothing usable plays enabled slides")
        << u"g3,0 n n"_s << u"c3s0@0 c3s2@1 c4s0@0"_s;
    QTest::newRow("unknown arrangement id plays stored order") << u"g4,0 n n"_s << u"c4s0@0 c4s1@1 c5s0@0"_s;
    QTest::newRow("end of the running order") << u"g5,5 n"_s << u"c5s5@5 c5s5@5."_s;
    QTest::newRow("start of the running order") << u"g0,0 p"_s << u"c0s0@0 c0s0@0."_s;
    // One row of three from index 4 would reach 7, past the last index 5, and the move is dropped
    // rather than clamped to the end.
    QTest::newRow("row step past the cue") << u"g5,4 r1,3"_s << u"c5s4@4 c5s4@4."_s;
    QTest::newRow("row step by three") << u"g5,1 r1,3"_s << u"c5s1@1 c5s4@4"_s;
    QTest::newRow("row step back") << u"g5,4 r-1,3"_s << u"c5s4@4 c5s1@1"_s;
    // A column count of 0 works as 1: one row from 1 gives 2, then two rows of one column give 4.
    QTest::newRow("row step of one column") << u"g5,1 r1,0 r2,1"_s << u"c5s1@1 c5s2@2 c5s4@4"_s;
    QTest::newRow("row step of no rows") << u"g5,1 r0,3"_s << u"c5s1@1 c5s1@1."_s;
    // From index 1 of two slides, one step forward would leave the cue and two back would give -1.
    // Both are ignored, where next() would go on to cue 5.
    QTest::newRow("row step never crosses cues") << u"g4,1 r1,1 r-2,1"_s << u"c4s1@1 c4s1@1. c4s1@1."_s;
    QTest::newRow("row step with nothing live") << u"r1,1"_s << u"-@0."_s;
}

void NavigationTest::navigationTable()
{
    QFETCH(QString, actions);
    QFETCH(QString, expected);
    auto engine = engineWithFixture();
    QSignalSpy live(engine.get(), &KelvaneEngine::liveChanged);

    const QStringList steps = actions.split(u' ');
    const QStringList wanted = expected.split(u' ');
    QCOMPARE(steps.size(), wanted.size());
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QString& step = steps.at(i);
        // For g and r this holds the two arguments; for n and p it is a single empty string that
        // is not read.
        const QStringList numbers = step.mid(1).split(u',');
        live.clear();
        switch (step.at(0).unicode()) {
        case 'n': engine->next(); break;
        case 'p': engine->previous(); break;
        case 'g': engine->goLive(numbers.at(0).toInt(), numbers.at(1).toInt()); break;
        case 'r': engine->stepSlideRow(numbers.at(0).toInt(), numbers.at(1).toInt()); break;
        // QFAIL leaves the function, so a mistyped action can't pass for a step that moved
        // nothing.
        default: QFAIL("unknown action");
        }
        QString seen = liveName(*engine) + u'@' + QString::number(engine->liveSlideIndex);
        if (live.isEmpty())
            seen += u'.';
        // The trailing dot only tells none from some, so a doubled liveChanged has to be caught
        // here.
        QVERIFY2(live.size() <= 1, qPrintable(step));
        QCOMPARE(seen, wanted.at(i));
    }
}

// Unlike a filled order with nothing live, an empty one gives next() no cue to start.
// rawLiveSlide() still returns a slide, of kind Blank, although liveCue() is null.
void NavigationTest::nextOnEmptyRunningOrderDoesNothing()
{
    KelvaneEngine engine;
    QSignalSpy live(&engine, &KelvaneEngine::liveChanged);
    engine.next();
    QVERIFY(live.isEmpty());
    QCOMPARE(engine.liveCue(), nullptr);
    QCOMPARE(engine.rawLiveSlide().kind, SlideKind::Blank);
}

// A cue with only blank slides and an audio trigger depends on the route taken: goLive() asks for
// its audio and leaves the current cue on air, whereas next() and previous() put it on air without
// a request.
void NavigationTest::audioOnlyCue()
{
    KelvaneEngine engine;
    Cue audio = namedCue(2, 0);
    Slide silent;
    silent.kind = SlideKind::Blank;
    audio.slides = {silent, silent};
    audio.audioTrigger = AudioTrigger();
    audio.audioTrigger->mediaAssetID = u"asset-1"_s;
    engine.runningOrder = {namedCue(0, 1), namedCue(1, 1), audio, namedCue(3, 2)};

    engine.goLive(1);
    QSignalSpy live(&engine, &KelvaneEngine::liveChanged);
    QSignalSpy audioRequests(&engine, &KelvaneEngine::audioCueRequested);
    engine.goLive(2);
    QCOMPARE(audioRequests.size(), 1);
    QCOMPARE(audioRequests.first().first().toString(), audio.id);
    QVERIFY(live.isEmpty());
    QCOMPARE(engine.liveCueIndex, 1);

    // Stepping reaches it like any other cue, without asking for its audio.
    engine.goLive(3, 0);
    // Previous enters cue 2 at its last slide, index 1. The moves below go to 0, back to 1 and on
    // to cue 3.
    engine.previous();
    QCOMPARE(engine.liveCueIndex, 2);
    QCOMPARE(engine.liveSlideIndex, 1);
    engine.previous();
    engine.next();
    engine.next();
    QCOMPARE(engine.liveCueIndex, 3);
    QCOMPARE(audioRequests.size(), 1);
}

// While blanked, next() still moves liveSlideIndex, but liveSlide() keeps reporting Blank and
// auto-advance stays off.
void NavigationTest::blankedMovesStayBlankUntilAnotherCue()
{
    KelvaneEngine engine;
    Cue timed = namedCue(0, 3);
    timed.autoAdvanceSeconds = 5;
    engine.runningOrder = {timed, namedCue(1, 2)};
    engine.goLive(0);
    engine.setBlank(true);
    QVERIFY(!engine.autoAdvanceDeadline.isValid());

    engine.next();
    QCOMPARE(engine.liveSlideIndex, 1);
    QVERIFY(engine.blank);
    QCOMPARE(engine.liveSlide().kind, SlideKind::Blank);
    QVERIFY(engine.liveState().blanked);
    QVERIFY(!engine.autoAdvanceDeadline.isValid());

    // A stage-only clear target and a quick screen both let the slide through.
    engine.clearTarget = 2;
    // The target was assigned without any call or signal, so liveSlide() has to work out its
    // answer from the current fields each time.
    QCOMPARE(engine.liveSlide().lines, QStringList{u"c0s1"_s});
    engine.clearTarget = 0;
    engine.quickScreen.shown = true;
    QCOMPARE(engine.liveSlide().lines, QStringList{u"c0s1"_s});
    engine.quickScreen.shown = false;

    // From index 1, the first call reaches the last slide of cue 0 and the second enters cue 1,
    // which ends the blank.
    engine.next();
    engine.next();
    QCOMPARE(engine.liveCueIndex, 1);
    QVERIFY(!engine.blank);
    QCOMPARE(engine.liveSlide().lines, QStringList{u"c1s0"_s});
}

void NavigationTest::goLiveSignalOrder()
{
    KelvaneEngine engine;
    Cue timed = namedCue(0, 2);
    timed.autoAdvanceSeconds = 5;
    engine.runningOrder = {timed};
    SignalLog log(engine);
    QSignalSpy live(&engine, &KelvaneEngine::liveChanged);
    QSignalSpy timers(&engine, &KelvaneEngine::timersChanged);
    // The engine's own records are current when any other receiver hears the change.
    int serialSeen = -1;
    // Qt runs direct connections in the order they were made, so this late receiver hears the
    // change as an outside listener would. Reading 1 here means the engine had already recorded
    // its first live change.
    connect(&engine, &KelvaneEngine::liveChanged, this, [&] { serialSeen = engine.latestLiveChange.serial; });

    // Taken before the call, so the measured span is five seconds plus the time goLive() needs.
    // The limits leave room for rounding and a slow machine.
    const QDateTime before = QDateTime::currentDateTime();
    engine.goLive(0, 1);
    QCOMPARE(log.names, (QStringList{u"liveChanged"_s, u"timersChanged"_s}));
    QCOMPARE(live.size(), 1);
    QCOMPARE(timers.size(), 1);
    QCOMPARE(serialSeen, 1);
    QCOMPARE(engine.latestLiveChange.kind, int(LiveChange::LiveMoved));
    const qint64 untilDeadline = before.msecsTo(engine.autoAdvanceDeadline);
    QVERIFY2(untilDeadline >= 4900 && untilDeadline <= 6000, qPrintable(QString::number(untilDeadline)));
    QVERIFY(engine.autoAdvanceTimer.isActive());
}

void NavigationTest::clearSignalOrder()
{
    KelvaneEngine engine;
    Cue timed = namedCue(0, 2);
    timed.autoAdvanceSeconds = 5;
    engine.runningOrder = {timed};
    engine.goLive(0);
    // A lower third and a background on air, as their own operations leave them.
    engine.onAirLowerThirdId = u"speaker"_s;
    engine.backgroundMedia.url = u"/media/loop.mp4"_s;
    engine.backgroundMedia.isVideo = true;
    emit engine.backgroundMediaChanged();

    SignalLog log(engine);
    QSignalSpy live(&engine, &KelvaneEngine::liveChanged);
    QSignalSpy timers(&engine, &KelvaneEngine::timersChanged);
    QSignalSpy background(&engine, &KelvaneEngine::backgroundMediaChanged);
    QSignalSpy lowerThird(&engine, &KelvaneEngine::lowerThirdStateChanged);
    engine.clear();
    QCOMPARE(log.names, (QStringList{u"liveChanged"_s, u"timersChanged"_s, u"backgroundMediaChanged"_s,
                                     u"lowerThirdStateChanged"_s}));
    QCOMPARE(live.size(), 1);
    QCOMPARE(timers.size(), 1);
    QCOMPARE(background.size(), 1);
    QCOMPARE(lowerThird.size(), 1);
    QCOMPARE(engine.liveCue(), nullptr);
    QVERIFY(engine.blank);
    QVERIFY(engine.backgroundMedia.url.isEmpty());
    // The id alone counts as on air: no lower third of that name is in the engine's list, yet
    // clear() ends and announces it.
    QVERIFY(engine.onAirLowerThirdId.isEmpty());
    QVERIFY(!engine.autoAdvanceDeadline.isValid());
    QVERIFY(!engine.autoAdvanceTimer.isActive());

    // Cleared again with nothing on air: only the live change.
    log.names.clear();
    engine.clear();
    // liveChanged comes even with nothing live, while the other three signals depend on there
    // being something to end.
    QCOMPARE(log.names, QStringList{u"liveChanged"_s});

    // The next cue on air turns blank off.
    engine.next();
    QVERIFY(!engine.blank);
    QCOMPARE(engine.liveCueIndex, 0);
}

// Arming and disarming each add one timersChanged; calls that leave the timer as it was add none.
void NavigationTest::autoAdvanceArmsAndStops()
{
    KelvaneEngine engine;
    Cue timed = namedCue(0, 3);
    timed.autoAdvanceSeconds = 5;
    engine.runningOrder = {timed, namedCue(1, 1)};
    QSignalSpy timers(&engine, &KelvaneEngine::timersChanged);

    engine.goLive(0);
    QVERIFY(engine.autoAdvanceDeadline.isValid());
    QCOMPARE(timers.size(), 1);
    engine.setBlank(true);
    QVERIFY(!engine.autoAdvanceDeadline.isValid());
    QVERIFY(!engine.autoAdvanceTimer.isActive());
    QCOMPARE(timers.size(), 2);
    engine.setBlank(true); // unchanged: nothing
    QCOMPARE(timers.size(), 2);

    // A cue without auto-advance neither arms nor announces.
    engine.goLive(1);
    // Blanking had already disarmed the timer, so the move to cue 1 has nothing to stop. It also
    // ends the blank, which leaves the service state as the only thing holding auto-advance back
    // below.
    QCOMPARE(timers.size(), 2);

    // A paused service never arms it.
    engine.serviceState = 2;
    engine.goLive(0);
    QVERIFY(!engine.autoAdvanceDeadline.isValid());
    QCOMPARE(timers.size(), 2);
    engine.serviceState = 1;
    // Assigning serviceState arms nothing by itself. This call looks at it again and starts the
    // wait for the cue already live.
    engine.restartAutoAdvance();
    QVERIFY(engine.autoAdvanceDeadline.isValid());
    QCOMPARE(timers.size(), 3);
}

// The timeout steps without waiting for the deadline, which is still about three seconds off here.
// That is why restarting the timer at zero is enough to force a step.
void NavigationTest::autoAdvanceStepsAndRearmsAtTheEnd()
{
    KelvaneEngine engine;
    Cue timed = namedCue(0, 2);
    timed.autoAdvanceSeconds = 3;
    engine.runningOrder = {timed};
    engine.goLive(0);
    QSignalSpy live(&engine, &KelvaneEngine::liveChanged);
    QSignalSpy timers(&engine, &KelvaneEngine::timersChanged);

    // Fire now rather than in three seconds.
    engine.autoAdvanceTimer.start(0);
    QTRY_COMPARE(live.size(), 1);
    QCOMPARE(engine.liveSlideIndex, 1);
    QVERIFY(engine.autoAdvanceTimer.isActive());

    // At the last slide of the last cue nothing moves, but the timer arms again.
    timers.clear();
    engine.autoAdvanceTimer.start(0);
    // The spy was emptied just before, so this one signal is the new arming; the live count stays
    // at the 1 from the first step.
    QTRY_COMPARE(timers.size(), 1);
    QCOMPARE(live.size(), 1);
    QCOMPARE(engine.liveSlideIndex, 1);
    QVERIFY(engine.autoAdvanceDeadline.isValid());
    QVERIFY(engine.autoAdvanceTimer.isActive());
}

// clearLiveMedia() acts only when media is really showing, so not on a text slide and not while
// blank covers the clip. Unlike clear(), it leaves blank off when it takes the cue off air.
void NavigationTest::clearLiveMediaStopsAutoAdvance()
{
    KelvaneEngine engine;
    Cue video;
    video.kind = CueKind::Media;
    video.autoAdvanceSeconds = 10;
    Slide clip;
    clip.kind = SlideKind::Video;
    clip.source = u"/media/clip.mp4"_s;
    video.slides = {clip};
    engine.runningOrder = {namedCue(0, 1), video};

    engine.goLive(0);
    QSignalSpy live(&engine, &KelvaneEngine::liveChanged);
    engine.clearLiveMedia(); // a text slide is not media
    QVERIFY(live.isEmpty());
    QCOMPARE(engine.liveCueIndex, 0);

    engine.goLive(1);
    engine.setBlank(true);
    live.clear();
    engine.clearLiveMedia(); // blanked: the outputs show no media
    QVERIFY(live.isEmpty());
    // Unblanking arms the ten-second wait again, so the call below has a running timer to stop.
    engine.setBlank(false);
    QVERIFY(engine.autoAdvanceDeadline.isValid());

    SignalLog log(engine);
    engine.clearLiveMedia();
    QCOMPARE(log.names, (QStringList{u"liveChanged"_s, u"timersChanged"_s}));
    QCOMPARE(engine.liveCue(), nullptr);
    QVERIFY(!engine.blank);
    QVERIFY(!engine.autoAdvanceDeadline.isValid());
    QVERIFY(!engine.autoAdvanceTimer.isActive());
}

// Covers a timeout that comes after the live cue is gone. It must not step, because next() with
// nothing live would start the running order at its first cue.
void NavigationTest::autoAdvanceWithNothingLiveDoesNothing()
{
    KelvaneEngine engine;
    Cue timed = namedCue(0, 2);
    timed.autoAdvanceSeconds = 4;
    engine.runningOrder = {timed, namedCue(1, 1)};
    engine.goLive(0);
    // Taken off air by a path that leaves the timer armed.
    engine.liveCueIndex = -1;
    QSignalSpy live(&engine, &KelvaneEngine::liveChanged);
    QSignalSpy timers(&engine, &KelvaneEngine::timersChanged);
    engine.autoAdvanceTimer.start(0);
    // A fixed wait, since part of the check is that nothing goes live; 20 ms gives the zero timer
    // time to fire.
    QTest::qWait(20);
    QVERIFY(!engine.autoAdvanceTimer.isActive());
    QVERIFY(live.isEmpty());
    // The stale deadline is cleared and announced once, so no panel counts down to it.
    QCOMPARE(timers.size(), 1);
    QVERIFY(!engine.autoAdvanceDeadline.isValid());
    QCOMPARE(engine.liveCue(), nullptr);
}

// The hook gets 1 or -1 before any slide moves. If it returns true the step is used up and the
// slide stays; if false, the ordinary move follows.
void NavigationTest::verseStepHookIsAskedFirst()
{
    KelvaneEngine engine;
    engine.runningOrder = {namedCue(0, 3)};
    engine.goLive(0, 1);
    QList<int> asked;
    bool takes = true;
    // Captures takes by reference, so setting it to false below changes the answer without
    // installing a new hook.
    engine.verseStepHook = [&](int delta) {
        asked.append(delta);
        return takes;
    };
    engine.nextOrStepVerse();
    engine.previousOrStepVerse();
    QCOMPARE(asked, (QList<int>{1, -1}));
    QCOMPARE(engine.liveSlideIndex, 1);
    takes = false;
    engine.nextOrStepVerse();
    QCOMPARE(engine.liveSlideIndex, 2);
    engine.previousOrStepVerse();
    engine.previousOrStepVerse();
    QCOMPARE(engine.liveSlideIndex, 0);
}

QTEST_GUILESS_MAIN(NavigationTest)
#include "tst_navigation.moc"
