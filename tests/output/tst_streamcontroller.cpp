// The stream controller: against a recording output that checks where each call comes
// from, against a real RTMP server (nginx with its RTMP module) read back with ffprobe and
// ffmpeg, with a sine source of the private PulseAudio server as microphone and the NDI
// stand-in runtime as camera.
#include "common/IsolatedNetwork.h"
#include "common/PulseSinks.h"
#include "common/RtmpServer.h"
#include "common/SineMicrophone.h"
#include "common/ThreadNames.h"
#include "../engine/EngineTestSupport.h"
#include "engine/KelvaneEngine.h"
#include "model/service/LowerThird.h"
#include "output/OutputBus.h"
#include "output/overlays/LogoOverlay.h"
#include "output/stream/StreamAudioQueue.h"
#include "output/stream/StreamController.h"
#include "output/stream/StreamOutput.h"
#include "output/stream/RtmpStreamOutput.h"
#include "output/stream/StreamPump.h"
#include "render/slides/SlideLayerCache.h"

#include "NdiStandIn.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMediaDevices>
#include <QMutex>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;
using ryx::test::RtmpServer;
using ryx::test::threadsNamed;

namespace {

const QByteArray kPumpThread = "ryx-stream-pump";

// Everything a recording output was asked, shared with the test. The output fails the
// test run's expectations quietly: calls from any thread but the pump are counted.
struct OutputLog {
    mutable QMutex mutex;
    QStringList calls;
    int offPumpCalls = 0;
    QList<StreamSettings> opens;
    QList<qint64> indices;
    QSize lastFrameSize;
    QImage lastFrame;
    QByteArray audio;
    int made = 0;
    int destroyed = 0;
    bool openResult = true;
    bool breakOnNextPush = false;

