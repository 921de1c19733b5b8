// The DEFLATE decoder against zlib's raw inflate on the same compressed data; the counter
// speed_vs_zlib is our throughput as a fraction of zlib's.
#include "documents/zip/Inflate.h"

#include "Corpora.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include <zlib.h>

namespace {

using Clock = std::chrono::steady_clock;

// Packs the data in one call as a bare DEFLATE stream. The negative window size, -15, means a 32
// KiB window with no zlib header or checksum.
QByteArray deflateRaw(const QByteArray& data, int level)
{
    z_stream z{};
    deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size for these settings, so a single call with Z_FINISH
    // has room to complete; the unused tail is cut off below.
    QByteArray out(qsizetype(deflateBound(&z, uLong(data.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

// The caller must size out to the full plain length beforehand. Z_STREAM_END comes back only when
// the whole stream was decoded into that space, so a short buffer gives false.
bool zlibInflate(const QByteArray& packed, QByteArray& out)
{
    z_stream z{};
    inflateInit2(&z, -15);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    z.avail_in = uInt(packed.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int result = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    return result == Z_STREAM_END;
}

// Packs the data once, times our decoder in the benchmark loop, then zlib over as many passes.
// With equal counts the two sums can be divided directly.
void run(benchmark::State& state, const QByteArray& plain)
{
    const QByteArray packed = deflateRaw(plain, 6);
    Clock::duration ours{};
    qint64 iterations = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        ryx::InflateStream stream;
        stream.input = packed;
        // The exact plain length is the limit passed to the decoder.
        stream.maxOutput = plain.size();
        QByteArray out;
        if (!ryx::inflate(stream, out) || out.size() != plain.size())
            state.SkipWithError("decoding failed");
        benchmark::DoNotOptimize(out.constData());
        ours += Clock::now() - start;
        ++iterations;
    }
    // zlib into a buffer of the known size, given the same number of runs.
    Clock::duration theirs{};
    for (qint64 i = 0; i < iterations; ++i) {
        const auto start = Clock::now();
        // Allocated inside the timed part, as our output array is, so both sides pay for their
        // memory.
        QByteArray out(plain.size(), Qt::Uninitialized);
        if (!zlibInflate(packed, out))
            state.SkipWithError("zlib failed");
        benchmark::DoNotOptimize(out.constData());
        theirs += Clock::now() - start;
    }
    state.SetBytesProcessed(iterations * plain.size());
    state.counters["ratio"] = double(plain.size()) / double(packed.size());
    // Zlib's time is on top, so higher is better for us: 10 ms for zlib against 20 ms for ours
    // gives 0.5.
    state.counters["speed_vs_zlib"] = double(theirs.count()) / double(ours.count());
}

// 8 MiB, a multiple of four as the random corpus needs.
constexpr qsizetype kSize = 8 << 20;

// The corpus is built as the argument of run, before its timed loop starts.
void BM_InflateText(benchmark::State& state) { run(state, bench::textCorpus(kSize)); }
void BM_InflateJson(benchmark::State& state) { run(state, bench::jsonCorpus(kSize)); }
void BM_InflateRandom(benchmark::State& state) { run(state, bench::randomCorpus(kSize)); }
void BM_InflateRepetitive(benchmark::State& state) { run(state, bench::repetitiveCorpus(kSize)); }

} // namespace

BENCHMARK(BM_InflateText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateRandom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateRepetitive)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
