// PcmReader::readData under the contention of playback: an appender, the trim pass and two
// other readers on the same buffer, while one reader copies a sink's pull (20 ms of 48 kHz
// float stereo) at a time. Reported: the p99 of one read, and the same figure for a plain
// memcpy of the same bytes measured alongside, with their ratio.
#include "engine/audio/PcmBuffer.h"
#include "engine/audio/PcmReader.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

using namespace ryx;

namespace {

constexpr qint64 kPull = 7680;                 // 20 ms of float stereo at 48 kHz
constexpr qint64 kChunk = 8192;                // one decoded buffer
constexpr qint64 kAheadBytes = 8 * 1024 * 1024;

qint64 p99(std::vector<qint64>& samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0 : samples[samples.size() * 99 / 100];
}

void BM_PcmReaderReadContended(benchmark::State& state)
{
    auto buffer = std::make_shared<PcmBuffer>();
    const QByteArray decoded(kChunk, '\x5a');
    while (buffer->endOffset() < kAheadBytes)
        buffer->append(decoded.constData(), decoded.size());

    std::atomic<bool> done{false};
    PcmReader reader(buffer, 0);
    reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    std::vector<std::thread> threads;
    threads.emplace_back([&] { // the decoder, staying a few MB ahead of the readers
        while (!done) {
            if (buffer->memoryBytes() < 2 * kAheadBytes)
                buffer->append(decoded.constData(), decoded.size());
            else
                std::this_thread::yield();
        }
    });
    threads.emplace_back([&] { // the trim pass, far more often than once a second
        while (!done) {
            buffer->trim(2 * 384000);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    for (int r = 0; r < 2; ++r) {
        threads.emplace_back([&] { // the other outputs of the track
            PcmReader other(buffer, 0);
            other.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
            std::vector<char> bytes(kPull);
            while (!done) {
                if (other.position() + kPull < reader.position() + kAheadBytes / 2)
                    other.read(bytes.data(), kPull);
                else
                    std::this_thread::yield();
            }
        });
    }

    std::vector<char> out(kPull);
    std::vector<char> source(kPull, '\x33');
    std::vector<qint64> reads;
    std::vector<qint64> copies;
    reads.reserve(1 << 20);
    copies.reserve(1 << 20);
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        if (buffer->readableEnd() - reader.position() < kPull) {
            std::this_thread::yield();
            continue;
        }
        const auto start = Clock::now();
        const qint64 count = reader.read(out.data(), kPull);
        const auto read = Clock::now();
        std::memcpy(out.data(), source.data(), kPull);
        benchmark::ClobberMemory();
        const auto copied = Clock::now();
        if (count == kPull) {
            reads.push_back(std::chrono::nanoseconds(read - start).count());
            copies.push_back(std::chrono::nanoseconds(copied - read).count());
        }
    }
    done = true;
    for (std::thread& thread : threads)
        thread.join();
    const qint64 readP99 = p99(reads);
    const qint64 copyP99 = p99(copies);
    state.counters["read_p99_ns"] = double(readP99);
    state.counters["memcpy_p99_ns"] = double(copyP99);
    state.counters["ratio_to_memcpy"] = copyP99 > 0 ? double(readP99) / double(copyP99) : 0.0;
    state.counters["reads"] = double(reads.size());
}
BENCHMARK(BM_PcmReaderReadContended)->Iterations(200000)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
