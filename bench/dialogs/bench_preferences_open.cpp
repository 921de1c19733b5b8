// Opening the whole Preferences window over the real main window, to its first paint, as a
// fraction of a 16.7 ms frame: it is built anew at every opening, every page with it (the
// audio inputs the machine offers and the phones panel included).
#include "common/WidgetBenchMain.h"

#include "app/ShellWindow.h"
#include "dialogs/PreferencesDialog.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameMs = 1000.0 / 60.0;

void BM_OpenPreferences(benchmark::State& state)
{
    ryx::ShellWindow window;
    window.show();
    QCoreApplication::processEvents();
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto* preferences = new ryx::PreferencesDialog(&window, window.detectionController());
        preferences->show();
        preferences->repaint();
        totalMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        delete preferences;
        QCoreApplication::processEvents();
    }
    const double meanMs = totalMs / double(state.iterations());
    state.counters["open_ms"] = meanMs;
    state.counters["frame_fraction"] = meanMs / kFrameMs;
}

} // namespace

BENCHMARK(BM_OpenPreferences)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
