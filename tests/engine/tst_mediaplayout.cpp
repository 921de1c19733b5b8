// The media playout on a real engine with real dwell timers (still seconds at their
// minimum of 1 s): run-throughs in order and shuffled, the ends of entries, end behaviours
// of videos outside a run-through, and playlists started by slides going on air.
#include "EngineTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "engine/media/MediaPlayout.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace enginetest;

namespace {

// The limit for a single wait, not a fixed delay: the QTRY macros return as soon as the value
// matches, so a passing test takes about as long as its dwells.
constexpr int kStep = 3000; // well above one 1 s dwell, under the sanitizers too

// No file is needed behind the url, since the kind is given and not read from a suffix. Callers
// use the id that the engine returns.
QString addAsset(KelvaneEngine& engine, const QString& url, MediaAssetKind kind)
{
    MediaAsset asset;
    asset.id = newId();
    asset.name = url;
    asset.url = url;
    asset.kind = kind;
    return engine.addMediaAsset(asset);
}

// A plain playlist of pictures (or the given kinds), every entry on the foreground.
QString playlistOf(KelvaneEngine& engine, const QStringList& ids, std::optional<PlayThrough> playThrough,
                   bool foreground = true)
{
    // The playlists all share one name, so the tests tell them apart by the returned id.
    const QString id = engine.createPlaylist(u"P"_s, PlaylistKind::Playlist, QString(), QString());
    for (const QString& asset : ids) {
        engine.addAssetToPlaylist(id, asset);
        // With foreground false the entries play as background media, and the tests then look at
        // backgroundMedia instead of the live slide.
        engine.setPlaylistForegroundAsset(id, asset, foreground);
    }
    // An empty optional leaves the playlist without a play-through, so that playing an entry shows
    // it once and starts no run.
    engine.setPlaylistPlayThrough(id, playThrough);
    return id;
}

QString liveSource(const KelvaneEngine& engine)
{
    // "-" means that no cue is on air, while an empty string means that a slide without a source
    // is. The end behaviour test needs the two kept apart.
    return engine.liveCue() ? engine.liveSlide().source : u"-"_s;
}

} // namespace

class MediaPlayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useApplicationNames(); }
    void init() { resetLibrary(); }

    void nextEntry_data();
    void nextEntry();
    void inOrderPicturesDwellThenStop_data();
    void inOrderPicturesDwellThenStop();
    void shuffleAlternatesBetweenTwo();
    void takingSomethingElseLiveStopsTheRun();
    void endBehaviourOutsideARun_data();
    void endBehaviourOutsideARun();
    void oneEntryLoopNeverBlanks();
    void videoEndsAdvanceTheRun();
    void overlongDwellIsHeld();
    void playEntryWithoutPlayThroughPresentsOnce();
    void audioAndDecksAreNotPresented();
    void triggerSlideStartsItsPlaylist();
    void engineStopsTheRunningPlaylist();
};

// The column drawn is what the random source will answer, which makes the shuffle rows
// predictable. A next value of -1 means that the run is over.
void MediaPlayoutTest::nextEntry_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("loops");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<int>("next");
    const int inOrder = int(PlayOrder::InOrder);
    const int shuffle = int(PlayOrder::Shuffle);
    QTest::newRow("empty") << inOrder << true << 0 << 0 << 0 << -1;
    QTest::newRow("in order") << inOrder << false << 0 << 3 << 0 << 1;
    QTest::newRow("end") << inOrder << false << 2 << 3 << 0 << -1;
    QTest::newRow("end loops") << inOrder << true << 2 << 3 << 0 << 0;
    // The draw is made among the other entries, so the numbers from the current one upwards stand
    // for the entry after them. With current 2 of 4, a draw of 1 stays 1, while a draw of 2 in the
    // next row becomes 3.
    QTest::newRow("shuffle below current") << shuffle << false << 2 << 4 << 1 << 1;
    QTest::newRow("shuffle skips current") << shuffle << false << 2 << 4 << 2 << 3;
    // The current entry is the last and looping is off, yet there is a next one: a shuffle of
    // several entries has no end.
    QTest::newRow("shuffle never ends") << shuffle << false << 3 << 4 << 2 << 2;
    // A single entry leaves nothing to draw from, so the loop setting alone decides between
    // repeating entry 0 and ending.
    QTest::newRow("shuffle one loops") << shuffle << true << 0 << 1 << 0 << 0;
    QTest::newRow("shuffle one ends") << shuffle << false << 0 << 1 << 0 << -1;
}

