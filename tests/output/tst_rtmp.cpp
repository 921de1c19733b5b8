// The RTMP output against a real RTMP server (nginx with its RTMP module) on a loopback
// port, recording what it receives; ffprobe and ffmpeg read the recordings back.
#include "output/BackendFactories.h"
#include "output/stream/RtmpStreamOutput.h"
#include "output/stream/StreamLogMask.h"

#include "../common/FfmpegLog.h"
#include "../common/IsolatedNetwork.h"
#include "../common/RtmpServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cmath>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace ryx;
using ryx::test::freePort;
using ryx::test::kRtmpModule;
using ryx::test::RtmpServer;

namespace {

QJsonObject probe(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-show_streams"_s, u"-show_packets"_s, u"-of"_s, u"json"_s, path});
    if (!ffprobe.waitForFinished(30000))
        return {};
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

QJsonObject streamOf(const QJsonObject& probed, const QString& type)
{
    const QJsonArray streams = probed.value(u"streams"_s).toArray();
    for (const QJsonValue& stream : streams) {
        if (stream[u"codec_type"_s].toString() == type)
            return stream.toObject();
    }
    return {};
}

QList<QJsonObject> packetsOf(const QJsonObject& probed, int streamIndex)
{
    QList<QJsonObject> packets;
    const QJsonArray all = probed.value(u"packets"_s).toArray();
    for (const QJsonValue& packet : all) {
        if (packet[u"stream_index"_s].toInt() == streamIndex)
            packets.append(packet.toObject());
    }
    return packets;
}

StreamSettings smallSettings(const QString& url, int channels = 2)
{
    StreamSettings settings;
    settings.url = url;
    settings.width = 320;
    settings.height = 180;
    settings.videoKbps = 800;
    settings.channels = channels;
    return settings;
}

QImage solid(const QSize& size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage noise(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    auto* words = reinterpret_cast<quint32*>(image.bits());
    QRandomGenerator::global()->fillRange(words, image.sizeInBytes() / 4);
    return image;
}

// The first decoded picture of a recording as packed RGB.
QByteArray firstPicture(const QString& path)
{
    QProcess ffmpeg;
    ffmpeg.start(u"ffmpeg"_s, {u"-v"_s, u"error"_s, u"-i"_s, path, u"-frames:v"_s, u"1"_s, u"-f"_s, u"rawvideo"_s,
                               u"-pix_fmt"_s, u"rgb24"_s, u"-"_s});
    ffmpeg.waitForFinished(30000);
    return ffmpeg.readAllStandardOutput();
}

} // namespace

class TestRtmp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KELVANE_REQUIRE_ISOLATED_NETWORK();
        QVERIFY2(QFile::exists(QLatin1String(kRtmpModule)), "libnginx-mod-rtmp is not installed");
        QVERIFY2(server_.start(), "nginx did not start");
    }

