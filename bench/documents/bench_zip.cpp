// The zip container on a package-sized folder: extracting and writing, each as a multiple
// of plainly copying the same files (x_copy), and CRC-32 as a fraction of zlib's speed.
#include "documents/zip/Crc32.h"
#include "documents/zip/ZipExtract.h"
#include "documents/zip/ZipWrite.h"

#include "Corpora.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

#include <zlib.h>

namespace {

using Clock = std::chrono::steady_clock;

// A staged package: a few JSON documents and some media, 96 MiB in all.
QString stage(const QTemporaryDir& dir)
{
    const QString folder = dir.filePath(QStringLiteral("stage"));
    QDir().mkpath(folder + QStringLiteral("/Media"));
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder + QLatin1Char('/') + name);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    };
    // Eight documents of 256 KiB make 2 MiB and three clips of 31 MiB make 93 MiB, so the media
    // dominate the 95 MiB.
    for (int i = 0; i < 8; ++i)
        write(QStringLiteral("song%1.ryxsong").arg(i), bench::jsonCorpus(256 << 10));
    for (int i = 0; i < 3; ++i)
        write(QStringLiteral("Media/clip%1.mp4").arg(i), bench::randomCorpus(31 << 20));
    return folder;
}

// Copies the two levels that stage creates and returns the time taken, folder creation and listing
// included. The target must not hold the files yet, since QFile::copy does not overwrite.
Clock::duration copyFolder(const QString& from, const QString& to)
{
    const auto start = Clock::now();
    QDir().mkpath(to + QStringLiteral("/Media"));
    // QDir::Files leaves out the Media folder and entryList does not descend, hence the second
    // loop for its contents.
    for (const QString& name : QDir(from).entryList(QDir::Files))
        QFile::copy(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name);
    for (const QString& name : QDir(from + QStringLiteral("/Media")).entryList(QDir::Files))
        QFile::copy(from + QStringLiteral("/Media/") + name, to + QStringLiteral("/Media/") + name);
    return Clock::now() - start;
}

// Alternates writing the archive with a plain copy of the same folder, so both sides meet similar
// disk conditions.
void BM_ZipFolder(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString folder = stage(dir);
    const QString zip = dir.filePath(QStringLiteral("out.zip"));
    Clock::duration ours{};
    Clock::duration copies{};
    for (auto _ : state) {
        auto start = Clock::now();
        if (!ryx::zipFolder(folder, zip))
            state.SkipWithError("zipFolder failed");
        ours += Clock::now() - start;
        // Clean-up and the reference copy stay out of the reported time; the copy is measured by
        // the clock inside copyFolder.
        state.PauseTiming();
        // Each pass starts without an archive at the target path.
        QFile::remove(zip);
        copies += copyFolder(folder, dir.filePath(QStringLiteral("copy")));
        QDir(dir.filePath(QStringLiteral("copy"))).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["x_copy"] = double(ours.count()) / double(copies.count());
}

void BM_UnzipTo(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString folder = stage(dir);
    const QString zip = dir.filePath(QStringLiteral("package.zip"));
    // The archive is made once, before the loop, so only extraction is timed.
    ryx::zipFolder(folder, zip);
    const QString dest = dir.filePath(QStringLiteral("out"));
    Clock::duration ours{};
    Clock::duration copies{};
    for (auto _ : state) {
        auto start = Clock::now();
        if (!ryx::unzipTo(zip, dest))
            state.SkipWithError("unzipTo failed");
        ours += Clock::now() - start;
        state.PauseTiming();
        // The extracted files go before the next pass, which then creates them afresh instead of
        // meeting existing ones.
        QDir(dest).removeRecursively();
        copies += copyFolder(folder, dir.filePath(QStringLiteral("copy")));
        QDir(dir.filePath(QStringLiteral("copy"))).removeRecursively();
        state.ResumeTiming();
    }
    // The reference copies the staged folder, not the archive: 300 ms of extraction against 200 ms
    // of copying gives 1.5.
    state.counters["x_copy"] = double(ours.count()) / double(copies.count());
}

// Times our checksum over 64 MiB in the benchmark loop, then zlib's over the same bytes as many
// times.
void BM_Crc32(benchmark::State& state)
{
    const QByteArray bytes = bench::randomCorpus(64 << 20);
    Clock::duration ours{};
    qint64 iterations = 0;
    // Kept outside the loop so that the last value can be compared with zlib's afterwards.
    quint32 crc = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        crc = ryx::crc32(bytes);
        benchmark::DoNotOptimize(crc);
        ours += Clock::now() - start;
        ++iterations;
    }
    Clock::duration theirs{};
    for (qint64 i = 0; i < iterations; ++i) {
        const auto start = Clock::now();
        // The leading :: picks zlib's function over ours in ryx; 0 is the starting value for a new
        // checksum.
        const uLong reference = ::crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size()));
        benchmark::DoNotOptimize(reference);
        theirs += Clock::now() - start;
        // Compared after the clock is read, so the check does not count against zlib.
        if (reference != crc)
            state.SkipWithError("CRC differs from zlib's");
    }
    state.SetBytesProcessed(iterations * bytes.size());
    // Equal pass counts make this a speed ratio: 2 s for zlib against 4 s for ours gives 0.5.
    state.counters["speed_vs_zlib"] = double(theirs.count()) / double(ours.count());
}

} // namespace

BENCHMARK(BM_ZipFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnzipTo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Crc32)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
