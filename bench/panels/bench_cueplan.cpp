// The cue plan rebuilt from the engine, as every edit of the running order and every new
// live cue makes it: 100 cues in 5 plans of 20. Printed as a fraction of a 16.7 ms frame,
// once for the rebuild alone and once to pixels (the old rows deleted, the new ones shown,
// laid out and painted).
#include "common/BenchMain.h"

#include "engine/KelvaneEngine.h"
#include "panels/cueplan/CuePlanSidebar.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameNs = 16.7e6;
constexpr int kPlans = 5;
constexpr int kCuesPerPlan = 20;

struct Service {
    std::unique_ptr<ryx::KelvaneEngine> engine = std::make_unique<ryx::KelvaneEngine>();
    std::unique_ptr<ryx::CuePlanSidebar> sidebar;

    Service()
    {
        for (int p = 0; p < kPlans; ++p) {
            QStringList ids;
            for (int c = 0; c < kCuesPerPlan; ++c) {
                ryx::Cue cue;
                cue.title = u"Cue %1 of plan %2"_s.arg(c + 1).arg(p + 1);
                cue.kind = ryx::CueKind(c % 11);
                cue.slides.resize(1 + c % 6);
                if (c % 7 == 0)
                    cue.operatorNote = u"Watch the band leader"_s;
                engine->appendCue(cue);
                ids.append(engine->runningOrder.last().id);
            }
            engine->upsertServiceTemplateByName(u"Plan %1"_s.arg(p + 1), ids);
        }
        engine->goLive(42, 0);
        sidebar = std::make_unique<ryx::CuePlanSidebar>(engine.get());
        sidebar->resize(360, 1000);
        sidebar->show();
        settle();
    }

    void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

void BM_RebuildCues(benchmark::State& state)
{
    Service service;
    double rebuildNs = 0;
    double pixelsNs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        emit service.engine->presentationChanged();
        const auto rebuilt = Clock::now();
        service.settle();
        service.sidebar->repaint();
        const auto painted = Clock::now();
        rebuildNs += std::chrono::duration<double, std::nano>(rebuilt - start).count();
        pixelsNs += std::chrono::duration<double, std::nano>(painted - start).count();
    }
    const double n = double(state.iterations());
    state.counters["rebuild_ms"] = rebuildNs / n / 1e6;
    state.counters["rebuild_frame_fraction"] = rebuildNs / n / kFrameNs;
    state.counters["to_pixels_ms"] = pixelsNs / n / 1e6;
    state.counters["to_pixels_frame_fraction"] = pixelsNs / n / kFrameNs;
}
BENCHMARK(BM_RebuildCues)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    ryx::bench::useHome(home);
    QApplication app(argc, argv);
    ryx::bench::nameApplication();
    return ryx::bench::runBenchmarks(argc, argv);
}
