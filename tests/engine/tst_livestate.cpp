// What the outputs are given: the live-change record on the engine clock, the live slide
// with the song credit line, and the live-picture settings (scripture, video loop and
// mute, lyric scrolling, scroll speed).
#include "EngineTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "engine/songs/SongCreditLine.h"
#include "engine/songs/SongCreditPlacement.h"
#include "model/service/Song.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace enginetest;

namespace {

// Three sections of one line each, which become three slides: index 0 is Verse 1, 1 is Chorus, 2
// is Verse 2. The credit patterns and slide indexes in the tests count on this. No id is set here,
// so tests read song.id from the returned song.
Song morningLight()
{
    Song song;
    song.title = u"Morning Light"_s;
    song.artist = u"Harbour Choir"_s;
    song.copyright = u"Public Domain"_s;
    song.ccli = u"12345"_s;
    for (const QString& label : {u"Verse 1"_s, u"Chorus"_s, u"Verse 2"_s}) {
        SongSection section;
        section.label = label;
        section.lines = {label + u" line"_s};
        song.sections.append(section);
    }
    return song;
}

Cue videoCue(const QString& source)
{
    Cue cue;
    cue.kind = CueKind::Media;
    Slide slide;
    slide.kind = SlideKind::Video;
    slide.source = source;
    cue.slides = {slide};
    return cue;
}

// Sets the field and sends the signal by hand, because assigning the field announces nothing. The
// signal goes out even when the url is the same as before, and
// liveChangeAfterAMoveWithoutCrossfade depends on that.
void putBackground(KelvaneEngine& engine, const QString& url)
{
    engine.backgroundMedia.url = url;
    emit engine.backgroundMediaChanged();
}

} // namespace

class LiveStateTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useApplicationNames(); }
    // Qt Test calls this before each test function and again before each data row, so rows do not
    // build on what an earlier row stored.
    void init() { resetLibrary(); }

    void liveChangeKinds();
    void liveChangeAfterAMoveWithoutCrossfade();
    void creditLineOfASong();
    void creditPlacement_data();
    void creditPlacement();
    void creditLineText_data();
    void creditLineText();
    void creditPlacementSetting();
    void presentScriptureReusesTheCue();
    void takeSongLiveAddsTheSongCue();
    void liveVideoLoopAndMute();
    void lyricScrollingAndScrollSpeed();
};

void LiveStateTest::liveChangeKinds()
{
    KelvaneEngine engine;
    qint64 now = 1'000'000;
    // The engine reads the time through this reference, so the test moves time by changing now. No
    // real waiting is involved, and the limits of a fade can be hit to the millisecond.
    engine.clock = [&] { return now; };
    Cue faded = namedCue(0, 2);
    // A transition of its own, so the record can be seen to carry the cue's transition and not a
    // default.
    faded.transition = CueTransition{TransitionStyle::Crossfade, 400};
    engine.runningOrder = {faded, namedCue(1, 1, CueKind::Announcement)};

    engine.goLive(0);
    QCOMPARE(engine.latestLiveChange.serial, 1);
    QCOMPARE(engine.latestLiveChange.kind, int(LiveChange::LiveMoved));
    QCOMPARE(engine.latestLiveChange.startedAtMs, now);
    QCOMPARE(engine.latestLiveChange.cueKind, std::optional(CueKind::Custom));
    QCOMPARE(engine.latestLiveChange.transition, faded.transition);

    // One second is well past the 400 ms crossfade, so the move has finished before the blank
    // starts.
    now += 1000;
    engine.setBlank(true);
    QCOMPARE(engine.latestLiveChange.serial, 2);
    QCOMPARE(engine.latestLiveChange.kind, int(LiveChange::BlankChanged));
    // A blank change names no cue kind, although a cue is still live underneath.
    QCOMPARE(engine.latestLiveChange.cueKind, std::nullopt);
    const qint64 blankedAt = now;

    // The blank crossfade (120 ms) is still running: it keeps its record.
    now += 60;
    putBackground(engine, u"/media/loop.mp4"_s);
    QCOMPARE(engine.latestLiveChange.serial, 2);
    QCOMPARE(engine.latestLiveChange.startedAtMs, blankedAt);

    // Now 60 + 100 = 160 ms after the blank, past its 120 ms, so the background gets a record of
    // its own with a new start time.
    now += 100;
    putBackground(engine, u"/media/other.mp4"_s);
    QCOMPARE(engine.latestLiveChange.serial, 3);
    QCOMPARE(engine.latestLiveChange.kind, int(LiveChange::BackgroundChanged));
    QCOMPARE(engine.latestLiveChange.startedAtMs, now);

    // A change that leaves cue, slide and blanked state as they were records nothing.
    engine.setScrollSpeed(2.5);
    QCOMPARE(engine.latestLiveChange.serial, 3);

    now += 10;
    // Unblanking makes serial 4 and the move serial 5, both at the same clock time. Unlike a
    // background change, neither is held back by a fade that is still running.
    engine.setBlank(false);
    engine.next();
    QCOMPARE(engine.latestLiveChange.serial, 5);
    QCOMPARE(engine.latestLiveChange.kind, int(LiveChange::LiveMoved));

    // Nothing live afterwards: the change carries the cue that left.
    engine.goLive(1);
    now += 10;
    engine.clear();
    QCOMPARE(engine.latestLiveChange.kind, int(LiveChange::LiveMoved));
    QCOMPARE(engine.latestLiveChange.cueKind, std::optional(CueKind::Announcement));
    QCOMPARE(engine.latestLiveChange.startedAtMs, now);
    QCOMPARE(engine.lastLiveState.cueId, QString());
    // With no cue live, the state handed to the outputs counts as blanked, though setBlank(false)
    // was the last blank call.
    QVERIFY(engine.lastLiveState.blanked);
}

