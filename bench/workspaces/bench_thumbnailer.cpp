// The video thumbnailer over clips the ffmpeg binary makes at start.
// BM_ThumbnailRate: 20 clips of 1080p H.264 (2 s, one frame taken 1 s in, scaled to 640x360
// and written as PNG). "perSecond" is thumbnails a second; "ofBinary" is that rate over the
// ffmpeg binary's rate extracting the same frames in the same run ("-ss 1" before "-i", one
// frame, scaled to 640, PNG), one process per clip (above 1: faster than the binary).
// BM_GuiThreadCost: 50 requests (35 clips, 10 deleted before their turn, 5 corrupt) with a
// 1 ms timer on the GUI thread. "requestOfFrame" and "resultOfFrame" are the GUI thread's
// time per request and per delivered result, "gapOfFrame" the largest gap between two timer
// ticks while the 50 are worked off, each as a share of a 60 Hz frame (16.7 ms; "m" is a
// thousandth).
#include "workspaces/mediatray/VideoThumbnailer.h"

#include "common/BenchMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFrameNs = 1e9 / 60.0;
constexpr int kRateClips = 20;

// Counts the GUI thread's time in the events delivered to one receiver.
class TimingApplication : public QCoreApplication {
public:
    using QCoreApplication::QCoreApplication;
    QObject* watched = nullptr;
    qint64 watchedNs = 0;
    int watchedEvents = 0;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (receiver != watched || !watched)
            return QCoreApplication::notify(receiver, event);
        QElapsedTimer clock;
        clock.start();
        const bool handled = QCoreApplication::notify(receiver, event);
        watchedNs += clock.nsecsElapsed();
        ++watchedEvents;
        return handled;
    }
};

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString at(const QString& name)
{
    return folder().filePath(name);
}

