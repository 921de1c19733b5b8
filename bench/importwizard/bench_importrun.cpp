// The import wizard's run over a generated library: a ProPresenter home of 500
// presentations in one playlist, and 200 MB of media kept as managed copies. A 1 ms timer
// ticks on the GUI thread meanwhile; the largest gap between two ticks is printed as a
// fraction of a 16.7 ms frame (the GUI thread's longest stall), beside the whole run.
#include "common/BenchMain.h"
#include "engine/KelvaneEngine.h"
#include "import/ImportFixtures.h"
#include "import/PlaylistWriter.h"
#include "importwizard/ImportRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace ryx::test;

namespace {

constexpr double kFrameNs = 16.7e6;
constexpr int kPresentations = 500;
constexpr int kClips = 4;
// 50 MiB each, so the four clips come to 200 MiB.
constexpr qint64 kClipBytes = 50 * 1024 * 1024;

// Writes the library below root and returns the five things to import: the home folder first, then
// the four clips.
QStringList makeQueue(const QString& root)
{
    QList<EntryWriter> entries;
    for (int i = 0; i < kPresentations; ++i) {
        // Padded to three digits, so 7 becomes Song 007.pro. The file written and the playlist's
        // reference share this relative path; the absolute URL beside it names a folder outside
        // root.
        const QString relative = u"Libraries/Default/Song %1.pro"_s.arg(i, 3, 10, QLatin1Char('0'));
        writeFile(root + u"/Home/"_s + relative, presentation(u"Song line %1"_s.arg(i)));
        entries << EntryWriter().name(u"Song %1"_s.arg(i)).presentation(
            fileReference(u"file:///Users/someone/Documents/ProPresenter/"_s + relative, 10, relative));
    }
    writeFile(root + u"/Home/Playlists/Sunday"_s,
              playlistTreeDocument({NodeWriter().name(u"Sunday"_s).entries(entries)}, 1));
    QDir().mkpath(root + u"/Home/Media"_s);
    QStringList queue{root + u"/Home"_s};
    for (int i = 0; i < kClips; ++i) {
        const QString clip = root + u"/clip%1.mp4"_s.arg(i);
        QFile file(clip);
        if (file.open(QIODevice::WriteOnly) && file.write("x") == 1)
            file.resize(kClipBytes); // sparse: the copy still reads and writes every byte
        queue << clip;
    }
    return queue;
}

void BM_ImportRunLargestGap(benchmark::State& state)
{
    QTemporaryDir work;
    // Made once for all iterations; what an iteration leaves behind is cleared through the
    // application data folder instead.
    const QStringList queue = makeQueue(work.path());
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    qint64 largestGap = 0;
    qint64 runTotal = 0;
    int lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Must come before the engine is made, so that each pass starts without the library the
        // last one filled.
        QDir(appData).removeRecursively();
        auto engine = std::make_unique<ryx::KelvaneEngine>();
        state.ResumeTiming();

        ryx::ImportRun run(engine.get(), queue);
        QElapsedTimer sinceTick;
        QElapsedTimer whole;
        qint64 gap = 0;
        QTimer ticker;
        ticker.setInterval(1);
        ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            // A gap includes the timer's normal wait, so even an idle thread shows about 1 ms, or
            // 0.06 frames. Holding the thread for 33.4 ms between two ticks shows as 2 frames.
            gap = std::max(gap, sinceTick.nsecsElapsed());
            sinceTick.restart();
        });
        QEventLoop loop;
        QObject::connect(&run, &ryx::ImportRun::finished, &loop, &QEventLoop::quit);
        whole.start();
        // Started before run.start(), so time spent inside that call counts towards the first gap,
        // although ticks are delivered only once the loop runs.
        sinceTick.start();
        ticker.start();
        run.start();
        loop.exec();
        ticker.stop();
        runTotal += whole.nsecsElapsed();
        // The worst gap of all passes is kept, while the run time is averaged over them.
        largestGap = std::max(largestGap, gap);
        lines = int(run.lines().size());

        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    if (lines != queue.size())
        state.SkipWithError("the run did not give one line per item");
    state.counters["largestGapFrames"] = double(largestGap) / kFrameNs;
    state.counters["runMs"] = double(runTotal) / double(state.iterations()) / 1e6;
}
BENCHMARK(BM_ImportRunLargestGap)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    // The application data path depends on the home and the application name, so both are set
    // before a benchmark asks for it. The temporary home is declared first and so outlives the
    // application and the runs.
    ryx::bench::useHome(home);
    QCoreApplication app(argc, argv);
    ryx::bench::nameApplication();
    return ryx::bench::runBenchmarks(argc, argv);
}
