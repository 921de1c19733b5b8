// One screen preview refresh of the screen setup against drawing the live slide alone:
// what scaling it into the 236 x 96 thumbnail and setting the icon add.
#include "common/WidgetBenchMain.h"

#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenResolution.h"
#include "render/slides/SlideRenderer.h"
#include "setup/ScreenSetupDialog.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

void BM_PreviewRefresh(benchmark::State& state)
{
    // Created before the dialog that points to it, so it is destroyed after it.
    auto engine = std::make_unique<ryx::KelvaneEngine>();
    ryx::Cue cue;
    cue.title = u"Amazing Grace"_s;
    ryx::Slide slide;
    slide.lines = {u"Amazing grace, how sweet the sound"_s, u"That saved a wretch like me"_s};
    cue.slides = {slide};
    engine->appendCue(cue);
    // Both timed halves draw the live slide, so the cue's first slide has to be live before the
    // loop.
    engine->goLive(0, 0);
    ryx::ScreenSetupDialog dialog(nullptr, engine.get());
    double refreshNs = 0;
    double renderNs = 0;
    for (auto _ : state) {
        QToolButton button; // a fresh button is filled at once
        const auto start = Clock::now();
        dialog.refreshScreenPreview(&button, QString());
        // This one reading ends the refresh and starts the plain render, so the two are timed back
        // to back in every iteration and see much the same machine load.
        const auto refreshed = Clock::now();
        // The empty screen name matches the one given to the refresh.
        const QImage frame = ryx::renderSlideFrame(engine->liveSlide(), ryx::themeForScreen(*engine, QString()));
        const auto rendered = Clock::now();
        benchmark::DoNotOptimize(frame.constBits());
        refreshNs += std::chrono::duration<double, std::nano>(refreshed - start).count();
        renderNs += std::chrono::duration<double, std::nano>(rendered - refreshed).count();
    }
    const double n = double(state.iterations());
    state.counters["refresh_ms"] = refreshNs / n / 1e6;
    state.counters["render_ms"] = renderNs / n / 1e6;
    // The iteration count cancels out, so the raw totals are divided: 6 ms of refresh against 5 ms
    // of rendering gives 1.2, meaning a fifth more than the drawing alone.
    state.counters["refresh_to_render_ratio"] = refreshNs / renderNs;
}
BENCHMARK(BM_PreviewRefresh)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
