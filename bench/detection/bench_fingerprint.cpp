// Fingerprint extraction as seconds of audio fingerprinted per second of work (audio_seconds,
// that is x real time): the recogniser's 8 s window of 16 kHz capture, and a four-minute
// 44.1 kHz recording as the song bank adds it. The audio is a generated chord texture that crowds the frames.
#include "common/BenchMain.h"

#include "detection/acoustic/AcousticFingerprint.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

std::vector<float> music(int rate, double seconds)
{
    constexpr int voices = 8;
    quint64 state = 7;
    auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return quint32(state >> 33);
    };
    std::vector<float> x(std::size_t(rate * seconds));
    double freqs[voices] = {};
    double amplitudes[voices] = {};
    const std::size_t chord = std::size_t(rate) * 15 / 100;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (i % chord == 0) {
            for (int k = 0; k < voices; ++k) {
                freqs[k] = 60.0 + double(next() % 3900u);
                amplitudes[k] = 0.02 + 0.1 * double(next() % 1000u) / 1000.0;
            }
        }
        const double t = double(i) / rate;
        double v = 0.01 * (double(next() % 2001u) / 1000.0 - 1.0);
        for (int k = 0; k < voices; ++k)
            v += amplitudes[k] * std::sin(2.0 * std::numbers::pi * freqs[k] * t);
        x[i] = float(v);
    }
    return x;
}

void BM_Fingerprint(benchmark::State& state)
{
    const int rate = int(state.range(0));
    const double seconds = double(state.range(1));
    const std::vector<float> samples = music(rate, seconds);
    qsizetype landmarks = 0;
    for (auto _ : state) {
        const QList<quint64> result = ryx::fingerprintAudio(samples, rate);
        landmarks = result.size();
        benchmark::DoNotOptimize(result.constData());
    }
    state.counters["audio_seconds"] = benchmark::Counter(seconds * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["landmarks"] = double(landmarks);
}

} // namespace

BENCHMARK(BM_Fingerprint)->ArgNames({"rate", "seconds"})->Args({16000, 8})->Args({44100, 240})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return ryx::bench::runBenchmarks(argc, argv);
}
