// The playlist reader over a large generated playlist (5,000 items under headers, in
// nested playlists), as a multiple of a plain wire walk of the same bytes, with the peak
// heap of a read as a multiple of the input.
#include "common/HeapBytes.h"
#include "common/PlainWireWalk.h"
#include "import/PlaylistWriter.h"
#include "import/propresenter/PlaylistReader.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace ryx::propresenter;
using namespace ryx::test;

namespace {

using Clock = std::chrono::steady_clock;

// 50 services of four headed sets of 25 items, each service a playlist of its own below
// a month, the months below one root.
const QByteArray& largePlaylist()
{
    static const QByteArray bytes = [] {
        PlaylistWriter root(QStringLiteral("Year"));
        int item = 0;
        for (int month = 0; month < 5; ++month) {
            PlaylistWriter monthly(QStringLiteral("Month %1").arg(month));
            for (int service = 0; service < 10; ++service) {
                PlaylistWriter playlist(QStringLiteral("Service %1").arg(service));
                for (int set = 0; set < 4; ++set) {
                    playlist.item(playlistHeaderItem(QStringLiteral("Set %1").arg(set)));
                    for (int i = 0; i < 25; ++i, ++item)
                        playlist.item(playlistItem(QStringLiteral("Song %1").arg(item),
                                                   QStringLiteral("Default/Songs/Song %1.pro").arg(item),
                                                   QStringLiteral("file:///Users/worship/Documents/ProPresenter/"
                                                                  "Libraries/Default/Songs/Song%20%1.pro")
                                                       .arg(item)));
                }
                monthly.child(playlist);
            }
            root.child(monthly);
        }
        return root.document();
    }();
    return bytes;
}

void BM_ReadPlaylist(benchmark::State& state)
{
    const QByteArray& document = largePlaylist();
    double reference = ryx::bench::plainWireWalkSeconds(document);
    double seconds = 0;
    qint64 iterations = 0;
    std::size_t peak = 0;
    qsizetype entries = 0;
    for (auto _ : state) {
        reference = std::min(reference, ryx::bench::plainWireWalkSeconds(document));
        const std::size_t base = ryx::bench::heapBytesInUse();
        ryx::bench::resetPeakHeapBytes();
        const auto start = Clock::now();
        const PlaylistImport playlist = readPlaylist(document);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        peak = std::max(peak, ryx::bench::peakHeapBytes() - base);
        entries = playlist.entries.size();
        ++iterations;
    }
    const double each = seconds / double(iterations);
    state.counters["entries"] = double(entries);
    state.counters["input_kib"] = double(document.size()) / 1024.0;
    state.counters["ms"] = each * 1e3;
    state.counters["reference_ms"] = reference * 1e3;
    state.counters["x_reference"] = each / reference;
    if (ryx::bench::heapByteCounterIsLive())
        state.counters["peak_heap_x_input"] = double(peak) / double(document.size());
}

} // namespace

BENCHMARK(BM_ReadPlaylist)->Unit(benchmark::kMillisecond)->Iterations(20);
