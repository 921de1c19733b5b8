// For each slow operation of the window (tests/app/GuiWaitOperations.h), the longest time
// the GUI thread went without turning its event loop, as a fraction of a 60 Hz frame: at
// most one frame each, so no audience output, stage display or phone preview stutters.
#include "../tests/app/GuiWaitOperations.h"

#include "common/WidgetBenchMain.h"

#include <benchmark/benchmark.h>

namespace {

void BM_GuiWait(benchmark::State& state, const QString& name)
{
    double worst = 0;
    double last = 0;
    for (auto _ : state) {
        guiwaits::Run run;
        const qint64 gap = run.measure(name);
        if (gap < 0) {
            state.SkipWithError(qPrintable(run.failure.isEmpty() ? QStringLiteral("did not finish") : run.failure));
            return;
        }
        last = double(gap) / ryx::test::GuiWatchdog::kFrameMs;
        worst = std::max(worst, last);
    }
    // The first round of the process also pays for first uses (styles, fonts, the NDI
    // runtime's loading); the last shows the operation alone.
    state.counters["gap_frames_worst"] = worst;
    state.counters["gap_frames_last"] = last;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    ryx::bench::useHome(home);
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    shelltest::prepareApplication();
    guiwaits::useStandIns(KELVANE_NDI_STANDIN);
    // The idle row first: the noise the machine alone puts in a gap, to read the others by.
    for (const QString& name : QStringList{guiwaits::idleName()} + guiwaits::operationNames()) {
        benchmark::RegisterBenchmark(("BM_GuiWait/" + name.toStdString()).c_str(), BM_GuiWait, name)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    return ryx::bench::runBenchmarks(argc, argv);
}
