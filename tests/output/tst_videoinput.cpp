// The camera and NDI inputs. NDI frames come from the stand-in runtime, whose receivers
// capture what the NDISTANDIN_RECV_* variables describe; no camera exists here, so the camera
// input is shown without a device and with frames handed straight to its sink.
#include "common/ThreadNames.h"
#include "common/PulseSinks.h"
#include "output/BackendFactories.h"
#include "output/video/CameraVideoInput.h"
#include "output/video/NdiVideoInput.h"

#include "NdiStandIn.h"

#include <QCameraDevice>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QTest>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <cstring>
#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

namespace ryx {
namespace {

using test::threadsNamed;

int receiveThreads()
{
    return threadsNamed("ryx-ndi-recv");
}

// What the receive stand-in hands out while this lives; set before an input opens, since
// its thread reads them.
class ReceivedFrames {
public:
    ReceivedFrames(int width, int height, const QByteArray& fourCC = {}, const QByteArray& stride = {})
    {
        set("NDISTANDIN_RECV_WIDTH", QByteArray::number(width));
        set("NDISTANDIN_RECV_HEIGHT", QByteArray::number(height));
        set("NDISTANDIN_RECV_RATE", "500/1");
        if (!fourCC.isEmpty())
            set("NDISTANDIN_RECV_FOURCC", fourCC);
        if (!stride.isEmpty())
            set("NDISTANDIN_RECV_STRIDE", stride);
    }
    ~ReceivedFrames()
    {
        for (const QByteArray& name : m_names)
            qunsetenv(name.constData());
    }
    void set(const QByteArray& name, const QByteArray& value)
    {
        qputenv(name.constData(), value);
        m_names << name;
    }

private:
    QByteArrayList m_names;
};

// A frame handler's images, from whatever thread calls it.
class Collector {
public:
    VideoInput::FrameHandler handler()
    {
        return [this](const QImage& image) {
            const std::lock_guard lock(m_mutex);
            m_images << image;
        };
    }
    qsizetype count() const
    {
        const std::lock_guard lock(m_mutex);
        return m_images.size();
    }
    QImage first() const
    {
        const std::lock_guard lock(m_mutex);
        return m_images.value(0);
    }

private:
    mutable std::mutex m_mutex;
    QList<QImage> m_images;
};

} // namespace

class VideoInputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::NdiStandIn> m_standIn;

    // Waits until the stand-in has been asked for a few more frames.
    void waitForCaptures(int more)
    {
        const int64_t target = m_standIn->calls("NDIlib_recv_capture_v2") + more;
        QTRY_VERIFY_WITH_TIMEOUT(m_standIn->calls("NDIlib_recv_capture_v2") >= target, 10000);
    }

private slots:
    void initTestCase()
    {
        m_standIn = std::make_unique<test::NdiStandIn>();
        QVERIFY(dynamic_cast<NdiVideoInput*>(makeNdiVideoInput().get()));
        QVERIFY(dynamic_cast<CameraVideoInput*>(makeCameraVideoInput().get()));
    }

    void listsNdiSources()
    {
        qputenv("NDISTANDIN_SOURCES", "CAMERA (Front);HALL-PC (Slides)");
        NdiVideoInput input;
        const QList<QPair<QString, QString>> expected{{u"CAMERA (Front)"_s, u"CAMERA (Front)"_s},
                                                      {u"HALL-PC (Slides)"_s, u"HALL-PC (Slides)"_s}};
        QCOMPARE(input.listSources(), expected);
        qunsetenv("NDISTANDIN_SOURCES");
        QVERIFY(!input.isOpen());
    }

