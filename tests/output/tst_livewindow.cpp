// The audience window on named offscreen displays: where it goes and what it holds, which
// layers it shows (seen by grab()), its crossfade on the engine clock, the screen a mirror
// carries, the operator keys, and the live-video sound following front of house.
#include "../engine/EngineTestSupport.h"
#include "common/OffscreenDisplay.h"
#include "common/PulseSinks.h"
#include "engine/KelvaneEngine.h"
#include "engine/audio/AudioRouter.h"
#include "engine/media/MediaDecoder.h"
#include "output/OutputBus.h"
#include "output/OutputSettings.h"
#include "output/overlays/OverlayCompositor.h"
#include "output/power/KeepAwake.h"
#include "output/windows/LiveOutputWindow.h"
#include "render/canvas/SlideCanvasWidget.h"
#include "render/slides/SlideLayerCache.h"

#include <QApplication>
#include <QAudioOutput>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Three displays side by side, B starting at x 1280 where A ends and C at 2240 where B ends. Most
// tests never show the window: they build a Fixture, put cues live on its engine and grab the
// window's picture at a small size. Those that check placement or keys show it on one of these
// displays and let the event loop run with settle().
const test::FakeDisplay kA{u"A"_s, QRect(0, 0, 1280, 720)};
const test::FakeDisplay kB{u"B"_s, QRect(1280, 0, 960, 540)};
const test::FakeDisplay kC{u"C"_s, QRect(2240, 0, 640, 360)};
// Too dark in red and green to count in brightPixels(), so that function sees the text and not the
// background.
const QColor kThemeBlue(0, 0, 200);
// The same 16:9 shape as the displays, but small enough to compare pixel by pixel.
const QSize kProbeSize(320, 180);

void settle()
{
    // Handling one event can post others, so a single pass might stop before the window has come
    // to rest.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

Screen screenFor(const QString& id, const QString& outputId)
{
    Screen screen;
    screen.id = id;
    screen.outputAssignments = {{outputId, {}}};
    return screen;
}

Slide slideOf(SlideKind kind, const QString& line = u"Grace"_s)
{
    Slide slide;
    slide.kind = kind;
    // Scripture keeps its text in verses, a text slide in lines. Image and video slides ignore the
    // given line and name a file that does not exist.
    if (kind == SlideKind::Scripture)
        slide.verses = {line};
    else if (kind == SlideKind::Text)
        slide.lines = {line};
    else if (kind == SlideKind::Image || kind == SlideKind::Video)
        slide.source = u"file:///nowhere/missing.png"_s;
    return slide;
}

Cue cueOf(CueKind kind, const QList<Slide>& slides)
{
    Cue cue;
    cue.title = u"Cue"_s;
    cue.kind = kind;
    cue.slides = slides;
    return cue;
}

void hideLayers(const QString& outputId, const QStringList& layers)
{
    // Read, changed and written back, so the output's other settings stay as they were.
    Output output = readOutputSettings(outputId);
    output.hiddenLayers = layers;
    writeOutputSettings(outputId, output);
}

bool near(QRgb pixel, const QColor& colour, int tolerance = 12)
{
    // Each channel is checked by itself, so a large error in one cannot be hidden by a good match
    // in the others.
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance
           && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

int brightPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // All three channels must be above 200, which leaves near-white text. The theme blue
            // (0, 0, 200) and the grey placeholder (20, 20, 20) both count as zero.
            n += qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200 ? 1 : 0;
        }
    }
    return n;
}

int differingPixels(const QImage& a, const QImage& b)
{
    // Pictures of different size count as different throughout, which also keeps the loop from
    // reading outside the smaller one.
    if (a.size() != b.size())
        return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return n;
}

QString describe(QRgb p)
{
    return u"%1 %2 %3"_s.arg(qRed(p)).arg(qGreen(p)).arg(qBlue(p));
}

