// One paint of the test-pattern card at 1920x1080, seven bars and three blocks into a frame
// buffer, as a share of a 16.7 ms frame.
#include "common/WidgetBenchMain.h"

#include "setup/TestPatternCard.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameMs = 1000.0 / 60;

void BM_TestPatternPaint1080p(benchmark::State& state)
{
    ryx::TestPatternCard card(QGuiApplication::primaryScreen());
    card.resize(1920, 1080);
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    double paintNs = 0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        card.render(&frame);
        paintNs += std::chrono::duration<double, std::nano>(Clock::now() - begin).count();
        benchmark::DoNotOptimize(frame.constBits());
    }
    const double n = double(state.iterations());
    state.counters["paint_ms"] = paintNs / n / 1e6;
    state.counters["paint_frame_share"] = paintNs / n / 1e6 / kFrameMs;
}
BENCHMARK(BM_TestPatternPaint1080p)->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
