// The inbox watcher on its worker: the start's look at unchanged files against
// fingerprinting them alone, and what the GUI thread still carries while imports run: its
// CPU time over a playlist's import, and the largest gap of a 1 ms timer there, each as a
// fraction of a 16.7 ms frame.
#include "common/BenchMain.h"
#include "documents/Fingerprint.h"
#include "engine/KelvaneEngine.h"
#include "import/ImportFixtures.h"
#include "import/PlaylistWriter.h"
#include "import/WireWriter.h"
#include "inbox/SourceMappingStore.h"
#include "inbox/WorkspaceWatcher.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

#include <time.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
constexpr ryx::WorkspaceWatcher::Intervals kQuick{20, 20, 60};

QString benchRoot()
{
    return QDir::cleanPath(QDir::tempPath() + u"/kelvane-bench-inbox-%1"_s.arg(QCoreApplication::applicationPid()));
}

// The calling thread's CPU time, in ms.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct GuiLoad {
    double largestGapMs = 0; // with the 1 ms timer only
    double cpuMs = 0;
    double wallMs = 0;
};

// Runs the event loop until `done` holds: with `ticking`, a 1 ms timer measures the GUI
// thread's largest stall; without, nothing but the watcher's own work runs there, and its
// CPU time is what the import costs the GUI thread.
template <typename Done>
GuiLoad runMeasuring(Done done, bool ticking = true, int timeoutMs = 120000)
{
    QElapsedTimer clock;
    clock.start();
    const double cpuBefore = threadCpuMs();
    qint64 last = clock.nsecsElapsed();
    qint64 largest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        largest = std::max(largest, now - last);
        last = now;
    });
    if (ticking)
        tick.start(1);
    // The loop sleeps until something happens; the wake-up bounds a wait for a `done` that
    // came true without an event after it.
    QTimer wake;
    wake.start(20);
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The stretch that made `done` true ends no tick when the loop stops right after it.
    if (ticking)
        largest = std::max(largest, clock.nsecsElapsed() - last);
    return {double(largest) / 1e6, threadCpuMs() - cpuBefore, double(clock.nsecsElapsed()) / 1e6};
}

template <typename Done>
double runMeasuringGaps(Done done)
{
    return runMeasuring(done).largestGapMs;
}

// An engine on an empty library of its own, and a folder for the inbox and the mappings.
struct Library {
    std::unique_ptr<ryx::KelvaneEngine> engine;
    std::unique_ptr<ryx::SourceMappingStore> store;
    QString folder;

    explicit Library(const QString& name)
        : folder(benchRoot() + u'/' + name)
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        engine = std::make_unique<ryx::KelvaneEngine>();
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        store = std::make_unique<ryx::SourceMappingStore>(folder + u"/mappings.json"_s);
    }
};

void BM_StartLookAtUnchanged(benchmark::State& state)
{
    Library library(u"unchanged"_s);
    const QString inbox = library.folder + u"/Inbox"_s;
    ryx::Song song;
    song.title = u"Kept"_s;
    song.sections = {ryx::SongSection{}};
    song.sections.first().lines = {u"line"_s};
    const QString songId = library.engine->createSong(song).id;
    QList<ryx::SourceMapping> mappings;
    QStringList files;
    for (int i = 0; i < 2000; ++i) {
        const QString path = inbox + u"/song-%1.pro7"_s.arg(i);
        ryx::test::writeFile(path, ryx::test::presentation(u"Song %1"_s.arg(i)));
        files.append(path);
        ryx::SourceMapping mapping;
        mapping.source = ryx::sourceKey(path);
        mapping.fingerprint = ryx::fileFingerprint(path);
        mapping.target = {ryx::SourceMapping::Target::libraryEntry, songId};
        mappings.append(mapping);
    }
    library.store->recordAll(mappings);

    double lookMs = 0;
    double fingerprintMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (const QString& path : std::as_const(files))
            benchmark::DoNotOptimize(ryx::fileFingerprint(path));
        fingerprintMs += double(timer.nsecsElapsed()) / 1e6;

        ryx::WorkspaceWatcher watcher;
        watcher.setIntervals(kQuick);
        std::atomic<int> fingerprinted = 0;
        ryx::WorkspaceWatcher::Seams seams;
        seams.touching = [&fingerprinted](const QString&) { ++fingerprinted; };
        watcher.setSeams(seams);
        int reports = 0;
        QObject::connect(&watcher, &ryx::WorkspaceWatcher::taken, [&reports] { ++reports; });
        qint64 idleAt = 0;
        QObject::connect(&watcher, &ryx::WorkspaceWatcher::idle, [&] { idleAt = timer.nsecsElapsed(); });
        timer.restart();
        watcher.start(library.engine.get(), inbox, library.store.get(), true);
        // Two touches per file (classifying, fingerprinting) and the start's walks.
        runMeasuringGaps([&] { return fingerprinted.load() >= 2 * 2000 + 2 && idleAt > 0 && timer.nsecsElapsed() - idleAt > 100'000'000; });
        lookMs += double(idleAt) / 1e6;
        if (reports != 0)
            state.SkipWithError("an unchanged file was imported");
    }
    state.counters["look_ms"] = lookMs / double(state.iterations());
    state.counters["fingerprints_ms"] = fingerprintMs / double(state.iterations());
    state.counters["x_fingerprints"] = lookMs / fingerprintMs;
}