void MediaPlayoutTest::nextEntry()
{
    QFETCH(int, order);
    QFETCH(bool, loops);
    QFETCH(int, current);
    QFETCH(int, count);
    QFETCH(int, drawn);
    QFETCH(int, next);
    const PlayThrough playThrough{PlayOrder(order), loops, 1};
    // Records the bound passed to the random source.
    int asked = -1;
    const auto random = [&](int n) {
        asked = n;
        return drawn;
    };
    QCOMPARE(MediaPlayout::nextEntryIndex(playThrough, current, count, random), next);
    // The bound must be count - 1, as the current entry is left out. With count itself, the
    // highest draw would be shifted past the end of the list.
    if (order == int(PlayOrder::Shuffle) && count > 1)
        QCOMPARE(asked, count - 1);
}

void MediaPlayoutTest::inOrderPicturesDwellThenStop_data()
{
    QTest::addColumn<bool>("loops");
    QTest::newRow("once") << false;
    QTest::newRow("loops") << true;
}

void MediaPlayoutTest::inOrderPicturesDwellThenStop()
{
    QFETCH(bool, loops);
    KelvaneEngine engine;
    const QStringList ids{addAsset(engine, u"/m/1.jpg"_s, MediaAssetKind::Photo),
                          addAsset(engine, u"/m/2.jpg"_s, MediaAssetKind::Photo),
                          addAsset(engine, u"/m/3.jpg"_s, MediaAssetKind::Photo)};
    const QString playlist = playlistOf(engine, ids, PlayThrough{PlayOrder::InOrder, loops, 1});
    // The playout belongs to the engine, so it is used by reference and is valid no longer than
    // the engine.
    MediaPlayout& playout = *engine.mediaPlayout;
    // Set up before the run starts, because the first entry is among the signals counted at the
    // end.
    QSignalSpy running(&playout, &MediaPlayout::runningChanged);

    playout.playEntry(playlist, 0);
    // Checked without waiting: the first entry must be on air by the time playEntry returns. Only
    // the later ones depend on the timer.
    QCOMPARE(liveSource(engine), u"/m/1.jpg"_s);
    QCOMPARE(playout.runningPlaylistId, playlist);
    QVERIFY(engine.mediaAssetById(ids.first())->lastUsedAt > 0);
    QTRY_COMPARE_WITH_TIMEOUT(liveSource(engine), u"/m/2.jpg"_s, kStep);
    QCOMPARE(playout.entryIndex, 1);
    QTRY_COMPARE_WITH_TIMEOUT(liveSource(engine), u"/m/3.jpg"_s, kStep);
    if (loops) {
        // After the third picture the run starts again with the first instead of stopping.
        QTRY_COMPARE_WITH_TIMEOUT(liveSource(engine), u"/m/1.jpg"_s, kStep);
        QCOMPARE(playout.currentAssetId, ids.first());
        // Later passes go live on the cues of the first.
        QCOMPARE(engine.runningOrder.size(), 3);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(playout.runningPlaylistId, QString(), kStep);
        QCOMPARE(running.size(), 4); // three entries, then the stop
        // The end of a run clears nothing: the last picture stays on air.
        QCOMPARE(liveSource(engine), u"/m/3.jpg"_s);
        QCOMPARE(engine.runningOrder.size(), 3);
    }
}

