// The stream controller at 1920x1080, 30 frames per second, 4500 kbps, streaming a live
// slide with a lower third and a sine microphone to a real RTMP server (nginx with its RTMP
// module) on loopback, on a private PulseAudio server of the benchmark's own.
//
// BM_LongRun streams for KELVANE_STREAM_BENCH_SECONDS (or --stream-seconds=N; 600 unless
// told) and reads the recording back with ffprobe: "driftOf33ms" is how far the audio's
// end is from the video's, as a share of a 33 ms frame; "videoMediaPerWall" and
// "audioMediaPerWall" each stream's media time over the wall time it was live.
// "pumpCpuP99Of33ms" is the 99th percentile of the pump thread's CPU time per pushed frame
// and "pushP99Of33ms" that of the pushes into the output (encoding and sending), both as
// a share of the 33 ms tick.
//
// BM_ServerOutage stops nginx for five seconds under a live stream and starts it again:
// "guiGapOf16ms" is the longest the GUI thread went without running its event loop from
// the stop until the stream was live again, as a share of a 60 Hz frame; "steadyGapOf16ms"
// the same over eight seconds of the live stream before the stop, for reference.
#include "common/BenchMain.h"
#include "common/PrivatePulse.h"
#include "common/RtmpServer.h"
#include "common/SineMicrophone.h"
#include "engine/KelvaneEngine.h"
#include "model/service/Cue.h"
#include "model/service/LowerThird.h"
#include "output/stream/RtmpStreamOutput.h"
#include "output/stream/StreamController.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