// Imports a playlist of 200 songs through the watcher, measuring the GUI thread the
// whole way from the file's arrival to its report.
GuiLoad importPlaylistOf200(benchmark::State& state, bool ticking)
{
    Library library(u"playlist"_s);
    const QString tree = library.folder + u"/tree"_s;
    ryx::test::PlaylistWriter playlist(u"Sunday"_s);
    for (int i = 0; i < 200; ++i) {
        ryx::test::writeFile(tree + u"/Libraries/Default/Song %1.pro"_s.arg(i),
                             ryx::test::presentation(u"Song %1"_s.arg(i)));
        playlist.item(ryx::test::playlistItem(u"Song %1"_s.arg(i), u"Default/Song %1.pro"_s.arg(i)));
    }
    // The inbox is the tree's playlist folder: only the playlist lies in it.
    const QString inbox = tree + u"/Playlists"_s;
    QDir().mkpath(inbox);
    ryx::WorkspaceWatcher watcher;
    watcher.setIntervals(kQuick);
    int reports = 0;
    QObject::connect(&watcher, &ryx::WorkspaceWatcher::taken, [&reports] { ++reports; });
    watcher.start(library.engine.get(), inbox, library.store.get(), true);
    runMeasuringGaps([&] { return !watcher.watchedPaths().isEmpty(); });
    ryx::test::writeFile(inbox + u"/Sunday.proplaylist"_s, playlist.document());
    const GuiLoad load = runMeasuring([&] { return reports >= 1; }, ticking);
    if (library.engine->runningOrder.size() != 200)
        state.SkipWithError("the playlist was not imported whole");
    return load;
}

void BM_PlaylistOf200(benchmark::State& state)
{
    double gap = 0;
    double cpuMs = 0;
    double wallMs = 0;
    for (auto _ : state) {
        gap = std::max(gap, importPlaylistOf200(state, true).largestGapMs);
        const GuiLoad quiet = importPlaylistOf200(state, false);
        cpuMs += quiet.cpuMs;
        wallMs += quiet.wallMs;
    }
    const double iterations = double(state.iterations());
    state.counters["largest_gap_ms"] = gap;
    state.counters["frames"] = gap / kFrameMs;
    state.counters["gui_ms"] = cpuMs / iterations;
    state.counters["gui_frames"] = cpuMs / iterations / kFrameMs;
    state.counters["gui_share_of_import"] = cpuMs / wallMs;
}

void BM_LargeAndManyFiles(benchmark::State& state)
{
    double gap = 0;
    for (auto _ : state) {
        Library library(u"large"_s);
        const QString inbox = library.folder + u"/Inbox"_s;
        QDir().mkpath(inbox);
        ryx::WorkspaceWatcher watcher;
        watcher.setIntervals(kQuick);
        int reports = 0;
        QObject::connect(&watcher, &ryx::WorkspaceWatcher::taken, [&reports] { ++reports; });
        watcher.start(library.engine.get(), inbox, library.store.get(), true);
        runMeasuringGaps([&] { return !watcher.watchedPaths().isEmpty(); });

        const QString staging = library.folder + u"/staging"_s;
        for (int i = 0; i < 2000; ++i)
            ryx::test::writeFile(staging + u"/many/line-%1.txt"_s.arg(i), "a line");
        ryx::test::writeFile(staging + u"/many/inside.pro7"_s, ryx::test::presentation(u"Inside"_s));
        QByteArray big = ryx::test::presentation(u"Big"_s);
        big += ryx::test::WireWriter().bytesField(999, QByteArray(60 * 1024 * 1024, 'x')).bytes();
        ryx::test::writeFile(staging + u"/big.pro7"_s, big);
        big.clear();
        // Arrive at once, as a move.
        QDir().rename(staging + u"/many"_s, inbox + u"/many"_s);
        QDir().rename(staging + u"/big.pro7"_s, inbox + u"/big.pro7"_s);
        gap = std::max(gap, runMeasuringGaps([&] { return reports >= 2; }));
        if (reports < 2)
            state.SkipWithError("not both imported");
    }
    state.counters["largest_gap_ms"] = gap;
    state.counters["frames"] = gap / kFrameMs;
}

} // namespace

BENCHMARK(BM_StartLookAtUnchanged)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlaylistOf200)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_LargeAndManyFiles)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv)
{
    QTemporaryDir home;
    ryx::bench::useHome(home);
    QCoreApplication app(argc, argv);
    ryx::bench::nameApplication();
    const int result = ryx::bench::runBenchmarks(argc, argv);
    QDir(benchRoot()).removeRecursively();
    return result;
}