void LiveStateTest::liveChangeAfterAMoveWithoutCrossfade()
{
    KelvaneEngine engine;
    // The clock stands still until the last step, so elapsed time cannot explain the results
    // before it. What decides whether a background change replaces the move's record is whether
    // that move fades at all.
    qint64 now = 5000;
    engine.clock = [&] { return now; };
    engine.runningOrder = {namedCue(0, 2, CueKind::Song), namedCue(1, 1)};

    // Songs cut: a background right after the move is its own change.
    engine.goLive(0);
    putBackground(engine, u"/media/a.mp4"_s);
    QCOMPARE(engine.latestLiveChange.kind, int(LiveChange::BackgroundChanged));

    // Another kind of cue fades for 180 ms unless the background shows through it.
    engine.goLive(1);
    QCOMPARE(engine.latestLiveChange.kind, int(LiveChange::LiveMoved));
    // The background set above, a.mp4, is still in place and shows through the custom cue. The
    // move therefore had no fade to protect, and this change is recorded at once.
    putBackground(engine, u"/media/b.mp4"_s);
    QCOMPARE(engine.latestLiveChange.kind, int(LiveChange::BackgroundChanged));

    // Cleared without the signal, so this step alone is not announced as a background change.
    // Going to the song first makes the second goLive a real move between cues, this time with no
    // background behind it.
    engine.backgroundMedia.url.clear();
    engine.goLive(0);
    engine.goLive(1);
    putBackground(engine, QString()); // cleared: nothing shows through
    QCOMPARE(engine.latestLiveChange.kind, int(LiveChange::LiveMoved));
    // Exactly 180 ms after the move the fade counts as over. The url is empty before and after the
    // next call, so the signal alone is enough to record a background change.
    now += 180;
    putBackground(engine, QString());
    QCOMPARE(engine.latestLiveChange.kind, int(LiveChange::BackgroundChanged));
}

void LiveStateTest::creditLineOfASong()
{
    KelvaneEngine engine;
    const Song song = morningLight();
    engine.songs = {song};
    engine.addSongCue(song.id);
    engine.goLive(0);

    Slide first = engine.liveSlide();
    QVERIFY(first.isSongSlide);
    QCOMPARE(first.creditLine, u"Morning Light \u2014 Harbour Choir \u00b7 Public Domain \u00b7 CCLI Song # 12345"_s);
    // The credit is worked out when liveSlide() is called. Neither the raw live slide nor the
    // slide stored in the running order may pick it up, or it would be saved with the cue.
    QVERIFY(engine.rawLiveSlide().creditLine.isEmpty()); // set only on the shown copy
    QVERIFY(engine.runningOrder.first().slides.first().creditLine.isEmpty());

    // The default placement credits the first slide only, so the second is still a song slide but
    // has no credit line.
    engine.next();
    const Slide second = engine.liveSlide();
    QVERIFY(second.isSongSlide);
    QVERIFY(second.creditLine.isEmpty());

    // Blanked, the outputs get a blank slide without credit.
    engine.goLive(0);
    engine.setBlank(true);
    QCOMPARE(engine.liveSlide().kind, SlideKind::Blank);
    QVERIFY(engine.liveSlide().creditLine.isEmpty());

    // A song cue whose id names no library song has no credit.
    engine.setBlank(false);
    // Renaming the library song leaves the cue pointing at an id that no longer exists. The slide
    // stays a song slide, since that follows from the cue's kind and not from finding the song.
    engine.songs.first().id = u"another"_s;
    QVERIFY(engine.liveSlide().isSongSlide);
    QVERIFY(engine.liveSlide().creditLine.isEmpty());

    // Only song cues' text slides are song slides.
    engine.runningOrder.first().kind = CueKind::Custom;
    QVERIFY(!engine.liveSlide().isSongSlide);
}

