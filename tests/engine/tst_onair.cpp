// The on-air extras: lanes with mute and solo, the quick screen, the countdown, scene
// groups, the lower third on air with its auto-hide on the engine clock, and the content
// lower third that follows the live slide.
#include "EngineTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "engine/onair/OnAirExtras.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace enginetest;

namespace {

// Entry i pairs with letter i of kLaneLetters, and both helpers below loop to a fixed 5. A new
// lane needs a change in both arrays and both loops, and every expected string grows by a letter.
constexpr Lane kAllLanes[] = {Lane::AudienceVisual, Lane::StageConfidence, Lane::StreamGraphic, Lane::Utility,
                              Lane::AudioTranslation};
constexpr char kLaneLetters[] = "ASGUT";

// One letter per lane, '-' where the lane is not active.
QString activeLanes(const KelvaneEngine& engine)
{
    QString result;
    for (int i = 0; i < 5; ++i)
        result += engine.isLaneActive(kAllLanes[i]) ? QChar::fromLatin1(kLaneLetters[i]) : u'-';
    return result;
}

// The result follows the order of kAllLanes, not of the letters, and unknown letters are skipped.
// An empty string gives an empty list, so a row without solo or mute toggles nothing.
QList<Lane> lanesFromLetters(const QString& letters)
{
    QList<Lane> lanes;
    for (int i = 0; i < 5; ++i) {
        if (letters.contains(QChar::fromLatin1(kLaneLetters[i])))
            lanes.append(kAllLanes[i]);
    }
    return lanes;
}

// An autoHide of std::nullopt starts no timer, so the lower third stays until it is hidden or
// replaced. A value of 0.0 is different: it hides on the next timeout.
LowerThird caption(const QString& id, std::optional<double> autoHide)
{
    LowerThird lt;
    lt.id = id;
    lt.title = u"Pastor Jo"_s;
    lt.autoHideSeconds = autoHide;
    return lt;
}

// Records the relative order of these three signals, which separate spies can't show. Others, such
// as lanesChanged, don't appear, so an empty log says nothing about them. The log is held by
// reference and must exist whenever the engine emits.
void logSignals(KelvaneEngine& engine, QStringList& log)
{
    using E = KelvaneEngine;
    QObject::connect(&engine, &E::quickScreenChanged, &engine, [&log] { log.append(u"quickScreenChanged"_s); });
    QObject::connect(&engine, &E::liveChanged, &engine, [&log] { log.append(u"liveChanged"_s); });
    QObject::connect(&engine, &E::timersChanged, &engine, [&log] { log.append(u"timersChanged"_s); });
}

} // namespace

// Checks what sits on top of the live slide by firing engine operations and reading its public
// state, timers and signals. The lower third tests replace the engine's clock with a local
// variable, so recorded times can be compared exactly. That clock decides when a lower third is
// over, while the Qt timer only triggers the check, which is why tests move the variable first and
// then restart the timer at zero. Each test has its own engine, so nothing carries over between
// them.
class OnAirTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useApplicationNames(); }
    void init() { resetLibrary(); }

    void lanes_data();
    void lanes();
    void muteTwiceRemovesTheEntry();
    void quickScreen();
    void countdown();
    void sceneGroupReplay();
    void sceneGroupOfARemovedCue();
    void autoHide_data();
    void autoHide();
    void autoHideRefireKeepsTheStart();
    void autoHideZeroAndHugeValues();
    void secondLowerThirdReplacesTheFirst();
    void autoHideArithmeticStaysInRange();
    void contentLowerThirdSlots();
    void showsContentLowerThird();
};

void OnAirTest::lanes_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<QString>("targets"); // empty: the cue names no lanes
    QTest::addColumn<bool>("blank");
    QTest::addColumn<QString>("solo");
    QTest::addColumn<QString>("mute");
    QTest::addColumn<QString>("active");

    QTest::newRow("nothing live") << false << "ASGUT" << false << "" << "" << "-----";
    // A cue that names no lanes plays on audience and stage. Named targets replace that default
    // rather than add to it, as the GT row shows.
    QTest::newRow("default lanes") << true << "" << false << "" << "" << "AS---";
    QTest::newRow("blank, default lanes") << true << "" << true << "" << "" << "-----";
    // Blank switches off the audience lane but not utility, although the cue targets both.
    QTest::newRow("blank keeps a targeted utility lane") << true << "AU" << true << "" << "" << "---U-";
    QTest::newRow("targets only") << true << "GT" << false << "" << "" << "--G-T";
    QTest::newRow("solo utility") << true << "ASGUT" << false << "U" << "" << "---U-";
    // Mute wins over solo: the solo silences the other four lanes and the mute silences this one.
    QTest::newRow("muted solo lane") << true << "ASGUT" << false << "U" << "U" << "-----";
    // Solo can't add a lane to a cue. It silences A and S, and G stays off because it is not among
    // the cue's lanes.
    QTest::newRow("solo a lane the cue lacks") << true << "" << false << "G" << "" << "-----";
    QTest::newRow("mute audience") << true << "ASGUT" << false << "" << "A" << "-SGUT";
}

