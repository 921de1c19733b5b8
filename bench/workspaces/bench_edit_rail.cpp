// What the Edit page's cue rail does for the operator's slide steps with 150 cues in the
// running order: "inside" steps between the slides of the live cue, which the rail leaves
// alone; "across" steps from the last slide of one cue onto the next, which restyles the
// two rows whose LIVE state changes. Each step includes the engine's own work, the paint
// of the rail (the page at 1280x720) and the deferred deletions. "of60Hz" is the share of a 60 Hz
// frame (16.7 ms; shown with an "s": 0.1s is a tenth).
//
// BM_EditRailPresentationChanged times the page's reaction to a change of the running order
// with 150 cues: "rows" 0 edits a slide of a cue that is not picked, which leaves every row
// as it shows; 1 renames one cue, whose row alone changes; 2 renames every cue, so that
// every row is made anew. The change is announced straight
// to the page, without the engine's save, and includes the rail's paint and the deferred
// deletions.
#include "common/EventTurns.h"
#include "common/FrameShare.h"
#include "common/WidgetBenchMain.h"

#include "engine/KelvaneEngine.h"
#include "model/service/Cue.h"
#include "model/service/TextSlide.h"
#include "workspaces/edit/EditWorkspace.h"

#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCues = 150;

void BM_EditRailSlideStep(benchmark::State& state)
{
    const bool across = state.range(0) == 1;
    ryx::KelvaneEngine engine;
    engine.runningOrder.clear();
    const int slidesPerCue = across ? 1 : 40;
    for (int c = 0; c < kCues; ++c) {
        ryx::Cue cue;
        cue.title = u"Cue %1"_s.arg(c);
        cue.kind = ryx::CueKind(c % 11);
        cue.labelColor = c % 3 == 0 ? u"#34C759"_s : QString();
        for (int s = 0; s < slidesPerCue; ++s)
            cue.slides.append(ryx::makeTextSlide({u"Line %1"_s.arg(s)}, u"Verse"_s));
        engine.appendCue(cue);
    }
    engine.goLive(0, 0);
    ryx::EditWorkspace page(&engine);
    page.resize(1280, 720);
    page.show();
    // The rail alone is painted: the detail pane does not follow the live slide.
    QWidget* rail = page.findChild<QWidget*>(u"Sidebar"_s);
    QImage target(rail->size(), QImage::Format_ARGB32_Premultiplied);
    QCoreApplication::sendPostedEvents();
    rail->render(&target);
    for (auto _ : state) {
        // Wraps around before the end of the order, outside the measure.
        // Across cues the last cue is the end; inside one the cue's last slide is.
        if (across ? engine.liveCueIndex >= kCues - 1 : engine.liveSlideIndex >= slidesPerCue - 1) {
            state.PauseTiming();
            engine.goLive(0, 0);
            ryx::bench::sendPosted();
            state.ResumeTiming();
        }
        engine.next();
        ryx::bench::sendPosted();
        rail->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    ryx::bench::setOf60Hz(state);
}

void BM_EditRailPresentationChanged(benchmark::State& state)
{
    const int changed = int(state.range(0));
    ryx::KelvaneEngine engine;
    engine.runningOrder.clear();
    for (int c = 0; c < kCues; ++c) {
        ryx::Cue cue;
        cue.title = u"Cue %1"_s.arg(c);
        cue.kind = ryx::CueKind(c % 11);
        cue.labelColor = c % 3 == 0 ? u"#34C759"_s : QString();
        for (int s = 0; s < 4; ++s)
            cue.slides.append(ryx::makeTextSlide({u"Line %1"_s.arg(s)}, u"Verse"_s));
        engine.appendCue(cue);
    }
    engine.goLive(0, 0);
    ryx::EditWorkspace page(&engine);
    page.resize(1280, 720);
    page.show();
    QWidget* rail = page.findChild<QWidget*>(u"Sidebar"_s);
    QImage target(rail->size(), QImage::Format_ARGB32_Premultiplied);
    QCoreApplication::sendPostedEvents();
    rail->render(&target);
    ryx::Cue& edited = engine.runningOrder[kCues / 2];
    qint64 step = 0;
    for (auto _ : state) {
        ++step;
        if (changed == 2) {
            for (ryx::Cue& cue : engine.runningOrder)
                cue.title = u"Cue %1"_s.arg(step);
        } else if (changed == 1) {
            edited.title = u"Cue %1"_s.arg(step);
        } else {
            edited.slides.first().lines = {u"Line %1"_s.arg(step)};
        }
        emit engine.presentationChanged();
        ryx::bench::sendPosted();
        rail->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    ryx::bench::setOf60Hz(state);
}

} // namespace

BENCHMARK(BM_EditRailPresentationChanged)->ArgName("rows")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EditRailSlideStep)->ArgName("across")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
