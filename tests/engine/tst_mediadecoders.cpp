// The two media decoders on one engine, with clips made by ffmpeg and played on a private
// PulseAudio server: posters and frames of the live video, ends of videos that play once
// and loop, blanking, the background yielding to foreground media, errors, throttled state
// reports, transport without a source, and the audio output following the router.
#include "common/MediaClips.h"
#include "common/PulseSinks.h"

#include "EngineTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "engine/audio/AudioRouter.h"
#include "engine/media/MediaDecoder.h"
#include "model/JsonRead.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace ryx::test;

namespace {

// A null image is a valid entry: it is how a decoder clears its picture.
struct Handout {
    QImage image;
    MediaFit fit = MediaFit::Fill;
    QThread* thread = nullptr;
};

// Every picture one decoder handed out, in order.
class HandoutLog : public QObject {
public:
    explicit HandoutLog(MediaDecoder* decoder)
    {
        // The log is the context object, so the connection ends with it. The decoders outlive each
        // test and would otherwise call into a destroyed log.
        connect(decoder, &MediaDecoder::frameReady, this, [this](const QImage& image, MediaFit fit) {
            entries.append({image, fit, QThread::currentThread()});
        });
    }

    // Counts real pictures only. Clears stay in entries, so entries.size() can be larger than this
    // number.
    int frames() const
    {
        int count = 0;
        for (const Handout& entry : entries)
            count += entry.image.isNull() ? 0 : 1;
        return count;
    }
    // Waits with qWait because frames arrive through the event loop, which a plain sleep would
    // block. The count is the total since the log was made, so a caller who wants new frames adds
    // to an earlier total. On a timeout it returns false and leaves the failure to the caller.
    bool waitFrames(int count, int timeoutMs = 10000) const
    {
        QDeadlineTimer deadline(timeoutMs);
        while (frames() < count && !deadline.hasExpired())
            QTest::qWait(10);
        return frames() >= count;
    }
    // An empty log gives false: having handed out nothing is not the same as having cleared the
    // picture.
    bool lastIsNull() const { return !entries.isEmpty() && entries.last().image.isNull(); }

    QList<Handout> entries;
};

// Looks at the middle pixel only and allows each channel to be off by up to 15, since lossy
// formats shift colours. For pure red, a red channel of 240 still passes and 239 does not. A null
// image has no pixel to read and matches no colour.
bool isColor(const QImage& image, QColor expected)
{
    if (image.isNull())
        return false;
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    return qAbs(c.red() - expected.red()) < 16 && qAbs(c.green() - expected.green()) < 16
           && qAbs(c.blue() - expected.blue()) < 16;
}

// Muted unless asked otherwise, so only the audio test opens a sound stream. The source is stored
// exactly as given, path or URL.
Cue videoCue(const QString& source, bool loops, bool muted = true, MediaFit fit = MediaFit::Fill)
{
    Cue cue;
    cue.kind = CueKind::Media;
    cue.title = source;
    Slide slide;
    slide.kind = SlideKind::Video;
    slide.source = source;
    slide.loops = loops;
    slide.muted = muted;
    slide.fit = fit;
    cue.slides = {slide};
    return cue;
}

} // namespace

// One engine serves all the tests, because the decoders exist once per process and stay with the
// first engine attached to them. State such as the running order and the assets therefore carries
// over from test to test.
class MediaDecodersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void posterThenFramesWithFit();
    void playOnceEndsOnceWithStoredSource();
    void loopingVideoNeverEnds();
    void blankStopsUnblankRestarts();
    void backgroundVideoLoopsOrEnds_data();
    void backgroundVideoLoopsOrEnds();
    void backgroundYieldsToForeground();
    void truncatedClipReportsOnceAndKeepsPicture();
    void backgroundStills();
    void positionReportsThrottled();
    void transportWithoutSourceDoesNothing();
    void audioFollowsFrontOfHouse();