void OnAirTest::lanes()
{
    QFETCH(bool, live);
    QFETCH(QString, targets);
    QFETCH(bool, blank);
    QFETCH(QString, solo);
    QFETCH(QString, mute);
    QFETCH(QString, active);

    KelvaneEngine engine;
    Cue cue = namedCue(0, 1);
    if (!targets.isEmpty())
        cue.targetLanes = lanesFromLetters(targets);
    engine.runningOrder = {cue};
    if (live)
        engine.goLive(0);
    // Set after goLive(), because a different cue going live turns blank off and would undo it.
    engine.setBlank(blank);
    for (Lane lane : lanesFromLetters(solo))
        engine.toggleLaneSolo(lane);
    for (Lane lane : lanesFromLetters(mute))
        engine.toggleLaneMute(lane);
    QCOMPARE(activeLanes(engine), active);
}

// laneStates keeps an entry only while a lane has something switched on, so an empty map means no
// mute and no solo anywhere.
void OnAirTest::muteTwiceRemovesTheEntry()
{
    KelvaneEngine engine;
    QSignalSpy lanesChanged(&engine, &KelvaneEngine::lanesChanged);
    engine.toggleLaneMute(Lane::Utility);
    QVERIFY(engine.laneState(Lane::Utility).mute);
    QCOMPARE(engine.laneStates.size(), 1);
    engine.toggleLaneMute(Lane::Utility);
    QVERIFY(!engine.laneState(Lane::Utility).mute);
    QVERIFY(!engine.laneStates.contains(Lane::Utility));
    QCOMPARE(lanesChanged.count(), 2);

    // Solo and mute share the entry: it goes only when both are off.
    engine.toggleLaneSolo(Lane::Utility);
    // The entry goes from solo, to solo and mute, to mute alone after the next call, so it has to
    // survive.
    engine.toggleLaneMute(Lane::Utility);
    engine.toggleLaneSolo(Lane::Utility);
    QVERIFY(engine.laneStates.contains(Lane::Utility));
    QVERIFY(engine.laneState(Lane::Utility).mute);
}

void OnAirTest::quickScreen()
{
    KelvaneEngine engine;
    engine.runningOrder = {namedCue(0, 1)};
    engine.goLive(0);
    QStringList log;
    logSignals(engine, log);

    engine.showQuickScreen(u"  \t "_s, 0);
    QVERIFY(!engine.quickScreen.shown);
    QVERIFY(log.isEmpty());

    engine.setBlank(true);
    // Drops the signals from blanking, so the log below holds only what the quick screen sends.
    log.clear();
    engine.showQuickScreen(u"  Car park full  "_s, 2);
    QVERIFY(engine.quickScreen.shown);
    QCOMPARE(engine.quickScreen.text, u"Car park full"_s);
    QCOMPARE(engine.quickScreen.target, 2);
    QVERIFY(!engine.blank);
    // Showing the screen also turned blank off, hence the liveChanged after it. Text that is only
    // whitespace was refused above, and this text was stored trimmed.
    QCOMPARE(log, QStringList({u"quickScreenChanged"_s, u"liveChanged"_s}));

    log.clear();
    engine.clearQuickScreen();
    QVERIFY(!engine.quickScreen.shown);
    QVERIFY(engine.quickScreen.text.isEmpty());
    QCOMPARE(engine.quickScreen.target, 1);
    QVERIFY(!engine.blank);
    // Blank was already off, so taking the screen down leaves the live state alone and sends no
    // liveChanged. The target falls back to 1, not to the 2 it was shown with.
    QCOMPARE(log, QStringList({u"quickScreenChanged"_s}));

    log.clear();
    engine.clearQuickScreen();
    QVERIFY(log.isEmpty());

    // A quick screen shown while blank is on only clears blank; clearing it with blank on
    // again sends the outputs back to blank.
    engine.showQuickScreen(u"Hello"_s, 0);
    // Assigned directly instead of through setBlank(), so the screen is still up when
    // clearQuickScreen() runs.
    engine.blank = true;
    log.clear();
    engine.clearQuickScreen();
    QCOMPARE(log, QStringList({u"quickScreenChanged"_s, u"liveChanged"_s}));
}

