// The stage display: which layout it shows, the live values of its linked elements, when
// it goes black, where the countdown and the quick message go, the media picture over the
// whole window, the display it picks, and its two bounded picture caches.
#include "common/OffscreenDisplay.h"
#include "engine/KelvaneEngine.h"
#include "engine/media/MediaDecoder.h"
#include "engine/media/SlideMediaPictures.h"
#include "engine/media/SlideMediaThumbnail.h"
#include "engine/screens/StageLayoutForOutput.h"
#include "output/OutputSettings.h"
#include "output/power/KeepAwake.h"
#include "output/windows/StageDisplayWindow.h"
#include "render/slides/SlideLayerCache.h"
#include "render/stage/StageLayoutPainting.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Builds an engine on the stack, fills its fields directly, opens a StageDisplayWindow on it and
// compares texts, cache sizes or grabbed pixels. Two kinds of work end later than the call that
// starts them: layouts drawn in a worker, which picture() waits for, and files read by
// SlideMediaPictures::shared(), which tests hold back, release and poll for. Flat colours let a
// pixel count tell which picture the window shows. The reader, the decoders, the settings and the
// displays are shared by the whole process, so init() puts back what a test may have changed.
// Fields written directly emit nothing, so a change a window must notice goes through goLiveAt or
// a signal emitted by hand.
constexpr qint64 kNowMs = 1'780'000'000'000; // a fixed engine clock
// Far from the red, green and black of the other pictures, so a pixel count separates layout from
// picture.
const QColor kLayoutBlue(0, 0, 200);

Slide textSlide(const QString& line)
{
    Slide slide;
    slide.lines = {line};
    return slide;
}

// The source is stored as given; callers pass a file URL, or an empty string for a slide without a
// source.
Slide imageSlide(const QString& source)
{
    Slide slide;
    slide.kind = SlideKind::Image;
    slide.source = source;
    return slide;
}

Cue cueOf(const QList<Slide>& slides, CueKind kind = CueKind::Custom, const QString& title = u"Cue"_s)
{
    Cue cue;
    cue.title = title;
    cue.kind = kind;
    cue.slides = slides;
    return cue;
}

// Sets the three fields and emits no signal. Most callers use it before the window exists; one
// made earlier must be told or asked directly. A cue of -1 means nothing is live.
void putLive(KelvaneEngine& engine, const QList<Cue>& order, int cue, int slide)
{
    engine.runningOrder = order;
    engine.liveCueIndex = cue;
    engine.liveSlideIndex = slide;
}

// The frame is in the layout's 1920 x 1080 canvas, not in window pixels. In a 640 x 360 window a
// frame of 1800 x 420 is drawn 600 x 140.
StageElement linked(StageObjectSource source, const QRectF& frame, double fontSize)
{
    StageElement element;
    element.type = StageElementType::LinkedText;
    element.source = source;
    element.frame = frame;
    element.fontSize = fontSize;
    return element;
}

// A blue layout of the given elements, made the engine's only one.
void useLayout(KelvaneEngine& engine, const QList<StageElement>& elements)
{
    StageLayout layout;
    layout.id = u"probe"_s;
    layout.backgroundColor = kLayoutBlue;
    layout.objects = elements;
    engine.stageLayouts = {layout};
    engine.activeStageLayoutId = layout.id;
    // The list was replaced directly, so the signal is sent by hand for whoever already listens to
    // the engine.
    emit engine.stageLayoutsChanged();
}

// Pixels of the region that differ from the colour by more than a little.
int pixelsUnlike(const QImage& image, const QRect& region, const QColor& colour)
{
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <= in both loops.
    // The region has to lie within the image.
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The three channel differences are added up and 24 still counts as alike: (8, 8, 208)
            // against the layout blue is exactly 24, (9, 8, 208) is counted.
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                    + std::abs(c.blue() - colour.blue())
                > 24)
                ++count;
        }
    }
    return count;
}

// The mirrored program is drawn ahead in a worker; what the window shows once it is.
QImage picture(StageDisplayWindow& window)
{
    // Without this wait the grab could still show the drawing from before the last change.
    finishPreparedSlideLayers();
    // One pixel format for the grabs, so they can be compared directly with images the tests paint
    // themselves.
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Side by side at 1280x720, the first primary.
bool setDisplays(const QStringList& names)
{
    // The list's size before each append gives the next left edge: 0, 1280, 2560.
    QList<test::FakeDisplay> displays;
    for (const QString& name : names)
        displays.append({name, QRect(1280 * int(displays.size()), 0, 1280, 720)});
    return test::setDisplays(displays);
}

void saveImage(const QString& path, const QColor& colour)
{
    // 32 x 18 has the same shape as the 320 x 180 and 640 x 360 windows, so the picture can fill
    // them without bars.
    QImage image(32, 18, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path));
}

// Names an engine state for a row of textForSource; arrange() turns it into fields.
enum class Scene {
    Countdown725,
    CountdownEnded,
    Deadline4500,
    NoEndTime,
    ChorusLast,
    ChorusSecond,
    ImageFile,
    ImageNoSource,
    Scripture,
    EndOfCue,
    NothingLive,
};

