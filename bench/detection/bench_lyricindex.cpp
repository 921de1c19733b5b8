// The lyric index's rebuild, which runs on the GUI thread at every running-order change:
// a 150-cue running order of 25 slides each (four lines of six words from a hymnal-sized
// vocabulary), as a fraction of a 16.7 ms frame: the first build (construction, START, a
// service opened), in stored order and with every cue on an arrangement that plays its
// chorus after every eighth slide, and the rebuild after one cue's slide was edited, which
// is what most running-order changes are.
#include "common/BenchMain.h"
#include "detection/HymnalRunningOrder.h"

#include "detection/lyrics/LyricIndex.h"
#include "model/service/Cue.h"

#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

void BM_LyricIndexFirstBuild(benchmark::State& state)
{
    const QList<ryx::Cue> order = ryx::bench::hymnalRunningOrder({.arranged = state.range(0) != 0, .punctuated = true});
    ryx::LyricIndex index;
    double totalMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        index = ryx::LyricIndex();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        index.rebuild(order);
        totalMs += double(timer.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(index.entries.size());
    }
    const double ms = totalMs / double(state.iterations());
    state.counters["rebuild_ms"] = ms;
    state.counters["frame_fraction"] = ms / kFrameMs;
    state.counters["entries"] = double(index.entries.size());
}
BENCHMARK(BM_LyricIndexFirstBuild)->ArgName("arranged")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LyricIndexRebuildAfterEdit(benchmark::State& state)
{
    QList<ryx::Cue> order = ryx::bench::hymnalRunningOrder({.arranged = state.range(0) != 0, .punctuated = true});
    ryx::LyricIndex index;
    index.rebuild(order);
    double totalMs = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // One line of one slide changes, as an edit in the cue editor does.
        ryx::Slide& slide = order[round % ryx::bench::kHymnalCues].slides[round % ryx::bench::kHymnalSlides];
        slide.lines[round % 4] = u"Edited line number %1 of the song"_s.arg(round);
        ++round;
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        index.rebuild(order);
        totalMs += double(timer.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(index.entries.size());
    }
    const double ms = totalMs / double(state.iterations());
    state.counters["rebuild_ms"] = ms;
    state.counters["frame_fraction"] = ms / kFrameMs;
    state.counters["entries"] = double(index.entries.size());
}
BENCHMARK(BM_LyricIndexRebuildAfterEdit)->ArgName("arranged")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return ryx::bench::runBenchmarks(argc, argv);
}