private:
    QString file(const QString& name) const { return m_dir.filePath(name); }
    void goLiveOn(const Cue& cue)
    {
        m_engine->appendCue(cue);
        // The running order keeps growing across the tests, so the cue just appended is found as
        // the last one and not by a fixed index.
        m_engine->goLive(int(m_engine->runningOrder.size()) - 1, 0);
    }
    QString addAsset(const QString& url, MediaAssetKind kind, LoopMode loop = LoopMode::Unset)
    {
        MediaAsset asset;
        asset.id = newId();
        asset.name = QFileInfo(url).fileName();
        asset.url = url;
        asset.kind = kind;
        asset.loopMode = loop;
        return m_engine->addMediaAsset(asset);
    }

    // Members are destroyed in reverse order, so the engine goes before the sinks and the folder
    // its clips are in. The two decoder pointers are borrowed from MediaDecoder and are not
    // deleted here.
    QTemporaryDir m_dir;
    PulseSinks m_sinks;
    std::unique_ptr<KelvaneEngine> m_engine;
    MediaDecoder* m_primary = nullptr;
    MediaDecoder* m_secondary = nullptr;
};

void MediaDecodersTest::initTestCase()
{
    // The names and the empty library have to be set up before the engine is built, since the
    // engine opens its store on construction.
    enginetest::useApplicationNames();
    enginetest::resetLibrary();
    QVERIFY(m_dir.isValid());
    // The numbers are width, height, frames per second and seconds. The tests' waits are derived
    // from these lengths, so changing a clip means changing its waits too.
    makeVideo(file(u"p30.mp4"_s), {1920, 1080, 30, 1.0});
    makeVideo(file(u"p60.mp4"_s), {1920, 1080, 60, 1.5});
    makeVideo(file(u"half.mp4"_s), {320, 180, 30, 0.5});
    makeVideo(file(u"two.mp4"_s), {320, 180, 30, 2.0});
    makeVideo(file(u"tone.mp4"_s), {320, 180, 30, 3.0, true});
    // Solid colours let a test tell from one pixel which picture was handed out.
    makeSolidPicture(file(u"poster.png"_s), QColor(255, 0, 0), 64, 36);
    makeSolidPicture(file(u"still-blue.jpg"_s), QColor(0, 0, 255));
    makeSolidPicture(file(u"still-green.jpg"_s), QColor(0, 255, 0));
    truncateCopy(file(u"two.mp4"_s), file(u"trunc.mp4"_s), 3000);
    m_sinks.plug(u"foh"_s);
    m_sinks.plug(u"foh2"_s);
    // A new sink shows up with a delay. The last one plugged is waited for, so that the devices
    // are there before the engine and its audio start.
    QVERIFY(PulseSinks::waitListed(u"foh2"_s, true));

    m_engine = std::make_unique<KelvaneEngine>();
    m_primary = MediaDecoder::primary();
    m_secondary = MediaDecoder::secondary();
    QCOMPARE(m_primary, MediaDecoder::primary());
    QCOMPARE(m_primary->kind(), 0);
    QCOMPARE(m_secondary->kind(), 1);
    m_primary->attachEngine(m_engine.get());
    m_secondary->attachEngine(m_engine.get());
    // A second engine is ignored: the decoders follow the first for the process.
    KelvaneEngine other;
    m_primary->attachEngine(&other);
    // Null must not detach the decoders either: the tests that follow rely on them still following
    // m_engine. The local engine above is gone when this function returns, so a decoder that had
    // switched to it would be left with a dangling pointer.
    m_primary->attachEngine(nullptr);
}

void MediaDecodersTest::init()
{
    // Nothing on air, no background, both decoders idle and their pictures cleared.
    m_engine->clear();
    // Gives stops and clears that are still on their way time to arrive now. Otherwise they would
    // land in the log or the spies of the next test.
    QTest::qWait(150);
}

// Runs after a failed test as well, where a QVERIFY has returned early and left media playing.
void MediaDecodersTest::cleanup()
{
    m_engine->clear();
    QTest::qWait(150);
}

