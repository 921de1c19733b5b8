// The PCM buffer under the threads that share it in playback: one appender, the trim pass
// (which also parks and brings back audio) and three readers at different speeds, each of
// which must read the whole track intact. Run under ThreadSanitizer by scripts/test.sh.
#include "engine/audio/PcmBuffer.h"
#include "engine/audio/PcmReader.h"

#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <latch>
#include <mutex>
#include <thread>
#include <vector>

using namespace ryx;

namespace {

constexpr qint64 kTotal = 6 * 1024 * 1024;
constexpr qint64 kChunk = 4100; // not a multiple of the read size, so reads cross chunks

char patternAt(qint64 offset)
{
    return char((offset * 7 + offset / 4099) % 253);
}

} // namespace

class PcmStressTest : public QObject {
    Q_OBJECT

private slots:
    void appenderTrimAndThreeReaders()
    {
        auto buffer = std::make_shared<PcmBuffer>();
        // Little room ahead, so parking and bringing back both happen many times.
        buffer->enableParking(256 * 1024, 4);
        std::mutex wakeMutex;
        std::condition_variable wake;
        bool woken = false;
        buffer->setServiceRequest([&] {
            std::lock_guard lock(wakeMutex);
            woken = true;
            wake.notify_one();
        });

        std::atomic<bool> done{false};
        std::thread trimmer([&] {
            while (!done) {
                buffer->trim(64 * 1024);
                std::unique_lock lock(wakeMutex);
                wake.wait_for(lock, std::chrono::milliseconds(5), [&] { return woken; });
                woken = false;
            }
        });

        std::vector<QByteArray> failures(3);
        std::vector<std::thread> readers;
        // Every reader stands at the start before the first byte arrives: one that came later
        // would find the start trimmed behind the others and rightly begin further on.
        std::latch attached(3);
        for (int r = 0; r < 3; ++r) {
            readers.emplace_back([&, r] {
                PcmReader reader(buffer, 0);
                attached.count_down();
                reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
                char bytes[3000];
                qint64 at = 0;
                while (at < kTotal) {
                    const qint64 count = reader.read(bytes, sizeof bytes);
                    for (qint64 i = 0; i < count; ++i) {
                        if (bytes[i] != patternAt(at + i)) {
                            failures[r] = "wrong byte at " + QByteArray::number(at + i);
                            return;
                        }
                    }
                    at += count;
                    if (reader.position() != at) {
                        failures[r] = "position " + QByteArray::number(reader.position()) + " after "
                            + QByteArray::number(at) + " bytes";
                        return;
                    }
                    if (count == 0 || r == 2)
                        std::this_thread::sleep_for(std::chrono::microseconds(r == 2 ? 200 : 50));
                }
            });
        }

        std::thread appender([&] {
            attached.wait();
            QByteArray chunk(kChunk, Qt::Uninitialized);
            for (qint64 offset = 0; offset < kTotal; offset += kChunk) {
                const qint64 size = qMin(kChunk, kTotal - offset);
                for (qint64 i = 0; i < size; ++i)
                    chunk[i] = patternAt(offset + i);
                buffer->append(chunk.constData(), size);
            }
        });

        appender.join();
        for (std::thread& reader : readers)
            reader.join();
        done = true;
        trimmer.join();
        for (const QByteArray& failure : failures)
            QVERIFY2(failure.isEmpty(), failure.constData());
        QCOMPARE(buffer->endOffset(), kTotal);
        QVERIFY(buffer->peakMemoryBytes() < kTotal);
    }
};

QTEST_GUILESS_MAIN(PcmStressTest)
#include "tst_pcmstress.moc"