// An engine with the screen "main" carried by "audience", a dark blue theme and a clock the
// test moves.
struct Fixture {
    Fixture()
    {
        // The clock reads this object's nowMs through the captured pointer, so a Fixture must stay
        // where it was built and must not be copied or moved.
        engine.clock = [this] { return nowMs; };
        editThemes([](Theme& theme) { theme.background = kThemeBlue; });
        engine.screenModel.screens = {screenFor(u"main"_s, u"audience"_s)};
    }
    // Every theme the screen may resolve to.
    template <typename Edit>
    void editThemes(Edit edit)
    {
        for (Theme& theme : engine.themes)
            edit(theme);
        // The active theme is held apart from the list, so an edit to the list alone would not
        // reach it.
        edit(engine.activeTheme);
    }
    void goLive(const QList<Cue>& cues, int cue = 0, int slide = 0)
    {
        // Replaces the whole running order before going live, so the indexes refer to the new
        // cues.
        engine.runningOrder = cues;
        engine.goLiveAt(cue, slide);
    }
    std::unique_ptr<LiveOutputWindow> makeWindow(const QString& outputId = u"audience"_s)
    {
        // The window keeps using the engine, so it has to go before the Fixture does. Tests
        // declare it after the Fixture, and reverse destruction order then takes care of that.
        auto window = std::make_unique<LiveOutputWindow>(&engine, nullptr, outputId);
        window->resize(kProbeSize);
        return window;
    }
    // The output draws its slides ahead in a worker; what it shows once they are drawn.
    static QImage shown(QWidget& widget)
    {
        // Without this the grab could catch the output before the worker's drawing is in. The
        // fixed RGB format lets pictures be compared pixel by pixel.
        finishPreparedSlideLayers();
        return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Declared before the engine, so it is set before the engine exists and outlives it; the
    // engine's clock reads it.
    qint64 nowMs = 1'000'000;
    KelvaneEngine engine;
};

} // namespace

class LiveWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSettings finds its store through the application names, so they are set before any test
        // reads or writes a setting.
        enginetest::useApplicationNames();
        QVERIFY(test::setDisplays({kA, kB, kC}));
    }
    // Runs before every data row, not just once per test function, so each row starts from a reset
    // library and the same three displays.
    void init()
    {
        enginetest::resetLibrary();
        QVERIFY(test::setDisplays({kA, kB, kC}));
    }

    void displayChoice_data();
    void displayChoice();
    void windowedChangeAndEscape();
    void slideSuppression_data();
    void slideSuppression();
    void contentLowerThirdLeavesTheTheme();
    void messagesAndCountdown_data();
    void messagesAndCountdown();
    void timerCueShowsItsTime();
    void videoSlideIsGraded_data();
    void videoSlideIsGraded();
    void crossfadeOnEngineClock();
    void entranceReplaysOnlyForALiveChange_data();
    void entranceReplaysOnlyForALiveChange();
    void mirrorIds_data();
    void mirrorIds();
    void screenColourKeys_data();
    void screenColourKeys();
    void keys_data();
    void keys();
    void liveVideoSoundFollowsFrontOfHouse();
};

void LiveWindowTest::displayChoice_data()
{
    QTest::addColumn<QString>("assigned"); // "screen/audienceDisplay", empty: unset
    QTest::addColumn<bool>("windowedOutput");
    QTest::addColumn<QString>("display"); // where it shows, empty: hidden
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("holds");

    QTest::newRow("unset: first non-primary, normal") << QString() << false << u"B"_s << false << false;
    QTest::newRow("assigned: full screen there") << u"C"_s << false << u"C"_s << true << true;
    QTest::newRow("assigned, windowed output") << u"C"_s << true << u"C"_s << false << false;
    // A missing display leaves the window hidden; it does not fall back to another display as in
    // the unset case.
    QTest::newRow("assigned but missing") << u"Z"_s << false << QString() << false << false;
    QTest::newRow("names are case-sensitive") << u"c"_s << false << QString() << false << false;
}

void LiveWindowTest::displayChoice()
{
    QFETCH(QString, assigned);
    QFETCH(bool, windowedOutput);
    QFETCH(QString, display);
    QFETCH(bool, fullScreen);
    QFETCH(bool, holds);

    // An empty value means that the key is not written at all, which is the unset case. It is
    // written before the window is made.
    if (!assigned.isEmpty())
        QSettings().setValue(u"screen/audienceDisplay"_s, assigned);
    if (windowedOutput) {
        Output output = readOutputSettings(u"audience"_s);
        output.fullscreenMode = FullscreenMode::Windowed;
        writeOutputSettings(u"audience"_s, output);
    }
    Fixture f;
    auto window = f.makeWindow();
    QVERIFY(!window->isVisible());
    // Connected before the window is shown, so that a signal sent during showOnDisplay() is
    // counted too.
    QSignalSpy missing(window.get(), &LiveOutputWindow::assignedDisplayMissing);
    window->showOnDisplay(nullptr);
    settle();

    // The part after the output id is a hexadecimal number that is not known beforehand, so only
    // its form is checked.
    QVERIFY(QRegularExpression(u"^output:audience:[0-9a-f]+$"_s).match(window->keepAwakeReason()).hasMatch());
    QCOMPARE(KeepAwake::shared().isHeld(window->keepAwakeReason()), holds);
    // Placed does not mean visible: a window whose assigned display is missing also counts as
    // placed.
    QVERIFY(window->isPlaced());
    if (display.isEmpty()) {
        QVERIFY(!window->isVisible());
        // Reported exactly once, with the name of the missing display as its argument.
        QCOMPARE(missing.size(), 1);
        QCOMPARE(missing.at(0).at(0).toString(), assigned);
        return;
    }
    QCOMPARE(missing.size(), 0);
    QVERIFY(window->isVisible());
    QCOMPARE(window->isFullScreen(), fullScreen);
    QVERIFY(window->screen());
    QCOMPARE(window->screen()->name(), display);
    // The window takes the display's size in the normal mode as well, not only when it is full
    // screen.
    QCOMPARE(window->size(), test::screenNamed(display)->size());
    window.reset();
    QVERIFY(!KeepAwake::shared().isActive()); // destruction lets go too
}