    void tenSecondsRecorded()
    {
        auto output = makeStreamOutput();
        QVERIFY(!output->isOpen());
        StreamSettings settings;
        settings.url = server_.url(u"ten"_s);
        settings.width = 640;
        settings.height = 360;
        QVERIFY(output->open(settings));
        QVERIFY(output->hasAudio());
        // A second open keeps the running stream.
        QVERIFY(output->open(smallSettings(server_.url(u"other"_s))));

        const QSize size(640, 360);
        QList<qint16> samples(1600 * 2);
        for (int frame = 0; frame < 300; ++frame) {
            QImage picture = solid(size, QColor::fromHsv((frame * 3) % 360, 200, 220));
            QPainter(&picture).fillRect((frame * 4) % 600, 100, 40, 40, Qt::white);
            output->pushVideo(picture, frame);
            for (int i = 0; i < 1600; ++i) {
                const auto value = qint16(8000 * std::sin(2 * M_PI * 440 * (frame * 1600 + i) / 48000.0));
                samples[2 * i] = samples[2 * i + 1] = value;
            }
            output->pushAudio(samples.constData(), 1600);
            QVERIFY(output->isOpen());
        }
        output->close();
        QVERIFY(!output->isOpen());
        QVERIFY(!QFile::exists(server_.recording(u"other"_s)));

        const QJsonObject probed = probe(server_.finishedRecording(u"ten"_s));
        const QJsonObject video = streamOf(probed, u"video"_s);
        QCOMPARE(video[u"codec_name"_s].toString(), u"h264"_s);
        QCOMPARE(video[u"width"_s].toInt(), 640);
        QCOMPARE(video[u"height"_s].toInt(), 360);
        QCOMPARE(video[u"r_frame_rate"_s].toString(), u"30/1"_s);
        QCOMPARE(video[u"has_b_frames"_s].toInt(), 0);
        QCOMPARE(video[u"color_space"_s].toString(), u"bt709"_s);
        QCOMPARE(video[u"color_primaries"_s].toString(), u"bt709"_s);
        QCOMPARE(video[u"color_transfer"_s].toString(), u"bt709"_s);
        QCOMPARE(video[u"color_range"_s].toString(), u"tv"_s);
        const QJsonObject audio = streamOf(probed, u"audio"_s);
        QCOMPARE(audio[u"codec_name"_s].toString(), u"aac"_s);
        QCOMPARE(audio[u"sample_rate"_s].toString(), u"48000"_s);
        QCOMPARE(audio[u"channels"_s].toInt(), 2);

        const QList<QJsonObject> pictures = packetsOf(probed, video[u"index"_s].toInt());
        QCOMPARE(pictures.size(), 300);
        QList<int> keys;
        for (int i = 0; i < pictures.size(); ++i) {
            const bool key = pictures[i][u"flags"_s].toString().startsWith(u'K');
            if (key)
                keys.append(i);
            QCOMPARE(pictures[i][u"pts"_s].toInteger(), pictures[i][u"dts"_s].toInteger());
            if (i > 0)
                QVERIFY(pictures[i][u"dts"_s].toInteger() > pictures[i - 1][u"dts"_s].toInteger());
        }
        QCOMPARE(keys, QList<int>({0, 60, 120, 180, 240}));
        const QList<QJsonObject> sounds = packetsOf(probed, audio[u"index"_s].toInt());
        QVERIFY(sounds.size() >= 460);
        for (int i = 1; i < sounds.size(); ++i)
            QVERIFY(sounds[i][u"dts"_s].toInteger() > sounds[i - 1][u"dts"_s].toInteger());
    }

