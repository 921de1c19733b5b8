// The live video decoder playing a 1080p60 H.264 clip once through: the GUI thread's CPU
// time per delivered frame, as a fraction of a 16.7 ms frame (frames become images on the
// decoder's converter thread, so that work is not in it), and delivered frames ÷ the
// clip's frames.
#include "../tests/common/MediaClips.h"
#include "common/BenchMain.h"

#include "engine/KelvaneEngine.h"
#include "engine/media/MediaDecoder.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFrameNs = 16.7e6;
constexpr int kFps = 60;
constexpr double kSeconds = 4.0;

QTemporaryDir* g_media = nullptr;

double threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

void BM_LiveVideo1080p60(benchmark::State& state)
{
    ryx::KelvaneEngine engine;
    ryx::MediaDecoder* decoder = ryx::MediaDecoder::primary();
    decoder->attachEngine(&engine);

    ryx::Cue cue;
    cue.kind = ryx::CueKind::Media;
    ryx::Slide slide;
    slide.kind = ryx::SlideKind::Video;
    slide.source = g_media->filePath(u"p60.mp4"_s);
    slide.loops = false;
    cue.slides = {slide};
    engine.appendCue(cue);
    const int index = int(engine.runningOrder.size()) - 1;

    int delivered = 0;
    QObject::connect(decoder, &ryx::MediaDecoder::frameReady, &engine,
                     [&delivered](const QImage& frame, ryx::MediaFit) { delivered += frame.isNull() ? 0 : 1; });
    double guiNs = 0;
    double totalDelivered = 0;
    double totalSource = 0;
    for (auto _ : state) {
        delivered = 0;
        QEventLoop loop;
        QObject::connect(&engine, &ryx::KelvaneEngine::videoEnded, &loop, &QEventLoop::quit);
        QTimer::singleShot(int(kSeconds * 1000) * 4, &loop, &QEventLoop::quit);
        const double start = threadCpuNs();
        engine.goLive(index, 0);
        loop.exec();
        guiNs += threadCpuNs() - start;
        totalDelivered += delivered;
        totalSource += kFps * kSeconds;
        engine.clear(); // the next round loads the clip again from its start
        QCoreApplication::processEvents();
    }
    state.counters["gui_frame_fraction"] = totalDelivered > 0 ? guiNs / totalDelivered / kFrameNs : 0;
    state.counters["delivered_ratio"] = totalSource > 0 ? totalDelivered / totalSource : 0;
}
BENCHMARK(BM_LiveVideo1080p60)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    ryx::bench::useHome(home);
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    ryx::bench::nameApplication();
    QTemporaryDir media;
    g_media = &media;
    ryx::test::makeVideo(media.filePath(u"p60.mp4"_s), {1920, 1080, kFps, kSeconds});
    return ryx::bench::runBenchmarks(argc, argv);
}