// Full screen on "C", then the output is set to windowed on the bus; Escape closes the
// window and lets the machine sleep.
void LiveWindowTest::windowedChangeAndEscape()
{
    QSettings().setValue(u"screen/audienceDisplay"_s, u"C"_s);
    Fixture f;
    auto window = f.makeWindow();
    window->showOnDisplay(nullptr);
    settle();
    QVERIFY(window->isFullScreen());

    // Changes are announced per output id, and this one concerns an output the window does not
    // serve.
    editOutputSettings(u"mirror-elsewhere"_s, [](Output& o) { o.fullscreenMode = FullscreenMode::Windowed; });
    settle();
    QVERIFY(window->isFullScreen()); // another output's change

    editOutputSettings(u"audience"_s, [](Output& o) { o.fullscreenMode = FullscreenMode::Windowed; });
    settle();
    QVERIFY(window->isVisible());
    QVERIFY(!window->isFullScreen());

    // Switching an open window to windowed keeps the hold it took when it went full screen,
    // whereas a window that opens windowed takes none, as displayChoice() shows.
    QVERIFY(KeepAwake::shared().isHeld(window->keepAwakeReason()));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    settle();
    QVERIFY(!window->isVisible());
    // Closing by Escape also ends the placement, unlike hiding for lack of a display.
    QVERIFY(!window->isPlaced());
    QVERIFY(!KeepAwake::shared().isHeld(window->keepAwakeReason()));
    QVERIFY(!KeepAwake::shared().isActive());
}

void LiveWindowTest::slideSuppression_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<bool>("slideShown");

    const int text = int(SlideKind::Text);
    const int scripture = int(SlideKind::Scripture);
    const int image = int(SlideKind::Image);
    // Each layer name covers its own kind of slide: "slide" hides text, "bible" scripture and
    // "media" images. The crossed rows, such as scripture with "slide" hidden, make sure that a
    // name does not reach too far.
    QTest::newRow("text") << text << QStringList() << true;
    QTest::newRow("text, bible hidden") << text << QStringList{u"bible"_s} << true;
    QTest::newRow("scripture, bible hidden") << scripture << QStringList{u"bible"_s} << false;
    QTest::newRow("scripture") << scripture << QStringList() << true;
    QTest::newRow("text, slide hidden") << text << QStringList{u"slide"_s} << false;
    QTest::newRow("scripture, slide hidden") << scripture << QStringList{u"slide"_s} << true;
    QTest::newRow("image") << image << QStringList() << true;
    QTest::newRow("image, media hidden") << image << QStringList{u"media"_s} << false;
    QTest::newRow("image, slide hidden") << image << QStringList{u"slide"_s} << true;
}

// A suppressed slide leaves the screen's theme alone (dark blue, no text); the image slide
// of a missing file is drawn as the renderer's grey placeholder.
void LiveWindowTest::slideSuppression()
{
    QFETCH(int, kind);
    QFETCH(QStringList, hidden);
    QFETCH(bool, slideShown);

    hideLayers(u"audience"_s, hidden);
    Fixture f;
    f.goLive({cueOf(CueKind::Custom, {slideOf(SlideKind(kind))})});
    auto window = f.makeWindow();
    const QImage picture = Fixture::shown(*window);
    // A point near the corner lies clear of the text, so it shows the background alone.
    const QRgb corner = picture.pixel(4, 4);
    if (!slideShown) {
        QVERIFY2(near(corner, kThemeBlue), qPrintable(describe(corner)));
        QCOMPARE(brightPixels(picture), 0);
    } else if (SlideKind(kind) == SlideKind::Image) {
        // The placeholder also covers the corner, so there the grey takes the place of the theme's
        // blue.
        QVERIFY2(near(corner, QColor(20, 20, 20)), qPrintable(describe(corner)));
    } else {
        QVERIFY2(near(corner, kThemeBlue), qPrintable(describe(corner)));
        // A low limit proves that text is there without depending on the font or its exact shape.
        QVERIFY(brightPixels(picture) > 20);
    }
}