    void note(const char* call)
    {
        QMutexLocker lock(&mutex);
        calls << QString::fromLatin1(call);
        QThread* current = QThread::currentThread();
        if (current == QCoreApplication::instance()->thread() || current->objectName().toUtf8() != kPumpThread)
            ++offPumpCalls;
    }
    template<typename T>
    T read(T OutputLog::*member) const
    {
        QMutexLocker lock(&mutex);
        return this->*member;
    }
    void set(bool OutputLog::*member, bool value)
    {
        QMutexLocker lock(&mutex);
        this->*member = value;
    }
};

class RecordingOutput final : public StreamOutput {
public:
    explicit RecordingOutput(std::shared_ptr<OutputLog> log)
        : m_log(std::move(log))
    {
        QMutexLocker lock(&m_log->mutex);
        ++m_log->made;
    }
    ~RecordingOutput() override
    {
        m_log->note("destroy");
        QMutexLocker lock(&m_log->mutex);
        ++m_log->destroyed;
    }
    bool open(const StreamSettings& settings) override
    {
        m_log->note("open");
        QMutexLocker lock(&m_log->mutex);
        m_log->opens << settings;
        m_channels = settings.channels;
        m_open = m_log->openResult;
        return m_open;
    }
    void close() override
    {
        m_log->note("close");
        m_open = false;
    }
    bool isOpen() const override
    {
        m_log->note("isOpen");
        return m_open;
    }
    void pushVideo(const QImage& frame, qint64 index) override
    {
        m_log->note("pushVideo");
        QMutexLocker lock(&m_log->mutex);
        m_log->indices << index;
        m_log->lastFrameSize = frame.size();
        m_log->lastFrame = frame;
        if (m_log->breakOnNextPush) {
            m_log->breakOnNextPush = false;
            m_open = false;
        }
    }
    void pushAudio(const qint16* samples, int frameCount) override
    {
        m_log->note("pushAudio");
        if (!m_open || m_channels < 1 || !samples || frameCount < 1)
            return;
        QMutexLocker lock(&m_log->mutex);
        m_log->audio.append(reinterpret_cast<const char*>(samples), qsizetype(frameCount) * m_channels * 2);
    }
    bool hasAudio() const override
    {
        m_log->note("hasAudio");
        return m_channels > 0;
    }

private:
    std::shared_ptr<OutputLog> m_log;
    bool m_open = false;
    int m_channels = 0;
};

// What a controller said, in order.
struct ControllerLog {
    explicit ControllerLog(StreamController& controller)
        : statuses(&controller, &StreamController::statusChanged)
        , reconnects(&controller, &StreamController::reconnecting)
        , failures(&controller, &StreamController::failed)
    {
    }
    QList<int> statusList() const
    {
        QList<int> list;
        for (const QList<QVariant>& s : statuses)
            list << s.at(0).toInt();
        return list;
    }
    QStringList failureList() const
    {
        QStringList list;
        for (const QList<QVariant>& f : failures)
            list << f.at(0).toString();
        return list;
    }
    QList<QList<int>> reconnectList() const
    {
        QList<QList<int>> list;
        for (const QList<QVariant>& r : reconnects)
            list << QList<int>{r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt()};
        return list;
    }
    QSignalSpy statuses;
    QSignalSpy reconnects;
    QSignalSpy failures;
};

bool waitForStatus(const StreamController& controller, StreamController::Status status, int timeoutMs = 10000)
{
    return QTest::qWaitFor([&] { return controller.status() == status; }, timeoutMs);
}

QJsonObject probe(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-show_streams"_s, u"-show_packets"_s, u"-of"_s, u"json"_s, path});
    if (!ffprobe.waitForFinished(30000))
        return {};
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

// pts of each packet of the stream of that type, in seconds; empty without such a stream.
QList<double> packetTimes(const QJsonObject& probed, const QString& type)
{
    int index = -1;
    for (const QJsonValue& stream : probed.value(u"streams"_s).toArray()) {
        if (stream[u"codec_type"_s].toString() == type)
            index = stream[u"index"_s].toInt();
    }
    QList<double> times;
    for (const QJsonValue& packet : probed.value(u"packets"_s).toArray()) {
        if (index >= 0 && packet[u"stream_index"_s].toInt() == index)
            times << packet[u"pts_time"_s].toString().toDouble();
    }
    return times;
}

bool rising(const QList<double>& times)
{
    for (qsizetype i = 1; i < times.size(); ++i) {
        if (times[i] <= times[i - 1])
            return false;
    }
    return times.size() > 1;
}

// The last picture of a recording as packed RGB at its own size.
QImage lastPicture(const QString& path, const QSize& size)
{
    QProcess ffmpeg;
    ffmpeg.start(u"ffmpeg"_s, {u"-v"_s, u"error"_s, u"-i"_s, path, u"-f"_s, u"rawvideo"_s, u"-pix_fmt"_s, u"rgb24"_s, u"-"_s});
    ffmpeg.waitForFinished(60000);
    const QByteArray bytes = ffmpeg.readAllStandardOutput();
    const qsizetype frameBytes = qsizetype(size.width()) * size.height() * 3;
    if (bytes.size() < frameBytes)
        return {};
    const QByteArray last = bytes.right(frameBytes);
    return QImage(reinterpret_cast<const uchar*>(last.constData()), size.width(), size.height(), size.width() * 3,
                  QImage::Format_RGB888)
        .copy();
}

// Interleaved stereo 16-bit samples of one sine, the same on both channels, without a
// jump: a lost or misaligned byte breaks either.
bool continuousSine(const QByteArray& bytes)
{
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    const qsizetype frames = bytes.size() / 4;
    int peak = 0;
    for (qsizetype i = 0; i < frames; ++i) {
        if (samples[2 * i] != samples[2 * i + 1])
            return false;
        peak = qMax(peak, qAbs(int(samples[2 * i])));
    }
    // The steepest step of a 440 Hz sine at 48 kHz is peak * 2 pi 440 / 48000.
    const double steepest = peak * 2 * M_PI * 440 / 48000 * 1.1 + 2;
    for (qsizetype i = 1; i < frames; ++i) {
        if (qAbs(int(samples[2 * i]) - int(samples[2 * i - 2])) > steepest)
            return false;
    }
    return peak > 1000;
}

// How far a pixel is from a colour, the largest of the three channels.
int distance(QRgb pixel, QColor colour)
{
    return qMax(qAbs(qRed(pixel) - colour.red()), qMax(qAbs(qGreen(pixel) - colour.green()),
                                                       qAbs(qBlue(pixel) - colour.blue())));
}

// Share of the pixels of a region within `tolerance` of a colour.
double shareNear(const QImage& image, const QRect& region, QColor colour, int tolerance)
{
    int near = 0;
    int all = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            ++all;
            if (distance(image.pixel(x, y), colour) <= tolerance)
                ++near;
        }
    }
    return all ? double(near) / all : 0;
}

// A small real RTMP output whose own I/O time-out is far past the test's, so only Stop can
// end a stalled connect, handshake or lookup.
void useStallableOutput(StreamController& controller)
{
    controller.setVideoQuality(320, 180, 500);
    controller.setOutputFactory([] {
        auto output = std::make_unique<RtmpStreamOutput>();
        output->setIoTimeoutMs(120000);
        return output;
    });
}

} // namespace

class StreamControllerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::NdiStandIn> m_standIn;
    test::PulseSinks m_pulse;
    RtmpServer m_server;
    test::SineMicrophone m_microphone;

    std::shared_ptr<OutputLog> recordTo(StreamController& controller)
    {
        auto log = std::make_shared<OutputLog>();
        controller.setOutputFactory([log] { return std::make_unique<RecordingOutput>(log); });
        return log;
    }

    // The pump's thread has ended and the output was destroyed on it.
    static bool pumpGone(const OutputLog& log)
    {
        return QTest::qWaitFor([&] { return threadsNamed(kPumpThread) == 0 && log.read(&OutputLog::destroyed) == log.read(&OutputLog::made); },
                               10000);
    }