// A length of zero starts nothing. The label is kept with its spaces, unlike the quick screen
// text.
void OnAirTest::countdown()
{
    KelvaneEngine engine;
    QStringList log;
    logSignals(engine, log);

    engine.startCountdown(0, 1, u"Doors"_s);
    QVERIFY(!engine.countdown.active);
    QVERIFY(log.isEmpty());

    const QDateTime before = QDateTime::currentDateTime();
    engine.startCountdown(90, 3, u" Doors "_s);
    QVERIFY(engine.countdown.active);
    QCOMPARE(engine.countdown.style, 3);
    QCOMPARE(engine.countdown.label, u" Doors "_s);
    QVERIFY(engine.countdown.endsAt >= before.addSecs(90));
    // The end lies between the time before the call and the time now, each plus 90 seconds, so the
    // check needs no tolerance.
    QVERIFY(engine.countdown.endsAt <= QDateTime::currentDateTime().addSecs(90));

    engine.stopCountdown();
    engine.stopCountdown();
    QVERIFY(!engine.countdown.active);
    QVERIFY(!engine.countdown.endsAt.isValid());
    QCOMPARE(engine.countdown.style, 1);
    QVERIFY(engine.countdown.label.isEmpty());
    // One signal comes from the start and one from each stop: the second stop announces too,
    // although nothing was running.
    QCOMPARE(log, QStringList({u"timersChanged"_s, u"timersChanged"_s, u"timersChanged"_s}));
}

void OnAirTest::sceneGroupReplay()
{
    KelvaneEngine engine;
    engine.runningOrder = {namedCue(0, 2), namedCue(1, 2), namedCue(2, 5)};
    engine.goLive(2, 3);
    engine.setBlank(true);
    engine.toggleLaneMute(Lane::StreamGraphic);
    QSignalSpy groupsChanged(&engine, &KelvaneEngine::sceneGroupsChanged);

    const QString id = engine.captureSceneGroup(u" Welcome "_s);
    QCOMPARE(groupsChanged.count(), 1);
    QCOMPARE(engine.sceneGroups.size(), 1);
    // A reference into the engine's list, so it holds only while no group is added or removed.
    const SceneGroup& group = engine.sceneGroups.first();
    QCOMPARE(group.id, id);
    QCOMPARE(group.name, u" Welcome "_s);
    QCOMPARE(group.actions.size(), 3);
    QCOMPARE(group.actions[0].kind, 0);
    // The cue is stored by id, not by position, so a replay can find it after the running order
    // changes.
    QCOMPARE(group.actions[0].cueId, engine.runningOrder[2].id);
    QCOMPARE(group.actions[0].slideIndex, 3);
    QCOMPARE(group.actions[1].kind, 3);
    QCOMPARE(group.actions[2].kind, 7);
    QCOMPARE(group.actions[2].lane, Lane::StreamGraphic);
    QVERIFY(group.actions[2].laneState.mute);

    engine.goLive(0, 1); // blank off
    // The second toggle removes the mute, and going live on cue 0 ended the blank. What the
    // trigger brings back below must therefore come from the group.
    engine.toggleLaneMute(Lane::StreamGraphic);
    QSignalSpy liveChanged(&engine, &KelvaneEngine::liveChanged);
    engine.triggerSceneGroup(id);
    QCOMPARE(liveName(engine), u"c2s3"_s);
    QVERIFY(engine.blank);
    QVERIFY(engine.laneStates.isEmpty()); // lane states are not replayed
    // The slide move and the blank each announce a live change. Blank has to be applied after the
    // move, since another cue going live turns it off.
    QVERIFY(liveChanged.count() >= 2);

    liveChanged.clear();
    engine.triggerSceneGroup(u"no-such-group"_s);
    QCOMPARE(liveChanged.count(), 0);
}