void LiveStateTest::creditPlacement_data()
{
    QTest::addColumn<int>("placement");
    QTest::addColumn<QString>("credited"); // one digit per arranged slide
    // The digits follow slide order: "100" means a credit on Verse 1 and none on Chorus or Verse
    // 2.
    QTest::newRow("first slide") << int(SongCreditPlacement::FirstSlide) << u"100"_s;
    QTest::newRow("last slide") << int(SongCreditPlacement::LastSlide) << u"001"_s;
    QTest::newRow("first and last") << int(SongCreditPlacement::FirstAndLast) << u"101"_s;
    QTest::newRow("every slide") << int(SongCreditPlacement::EverySlide) << u"111"_s;
    QTest::newRow("none") << int(SongCreditPlacement::None) << u"000"_s;
}

void LiveStateTest::creditPlacement()
{
    QFETCH(int, placement);
    QFETCH(QString, credited);
    KelvaneEngine engine;
    const Song song = morningLight();
    engine.songs = {song};
    engine.addSongCue(song.id);
    engine.setSongCreditPlacement(SongCreditPlacement(placement));
    QString seen;
    for (int i = 0; i < 3; ++i) {
        // Each slide is taken live in turn and adds one digit, so FirstAndLast builds "1", "10"
        // and then "101".
        engine.goLive(0, i);
        seen += engine.liveSlide().creditLine.isEmpty() ? u'0' : u'1';
    }
    QCOMPARE(seen, credited);
    // A slide index left past the end reads as the last slide.
    engine.liveSlideIndex = 9;
    // With three slides, index 9 reads as index 2, so the last digit decides: "001" expects a
    // credit here and "100" expects none.
    QCOMPARE(engine.liveSlide().creditLine.isEmpty(), credited.back() == u'0');
}

void LiveStateTest::creditLineText_data()
{
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<QString>("ccli");
    QTest::addColumn<QString>("expected");
    // Spaces around the artist and the number are trimmed before the parts are joined.
    QTest::newRow("all parts") << u" Harbour Choir "_s << u"Public Domain"_s << u" 12345 "_s
                               << u"Morning Light \u2014 Harbour Choir \u00b7 Public Domain \u00b7 CCLI Song # 12345"_s;
    // A missing part takes its separator with it: without an artist there is no dash, and without
    // a number no trailing dot.
    QTest::newRow("no artist") << QString() << u"Public Domain"_s << QString()
                               << u"Morning Light \u00b7 Public Domain"_s;
    QTest::newRow("no copyright") << u"Harbour Choir"_s << u"  "_s << u"12345"_s
                                  << u"Morning Light \u2014 Harbour Choir \u00b7 CCLI Song # 12345"_s;
    QTest::newRow("number alone") << u" "_s << QString() << u"12345"_s << QString();
}

void LiveStateTest::creditLineText()
{
    QFETCH(QString, artist);
    QFETCH(QString, copyright);
    QFETCH(QString, ccli);
    QFETCH(QString, expected);
    QCOMPARE(songCreditLine(u"Morning Light"_s, artist, copyright, ccli), expected);
}

