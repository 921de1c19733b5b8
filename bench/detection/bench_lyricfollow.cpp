// One lyric-follow step on the GUI thread, as a fraction of a 16.7 ms frame, over a
// 150-cue running order of 25 slides each (four lines of six words from a hymnal-sized
// vocabulary, every cue on an arrangement that plays its chorus after every eighth
// slide): a line that steps the live song to its next slide (the line search of the live
// cue, the refinement, the gate and goLive), and a line that matches nothing in the live
// song, so the word search runs over every entry of the running order as well.
#include "common/BenchMain.h"
#include "detection/HymnalRunningOrder.h"

#include "detection/DetectionController.h"
#include "detection/DetectionControllerProbe.h"
#include "detection/PowerStatus.h"
#include "engine/KelvaneEngine.h"
#include "detection/ScriptedTranscriber.h"

#include <QElapsedTimer>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int kLiveCue = 75;
constexpr int kLiveSlide = 10; // play position of the chorus's second place; stored slide 9 follows

void runStep(benchmark::State& state, bool matchesLiveSong)
{
    ryx::KelvaneEngine engine;
    engine.runningOrder = ryx::bench::hymnalRunningOrder({.arranged = true, .labelled = true});
    ryx::DetectionController::Seams seams;
    seams.makeTranscriber = []() -> std::unique_ptr<ryx::Transcriber> {
        // Never heard from: the benchmark feeds the stage itself.
        auto made = std::make_unique<ryx::test::ScriptedTranscriber>();
        made->needs = false;
        return made;
    };
    seams.probePower = [] { return ryx::unavailablePowerStatus(); };
    ryx::DetectionController controller(&engine, seams);
    controller.start();
    engine.goLive(kLiveCue, kLiveSlide);

    const ryx::Cue& live = engine.runningOrder.at(kLiveCue);
    const QList<ryx::Slide> played = engine.slidesForCue(live);
    const QString line = matchesLiveSong ? played.at(kLiveSlide + 1).lines.at(2)
                                         : u"nothing of this was ever sung here at all"_s;
    int moved = 0;
    double totalMs = 0;
    for (auto _ : state) {
        // Back on the live slide without a signal, so every round is the same step.
        engine.liveSlideIndex = kLiveSlide;
        QElapsedTimer timer;
        timer.start();
        ryx::DetectionControllerProbe::followLyrics(controller, line);
        totalMs += double(timer.nsecsElapsed()) / 1e6;
        moved += engine.liveSlideIndex == kLiveSlide + 1 ? 1 : 0;
    }
    if (matchesLiveSong && moved != int(state.iterations()))
        state.SkipWithError("the line did not step the live song");
    const double ms = totalMs / double(state.iterations());
    state.counters["step_ms"] = ms;
    state.counters["step_frame_fraction"] = ms / kFrameMs;
}

void BM_LyricFollowStep(benchmark::State& state)
{
    runStep(state, true);
}
BENCHMARK(BM_LyricFollowStep)->Unit(benchmark::kMicrosecond);

void BM_LyricFollowNoLineInLiveSong(benchmark::State& state)
{
    runStep(state, false);
}
BENCHMARK(BM_LyricFollowNoLineInLiveSong)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    ryx::bench::useHome(home);
    QCoreApplication app(argc, argv);
    ryx::bench::nameApplication();
    QSettings().setValue(u"detection/verseSuggestions"_s, false);
    return ryx::bench::runBenchmarks(argc, argv);
}
