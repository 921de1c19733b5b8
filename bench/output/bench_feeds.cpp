// What a network feed costs. On its worker: one frame of a still text slide, of a lower
// third entering over it, and of a playing video under it, each with the conversion to
// straight alpha; "of33ms" is the share of the 33 ms tick. On the GUI thread: one tick
// with nothing to render, and one tick after a new video frame marked the feed dirty
// (snapshot, scenes, hand-off to the worker; the render itself excluded); "of60Hz" is the
// share of a 60 Hz frame. Both are printed as rates: 100m is a tenth.
#include "common/BenchMain.h"
#include "engine/KelvaneEngine.h"
#include "output/ScreenScene.h"
#include "output/feeds/FeedRendering.h"
#include "output/feeds/FeedSnapshot.h"
#include "output/feeds/ScreenFrameSink.h"
#include "output/feeds/ScreenOutputPublisher.h"
#include "render/widgets/Fonts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kNow = 1'000'000;

void setShare(benchmark::State& state, const char* name, double periodsPerSecond)
{
    state.counters[name] = benchmark::Counter(double(state.iterations()) / periodsPerSecond,
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One audience screen "Main" with the NDI output "ndi", a two-line song slide live and,
// when asked, a lower third entering since kNow.
struct Stage {
    explicit Stage(bool lowerThird)
    {
        engine.clock = [this] { return now; };
        ryx::Output output;
        output.id = u"ndi"_s;
        output.name = u"NDI"_s;
        output.kind = ryx::OutputKind::Ndi;
        ryx::Screen screen;
        screen.id = u"main"_s;
        screen.name = u"Main"_s;
        screen.outputAssignments = {ryx::OutputAssignment{u"ndi"_s, {}}};
        engine.screenModel.outputs = {output};
        engine.screenModel.screens = {screen};
        ryx::Cue cue;
        cue.title = u"Amazing Grace"_s;
        ryx::Slide slide;
        slide.lines = {u"Amazing grace, how sweet the sound"_s, u"That saved a wretch like me"_s};
        cue.slides = {slide};
        engine.appendCue(cue);
        engine.goLiveAt(0, 0);
        if (lowerThird) {
            ryx::LowerThird lt;
            lt.id = u"lt"_s;
            lt.title = u"Anna Berg"_s;
            lt.subtitle = u"Worship leader"_s;
            engine.lowerThirds = {lt};
            engine.fireLowerThird(u"lt"_s);
        }
    }

    qint64 now = kNow;
    ryx::KelvaneEngine engine;
};

// Halfway through the lower third's entrance.
qint64 midEntrance(const ryx::KelvaneEngine& engine)
{
    const ryx::Scene scene = ryx::buildScreenScene(engine, u"main"_s, true, true);
    return scene.isEmpty() ? kNow : kNow + qint64(scene.first().layout.inDuration * 500);
}

QImage videoFrame(int shade)
{
    QImage frame(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&frame);
    QLinearGradient gradient(0, 0, 1920, 1080);
    gradient.setColorAt(0, QColor(shade, 40, 90));
    gradient.setColorAt(1, QColor(20, shade, 60));
    painter.fillRect(frame.rect(), gradient);
    return frame;
}

void renderLoop(benchmark::State& state, ryx::FeedSnapshot snapshot, bool alternateVideo)
{
    ryx::FeedRenderState renderState;
    const QImage frames[2] = {videoFrame(60), videoFrame(180)};
    int i = 0;
    for (auto _ : state) {
        if (alternateVideo)
            snapshot.mediaFrame = frames[++i % 2];
        const QImage out = ryx::frameForSink(ryx::renderFeedSnapshot(snapshot, renderState), QSize(), snapshot.info);
        benchmark::DoNotOptimize(out.constBits());
    }
    setShare(state, "of33ms", 1000.0 / 33);
}

void BM_FeedRenderStillSlide(benchmark::State& state)
{
    Stage stage(false);
    renderLoop(state, ryx::takeFeedSnapshot(stage.engine, u"ndi"_s, kNow), false);
}
BENCHMARK(BM_FeedRenderStillSlide)->Unit(benchmark::kMillisecond);

void BM_FeedRenderEnteringLowerThird(benchmark::State& state)
{
    Stage stage(true);
    ryx::FeedSnapshot snapshot = ryx::takeFeedSnapshot(stage.engine, u"ndi"_s, midEntrance(stage.engine));
    snapshot.scene = ryx::feedScene(stage.engine, snapshot);
    if (snapshot.scene.isEmpty()) {
        state.SkipWithError("no lower third on air");
        return;
    }
    renderLoop(state, snapshot, false);
}
BENCHMARK(BM_FeedRenderEnteringLowerThird)->Unit(benchmark::kMillisecond);

void BM_FeedRenderPlayingVideo(benchmark::State& state)
{
    Stage stage(false);
    ryx::FeedSnapshot snapshot = ryx::takeFeedSnapshot(stage.engine, u"ndi"_s, kNow);
    snapshot.mediaFit = ryx::MediaFit::Fit;
    renderLoop(state, snapshot, true);
}
BENCHMARK(BM_FeedRenderPlayingVideo)->Unit(benchmark::kMillisecond);

class CountingSink : public ryx::ScreenFrameSink {
public:
    bool start(const QString&) override { return true; }
    void stop() override {}
    bool isActive() const override { return true; }
    void push(const QImage&, ryx::FrameInfo) override { ++pushes; }
    QSize preferredSize() const override { return {}; }

    int pushes = 0;
};

// The GUI thread's part of ticks; with dirty, each tick follows a new video frame and its
// render is waited for outside the measurement.
void tickLoop(benchmark::State& state, bool lowerThird, bool dirty)
{
    Stage stage(lowerThird);
    if (lowerThird)
        stage.now = midEntrance(stage.engine);
    CountingSink* sink = nullptr;
    ryx::ScreenOutputPublisher publisher(
        &stage.engine,
        [](const ryx::ScreenModel& model) { return model.outputs; },
        [&sink](const ryx::Output&) {
            auto made = std::make_unique<CountingSink>();
            sink = made.get();
            return std::unique_ptr<ryx::ScreenFrameSink>(std::move(made));
        });
    if (auto* timer = publisher.findChild<QTimer*>())
        timer->stop();
    const auto waitFor = [&](int pushes) {
        QElapsedTimer waited;
        waited.start();
        while (sink->pushes < pushes && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    publisher.tick();
    waitFor(1);
    for (auto _ : state) {
        if (dirty)
            publisher.markAllDirty();
        const int before = sink->pushes;
        publisher.tick();
        if (dirty) {
            state.PauseTiming();
            waitFor(before + 1);
            state.ResumeTiming();
        }
    }
    setShare(state, "of60Hz", 60);
}

void BM_GuiTickStill(benchmark::State& state)
{
    tickLoop(state, false, false);
}
BENCHMARK(BM_GuiTickStill)->Unit(benchmark::kMicrosecond);

void BM_GuiTickNewVideoFrame(benchmark::State& state)
{
    tickLoop(state, false, true);
}
BENCHMARK(BM_GuiTickNewVideoFrame)->Unit(benchmark::kMicrosecond);

void BM_GuiTickNewFrameWithLowerThird(benchmark::State& state)
{
    tickLoop(state, true, true);
}
BENCHMARK(BM_GuiTickNewFrameWithLowerThird)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    ryx::bench::useHome(home);
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    ryx::bench::nameApplication();
    ryx::registerBundledFonts();
    return ryx::bench::runBenchmarks(argc, argv);
}