void LiveStateTest::creditPlacementSetting()
{
    QCOMPARE(songCreditPlacementFromWord(u"firstAndLast"_s), SongCreditPlacement::FirstAndLast);
    // The stored words are case sensitive. "LastSlide" with a capital L is unknown and falls back
    // to the first slide, and so does an enum value out of range when it is turned into a word.
    QCOMPARE(songCreditPlacementFromWord(u"LastSlide"_s), SongCreditPlacement::FirstSlide);
    QCOMPARE(songCreditPlacementWord(SongCreditPlacement(9)), u"firstSlide"_s);

    {
        // This engine is destroyed at the end of the block, so the one after it has to read the
        // placement from the settings and cannot share any memory with it.
        KelvaneEngine engine;
        QCOMPARE(engine.songCreditPlacement, SongCreditPlacement::FirstSlide);
        QSignalSpy changed(&engine, &KelvaneEngine::songCreditPlacementChanged);
        QSignalSpy live(&engine, &KelvaneEngine::liveChanged);
        // Setting the value it already has sends nothing; only the change to None below is
        // counted.
        engine.setSongCreditPlacement(SongCreditPlacement::FirstSlide);
        QVERIFY(changed.isEmpty());
        engine.setSongCreditPlacement(SongCreditPlacement::None);
        QCOMPARE(changed.size(), 1);
        QVERIFY(live.isEmpty());
        QCOMPARE(QSettings().value(u"song/creditPlacement"_s).toString(), u"none"_s);
    }
    KelvaneEngine restarted;
    QCOMPARE(restarted.songCreditPlacement, SongCreditPlacement::None);
}

void LiveStateTest::presentScriptureReusesTheCue()
{
    KelvaneEngine engine;
    engine.runningOrder = {namedCue(0, 1)};
    SignalLog log(engine);
    engine.presentScripture(u"John 3:16"_s, u"KJV"_s, {u"For God so loved the world"_s});
    // The first signal belongs to the cue added to the running order. The repeat further down adds
    // none, so there the list starts with lowerThirdStateChanged.
    QCOMPARE(log.names, (QStringList{u"presentationChanged"_s, u"lowerThirdStateChanged"_s, u"liveChanged"_s}));
    QCOMPARE(engine.runningOrder.size(), 2);
    // The reference is good only until the running order next changes, so it is not used after the
    // second presentScripture call.
    const Cue& cue = engine.runningOrder.at(1);
    QCOMPARE(cue.kind, CueKind::Scripture);
    QCOMPARE(cue.title, u"John 3:16"_s);
    QCOMPARE(cue.slides.size(), 1);
    QCOMPARE(cue.slides.first().kind, SlideKind::Scripture);
    QCOMPARE(cue.slides.first().translation, u"KJV"_s);
    // Scripture text is kept in verses; lines stays empty.
    QVERIFY(cue.slides.first().lines.isEmpty());
    QCOMPARE(engine.liveCueIndex, 1);

    // The same passage again goes live on the cue it made, whatever the verses say.
    engine.goLive(0);
    log.names.clear();
    // A cue is matched by reference and translation. The new words are dropped, and the cue keeps
    // the verses it was made with.
    engine.presentScripture(u"John 3:16"_s, u"KJV"_s, {u"other words"_s});
    QCOMPARE(log.names, (QStringList{u"lowerThirdStateChanged"_s, u"liveChanged"_s}));
    QCOMPARE(engine.runningOrder.size(), 2);
    QCOMPARE(engine.liveCueIndex, 1);
    QCOMPARE(engine.runningOrder.at(1).slides.first().verses, QStringList{u"For God so loved the world"_s});

    // Another translation of the same reference is a different passage, so a third cue is added at
    // index 2 and goes live.
    engine.presentScripture(u"John 3:16"_s, u"ESV"_s, {u"For God so loved the world,"_s});
    QCOMPARE(engine.runningOrder.size(), 3);
    QCOMPARE(engine.liveCueIndex, 2);
}

void LiveStateTest::takeSongLiveAddsTheSongCue()
{
    KelvaneEngine engine;
    const Song song = morningLight();
    engine.songs = {song};
    engine.runningOrder = {namedCue(0, 1)};
    // The song is not in the running order yet, so its cue is appended at index 1 and goes live on
    // its third slide, Verse 2.
    engine.takeSongLive(song.id, 2);
    QCOMPARE(engine.runningOrder.size(), 2);
    QCOMPARE(engine.liveCueIndex, 1);
    QCOMPARE(engine.liveSlideIndex, 2);
    QCOMPARE(engine.rawLiveSlide().sectionLabel, u"Verse 2"_s);

    engine.takeSongLive(song.id, 0); // already there: no second cue
    QCOMPARE(engine.runningOrder.size(), 2);
    QCOMPARE(engine.liveSlideIndex, 0);

    QSignalSpy live(&engine, &KelvaneEngine::liveChanged);
    // The spy starts after the earlier calls, so it shows that an unknown song id leaves the live
    // state alone.
    engine.takeSongLive(u"unknown"_s, 0);
    QVERIFY(live.isEmpty());
}

