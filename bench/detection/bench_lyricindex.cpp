// The lyric index's rebuild, which runs on the GUI thread at every running-order change:
// a 150-cue running order of 25 slides each (four lines of six words from a hymnal-sized
// vocabulary), as a fraction of a 16.7 ms frame: the first build (construction, START, a
// service opened), in stored order and with every cue on an arrangement that plays its
// chorus after every eighth slide, and the rebuild after one cue's slide was edited, which
// is what most running-order changes are.
#include "common/BenchMain.h"

#include "detection/lyrics/LyricIndex.h"
#include "model/service/Cue.h"

#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int kCues = 150;
constexpr int kSlides = 25;

QList<ryx::Cue> runningOrder(bool arranged)
{
    QStringList vocabulary;
    for (int i = 0; i < 3000; ++i)
        vocabulary.append(u"word%1"_s.arg(i * 7919 % 104729, 0, 36));
    quint32 seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return int(seed >> 8);
    };
    QList<ryx::Cue> order;
    for (int c = 0; c < kCues; ++c) {
        ryx::Cue cue;
        cue.title = u"Song %1"_s.arg(c);
        cue.kind = ryx::CueKind::Song;
        for (int s = 0; s < kSlides; ++s) {
            ryx::Slide slide;
            for (int l = 0; l < 4; ++l) {
                QStringList line;
                for (int w = 0; w < 6; ++w)
                    line.append(vocabulary.at(next() % vocabulary.size()));
                line.first()[0] = line.first().at(0).toUpper();
                slide.lines.append(line.join(u' ') + (l % 2 ? u","_s : u"'s"_s));
            }
            cue.slides.append(slide);
        }
        if (arranged) {
            // Verse, chorus, verse, chorus ... with the chorus (slide 1) after every verse.
            ryx::Arrangement arrangement;
            for (int s = 0; s < kSlides; ++s) {
                arrangement.order.append(s);
                if (s % 8 == 0)
                    arrangement.order.append(1);
            }
            cue.arrangements = {arrangement};
            cue.activeArrangementId = arrangement.id;
        }
        order.append(cue);
    }
    return order;
}

void BM_LyricIndexFirstBuild(benchmark::State& state)
{
    const QList<ryx::Cue> order = runningOrder(state.range(0) != 0);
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
    QList<ryx::Cue> order = runningOrder(state.range(0) != 0);
    ryx::LyricIndex index;
    index.rebuild(order);
    double totalMs = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // One line of one slide changes, as an edit in the cue editor does.
        ryx::Slide& slide = order[round % kCues].slides[round % kSlides];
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
