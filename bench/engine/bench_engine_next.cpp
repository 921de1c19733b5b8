// One next() on a running order of 500 cues, including every handler the engine runs for
// it (the live-change record and the auto-advance restart; posted events and zero timers
// are drained inside the measured step). The step walks the whole service and then starts
// again from the top, so slide moves and cue changes are both in the figure.
#include "common/BenchMain.h"
#include "engine/KelvaneEngine.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QList<ryx::Cue> serviceOf500()
{
    QList<ryx::Cue> cues;
    for (int c = 0; c < 500; ++c) {
        ryx::Cue cue;
        cue.title = u"Cue %1"_s.arg(c);
        cue.kind = c % 3 == 0 ? ryx::CueKind::Song : ryx::CueKind::Announcement;
        cue.autoAdvanceSeconds = c % 5 == 0 ? 30 : 0;
        const int slideCount = 4 + c % 8;
        for (int s = 0; s < slideCount; ++s) {
            ryx::Slide slide;
            slide.sectionLabel = u"Verse %1"_s.arg(s % 4 + 1);
            slide.lines = {u"Amazing grace, how sweet the sound"_s, u"That saved a wretch like me"_s};
            slide.disabled = s == 2 && c % 7 == 0;
            cue.slides.append(slide);
        }
        if (c % 4 == 0) {
            ryx::Arrangement arrangement;
            arrangement.order = {0, 1, 0, 3, 1, 0};
            cue.arrangements = {arrangement};
            cue.activeArrangementId = arrangement.id;
        }
        cues.append(cue);
    }
    return cues;
}

void BM_EngineNext(benchmark::State& state)
{
    ryx::KelvaneEngine engine;
    engine.runningOrder = serviceOf500();
    int handled = 0;
    QObject::connect(&engine, &ryx::KelvaneEngine::liveChanged, &engine, [&] { ++handled; });
    for (auto _ : state) {
        if (engine.liveCueIndex == int(engine.runningOrder.size()) - 1
            && engine.liveSlideIndex + 1 >= int(engine.slidesForCue(*engine.liveCue()).size())) {
            state.PauseTiming();
            engine.liveCueIndex = -1;
            state.ResumeTiming();
        }
        engine.next();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    benchmark::DoNotOptimize(handled);
    state.counters["liveChanges"] = benchmark::Counter(handled);
}
BENCHMARK(BM_EngineNext);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    ryx::bench::useHome(home);
    QCoreApplication app(argc, argv);
    ryx::bench::nameApplication();
    return ryx::bench::runBenchmarks(argc, argv);
}