void LiveStateTest::liveVideoLoopAndMute()
{
    KelvaneEngine engine;
    Cue picture = namedCue(0, 0, CueKind::Media);
    Slide image;
    image.kind = SlideKind::Image;
    image.source = u"/media/photo.jpg"_s;
    picture.slides = {image};
    MediaAsset asset;
    asset.kind = MediaAssetKind::Video;
    // The third cue uses this same url as its source. That match is what makes its video a library
    // asset, while loose.mp4 matches nothing.
    asset.url = u"/media/library.mp4"_s;
    engine.mediaLibrary.assets = {asset};
    engine.runningOrder = {picture, videoCue(u"/media/loose.mp4"_s), videoCue(asset.url)};

    QVERIFY(!engine.setLiveVideoMuted(true)); // nothing live
    engine.goLive(0);
    SignalLog log(engine);
    // An image is live, so both calls return false and send no signal.
    QVERIFY(!engine.setLiveVideoMuted(true));
    QVERIFY(!engine.setLiveVideoLoop(false));
    QVERIFY(log.names.isEmpty());

    // A file outside the library: the cue's own slide.
    engine.goLive(1);
    log.names.clear();
    QVERIFY(engine.setLiveVideoLoop(false));
    QVERIFY(engine.setLiveVideoMuted(false));
    // One signal for each edit and no mediaChanged, because the library is not touched.
    QCOMPARE(log.names, (QStringList{u"liveChanged"_s, u"liveChanged"_s}));
    QVERIFY(!engine.runningOrder.at(1).slides.first().loops);
    QVERIFY(!engine.runningOrder.at(1).slides.first().muted);

    // A library asset: the asset's loop mode, which reaches the live slide too.
    engine.goLive(2);
    log.names.clear();
    QVERIFY(engine.setLiveVideoLoop(false));
    // The library is announced before the live state. Loop mode Once on the asset matches loops ==
    // false on the slide, and Loop matches true.
    QCOMPARE(log.names, (QStringList{u"mediaChanged"_s, u"liveChanged"_s}));
    QCOMPARE(engine.mediaLibrary.assets.first().loopMode, LoopMode::Once);
    QVERIFY(!engine.runningOrder.at(2).slides.first().loops);
    QVERIFY(engine.setLiveVideoLoop(true));
    QCOMPARE(engine.mediaLibrary.assets.first().loopMode, LoopMode::Loop);
    QVERIFY(engine.runningOrder.at(2).slides.first().loops);

    // Both edits reach the store.
    QCOMPARE(engine.store.loadMediaLibrary().first().loopMode, LoopMode::Loop);
    // This is the mute edit made earlier on the loose file, read back from the stored running
    // order.
    QVERIFY(!engine.store.loadRunningOrder().at(1).slides.first().muted);
}

void LiveStateTest::lyricScrollingAndScrollSpeed()
{
    KelvaneEngine engine;
    engine.runningOrder = {namedCue(0, 2, CueKind::Song)};
    SignalLog log(engine);
    // Both signals go out even though no cue has this id.
    engine.setCueLyricScrolling(u"unknown"_s, true);
    QCOMPARE(log.names, (QStringList{u"presentationChanged"_s, u"liveChanged"_s}));
    engine.setCueLyricScrolling(engine.runningOrder.first().id, true);
    QVERIFY(engine.runningOrder.first().lyricsScroll);

    log.names.clear();
    engine.setScrollSpeed(0.0);
    QVERIFY(log.names.isEmpty());
    engine.setScrollSpeed(1.5);
    // NaN is not equal to itself, so setting it twice counts as two changes. With 1.5 that makes
    // three signals, while the call with 0.0 sent none.
    engine.setScrollSpeed(std::nan(""));
    engine.setScrollSpeed(std::nan(""));
    QCOMPARE(log.names.size(), 3);
}

QTEST_GUILESS_MAIN(LiveStateTest)
#include "tst_livestate.moc"
