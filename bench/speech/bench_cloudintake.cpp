// The cloud recogniser's intake of one captured chunk: 10 ms of 48 kHz stereo Float turned
// into 16-bit mono for sending, against a plain memcpy of the same bytes measured alongside.
// Each is timed over a batch of chunks so the clock's own cost does not count. Reported:
// the mean of one chunk for each and their ratio.
#include "speech/cloud/DeepgramTranscriber.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

using namespace ryx;

namespace {

constexpr int kFrames = 480; // 10 ms at 48 kHz
constexpr int kChannels = 2;
constexpr int kBatch = 256;

QByteArray sineChunk()
{
    std::vector<float> samples(std::size_t(kFrames) * kChannels);
    for (int f = 0; f < kFrames; ++f) {
        const float value = 0.25f * std::sin(2.0f * 3.14159265f * 440.0f * float(f) / 48000.0f);
        samples[std::size_t(f) * 2] = value;
        samples[std::size_t(f) * 2 + 1] = -value;
    }
    return QByteArray(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * sizeof(float)));
}

void BM_CloudIntakeChunk(benchmark::State& state)
{
    const QByteArray chunk = sineChunk();
    std::vector<char> copy(std::size_t(chunk.size()));
    QByteArray carry;
    using Clock = std::chrono::steady_clock;
    Clock::duration intake{};
    Clock::duration copying{};
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            QByteArray pcm = DeepgramTranscriber::monoPcm16(chunk, QAudioFormat::Float, kChannels, carry);
            benchmark::DoNotOptimize(pcm.data());
        }
        const auto converted = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            std::memcpy(copy.data(), chunk.constData(), std::size_t(chunk.size()));
            benchmark::DoNotOptimize(copy.data());
            benchmark::ClobberMemory();
        }
        const auto copied = Clock::now();
        intake += converted - start;
        copying += copied - converted;
    }
    const double chunks = double(state.iterations()) * kBatch;
    const double intakeNs = double(std::chrono::nanoseconds(intake).count()) / chunks;
    const double memcpyNs = double(std::chrono::nanoseconds(copying).count()) / chunks;
    state.counters["intake_ns"] = intakeNs;
    state.counters["memcpy_ns"] = memcpyNs;
    state.counters["ratio_to_memcpy"] = memcpyNs > 0 ? intakeNs / memcpyNs : 0.0;
    state.SetBytesProcessed(int64_t(chunks) * chunk.size());
}
BENCHMARK(BM_CloudIntakeChunk)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