    void ndiFormats_data()
    {
        QTest::addColumn<QByteArray>("fourCC");
        QTest::addColumn<QByteArray>("stride");
        QTest::addColumn<int>("format");
        QTest::addColumn<uint>("pixel");
        // Every byte of a received frame is 0x40.
        QTest::newRow("BGRX opaque") << QByteArray("BGRX") << QByteArray() << int(QImage::Format_RGB32)
                                     << 0xff404040u;
        QTest::newRow("BGRA alpha kept") << QByteArray("BGRA") << QByteArray() << int(QImage::Format_ARGB32)
                                         << 0x40404040u;
        QTest::newRow("BGRA padded lines") << QByteArray("BGRA") << QByteArray("40")
                                           << int(QImage::Format_ARGB32) << 0x40404040u;
    }
    void ndiFormats()
    {
        QFETCH(QByteArray, fourCC);
        QFETCH(QByteArray, stride);
        QFETCH(int, format);
        QFETCH(uint, pixel);
        ReceivedFrames frames(8, 4, fourCC, stride);
        frames.set("NDISTANDIN_RECV_FILL", "64");
        Collector collector;
        NdiVideoInput input;
        input.setFrameHandler(collector.handler());
        QVERIFY(input.open(u"CAMERA (Front)"_s));
        QTRY_VERIFY_WITH_TIMEOUT(collector.count() >= 2, 10000);
        input.close();
        const QImage image = collector.first();
        QCOMPARE(image.size(), QSize(8, 4));
        QCOMPARE(int(image.format()), format);
        QCOMPARE(image.pixel(0, 0), QRgb(pixel));
        QCOMPARE(image.pixel(7, 3), QRgb(pixel));
        QCOMPARE(m_standIn->framesOutstanding(), 0);
    }