// When the captured cue is gone its move is skipped, but the rest of the group still runs: the
// live slide stays at c0s0 while blank goes back to off, as captured.
void OnAirTest::sceneGroupOfARemovedCue()
{
    KelvaneEngine engine;
    engine.runningOrder = {namedCue(0, 2), namedCue(1, 2)};
    engine.goLive(1, 1);
    const QString id = engine.captureSceneGroup(u"Before"_s); // blank off
    engine.goLive(0, 0);
    engine.setBlank(true);
    engine.removeCue(engine.runningOrder[1].id);

    engine.triggerSceneGroup(id);
    QCOMPARE(liveName(engine), u"c0s0"_s);
    QVERIFY(!engine.blank);
}

// The recorded exit is the earlier of the hide and the planned end at 8000 ms, so a timer 200 ms
// late still records 8000, and so does a hand at 9000.
void OnAirTest::autoHide_data()
{
    QTest::addColumn<qint64>("hideAt");   // ms after firing when the timer runs (or the hand hides)
    QTest::addColumn<bool>("byHand");
    QTest::addColumn<qint64>("recorded"); // ms after firing recorded as the exit

    QTest::newRow("on time") << qint64(8000) << false << qint64(8000);
    QTest::newRow("late timer") << qint64(8200) << false << qint64(8000);
    QTest::newRow("by hand") << qint64(3000) << true << qint64(3000);
    QTest::newRow("by hand after the end") << qint64(9000) << true << qint64(8000);
}

void OnAirTest::autoHide()
{
    QFETCH(qint64, hideAt);
    QFETCH(bool, byHand);
    QFETCH(qint64, recorded);

    KelvaneEngine engine;
    const qint64 t = 5'000'000;
    qint64 now = t;
    // Reads now by reference, so each later assignment moves the engine's time.
    engine.clock = [&] { return now; };
    engine.lowerThirds = {caption(u"lt-a"_s, 8.0)};
    QSignalSpy state(&engine, &KelvaneEngine::lowerThirdStateChanged);

    engine.fireLowerThird(u"lt-a"_s);
    QCOMPARE(engine.onAirLowerThirdId, u"lt-a"_s);
    QCOMPARE(engine.lowerThirdShownAtMs, t);
    QVERIFY(engine.lowerThirdAutoHideTimer.isActive());
    QCOMPARE(engine.lowerThirdAutoHideTimer.interval(), 8000);
    QCOMPARE(state.count(), 1);

    if (!byHand) {
        // Early: the check finds the end not reached and waits again for the rest.
        now = t + 7999;
        engine.lowerThirdAutoHideTimer.start(0);
        // One millisecond is left at 7999. The clock stands still, so however often the check runs
        // in these 20 ms, it arms 1 ms again and leaves the lower third on air.
        QTest::qWait(20);
        QCOMPARE(engine.onAirLowerThirdId, u"lt-a"_s);
        QVERIFY(engine.lowerThirdAutoHideTimer.isActive());
        QCOMPARE(engine.lowerThirdAutoHideTimer.interval(), 1);
    }

    now = t + hideAt;
    if (byHand)
        engine.hideLowerThird();
    else
        engine.lowerThirdAutoHideTimer.start(0);
    // Hiding by hand has already finished here, while the timer path needs the event loop this
    // macro runs.
    QTRY_VERIFY(engine.onAirLowerThirdId.isEmpty());
    QVERIFY(!engine.lowerThirdAutoHideTimer.isActive());
    QCOMPARE(engine.lowerThirdLeftAtMs, t + recorded);
    QVERIFY(engine.lowerThirdLeaving.has_value());
    QCOMPARE(engine.lowerThirdLeaving->id, u"lt-a"_s);
    // One signal for showing and one for hiding; the early check in between announced nothing.
    QCOMPARE(state.count(), 2);
}