bool ffmpeg(const QStringList& arguments)
{
    QProcess process;
    process.start(u"ffmpeg"_s, QStringList{u"-v"_s, u"error"_s, u"-nostdin"_s, u"-y"_s} + arguments);
    return process.waitForFinished(300000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The clips are made once for both benchmarks.
bool makeClips()
{
    static const bool made = [] {
        for (int i = 0; i < kRateClips; ++i) {
            const QString source = u"testsrc2=s=1920x1080:r=30:d=2,hue=h=%1"_s.arg(i * 17);
            if (!ffmpeg({u"-f"_s, u"lavfi"_s, u"-i"_s, source, u"-c:v"_s, u"libx264"_s, u"-preset"_s, u"veryfast"_s,
                         u"-pix_fmt"_s, u"yuv420p"_s, at(u"hd%1.mp4"_s.arg(i))}))
                return false;
        }
        if (!ffmpeg({u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc2=s=320x180:r=10:d=2"_s, u"-c:v"_s, u"libx264"_s,
                     u"-pix_fmt"_s, u"yuv420p"_s, at(u"small.mp4"_s)}))
            return false;
        QFile corrupt(at(u"corrupt.mp4"_s));
        return corrupt.open(QIODevice::WriteOnly) && corrupt.write(QByteArray(4096, 'x')) == 4096;
    }();
    return made;
}

// Runs the event loop until done() or 60 s.
template <typename Done>
bool waitFor(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

void BM_ThumbnailRate(benchmark::State& state)
{
    if (!makeClips()) {
        state.SkipWithError("the ffmpeg binary did not make the clips");
        return;
    }
    double ownSeconds = 0;
    double binarySeconds = 0;
    int round = 0;
    for (auto _ : state) {
        ryx::VideoThumbnailer thumbnailer;
        int ready = 0;
        QObject::connect(&thumbnailer, &ryx::VideoThumbnailer::ready, [&ready] { ++ready; });
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < kRateClips; ++i)
            thumbnailer.request(u"r%1-%2"_s.arg(round).arg(i), at(u"hd%1.mp4"_s.arg(i)),
                                at(u"own/%1-%2.png"_s.arg(round).arg(i)));
        if (!waitFor([&] { return ready == kRateClips; })) {
            state.SkipWithError("not every clip gave a thumbnail");
            return;
        }
        const double own = double(clock.nsecsElapsed()) / 1e9;
        ownSeconds += own;
        state.SetIterationTime(own);

        QDir().mkpath(at(u"binary"_s));
        clock.restart();
        for (int i = 0; i < kRateClips; ++i) {
            if (!ffmpeg({u"-ss"_s, u"1"_s, u"-i"_s, at(u"hd%1.mp4"_s.arg(i)), u"-frames:v"_s, u"1"_s, u"-vf"_s,
                         u"scale=640:-2"_s, at(u"binary/%1-%2.png"_s.arg(round).arg(i))})) {
                state.SkipWithError("the ffmpeg binary failed to extract a frame");
                return;
            }
        }
        binarySeconds += double(clock.nsecsElapsed()) / 1e9;
        ++round;
    }
    state.counters["perSecond"] = double(kRateClips) * round / ownSeconds;
    state.counters["ofBinary"] = binarySeconds / ownSeconds;
}
BENCHMARK(BM_ThumbnailRate)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GuiThreadCost(benchmark::State& state)
{
    auto* app = static_cast<TimingApplication*>(QCoreApplication::instance());
    if (!makeClips()) {
        state.SkipWithError("the ffmpeg binary did not make the clips");
        return;
    }
    qint64 requestNs = 0;
    qint64 resultNs = 0;
    qint64 gapNs = 0;
    int results = 0;
    int requests = 0;
    int round = 0;
    for (auto _ : state) {
        ryx::VideoThumbnailer thumbnailer;
        int ready = 0;
        QObject::connect(&thumbnailer, &ryx::VideoThumbnailer::ready, [&ready] { ++ready; });
        QStringList doomed;
        QStringList sources;
        int valid = 0;
        for (int i = 0; i < 50; ++i) {
            const QString copy = at(u"g%1-%2.mp4"_s.arg(round).arg(i));
            if (i % 10 == 5) {
                sources << at(u"corrupt.mp4"_s);
                continue;
            }
            QFile::copy(at(u"small.mp4"_s), copy);
            sources << copy;
            if (i % 10 == 3 || i % 10 == 7)
                doomed << copy;
            else
                ++valid;
        }
        thumbnailer.holdNextGrab(); // the deleted ones go while the first grab is held

        QElapsedTimer sinceTick;
        qint64 largestGap = 0;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            largestGap = std::max(largestGap, sinceTick.nsecsElapsed());
            sinceTick.restart();
        });
        app->watched = &thumbnailer;
        app->watchedNs = 0;
        app->watchedEvents = 0;
        ticker.start();
        sinceTick.start();
        QElapsedTimer clock;
        for (int i = 0; i < 50; ++i) {
            clock.start();
            thumbnailer.request(u"g%1-%2"_s.arg(round).arg(i), sources[i], at(u"gui/%1-%2.png"_s.arg(round).arg(i)));
            requestNs += clock.nsecsElapsed();
        }
        requests += 50;
        for (const QString& file : doomed)
            QFile::remove(file);
        thumbnailer.releaseHeldGrab();
        if (!waitFor([&] { return ready == valid; })) {
            state.SkipWithError("not every clip gave a thumbnail");
            return;
        }
        ticker.stop();
        app->watched = nullptr;
        resultNs += app->watchedNs;
        results += app->watchedEvents;
        gapNs = std::max(gapNs, largestGap);
        ++round;
    }
    state.counters["requestOfFrame"] = double(requestNs) / requests / kFrameNs;
    state.counters["resultOfFrame"] = results ? double(resultNs) / results / kFrameNs : 0.0;
    state.counters["gapOfFrame"] = double(gapNs) / kFrameNs;
}
BENCHMARK(BM_GuiThreadCost)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    TimingApplication app(argc, argv);
    return ryx::bench::runBenchmarks(argc, argv);
}
