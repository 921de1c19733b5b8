// One rebuild of the screen setup's Audio tab, the old controls deleted, as a share of a
// 60 Hz frame: eight sinks in every device menu, spatial audio on, so the binaural row and
// four translation rows with their azimuth sliders are all built.
#include "common/BenchMain.h"
#include "common/PrivatePulse.h"
#include "render/widgets/Fonts.h"

#include "engine/audio/AudioRouter.h"
#include "setup/ScreenSetupDialog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QSettings>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int kSinks = 8;

void BM_AudioTabRebuild(benchmark::State& state)
{
    if (QMediaDevices::audioOutputs().size() < kSinks) {
        state.SkipWithError("the private PulseAudio server lists fewer than eight sinks");
        return;
    }
    ryx::AudioRouter* router = ryx::AudioRouter::instance();
    router->setSpatialEnabled(true);
    router->setRoleDevice(ryx::FrontOfHouse, "bench_1");
    router->setRoleDevice(ryx::StageMonitor, "bench_2");
    router->setRoleDevice(ryx::Binaural, "gone"); // the missing device's amber text
    for (const QString& code : {u"es"_s, u"fr"_s, u"yo"_s, u"de"_s})
        router->setTranslationDevice(code, "bench_3");

    ryx::ScreenSetupDialog dialog;
    dialog.show();
    QCoreApplication::processEvents();
    auto* layout = qobject_cast<QVBoxLayout*>(dialog.m_audioPage->layout());
    double totalNs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        dialog.buildAudioTab(layout);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        totalNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    }
    const double ms = totalNs / double(state.iterations()) / 1e6;
    state.counters["rebuild_ms"] = ms;
    state.counters["frame_fraction"] = ms / kFrameMs;
}
BENCHMARK(BM_AudioTabRebuild)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    ryx::bench::useHome(home);
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    ryx::bench::PrivatePulse pulse;
    if (!pulse.start()) {
        std::fprintf(stderr, "bench_setup_audio: the private PulseAudio server did not start\n");
        return 1;
    }
    // default_out and seven more.
    for (int i = 1; i < kSinks; ++i) {
        if (!pulse.plugSink(u"bench_%1"_s.arg(i))) {
            std::fprintf(stderr, "bench_setup_audio: a null sink did not load\n");
            return 1;
        }
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        ryx::bench::nameApplication();
        ryx::registerBundledFonts();
        // Qt learns of the sinks on its own connection, a moment after they load.
        QDeadlineTimer listed(5000);
        while (QMediaDevices::audioOutputs().size() < kSinks && !listed.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        result = ryx::bench::runBenchmarks(argc, argv);
    }
    // Qt 6.4's PulseAudio back-end can abort in its exit-time teardown.
    pulse.stop();
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(result);
}