// With content lower thirds on, a song's lyric leaves the canvas to the theme and is drawn
// by the scene layer instead; without, the canvas draws it. An output of no screen never
// shows a content lower third.
void LiveWindowTest::contentLowerThirdLeavesTheTheme()
{
    struct Case {
        bool contentOn;
        QString outputId;
        bool canvasShowsText;
    };
    // In order: lower thirds off, so the canvas draws the lyric; on for the output that carries
    // "main", so it does not; on for "lobby", which carries no screen, so the canvas draws it
    // after all.
    const QList<Case> cases{{false, u"audience"_s, true}, {true, u"audience"_s, false}, {true, u"lobby"_s, true}};
    for (const Case& c : cases) {
        Fixture f;
        if (c.contentOn) {
            f.editThemes([](Theme& theme) {
                theme.contentLowerThirds.emplace();
                theme.contentLowerThirds->enabled = true;
            });
        }
        f.goLive({cueOf(CueKind::Song, {slideOf(SlideKind::Text, u"Amazing grace how sweet"_s)})});
        // Asked about the screen and not the output, so it is true for the "lobby" case as well,
        // although that window shows no lower third.
        QCOMPARE(f.engine.showsContentLowerThird(u"main"_s), c.contentOn);
        auto window = f.makeWindow(c.outputId);
        (void)Fixture::shown(*window); // lays the window out
        // Looking at the canvas by itself tells text in the slide from text drawn by a layer above
        // it; a grab of the whole window would show both alike.
        auto* canvas = window->findChild<SlideCanvasWidget*>();
        QVERIFY(canvas);
        const int canvasText = brightPixels(Fixture::shown(*canvas));
        if (c.canvasShowsText) {
            QVERIFY2(canvasText > 20, qPrintable(c.outputId));
        } else {
            // None in the canvas but some in the whole window: the lyric was moved to the other
            // layer, not lost.
            QCOMPARE(canvasText, 0);
            f.nowMs += 5000; // the lower third has entered
            QVERIFY(brightPixels(Fixture::shown(*window)) > 20);
        }
    }
}

void LiveWindowTest::messagesAndCountdown_data()
{
    QTest::addColumn<int>("target"); // quick screen kind and countdown route
    QTest::addColumn<bool>("messagesHidden");
    QTest::addColumn<bool>("messageShown");
    QTest::addColumn<bool>("countdownShown");

    QTest::newRow("every output") << 0 << false << true << true;
    QTest::newRow("stage only") << 1 << false << false << false;
    QTest::newRow("audience only") << 2 << false << true << true;
    // Hiding "messages" affects the quick screen text only; a countdown to the same target still
    // shows.
    QTest::newRow("every output, messages hidden") << 0 << true << false << true;
    QTest::newRow("audience only, messages hidden") << 2 << true << false << true;
    QTest::newRow("stage only, messages hidden") << 1 << true << false << false;
}

void LiveWindowTest::messagesAndCountdown()
{
    QFETCH(int, target);
    QFETCH(bool, messagesHidden);
    QFETCH(bool, messageShown);
    QFETCH(bool, countdownShown);

    if (messagesHidden)
        hideLayers(u"audience"_s, {u"messages"_s});
    Fixture f;
    auto window = f.makeWindow();
    // The picture with nothing on top. Each step is compared with it, and returning to it exactly
    // proves that the message or countdown left nothing behind.
    const QImage quiet = Fixture::shown(*window);

    f.engine.showQuickScreen(u"Please welcome our guests"_s, target);
    // Any difference at all counts as shown, so the check does not depend on where the message is
    // drawn or in what style.
    QCOMPARE(differingPixels(Fixture::shown(*window), quiet) > 0, messageShown);
    f.engine.clearQuickScreen();
    QCOMPARE(differingPixels(Fixture::shown(*window), quiet), 0);

    f.engine.startCountdown(300, target, u"Starts in"_s);
    QCOMPARE(differingPixels(Fixture::shown(*window), quiet) > 0, countdownShown);
    f.engine.stopCountdown();
    QCOMPARE(differingPixels(Fixture::shown(*window), quiet), 0);
}

