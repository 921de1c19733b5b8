// What the Cue Plan page costs the operator's slide steps through a 30-slide live cue, with
// the slide thumbnails already drawn once: "rebuild" 0 is `next()` inside the live cue, which
// keeps the run sheet's tiles and restyles them; "rebuild" 1 takes the other 30-slide cue
// live, which builds the sheet anew. Each step includes the engine's own work, the strip
// and NEXT UP, the paint of the page (1280x720) and the deferred deletions. "of60Hz" is the
// share of a 60 Hz frame (16.7 ms; shown with an "s": 0.1s is a tenth).
#include "common/WidgetBenchMain.h"
#include "common/EventTurns.h"
#include "common/FrameShare.h"

#include "engine/KelvaneEngine.h"
#include "model/service/Cue.h"
#include "model/service/TextSlide.h"
#include "render/canvas/SlideThumbWidget.h"
#include "workspaces/cueplan/CuePlanWorkspace.h"

#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSlides = 30;

void BM_CuePlanSlideStep(benchmark::State& state)
{
    const bool rebuild = state.range(0) == 1;
    ryx::KelvaneEngine engine;
    engine.runningOrder.clear();
    for (int c = 0; c < 2; ++c) {
        ryx::Cue cue;
        cue.title = u"Song %1"_s.arg(c);
        cue.kind = ryx::CueKind::Song;
        for (int s = 0; s < kSlides; ++s)
            cue.slides.append(ryx::makeTextSlide({u"Line %1 of song %2"_s.arg(s).arg(c)}, u"Verse %1"_s.arg(s % 4 + 1)));
        engine.appendCue(cue);
    }
    ryx::CuePlanWorkspace page(&engine);
    page.resize(1280, 720);
    page.show();
    QImage target(page.size(), QImage::Format_ARGB32_Premultiplied);
    // Warm: every tile of both cues drawn once.
    for (int c = 1; c >= 0; --c) {
        engine.goLive(c, 0);
        ryx::finishSlideThumbnails();
        ryx::bench::sendPosted();
        page.render(&target);
    }
    for (auto _ : state) {
        if (!rebuild && engine.liveSlideIndex >= kSlides - 1) {
            state.PauseTiming();
            engine.goLive(0, 0);
            ryx::bench::sendPosted();
            state.ResumeTiming();
        }
        if (rebuild)
            engine.goLive(1 - engine.liveCueIndex, 0);
        else
            engine.next();
        ryx::bench::sendPosted();
        page.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    ryx::bench::setOf60Hz(state);
}

} // namespace

BENCHMARK(BM_CuePlanSlideStep)->ArgName("rebuild")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
