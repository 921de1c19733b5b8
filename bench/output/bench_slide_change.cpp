// What a slide change and the frames after it cost the GUI thread, with the slide layers
// kept and drawn ahead: two audience outputs, the stage mirror and a program preview
// taking one change; each frame of a 500 ms crossfade; each frame of a lower third
// entering over a slide; a repaint over a 4K JPEG background; a lyric that shrinks to the
// floor. "of60HzFrame" is the share of one 16.7 ms frame, of the GUI thread's time.
#include "common/BenchPictures.h"
#include "common/HeapBytes.h"
#include "common/WidgetBenchMain.h"
#include "engine/KelvaneEngine.h"
#include "output/OutputSettings.h"
#include "output/ScreenScene.h"
#include "output/windows/LiveOutputWindow.h"
#include "output/windows/StageDisplayWindow.h"
#include "render/canvas/SlideCanvasWidget.h"
#include "render/slides/ImageCache.h"
#include "render/slides/SlideLayerCache.h"
#include "render/slides/SlideRenderer.h"
#include "render/widgets/Fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

void frameShare(benchmark::State& state)
{
    state.counters["of60HzFrame"] =
        benchmark::Counter(kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

ryx::Slide lyric(int n)
{
    ryx::Slide slide;
    slide.kind = ryx::SlideKind::Text;
    slide.sectionLabel = u"Verse %1"_s.arg(n % 9 + 1);
    slide.lines = {u"Amazing grace, how sweet the sound %1"_s.arg(n), u"That saved a wretch like me"_s,
                   u"I once was lost, but now am found"_s, u"Was blind, but now I see"_s};
    return slide;
}

ryx::Slide floorLyric()
{
    ryx::Slide slide;
    slide.kind = ryx::SlideKind::Text;
    for (int i = 0; i < 40; ++i)
        slide.lines << u"Through many dangers, toils and snares I have already come, line %1"_s.arg(i);
    return slide;
}

// An engine on a clock of its own with one screen carried by the named outputs.
struct Service {
    explicit Service(const QStringList& outputs)
    {
        engine.clock = [this] { return now; };
        ryx::Screen screen;
        screen.id = u"main"_s;
        for (const QString& output : outputs)
            screen.outputAssignments.append({output, {}});
        engine.screenModel.screens = {screen};
    }

    void show(const QList<ryx::Slide>& slides, std::optional<ryx::CueTransition> transition = std::nullopt,
              ryx::CueKind kind = ryx::CueKind::Custom)
    {
        ryx::Cue cue;
        cue.kind = kind;
        cue.title = u"Service"_s;
        cue.slides = slides;
        cue.transition = transition;
        engine.runningOrder = {cue};
        engine.goLiveAt(0, 0);
    }

    qint64 now = 1'000'000;
    ryx::KelvaneEngine engine;
};

QImage frame1080()
{
    return QImage(1920, 1080, QImage::Format_ARGB32_Premultiplied);
}

// One change of a fitting four-line lyric, a new one at each iteration, taken by two
// audience outputs, the stage display mirroring the program and a 480 x 270 program
// preview. Range 0: the stage shows the mirror alone (a layout without elements);
// range 1: the default stage layout over it, whose current and next slide elements the
// stage's layout painter draws at every change. Timed: the change's handlers and every output's repaint once the new layer is
// handed over (until then nothing asks for one: the last picture stays). Not timed: the
// worker drawing the layer meanwhile, reported as "drawnAheadMs".
void BM_SlideChangeOnFourOutputs(benchmark::State& state)
{
    ryx::Output stage;
    stage.id = u"stage"_s;
    stage.mirrorProgram = true;
    ryx::writeOutputSettings(u"stage"_s, stage);

    Service service({u"audience"_s, u"audience-2"_s});
    if (state.range(0) == 0) {
        ryx::StageLayout mirrorOnly;
        mirrorOnly.id = u"mirror"_s;
        mirrorOnly.backgroundColor = QColor(0, 0, 0, 0);
        service.engine.stageLayouts = {mirrorOnly};
        service.engine.activeStageLayoutId = mirrorOnly.id;
    }
    int n = 0;
    service.show({lyric(n)}, std::nullopt, ryx::CueKind::Song);
    ryx::LiveOutputWindow first(&service.engine, nullptr, u"audience"_s);
    ryx::LiveOutputWindow second(&service.engine, nullptr, u"audience-2"_s);
    ryx::StageDisplayWindow stageWindow(&service.engine);
    ryx::SlideCanvasWidget preview;
    preview.setDrawsAhead(true);
    for (QWidget* window : {static_cast<QWidget*>(&first), static_cast<QWidget*>(&second),
                            static_cast<QWidget*>(&stageWindow)})
        window->resize(1920, 1080);
    preview.resize(480, 270);
    QImage frame = frame1080();
    QImage small(480, 270, QImage::Format_ARGB32_Premultiplied);
    const auto paintAll = [&] {
        first.render(&frame);
        second.render(&frame);
        stageWindow.render(&frame);
        preview.render(&small);
    };
    preview.setTheme(service.engine.activeTheme);
    preview.setSlide(service.engine.liveSlide());
    paintAll();

    double aheadMs = 0;
    for (auto _ : state) {
        ++n;
        service.now += 10'000;
        service.show({lyric(n)}, std::nullopt, ryx::CueKind::Song); // a song's slides cut
        preview.setSlide(service.engine.liveSlide());
        state.PauseTiming();
        QElapsedTimer ahead;
        ahead.start();
        ryx::finishPreparedSlideLayers();
        aheadMs += double(ahead.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
        QCoreApplication::processEvents(); // the layers handed over
        paintAll();                        // each output's one repaint with the new slide
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["drawnAheadMs"] = benchmark::Counter(aheadMs / double(state.iterations()));
    state.SetLabel(state.range(0) == 0 ? "stage mirror alone" : "stage mirror and default layout");
    frameShare(state);
}

// The same change with the slide drawn on the GUI thread at every output, as before the
// layers were kept: the reference of the figure above.
void BM_SlideChangeDrawnAtEveryOutput(benchmark::State& state)
{
    const ryx::Theme theme;
    int n = 0;
    for (auto _ : state) {
        const ryx::Slide slide = lyric(++n);
        for (int output = 0; output < 4; ++output)
            benchmark::DoNotOptimize(ryx::paintSlideLayer({slide, theme, {1920, 1080}, true, Qt::transparent}));
    }
    frameShare(state);
}

// Every frame of a 500 ms crossfade between two lyric slides on an audience output.
void BM_CrossfadeFrame(benchmark::State& state)
{
    Service service({u"audience"_s});
    const ryx::CueTransition fade{ryx::TransitionStyle::Crossfade, 500};
    service.show({lyric(1), lyric(2)}, fade);
    ryx::LiveOutputWindow window(&service.engine);
    window.resize(1920, 1080);
    QImage frame = frame1080();
    window.render(&frame);
    service.now += 10'000;
    service.engine.goLiveAt(0, 1);
    ryx::finishPreparedSlideLayers();
    QCoreApplication::processEvents();
    if (service.engine.outputTransitionMs(u"main"_s, false) != 500) {
        state.SkipWithError("the change does not fade over 500 ms");
        return;
    }
    const qint64 start = service.now;
    int step = 0;
    for (auto _ : state) {
        service.now = start + 16 * (1 + step++ % 30); // within the fade
        window.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
    frameShare(state);
}

// Every frame of a lower third entering over a lyric on an audience output.
void BM_LowerThirdFrameOverSlide(benchmark::State& state)
{
    Service service({u"audience"_s});
    service.show({lyric(1)});
    ryx::LiveOutputWindow window(&service.engine);
    window.resize(1920, 1080);
    QImage frame = frame1080();
    service.now += 10'000;
    window.render(&frame);

    ryx::LowerThird lowerThird;
    lowerThird.id = u"lt"_s;
    lowerThird.title = u"Anna Berg"_s;
    lowerThird.subtitle = u"Worship leader, St Mary's"_s;
    service.engine.lowerThirds = {lowerThird};
    service.engine.onAirLowerThirdId = lowerThird.id;
    service.engine.lowerThirdShownAtMs = service.now;
    emit service.engine.lowerThirdStateChanged();
    const ryx::Scene scene = ryx::buildScreenScene(service.engine, u"main"_s, true, true);
    if (scene.isEmpty() || scene.last().layout.inDuration <= 0) {
        state.SkipWithError("the lower third has no entrance");
        return;
    }
    const qint64 shownAt = service.now;
    const qint64 entranceMs = qint64(scene.last().layout.inDuration * 1000);
    int step = 0;
    for (auto _ : state) {
        service.now = shownAt + (16 * step++) % std::max<qint64>(entranceMs, 16);
        window.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
    frameShare(state);
}

// A repaint of the unchanged lyric over a 4K JPEG background on an audience output.
void BM_UnchangedSlideOver4kJpeg(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"background.jpg"_s);
    ryx::bench::write4kJpeg(path);
    ryx::clearImageCache();
    Service service({u"audience"_s});
    service.engine.activeTheme.backgroundMode = ryx::BackgroundMode::Image;
    service.engine.activeTheme.backgroundImagePath = path;
    service.engine.activeTheme.backgroundDim = 0.3;
    service.show({lyric(1)});
    ryx::LiveOutputWindow window(&service.engine);
    window.resize(1920, 1080);
    QImage frame = frame1080();
    service.now += 10'000;
    ryx::finishPreparedSlideLayers();
    window.render(&frame);
    for (auto _ : state) {
        window.update();
        window.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
    frameShare(state);
}

// A lyric that shrinks to the 20 px floor: its first drawing (range 0), and every later
// frame on an audience output (range 1).
void BM_FloorLyric(benchmark::State& state)
{
    const bool later = state.range(0) == 1;
    const ryx::Slide slide = floorLyric();
    const ryx::Theme theme;
    if (!later) {
        for (auto _ : state)
            benchmark::DoNotOptimize(ryx::paintSlideLayer({slide, theme, {1920, 1080}, true, Qt::transparent}));
        state.SetLabel("first drawing");
        frameShare(state);
        return;
    }
    Service service({u"audience"_s});
    service.show({slide});
    ryx::LiveOutputWindow window(&service.engine);
    window.resize(1920, 1080);
    QImage frame = frame1080();
    service.now += 10'000;
    ryx::finishPreparedSlideLayers();
    window.render(&frame);
    for (auto _ : state) {
        window.update();
        window.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.SetLabel("every later frame");
    frameShare(state);
}

// Stepping through 2,000 different slides at 1080p: the bytes the kept layers hold never
// pass their limit, and the heap does not grow with the slides.
void BM_KeptLayersOver2000Slides(benchmark::State& state)
{
    ryx::Theme theme;
    theme.lineFontSize = 40;
    double peakShare = 0;
    double heapGrowthMb = 0;
    for (auto _ : state) {
        ryx::clearKeptSlideLayers();
        qint64 peak = 0;
        qint64 limit = 1;
        std::size_t heapAtStep100 = 0;
        for (int i = 0; i < 2000; ++i) {
            ryx::Slide slide;
            slide.lines = {u"Slide %1"_s.arg(i)};
            benchmark::DoNotOptimize(ryx::keptSlideLayer({slide, theme, {1920, 1080}, true, Qt::transparent}));
            const ryx::KeptSlideLayerUsage usage = ryx::keptSlideLayerUsage();
            peak = std::max(peak, usage.bytes);
            limit = usage.limitBytes;
            if (i == 100)
                heapAtStep100 = ryx::bench::heapBytesInUse();
        }
        peakShare = double(peak) / double(limit);
        heapGrowthMb = (double(ryx::bench::heapBytesInUse()) - double(heapAtStep100)) / (1024.0 * 1024.0);
    }
    state.counters["peakOfLimit"] = peakShare;
    if (ryx::bench::heapByteCounterIsLive())
        state.counters["heapGrowthAfter100MB"] = heapGrowthMb;
}

// On a shared machine the least of several runs is the figure nearest the work itself;
// run with --benchmark_repetitions=N to get it beside the mean and median.
void withLeast(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->ComputeStatistics("least", [](const std::vector<double>& v) {
        return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
    });
}

} // namespace

BENCHMARK(BM_SlideChangeOnFourOutputs)->Arg(0)->Arg(1)->Apply(withLeast);
BENCHMARK(BM_SlideChangeDrawnAtEveryOutput)->Apply(withLeast);
BENCHMARK(BM_CrossfadeFrame)->Apply(withLeast);
BENCHMARK(BM_LowerThirdFrameOverSlide)->Apply(withLeast);
BENCHMARK(BM_UnchangedSlideOver4kJpeg)->Apply(withLeast);
BENCHMARK(BM_FloorLyric)->Arg(0)->Arg(1)->Apply(withLeast);
BENCHMARK(BM_KeptLayersOver2000Slides)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