// A live timer cue counting to its advance shows that time on the audience output, as the
// countdown card; the same slide in another kind of cue, or a timer cue with no time set,
// shows no card, and the card goes when the cue moves on.
void LiveWindowTest::timerCueShowsItsTime()
{
    Fixture f;
    Cue timer = cueOf(CueKind::Timer, {slideOf(SlideKind::Text, u"Welcome"_s)});
    timer.title = u"We begin in"_s;
    timer.autoAdvanceSeconds = 300;
    // Both copies differ from the timer cue in one field each: this one in its kind, the next in
    // its time. A change in the picture can therefore come only from the card.
    Cue other = timer;
    other.kind = CueKind::Custom;
    Cue untimed = timer;
    untimed.autoAdvanceSeconds = 0;
    auto window = f.makeWindow();

    // Goes live on the first cue, the one of another kind, so the baseline has the same text but
    // no card.
    f.goLive({other, timer, untimed});
    const QImage plain = Fixture::shown(*window);
    f.engine.goLiveAt(1, 0);
    QVERIFY(differingPixels(Fixture::shown(*window), plain) > 0);
    f.engine.goLiveAt(2, 0);
    QCOMPARE(differingPixels(Fixture::shown(*window), plain), 0);

    // Brings the card back and then leaves for a cue of another kind, where it has to go; the step
    // before left for an untimed timer cue.
    f.engine.goLiveAt(1, 0);
    f.engine.goLiveAt(0, 0);
    QCOMPARE(differingPixels(Fixture::shown(*window), plain), 0);
}

void LiveWindowTest::videoSlideIsGraded_data()
{
    QTest::addColumn<bool>("pinned");
    QTest::addColumn<int>("sliceIndex"); // of two; -1: no slice
    // At the top-left corner, three eighths and five eighths across the middle.
    QTest::addColumn<QList<QColor>>("expected");

    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    const QColor black(0, 0, 0);
    QTest::newRow("plain") << false << -1 << QList<QColor>{red, red, blue};
    // The pin squeezes the picture into the middle half. Probe 3/8 lies at (0.375 - 0.25) / 0.5 =
    // 0.25 of the frame, which is red, and 5/8 at 0.75, which is blue. The corner lies outside and
    // stays black.
    QTest::newRow("corner pin") << true << -1 << QList<QColor>{black, red, blue};
    // Each panel of two stretches half the frame over its whole width. In the left one probe 5/8
    // shows the frame at 0.3125, still red; in the right one probe 3/8 shows it at 0.6875, already
    // blue.
    QTest::newRow("left panel of a wall") << false << 0 << QList<QColor>{red, red, red};
    QTest::newRow("right panel of a wall") << false << 1 << QList<QColor>{blue, blue, blue};
    // With two slices the valid indexes are 0 and 1. Index 2 is ignored and the whole picture is
    // shown.
    QTest::newRow("slice out of range") << false << 2 << QList<QColor>{red, red, blue};
}

// The live video's frames (left half red, right half blue) are painted in the canvas, so
// the output's corner pin and wall slice apply to them like to any other picture.
void LiveWindowTest::videoSlideIsGraded()
{
    QFETCH(bool, pinned);
    QFETCH(int, sliceIndex);
    QFETCH(QList<QColor>, expected);
    if (pinned) {
        Output output = readOutputSettings(u"audience"_s);
        // Corners as fractions of the output, clockwise from the top left.
        output.cornerPin = CornerPin{QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.75, 0.75),
                                     QPointF(0.25, 0.75)};
        writeOutputSettings(u"audience"_s, output);
    }
    Fixture f;
    Slide video = slideOf(SlideKind::Video);
    video.source = u"file:///nowhere/clip.mp4"_s;
    f.goLive({cueOf(CueKind::Custom, {video})});
    auto window = f.makeWindow();
    if (sliceIndex >= 0)
        window->setWallSlice(WallSlice{sliceIndex, 2});
    // 64 by 36 has the same shape as the 320 by 180 window, so filling it neither crops the frame
    // nor moves the border between red and blue off the middle.
    QImage frame(64, 36, QImage::Format_RGB32);
    frame.fill(QColor(255, 0, 0));
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = frame.width() / 2; x < frame.width(); ++x)
            frame.setPixel(x, y, qRgb(0, 0, 255));
    }
    // Sending the decoder's own signal puts a known frame into the window without a file or any
    // decoding. The window must exist by now, or nobody would receive it.
    emit MediaDecoder::primary()->frameReady(frame, MediaFit::Fill);

    const QImage picture = Fixture::shown(*window);
    // At 320 by 180 these are (8, 8), (120, 90) and (200, 90): one in the corner and one on either
    // side of the colour border at x 160.
    const QList<QPoint> probes{{8, 8}, {picture.width() * 3 / 8, picture.height() / 2},
                               {picture.width() * 5 / 8, picture.height() / 2}};
    for (int i = 0; i < probes.size(); ++i) {
        const QRgb pixel = picture.pixel(probes.at(i));
        QVERIFY2(near(pixel, expected.at(i)), qPrintable(u"probe %1: %2"_s.arg(i).arg(describe(pixel))));
    }
}

