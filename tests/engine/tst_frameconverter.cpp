// The video frame converter's one-slot mailboxes: while the converter is busy only the
// newest frame waits, each image keeps the generation its frame was submitted under, and
// an invalid frame comes out as a null image.
#include "engine/media/VideoFrameConverter.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QSemaphore>
#include <QTest>
#include <QVideoFrameFormat>

#include <atomic>

using namespace ryx;

namespace {

// If the frame cannot be mapped for writing it comes back unfilled, with no other sign to the
// caller.
QVideoFrame solidFrame(QRgb color)
{
    QVideoFrame frame(QVideoFrameFormat(QSize(16, 8), QVideoFrameFormat::Format_BGRA8888));
    if (!frame.map(QVideoFrame::WriteOnly))
        return frame;
    for (int y = 0; y < frame.height(); ++y) {
        // Rows lie bytesPerLine apart, which may exceed 16 * 4 = 64 bytes, so the row start is
        // computed from it.
        auto* line = reinterpret_cast<quint32*>(frame.bits(0) + y * frame.bytesPerLine(0));
        for (int x = 0; x < frame.width(); ++x)
            line[x] = color;
    }
    frame.unmap();
    return frame;
}

// Polls through qWait, which keeps the event loop running, for about 5 seconds at most. A count
// beyond the expected one also passes, so exact counts need their own check.
bool waitFor(const std::atomic<int>& value, int expected)
{
    QDeadlineTimer deadline(5000);
    while (value.load() < expected && !deadline.hasExpired())
        QTest::qWait(5);
    return value.load() >= expected;
}

} // namespace

class FrameConverterTest : public QObject {
    Q_OBJECT

private slots:
    void newestWaitingFrameWins()
    {
        // Both locals are declared ahead of the converter and so outlive it; its callback holds
        // references to them.
        QSemaphore release;
        std::atomic<int> ready{0};
        VideoFrameConverter converter([&] {
            // The first image holds the converter until the frames below are queued.
            if (ready.fetch_add(1) == 0)
                release.acquire();
        });
        converter.submit(solidFrame(0xffff0000), 1);
        // The callback counts before it blocks, so a count of 1 means the first image can be taken
        // while the converter is held.
        QVERIFY(waitFor(ready, 1));
        // Of these 49 frames, queued while the converter is held, only generation 50 survives: 48
        // are skipped.
        for (quint64 generation = 2; generation <= 50; ++generation)
            converter.submit(solidFrame(generation == 50 ? 0xff0000ff : 0xff00ff00), generation);
        const auto first = converter.take();
        QVERIFY(first);
        QCOMPARE(first->generation, 1u);
        QVERIFY(first->valid);
        QCOMPARE(first->image.pixelColor(3, 3), QColor(Qt::red));
        QVERIFY(!converter.take());
        release.release();

        QVERIFY(waitFor(ready, 2));
        const auto newest = converter.take();
        QVERIFY(newest);
        QCOMPARE(newest->generation, 50u);
        QCOMPARE(newest->image.size(), QSize(16, 8));
        QCOMPARE(newest->image.pixelColor(3, 3), QColor(Qt::blue));
        QCOMPARE(converter.skippedFrames(), 48u);
        // Leaves time for a wrong third callback to show up; without the wait the count could be
        // read too early.
        QTest::qWait(50);
        QCOMPARE(ready.load(), 2);
    }

    void invalidFrameGivesNullImage()
    {
        std::atomic<int> ready{0};
        VideoFrameConverter converter([&] { ready.fetch_add(1); });
        converter.submit(QVideoFrame(), 7);
        QVERIFY(waitFor(ready, 1));
        const auto result = converter.take();
        QVERIFY(result);
        QVERIFY(!result->valid);
        QVERIFY(result->image.isNull());
        QCOMPARE(result->generation, 7u);
    }

    void stopsWithFramesWaiting()
    {
        std::atomic<int> ready{0};
        {
            VideoFrameConverter converter([&] { ready.fetch_add(1); });
            // Destruction may come with frames still waiting; how many were finished depends on
            // timing, so only the upper bound is checked.
            for (int i = 0; i < 20; ++i)
                converter.submit(solidFrame(0xff808080), quint64(i));
        }
        QVERIFY(ready.load() <= 20);
    }
};

QTEST_MAIN(FrameConverterTest)
#include "tst_frameconverter.moc"
