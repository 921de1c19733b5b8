// Loading a song bank of 300 four-minute songs, as a ratio of the time to read the file's
// bytes alone in the same run (load_over_read), and the heap the loaded bank holds
// (bank_heap_mb). Each song carries the landmarks of one fingerprinted four-minute
// recording, its hashes shuffled per song so the postings spread over the whole index.
#include "common/BenchMain.h"
#include "detection/ToneRecording.h"

#include "detection/acoustic/AcousticFingerprint.h"
#include "detection/acoustic/SongBank.h"

#include <QElapsedTimer>
#include <QFile>

#include <cmath>
#include <malloc.h>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

// A posting keeps its song number in the top 10 bits of a 32-bit word, so this count has to stay
// at or below 1024.
constexpr int kSongs = 300;
constexpr double kSongSeconds = 240.0;

QString bankFile(const QTemporaryDir& folder, qint64& postings)
{
    // One recording is synthesised and fingerprinted, and its landmarks are reused for all songs,
    // so the setup pays for the audio work once.
    const QList<quint64> landmarks = ryx::fingerprintAudio(ryx::bench::toneRecording(8000, kSongSeconds, {.seed = 11, .tones = 6, .changesPerSecond = 5, .lowestHz = 80.0, .spreadHz = 3800, .toneLevel = 0.08}), 8000);
    ryx::SongBank bank;
    for (int s = 0; s < kSongs; ++s) {
        const QString title = u"Recording %1"_s.arg(s);
        bank.songs.append({QString::number(s, 16).rightJustified(16, u'0'), title, {},
                           u"/music/worship/"_s + title + u".flac"_s, kSongSeconds, qint32(landmarks.size())});
        for (const quint64 packed : landmarks) {
            const ryx::Landmark landmark = ryx::unpackLandmark(packed);
            // Multiplying by an odd number and keeping the low 22 bits maps different 22-bit
            // hashes to different results, so a song's distinct hashes stay distinct. The added
            // term then shifts each song: a landmark that song 0 files under h goes to h + 40503
            // for song 1, wrapped to 22 bits.
            const quint32 hash = (landmark.hash * 2654435761u + quint32(s) * 40503u) & 0x3FFFFF;
            // The anchor frame takes the low 22 bits and the song the bits above: frame 100 of
            // song 3 is 3 * 4194304 + 100 = 12583012. The mask keeps a large frame from spilling
            // into the song number.
            bank.index[hash].append((quint32(landmark.anchorFrame) & 0x3FFFFF) | (quint32(s) << 22));
        }
    }
    postings = qint64(landmarks.size()) * kSongs;
    const QString path = folder.filePath(u"bank.ryxbank"_s);
    if (!bank.save(path))
        qFatal("could not write the bank");
    return path;
}

void BM_LoadBank(benchmark::State& state)
{
    QTemporaryDir folder;
    qint64 postings = 0;
    const QString path = bankFile(folder, postings);
    double heapMb = 0;
    {
        const size_t before = mallinfo2().uordblks;
        ryx::SongBank bank;
        if (!bank.load(path))
            qFatal("could not read the bank");
        // Read while the bank is still in scope, since its memory has to be in use to be counted.
        // The closing brace then frees it before the timed rounds.
        heapMb = double(mallinfo2().uordblks - before) / (1024.0 * 1024.0);
    }
    qint64 readNs = 0;
    qint64 loadNs = 0;
    qint64 fileBytes = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                qFatal("could not open the bank");
            const QByteArray bytes = file.readAll();
            fileBytes = bytes.size();
            benchmark::DoNotOptimize(bytes.constData());
        }
        // The inner braces have closed the file and freed the buffer by now, so the load that
        // follows starts without the raw bytes in memory.
        readNs += clock.nsecsElapsed();
        clock.restart();
        ryx::SongBank bank;
        if (!bank.load(path))
            qFatal("could not read the bank");
        benchmark::DoNotOptimize(bank.index.size());
        // The clock is read before the bank is destroyed, so freeing it does not count as loading.
        loadNs += clock.nsecsElapsed();
    }
    state.counters["load_ms"] = double(loadNs) / 1e6 / double(state.iterations());
    state.counters["read_ms"] = double(readNs) / 1e6 / double(state.iterations());
    // Both totals cover the same rounds, so the round count cancels out.
    state.counters["load_over_read"] = double(loadNs) / double(readNs);
    state.counters["file_mb"] = double(fileBytes) / (1024.0 * 1024.0);
    state.counters["bank_heap_mb"] = heapMb;
    state.counters["postings_m"] = double(postings) / 1e6;
}
BENCHMARK(BM_LoadBank)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return ryx::bench::runBenchmarks(argc, argv);
}