void MediaPlayoutTest::shuffleAlternatesBetweenTwo()
{
    KelvaneEngine engine;
    const QStringList ids{addAsset(engine, u"/m/a.jpg"_s, MediaAssetKind::Photo),
                          addAsset(engine, u"/m/b.jpg"_s, MediaAssetKind::Photo)};
    const QString playlist = playlistOf(engine, ids, PlayThrough{PlayOrder::Shuffle, false, 1});
    MediaPlayout& playout = *engine.mediaPlayout;
    // With two entries the bound is 1, so n - 1 is a draw of 0. From entry 0 this is shifted to 1,
    // and from entry 1 it stays 0, so the two take turns.
    playout.randomIndex = [](int n) { return n - 1; }; // any draw: only one other entry
    playout.playEntry(playlist, 0);
    QTRY_COMPARE_WITH_TIMEOUT(liveSource(engine), u"/m/b.jpg"_s, kStep);
    QTRY_COMPARE_WITH_TIMEOUT(liveSource(engine), u"/m/a.jpg"_s, kStep);
    // Looping is off, but the shuffle must still be running after both entries have been shown.
    QCOMPARE(playout.runningPlaylistId, playlist);
}

void MediaPlayoutTest::takingSomethingElseLiveStopsTheRun()
{
    KelvaneEngine engine;
    const QStringList ids{addAsset(engine, u"/m/1.jpg"_s, MediaAssetKind::Photo),
                          addAsset(engine, u"/m/2.jpg"_s, MediaAssetKind::Photo)};
    // The run loops, so it would not end by itself. If it stops, the reason is the other picture.
    const QString playlist = playlistOf(engine, ids, PlayThrough{PlayOrder::InOrder, true, 1});
    MediaPlayout& playout = *engine.mediaPlayout;
    playout.playEntry(playlist, 0);
    engine.presentMedia(u"/m/other.jpg"_s, false);
    // The wait allows for more than one dwell, so it also covers a run that notices the change
    // when its timer next fires. The check after it makes sure the run did not push the other
    // picture off the air.
    QTRY_COMPARE_WITH_TIMEOUT(playout.runningPlaylistId, QString(), kStep);
    QCOMPARE(liveSource(engine), u"/m/other.jpg"_s);
}

void MediaPlayoutTest::endBehaviourOutsideARun_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<bool>("background");
    QTest::addColumn<QString>("live");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<QString>("backgroundAfter");
    const QString clip = u"/m/clip.mp4"_s;
    QTest::newRow("hold") << int(EndBehavior::HoldLastFrame) << false << clip << false << QString();
    // In the rows that blank the output the live column is not used: the test expects an empty
    // source there.
    QTest::newRow("black") << int(EndBehavior::Black) << false << clip << true << QString();
    QTest::newRow("fade to black") << int(EndBehavior::FadeToBlack) << false << clip << true << QString();
    QTest::newRow("clear") << int(EndBehavior::Clear) << false << u"-"_s << false << QString();
    QTest::newRow("fade to clear") << int(EndBehavior::FadeToClear) << false << u"-"_s << false << QString();
    QTest::newRow("background hold") << int(EndBehavior::HoldLastFrame) << true << u"-"_s << false << clip;
    // Media in the background never blanks the output: with Black the background is emptied, just
    // as it is with Clear.
    QTest::newRow("background black") << int(EndBehavior::Black) << true << u"-"_s << false << QString();
    QTest::newRow("background clear") << int(EndBehavior::Clear) << true << u"-"_s << false << QString();
}

