// The NDI input's copy of a received 1920x1080 frame, made on the receive thread before the
// frame goes back to the library. "xCopy" is its time over a plain copy of the same bytes
// measured in the same run, "of33ms" its share of a 30 fps frame interval.
#include "common/BenchMain.h"
#include "output/video/NdiVideoInput.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

QByteArray receivedFrame(int stride)
{
    QByteArray bytes(qsizetype(stride) * kHeight, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    return bytes;
}

double plainCopyMs(const QByteArray& source)
{
    QByteArray target(source.size(), Qt::Uninitialized);
    double best = 1e9;
    for (int run = 0; run < 30; ++run) {
        const auto start = std::chrono::steady_clock::now();
        std::memcpy(target.data(), source.constData(), size_t(source.size()));
        benchmark::DoNotOptimize(target.constData());
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// Arguments: the FourCC (0 BGRA, 1 BGRX) and the padding at the end of each line in bytes.
void BM_NdiFrameCopy(benchmark::State& state)
{
    const uint32_t fourCC = state.range(0) == 0 ? ryx::kNdiFourCCBgra : ryx::ndiFourCC('B', 'G', 'R', 'X');
    const int stride = kWidth * 4 + int(state.range(1));
    const QByteArray frame = receivedFrame(stride);
    const double reference = plainCopyMs(frame);
    const auto* data = reinterpret_cast<const uchar*>(frame.constData());
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QImage image = ryx::imageFromNdiFrame(data, kWidth, kHeight, stride, fourCC);
        benchmark::DoNotOptimize(image.constBits());
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double meanMs = totalMs / double(state.iterations());
    state.counters["xCopy"] = meanMs / reference;
    state.counters["of33ms"] = meanMs / 33.0;
    state.counters["copyMs"] = reference;
}
BENCHMARK(BM_NdiFrameCopy)->ArgNames({"bgrx", "pad"})->Args({0, 0})->Args({1, 0})->Args({0, 64})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runBenchmarks(argc, argv);
}