// A move from a text slide on the blue theme to the grey image placeholder fades over the
// cue's 180 ms on the engine's clock: halfway, halfway blended.
void LiveWindowTest::crossfadeOnEngineClock()
{
    Fixture f;
    f.goLive({cueOf(CueKind::Custom, {slideOf(SlideKind::Text), slideOf(SlideKind::Image)})});
    auto window = f.makeWindow();
    QVERIFY(near(Fixture::shown(*window).pixel(4, 4), kThemeBlue)); // nothing fades at start

    f.engine.goLiveAt(0, 1);
    // The change carries the engine clock's time, and the fade is measured from there.
    QCOMPARE(f.engine.latestLiveChange.startedAtMs, f.nowMs);
    QCOMPARE(f.engine.outputTransitionMs(u"main"_s, false), 180);
    // No time has passed on the engine's clock, so the old picture still shows in full.
    const QRgb start = Fixture::shown(*window).pixel(4, 4);
    QVERIFY2(near(start, kThemeBlue), qPrintable(describe(start)));
    f.nowMs += 90;
    const QRgb middle = Fixture::shown(*window).pixel(4, 4);
    // 90 of 180 ms is half way: between (0, 0, 200) and (20, 20, 20) that gives (10, 10, 110). The
    // tolerance is a little wider than elsewhere.
    QVERIFY2(near(middle, QColor(10, 10, 110), 16), qPrintable(describe(middle)));
    f.nowMs += 90;
    const QRgb end = Fixture::shown(*window).pixel(4, 4);
    QVERIFY2(near(end, QColor(20, 20, 20)), qPrintable(describe(end)));
}

// A text slide fading in plays its entrance once: refreshes that leave the audience
// picture as it was (another clear target, a blank the stage alone takes) keep the slide
// as it runs, while a live change to a slide that looks the same (the chorus again)
// replays it. The canvas times builds in real time, the crossfade on the engine clock.
void LiveWindowTest::entranceReplaysOnlyForALiveChange_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("replays");

    QTest::newRow("clear target changes") << u"clear target"_s << false;
    QTest::newRow("blank on, stage only") << u"blank on"_s << false;
    QTest::newRow("blank off, stage only") << u"blank off"_s << false;
    QTest::newRow("same-looking slide goes live") << u"next slide"_s << true;
}

void LiveWindowTest::entranceReplaysOnlyForALiveChange()
{
    QFETCH(QString, step);
    QFETCH(bool, replays);

    Fixture f;
    f.editThemes([](Theme& theme) {
        // Called before the loop, which then gives every object of every layout the same 500 ms
        // fade without delay.
        theme.buildContentTemplates();
        for (ContentTemplate& layout : theme.slides) {
            for (ThemeObject& object : layout.objects) {
                object.buildStyle = BuildStyle::FadeIn;
                object.buildDurationMs = 500;
                object.buildDelayMs = 0;
            }
        }
    });
    // Two slides with the same text, so going from one to the other is a live change that does not
    // alter the finished picture.
    f.goLive({cueOf(CueKind::Custom, {slideOf(SlideKind::Text, u"Sing it again"_s),
                                      slideOf(SlideKind::Text, u"Sing it again"_s)})});
    auto window = f.makeWindow();
    // To test lifting the blank, it has to be up before the picture settles. The signal is sent by
    // hand because setting the field announces nothing.
    if (step == "blank off"_L1) {
        f.engine.clearTarget = 2;
        emit f.engine.liveChanged();
        f.engine.setBlank(true);
    }
    // Two clocks have to move on: the real one past the 500 ms entrance, and the engine's past the
    // crossfade. Otherwise the settled picture would still be changing.
    QTest::qWait(800);
    f.nowMs += 5000;
    const QImage settled = Fixture::shown(*window);
    QVERIFY(brightPixels(settled) > 20);
    const int serial = f.engine.latestLiveChange.serial;

    if (step == "clear target"_L1) {
        // A change of target alone, with no blank involved; the audience picture must not react to
        // the refresh.
        f.engine.clearTarget = 1;
        emit f.engine.liveChanged();
    } else if (step == "blank on"_L1) {
        f.engine.clearTarget = 2;
        emit f.engine.liveChanged();
        f.engine.setBlank(true);
    } else if (step == "blank off"_L1) {
        f.engine.setBlank(false);
    } else {
        f.engine.goLiveAt(0, 1);
    }
    // Only a real live change gets a new serial number; the refreshes keep the old one.
    QCOMPARE(f.engine.latestLiveChange.serial != serial, replays);
    f.nowMs += 5000; // past any crossfade; a replayed entrance has only begun
    const QImage after = Fixture::shown(*window);
    if (!replays) {
        QCOMPARE(differingPixels(after, settled), 0);
        return;
    }
    // The replayed text has just begun to fade in, so few of its pixels are bright yet. Less than
    // half of the settled count shows that the entrance started over and did not simply stay
    // finished.
    QVERIFY2(brightPixels(after) < brightPixels(settled) / 2,
             qPrintable(u"%1 of %2"_s.arg(brightPixels(after)).arg(brightPixels(settled))));
    // Once the real 500 ms are over, the replayed slide must look as bright as before.
    QTest::qWait(800);
    QCOMPARE(brightPixels(Fixture::shown(*window)), brightPixels(settled));
}

