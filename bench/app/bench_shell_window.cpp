// Building the main window over a library of 2,000 songs and a 150-cue running order, as a
// ratio to building the engine alone on the same library in the same run: what the window
// adds to start-up before its first paint.
#include "common/LibraryFixture.h"
#include "common/WidgetBenchMain.h"

#include "app/ShellWindow.h"
#include "engine/KelvaneEngine.h"


#include <benchmark/benchmark.h>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;


void BM_WindowOverEngine(benchmark::State& state)
{
    if (!ryx::bench::fillDefaultLibrary(2000, 8)) {
        state.SkipWithError("the library did not open");
        return;
    }
    Clock::duration engineTime{};
    Clock::duration windowTime{};
    qint64 rounds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        {
            ryx::KelvaneEngine engine;
            benchmark::DoNotOptimize(engine.songs.size());
            engineTime += Clock::now() - start;
        }
        start = Clock::now();
        {
            ryx::ShellWindow window;
            benchmark::DoNotOptimize(window.engine());
            windowTime += Clock::now() - start;
        }
        QCoreApplication::processEvents();
        ++rounds;
    }
    using Ms = std::chrono::duration<double, std::milli>;
    state.counters["engine_ms"] = Ms(engineTime).count() / double(rounds);
    state.counters["window_ms"] = Ms(windowTime).count() / double(rounds);
    state.counters["ratio_to_engine"] = Ms(windowTime).count() / Ms(engineTime).count();
}

} // namespace

BENCHMARK(BM_WindowOverEngine)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
