// The screen setup's list column rebuilt from the screen model, as every edit there makes
// it: 64 outputs in 16 screens. Printed as a fraction of a 16.7 ms frame, once for the
// rebuild alone and once to pixels (old rows deleted, new ones shown and painted).
#include "common/WidgetBenchMain.h"

#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenModelEdits.h"
#include "setup/ScreenSetupDialog.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameNs = 16.7e6;
constexpr int kScreens = 16;
constexpr int kOutputsPerScreen = 4;

void settle()
{
    QCoreApplication::sendPostedEvents();
    // The general call above leaves deferred deletes queued while no event loop is running. Naming
    // the type delivers them now; otherwise old rows would pile up from one iteration to the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_RebuildList(benchmark::State& state)
{
    auto engine = std::make_unique<ryx::KelvaneEngine>();
    // Emptied first, so the list holds just the screens and outputs built below.
    engine->screenModel = {};
    for (int s = 0; s < kScreens; ++s) {
        ryx::Screen screen;
        screen.role = s % 2 ? ryx::ScreenRole::Stage : ryx::ScreenRole::Audience;
        screen.id = u"screen-%1"_s.arg(s);
        screen.name = u"Screen %1"_s.arg(s);
        for (int o = 0; o < kOutputsPerScreen; ++o) {
            ryx::Output output;
            output.id = u"out-%1-%2"_s.arg(s).arg(o);
            output.name = u"Output %1 of %2"_s.arg(o + 1).arg(s + 1);
            output.kind = ryx::OutputKind(o % 5);
            engine->screenModel.outputs.append(output);
            // Outputs sit in one flat list on the model and a screen refers to them by id, so the
            // assignment has to carry the same id as the output appended above.
            ryx::OutputAssignment assignment;
            assignment.outputID = output.id;
            screen.outputAssignments.append(assignment);
        }
        engine->screenModel.screens.append(screen);
    }
    ryx::ScreenSetupDialog dialog(nullptr, engine.get());
    dialog.show();
    // Clears the events left by building and showing the dialog, so the first timed pass does not
    // pay for them.
    settle();
    double rebuildNs = 0;
    double pixelsNs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        dialog.rebuildList();
        const auto rebuilt = Clock::now();
        settle();
        // repaint() paints at once, where update() would only post a request and the clock would
        // stop before any pixels were drawn.
        dialog.m_listPane->repaint();
        const auto painted = Clock::now();
        rebuildNs += std::chrono::duration<double, std::nano>(rebuilt - start).count();
        // Counted from the start, so this total includes the rebuild: 2 ms to rebuild and 3 ms to
        // settle and paint are reported as 2 and 5.
        pixelsNs += std::chrono::duration<double, std::nano>(painted - start).count();
    }
    const double n = double(state.iterations());
    state.counters["rebuild_ms"] = rebuildNs / n / 1e6;
    state.counters["rebuild_frame_fraction"] = rebuildNs / n / kFrameNs;
    state.counters["to_pixels_ms"] = pixelsNs / n / 1e6;
    state.counters["to_pixels_frame_fraction"] = pixelsNs / n / kFrameNs;
}
BENCHMARK(BM_RebuildList)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