void MediaPlayoutTest::endBehaviourOutsideARun()
{
    QFETCH(int, behaviour);
    QFETCH(bool, background);
    QFETCH(QString, live);
    QFETCH(bool, blank);
    QFETCH(QString, backgroundAfter);
    KelvaneEngine engine;
    const QString id = addAsset(engine, u"/m/clip.mp4"_s, MediaAssetKind::Video);
    engine.setMediaAssetEndBehavior(id, EndBehavior(behaviour));
    // The same clip is shown either behind the slides or as the live slide, and the end behaviour
    // acts on the place where it is playing.
    if (background)
        engine.setBackgroundMediaAsset(id);
    else
        engine.presentMediaAsset(id);
    // No video is really played. Reporting the end by url stands for what a player would do.
    engine.reportVideoEnded(u"/m/clip.mp4"_s);
    QCOMPARE(liveSource(engine), blank ? QString() : live); // a blanked output shows a blank slide
    QCOMPARE(engine.blank, blank);
    QCOMPARE(engine.backgroundMedia.url, backgroundAfter);
}

void MediaPlayoutTest::oneEntryLoopNeverBlanks()
{
    KelvaneEngine engine;
    const QString id = addAsset(engine, u"/m/clip.mp4"_s, MediaAssetKind::Video);
    // Black would blank the output at the end of the clip if the run did not take over, so a
    // missed restart shows up as a blank.
    engine.setMediaAssetEndBehavior(id, EndBehavior::Black);
    const QString playlist = playlistOf(engine, {id}, PlayThrough{PlayOrder::InOrder, true, 1});
    MediaPlayout& playout = *engine.mediaPlayout;
    playout.playEntry(playlist, 0);
    for (int loop = 0; loop < 3; ++loop) {
        // A fresh spy for each pass, so that every single end of the clip has to bring its own
        // liveChanged and an earlier one cannot count for it.
        QSignalSpy live(&engine, &KelvaneEngine::liveChanged);
        engine.reportVideoEnded(u"/m/clip.mp4"_s);
        QVERIFY(!live.isEmpty()); // went live again: the decoder restarts it
        QVERIFY(!engine.blank);
        QCOMPARE(liveSource(engine), u"/m/clip.mp4"_s);
        QCOMPARE(playout.runningPlaylistId, playlist);
    }
    // Replaying the entry goes back to its first cue; three repeats add nothing to the running
    // order.
    QCOMPARE(engine.runningOrder.size(), 1);
}

void MediaPlayoutTest::videoEndsAdvanceTheRun()
{
    KelvaneEngine engine;
    const QString clip = addAsset(engine, u"/m/clip.mp4"_s, MediaAssetKind::Video);
    const QString motion = addAsset(engine, u"/m/loop.mov"_s, MediaAssetKind::Motion);
    const QString picture = addAsset(engine, u"/m/p.jpg"_s, MediaAssetKind::Photo);
    engine.setMediaAssetEndBehavior(clip, EndBehavior::Black);
    const QString playlist = playlistOf(engine, {clip, motion, picture}, PlayThrough{PlayOrder::InOrder, false, 1});
    // playlistOf has put all entries on the foreground; the motion clip is moved to the background
    // so that the run changes layer halfway.
    engine.setPlaylistForegroundAsset(playlist, motion, false);
    MediaPlayout& playout = *engine.mediaPlayout;
    playout.playEntry(playlist, 0);
    QVERIFY(!playout.dwellTimer.isActive()); // videos end by themselves
    engine.reportVideoEnded(u"/m/other.mp4"_s); // another video: nothing
    QCOMPARE(playout.entryIndex, 0);

    // The run moves to its next entry, and this takes the place of the Black behaviour set on the
    // clip above.
    engine.reportVideoEnded(u"/m/clip.mp4"_s);
    QVERIFY(!engine.blank); // moved on: no end behaviour
    QCOMPARE(playout.entryIndex, 1);
    QCOMPARE(engine.backgroundMedia.url, u"/m/loop.mov"_s);
    QVERIFY(engine.backgroundMedia.loops); // loops in the background: the run rests on it
    QVERIFY(!playout.dwellTimer.isActive());
    // The clip is still on air over the background; its end comes once.
    engine.reportVideoEnded(u"/m/loop.mov"_s);
    // A reported end moves the run on from the looping background clip as well, to the picture at
    // index 2.
    QCOMPARE(playout.entryIndex, 2);
    QCOMPARE(liveSource(engine), u"/m/p.jpg"_s);
    // Pictures have no end of their own, so here the dwell timer takes over. When it fires, the
    // last entry is done and the run stops, as looping is off.
    QVERIFY(playout.dwellTimer.isActive());
    QTRY_COMPARE_WITH_TIMEOUT(playout.runningPlaylistId, QString(), kStep);
}

