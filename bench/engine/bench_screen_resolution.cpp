// One rendered frame of four outputs asking the engine what to draw: for each screen its
// theme, its visible layers and its crossfade, as the frame publishers do every 33 ms. A
// live media cue with a look of its own, an active look naming every screen and background
// media make every rule of the resolution run. Nothing may touch the heap: global operator
// new is replaced to count calls, and the count during the timed loop is reported as the
// "allocations" counter (it must stay 0).
#include "common/BenchMain.h"
#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenModelEdits.h"
#include "engine/screens/ScreenResolution.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include "common/AllocationCounter.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// A zero count only means something when the replaced operator new is really in use.
ryx::LookScreenAssignment assignment(const QString& themeId, ryx::LayerSet layers)
{
    ryx::LookScreenAssignment result;
    result.themeID = themeId;
    result.visibleLayers = layers;
    result.layerOpacity.insert(ryx::Layer::Media, 0.8);
    result.layerTransition.insert(ryx::Layer::Media, ryx::LayerTransition::Crossfade);
    return result;
}

// A service of 40 cues, the live one a media cue with an arrangement and a look that
// names one screen; an active look naming three; themes beyond the built-in ones.
void setUpShow(ryx::KelvaneEngine& engine)
{
    using ryx::Layer;
    ryx::addScreen(engine.screenModel, int(ryx::ScreenRole::Multiview), QString());
    ryx::addScreen(engine.screenModel, int(ryx::ScreenRole::Confidence), QString());
    for (int t = 0; t < 12; ++t) {
        ryx::Theme theme;
        theme.id = u"theme-%1"_s.arg(t);
        engine.themes.append(theme);
    }

    ryx::Look active;
    active.id = u"look-active"_s;
    active.globalThemeID = u"theme-3"_s;
    active.screenAssignments.insert(u"audience-main"_s, assignment(u"theme-5"_s, ryx::kBaseLayerSet));
    active.screenAssignments.insert(u"stage-main"_s, assignment(QString(), {Layer::Background, Layer::Slide}));
    active.screenAssignments.insert(u"multiview-main"_s, assignment(u"theme-9"_s, {Layer::Slide, Layer::Media}));
    ryx::Look cueLook;
    cueLook.id = u"look-cue"_s;
    cueLook.screenAssignments.insert(u"audience-main"_s, assignment(QString(), {Layer::Slide, Layer::Media}));
    for (int l = 0; l < 8; ++l) {
        ryx::Look other;
        other.id = u"look-%1"_s.arg(l);
        engine.looks.append(other);
    }
    engine.looks.append(cueLook);
    engine.looks.append(active);
    engine.activeLookId = active.id;

    for (int c = 0; c < 40; ++c) {
        ryx::Cue cue;
        cue.kind = ryx::CueKind::Media;
        for (int s = 0; s < 6; ++s) {
            ryx::Slide slide;
            slide.kind = s % 2 ? ryx::SlideKind::Image : ryx::SlideKind::Text;
            slide.source = u"/media/still-%1.png"_s.arg(s);
            slide.disabled = s == 1;
            cue.slides.append(slide);
        }
        ryx::Arrangement arrangement;
        arrangement.order = {0, 2, 3, 5, 0, 4};
        cue.arrangements = {arrangement};
        cue.activeArrangementId = arrangement.id;
        cue.lookID = cueLook.id;
        cue.transition = ryx::CueTransition{ryx::TransitionStyle::Crossfade, 400};
        engine.runningOrder.append(cue);
    }
    engine.backgroundMedia.url = u"/media/loop.mp4"_s;
    engine.goLive(37, 4);
}

// range(0): the kind of the latest change (1 a live move, 3 a background change).
void BM_ResolveFourScreensPerFrame(benchmark::State& state)
{
    ryx::KelvaneEngine engine;
    setUpShow(engine);
    engine.latestLiveChange.kind = int(state.range(0));
    const QString screens[] = {u"audience-main"_s, u"stage-main"_s, u"multiview-main"_s, u"confidence-main"_s};

    const long long before = ryx::bench::allocationCount();
    for (auto _ : state) {
        for (const QString& screen : screens) {
            const ryx::Theme& theme = ryx::themeForScreen(engine, screen);
            const ryx::LayerSet layers = engine.visibleLayersForScreen(screen);
            const int crossfadeMs = engine.outputTransitionMs(screen, false);
            benchmark::DoNotOptimize(&theme);
            benchmark::DoNotOptimize(layers);
            benchmark::DoNotOptimize(crossfadeMs);
        }
    }
    const long long allocations = ryx::bench::allocationCount() - before;
    state.counters["allocations"] = double(allocations);
    state.counters["frames"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    if (!ryx::bench::allocationCounterIsLive())
        state.SkipWithError("allocation counter is not active");
    else if (allocations != 0)
        state.SkipWithError("screen resolution allocated");
}
BENCHMARK(BM_ResolveFourScreensPerFrame)->ArgName("changeKind")->Arg(1)->Arg(3);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    ryx::bench::useHome(home);
    QCoreApplication app(argc, argv);
    ryx::bench::nameApplication();
    return ryx::bench::runBenchmarks(argc, argv);
}