void MediaDecodersTest::posterThenFramesWithFit()
{
    const QString clip = file(u"p30.mp4"_s);
    const QString id = addAsset(clip, MediaAssetKind::Video);
    m_engine->setMediaAssetThumbnail(id, file(u"poster.png"_s), 1000);
    // Set before presenting, because the fit is handed out with each picture, the poster included.
    m_engine->setMediaAssetScaling(id, MediaFit::Stretch);
    HandoutLog log(m_primary);
    m_engine->presentMediaAsset(id);
    // Invalid frames before the first real one leave the poster up.
    auto* sink = m_primary->findChild<QVideoSink*>();
    QVERIFY(sink);
    sink->setVideoFrame(QVideoFrame());
    sink->setVideoFrame(QVideoFrame());

    // Six pictures are the poster and at least five video frames, enough to see that nothing was
    // cleared in between.
    QVERIFY(log.waitFrames(6));
    QVERIFY2(isColor(log.entries.first().image, Qt::red), "the poster comes first");
    for (int i = 1; i < log.entries.size(); ++i) {
        const Handout& entry = log.entries.at(i);
        QVERIFY2(!entry.image.isNull(), "nothing cleared the poster or the picture");
        QCOMPARE(entry.fit, MediaFit::Stretch);
        QCOMPARE(entry.thread, QCoreApplication::instance()->thread());
    }
    const QImage frame = log.entries.last().image;
    // The poster is only 64 by 36, so this size proves that the last picture came from the video.
    QCOMPARE(frame.size(), QSize(1920, 1080));
    QVERIFY(!isColor(frame, Qt::red));
    QCOMPARE(log.entries.first().fit, MediaFit::Stretch);

    // Once real frames show, an invalid one clears the live picture.
    m_engine->videoPause();
    QTRY_VERIFY(!m_engine->videoPlaying());
    QTest::qWait(100);
    sink->setVideoFrame(QVideoFrame());
    QTRY_VERIFY(log.lastIsNull());
}

void MediaDecodersTest::playOnceEndsOnceWithStoredSource()
{
    // The source is written as a URL on purpose: videoEnded has to report the text stored in the
    // slide, not a local path made from it.
    const QString source = u"file://"_s + file(u"half.mp4"_s);
    QSignalSpy ended(m_engine.get(), &KelvaneEngine::videoEnded);
    HandoutLog log(m_primary);
    goLiveOn(videoCue(source, false));
    QVERIFY(ended.wait(10000));
    // More than twice the clip's half second, so a repeated end or an unwanted second run would be
    // counted by now.
    QTest::qWait(1200);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.at(0).at(0).toString(), source);
    QVERIFY(log.frames() > 0);

    // Going live again on the ended video plays it again.
    const int frames = log.frames();
    // The cue is still the live one and its source has not changed, so this only works if going
    // live restarts a video that has ended.
    m_engine->goLive(int(m_engine->runningOrder.size()) - 1, 0);
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 2, 10000);
    QVERIFY(log.frames() > frames);
}

void MediaDecodersTest::loopingVideoNeverEnds()
{
    QSignalSpy ended(m_engine.get(), &KelvaneEngine::videoEnded);
    HandoutLog log(m_primary);
    goLiveOn(videoCue(file(u"half.mp4"_s), true));
    QVERIFY(log.waitFrames(1));
    QTest::qWait(1500); // three lengths of the clip
    QCOMPARE(ended.size(), 0);
    const int before = log.frames();
    QTRY_VERIFY(log.frames() > before + 3); // still playing
}

void MediaDecodersTest::blankStopsUnblankRestarts()
{
    HandoutLog log(m_primary);
    QSignalSpy state(m_engine.get(), &KelvaneEngine::videoStateChanged);
    goLiveOn(videoCue(file(u"two.mp4"_s), true));
    // Playing past 600 ms first makes the check at the end meaningful: a report below 400 ms can
    // then come only from a restart, not from resuming.
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->videoPositionMs() >= 600, 10000);

    m_engine->setBlank(true);
    // No event loop runs between the two calls, so the picture has to be cleared inside setBlank
    // itself. Late frames are covered by the 300 ms wait further down.
    QVERIFY(log.lastIsNull());
    QTRY_VERIFY(!m_engine->videoPlaying());
    const int framesWhileBlank = log.frames();
    QTest::qWait(300);
    QCOMPARE(log.frames(), framesWhileBlank);
    QVERIFY(log.lastIsNull());

    state.clear();
    m_engine->setBlank(false);
    QVERIFY(log.waitFrames(framesWhileBlank + 1));
    QTRY_VERIFY(!state.isEmpty());
    bool restarted = false;
    // Each report holds playing, position in ms and duration in ms, in that order.
    for (const QList<QVariant>& report : state)
        restarted = restarted || (report.at(0).toBool() && report.at(1).toLongLong() < 400);
    QVERIFY2(restarted, "the video plays again from its start");
}

void MediaDecodersTest::backgroundVideoLoopsOrEnds_data()
{
    QTest::addColumn<int>("loopMode");
    // Serves as the expected number of videoEnded signals and, as zero or not, as the switch for
    // the checks that follow.
    QTest::addColumn<int>("ends");
    QTest::newRow("loop mode unset loops") << int(LoopMode::Unset) << 0;
    QTest::newRow("loop mode once ends") << int(LoopMode::Once) << 1;
}