    // Indexes become presentation times: a skipped one leaves a gap, a repeated one is dropped;
    // without channels the stream is video only; another size is stretched, not letterboxed.
    void videoOnlyIndexesAndStretch()
    {
        auto output = makeStreamOutput();
        QVERIFY(output->open(smallSettings(server_.url(u"indexes"_s), 0)));
        QVERIFY(!output->hasAudio());
        const qint16 silence[64] = {};
        output->pushAudio(silence, 32);
        QImage picture(100, 100, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QPainter(&picture).fillRect(50, 0, 50, 100, Qt::blue);
        for (const qint64 index : {0, 1, 2, 4, 4, 3, 5})
            output->pushVideo(picture, index);
        output->close();

        const QString path = server_.finishedRecording(u"indexes"_s);
        const QJsonObject probed = probe(path);
        QCOMPARE(probed[u"streams"_s].toArray().size(), 1);
        QList<int> frames;
        const QList<QJsonObject> packets = packetsOf(probed, 0);
        for (const QJsonObject& packet : packets)
            frames.append(qRound(packet[u"pts_time"_s].toString().toDouble() * 30));
        QCOMPARE(frames, QList<int>({0, 1, 2, 4, 5}));

        const QByteArray rgb = firstPicture(path);
        QCOMPARE(rgb.size(), 320 * 180 * 3);
        const auto pixel = [&rgb](int x, int y) {
            const int at = (y * 320 + x) * 3;
            return QColor(quint8(rgb[at]), quint8(rgb[at + 1]), quint8(rgb[at + 2]));
        };
        for (const int y : {4, 90, 175}) {
            QVERIFY2(pixel(4, y).red() > 200 && pixel(4, y).blue() < 60, qPrintable(pixel(4, y).name()));
            QVERIFY2(pixel(315, y).blue() > 200 && pixel(315, y).red() < 60, qPrintable(pixel(315, y).name()));
        }
    }

    void audioQueue()
    {
        RtmpStreamOutput output;
        QVERIFY(output.open(smallSettings(server_.url(u"queue"_s))));
        QList<qint16> samples(1000 * 2, 100);
        output.pushAudio(samples.constData(), 1000);
        QCOMPARE(output.queuedAudioFrames(), 1000);
        QCOMPARE(output.audioSampleCounter(), 0);
        output.pushAudio(samples.constData(), 100);
        QCOMPARE(output.queuedAudioFrames(), 76);
        QCOMPARE(output.audioSampleCounter(), 1024);
        output.pushAudio(nullptr, 100);
        output.pushAudio(samples.constData(), 0);
        QCOMPARE(output.queuedAudioFrames(), 76);
        output.close();
        // Each open starts its timestamps at 0.
        QVERIFY(output.open(smallSettings(server_.url(u"queue2"_s))));
        QCOMPARE(output.queuedAudioFrames(), 0);
        QCOMPARE(output.audioSampleCounter(), 0);
        output.close();
    }

    void schemes_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("fileMustNotExist");
        QTest::addColumn<bool>("opens");
        const QString path = files_.filePath(u"written.flv"_s);
        const QString port = QString::number(server_.port());
        QTest::newRow("file:") << u"file:"_s + path << path << false;
        QTest::newRow("file://") << u"file://"_s + path << path << false;
        QTest::newRow("plain path") << path << path << false;
        QTest::newRow("http:") << u"http://127.0.0.1:%1/live/http"_s.arg(port) << QString() << false;
        QTest::newRow("no host") << u"rtmp:///live/nohost"_s << QString() << false;
        QTest::newRow("empty") << QString() << QString() << false;
        QTest::newRow("upper case, blanks") << u"  RTMP://127.0.0.1:%1/live/upper \n"_s.arg(port) << QString() << true;
        QTest::newRow("rtmps: plain server") << u"rtmps://127.0.0.1:%1/live/tls"_s.arg(port) << QString() << false;
    }

    void schemes()
    {
        QFETCH(QString, url);
        QFETCH(QString, fileMustNotExist);
        QFETCH(bool, opens);
        RtmpStreamOutput output;
        output.setIoTimeoutMs(2000);
        QCOMPARE(output.open(smallSettings(url)), opens);
        QCOMPARE(output.holdsContexts(), opens);
        output.close();
        if (!fileMustNotExist.isEmpty())
            QVERIFY(!QFile::exists(fileMustNotExist));
        QVERIFY(QDir(files_.path()).isEmpty());
    }

