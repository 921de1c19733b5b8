// Loading a song bank of 300 four-minute songs, as a ratio of the time to read the file's
// bytes alone in the same run (load_over_read), and the heap the loaded bank holds
// (bank_heap_mb). Each song carries the landmarks of one fingerprinted four-minute
// recording, its hashes shuffled per song so the postings spread over the whole index.
#include "common/BenchMain.h"

#include "detection/acoustic/AcousticFingerprint.h"
#include "detection/acoustic/SongBank.h"

#include <QElapsedTimer>
#include <QFile>

#include <cmath>
#include <malloc.h>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSongs = 300;
constexpr double kSongSeconds = 240.0;

std::vector<float> recording(int rate, double seconds)
{
    quint64 state = 11;
    auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return quint32(state >> 33);
    };
    std::vector<float> x(std::size_t(rate * seconds));
    double freqs[6] = {};
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (i % std::size_t(rate / 5) == 0) {
            for (double& f : freqs)
                f = 80.0 + double(next() % 3800u);
        }
        const double t = double(i) / rate;
        double v = 0.01 * (double(next() % 2001u) / 1000.0 - 1.0);
        for (double f : freqs)
            v += 0.08 * std::sin(2.0 * std::numbers::pi * f * t);
        x[i] = float(v);
    }
    return x;
}

QString bankFile(const QTemporaryDir& folder, qint64& postings)
{
    const QList<quint64> landmarks = ryx::fingerprintAudio(recording(8000, kSongSeconds), 8000);
    ryx::SongBank bank;
    for (int s = 0; s < kSongs; ++s) {
        const QString title = u"Recording %1"_s.arg(s);
        bank.songs.append({QString::number(s, 16).rightJustified(16, u'0'), title, {},
                           u"/music/worship/"_s + title + u".flac"_s, kSongSeconds, qint32(landmarks.size())});
        for (const quint64 packed : landmarks) {
            const ryx::Landmark landmark = ryx::unpackLandmark(packed);
            const quint32 hash = (landmark.hash * 2654435761u + quint32(s) * 40503u) & 0x3FFFFF;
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
        readNs += clock.nsecsElapsed();
        clock.restart();
        ryx::SongBank bank;
        if (!bank.load(path))
            qFatal("could not read the bank");
        benchmark::DoNotOptimize(bank.index.size());
        loadNs += clock.nsecsElapsed();
    }
    state.counters["load_ms"] = double(loadNs) / 1e6 / double(state.iterations());
    state.counters["read_ms"] = double(readNs) / 1e6 / double(state.iterations());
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