// Puts the engine into one state and leaves the rest as constructed. It runs before the window is
// made, so nothing has to be signalled.
void arrange(KelvaneEngine& engine, Scene scene, const QString& folder)
{
    // Taken from the same constant as the engine's clock, so the remaining seconds come out exact.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(kNowMs);
    Cue chorus = cueOf({textSlide(u"verse 1"_s), textSlide(u"chorus"_s), textSlide(u"verse 2"_s)}, CueKind::Song);
    Arrangement arrangement;
    arrangement.name = u"Live"_s;
    // Indexes into the three slides, making four steps: verse 1, chorus, verse 2, chorus. A live
    // slide index counts these steps, not the slides.
    arrangement.order = {0, 1, 2, 1};
    chorus.arrangements = {arrangement};
    chorus.activeArrangementId = arrangement.id;
    Slide verses;
    verses.kind = SlideKind::Scripture;
    verses.verses = {u"In the beginning."_s, u"And the earth was void."_s};
    switch (scene) {
    case Scene::Countdown725:
        engine.countdown.active = true;
        engine.countdown.endsAt = now.addSecs(725);
        engine.autoAdvanceDeadline = now.addSecs(30); // the countdown wins
        break;
    case Scene::CountdownEnded:
        engine.countdown.active = true;
        // Ten seconds in the past: the text has to stop at 0:00 and not go negative.
        engine.countdown.endsAt = now.addSecs(-10);
        break;
    case Scene::Deadline4500:
        // No countdown is active here, so the timer falls back to the auto-advance deadline.
        engine.autoAdvanceDeadline = now.addSecs(4500);
        break;
    case Scene::NoEndTime:
        engine.countdown.active = true; // active, but no valid end
        break;
    case Scene::ChorusLast:
        // Step 3 of the arrangement is slide 1, the chorus, shown as the fourth of four.
        putLive(engine, {chorus}, 0, 3);
        break;
    case Scene::ChorusSecond:
        // Step 1 is the same chorus, but the step after it is 2, so the next text is verse 2.
        putLive(engine, {chorus}, 0, 1);
        break;
    case Scene::ImageFile:
        putLive(engine, {cueOf({imageSlide(QUrl::fromLocalFile(folder + u"/x.png"_s).toString())})}, 0, 0);
        break;
    case Scene::ImageNoSource:
        putLive(engine, {cueOf({imageSlide(QString())})}, 0, 0);
        break;
    case Scene::Scripture:
        // Both cues hold the same verses and differ in title, so the expected references can only
        // come from the cue titles.
        putLive(engine,
                {cueOf({verses}, CueKind::Scripture, u"Genesis 1:1-2"_s),
                 cueOf({verses}, CueKind::Scripture, u"Genesis 1:3"_s)},
                0, 0);
        break;
    case Scene::EndOfCue:
        // The last step of the song, with another cue behind it: the next text has to cross into
        // that cue.
        putLive(engine, {chorus, cueOf({textSlide(u"welcome"_s)})}, 0, 3);
        break;
    case Scene::NothingLive:
        // The running order is not empty, so the empty texts follow from the live index of -1.
        putLive(engine, {chorus}, -1, 0);
        break;
    }
}

} // namespace

class StageWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        QVERIFY(m_files.isValid());
        saveImage(m_files.filePath(u"x.png"_s), Qt::red);
        // The file exists and has a picture's suffix but cannot be decoded, which is a different
        // case from a missing file.
        QFile broken(m_files.filePath(u"broken.png"_s));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        // Remembered before any test changes it, so that init() can put it back.
        m_recheckMs = SlideMediaPictures::shared()->recheckAfterMs();
    }

    // A test that failed with reads held or its own recheck age leaves neither to the next.
    void init()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        QSettings().clear();
        // Back to a single display, since displayChoice() leaves three behind.
        QVERIFY(setDisplays({u"main"_s}));
        SlideMediaPictures* pictures = SlideMediaPictures::shared();
        pictures->setReadsHeld(false);
        pictures->setRecheckAfterMs(m_recheckMs);
    }

    void layoutChoice_data()
    {
        QTest::addColumn<QString>("outputLayoutId");
        QTest::addColumn<QString>("activeId");
        QTest::addColumn<QStringList>("layoutIds");
        QTest::addColumn<QString>("expected");
        const QStringList ab{u"a"_s, u"b"_s};
        QTest::newRow("output's own") << u"b"_s << u"a"_s << ab << u"b"_s;
        // The active layout b is second in the list, so this row would fail if an unset id simply
        // took the first.
        QTest::newRow("unset: active") << QString() << u"b"_s << ab << u"b"_s;
        // An unknown id is not treated like an unset one: it gives the first layout, a, although b
        // is active.
        QTest::newRow("unknown: first") << u"zzz"_s << u"b"_s << ab << u"a"_s;
        // With no layouts at all the ids no longer matter, and a layout named default is returned.
        QTest::newRow("none: built-in") << u"a"_s << u"a"_s << QStringList() << u"default"_s;
    }
    void layoutChoice()
    {
        QFETCH(QString, outputLayoutId);
        QFETCH(QString, activeId);
        QFETCH(QStringList, layoutIds);
        QFETCH(QString, expected);
        KelvaneEngine engine;
        // Another output with its own layout stands first in the list, so the stage record has to
        // be found by its id.
        Output other;
        other.id = u"stage-2"_s;
        other.stageDisplayLayoutID = u"a"_s;
        Output stage;
        stage.id = u"stage"_s;
        stage.stageDisplayLayoutID = outputLayoutId;
        engine.screenModel.outputs = {other, stage};
        engine.stageLayouts.clear();
        for (const QString& id : layoutIds) {
            StageLayout layout;
            layout.id = id;
            engine.stageLayouts.append(layout);
        }
        engine.activeStageLayoutId = activeId;
        QCOMPARE(stageLayoutForOutput(engine, u"stage"_s).id, expected);
        StageDisplayWindow window(&engine);
        // The window is not told its output id, yet it has to reach the same layout as the lookup
        // for "stage".
        QCOMPARE(window.layout().id, expected);
    }

    void textForSource_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<StageObjectSource>("source");
        QTest::addColumn<QString>("expected");
        using S = StageObjectSource;
        // 725 s is 12 x 60 + 5, hence 12:05.
        QTest::newRow("timer 725 s") << Scene::Countdown725 << S::Timer << u"12:05"_s;
        QTest::newRow("timer past its end") << Scene::CountdownEnded << S::Timer << u"0:00"_s;
        // 4500 s is 75 minutes; the minutes run past 59 and no hours appear.
        QTest::newRow("timer 4500 s of auto-advance") << Scene::Deadline4500 << S::Timer << u"75:00"_s;
        QTest::newRow("timer without an end") << Scene::NoEndTime << S::Timer << QString();
        // Counts the four steps of the arrangement, although the song has three slides.
        QTest::newRow("count on a repeated chorus") << Scene::ChorusLast << S::SlideCount << u"Slide 4 of 4"_s;
        QTest::newRow("current on a repeated chorus") << Scene::ChorusLast << S::CurrentSlide << u"chorus"_s;
        QTest::newRow("next after the first chorus") << Scene::ChorusSecond << S::NextSlide << u"verse 2"_s;
        QTest::newRow("next at the cue's end") << Scene::EndOfCue << S::NextSlide << u"welcome"_s;
        // The cue index 0 is shown as 1.
        QTest::newRow("playlist") << Scene::EndOfCue << S::Playlist << u"Cue 1 of 2"_s;
        // The name is the last part of the path; the folder does not appear.
        QTest::newRow("image file") << Scene::ImageFile << S::CurrentSlide << u"[ Image ]  x.png"_s;
        QTest::newRow("image without source") << Scene::ImageNoSource << S::CurrentSlide << u"[ Image ]"_s;
        QTest::newRow("verses joined") << Scene::Scripture << S::ScriptureVerse
                                       << u"In the beginning. And the earth was void."_s;
        QTest::newRow("reference") << Scene::Scripture << S::ScriptureReference << u"Genesis 1:1-2"_s;
        QTest::newRow("next reference") << Scene::Scripture << S::NextScriptureReference << u"Genesis 1:3"_s;
        // The song cue has a title too, but it is not a reference because the cue is not
        // scripture.
        QTest::newRow("no reference off scripture") << Scene::ChorusLast << S::ScriptureReference << QString();
        QTest::newRow("nothing live: current") << Scene::NothingLive << S::CurrentSlide << QString();
        QTest::newRow("nothing live: count") << Scene::NothingLive << S::SlideCount << QString();
        QTest::newRow("nothing live: next") << Scene::NothingLive << S::NextSlide << QString();
    }
    void textForSource()
    {
        QFETCH(Scene, scene);
        QFETCH(StageObjectSource, source);
        QFETCH(QString, expected);
        KelvaneEngine engine;
        // Replaces the real clock, so the timer texts do not depend on when the test runs.
        engine.clock = [] { return kNowMs; };
        arrange(engine, scene, m_files.path());
        StageDisplayWindow window(&engine);
        QCOMPARE(window.textForSource(source), expected);
    }

    void clockAndServiceName()
    {
        KelvaneEngine engine;
        engine.clock = [] { return kNowMs; };
        engine.serviceName = u"Evening Praise"_s;
        engine.quickScreen = {true, u"Wrap up"_s, 0};
        StageDisplayWindow window(&engine);
        // The expected text is converted to local time as well, so the test holds in any time
        // zone.
        QCOMPARE(window.textForSource(StageObjectSource::SystemClock),
                 QDateTime::fromMSecsSinceEpoch(kNowMs).toLocalTime().toString(u"h:mm"_s));
        QCOMPARE(window.textForSource(StageObjectSource::PresentationName), u"Evening Praise"_s);
        QCOMPARE(window.textForSource(StageObjectSource::StageMessage), u"Wrap up"_s);
        // Changed without a signal: textForSource reads the engine when it is called.
        engine.quickScreen.target = 2; // audience only
        QCOMPARE(window.textForSource(StageObjectSource::StageMessage), QString());
    }

    void blankByClearTarget_data()
    {
        QTest::addColumn<bool>("blank");
        // 0 is every output, 1 the audience, 2 the stage. The quick screen's target and the
        // countdown's route use 2 for the audience instead.
        QTest::addColumn<int>("clearTarget");
        QTest::addColumn<bool>("quickShown");
        QTest::addColumn<bool>("black");
        QTest::newRow("blank all") << true << 0 << false << true;
        QTest::newRow("blank stage only") << true << 2 << false << true;
        QTest::newRow("blank audience only") << true << 1 << false << false;
        // A quick message keeps the stage from going black even when every output is blanked.
        QTest::newRow("blank all, quick screen up") << true << 0 << true << false;
        QTest::newRow("not blank") << false << 0 << false << false;
    }
    void blankByClearTarget()
    {
        QFETCH(bool, blank);
        QFETCH(int, clearTarget);
        QFETCH(bool, quickShown);
        QFETCH(bool, black);
        KelvaneEngine engine;
        useLayout(engine, {});
        engine.blank = blank;
        engine.clearTarget = clearTarget;
        engine.quickScreen = {quickShown, u"Hold"_s, 0};
        StageDisplayWindow window(&engine);
        window.resize(480, 270);
        // The corner lies outside the message card, so it shows the layout or black. The window is
        // never shown; grabbing it draws it all the same.
        const QColor corner = picture(window).pixelColor(2, 2);
        // The blue only has to pass 60, not reach 200, because a quick message dims what lies
        // under it.
        if (black)
            QCOMPARE(corner, QColor(Qt::black));
        else
            QVERIFY2(corner.blue() > 60 && corner.red() < 30, qPrintable(corner.name()));
    }

    // The timer element sits top left, the countdown card goes bottom right.
    void countdownRoutes_data()
    {
        QTest::addColumn<int>("route");
        QTest::addColumn<bool>("onStage");
        QTest::newRow("every output") << 0 << true;
        QTest::newRow("stage only") << 1 << true;
        QTest::newRow("audience only") << 2 << false;
    }
    void countdownRoutes()
    {
        QFETCH(int, route);
        QFETCH(bool, onStage);
        KelvaneEngine engine;
        engine.clock = [] { return kNowMs; };
        // The window is half the canvas in each direction, so this frame covers 450 x 240 pixels,
        // the region counted below.
        useLayout(engine, {linked(StageObjectSource::Timer, {0, 0, 900, 480}, 300)});
        engine.countdown.active = true;
        engine.countdown.endsAt = QDateTime::fromMSecsSinceEpoch(kNowMs).addSecs(725);
        // The route travels in the countdown's style field.
        engine.countdown.style = route;
        StageDisplayWindow window(&engine);
        window.resize(960, 540);
        const QImage image = picture(window);
        const int timerElement = pixelsUnlike(image, {0, 0, 450, 240}, kLayoutBlue);
        const int card = pixelsUnlike(image, {600, 340, 360, 200}, kLayoutBlue);
        // The two exclude each other: when the card is on stage the timer element is empty, and
        // when the countdown is for the audience alone the element shows the time.
        QCOMPARE(timerElement > 200, !onStage);
        QCOMPARE(card > 200, onStage);
    }

    void mediaFrameFillsWindowUnderQuickMessage()
    {
        KelvaneEngine engine;
        useLayout(engine, {});
        engine.quickScreen = {true, u"Hold the last chorus"_s, 1};
        StageDisplayWindow window(&engine);
        window.resize(640, 360);
        QImage red(64, 36, QImage::Format_RGB32);
        red.fill(Qt::red);
        // Frames are sent by emitting the decoder's signal, so no file has to be opened or
        // decoded.
        MediaDecoder* background = MediaDecoder::secondary();

        emit background->frameReady(red, MediaFit::Stretch); // hidden: dropped
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Still blue after the window is up: the frame sent while it was hidden was not kept for
        // later.
        QVERIFY(picture(window).pixelColor(2, 2).blue() > 60);

        emit background->frameReady(red, MediaFit::Stretch);
        QImage image = picture(window);
        // A stretched picture has to reach all four corners; one fitted with bars would leave some
        // of them blue.
        for (const QPoint p : {QPoint(2, 2), QPoint(637, 2), QPoint(2, 357), QPoint(637, 357)}) {
            const QColor c = image.pixelColor(p);
            QVERIFY2(c.red() > 100 && c.blue() < 30 && c.green() < 30, qPrintable(c.name())); // dimmed red
        }
        // The middle is compared with the dimmed red of the corner, not with pure red, so the
        // count finds the card and not the dimming.
        QVERIFY(pixelsUnlike(image, {220, 130, 200, 100}, image.pixelColor(2, 2)) > 200); // the message card

        // An empty image stands for the end of the picture, and the layout comes back.
        emit background->frameReady(QImage(), MediaFit::Stretch); // the picture ended
        QVERIFY(picture(window).pixelColor(2, 2).blue() > 60);
    }

    // The live video's frame goes before the background's while a video slide is live.
    void liveVideoBeforeBackground()
    {
        KelvaneEngine engine;
        useLayout(engine, {});
        Slide video;
        video.kind = SlideKind::Video;
        // The file need not exist, since the frames come from the signals below.
        video.source = u"file:///nowhere/clip.mp4"_s;
        video.fit = MediaFit::Stretch;
        putLive(engine, {cueOf({video, textSlide(u"after"_s)})}, 0, 0);
        StageDisplayWindow window(&engine);
        window.resize(320, 180);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QImage green(16, 9, QImage::Format_RGB32);
        green.fill(Qt::green);
        QImage red(16, 9, QImage::Format_RGB32);
        red.fill(Qt::red);
        emit MediaDecoder::primary()->frameReady(green, MediaFit::Stretch);
        // The background's frame arrives last and still does not show, so the order of arrival
        // does not decide.
        emit MediaDecoder::secondary()->frameReady(red, MediaFit::Stretch);
        QCOMPARE(picture(window).pixelColor(160, 90), QColor(Qt::green));

        // The index is written directly, so liveChanged has to be emitted for the window to
        // notice.
        engine.liveSlideIndex = 1; // a text slide: the live video's frame is dropped
        emit engine.liveChanged();
        // No new red frame was sent: the one received while the video was live had been kept and
        // now shows.
        QCOMPARE(picture(window).pixelColor(160, 90), QColor(Qt::red));
        emit MediaDecoder::secondary()->frameReady(QImage(), MediaFit::Stretch);
    }

    void slideThumbnail_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("file");       // in the test folder; empty: no source
        QTest::addColumn<QStringList>("assets"); // "<url form>:<thumbnail file>" in library order
        QTest::addColumn<QSize>("expected");     // empty: null
        const int image = int(SlideKind::Image);
        const int video = int(SlideKind::Video);
        // The file exists and could be read; the slide's kind alone makes the result null.
        QTest::newRow("text slide") << int(SlideKind::Text) << u"x.png"_s << QStringList() << QSize();
        // The 32 x 18 picture is scaled to fit a square of 100: 100 x 18 / 32 is 56.25, so 56
        // high.
        QTest::newRow("image within the square") << image << u"x.png"_s << QStringList() << QSize(100, 56);
        QTest::newRow("image missing") << image << u"gone.png"_s << QStringList() << QSize();
        QTest::newRow("image unreadable") << image << u"broken.png"_s << QStringList() << QSize();
        QTest::newRow("no source") << image << QString() << QStringList() << QSize();
        // clip.mp4 is never created; the picture comes from the thumbnail file of the asset with
        // the same address.
        QTest::newRow("video: asset's thumbnail") << video << u"clip.mp4"_s << QStringList{u"url:x.png"_s}
                                                  << QSize(100, 56);
        // The slide names the video by file URL and the asset by plain path, and the two still
        // have to match.
        QTest::newRow("video: asset by plain path") << video << u"clip.mp4"_s << QStringList{u"path:x.png"_s}
                                                    << QSize(100, 56);
        // The first matching asset has no thumbnail, and the second, which has one, is not tried.
        QTest::newRow("video: first asset decides") << video << u"clip.mp4"_s
                                                    << QStringList{u"url:"_s, u"url:x.png"_s} << QSize();
        QTest::newRow("video: thumbnail missing") << video << u"clip.mp4"_s << QStringList{u"url:gone.png"_s}
                                                  << QSize();
        QTest::newRow("video: no asset") << video << u"clip.mp4"_s << QStringList() << QSize();
    }
    void slideThumbnail()
    {
        QFETCH(int, kind);
        QFETCH(QString, file);
        QFETCH(QStringList, assets);
        QFETCH(QSize, expected);
        KelvaneEngine engine;
        const QString path = file.isEmpty() ? QString() : m_files.filePath(file);
        engine.mediaLibrary.assets.clear();
        for (const QString& entry : assets) {
            MediaAsset asset;
            asset.id = u"ma-%1"_s.arg(engine.mediaLibrary.assets.size());
            // Either prefix describes the same file; it only chooses whether the asset stores it
            // as a URL or as a path.
            asset.url = entry.startsWith(u"url:"_s) ? QUrl::fromLocalFile(path).toString() : path;
            // Everything after the first colon, so "url:" gives an empty name and an asset without
            // a thumbnail.
            const QString thumbnail = entry.section(u':', 1);
            asset.thumbnailPath = thumbnail.isEmpty() ? QString() : m_files.filePath(thumbnail);
            engine.mediaLibrary.assets.append(asset);
        }
        Slide slide = imageSlide(path.isEmpty() ? QString() : QUrl::fromLocalFile(path).toString());
        // The helper makes an image slide; the row's kind replaces that.
        slide.kind = SlideKind(kind);
        // Read off the GUI thread: null at first, then the picture once the read is over.
        slideMediaThumbnail(engine, slide, 100);
        // Also passes at once for rows that start no read, so a null below is the final answer and
        // not a read still under way.
        QTRY_VERIFY(!SlideMediaPictures::shared()->busy());
        const QPixmap thumbnail = slideMediaThumbnail(engine, slide, 100);
        QCOMPARE(thumbnail.isNull(), expected.isEmpty());
        if (!expected.isEmpty())
            QCOMPARE(thumbnail.size(), expected);
    }

    // The next slide's picture is read off the GUI thread; the window shows it once read.
    void slidePictureArrivesLater()
    {
        // An earlier test may have left x.png in the cache, and then there would be no read to
        // hold back.
        clearSlideMediaThumbnails();
        SlideMediaPictures* pictures = SlideMediaPictures::shared();
        // Held before the window exists, so its first request is already caught.
        pictures->setReadsHeld(true);
        KelvaneEngine engine;
        useLayout(engine, {linked(StageObjectSource::NextSlide, QRectF(0, 0, 1920, 1080), 60)});
        const QString x = QUrl::fromLocalFile(m_files.filePath(u"x.png"_s)).toString();
        putLive(engine, {cueOf({textSlide(u"now"_s), imageSlide(x)})}, 0, 0);
        StageDisplayWindow window(&engine);
        window.resize(320, 180);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool ticked = false;
        // The timer fires only if the event loop runs, so a GUI thread waiting for the file would
        // fail the next line.
        QTimer::singleShot(0, &window, [&] { ticked = true; });
        QTRY_VERIFY(ticked);
        QVERIFY(pictures->busy());
        const QRect all(QPoint(0, 0), window.size());
        const int pixels = all.width() * all.height();
        // No pixel is red yet, although the layout has been drawn.
        QCOMPARE(pixelsUnlike(picture(window), all, Qt::red), pixels);
        pictures->setReadsHeld(false);
        // Asks for red over more than half of the window, since the picture need not fill the
        // whole element.
        QTRY_VERIFY(pixelsUnlike(picture(window), all, Qt::red) < pixels / 2);
    }

    // The live image slide's full-window picture is read off the GUI thread: while the read
    // is held the event loop runs and the window shows the layout, then the picture.
    void coveringPictureReadWhileTheLoopRuns()
    {
        clearSlideMediaThumbnails();
        SlideMediaPictures* pictures = SlideMediaPictures::shared();
        pictures->setReadsHeld(true);
        KelvaneEngine engine;
        useLayout(engine, {});
        putLive(engine, {cueOf({imageSlide(QUrl::fromLocalFile(m_files.filePath(u"x.png"_s)).toString())})}, 0, 0);
        StageDisplayWindow window(&engine);
        window.resize(320, 180);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool posted = false;
        bool ticked = false;
        // A queued call and a timer are both tried, so two ways of reaching the loop are known to
        // work during the read.
        QMetaObject::invokeMethod(&window, [&] { posted = true; }, Qt::QueuedConnection);
        QTimer::singleShot(0, &window, [&] { ticked = true; });
        QTRY_VERIFY(posted && ticked);
        QVERIFY(pictures->busy());
        const QRect all(QPoint(0, 0), window.size());
        // The bare layout covers the window: no black area or placeholder stands in for the
        // picture.
        QCOMPARE(pixelsUnlike(picture(window), all, kLayoutBlue), 0);
        pictures->setReadsHeld(false);
        // Picture and window have the same shape, so the red has to reach every pixel.
        QTRY_COMPARE(pixelsUnlike(picture(window), all, Qt::red), 0);
    }

    // The layout's own picture element is read off the GUI thread for the pixels it is
    // drawn at: while the read is held the loop runs and the element is not drawn; then
    // the window shows exactly what drawing the layout directly gives, a missing file's
    // outline included.
    void layoutPictureElementReadOffTheGuiThread_data()
    {
        QTest::addColumn<bool>("missing");
        QTest::newRow("picture") << false;
        QTest::newRow("missing file") << true;
    }
    void layoutPictureElementReadOffTheGuiThread()
    {
        QFETCH(bool, missing);
        // The flag is part of the name, so the row for the missing file cannot find the picture
        // the other row saved.
        const QString path = m_files.filePath(u"element-%1.png"_s.arg(missing));
        if (!missing) { // detail in both directions, so a different scaling shows
            QImage detail(64, 36, QImage::Format_RGB32);
            // x * 4 ends at 252 and y * 7 at 245, so each channel stays in range.
            for (int y = 0; y < detail.height(); ++y)
                for (int x = 0; x < detail.width(); ++x)
                    detail.setPixelColor(x, y, QColor(x * 4, y * 7, (x * y) % 256));
            QVERIFY(detail.save(path));
        }
        clearSlideMediaThumbnails();
        SlideMediaPictures* pictures = SlideMediaPictures::shared();
        pictures->setReadsHeld(true);
        KelvaneEngine engine;
        StageElement element;
        element.type = StageElementType::Image;
        element.src = path;
        // At a third of the canvas size the frame starts at 70, 43.3 and is 166.7 high, so the
        // rounding of its edges is compared too.
        element.frame = QRectF(210, 130, 900, 500);
        useLayout(engine, {element});
        StageDisplayWindow window(&engine);
        window.resize(640, 360);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool ticked = false;
        QTimer::singleShot(0, &window, [&] { ticked = true; });
        QTRY_VERIFY(ticked);
        QVERIFY(pictures->busy());
        QCOMPARE(pixelsUnlike(picture(window), QRect(QPoint(0, 0), window.size()), kLayoutBlue), 0);

        pictures->setReadsHeld(false);
        QImage expected(window.size(), QImage::Format_RGB32);
        QPainter painter(&expected);
        // Draws the layout straight into an image as the reference. It holds no text element, so
        // no values are passed.
        paintStageLayout(painter, QRectF(expected.rect()), window.layout(), {}, {});
        // The painter has to let go of the image before its pixels are compared.
        painter.end();
        // Makes sure the reference shows the picture or the outline; a plain blue reference would
        // match a window that drew nothing.
        QVERIFY(pixelsUnlike(expected, expected.rect(), kLayoutBlue) > 0);
        QTRY_COMPARE(picture(window), expected);
    }

    // A picture larger than the whole budget (4000 x 2250 is 35 MiB) is kept aside: asked
    // again it is there, with no second read.
    void pictureBeyondTheBudgetKept()
    {
        clearSlideMediaThumbnails();
        SlideMediaPictures* pictures = SlideMediaPictures::shared();
        const QString path = m_files.filePath(u"x.png"_s);
        // A running total for the whole process, so the tests compare differences and not absolute
        // numbers.
        const int queued = pictures->readsQueued();
        // The first request queues the read and returns nothing.
        QVERIFY(pictures->picture(path, 4000).isNull());
        QTRY_VERIFY(!pictures->busy());
        // 4000 x 18 / 32 is 2250. At 4 bytes a pixel that is 35,156 KiB, above the 32,768 checked
        // below.
        QCOMPARE(pictures->picture(path, 4000).size(), QSize(4000, 2250));
        QCOMPARE(pictures->readsQueued(), queued + 1);
        QVERIFY(pictures->usedKiB() > 32 * 1024);
        // Retried because the first request for the small size only queues its read.
        QTRY_COMPARE(pictures->picture(path, 100).size(), QSize(100, 56));
        QCOMPARE(pictures->picture(path, 4000).size(), QSize(4000, 2250)); // the rest kept working beside it
        // Gives back the large pictures and leaves the next test an empty cache.
        clearSlideMediaThumbnails();
    }

    // Two pictures each over half the budget are both kept: asked in turn, neither evicts
    // the other and neither is read again.
    void twoLargePicturesKeptTogether()
    {
        clearSlideMediaThumbnails();
        SlideMediaPictures* pictures = SlideMediaPictures::shared();
        const QString path = m_files.filePath(u"x.png"_s);
        const QSize box(3840, 2160); // 32,400 KiB: a 4K window's picture, and its stretched element
        // File and box are the same for both, so the fit alone makes them two pictures. The 16:9
        // file fills the box either way.
        const QList<ScaledFit> fits{ScaledFit::Within, ScaledFit::Stretched};
        const int queued = pictures->readsQueued();
        for (const ScaledFit fit : fits)
            QVERIFY(pictures->picture(path, box, fit).isNull());
        QTRY_VERIFY(!pictures->busy());
        // A cache with room for one of them would have to read again at each change of fit, and
        // the count after the loop would show it.
        for (int round = 0; round < 3; ++round) {
            for (const ScaledFit fit : fits) {
                QCOMPARE(pictures->picture(path, box, fit).size(), box);
                QCoreApplication::processEvents();
            }
        }
        // One read per fit and none from the three rounds.
        QCOMPARE(pictures->readsQueued(), queued + 2);
        clearSlideMediaThumbnails();
    }

    // A window resized through many sizes waits for the last one only: reads of the same
    // file and fit for sizes asked before, not started yet, are dropped; other fits stay.
    void olderSizesDroppedWhileWaiting()
    {
        clearSlideMediaThumbnails();
        SlideMediaPictures* pictures = SlideMediaPictures::shared();
        const QString path = m_files.filePath(u"x.png"_s);
        // Keeps the reads waiting, so the older sizes can still be dropped when the newer ones are
        // asked for.
        pictures->setReadsHeld(true);
        QSignalSpy ready(pictures, &SlideMediaPictures::picturesReady);
        const QList<QSize> passed{QSize(100, 56), QSize(200, 112), QSize(300, 168)};
        for (const QSize& box : passed)
            QVERIFY(pictures->picture(path, box, ScaledFit::CoverUnenlarged).isNull());
        // Another fit of the same file, asked for last: it must neither drop the waiting cover
        // size nor be dropped.
        QVERIFY(pictures->picture(path, 20).isNull());
        pictures->setReadsHeld(false);
        QTRY_VERIFY(!pictures->busy());
        QVERIFY(!ready.isEmpty()); // whoever waited for an older size hears of the newest
        QVERIFY(!pictures->picture(path, passed.last(), ScaledFit::CoverUnenlarged).isNull());
        // 20 x 18 / 32 is 11.25, hence 11.
        QCOMPARE(pictures->picture(path, 20).size(), QSize(20, 11));
        // Runs over all but the last size. Null shows that these were never read, and asking
        // queues them again, so the test waits once more before it clears the cache.
        for (qsizetype i = 0; i + 1 < passed.size(); ++i)
            QVERIFY(pictures->picture(path, passed.at(i), ScaledFit::CoverUnenlarged).isNull());
        QTRY_VERIFY(!pictures->busy());
        clearSlideMediaThumbnails();
    }

    // A 4K stage at ratio 1 showing a live 4K photo over a layout whose picture element
    // covers the canvas: two pictures of about 32 MiB each. Once both are in, no notice
    // asks for either again.
    void fourKStageSettles()
    {
        const QString path = m_files.filePath(u"photo-4k.png"_s);
        // The same size as the window below, so the live photo and the element each need a picture
        // of 3840 x 2160.
        QImage photo(3840, 2160, QImage::Format_RGB32);
        photo.fill(Qt::red);
        QVERIFY(photo.save(path));
        clearSlideMediaThumbnails();
        SlideMediaPictures* pictures = SlideMediaPictures::shared();
        pictures->setRecheckAfterMs(3'600'000); // only the pictures' own reads count
        KelvaneEngine engine;
        StageElement element;
        element.type = StageElementType::Image;
        element.src = path;
        element.frame = QRectF(0, 0, 1920, 1080);
        useLayout(engine, {element});
        putLive(engine, {cueOf({imageSlide(QUrl::fromLocalFile(path).toString())})}, 0, 0);
        StageDisplayWindow window(&engine);
        window.resize(3840, 2160);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Forty pixels square around the centre. Checking this patch keeps each retry from walking
        // through 8.3 million pixels.
        const QRect middle(1900, 1060, 40, 40);
        // Reading, scaling and drawing at this size may take longer than the usual five seconds.
        QTRY_COMPARE_WITH_TIMEOUT(pixelsUnlike(picture(window), middle, Qt::red), 0, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!pictures->busy(), 20000);
        // Taken once nothing is waiting, so a later increase means that a picture was dropped and
        // asked for again.
        const int settled = pictures->readsQueued();
        for (int paint = 0; paint < 3; ++paint) {
            QTest::qWait(400); // the clock repaints the window meanwhile
            QCOMPARE(pixelsUnlike(picture(window), middle, Qt::red), 0);
        }
        QCOMPARE(pictures->readsQueued(), settled);
        QVERIFY(!pictures->busy());
        clearSlideMediaThumbnails();
    }

    // A picture shown and kept by the window goes once its file is found deleted: the
    // live image slide gives way to the layout, the next slide's picture to its name.
    void deletedFileLetsItsPictureGo_data()
    {
        QTest::addColumn<bool>("next");
        QTest::newRow("live image slide") << false;
        QTest::newRow("next slide element") << true;
    }
    void deletedFileLetsItsPictureGo()
    {
        QFETCH(bool, next);
        // Each row has its own file because the test deletes it.
        const QString path = m_files.filePath(u"deleted-%1.png"_s.arg(next));
        saveImage(path, Qt::red);
        // With an age of 0 a picture is due for a check at once, so the deletion is found within
        // the retry time. init() restores the usual age.
        SlideMediaPictures::shared()->setRecheckAfterMs(0);
        KelvaneEngine engine;
        const Slide image = imageSlide(QUrl::fromLocalFile(path).toString());
        if (next) {
            useLayout(engine, {linked(StageObjectSource::NextSlide, QRectF(0, 0, 1920, 1080), 60)});
            putLive(engine, {cueOf({textSlide(u"now"_s), image})}, 0, 0);
        } else {
            useLayout(engine, {});
            putLive(engine, {cueOf({image})}, 0, 0);
        }
        StageDisplayWindow window(&engine);
        window.resize(320, 180);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect all(QPoint(0, 0), window.size());
        const int pixels = all.width() * all.height();
        // The picture has to be up and kept first, or the deletion would have nothing to take
        // away.
        QTRY_VERIFY(pixelsUnlike(picture(window), all, Qt::red) < pixels / 2);

        QVERIFY(QFile::remove(path));
        // Every pixel differs from red again, so no part of the old picture is left.
        QTRY_COMPARE(pixelsUnlike(picture(window), all, Qt::red), pixels);
        // The window keeps next-slide pictures and live-slide pictures in separate caches; the row
        // looks at the one it filled.
        QCOMPARE(next ? window.thumbnailCacheSize() : window.slidePictureCacheSize(), 0);
    }

    // A picture file written anew under the same name is noticed by its time, tested off
    // the GUI thread, and shown: as the live image slide and as the layout's own element.
    void replacedFileShown_data()
    {
        QTest::addColumn<bool>("element");
        QTest::newRow("live image slide") << false;
        QTest::newRow("layout image element") << true;
    }
    void replacedFileShown()
    {
        QFETCH(bool, element);
        const QString path = m_files.filePath(u"replaced-%1.png"_s.arg(element));
        saveImage(path, Qt::red);
        KelvaneEngine engine;
        StageElement image;
        image.type = StageElementType::Image;
        image.src = path;
        image.frame = QRectF(0, 0, 1920, 1080);
        // The picture comes in by one way only: as the layout's element with no live slide, or as
        // the live slide over an empty layout.
        useLayout(engine, element ? QList<StageElement>{image} : QList<StageElement>{});
        if (!element)
            putLive(engine, {cueOf({imageSlide(QUrl::fromLocalFile(path).toString())})}, 0, 0);
        StageDisplayWindow window(&engine);
        window.resize(320, 180);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect all(QPoint(0, 0), window.size());
        QTRY_COMPARE(pixelsUnlike(picture(window), all, Qt::red), 0);

        saveImage(path, Qt::green); // its time moved on, as a copy over it would move it
        QFile file(path);
        // The file has to be open for its time to be set. Opening it for reading and writing keeps
        // the contents, where writing alone would empty it.
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Ten seconds ahead, because two saves close together could otherwise carry the same time.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime));
        file.close();
        QTRY_COMPARE(pixelsUnlike(picture(window), all, Qt::green), 0);
    }

    // The program shows dimmed behind a layout with a see-through background.
    void programMirror_data()
    {
        QTest::addColumn<bool>("mirror");
        QTest::newRow("mirrored") << true;
        QTest::newRow("not mirrored") << false;
    }
    void programMirror()
    {
        QFETCH(bool, mirror);
        Output stage;
        stage.id = u"stage"_s;
        stage.mirrorProgram = mirror;
        // Saved before the window is made, so the window finds the choice when it starts.
        writeOutputSettings(u"stage"_s, stage);
        KelvaneEngine engine;
        useLayout(engine, {});
        // useLayout gives an opaque blue, which would hide the mirror; full transparency lets it
        // through, and the signal has to be sent again.
        engine.stageLayouts.first().backgroundColor = QColor(0, 0, 0, 0);
        emit engine.stageLayoutsChanged();
        // Wide letters light many pixels, which keeps the mirrored and the unmirrored counts far
        // apart.
        Slide words = textSlide(u"WWWWWWWW WWWWWWWW"_s);
        putLive(engine, {cueOf({words})}, 0, 0);
        StageDisplayWindow window(&engine);
        window.resize(640, 360);
        QImage image(window.size(), QImage::Format_RGB32);
        // Whatever the window leaves undrawn stays black and is not counted as lit.
        image.fill(Qt::black);
        finishPreparedSlideLayers();
        window.render(&image);
        const int lit = pixelsUnlike(image, image.rect(), Qt::black);
        QCOMPARE(lit > 500, mirror);
        if (mirror) { // dimmed: nothing of it at full white
            int white = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    white += image.pixelColor(x, y).lightness() > 200;
            QCOMPARE(white, 0);
            // Drawn once per change: a slide going live replaces the mirrored picture.
            engine.runningOrder = {cueOf({words, textSlide(QString())})};
            // The second slide has an empty line, so its picture is nearly black.
            engine.goLiveAt(0, 1);
            image.fill(Qt::black);
            finishPreparedSlideLayers();
            window.render(&image);
            // The earlier words, if still drawn, would keep the count near its old value; less
            // than a tenth means they were replaced.
            QVERIFY(pixelsUnlike(image, image.rect(), Qt::black) < lit / 10);
        }
    }

    void displayChoice_data()
    {
        QTest::addColumn<QString>("stageDisplay");
        QTest::addColumn<QString>("audienceDisplay");
        QTest::addColumn<QString>("expected"); // empty: hidden and reported; "*": the first non-primary
        // main is the primary and side is taken by the audience, which leaves projector.
        QTest::newRow("avoids the audience display") << QString() << u"side"_s << u"projector"_s;
        QTest::newRow("first non-primary") << QString() << QString() << u"*"_s;
        // An explicit choice is followed even onto the primary display that the audience uses as
        // well.
        QTest::newRow("assigned") << u"main"_s << u"main"_s << u"main"_s;
        // A missing assigned display does not fall back to another one.
        QTest::newRow("assigned, unplugged") << u"nowhere"_s << QString() << QString();
    }
    void displayChoice()
    {
        QFETCH(QString, stageDisplay);
        QFETCH(QString, audienceDisplay);
        QFETCH(QString, expected);
        QVERIFY(setDisplays({u"main"_s, u"side"_s, u"projector"_s}));
        if (expected == u"*"_s) { // the platform's order of displays decides
            const QList<QScreen*> screens = QGuiApplication::screens();
            for (const QScreen* s : screens) {
                if (s != QGuiApplication::primaryScreen()) {
                    expected = s->name();
                    break;
                }
            }
        }
        if (!stageDisplay.isEmpty())
            QSettings().setValue(u"screen/stageDisplay"_s, stageDisplay);
        if (!audienceDisplay.isEmpty())
            QSettings().setValue(u"screen/audienceDisplay"_s, audienceDisplay);
        KelvaneEngine engine;
        StageDisplayWindow window(&engine);
        // The spy has to exist before showOnDisplay, which may report the missing display during
        // the call.
        QSignalSpy missing(&window, &StageDisplayWindow::assignedDisplayMissing);
        // A null pointer names no display, so the settings decide.
        window.showOnDisplay(nullptr);
        // Placed is not the same as visible: it also holds when the assigned display is missing
        // and the window stays hidden.
        QVERIFY(window.isPlaced());
        if (expected.isEmpty()) {
            QVERIFY(window.isHidden());
            QCOMPARE(missing.size(), 1);
            // The signal carries the name from the setting, here "nowhere".
            QCOMPARE(missing.at(0).at(0).toString(), stageDisplay);
            return;
        }
        QVERIFY(missing.isEmpty());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.isFullScreen());
        QCOMPARE(window.screen()->name(), expected);
        QCOMPARE(window.geometry(), window.screen()->geometry());
        QVERIFY(KeepAwake::shared().isActive());

        // Escape takes the window down: it is no longer placed, and the display is no longer kept
        // awake.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QVERIFY(!window.isPlaced());
        QVERIFY(!KeepAwake::shared().isActive());
    }

    // The layout with its values is drawn in a worker once per change: until the new
    // picture is handed over the window shows the last whole one, then exactly what
    // drawing the layout directly gives; a quick run of changes ends on the last.
    void layoutDrawnAheadOncePerChange()
    {
        KelvaneEngine engine;
        engine.clock = [] { return kNowMs; };
        QList<Slide> slides;
        for (int i = 0; i < 6; ++i)
            slides << textSlide(u"Line number %1 of the song"_s.arg(i));
        putLive(engine, {cueOf(slides, CueKind::Song)}, 0, 0);
        const QList<StageElement> elements{linked(StageObjectSource::CurrentSlide, QRectF(60, 80, 1800, 420), 120),
                                           linked(StageObjectSource::NextSlide, QRectF(60, 580, 1800, 420), 90)};
        useLayout(engine, elements);
        StageDisplayWindow window(&engine);
        window.resize(640, 360);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Draws the reference for a live slide directly, with the window's own layout and the two
        // texts that the layout links to.
        const auto expected = [&](int live) {
            QImage image(window.size(), QImage::Format_RGB32);
            QPainter painter(&image);
            paintStageLayout(painter, QRectF(image.rect()), window.layout(), [&](StageObjectSource source) {
                if (source == StageObjectSource::CurrentSlide)
                    return slides.at(live).lines.first();
                // The last slide has nothing after it, so its next text is empty; without the
                // bound, live + 1 would run past the list.
                if (source == StageObjectSource::NextSlide && live + 1 < slides.size())
                    return slides.at(live + 1).lines.first();
                return QString();
            }, {});
            return image;
        };
        QCOMPARE(picture(window), expected(0));

        engine.goLiveAt(0, 1);
        // Grabbed without waiting for the worker, so the old picture and the new one are both
        // allowed here.
        const QImage during = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(during == expected(0) || during == expected(1)); // never half of each
        QCOMPARE(picture(window), expected(1));

        // Goes live on 2, 3, 4 and 5 without waiting, so several drawings may be under way at
        // once.
        for (int i = 2; i < slides.size(); ++i)
            engine.goLiveAt(0, i);
        QCOMPARE(picture(window), expected(5));
        QCoreApplication::processEvents(); // the earlier drawings' hand-overs come late
        // Grabbed without picture(), so an earlier drawing handed over late would show here.
        QCOMPARE(window.grab().toImage().convertToFormat(QImage::Format_RGB32), expected(5));
    }

    void cachesEmptiedPastTheirBounds()
    {
        KelvaneEngine engine;
        QList<Slide> slides;
        // Fills 28 slides in pairs: the text is at 2i and its image at 2i + 1. The red part, 10 x
        // i, tells the images apart.
        for (int i = 0; i < 14; ++i) {
            const QString path = m_files.filePath(u"p%1.png"_s.arg(i));
            saveImage(path, QColor(10 * i, 100, 50));
            slides << textSlide(u"before %1"_s.arg(i)) << imageSlide(QUrl::fromLocalFile(path).toString());
        }
        StageDisplayWindow window(&engine);
        window.resize(320, 180);

        // Thumbnails for the next-slide element, one per path.
        putLive(engine, {cueOf(slides)}, 0, 0);
        for (int i = 0; i < 13; ++i) {
            // The text slide goes live, so the image behind it is the next slide. The index can be
            // set without a signal because pixmapForSource is asked directly.
            engine.liveSlideIndex = 2 * i;
            // Null until the file is read, and the cache grows only once the picture is there.
            QTRY_VERIFY(!window.pixmapForSource(StageObjectSource::NextSlide).isNull());
            QCOMPARE(window.thumbnailCacheSize(), i + 1);
        }
        QVERIFY(!window.pixmapForSource(StageObjectSource::NextSlide).isNull()); // a hit adds nothing
        QCOMPARE(window.thumbnailCacheSize(), 13);
        // 13 pictures of 1920 x 1080 are 103 MiB; the shared cache keeps to its 32.
        QVERIFY(SlideMediaPictures::shared()->usedKiB() <= 32 * 1024);
        // Slide 27 is the fourteenth image. Thirteen were kept; this one empties the cache and is
        // then alone in it.
        engine.liveSlideIndex = 26;
        // 32 x 18 scales up to exactly 1920 x 1080.
        QTRY_COMPARE(window.pixmapForSource(StageObjectSource::NextSlide).size(), QSize(1920, 1080));
        QCOMPARE(window.thumbnailCacheSize(), 1);

        // Full-window pictures of the live image slide, one per path and window size.
        // Read off the GUI thread: the window keeps each once it has shown it.
        const auto shownPictures = [&] {
            // Drawing the window is what puts a picture in this cache, so each retry draws before
            // it counts.
            picture(window);
            return window.slidePictureCacheSize();
        };
        for (int i = 0; i < 7; ++i) {
            // Odd indexes make the image itself the live slide, so this loop fills the other
            // cache.
            engine.liveSlideIndex = 2 * i + 1;
            QTRY_COMPARE(shownPictures(), i + 1);
            QCOMPARE(picture(window).pixelColor(160, 90), QColor(10 * i, 100, 50)); // the slide, no layout
        }
        window.resize(480, 270); // another size is another picture
        // Seven pictures were kept; the eighth, the same file at the new size, empties the cache
        // and leaves one.
        QTRY_COMPARE(shownPictures(), 1);

        // Emptied; the layout drawn ahead takes back one picture once it is read.
        emit engine.presentationChanged();
        QTRY_COMPARE(window.thumbnailCacheSize(), 1);
        QCOMPARE(window.slidePictureCacheSize(), 0);
    }

private:
    // The folder and its files go when the test object is destroyed at the end of main.
    QTemporaryDir m_files;
    qint64 m_recheckMs = 0;
};

// The window connects to the process-wide decoders, which need the media back-end the
// program itself chooses.
int main(int argc, char** argv)
{
    // Set before the application and the first window exist, so it is in place when the decoders
    // are first used.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    // Made after the application, so it is destroyed before it.
    StageWindowTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_stagewindow.moc"
