// The output-health pill's rebuild, which runs on every live change: eight outputs of every
// kind on a shown main window with the audience cleared, as a fraction of a 16.7 ms frame.
// Argument 0: a live change that leaves every output as it was; 1: the blank toggled every
// time, so the audience chips are restyled; 2: the last output's kind switched every time,
// so every chip is made anew. Timed with the turn of the loop that lays out and
// polishes the new chips.
#include "common/WidgetBenchMain.h"
#include "common/OffscreenDisplay.h"

#include "app/ShellWindow.h"
#include "engine/KelvaneEngine.h"

#include <benchmark/benchmark.h>

#include <QLayout>
#include <QSettings>
#include <QTest>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameNs = 16.7e6;

ryx::ScreenModel eightOutputs(const QString& display)
{
    using ryx::OutputKind;
    const OutputKind kinds[] = {OutputKind::Hdmi, OutputKind::Hdmi, OutputKind::Hdmi, OutputKind::Ndi,
                                OutputKind::Ndi,  OutputKind::Sdi,  OutputKind::Spout, OutputKind::Placeholder};
    ryx::ScreenModel model;
    ryx::Screen audience{u"aud"_s, u"Audience"_s, ryx::ScreenRole::Audience};
    ryx::Screen stage{u"stg"_s, u"Stage"_s, ryx::ScreenRole::Stage};
    for (int i = 0; i < 8; ++i) {
        ryx::Output output;
        output.id = u"out%1"_s.arg(i);
        output.name = u"Output %1"_s.arg(i + 1);
        output.kind = kinds[i];
        output.displayUUID = i < 2 ? display : QString();
        output.enabled = i != 2;
        (i % 2 ? stage : audience).outputAssignments.append(ryx::OutputAssignment{output.id, {}});
        model.outputs.append(output);
    }
    model.screens = {audience, stage};
    return model;
}

void BM_OutputHealthRebuild(benchmark::State& state)
{
    // A named display for the hdmi outputs to find; the offscreen one has no name.
    if (!ryx::test::setDisplays({{u"Main"_s, QRect(0, 0, 1920, 1080)}})) {
        state.SkipWithError("the offscreen display could not be named");
        return;
    }
    ryx::ShellWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was not shown");
        return;
    }
    ryx::KelvaneEngine& engine = *window.engine();
    const QString display = u"Main"_s;
    QSettings().setValue(u"screen/out0Display"_s, display);
    engine.screenModel = eightOutputs(display);
    engine.blank = true;
    engine.clearTarget = 1;
    emit engine.screensChanged();
    for (int i = 0; i < 20; ++i) // let start-up's deferred work settle
        QCoreApplication::processEvents();
    auto* pill = window.findChild<QWidget*>(u"OutHealthPill"_s);
    if (!pill || pill->layout()->count() != 8) {
        state.SkipWithError("the pill has no eight chips");
        return;
    }

    double totalNs = 0, worstNs = 0, rebuildNs = 0;
    for (auto _ : state) {
        if (state.range(0) == 1) {
            engine.blank = !engine.blank;
        } else if (state.range(0) == 2) {
            ryx::Output& last = engine.screenModel.outputs.last();
            last.kind = last.kind == ryx::OutputKind::Sdi ? ryx::OutputKind::Placeholder : ryx::OutputKind::Sdi;
        }
        const auto start = Clock::now();
        window.refreshOutputHealthPill();
        rebuildNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        QCoreApplication::processEvents();
        const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        totalNs += ns;
        worstNs = std::max(worstNs, ns);
    }
    state.counters["rebuild_ms"] = rebuildNs / 1e6 / double(state.iterations());
    state.counters["with_layout_ms"] = totalNs / 1e6 / double(state.iterations());
    state.counters["worst_ms"] = worstNs / 1e6;
    state.counters["frame_fraction"] = totalNs / double(state.iterations()) / kFrameNs;
}
BENCHMARK(BM_OutputHealthRebuild)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(400);

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