void MediaDecodersTest::backgroundVideoLoopsOrEnds()
{
    QFETCH(int, loopMode);
    QFETCH(int, ends);
    const QString clip = file(u"half.mp4"_s);
    const QString id = addAsset(clip, MediaAssetKind::Video, LoopMode(loopMode));
    m_engine->setMediaAssetLoopMode(id, LoopMode(loopMode));
    QSignalSpy ended(m_engine.get(), &KelvaneEngine::videoEnded);
    HandoutLog log(m_secondary);
    m_engine->setBackgroundMediaAsset(id);
    QVERIFY(log.waitFrames(1));
    // Over three lengths of the half-second clip: a looping one has wrapped several times without
    // an end, and one set to play once has ended exactly once.
    QTest::qWait(1800);
    QCOMPARE(ended.size(), ends);
    if (ends)
        QCOMPARE(ended.at(0).at(0).toString(), clip);
    // A looping background still moves; one that ended keeps its last picture.
    const int before = log.frames();
    QTest::qWait(300);
    // Both rows use this line. When looping, new frames and ends == 0 are both true; after a
    // single run both are false.
    QCOMPARE(log.frames() > before, ends == 0);
    QVERIFY(!log.lastIsNull());
}

void MediaDecodersTest::backgroundYieldsToForeground()
{
    const QString id = addAsset(file(u"two.mp4"_s), MediaAssetKind::Video);
    HandoutLog background(m_secondary);
    m_engine->setBackgroundMediaAsset(id);
    QVERIFY(background.waitFrames(3));

    goLiveOn(videoCue(file(u"half.mp4"_s), true));
    // The background is cleared within goLive, before any event is processed, so the two videos do
    // not show together.
    QVERIFY(background.lastIsNull());
    const int stopped = background.frames();
    QTest::qWait(400);
    QCOMPARE(background.frames(), stopped);

    m_engine->setBlank(true); // blanking takes the foreground media off the air
    // Counts on from the frames seen before the foreground took over, so only a background that
    // really plays again can satisfy it.
    QVERIFY(background.waitFrames(stopped + 3));
    QCOMPARE(m_engine->effectiveBackgroundMedia().url, file(u"two.mp4"_s));
}

void MediaDecodersTest::truncatedClipReportsOnceAndKeepsPicture()
{
    HandoutLog log(m_primary);
    goLiveOn(videoCue(file(u"two.mp4"_s), true));
    QVERIFY(log.waitFrames(2));
    QSignalSpy errors(m_engine.get(), &KelvaneEngine::mediaError);
    // Marks where the broken clip's part of the log starts. From here on no null picture may
    // appear: a file that fails to open must not blank the screen.
    const int handedOut = int(log.entries.size());
    goLiveOn(videoCue(file(u"trunc.mp4"_s), true));
    // The back end reports a file it cannot open while the source is being set.
    QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 10000);
    // Time for a second report of the same failure, which would raise the count to 2.
    QTest::qWait(800);
    QCOMPARE(errors.size(), 1);
    const QString why = errors.at(0).at(0).toString();
    // The prefix "trunc.mp4: " is 11 characters long, so a longer text means a reason follows the
    // file name.
    QVERIFY2(why.startsWith(u"trunc.mp4: "_s) && why.size() > 11, qPrintable(why));
    for (int i = handedOut; i < log.entries.size(); ++i)
        QVERIFY2(!log.entries.at(i).image.isNull(), "the last live picture stays up");
}