    void closedPort()
    {
        RtmpStreamOutput output;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!output.open(smallSettings(u"rtmp://127.0.0.1:%1/live/closed"_s.arg(freePort()))));
        QVERIFY(timer.elapsed() < 5000);
        QVERIFY(!output.isOpen());
        QVERIFY(!output.holdsContexts());
        QVERIFY(!output.hasAudio());
    }

    void serverKilled()
    {
        RtmpServer server;
        QVERIFY(server.start());
        RtmpStreamOutput output;
        output.setIoTimeoutMs(2000);
        QVERIFY(output.open(smallSettings(server.url(u"killed"_s), 0)));
        const QSize size(320, 180);
        for (int i = 0; i < 5; ++i)
            output.pushVideo(noise(size), i);
        QVERIFY(output.isOpen());
        server.stop();
        int index = 5;
        for (; index < 65 && output.isOpen(); ++index)
            output.pushVideo(noise(size), index);
        QVERIFY(!output.isOpen());
        QVERIFY(output.holdsContexts());
        // Broken: pushes do nothing, close only releases.
        output.pushVideo(noise(size), index + 1);
        QVERIFY(!output.isOpen());
        QElapsedTimer timer;
        timer.start();
        output.close();
        QVERIFY(timer.elapsed() < 1000);
        QVERIFY(!output.holdsContexts());
    }

    void serverStalled()
    {
        RtmpServer server;
        QVERIFY(server.start());
        RtmpStreamOutput output;
        output.setIoTimeoutMs(1000);
        StreamSettings settings = smallSettings(server.url(u"stalled"_s), 0);
        settings.width = 640;
        settings.height = 360;
        settings.videoKbps = 100000;
        QVERIFY(output.open(settings));
        server.signal(SIGSTOP);
        const QSize size(640, 360);
        QElapsedTimer total;
        total.start();
        qint64 longest = 0;
        for (int index = 0; output.isOpen() && total.elapsed() < 60000; ++index) {
            QElapsedTimer one;
            one.start();
            output.pushVideo(noise(size), index);
            longest = qMax(longest, one.elapsed());
        }
        QVERIFY2(!output.isOpen(), "the writes never stalled");
        QVERIFY2(longest < 3000, qPrintable(QString::number(longest)));
        QVERIFY(longest >= 900);
        output.close();
        QVERIFY(!output.holdsContexts());
        server.signal(SIGCONT);
    }

    void keyMasked_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("masked");
        QTest::newRow("url") << QByteArray("Opening 'rtmp://host:1935/live/abc123' for writing\n")
                             << QByteArray("Opening 'rtmp://host:1935/****' for writing\n");
        QTest::newRow("upper case, deeper path") << QByteArray("RTMPS://host/app/a/b?x=1 done")
                                                 << QByteArray("RTMPS://host/**** done");
        QTest::newRow("application only") << QByteArray("rtmp://host/live") << QByteArray("rtmp://host/****");
        QTest::newRow("other text") << QByteArray("rtmp packet size 4096") << QByteArray("rtmp packet size 4096");
        QTest::newRow("query string") << QByteArray("Opening 'rtmp://host:1935/app?key=Qk3y' for writing\n")
                                      << QByteArray("Opening 'rtmp://host:1935/****' for writing\n");
        QTest::newRow("no application path") << QByteArray("rtmp://host/Pk3y closed")
                                             << QByteArray("rtmp://host/**** closed");
        QTest::newRow("query without a path") << QByteArray("url rtmps://host?key=Rk3y") << QByteArray("url rtmps://host?****");
        QTest::newRow("host only") << QByteArray("rtmp://host:1935 refused") << QByteArray("rtmp://host:1935 refused");
        QTest::newRow("user and password") << QByteArray("rtmp://ops:Pw9x@host:1935/live/k1 ok")
                                           << QByteArray("rtmp://****@host:1935/**** ok");
    }

    void keyMasked()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, masked);
        QCOMPARE(maskStreamSecrets(line), masked);
    }

    // Every line FFmpeg logs at debug level while a stream opens, runs and closes.
    void keyNeverLogged()
    {
        const QByteArray key = "Zq7xSecretKey";
        bool opened = false;
        const QByteArray text = ryx::test::ffmpegDebugLog([&] {
            RtmpStreamOutput output;
            opened = output.open(smallSettings(server_.url(QString::fromLatin1(key))));
            for (int i = 0; i < 3; ++i)
                output.pushVideo(solid(QSize(320, 180), Qt::green), i);
            output.close();
            RtmpStreamOutput refused;
            refused.open(smallSettings(u"rtmp://127.0.0.1:%1/live/"_s.arg(freePort()) + QString::fromLatin1(key)));
        });
        QVERIFY(opened);
        QVERIFY2(text.contains("rtmp"), "FFmpeg logged nothing");
        QVERIFY(text.contains("****"));
        QVERIFY(!text.contains(key));
    }

    void cleanupTestCase() { server_.stop(); }

private:
    RtmpServer server_;
    QTemporaryDir files_;
};

QTEST_GUILESS_MAIN(TestRtmp)
#include "tst_rtmp.moc"