void OnAirTest::autoHideRefireKeepsTheStart()
{
    KelvaneEngine engine;
    qint64 now = 1'000;
    engine.clock = [&] { return now; };
    engine.lowerThirds = {caption(u"lt-a"_s, 8.0)};
    engine.fireLowerThird(u"lt-a"_s);
    now += 5000;
    QSignalSpy state(&engine, &KelvaneEngine::lowerThirdStateChanged);
    engine.fireLowerThird(u"lt-a"_s);
    // Firing the one already on air keeps 1000 as its start instead of moving it to 6000.
    QCOMPARE(engine.lowerThirdShownAtMs, 1'000);
    QCOMPARE(state.count(), 0);

    // Unknown and empty ids fire nothing.
    engine.fireLowerThird(u"missing"_s);
    engine.fireLowerThird(QString());
    QCOMPARE(engine.onAirLowerThirdId, u"lt-a"_s);
    QCOMPARE(state.count(), 0);
}

void OnAirTest::autoHideZeroAndHugeValues()
{
    KelvaneEngine engine;
    qint64 now = 2'000;
    engine.clock = [&] { return now; };
    engine.lowerThirds = {caption(u"zero"_s, 0.0), caption(u"huge"_s, 1e300), caption(u"none"_s, std::nullopt)};

    engine.fireLowerThird(u"zero"_s);
    // Even a zero duration leaves through the timer, so the event loop has to run before the id is
    // empty.
    QTRY_VERIFY(engine.onAirLowerThirdId.isEmpty());
    QCOMPARE(engine.lowerThirdLeftAtMs, 2'000);

    // Waits longer than a day go in day-long steps.
    engine.fireLowerThird(u"huge"_s);
    // A QTimer interval is a 32-bit int of milliseconds and holds less than 25 days, so the wait
    // is cut to 24 * 60 * 60 * 1000 = 86400000 and can be renewed when it ends.
    QCOMPARE(engine.lowerThirdAutoHideTimer.interval(), 86400000);
    engine.hideLowerThird();
    QCOMPARE(engine.lowerThirdLeftAtMs, 2'000);

    engine.fireLowerThird(u"none"_s);
    QVERIFY(!engine.lowerThirdAutoHideTimer.isActive());
    now += 60'000;
    engine.hideLowerThird();
    QCOMPARE(engine.lowerThirdLeftAtMs, 62'000);
}

// Firing a second one hides the first at the same instant, 10000 + 2500 = 12500, and gives the
// second its full 4000 ms. Only the latest exit is kept in lowerThirdLeaving.
void OnAirTest::secondLowerThirdReplacesTheFirst()
{
    KelvaneEngine engine;
    qint64 now = 10'000;
    engine.clock = [&] { return now; };
    engine.lowerThirds = {caption(u"first"_s, 8.0), caption(u"second"_s, 4.0)};
    engine.fireLowerThird(u"first"_s);
    now += 2500;
    engine.fireLowerThird(u"second"_s);
    QCOMPARE(engine.onAirLowerThirdId, u"second"_s);
    QCOMPARE(engine.lowerThirdLeaving->id, u"first"_s);
    QCOMPARE(engine.lowerThirdLeftAtMs, 12'500);
    QCOMPARE(engine.lowerThirdShownAtMs, 12'500);
    QCOMPARE(engine.lowerThirdAutoHideTimer.interval(), 4000);

    // clear() takes it off air too.
    engine.clear();
    QVERIFY(engine.onAirLowerThirdId.isEmpty());
    QCOMPARE(engine.lowerThirdLeaving->id, u"second"_s);
}

// autoHideEndMs() takes a start in milliseconds and a length in seconds; autoHideWaitMs() takes
// the end and then the current time. Converting an out-of-range double to an integer is undefined
// in C++, so huge values have to be bounded first.
void OnAirTest::autoHideArithmeticStaysInRange()
{
    constexpr qint64 big = std::numeric_limits<qint64>::max();
    QVERIFY(autoHideEndMs(0, 1e300) > 0);
    QVERIFY(autoHideEndMs(0, -1e300) < 0);
    // NaN counts as no length at all, so the end is the start.
    QCOMPARE(autoHideEndMs(100, std::numeric_limits<double>::quiet_NaN()), 100);
    // 2.9999 s is 2999.9 ms, and the fraction is cut off rather than rounded to 3000.
    QCOMPARE(autoHideEndMs(100, 2.9999), 100 + 2999);
    // A plain subtraction would overflow qint64 here; the result is the one-day limit instead. An
    // end already past gives 0, never a negative wait.
    QCOMPARE(autoHideWaitMs(big, -big), 86400000);
    QCOMPARE(autoHideWaitMs(-big, big), 0);
    QCOMPARE(autoHideWaitMs(1500, 1000), 500);
}

// Three slots are followed: the content on air, the text swapped out within it, and the content
// leaving. Each has its own start time, and a slot that is emptied by a change has its time set to
// 0.
void OnAirTest::contentLowerThirdSlots()
{
    KelvaneEngine engine;
    qint64 now = 100'000;
    engine.clock = [&] { return now; };
    engine.runningOrder = {namedCue(0, 3, CueKind::Song), namedCue(1, 1, CueKind::Scripture)};
    QSignalSpy state(&engine, &KelvaneEngine::lowerThirdStateChanged);

    engine.goLive(0, 0);
    QVERIFY(engine.contentLowerThird.has_value());
    QCOMPARE(engine.contentLowerThird->kind, u"lyrics"_s);
    QCOMPARE(engine.contentLowerThird->lyrics, u"c0s0"_s);
    QCOMPARE(engine.contentLowerThirdSinceMs, 100'000);
    QCOMPARE(state.count(), 1);

    now += 1000;
    engine.next();
    QCOMPARE(engine.contentLowerThird->lyrics, u"c0s1"_s);
    // The next slide of the same song replaces only the text, so the content keeps its start of
    // 100000 and only the swap is stamped 101000.
    QCOMPARE(engine.contentLowerThirdSinceMs, 100'000);
    QCOMPARE(engine.contentLowerThirdSwapOut->lyrics, u"c0s0"_s);
    QCOMPARE(engine.contentLowerThirdSwapSinceMs, 101'000);

    // An edit that leaves the texts equal says nothing.
    state.clear();
    // Emitted by hand to make the engine compare the content again without any edit.
    emit engine.presentationChanged();
    QCOMPARE(state.count(), 0);

    now += 1000;
    engine.goLive(1, 0);
    QCOMPARE(engine.contentLowerThird->kind, u"scripture"_s);
    QCOMPARE(engine.contentLowerThirdSinceMs, 102'000);
    // The new cue brings another kind of content, so this is an exit and a fresh start, not a
    // swap. The leaving slot holds c0s1, the text last shown, and the swap slot is emptied.
    QCOMPARE(engine.contentLowerThirdLeaving->lyrics, u"c0s1"_s);
    QCOMPARE(engine.contentLowerThirdLeavingSinceMs, 102'000);
    QVERIFY(!engine.contentLowerThirdSwapOut.has_value());
    QCOMPARE(engine.contentLowerThirdSwapSinceMs, 0);

    now += 1000;
    engine.setBlank(true);
    QVERIFY(!engine.contentLowerThird.has_value());
    QCOMPARE(engine.contentLowerThirdSinceMs, 0);
    QCOMPARE(engine.contentLowerThirdLeaving->kind, u"scripture"_s);
    QCOMPARE(engine.contentLowerThirdLeavingSinceMs, 103'000);

    // A clear aimed at the stage only (target 2) does not blank the content.
    engine.clearTarget = 2;
    // Assigning clearTarget announces nothing, so this signal makes the engine work out the
    // content again. Blank is still on at this point.
    emit engine.liveChanged();
    QVERIFY(engine.contentLowerThird.has_value());
}

void OnAirTest::showsContentLowerThird()
{
    KelvaneEngine engine;
    engine.runningOrder = {namedCue(0, 1, CueKind::Song), namedCue(1, 1, CueKind::Announcement)};
    engine.goLive(0);
    QVERIFY(!engine.showsContentLowerThird(u"audience"_s)); // the theme has no settings

    // Edits a copy and hands it back through upsertTheme(), which also updates the theme in use.
    // Default settings are enough to show content on the audience output.
    Theme theme = engine.activeTheme;
    theme.contentLowerThirds = ContentLowerThirdSettings();
    engine.upsertTheme(theme);
    QVERIFY(engine.showsContentLowerThird(u"audience"_s));

    engine.goLive(1); // an announcement's text is no content
    QVERIFY(!engine.showsContentLowerThird(u"audience"_s));
    engine.clear();
    QVERIFY(!engine.showsContentLowerThird(u"audience"_s));

    // The song goes live again first, so the disabled setting is the only reason left for the
    // false result.
    engine.goLive(0);
    theme.contentLowerThirds->enabled = false;
    engine.upsertTheme(theme);
    QVERIFY(!engine.showsContentLowerThird(u"audience"_s));
}

// Provides a QCoreApplication, whose event loop the auto-hide timer needs, without requiring a
// display.
QTEST_GUILESS_MAIN(OnAirTest)
#include "tst_onair.moc"
