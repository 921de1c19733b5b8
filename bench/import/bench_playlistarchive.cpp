// Playlist archives and trees. Extraction of a 64 MiB archive (a manifest and 32 media
// files) as a multiple of writing the same bytes as one file, with its peak heap; the
// tree of a large generated document (5,000 entries in folders of playlists) as a
// multiple of a plain wire walk of the same bytes.
#include "common/HeapBytes.h"
#include "common/PlainWireWalk.h"
#include "import/LocalHeaderZip.h"
#include "import/PlaylistWriter.h"
#include "import/propresenter/PlaylistArchive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace ryx::propresenter;
using namespace ryx::test;

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Built once, on the first call, and shared by both benchmarks: one parses it, the other stores it
// as the archive's data entry. 5 years of 20 services of 5 sets, each a header and 9
// presentations, give 5 * 20 * 5 * 10 = 5,000 entries.
const QByteArray& largeTree()
{
    static const QByteArray bytes = [] {
        QList<NodeWriter> years;
        int item = 0;
        for (int year = 0; year < 5; ++year) {
            QList<NodeWriter> services;
            for (int service = 0; service < 20; ++service) {
                QList<EntryWriter> entries;
                for (int set = 0; set < 5; ++set) {
                    // The counter moves on only with the presentations, nine to a set, so the
                    // header ids run H-0, H-9, H-18 and stay distinct across services and years.
                    entries.append(EntryWriter().id(QStringLiteral("H-%1").arg(item)).name(QStringLiteral("Set %1").arg(set))
                                       .header(colourMessage(0.2f, 0.4f, 0.6f)));
                    // QString::arg fills the lowest-numbered marker, so %1 takes the item and the
                    // %20 in the URL stays as the encoded space: item 7 gives Song%207.pro there
                    // and Song 7.pro in the relative path.
                    for (int i = 0; i < 9; ++i, ++item)
                        entries.append(EntryWriter()
                                           .id(QStringLiteral("E-%1").arg(item))
                                           .presentation(fileReference(
                                               QStringLiteral("file:///Users/worship/Documents/Library/Song%20%1.pro").arg(item), 2,
                                               QStringLiteral("Library/Song %1.pro").arg(item))));
                }
                services.append(NodeWriter().id(QStringLiteral("S-%1-%2").arg(year).arg(service))
                                    .name(QStringLiteral("Service %1").arg(service)).type(1).entries(entries));
            }
            years.append(NodeWriter().name(QStringLiteral("Year %1").arg(year)).type(2).children(services));
        }
        return playlistTreeDocument(years);
    }();
    return bytes;
}

void BM_ParsePlaylistTree(benchmark::State& state)
{
    const QByteArray& document = largeTree();
    // One walk before the loop and one in each pass, the fastest kept: the ratio sets the mean
    // parse against the least disturbed walk.
    double reference = ryx::bench::plainWireWalkSeconds(document);
    double seconds = 0;
    qint64 iterations = 0;
    qsizetype services = 0;
    for (auto _ : state) {
        reference = std::min(reference, ryx::bench::plainWireWalkSeconds(document));
        // Started after the walk, so the counters cover the parse alone; the library's own time
        // column covers the whole loop body. The clock is read again while the tree is alive, so
        // freeing it is not counted.
        const auto start = Clock::now();
        const auto tree = parsePlaylistDocument(document, QStringLiteral("Year"), {});
        seconds += secondsSince(start);
        // To be held against the 20 services largeTree puts in a year; an empty result shows as 0
        // and does not end the run.
        services = tree ? tree->playlists.value(0).children.size() : 0;
        ++iterations;
    }
    const double each = seconds / double(iterations);
    state.counters["input_kib"] = double(document.size()) / 1024.0;
    state.counters["services_per_year"] = double(services);
    state.counters["ms"] = each * 1e3;
    state.counters["reference_ms"] = reference * 1e3;
    state.counters["x_reference"] = each / reference;
}

void BM_ExtractArchive(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString archivePath = dir.filePath(QStringLiteral("Large.proPlaylist"));
    // 32 clips of 2 << 20 bytes make 64 MiB, with the tree document in front.
    QByteArray archive = storedEntry("data", largeTree());
    for (int i = 0; i < 32; ++i)
        archive += storedEntry(QStringLiteral("Media/clip %1.mov").arg(i).toUtf8(), QByteArray(2 << 20, char('a' + i % 26)));
    {
        // The inner scope closes the file, so its buffered bytes are written out before the loop
        // opens it by name. Returning on failure keeps the counters from dividing by zero
        // iterations.
        QFile file(archivePath);
        if (!file.open(QIODevice::WriteOnly) || file.write(archive) != archive.size()) {
            state.SkipWithError("cannot write the archive");
            return;
        }
    }
    const qint64 archiveBytes = archive.size();

    double seconds = 0, reference = 0;
    qint64 iterations = 0;
    std::size_t peak = 0;
    int written = 0;
    for (auto _ : state) {
        // The reference: the same bytes written as one file.
        const QString plain = dir.filePath(QStringLiteral("plain"));
        auto start = Clock::now();
        {
            // The scope ends before the clock is read, so the reference includes closing the file
            // and writing out what QFile still buffers.
            QFile out(plain);
            if (!out.open(QIODevice::WriteOnly) || out.write(archive) != archive.size())
                state.SkipWithError("cannot write");
        }
        reference += secondsSince(start);
        QFile::remove(plain);

        const QString destination = dir.filePath(QStringLiteral("out"));
        QDir().mkpath(destination);
        QFile file(archivePath);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot read the archive");
        // The archive stays in memory for the reference write, so its 64 MiB are part of the base
        // and drop out in the subtraction below.
        const std::size_t base = ryx::bench::heapBytesInUse();
        ryx::bench::resetPeakHeapBytes();
        start = Clock::now();
        written = extractStoredZipEntries(file, destination);
        seconds += secondsSince(start);
        peak = std::max(peak, ryx::bench::peakHeapBytes() - base);
        // Removed after time and peak are taken, so that the next pass extracts into an empty
        // folder at no cost to the figures.
        QDir(destination).removeRecursively();
        ++iterations;
    }
    state.counters["archive_mib"] = double(archiveBytes) / 1048576.0;
    state.counters["files"] = double(written);
    state.counters["ms"] = seconds / double(iterations) * 1e3;
    state.counters["reference_ms"] = reference / double(iterations) * 1e3;
    // Both sums cover the same passes, so the iteration count cancels out.
    state.counters["x_reference"] = seconds / reference;
    if (ryx::bench::heapByteCounterIsLive())
        state.counters["peak_heap_mib"] = double(peak) / 1048576.0;
}

} // namespace

BENCHMARK(BM_ParsePlaylistTree)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ExtractArchive)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
