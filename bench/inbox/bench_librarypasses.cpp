// The read half of the library-folder pass over a library of 2,000 presentations that 20
// playlists of 100 use (theme, playlist documents, references, every presentation read
// once, the Libraries walk for the ones no playlist uses, the Media walk), as a multiple
// of readPresentationFile alone over the same 2,000 files. Page cache warm.
#include "common/BenchMain.h"
#include "import/ImportFixtures.h"
#include "import/PlaylistWriter.h"
#include "import/propresenter/Presentation.h"
#include "inbox/LibraryPasses.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
// The count must be a multiple of kPlaylists. writeLibrary closes a playlist only when it holds
// 2000 / 20 = 100 entries, so a remainder would be written as files that no playlist refers to.
constexpr int kPresentations = 2000;
constexpr int kPlaylists = 20;

// Writes the presentations first, appending each absolute path to files in the order written, then
// one playlist document that refers to them all. It stops at the first failed write and returns
// false, with files holding only the paths written so far.
bool writeLibrary(const QString& root, QStringList& files)
{
    using namespace ryx::test;
    QList<NodeWriter> playlists;
    QList<EntryWriter> entries;
    for (int i = 0; i < kPresentations; ++i) {
        const QString name = QStringLiteral("Song %1").arg(i, 4, 10, QLatin1Char('0'));
        const QString relative = QStringLiteral("Libraries/Default/") + name + QStringLiteral(".pro");
        const QString path = root + QLatin1Char('/') + relative;
        if (!writeFile(path, presentation(name + QStringLiteral(" verse"), name + QStringLiteral(" chorus"))))
            return false;
        files.append(path);
        // The absolute URL lies outside root, while the relative path is the one the file was just
        // written to under root.
        entries.append(EntryWriter().name(name).presentation(
            fileReference(QStringLiteral("file:///Users/someone/Documents/ProPresenter/") + relative, 10, relative)));
        // The name takes the list size before the append, so the playlists run from "Service 0" to
        // "Service 19".
        if (entries.size() == kPresentations / kPlaylists) {
            playlists.append(NodeWriter().name(QStringLiteral("Service %1").arg(playlists.size())).entries(entries));
            entries.clear();
        }
    }
    return writeFile(root + QStringLiteral("/Playlists/Services"), playlistTreeDocument(playlists, 1))
           && QDir().mkpath(root + QStringLiteral("/Media"));
}

// Times the bare reads and then the whole pass in every iteration, so both work on the same files
// under the same conditions, and keeps the fastest round of each.
void BM_LibraryReadHalf(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("Library"));
    QStringList files;
    if (!writeLibrary(root, files)) {
        state.SkipWithError("the library could not be written");
        return;
    }
    const ryx::propresenter::LibrarySnapshot snapshot;
    // In seconds, far above any real round, so the first measurement always replaces it.
    double bare = 1e9;
    double pass = 1e9;
    qsizetype songs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        int read = 0;
        for (const QString& file : std::as_const(files))
            read += ryx::propresenter::readPresentationFile(file, 2).ok ? 1 : 0;
        benchmark::DoNotOptimize(read);
        bare = std::min(bare, std::chrono::duration<double>(Clock::now() - start).count());
        start = Clock::now();
        const ryx::propresenter::LibraryPassRead result = ryx::propresenter::readLibraryFolderPass(root, snapshot);
        pass = std::min(pass, std::chrono::duration<double>(Clock::now() - start).count());
        songs = result.presentations.size();
    }
    // Checks the last round only; a pass that skipped files would otherwise look fast.
    if (songs != kPresentations)
        state.SkipWithError("the read half did not read every presentation");
    state.counters["presentations"] = kPresentations;
    state.counters["read_half_ms"] = pass * 1e3;
    state.counters["read_presentation_file_ms"] = bare * 1e3;
    // A pass of 0.3 s over bare reads of 0.2 s gives 1.5.
    state.counters["x_readPresentationFile"] = pass / bare;
}

} // namespace

// The library's own time column covers both halves together, so the counters are the figures to
// compare.
BENCHMARK(BM_LibraryReadHalf)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return ryx::bench::runBenchmarks(argc, argv);
}