void LiveWindowTest::mirrorIds_data()
{
    QTest::addColumn<QString>("outputId");
    QTest::addColumn<QString>("screenId");

    QTest::newRow("audience") << u"audience"_s << u"main"_s;
    QTest::newRow("first mirror") << u"audience-mirror-0"_s << u"main"_s;
    QTest::newRow("third mirror") << u"audience-mirror-2"_s << u"main"_s;
    // "side-mirror-1" would lead to "side", but it has a screen assigned to itself, and that wins
    // over its origin. The next row has no such assignment and falls back to the screen of "side".
    QTest::newRow("own assignment first") << u"side-mirror-1"_s << u"side-own"_s;
    QTest::newRow("mirror of another") << u"side-mirror-0"_s << u"side"_s;
    // Taking the mirror ending off leaves an empty id. That must not be read as the audience,
    // although an output id given as empty is.
    QTest::newRow("no origin") << u"-mirror-0"_s << QString();
    QTest::newRow("unknown origin") << u"lobby-mirror-0"_s << QString();
    QTest::newRow("unassigned") << u"lobby"_s << QString();
    QTest::newRow("empty id is audience") << QString() << u"main"_s;
}

void LiveWindowTest::mirrorIds()
{
    QFETCH(QString, outputId);
    QFETCH(QString, screenId);
    Fixture f;
    f.engine.screenModel.screens.append(screenFor(u"side"_s, u"side"_s));
    f.engine.screenModel.screens.append(screenFor(u"side-own"_s, u"side-mirror-1"_s));
    // An assignment not yet given an output must not catch the ids without an origin.
    f.engine.screenModel.screens.append(screenFor(u"unbound"_s, QString()));
    auto window = f.makeWindow(outputId);
    // An empty id is replaced by "audience" in the window itself, so callers reading it back never
    // see it empty.
    QCOMPARE(window->outputId(), outputId.isEmpty() ? u"audience"_s : outputId);
    QCOMPARE(window->screenIdForOutput(), screenId);
}

void LiveWindowTest::screenColourKeys_data()
{
    QTest::addColumn<QString>("outputId");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("audience");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("own key first") << u"audience-2"_s << u"#00c800"_s << u"#c80000"_s << QColor(0, 200, 0);
    QTest::newRow("audience key when none of its own") << u"audience-2"_s << QString() << u"#c80000"_s
                                                       << QColor(200, 0, 0);
    // A mirror's id forms a settings key like any other output's, so it can have a colour of its
    // own.
    QTest::newRow("a mirror's own") << u"audience-mirror-0"_s << u"#0000c8"_s << QString() << QColor(0, 0, 200);
    QTest::newRow("neither") << u"stage"_s << QString() << QString() << QColor(0, 0, 0);
}