void MediaDecodersTest::backgroundStills()
{
    const QString blue = addAsset(file(u"still-blue.jpg"_s), MediaAssetKind::Photo);
    const QString green = addAsset(file(u"still-green.jpg"_s), MediaAssetKind::Photo);
    const QString missing = addAsset(file(u"gone.jpg"_s), MediaAssetKind::Photo);
    QSignalSpy errors(m_engine.get(), &KelvaneEngine::mediaError);
    HandoutLog log(m_secondary);

    // Only the picture that is still the background when it has loaded shows.
    m_engine->setBackgroundMediaAsset(blue);
    m_engine->setBackgroundMediaAsset(green);
    QVERIFY(log.waitFrames(1));
    QTest::qWait(200);
    QCOMPARE(log.frames(), 1);
    QVERIFY(isColor(log.entries.last().image, Qt::green));

    // A new fit alone re-sends the picture.
    m_engine->setMediaAssetScaling(green, MediaFit::Tile);
    // Setting the same asset again is what carries the new fit to the decoder. The picture is the
    // same, so only the fit of the last entry tells that it was sent again.
    m_engine->setBackgroundMediaAsset(green);
    QTRY_COMPARE(log.entries.last().fit, MediaFit::Tile);
    QVERIFY(isColor(log.entries.last().image, Qt::green));
    QCOMPARE(errors.size(), 0);

    m_engine->setBackgroundMediaAsset(missing);
    QVERIFY(errors.wait(5000));
    QCOMPARE(errors.at(0).at(0).toString(), u"gone.jpg"_s);
    // A missing still clears the background, unlike a broken foreground video, which keeps the
    // last live picture.
    QVERIFY(log.lastIsNull());
}

void MediaDecodersTest::positionReportsThrottled()
{
    QSignalSpy state(m_engine.get(), &KelvaneEngine::videoStateChanged);
    HandoutLog log(m_primary);
    goLiveOn(videoCue(file(u"p60.mp4"_s), false));
    QSignalSpy ended(m_engine.get(), &KelvaneEngine::videoEnded);
    QVERIFY(ended.wait(15000));
    QVERIFY(log.frames() > 10);
    // Once playing with its duration known, every report moves by 200 ms or more.
    int first = 0;
    // Skips the start-up reports, where playing and duration are still changing and reports may
    // follow each other closely.
    while (first < state.size() && !(state.at(first).at(0).toBool() && state.at(first).at(2).toLongLong() > 0))
        ++first;
    int steady = 0;
    for (int i = first + 1; i < state.size(); ++i) {
        // A pair counts only if both reports say playing, so the change at the end of the clip is
        // not held to the 200 ms rule.
        if (!state.at(i).at(0).toBool() || !state.at(i - 1).at(0).toBool())
            continue;
        const qint64 step = qAbs(state.at(i).at(1).toLongLong() - state.at(i - 1).at(1).toLongLong());
        QVERIFY2(step >= 200, qPrintable(u"a report %1 ms after the last"_s.arg(step)));
        ++steady;
    }
    // Keeps the loop from passing without having compared anything. A clip of 1.5 s has room for
    // about seven steps of 200 ms, so three leaves a margin for slow machines.
    QVERIFY(steady >= 3);
    QCOMPARE(state.last().at(2).toLongLong(), m_engine->videoDurationMs());
}

void MediaDecodersTest::transportWithoutSourceDoesNothing()
{
    QSignalSpy state(m_engine.get(), &KelvaneEngine::videoStateChanged);
    HandoutLog log(m_primary);
    m_engine->videoPlay();
    m_engine->videoTogglePlay();
    m_engine->videoSeek(1000);
    // Long enough for a delayed report or a late start to show. Neither the state nor the picture
    // may change when there is nothing to play.
    QTest::qWait(400);
    QCOMPARE(state.size(), 0);
    QCOMPARE(log.entries.size(), 0);
    QVERIFY(!m_engine->videoPlaying());
}

void MediaDecodersTest::audioFollowsFrontOfHouse()
{
    AudioRouter* router = AudioRouter::instance();
    router->setRoleDevice(FrontOfHouse, "foh");
    QTest::qWait(600); // the router's debounce
    // Not muted, so a sound stream is opened, and looping, so the three-second tone is still
    // playing when the device changes.
    goLiveOn(videoCue(file(u"tone.mp4"_s), true, false));
    QTRY_COMPARE_WITH_TIMEOUT(PulseSinks::streamsPerSink().value(u"foh"_s), 1, 10000);

    router->setRoleDevice(FrontOfHouse, "foh2");
    // The device changes in mid-play. One stream on the new sink and none on the old one shows
    // that the sound moved and was not doubled.
    QTRY_COMPARE_WITH_TIMEOUT(PulseSinks::streamsPerSink().value(u"foh2"_s), 1, 10000);
    QTRY_COMPARE(PulseSinks::streamsPerSink().value(u"foh"_s), 0);
    // The router is a shared instance, so the device chosen here is taken back rather than left
    // set.
    router->setRoleDevice(FrontOfHouse, QByteArray());
}

KELVANE_PULSE_TEST_MAIN(MediaDecodersTest)

#include "tst_mediadecoders.moc"