private slots:
    void initTestCase()
    {
        KELVANE_REQUIRE_ISOLATED_NETWORK();
        enginetest::useApplicationNames();
        qunsetenv("NDI_RUNTIME_DIR_V6");
        qunsetenv("NDI_SDK_DIR");
        qputenv("RYX_NDI_DLL", KELVANE_NDI_STANDIN);
        m_standIn = std::make_unique<test::NdiStandIn>();
        QVERIFY2(QFile::exists(QLatin1String(test::kRtmpModule)), "libnginx-mod-rtmp is not installed");
        QVERIFY2(m_server.start(), "nginx did not start");
        QVERIFY2(m_microphone.start(u"sine"_s), "the sine microphone did not start");
    }
    void cleanupTestCase()
    {
        m_microphone.stop();
    }
    void init()
    {
        enginetest::resetLibrary();
        m_standIn->reset();
    }
    void cleanup()
    {
        QVERIFY(QTest::qWaitFor([] { return threadsNamed(kPumpThread) == 0; }, 10000));
        setLogoOverlaySource({}, {});
        qunsetenv("NDISTANDIN_SOURCES");
        qunsetenv("NDISTANDIN_RECV_FOURCC");
        qunsetenv("NDISTANDIN_RECV_FILL");
        qunsetenv("NDISTANDIN_RECV_WIDTH");
        qunsetenv("NDISTANDIN_RECV_HEIGHT");
    }

    // The bytes of a sample frame split across reads leave whole and in order; a bound
    // drops the oldest whole frames; dropping frames keeps a split frame's first bytes.
    void audioQueueKeepsFramesWhole_data()
    {
        QTest::addColumn<QList<int>>("chunks");   // appended byte counts, numbered bytes
        QTest::addColumn<int>("maxBytes");
        QTest::addColumn<bool>("dropFirst");       // dropFrames after the first chunk
        QTest::addColumn<QList<int>>("taken");     // bytes taken after each chunk
        QTest::addColumn<int>("firstByte");        // number of the first byte taken in all
        QTest::newRow("whole frames") << QList<int>{8, 4} << 1024 << false << QList<int>{8, 4} << 0;
        QTest::newRow("split mid-frame") << QList<int>{3, 5, 2, 2} << 1024 << false << QList<int>{0, 8, 0, 4} << 0;
        QTest::newRow("one byte at a time") << QList<int>{1, 1, 1, 1, 1} << 1024 << false
                                            << QList<int>{0, 0, 0, 4, 0} << 0;
        // 10 bytes over a bound of 8: the oldest frame goes, the split third one is completed.
        QTest::newRow("bound drops oldest frames") << QList<int>{10, 2} << 8 << false << QList<int>{4, 4} << 4;
        // Dropped at a reopen: the two whole frames go, the split one is completed.
        QTest::newRow("drop keeps split frame") << QList<int>{10, 2} << 1024 << true << QList<int>{0, 4} << 8;
    }
    void audioQueueKeepsFramesWhole()
    {
        QFETCH(QList<int>, chunks);
        QFETCH(int, maxBytes);
        QFETCH(bool, dropFirst);
        QFETCH(QList<int>, taken);
        QFETCH(int, firstByte);
        StreamAudioQueue queue(maxBytes);
        queue.setFrameBytes(4);
        int next = 0;
        QByteArray out;
        for (qsizetype i = 0; i < chunks.size(); ++i) {
            QByteArray chunk;
            for (int b = 0; b < chunks[i]; ++b)
                chunk.append(char(next++));
            queue.append(chunk);
            if (i == 0 && dropFirst)
                queue.dropFrames();
            const QByteArray frames = queue.takeFrames();
            QCOMPARE(int(frames.size()), taken[i]);
            out += frames;
        }
        for (qsizetype b = 0; b < out.size(); ++b)
            QCOMPARE(int(uchar(out[b])), firstByte + int(b));
        QCOMPARE(int(queue.queuedBytes()), next - firstByte - int(out.size()));
    }

    void pumpInterval_data()
    {
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("ms");
        QTest::newRow("30 fps") << 30 << 33;
        QTest::newRow("below 1 counts as 30") << 0 << 33;
        QTest::newRow("60 fps") << 60 << 16;
        QTest::newRow("25 fps") << 25 << 40;
    }
    void pumpInterval()
    {
        QFETCH(int, fps);
        QFETCH(int, ms);
        QCOMPARE(StreamPump::intervalMs(fps), ms);
    }

    void emptyDestinationKeepsStatus()
    {
        KelvaneEngine engine;
        StreamController controller(&engine);
        auto output = recordTo(controller);
        ControllerLog log(controller);
        QVERIFY(!controller.goLive(QString()));
        QCOMPARE(controller.status(), StreamController::Idle);
        QCOMPARE(log.failureList(), QStringList{u"No stream destination set."_s});
        QVERIFY(log.statuses.isEmpty());
        QCOMPARE(output->read(&OutputLog::made), 0);

        // Without an encoder in the build the factory has nothing to give.
        controller.setOutputFactory([] { return std::unique_ptr<StreamOutput>(); });
        QVERIFY(!controller.goLive(u"rtmp://127.0.0.1/live/x"_s));
        QCOMPARE(controller.status(), StreamController::Error);
        QCOMPARE(log.failureList().last(), u"This build has no streaming encoder (RYX_WITH_FFMPEG is off)."_s);
        QCOMPARE(threadsNamed(kPumpThread), 0);
    }

    // One broadcast through the recording output: the settings it opens with, a second
    // goLive that starts nothing, rising picture times from the clock, and every call on
    // the pump thread, the output's destruction included.
    void broadcastRunsOnPumpThread_data()
    {
        QTest::addColumn<QSize>("quality"); // invalid: never set
        QTest::addColumn<int>("kbps");
        QTest::addColumn<QString>("microphone");
        QTest::newRow("defaults") << QSize() << 0 << QString();
        QTest::newRow("720p, sine microphone") << QSize(1280, 720) << 2500 << u"sine"_s;
    }
    void broadcastRunsOnPumpThread()
    {
        QFETCH(QSize, quality);
        QFETCH(int, kbps);
        QFETCH(QString, microphone);
        KelvaneEngine engine;
        StreamController controller(&engine);
        controller.setMicrophone(microphone);
        auto output = recordTo(controller);
        if (quality.isValid())
            controller.setVideoQuality(quality.width(), quality.height(), kbps);
        ControllerLog log(controller);
        QSignalSpy pushed(&controller, &StreamController::framePushed);

        QElapsedTimer wall;
        wall.start();
        QVERIFY(controller.goLive(u"rtmp://127.0.0.1/live/a"_s));
        QVERIFY(waitForStatus(controller, StreamController::Live));
        QVERIFY(controller.goLive(u"rtmp://127.0.0.1/live/b"_s));
        QCOMPARE(threadsNamed(kPumpThread), 1);
        QVERIFY(QTest::qWaitFor([&] { return pushed.size() >= 60; }, 10000));
        const qint64 elapsed = wall.elapsed();
        controller.stop();
        QCOMPARE(controller.status(), StreamController::Stopping);
        // While stopping a goLive changes nothing.
        QVERIFY(controller.goLive(u"rtmp://127.0.0.1/live/c"_s));
        QCOMPARE(controller.status(), StreamController::Stopping);
        QVERIFY(waitForStatus(controller, StreamController::Idle));
        QVERIFY(pumpGone(*output));

        QCOMPARE(log.statusList(), (QList<int>{StreamController::Starting, StreamController::Live,
                                                StreamController::Stopping, StreamController::Idle}));
        QVERIFY(log.failures.isEmpty());
        QCOMPARE(output->read(&OutputLog::made), 1);
        const QList<StreamSettings> opens = output->read(&OutputLog::opens);
        QCOMPARE(opens.size(), 1);
        const StreamSettings& s = opens.first();
        QCOMPARE(s.url, u"rtmp://127.0.0.1/live/a"_s);
        QCOMPARE(QSize(s.width, s.height), quality.isValid() ? quality : QSize(1920, 1080));
        QCOMPARE(s.videoKbps, quality.isValid() ? kbps : 4500);
        QCOMPARE(s.fps, 30);
        QCOMPARE(s.keyframeSeconds, 2);
        QCOMPARE(s.sampleRate, 48000);
        QCOMPARE(s.channels, microphone.isEmpty() ? 0 : 2);
        QCOMPARE(s.audioKbps, 128);
        QCOMPARE(output->read(&OutputLog::lastFrameSize), QSize(s.width, s.height));

        const QList<qint64> indices = output->read(&OutputLog::indices);
        QCOMPARE(indices.size(), pushed.size());
        QCOMPARE(pushed.last().at(0).toLongLong(), qint64(indices.size()));
        for (qsizetype i = 1; i < indices.size(); ++i)
            QVERIFY2(indices[i] > indices[i - 1], qPrintable(u"index %1 after %2"_s.arg(indices[i]).arg(indices[i - 1])));
        // Stamped by the clock: the last picture's time is within the run's wall time. How
        // many ticks a loaded machine makes the pump miss is a speed figure, not a fault:
        // bench_stream_controller reports it (framesOfTicks).
        QVERIFY(indices.last() <= elapsed * 30 / 1000 + 1);
        int skipping = 0;
        for (qsizetype i = 1; i < indices.size(); ++i)
            skipping += indices[i] > indices[i - 1] + 1 ? 1 : 0;
        qInfo("%d of %lld steps skip a frame time", skipping, qint64(indices.size() - 1));

        // The microphone's samples arrive whole and in order, about as many as the run was
        // long: a continuous sine, the same on both channels.
        const QByteArray audio = output->read(&OutputLog::audio);
        if (microphone.isEmpty()) {
            QVERIFY(audio.isEmpty());
        } else {
            QCOMPARE(audio.size() % 4, 0);
            const qint64 capturedMs = audio.size() / 4 * 1000 / 48000;
            QVERIFY2(capturedMs > elapsed - 600 && capturedMs < elapsed + 300,
                     qPrintable(u"%1 ms of audio in %2 ms"_s.arg(capturedMs).arg(elapsed)));
            QVERIFY2(continuousSine(audio), "the samples form one continuous sine");
        }

        const QStringList calls = output->read(&OutputLog::calls);
        QCOMPARE(calls.first(), u"open"_s);
        QCOMPARE(calls.last(), u"destroy"_s);
        QVERIFY(calls.contains(u"close"_s));
        QCOMPARE(output->read(&OutputLog::offPumpCalls), 0);
    }

    // Lost connections through the recording output: attempts on the table's delays (scaled),
    // 20 failures give Error with its text; a successful attempt goes Live again with the
    // pictures' clock restarted; stop while reconnecting ends at Idle and the pending
    // attempt does nothing.
    void reconnectTable()
    {
        KelvaneEngine engine;
        StreamController controller(&engine);
        auto output = recordTo(controller);
        controller.setVideoQuality(320, 180, 500);
        controller.setReconnectUnitMs(2);
        ControllerLog log(controller);
        QVERIFY(controller.goLive(u"rtmp://127.0.0.1/live/r"_s));
        QVERIFY(waitForStatus(controller, StreamController::Live));
        output->set(&OutputLog::openResult, false);
        output->set(&OutputLog::breakOnNextPush, true);
        QVERIFY(waitForStatus(controller, StreamController::Error));
        QVERIFY(pumpGone(*output));

        QList<QList<int>> expected;
        const int delays[] = {1, 2, 4, 8, 15};
        for (int attempt = 1; attempt <= 20; ++attempt)
            expected << QList<int>{attempt, 20, delays[qMin(attempt - 1, 4)]};
        QCOMPARE(log.reconnectList(), expected);
        QCOMPARE(log.failureList(), (QStringList{u"Stream connection lost — reconnecting…"_s,
                                                  u"Stream reconnect gave up after 20 attempts."_s}));
        QCOMPARE(log.statusList(), (QList<int>{StreamController::Starting, StreamController::Live,
                                                StreamController::Reconnecting, StreamController::Error}));
        QCOMPARE(output->read(&OutputLog::opens).size(), 21);
        QCOMPARE(output->read(&OutputLog::offPumpCalls), 0);

        // From Error a new broadcast; a lost connection that the first attempt mends.
        auto second = recordTo(controller);
        controller.setReconnectUnitMs(20);
        log.reconnects.clear();
        QVERIFY(controller.goLive(u"rtmp://127.0.0.1/live/r"_s));
        QVERIFY(waitForStatus(controller, StreamController::Live));
        QSignalSpy pushed(&controller, &StreamController::framePushed);
        QVERIFY(QTest::qWaitFor([&] { return pushed.size() >= 10; }, 10000));
        second->set(&OutputLog::breakOnNextPush, true);
        QVERIFY(waitForStatus(controller, StreamController::Reconnecting));
        QVERIFY(waitForStatus(controller, StreamController::Live));
        const qint64 before = second->read(&OutputLog::indices).size();
        QVERIFY(QTest::qWaitFor([&] { return second->read(&OutputLog::indices).size() >= before + 5; }, 10000));
        QCOMPARE(log.reconnectList(), (QList<QList<int>>{{1, 20, 1}}));
        const QList<qint64> indices = second->read(&OutputLog::indices);
        QVERIFY2(indices[before] < 5, "the clock starts again at the reopen");
        // Frames pushed go on counting across the reconnect.
        QCOMPARE(pushed.last().at(0).toLongLong(), qint64(indices.size()));

        // Lost again, stopped while the attempt waits: it never comes.
        controller.setReconnectUnitMs(300);
        second->set(&OutputLog::breakOnNextPush, true);
        QVERIFY(waitForStatus(controller, StreamController::Reconnecting));
        // While reconnecting a goLive changes nothing.
        const qsizetype statusesBefore = log.statuses.size();
        QVERIFY(controller.goLive(u"rtmp://127.0.0.1/live/other"_s));
        QCOMPARE(log.statuses.size(), statusesBefore);
        QCOMPARE(second->read(&OutputLog::made), 1);
        const qsizetype opensBefore = second->read(&OutputLog::opens).size();
        controller.stop();
        QVERIFY(waitForStatus(controller, StreamController::Idle));
        QTest::qWait(500);
        QCOMPARE(controller.status(), StreamController::Idle);
        QCOMPARE(second->read(&OutputLog::opens).size(), opensBefore);
        QVERIFY(pumpGone(*second));
        QCOMPARE(second->read(&OutputLog::offPumpCalls), 0);
    }

    void openFailureEndsInError()
    {
        KelvaneEngine engine;
        StreamController controller(&engine);
        auto output = recordTo(controller);
        output->set(&OutputLog::openResult, false);
        ControllerLog log(controller);
        QVERIFY(controller.goLive(u"rtmp://127.0.0.1/live/x"_s));
        QVERIFY(waitForStatus(controller, StreamController::Error));
        QCOMPARE(log.failureList(), QStringList{u"Couldn't open the stream destination."_s});
        QVERIFY(pumpGone(*output));
        QCOMPARE(output->read(&OutputLog::offPumpCalls), 0);
        // stop does nothing in Error.
        controller.stop();
        QCOMPARE(controller.status(), StreamController::Error);
    }

    // The program picture is drawn for a broadcast only, at the broadcast's own size: an
    // engine change while idle draws nothing, going live draws one 320x180 layer.
    void programPictureDrawnOnlyWhileLive()
    {
        KelvaneEngine engine;
        Cue cue;
        Slide slide;
        slide.lines = {u"Amazing grace"_s};
        cue.slides = {slide};
        engine.appendCue(cue);
        StreamController controller(&engine);
        auto output = recordTo(controller);
        controller.setVideoQuality(320, 180, 500);
        clearKeptSlideLayers();
        engine.goLiveAt(0, 0);
        emit OutputBus::instance()->changed(u"program"_s);
        QCOMPARE(keptSlideLayerUsage().layers, 0);

        QSignalSpy pushed(&controller, &StreamController::framePushed);
        QVERIFY(controller.goLive(u"rtmp://127.0.0.1/live/p"_s));
        QVERIFY(QTest::qWaitFor([&] { return !pushed.isEmpty(); }, 10000));
        const KeptSlideLayerUsage usage = keptSlideLayerUsage();
        QCOMPARE(usage.layers, 1);
        QCOMPARE(usage.bytes, qint64(320) * 180 * 4);
        controller.stop();
        QVERIFY(waitForStatus(controller, StreamController::Idle));
        QVERIFY(pumpGone(*output));
        QCOMPARE(output->read(&OutputLog::lastFrameSize), QSize(320, 180));
    }

    // Applying the camera and microphone already in use while live, as every Stream dialog
    // does when it opens, reopens neither: the receiver stays, the sine goes on unbroken.
    void reapplyingDevicesWhileLiveKeepsThem()
    {
        qputenv("NDISTANDIN_SOURCES", "CAM");
        KelvaneEngine engine;
        StreamController controller(&engine);
        auto output = recordTo(controller);
        controller.setVideoQuality(320, 180, 500);
        QVERIFY(controller.openCamera(u"CAM"_s));
        controller.setMicrophone(m_microphone.name());
        QVERIFY(controller.goLive(u"rtmp://127.0.0.1/live/d"_s));
        QVERIFY(waitForStatus(controller, StreamController::Live));
        QVERIFY(QTest::qWaitFor([&] { return output->read(&OutputLog::audio).size() > 48000; }, 10000));
        const qint64 created = m_standIn->calls("NDIlib_recv_create_v3");
        const qint64 destroyed = m_standIn->calls("NDIlib_recv_destroy");
        for (int i = 0; i < 3; ++i) {
            QVERIFY(controller.openCamera(u"CAM"_s));
            controller.setMicrophone(m_microphone.name());
            QTest::qWait(150);
        }
        const qsizetype heard = output->read(&OutputLog::audio).size();
        QVERIFY(QTest::qWaitFor([&] { return output->read(&OutputLog::audio).size() > heard + 48000; }, 10000));
        QCOMPARE(m_standIn->calls("NDIlib_recv_create_v3"), created);
        QCOMPARE(m_standIn->calls("NDIlib_recv_destroy"), destroyed);
        QCOMPARE(threadsNamed("ryx-ndi-recv"), 1);
        controller.stop();
        QVERIFY(waitForStatus(controller, StreamController::Idle));
        QVERIFY(pumpGone(*output));
        QVERIFY2(continuousSine(output->read(&OutputLog::audio)), "the samples form one continuous sine");
        controller.closeCamera();
    }

    // The program closing during a broadcast: the controller goes while live with a microphone.
    void destroyedWhileLive()
    {
        KelvaneEngine engine;
        auto controller = std::make_unique<StreamController>(&engine);
        auto output = recordTo(*controller);
        controller->setVideoQuality(320, 180, 500);
        controller->setMicrophone(m_microphone.name());
        QVERIFY(controller->goLive(u"rtmp://127.0.0.1/live/e"_s));
        QVERIFY(waitForStatus(*controller, StreamController::Live));
        QVERIFY(QTest::qWaitFor([&] { return output->read(&OutputLog::audio).size() > 4800; }, 10000));
        controller.reset();
        QVERIFY(pumpGone(*output));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    void cameraSources()
    {
        qputenv("NDISTANDIN_SOURCES", "CAM 1;CAM 2");
        KelvaneEngine engine;
        StreamController controller(&engine);
        ControllerLog log(controller);
        const QList<QPair<QString, QString>> ndi{{u"CAM 1"_s, u"CAM 1"_s}, {u"CAM 2"_s, u"CAM 2"_s}};
        QCOMPARE(controller.videoSources(), ndi); // no camera on this machine
        // From a worker thread, as the panel lists them.
        QList<QPair<QString, QString>> fromWorker;
        std::unique_ptr<QThread> worker(QThread::create([&] { fromWorker = controller.videoSources(); }));
        worker->start();
        QVERIFY(worker->wait(10000));
        QCOMPARE(fromWorker, ndi);

        QVERIFY(controller.openCamera(QString()));
        // An NDI source opens by name, without a wait on the finder: one not on the network
        // yet is received once it appears.
        QVERIFY(controller.openCamera(u"CAM 3"_s));
        QCOMPARE(threadsNamed("ryx-ndi-recv"), 1);
        QVERIFY(log.failureList().isEmpty());
        // The source left is closed off the GUI thread.
        QVERIFY(controller.openCamera(u"CAM 2"_s));
        QTRY_COMPARE(threadsNamed("ryx-ndi-recv"), 1);
        controller.closeCamera();
        QTRY_COMPARE(threadsNamed("ryx-ndi-recv"), 0);

        const QList<QPair<QString, QString>> audio = controller.audioSources();
        QVERIFY(std::any_of(audio.cbegin(), audio.cend(), [](const auto& a) { return a.first == u"sine"_s; }));
    }

    // Real stream to nginx at a small size: with the sine microphone the recording has
    // audio and video with rising timestamps, ending together; without one, video only.
    void recordsToServer_data()
    {
        QTest::addColumn<QString>("microphone");
        QTest::newRow("sine microphone") << u"sine"_s;
        QTest::newRow("no microphone") << QString();
    }
    void recordsToServer()
    {
        QFETCH(QString, microphone);
        const QString key = microphone.isEmpty() ? u"mute"_s : u"mic"_s;
        KelvaneEngine engine;
        StreamController controller(&engine);
        controller.setVideoQuality(320, 180, 600);
        controller.setMicrophone(microphone);
        ControllerLog log(controller);
        QVERIFY(controller.goLive(m_server.url(key)));
        QVERIFY(waitForStatus(controller, StreamController::Live));
        QTest::qWait(2500);
        controller.stop();
        QVERIFY(waitForStatus(controller, StreamController::Idle));
        QVERIFY2(log.failures.isEmpty(), qPrintable(log.failureList().join(u'\n')));

        const QJsonObject probed = probe(m_server.finishedRecording(key));
        const QList<double> video = packetTimes(probed, u"video"_s);
        const QList<double> audio = packetTimes(probed, u"audio"_s);
        QVERIFY2(rising(video), "video timestamps rise");
        QVERIFY(video.last() > 1.5);
        if (microphone.isEmpty()) {
            QVERIFY(audio.isEmpty());
            return;
        }
        QVERIFY2(rising(audio), "audio timestamps rise");
        // Both stamped from the same start: they end within a few frames of each other.
        QVERIFY2(std::abs(audio.last() - video.last()) < 0.25,
                 qPrintable(u"audio ends at %1 s, video at %2 s"_s.arg(audio.last()).arg(video.last())));
    }

    // While blanked the stream shows the camera, the lower third and the logo but no slide
    // text; unblanked the slide stands on the camera. Read back from the recording.
    void blankedShowsCameraLowerThirdAndLogo()
    {
        qputenv("NDISTANDIN_SOURCES", "CAM");
        qputenv("NDISTANDIN_RECV_FOURCC", "BGRX");
        qputenv("NDISTANDIN_RECV_FILL", "60");
        qputenv("NDISTANDIN_RECV_WIDTH", "64");
        qputenv("NDISTANDIN_RECV_HEIGHT", "36");
        QTemporaryDir dir;
        QImage red(64, 64, QImage::Format_ARGB32);
        red.fill(QColor(255, 0, 0));
        const QString logoPath = dir.filePath(u"red.png"_s);
        QVERIFY(red.save(logoPath));
        setLogoOverlaySource({}, [logoPath] {
            LogoOverlaySettings logo;
            logo.enabled = true;
            logo.imagePath = logoPath;
            logo.corner = 1; // top trailing
            logo.widthFraction = 0.15;
            logo.opacity = 1.0;
            return logo;
        });

        KelvaneEngine engine;
        Cue cue;
        cue.title = u"Words"_s;
        Slide slide;
        slide.lines = {u"MMMMMMMMMMMMMMMM"_s, u"MMMMMMMMMMMMMMMM"_s, u"MMMMMMMMMMMMMMMM"_s};
        cue.slides = {slide};
        engine.appendCue(cue);
        engine.goLiveAt(0, 0);
        LowerThird lowerThird;
        lowerThird.id = u"lt"_s;
        lowerThird.title = u"Anna Berg"_s;
        lowerThird.subtitle = u"Worship leader"_s;
        engine.lowerThirds = {lowerThird};

        StreamController controller(&engine);
        QVERIFY(controller.openCamera(u"CAM"_s));
        const QSize size(320, 180);
        controller.setVideoQuality(size.width(), size.height(), 1500);
        const QColor camera(60, 60, 60);
        const QRect middle(40, 50, 240, 60); // where the slide's lines stand
        const QRect bottomBand(12, 155, 36, 12); // the lower third, bottom leading
        const QRect logo(250, 10, 40, 30);

        struct Shot {
            bool blank;
            QString key;
        };
        for (const Shot& shot : {Shot{false, u"open"_s}, Shot{true, u"blank"_s}}) {
            engine.setBlank(shot.blank);
            engine.fireLowerThird(u"lt"_s);
            QVERIFY(controller.goLive(m_server.url(shot.key)));
            QVERIFY(waitForStatus(controller, StreamController::Live));
            QTest::qWait(2500); // the lower third has entered
            controller.stop();
            QVERIFY(waitForStatus(controller, StreamController::Idle));
            const QImage picture = lastPicture(m_server.finishedRecording(shot.key), size);
            QVERIFY(!picture.isNull());
            const double cameraInMiddle = shareNear(picture, middle, camera, 16);
            if (shot.blank)
                QVERIFY2(cameraInMiddle > 0.97, qPrintable(u"camera share %1"_s.arg(cameraInMiddle)));
            else
                QVERIFY2(cameraInMiddle < 0.9, qPrintable(u"camera share %1"_s.arg(cameraInMiddle)));
            QVERIFY2(shareNear(picture, bottomBand, camera, 16) < 0.9, "the lower third is on");
            QVERIFY2(shareNear(picture, logo, QColor(255, 0, 0), 60) > 0.5, "the logo is on");
            engine.hideLowerThird();
        }
    }

    // nginx killed: attempts 1 and 2 are announced, the restarted server takes the
    // stream again and it goes Live.
    void serverLossReconnects()
    {
        KelvaneEngine engine;
        StreamController controller(&engine);
        controller.setVideoQuality(320, 180, 500);
        controller.setReconnectUnitMs(150);
        ControllerLog log(controller);
        QVERIFY(controller.goLive(m_server.url(u"lost"_s)));
        QVERIFY(waitForStatus(controller, StreamController::Live));
        QTest::qWait(500);
        m_server.stop();
        QVERIFY(QTest::qWaitFor([&] { return log.reconnects.size() >= 2; }, 15000));
        QCOMPARE(log.reconnectList().mid(0, 2), (QList<QList<int>>{{1, 20, 1}, {2, 20, 2}}));
        QCOMPARE(controller.status(), StreamController::Reconnecting);
        QVERIFY(m_server.restart());
        QVERIFY(waitForStatus(controller, StreamController::Live, 15000));
        QSignalSpy pushed(&controller, &StreamController::framePushed);
        QVERIFY(QTest::qWaitFor([&] { return pushed.size() >= 10; }, 10000));
        controller.stop();
        QVERIFY(waitForStatus(controller, StreamController::Idle));
        QCOMPARE(log.failureList().first(), u"Stream connection lost — reconnecting…"_s);
    }

    // A server that takes the connection and then answers nothing: Stop lets the stalled
    // handshake go at once, well before the output's own time-out (here far longer than
    // the stop time-out), so the panel ends idle, not in "did not stop cleanly".
    void stopDuringStalledHandshake()
    {
        QTcpServer stalled;
        QVERIFY(stalled.listen(QHostAddress::LocalHost));
        KelvaneEngine engine;
        StreamController controller(&engine);
        useStallableOutput(controller);
        ControllerLog log(controller);
        QVERIFY(controller.goLive(u"rtmp://127.0.0.1:%1/live/stall"_s.arg(stalled.serverPort())));
        QVERIFY(stalled.waitForNewConnection(30000));
        std::unique_ptr<QTcpSocket> accepted(stalled.nextPendingConnection());
        QVERIFY(accepted);
        // The client's first handshake bytes arrive; the server never answers them.
        QVERIFY(QTest::qWaitFor([&] { return accepted->bytesAvailable() > 0 || accepted->waitForReadyRead(10); }, 10000));
        QCOMPARE(controller.status(), StreamController::Starting);
        controller.stop();
        QVERIFY2(waitForStatus(controller, StreamController::Idle, 20000),
                 qPrintable(log.failureList().join(u'\n')));
        QVERIFY(QTest::qWaitFor([] { return threadsNamed(kPumpThread) == 0; }, 10000));
        QVERIFY2(!log.failureList().contains(u"Stream pump did not stop cleanly; left running to avoid a crash."_s),
                 qPrintable(log.failureList().join(u'\n')));
    }

    // The same while the server's name is being looked up from a name server that takes
    // the question and never answers (the system's own, given an address on loopback in
    // the test's private network).
    void stopDuringStalledNameLookup()
    {
        KELVANE_REQUIRE_ISOLATED_NETWORK();
        QFile resolvConf(u"/etc/resolv.conf"_s);
        QVERIFY(resolvConf.open(QIODevice::ReadOnly));
        QString nameServer;
        for (const QByteArray& line : resolvConf.readAll().split('\n')) {
            const QList<QByteArray> words = line.simplified().split(' ');
            if (nameServer.isEmpty() && words.size() >= 2 && words.first() == "nameserver")
                nameServer = QString::fromLatin1(words.at(1));
        }
        QVERIFY2(QHostAddress(nameServer).protocol() == QAbstractSocket::IPv4Protocol, "no IPv4 name server listed");
        QProcess ip;
        ip.start(u"ip"_s, {u"addr"_s, u"add"_s, nameServer + u"/32"_s, u"dev"_s, u"lo"_s});
        QVERIFY2(ip.waitForFinished(10000) && ip.exitCode() == 0, ip.readAllStandardError().constData());
        QUdpSocket silent;
        QVERIFY(silent.bind(QHostAddress(nameServer), 53));

        KelvaneEngine engine;
        StreamController controller(&engine);
        useStallableOutput(controller);
        ControllerLog log(controller);
        QVERIFY(controller.goLive(u"rtmp://stream.example.com/live/stall"_s));
        QVERIFY(silent.waitForReadyRead(30000)); // the question arrived, and stays unanswered
        QCOMPARE(controller.status(), StreamController::Starting);
        controller.stop();
        QVERIFY2(waitForStatus(controller, StreamController::Idle, 20000),
                 qPrintable(log.failureList().join(u'\n')));
        QVERIFY(QTest::qWaitFor([] { return threadsNamed(kPumpThread) == 0; }, 10000));
    }
};

KELVANE_PULSE_TEST_MAIN(StreamControllerTest)
#include "tst_streamcontroller.moc"