// A dwell set past what a millisecond timer holds waits the longest it can, never a
// wrapped or negative interval.
void MediaPlayoutTest::overlongDwellIsHeld()
{
    KelvaneEngine engine;
    const QString picture = addAsset(engine, u"/m/p.jpg"_s, MediaAssetKind::Photo);
    // 3e6 seconds are 3,000,000,000 milliseconds, more than the 2,147,483,647 an int can hold. The
    // interval is therefore expected at the largest whole number of seconds that fits, 2,147,483.
    const QString playlist = playlistOf(engine, {picture}, PlayThrough{PlayOrder::InOrder, false, 3e6});
    MediaPlayout& playout = *engine.mediaPlayout;
    playout.playEntry(playlist, 0);
    QVERIFY(playout.dwellTimer.isActive());
    QCOMPARE(playout.dwellTimer.interval(), 2147483000);
}

void MediaPlayoutTest::playEntryWithoutPlayThroughPresentsOnce()
{
    KelvaneEngine engine;
    const QStringList ids{addAsset(engine, u"/m/1.jpg"_s, MediaAssetKind::Photo),
                          addAsset(engine, u"/m/2.jpg"_s, MediaAssetKind::Photo)};
    const QString playlist = playlistOf(engine, ids, std::nullopt, false);
    MediaPlayout& playout = *engine.mediaPlayout;
    QSignalSpy running(&playout, &MediaPlayout::runningChanged);
    playout.playEntry(playlist, 1);
    QCOMPARE(engine.backgroundMedia.url, u"/m/2.jpg"_s); // not marked foreground
    QVERIFY(playout.runningPlaylistId.isEmpty());
    QVERIFY(!playout.dwellTimer.isActive());
    // Two entries have the indexes 0 and 1, so 2 is just past the end. This call and the one with
    // an unknown playlist must do nothing, without a signal.
    playout.playEntry(playlist, 2);
    playout.playEntry(u"none"_s, 0);
    QCOMPARE(running.size(), 0);

    // startFrom needs a playlist with play-through that lists the asset.
    engine.setPlaylistPlayThrough(playlist, PlayThrough{PlayOrder::InOrder, false, 1});
    // Starts from an asset instead of an index: the second asset is found at entry 1 and its dwell
    // begins.
    playout.startFrom(ids.at(1), playlist);
    QCOMPARE(playout.entryIndex, 1);
    QVERIFY(playout.dwellTimer.isActive());
    // An empty playlist id stops the run in progress.
    playout.startFrom(ids.at(1), QString());
    QVERIFY(playout.runningPlaylistId.isEmpty());
    // One signal for the start and one for the stop.
    QCOMPARE(running.size(), 2);
}

void MediaPlayoutTest::audioAndDecksAreNotPresented()
{
    KelvaneEngine engine;
    const QString song = addAsset(engine, u"/m/s.mp3"_s, MediaAssetKind::Audio);
    const QString deck = addAsset(engine, u"/m/d.pdf"_s, MediaAssetKind::Slides);
    const QString playlist = playlistOf(engine, {song, deck}, PlayThrough{PlayOrder::InOrder, false, 1});
    MediaPlayout& playout = *engine.mediaPlayout;
    QSignalSpy audio(&playout, &MediaPlayout::audioRequested);
    // An audio entry does not go on air. The playout asks for it with a signal that carries the
    // asset id, and whoever listens has to play it.
    playout.playEntry(playlist, 0);
    QCOMPARE(audio.size(), 1);
    QCOMPARE(audio.first().first().toString(), song);
    playout.playEntry(playlist, 1);
    QVERIFY(!engine.liveCue());
    QVERIFY(engine.backgroundMedia.url.isEmpty());
    // The run has the deck as its current entry, but nothing is shown and no timer is running, so
    // it does not move on by itself.
    QCOMPARE(playout.currentAssetId, deck); // rests on it
    QVERIFY(!playout.dwellTimer.isActive());
}

