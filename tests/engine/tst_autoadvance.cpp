// Auto-advance when the live cue goes away or changes: whatever takes the thing that would
// advance off air stops the pending advance, clears its deadline and says so once, and an
// edit of the live cue re-arms it with the new setting.
#include "EngineTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "model/service/LowerThird.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace enginetest;

namespace {

Cue timedCue(int cue, int count, int seconds)
{
    Cue timed = namedCue(cue, count);
    timed.autoAdvanceSeconds = seconds;
    return timed;
}

} // namespace

class AutoAdvanceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useApplicationNames(); }
    void init() { resetLibrary(); }

    void nothingLeftToAdvance_data();
    void nothingLeftToAdvance();
    void editOfTheLiveCueRearmsWithItsSetting();
};

void AutoAdvanceTest::nothingLeftToAdvance_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("liveAfter"); // liveName after the action
    QTest::newRow("remove the live cue") << u"remove"_s << u"-"_s;
    QTest::newRow("delete a live lower-third cue") << u"deleteLowerThird"_s << u"-"_s;
    QTest::newRow("clear live media") << u"clearLiveMedia"_s << u"-"_s;
    QTest::newRow("live cue's auto-advance set to 0") << u"advanceOff"_s << u"c0s0"_s;
}

void AutoAdvanceTest::nothingLeftToAdvance()
{
    QFETCH(QString, action);
    QFETCH(QString, liveAfter);

    KelvaneEngine engine;
    qint64 now = 1'000'000;
    engine.clock = [&] { return now; };

    // Each running order has a cue after the live one, so a stray advance would show.
    if (action == u"deleteLowerThird"_s) {
        engine.runningOrder = {namedCue(0, 1)};
        LowerThird speaker;
        speaker.id = u"speaker"_s;
        speaker.title = u"Pastor Jo"_s;
        engine.upsertLowerThird(speaker); // appends its linked cue
        Cue linked = engine.runningOrder.at(1);
        linked.autoAdvanceSeconds = 5;
        engine.updateCue(linked);
        engine.appendCue(namedCue(2, 1));
        engine.goLive(1);
        QCOMPARE(engine.onAirLowerThirdId, u"speaker"_s);
    } else if (action == u"clearLiveMedia"_s) {
        Cue video;
        video.kind = CueKind::Media;
        video.autoAdvanceSeconds = 5;
        Slide clip;
        clip.kind = SlideKind::Video;
        clip.source = u"/media/clip.mp4"_s;
        video.slides = {clip};
        engine.runningOrder = {namedCue(0, 1), video, namedCue(2, 1)};
        engine.goLive(1);
    } else {
        engine.runningOrder = {timedCue(0, 2, 5), namedCue(1, 1)};
        engine.goLive(0);
    }
    QVERIFY(engine.autoAdvanceDeadline.isValid());
    QVERIFY(engine.autoAdvanceTimer.isActive());

    QSignalSpy timers(&engine, &KelvaneEngine::timersChanged);
    if (action == u"remove"_s) {
        engine.removeCue(engine.runningOrder.at(0).id);
    } else if (action == u"deleteLowerThird"_s) {
        engine.deleteLowerThird(u"speaker"_s);
    } else if (action == u"clearLiveMedia"_s) {
        engine.clearLiveMedia();
    } else {
        Cue edited = *engine.liveCue();
        edited.autoAdvanceSeconds = 0;
        engine.updateCue(edited);
    }
    QCOMPARE(liveName(engine), liveAfter);
    QVERIFY(!engine.autoAdvanceDeadline.isValid());
    QVERIFY(!engine.autoAdvanceTimer.isActive());
    QCOMPARE(timers.size(), 1);

    // A timeout that was already on its way finds nothing to advance: nothing goes live and
    // the cleared deadline is not announced again.
    if (!engine.liveCue()) {
        QSignalSpy live(&engine, &KelvaneEngine::liveChanged);
        engine.autoAdvanceTimer.start(0);
        QTest::qWait(20);
        QVERIFY(live.isEmpty());
        QCOMPARE(liveName(engine), liveAfter);
        QVERIFY(!engine.autoAdvanceDeadline.isValid());
        QVERIFY(!engine.autoAdvanceTimer.isActive());
        QCOMPARE(timers.size(), 1);
    }
}

void AutoAdvanceTest::editOfTheLiveCueRearmsWithItsSetting()
{
    KelvaneEngine engine;
    engine.runningOrder = {timedCue(0, 2, 30), timedCue(1, 1, 30)};
    engine.goLive(0);
    QSignalSpy timers(&engine, &KelvaneEngine::timersChanged);

    Cue edited = engine.runningOrder.at(0);
    edited.autoAdvanceSeconds = 2;
    const QDateTime before = QDateTime::currentDateTime();
    engine.updateCue(edited);
    QCOMPARE(timers.size(), 1);
    QVERIFY(engine.autoAdvanceTimer.isActive());
    QCOMPARE(engine.autoAdvanceTimer.interval(), 2000);
    const qint64 untilDeadline = before.msecsTo(engine.autoAdvanceDeadline);
    QVERIFY2(untilDeadline >= 1900 && untilDeadline <= 3000, qPrintable(QString::number(untilDeadline)));

    // Editing a cue that is not live leaves the pending advance alone.
    Cue other = engine.runningOrder.at(1);
    other.autoAdvanceSeconds = 0;
    engine.updateCue(other);
    QCOMPARE(timers.size(), 1);
    QVERIFY(engine.autoAdvanceTimer.isActive());
}

QTEST_GUILESS_MAIN(AutoAdvanceTest)
#include "tst_autoadvance.moc"
