// One rebuild of the screen setup's detail pane, the old pane deleted, as a share of a
// 60 Hz frame: a stage output on a display, with its live thumbnail, the LED wall split and
// all five sub-tab pages, which is the fullest pane the dialog builds.
#include "common/WidgetBenchMain.h"

#include "engine/KelvaneEngine.h"
#include "setup/ScreenSetupDialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameMs = 1000.0 / 60.0;

void BM_DetailRebuild(benchmark::State& state)
{
    auto engine = std::make_unique<ryx::KelvaneEngine>();
    ryx::Cue cue;
    cue.title = u"Amazing Grace"_s;
    ryx::Slide slide;
    slide.lines = {u"Amazing grace, how sweet the sound"_s, u"That saved a wretch like me"_s};
    cue.slides = {slide};
    engine->appendCue(cue);
    engine->goLive(0, 0);

    ryx::Screen stageScreen;
    stageScreen.id = stageScreen.name = u"stage-main"_s;
    stageScreen.role = ryx::ScreenRole::Stage;
    stageScreen.outputAssignments << ryx::OutputAssignment{u"stage"_s, {}};
    ryx::Output stage;
    stage.id = stage.name = u"stage"_s;
    stage.kind = ryx::OutputKind::Hdmi;
    engine->screenModel.screens = {stageScreen};
    engine->screenModel.outputs = {stage};
    engine->persistScreens();
    QSettings settings;
    const QString display = QGuiApplication::primaryScreen()->name();
    settings.setValue(u"screen/stageDisplay"_s, display);
    settings.setValue(u"screen/stageMirrors"_s, QStringList{u"elsewhere"_s});
    settings.setValue(u"screen/stageMode"_s, u"wall"_s);

    ryx::ScreenSetupDialog dialog(nullptr, engine.get());
    dialog.m_selectedOutputId = u"stage"_s;
    dialog.m_selectedRole = u"stage"_s;
    dialog.show();
    QCoreApplication::processEvents();
    double totalNs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        dialog.rebuildDetail();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        totalNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    }
    const double ms = totalNs / double(state.iterations()) / 1e6;
    state.counters["rebuild_ms"] = ms;
    state.counters["frame_fraction"] = ms / kFrameMs;
}
BENCHMARK(BM_DetailRebuild)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
