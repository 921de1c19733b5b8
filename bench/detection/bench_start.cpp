// START while a large model loads: the GUI thread's time inside start() as a fraction of a
// 16.7 ms frame, and the longest the event loop went unanswered until the background load
// had finished and the recogniser was listening. The model is a synthetic whisper.cpp file
// of real layout, large enough that loading it takes many frames; a fresh copy for every
// round so the one-time model probe is part of every load.
#include "common/BenchMain.h"

#include "detection/DetectionController.h"
#include "engine/KelvaneEngine.h"
#include "speech/SyntheticWhisperModel.h"
#include "speech/WhisperCppTranscriber.h"
#include "speech/whisper/WhisperModelProbe.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <ctime>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

ryx::test::SyntheticWhisperModel largeModel()
{
    ryx::test::SyntheticWhisperModel model;
    model.state = 512;
    model.heads = 8;
    model.layers = 6;
    return model;
}

void BM_StartWhileModelLoads(benchmark::State& state)
{
    QTemporaryDir models;
    const QByteArray bytes = largeModel().build().bytes;
    ryx::KelvaneEngine engine;
    double startWallMs = 0;
    double startCpuMs = 0;
    double worstGapMs = 0;
    double loadMs = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = models.filePath(u"ggml-large-%1.bin"_s.arg(++round));
        ryx::test::SyntheticWhisperModel::writeFile(path, bytes);
        QSettings().setValue(u"detection/modelPath"_s, path);
        ryx::DetectionController::Seams seams;
        ryx::WhisperCppTranscriber* local = nullptr;
        seams.makeTranscriber = [&local] {
            // No input device: the recogniser runs and reports its capture lost, so the
            // measurement ends when it is running whatever audio the machine has.
            ryx::WhisperCppTranscriber::Seams noInput;
            noInput.chooseInput = [](bool* fellBack) {
                if (fellBack)
                    *fellBack = false;
                return QAudioDevice();
            };
            auto t = std::make_unique<ryx::WhisperCppTranscriber>(ryx::WhisperCppTranscriber::Options{}, std::move(noInput));
            local = t.get();
            return std::unique_ptr<ryx::Transcriber>(std::move(t));
        };
        seams.probePower = [] { return ryx::PowerStatus{false, u"mains"_s}; };
        ryx::DetectionController controller(&engine, std::move(seams));
        bool loaded = false;
        QObject::connect(local, &ryx::Transcriber::modelPreloaded, &controller, [&] { loaded = true; });
        state.ResumeTiming();

        QElapsedTimer wall;
        wall.start();
        const double cpu = threadCpuMs();
        controller.start();
        startCpuMs += threadCpuMs() - cpu;
        startWallMs += double(wall.nsecsElapsed()) / 1e6;

        // A zero-time timer ticks through the load; the widest space between ticks is the
        // longest the loop went unanswered.
        QElapsedTimer gap;
        gap.start();
        double widest = 0;
        QTimer tick;
        tick.setInterval(0);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            widest = std::max(widest, double(gap.nsecsElapsed()) / 1e6);
            gap.restart();
        });
        tick.start();
        while (!loaded || !local->isRunning()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            if (wall.elapsed() > 120000)
                break;
        }
        tick.stop();
        loadMs += double(wall.nsecsElapsed()) / 1e6;
        worstGapMs = std::max(worstGapMs, widest);
        if (!loaded)
            state.SkipWithError("the model did not load");
        state.PauseTiming();
        controller.stop();
        QFile::remove(path);
        state.ResumeTiming();
    }
    const double rounds = double(state.iterations());
    state.counters["start_wall_ms"] = startWallMs / rounds;
    state.counters["start_cpu_ms"] = startCpuMs / rounds;
    state.counters["start_frame_fraction"] = startCpuMs / rounds / kFrameMs;
    state.counters["start_wall_frame_fraction"] = startWallMs / rounds / kFrameMs;
    state.counters["load_to_listening_ms"] = loadMs / rounds;
    state.counters["worst_loop_gap_ms"] = worstGapMs;
    state.counters["model_mb"] = double(bytes.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_StartWhileModelLoads)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    ryx::bench::useHome(home);
    QCoreApplication app(argc, argv);
    ryx::bench::nameApplication();
    ryx::setWhisperModelProbeProgram(QString::fromUtf8(KELVANE_MODEL_PROBE));
    return ryx::bench::runBenchmarks(argc, argv);
}
