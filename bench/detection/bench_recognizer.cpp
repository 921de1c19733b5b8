// The song recogniser's two recurring costs. identify: one 8 s window at 16 kHz against a
// bank of 300 three-minute songs, as a fraction of the 1 s tick that schedules it
// (tick_fraction), with the resident memory the bank adds (bank_rss_mb). pushAudio: one
// 10 ms buffer at 16 kHz into a full ring, as a fraction of the 10 ms it covers
// (buffer_fraction), with the heap allocations it makes (allocations, which must be 0).
// Song 0 is a fingerprinted recording; the others carry its landmarks with their hashes
// shuffled per song, so the postings spread over the whole index as a real bank's do.
#include "common/AllocationCounter.h"
#include "common/BenchMain.h"
#include "detection/ToneRecording.h"

#include "detection/acoustic/AcousticFingerprint.h"
#include "detection/acoustic/SongBank.h"
#include "detection/acoustic/SongRecognizer.h"

#include <QElapsedTimer>
#include <QFile>

#include <cmath>
#include <numbers>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSongs = 300;
constexpr double kSongSeconds = 180.0;
constexpr int kRate = 16000;

double residentMb()
{
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return 0.0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0.0;
}

ryx::SongBank syntheticBank(const QList<quint64>& landmarks)
{
    ryx::SongBank bank;
    for (int s = 0; s < kSongs; ++s) {
        const QString title = u"Recording %1"_s.arg(s);
        bank.songs.append({QString::number(s, 16).rightJustified(16, u'0'), title, {},
                           u"/music/worship/"_s + title + u".flac"_s, kSongSeconds, qint32(landmarks.size())});
        for (const quint64 packed : landmarks) {
            const ryx::Landmark landmark = ryx::unpackLandmark(packed);
            const quint32 hash = s == 0 ? landmark.hash : (landmark.hash * 2654435761u + quint32(s) * 40503u) & 0x3FFFFF;
            bank.index[hash].append((quint32(landmark.anchorFrame) & 0x3FFFFF) | (quint32(s) << 22));
        }
    }
    return bank;
}

void BM_Identify(benchmark::State& state)
{
    const std::vector<float> song = ryx::bench::toneRecording(kRate, kSongSeconds, {});
    const QList<quint64> landmarks = ryx::fingerprintAudio(song, kRate);
    const double before = residentMb();
    const ryx::SongBank bank = syntheticBank(landmarks);
    const double bankMb = residentMb() - before;
    const std::vector<float> window(song.begin() + 70 * kRate, song.begin() + 78 * kRate);

    bool matched = true;
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        ryx::IdentifyTrace trace;
        const ryx::AcousticMatch match = bank.identify(window, kRate, &trace);
        matched = matched && match.id == bank.songs[0].id;
        benchmark::DoNotOptimize(match.positionSeconds);
    }
    if (!matched)
        state.SkipWithError("the window's own song was not identified");
    // Seconds per identification over the tick's one second.
    state.counters["tick_fraction"] = double(clock.nsecsElapsed()) / 1e9 / double(state.iterations());
    state.counters["bank_rss_mb"] = bankMb;
    state.counters["postings_m"] = double(landmarks.size()) * kSongs / 1e6;
}
BENCHMARK(BM_Identify)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_PushAudio(benchmark::State& state)
{
    ryx::SongRecognizer recognizer;
    ryx::SongBank bank;
    bank.songs.append({u"0000000000000000"_s, u"Recording"_s, {}, u"/music/r.flac"_s, 1.0, 1});
    bank.index.insert(1, {0});
    recognizer.setSongBank(bank);
    recognizer.start();
    const std::vector<float> song = ryx::bench::toneRecording(kRate, 9.0, {});
    // The ring is made at the first buffer of a rate; fill it so every push overwrites.
    recognizer.pushAudio(song, kRate);
    const std::vector<float> buffer(song.begin() + 3 * kRate, song.begin() + 3 * kRate + kRate / 100);

    const long long allocationsBefore = ryx::bench::allocationCount();
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state)
        recognizer.pushAudio(buffer, kRate);
    const qint64 elapsedNs = clock.nsecsElapsed();
    const long long allocations = ryx::bench::allocationCount() - allocationsBefore;
    state.counters["allocations"] = double(allocations);
    // Seconds per push over the 0.01 s it covers.
    state.counters["buffer_fraction"] = double(elapsedNs) / 1e7 / double(state.iterations());
    if (!ryx::bench::allocationCounterIsLive())
        state.SkipWithError("allocation counter is not active");
    else if (allocations != 0)
        state.SkipWithError("pushAudio allocated");
}
BENCHMARK(BM_PushAudio)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return ryx::bench::runBenchmarks(argc, argv);
}