// Where the theme draws nothing the screen colour shows: the output's own, else the
// audience one.
void LiveWindowTest::screenColourKeys()
{
    QFETCH(QString, outputId);
    QFETCH(QString, own);
    QFETCH(QString, audience);
    QFETCH(QColor, expected);
    Fixture f;
    // A fully transparent background lets the screen colour behind the slide come through.
    f.editThemes([](Theme& theme) { theme.background = QColor(0, 0, 0, 0); });
    // Gives the tested output a screen of its own, so that it has a slide to show.
    f.engine.screenModel.screens.append(screenFor(u"second"_s, outputId));
    f.goLive({cueOf(CueKind::Custom, {slideOf(SlideKind::Text)})});
    QSettings settings;
    // The audience colour is written before the window opens, the output's own colour after it, so
    // both ways of picking up a setting are covered.
    if (!audience.isEmpty())
        settings.setValue(u"screen/audienceColor"_s, audience);
    auto window = f.makeWindow(outputId);
    // Written while the window is open and announced under the output's id, it takes effect.
    if (!own.isEmpty())
        settings.setValue(u"screen/%1Color"_s.arg(outputId), own);
    // QSettings does not tell anyone about a new value; this signal is what makes the open window
    // read it again.
    emit OutputBus::instance()->changed(outputId);
    // The corner is free of text. The narrow tolerance of 4 is enough because a flat colour is
    // expected.
    const QRgb corner = Fixture::shown(*window).pixel(4, 4);
    QVERIFY2(near(corner, expected, 4), qPrintable(describe(corner)));
}

void LiveWindowTest::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("slideAfter"); // from slide 1 of 3
    QTest::addColumn<bool>("blankAfter");

    // Starting from the middle slide leaves room both ways, so a step forward gives 2 and a step
    // back 0, and neither runs into the end of the cue.
    QTest::newRow("space") << int(Qt::Key_Space) << 2 << false;
    QTest::newRow("right") << int(Qt::Key_Right) << 2 << false;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 2 << false;
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << false;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 0 << false;
    QTest::newRow("b") << int(Qt::Key_B) << 1 << true;
    QTest::newRow("other") << int(Qt::Key_X) << 1 << false;
}

void LiveWindowTest::keys()
{
    QFETCH(int, key);
    QFETCH(int, slideAfter);
    QFETCH(bool, blankAfter);
    Fixture f;
    // Slide 1 of the cue is live before the window opens, matching the start the rows assume.
    f.goLive({enginetest::namedCue(0, 3)}, 0, 1);
    auto window = f.makeWindow();
    window->showOnDisplay(nullptr);
    settle();
    QTest::keyClick(window.get(), Qt::Key(key));
    // Checked without settling: the key click is delivered at once, and the engine has moved when
    // it returns.
    QCOMPARE(f.engine.liveSlideIndex, slideAfter);
    QCOMPARE(f.engine.blank, blankAfter);
    // None of these keys may close the window; Escape does that.
    QVERIFY(window->isVisible());
}

void LiveWindowTest::liveVideoSoundFollowsFrontOfHouse()
{
    test::PulseSinks sinks;
    sinks.plug(u"foh_one"_s);
    sinks.plug(u"foh_two"_s);
    // Plugged sinks show up in the device list only after a while, and assigning one before it is
    // listed could miss it.
    QVERIFY(test::PulseSinks::waitListed(u"foh_one"_s, true));
    QVERIFY(test::PulseSinks::waitListed(u"foh_two"_s, true));
    // Assigned before the window is made, so the first check covers the device it starts with and
    // the later ones cover changes while it is open.
    AudioRouter::instance()->setRoleDevice(FrontOfHouse, "foh_one");

    Fixture f;
    auto window = f.makeWindow();
    QAudioOutput* audio = MediaDecoder::primary()->audioOutput();
    QCOMPARE(audio->device().id(), QByteArray("foh_one"));

    AudioRouter::instance()->setRoleDevice(FrontOfHouse, "foh_two");
    // Compared without waiting, so the new device has to be in use by the time setRoleDevice()
    // returns.
    QCOMPARE(audio->device().id(), QByteArray("foh_two"));

    // Nothing assigned: the system default.
    AudioRouter::instance()->setRoleDevice(FrontOfHouse, {});
    // The expected device is asked for here and not written down, since it depends on the machine.
    QCOMPARE(audio->device().id(), QMediaDevices::defaultAudioOutput().id());

    // The slide's muted flag reaches the live video's sound.
    Slide video = slideOf(SlideKind::Video);
    // Set explicitly in both directions, so neither check leans on the default value of the flag.
    video.muted = false;
    f.goLive({cueOf(CueKind::Custom, {video})});
    QVERIFY(!audio->isMuted());
    video.muted = true;
    f.goLive({cueOf(CueKind::Custom, {video})});
    QVERIFY(audio->isMuted());
}

// The windows under test are widgets, so the tests need a full QApplication.
KELVANE_PULSE_TEST_MAIN_WITH(QApplication, LiveWindowTest)

#include "tst_livewindow.moc"