void MediaPlayoutTest::triggerSlideStartsItsPlaylist()
{
    KelvaneEngine engine;
    const QStringList ids{addAsset(engine, u"/m/1.jpg"_s, MediaAssetKind::Photo),
                          addAsset(engine, u"/m/2.jpg"_s, MediaAssetKind::Photo)};
    // The entries are not on the foreground, so a started run is seen in backgroundMedia.
    const QString playlist = playlistOf(engine, ids, PlayThrough{PlayOrder::InOrder, false, 1}, false);
    Cue cue = namedCue(0, 2);
    // The trigger sits on the second slide, which leaves the first one free for going somewhere
    // else and coming back.
    cue.slides[1].playlistTrigger = playlist;
    engine.appendCue(cue);
    MediaPlayout& playout = *engine.mediaPlayout;

    // Blanked beforehand, so this also checks that a trigger works when going live is what ends
    // the blanking.
    engine.setBlank(true);
    engine.goLiveAt(0, 1); // going live ends blanking
    QCOMPARE(playout.runningPlaylistId, playlist);
    QCOMPARE(engine.backgroundMedia.url, u"/m/1.jpg"_s);

    // The same slide seen again starts nothing; a restart needs another slide first.
    playout.stop();
    // The signal is sent by hand with no change of slide, as happens when something else about the
    // output changes. A playlist that was stopped must not start again because of it.
    emit engine.liveChanged();
    QVERIFY(playout.runningPlaylistId.isEmpty());
    engine.goLiveAt(0, 0);
    engine.goLiveAt(0, 1);
    QCOMPARE(playout.runningPlaylistId, playlist);
}

void MediaPlayoutTest::engineStopsTheRunningPlaylist()
{
    KelvaneEngine engine;
    const QStringList ids{addAsset(engine, u"/m/1.jpg"_s, MediaAssetKind::Photo)};
    const QString first = playlistOf(engine, ids, PlayThrough{PlayOrder::InOrder, true, 1});
    const QString second = playlistOf(engine, ids, PlayThrough{PlayOrder::InOrder, true, 1});
    MediaPlayout& playout = *engine.mediaPlayout;
    playout.playEntry(first, 0);
    // Taking the play-through from a playlist that is not running must leave the other one alone.
    engine.setPlaylistPlayThrough(second, std::nullopt); // not the running one
    QCOMPARE(playout.runningPlaylistId, first);
    // Changing the play-through is not the same as removing it: the run goes on with the new
    // settings.
    engine.setPlaylistPlayThrough(first, PlayThrough{PlayOrder::Shuffle, true, 2});
    QCOMPARE(playout.runningPlaylistId, first);
    engine.setPlaylistPlayThrough(first, std::nullopt);
    QVERIFY(playout.runningPlaylistId.isEmpty());

    // The play-through of this playlist was removed above, and without one playEntry would start
    // no run for the deletion to stop.
    engine.setPlaylistPlayThrough(second, PlayThrough{PlayOrder::InOrder, true, 1});
    playout.playEntry(second, 0);
    engine.deleteMediaPlaylist(second);
    QVERIFY(playout.runningPlaylistId.isEmpty());
    // The timer must be stopped too, or it would fire later for a playlist that no longer exists.
    QVERIFY(!playout.dwellTimer.isActive());
}

QTEST_GUILESS_MAIN(MediaPlayoutTest)
#include "tst_mediaplayout.moc"
