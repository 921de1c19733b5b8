// The sounds-like corrector built for a 2,000-song library on the builder's worker, from
// the request to the result arriving on the GUI thread, as a multiple of tokenising the
// same lyric lines once; and how much of the GUI thread's own time the rebuild takes.
#include "common/BenchMain.h"
#include "common/LibraryFixture.h"

#include "detection/lyrics/SoundsLikeBuilder.h"
#include "detection/lyrics/SoundsLikeCorrector.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <ctime>

using namespace Qt::StringLiterals;

namespace {

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Four sections of four lines; every tenth song also sings two of the table's words.
QList<ryx::Song> library()
{
    QList<ryx::Song> songs;
    for (int i = 0; i < 2000; ++i) {
        ryx::Song song = ryx::bench::songOfSize(i, 4);
        if (i % 10 == 0)
            song.sections[0].lines << u"Yeshua beloved, Hosanna in the highest"_s;
        songs << song;
    }
    return songs;
}

double tokeniseMs(const QStringList& lines)
{
    QElapsedTimer timer;
    timer.start();
    qsizetype tokens = 0;
    for (const QString& line : lines)
        tokens += ryx::lyricTokens(line).size();
    benchmark::DoNotOptimize(tokens);
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_CorrectorBuildOnWorker(benchmark::State& state)
{
    const QList<ryx::Song> songs = library();
    const QStringList lines = ryx::lyricLinesForSoundsLike({}, songs);
    double tokenise = 0;
    for (int i = 0; i < 5; ++i)
        tokenise += tokeniseMs(lines) / 5.0;

    ryx::SoundsLikeBuilder builder;
    QEventLoop loop;
    int rules = 0;
    QObject::connect(&builder, &ryx::SoundsLikeBuilder::built, &loop, [&](const ryx::SoundsLikeCorrector& corrector) {
        rules = int(corrector.rules.size());
        loop.quit();
    });
    double buildMs = 0;
    double guiCpuMs = 0;
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        const double cpu = threadCpuMs();
        builder.request({}, songs);
        loop.exec();
        guiCpuMs += threadCpuMs() - cpu;
        buildMs += double(wall.nsecsElapsed()) / 1e6;
    }
    const double rounds = double(state.iterations());
    state.counters["lines"] = double(lines.size());
    state.counters["rules"] = rules;
    state.counters["tokenise_ms"] = tokenise;
    state.counters["build_ms"] = buildMs / rounds;
    state.counters["build_over_tokenise"] = buildMs / rounds / tokenise;
    state.counters["gui_thread_cpu_ms"] = guiCpuMs / rounds;
}
BENCHMARK(BM_CorrectorBuildOnWorker)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    ryx::bench::useHome(home);
    QCoreApplication app(argc, argv);
    ryx::bench::nameApplication();
    return ryx::bench::runBenchmarks(argc, argv);
}