int g_seconds = 600;

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(fraction * double(values.size())))];
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// The RTMP output, timing each push of a picture.
class TimedOutput final : public ryx::StreamOutput {
public:
    explicit TimedOutput(std::vector<double>* pushMs)
        : m_pushMs(pushMs)
    {
    }
    bool open(const ryx::StreamSettings& settings) override { return m_output.open(settings); }
    void close() override { m_output.close(); }
    bool isOpen() const override { return m_output.isOpen(); }
    void pushVideo(const QImage& frame, qint64 index) override
    {
        const auto start = std::chrono::steady_clock::now();
        m_output.pushVideo(frame, index);
        m_pushMs->push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    void pushAudio(const qint16* samples, int frameCount) override { m_output.pushAudio(samples, frameCount); }
    bool hasAudio() const override { return m_output.hasAudio(); }

private:
    ryx::RtmpStreamOutput m_output;
    std::vector<double>* m_pushMs;
};

// A live slide and a lower third on air.
void fillEngine(ryx::KelvaneEngine& engine)
{
    ryx::Cue cue;
    cue.title = u"Amazing Grace"_s;
    ryx::Slide slide;
    slide.lines = {u"Amazing grace, how sweet the sound"_s, u"That saved a wretch like me"_s};
    cue.slides = {slide};
    engine.appendCue(cue);
    engine.goLiveAt(0, 0);
    ryx::LowerThird lowerThird;
    lowerThird.id = u"lt"_s;
    lowerThird.title = u"Anna Berg"_s;
    lowerThird.subtitle = u"Worship leader"_s;
    engine.lowerThirds = {lowerThird};
    engine.fireLowerThird(u"lt"_s);
}

// Runs the event loop itself (QTest's waits sleep between polls, which would count as
// gaps of the GUI thread) until the status is reached or the time is up.
bool waitFor(const ryx::StreamController& controller, ryx::StreamController::Status status, int timeoutMs)
{
    if (controller.status() == status)
        return true;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&controller, &ryx::StreamController::statusChanged, &loop, [&](ryx::StreamController::Status s) {
        if (s == status)
            loop.quit();
    });
    deadline.start(timeoutMs);
    loop.exec();
    return controller.status() == status;
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The end of each stream of a recording (last pts plus its packet's duration), in seconds.
bool streamEnds(const QString& path, double* videoEnd, double* audioEnd)
{
    QProcess ffprobe;
    ffprobe.start(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-show_streams"_s, u"-show_packets"_s, u"-of"_s, u"json"_s, path});
    if (!ffprobe.waitForFinished(300000))
        return false;
    const QJsonObject probed = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    QHash<int, QString> types;
    for (const QJsonValue& stream : probed.value(u"streams"_s).toArray())
        types.insert(stream[u"index"_s].toInt(), stream[u"codec_type"_s].toString());
    *videoEnd = *audioEnd = -1;
    for (const QJsonValue& packet : probed.value(u"packets"_s).toArray()) {
        const double end = packet[u"pts_time"_s].toString().toDouble() + packet[u"duration_time"_s].toString().toDouble();
        double* target = types.value(packet[u"stream_index"_s].toInt()) == u"video"_s ? videoEnd : audioEnd;
        *target = std::max(*target, end);
    }
    return *videoEnd > 0 && *audioEnd > 0;
}

// Both benchmarks stream to a real RTMP server with the sine microphone.
bool startServerAndMicrophone(benchmark::State& state, ryx::test::RtmpServer& server,
                              ryx::test::SineMicrophone& microphone)
{
    if (!server.start()) {
        state.SkipWithError("nginx with the RTMP module did not start");
        return false;
    }
    if (!microphone.start()) {
        state.SkipWithError("the sine microphone did not start");
        return false;
    }
    return true;
}

void BM_LongRun(benchmark::State& state)
{
    ryx::test::RtmpServer server;
    ryx::test::SineMicrophone microphone;
    if (!startServerAndMicrophone(state, server, microphone))
        return;
    for (auto _ : state) {
        ryx::KelvaneEngine engine;
        fillEngine(engine);
        ryx::StreamController controller(&engine);
        std::vector<double> pushMs;
        pushMs.reserve(size_t(g_seconds) * 31);
        controller.setOutputFactory([&pushMs] { return std::make_unique<TimedOutput>(&pushMs); });
        controller.setMicrophone(microphone.name());
        std::vector<double> cpuMs;
        cpuMs.reserve(size_t(g_seconds) * 31);
        double lastCpu = -1;
        qint64 frames = 0;
        QObject::connect(&controller, &ryx::StreamController::framePushed, &controller, [&](qint64) {
            ++frames;
            const double now = threadCpuMs();
            if (lastCpu >= 0)
                cpuMs.push_back(now - lastCpu);
            lastCpu = now;
        }, Qt::DirectConnection);

        QElapsedTimer wall;
        if (!controller.goLive(server.url(u"long"_s)) || !waitFor(controller, ryx::StreamController::Live, 20000)) {
            state.SkipWithError("the stream did not go live");
            return;
        }
        wall.start();
        runFor(g_seconds * 1000);
        const double liveSeconds = double(wall.elapsed()) / 1000.0;
        controller.stop();
        if (!waitFor(controller, ryx::StreamController::Idle, 20000)) {
            state.SkipWithError("the stream did not stop");
            return;
        }
        double videoEnd = 0;
        double audioEnd = 0;
        if (!streamEnds(server.finishedRecording(u"long"_s), &videoEnd, &audioEnd)) {
            state.SkipWithError("the recording lacks a stream");
            return;
        }
        state.counters["seconds"] = liveSeconds;
        state.counters["driftOf33ms"] = (audioEnd - videoEnd) * 1000.0 / 33.0;
        state.counters["videoMediaPerWall"] = videoEnd / liveSeconds;
        state.counters["audioMediaPerWall"] = audioEnd / liveSeconds;
        // Pictures pushed of the 30 a second the clock offers: a late pump timer loses some.
        state.counters["framesOfTicks"] = double(frames) / (liveSeconds * 30.0);
        state.counters["pumpCpuP99Of33ms"] = percentile(cpuMs, 0.99) / 33.0;
        state.counters["pushP99Of33ms"] = percentile(pushMs, 0.99) / 33.0;
        state.counters["pushP50Of33ms"] = percentile(pushMs, 0.5) / 33.0;
    }
}

void BM_ServerOutage(benchmark::State& state)
{
    ryx::test::RtmpServer server;
    ryx::test::SineMicrophone microphone;
    if (!startServerAndMicrophone(state, server, microphone))
        return;
    for (auto _ : state) {
        ryx::KelvaneEngine engine;
        fillEngine(engine);
        ryx::StreamController controller(&engine);
        controller.setMicrophone(microphone.name());
        if (!controller.goLive(server.url(u"outage"_s)) || !waitFor(controller, ryx::StreamController::Live, 20000)) {
            state.SkipWithError("the stream did not go live");
            return;
        }
        runFor(3000);

        // A 1 ms timer on the GUI thread: the longest gap between two of its ticks.
        QElapsedTimer sinceTick;
        double longestGap = 0;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(1);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            longestGap = std::max(longestGap, double(sinceTick.nsecsElapsed()) / 1e6);
            sinceTick.restart();
        });
        sinceTick.start();
        probe.start();
        // The reference: the same stretch of time live, without an outage.
        runFor(8000);
        const double steadyGap = longestGap;
        longestGap = 0;
        sinceTick.restart();
        // Stopping and starting nginx blocks this thread in the benchmark itself: those
        // spans are not counted.
        server.stop();
        sinceTick.restart();
        const bool lost = waitFor(controller, ryx::StreamController::Reconnecting, 20000);
        runFor(5000);
        const bool restarted = server.restart();
        sinceTick.restart();
        const bool back = waitFor(controller, ryx::StreamController::Live, 30000);
        probe.stop();
        controller.stop();
        waitFor(controller, ryx::StreamController::Idle, 20000);
        if (!lost || !restarted || !back) {
            state.SkipWithError("the stream did not reconnect");
            return;
        }
        state.counters["guiGapMs"] = longestGap;
        state.counters["guiGapOf16ms"] = longestGap / (1000.0 / 60.0);
        state.counters["steadyGapOf16ms"] = steadyGap / (1000.0 / 60.0);
    }
}

BENCHMARK(BM_LongRun)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_ServerOutage)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    if (const int seconds = qEnvironmentVariableIntValue("KELVANE_STREAM_BENCH_SECONDS"); seconds > 0)
        g_seconds = seconds;
    // Our own flag is taken out before the benchmark library sees the arguments.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith("--stream-seconds="))
            g_seconds = std::max(1, argument.mid(17).toInt());
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    QTemporaryDir home;
    ryx::bench::useHome(home);
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    ryx::bench::PrivatePulse pulse;
    if (!pulse.start()) {
        fprintf(stderr, "bench_stream_controller: the private PulseAudio server did not start\n");
        return 1;
    }
    int result = 0;
    {
        QGuiApplication app(argc, argv);
        ryx::bench::nameApplication();
        result = ryx::bench::runBenchmarks(argc, argv);
    }
    // Qt 6.4's PulseAudio back-end can abort in its exit-time teardown.
    pulse.stop();
    fflush(stdout);
    fflush(stderr);
    _exit(result);
}