    // Frames whose memory cannot be read as they claim go back unread.
    void badNdiFramesDropped_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("null data") << QByteArray("NDISTANDIN_RECV_NULL_DATA") << QByteArray("1");
        QTest::newRow("stride a byte short") << QByteArray("NDISTANDIN_RECV_STRIDE") << QByteArray("31");
        QTest::newRow("stride zero") << QByteArray("NDISTANDIN_RECV_STRIDE") << QByteArray("0");
        QTest::newRow("stride negative") << QByteArray("NDISTANDIN_RECV_STRIDE") << QByteArray("-32");
    }
    void badNdiFramesDropped()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        ReceivedFrames frames(8, 4);
        frames.set(variable, value);
        Collector collector;
        NdiVideoInput input;
        input.setFrameHandler(collector.handler());
        QVERIFY(input.open(u"CAMERA (Front)"_s));
        waitForCaptures(5);
        input.close();
        QCOMPARE(collector.count(), 0);
        QCOMPARE(m_standIn->framesOutstanding(), 0);
    }

    void unreadableFramesAreNull_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("stride");
        QTest::addColumn<bool>("readable");
        QTest::newRow("fits") << 4 << 2 << 16 << true;
        QTest::newRow("zero width") << 0 << 2 << 16 << false;
        QTest::newRow("zero height") << 4 << 0 << 16 << false;
        QTest::newRow("negative height") << 4 << -2 << 16 << false;
        QTest::newRow("short stride") << 4 << 2 << 15 << false;
        // Four bytes a pixel would overflow an int here.
        QTest::newRow("huge width") << 0x40000001 << 1 << 16 << false;
    }
    void unreadableFramesAreNull()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, stride);
        QFETCH(bool, readable);
        uchar pixels[32];
        std::memset(pixels, 0x20, sizeof pixels);
        const QImage image = imageFromNdiFrame(pixels, width, height, stride, kNdiFourCCBgra);
        QCOMPARE(!image.isNull(), readable);
        QVERIFY(imageFromNdiFrame(nullptr, 4, 2, 16, kNdiFourCCBgra).isNull());
    }

    void ndiOpenAndClose()
    {
        NdiVideoInput input;
        QVERIFY(!input.open(QString()));
        QVERIFY(!input.isOpen());
        QCOMPARE(receiveThreads(), 0);

        // Nobody sends under this name: the input opens all the same and stays silent.
        Collector collector;
        input.setFrameHandler(collector.handler());
        QVERIFY(input.open(u"NOBODY (Nothing)"_s));
        QVERIFY(input.open(u"NOBODY (Else)"_s));
        QVERIFY(input.isOpen());
        QCOMPARE(receiveThreads(), 1);
        // The receive thread creates its receiver.
        QTRY_COMPARE(m_standIn->calls("NDIlib_recv_destroy"), m_standIn->calls("NDIlib_recv_create_v3") - 1);
        waitForCaptures(2);
        QCOMPARE(collector.count(), 0);

        // The capture time-out bounds the join.
        QElapsedTimer timer;
        timer.start();
        input.close();
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!input.isOpen());
        QCOMPARE(receiveThreads(), 0);
        QCOMPARE(m_standIn->calls("NDIlib_recv_destroy"), m_standIn->calls("NDIlib_recv_create_v3"));
        input.close();
        QVERIFY(!input.open(QString()));
    }

    // A runtime that will not start, loaded by the receive thread, ends the input it was
    // opened for; the next open loads it afresh.
    void ndiRuntimeThatWillNotStart()
    {
        NdiVideoInput unstarted;
        qputenv("NDISTANDIN_INIT_FAIL", "1");
        const bool opened = unstarted.open(u"CAMERA (Front)"_s);
        const bool ended = QTest::qWaitFor([&] { return !unstarted.isOpen(); }, 5000);
        qunsetenv("NDISTANDIN_INIT_FAIL");
        QVERIFY(opened);
        QVERIFY(ended);
        QVERIFY(unstarted.open(u"CAMERA (Front)"_s));
        QTRY_COMPARE(m_standIn->calls("NDIlib_recv_destroy"), m_standIn->calls("NDIlib_recv_create_v3") - 1);
        QVERIFY(unstarted.isOpen());
        unstarted.close();
        QCOMPARE(receiveThreads(), 0);
    }

    void emptyHandlerStopsDeliveries()
    {
        ReceivedFrames frames(4, 2);
        Collector collector;
        NdiVideoInput input;
        input.setFrameHandler(collector.handler());
        QVERIFY(input.open(u"CAMERA (Front)"_s));
        QTRY_VERIFY_WITH_TIMEOUT(collector.count() >= 1, 10000);
        input.setFrameHandler({});
        const qsizetype delivered = collector.count();
        waitForCaptures(5);
        QVERIFY(collector.count() <= delivered + 1);
        input.close();
    }

    void cameraWithoutDevice()
    {
        QVERIFY2(QMediaDevices::videoInputs().isEmpty(), "this machine has a camera");
        CameraVideoInput input;
        QVERIFY(input.listSources().isEmpty());
        QVERIFY(!input.open(QString()));
        QVERIFY(!input.open(u"/dev/video0"_s));
        QVERIFY(!input.isOpen());
        input.close();
    }

    void cameraFramesReachHandler()
    {
        CameraVideoInput input;
        QVideoSink* sink = input.videoSink();
        QVERIFY(sink);

        QVideoFrame frame(QVideoFrameFormat(QSize(4, 2), QVideoFrameFormat::Format_BGRA8888));
        QVERIFY(frame.map(QVideoFrame::WriteOnly));
        for (int y = 0; y < 2; ++y) {
            auto* line = reinterpret_cast<quint32*>(frame.bits(0) + y * frame.bytesPerLine(0));
            for (int x = 0; x < 4; ++x)
                line[x] = 0xff2050a0; // B a0, G 50, R 20, A ff in memory order
        }
        frame.unmap();

        // Without a handler, and with an invalid frame, nothing is called.
        sink->setVideoFrame(frame);
        Collector collector;
        input.setFrameHandler(collector.handler());
        sink->setVideoFrame(QVideoFrame());
        QCOMPARE(collector.count(), 0);

        sink->setVideoFrame(frame);
        QCOMPARE(collector.count(), 1);
        const QImage image = collector.first();
        QCOMPARE(image.size(), QSize(4, 2));
        QCOMPARE(QColor(image.pixel(3, 1)), QColor(0x20, 0x50, 0xa0));
    }
};

} // namespace ryx

KELVANE_PULSE_TEST_MAIN(ryx::VideoInputTest)
#include "tst_videoinput.moc"
