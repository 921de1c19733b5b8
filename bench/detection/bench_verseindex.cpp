// The verse index on the converted King James text: building it as a multiple of tokenising
// the same verses once, searching it with read and spoken lines, and the GUI thread's time
// inside start() (whose index builds on a worker) as a fraction of a 16.7 ms frame, with the
// time until the index lands and the cost of swapping it in.
#include "common/BenchMain.h"

#include "detection/DetectionController.h"
#include "detection/DetectionControllerProbe.h"
#include "detection/DetectionLog.h"
#include "detection/ModelFreeSeams.h"
#include "detection/ScriptedTranscriber.h"
#include "detection/scripture/VerseIndex.h"
#include "engine/KelvaneEngine.h"
#include "scripture/bible/BibleService.h"
#include "scripture/bible/ExecutableFolder.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

#include <ctime>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

// Uses nanoseconds because elapsed() gives whole milliseconds, too coarse for a search or a swap.
double ms(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Counts processor time of the calling thread alone, so work on another thread and time spent
// waiting do not add to it. Take the difference of two calls on the same thread.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The service is made on the first call, after main has set the executable folder, and is then
// shared by the benchmarks that need it. A translation other than kjv ends the program, since
// figures from another text could not be compared.
const ryx::BibleService& kjv()
{
    static const ryx::BibleService bible;
    if (bible.currentTranslation() != u"kjv"_s)
        qFatal("no King James text: build the kelvane_bible_texts target");
    return bible;
}

QStringList verseTexts(const ryx::BibleService& bible)
{
    QStringList texts;
    for (const ryx::BibleBook& book : bible.books()) {
        // Chapters and verses count from 1, so both loops include their upper bound.
        for (int chapter = 1; chapter <= book.chapters; ++chapter) {
            for (int verse = 1; verse <= bible.verseCount(book.name, chapter); ++verse)
                texts << bible.verseText(book.name, chapter, verse);
        }
    }
    return texts;
}

void BM_VerseIndexBuild(benchmark::State& state)
{
    const ryx::BibleService& bible = kjv();
    // Collected before the loop, so looking the verses up does not count towards the tokenising
    // time, whereas build() is given the service and its own reading of it is timed.
    const QStringList texts = verseTexts(bible);
    double build = 0, tokenise = 0;
    qsizetype entries = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // A new index each round makes each build start from empty. The time is read before the
        // index is destroyed, so freeing it is left out.
        ryx::VerseIndex index;
        index.build(bible);
        build += ms(timer);
        entries = index.entries.size();
        benchmark::DoNotOptimize(index.postings.size());
        timer.restart();
        qsizetype words = 0;
        for (const QString& text : texts)
            words += ryx::tokenizeVerseText(text).size();
        tokenise += ms(timer);
        benchmark::DoNotOptimize(words);
    }
    const double rounds = double(state.iterations());
    state.counters["build_ms"] = build / rounds;
    state.counters["tokenise_ms"] = tokenise / rounds;
    // Both are totals over the same rounds, so no division by the round count is needed here.
    state.counters["build_over_tokenise"] = build / tokenise;
    state.counters["entries"] = double(entries);
}
BENCHMARK(BM_VerseIndexBuild)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_VerseSearch(benchmark::State& state)
{
    ryx::VerseIndex index;
    index.build(kjv());
    // Mixes lines of scripture with service talk such as "good morning everyone", so the slowest
    // time also covers lines that quote no verse.
    const QStringList lines{
        u"for god so loved the world that he gave his only begotten son"_s,
        u"blessed are the poor in spirit for theirs is the kingdom of heaven"_s,
        u"and the lord said unto moses go in unto pharaoh"_s,
        u"the lord is my shepherd I shall not want"_s,
        u"good morning everyone and welcome to our service this morning"_s,
        u"please stand with us as we sing together"_s,
        u"and it came to pass in those days that the people of israel went up"_s,
        u"jesus christ the same yesterday and to day and for ever"_s,
    };
    double worst = 0;
    qsizetype searched = 0;
    for (auto _ : state) {
        for (const QString& line : lines) {
            QElapsedTimer timer;
            timer.start();
            benchmark::DoNotOptimize(index.search(line, 5, 0.38));
            // Keeps the slowest single search over all rounds, which the benchmark's own time
            // would hide, as one of its iterations covers the whole list of lines.
            worst = std::max(worst, ms(timer));
            ++searched;
        }
    }
    state.counters["worst_line_ms"] = worst;
    // A rate counter is divided by the elapsed time, so this reports lines searched per second
    // rather than a count.
    state.counters["lines"] = benchmark::Counter(double(searched), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VerseSearch)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_StartBuildsVerseIndex(benchmark::State& state)
{
    using Probe = ryx::DetectionControllerProbe;
    // Written before any controller is made, so the setting is already in place when one is
    // constructed and started.
    QSettings().setValue(u"detection/verseSuggestions"_s, true);
    ryx::KelvaneEngine engine;
    double startCpu = 0, startWall = 0, landed = 0, swap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ryx::DetectionController::Seams seams = ryx::test::modelFreeSeams();
        // A fresh controller each round: its index is always stale at start.
        ryx::DetectionController controller(&engine, seams);
        bool done = false;
        // The swap is what the controller does with the index that lands: a copy of
        // implicitly shared lists and its log line; timed here on a copy of its own.
        QObject::connect(&Probe::verseIndexBuilder(controller), &ryx::VerseIndexBuilder::built,
                         [&](const ryx::VerseIndex& index) {
                             QElapsedTimer timer;
                             timer.start();
                             ryx::VerseIndex copy;
                             copy = index;
                             ryx::appendDetectionLog(ryx::detectionlog::verseIndex(int(copy.entries.size()), copy.translationId));
                             // Read before done is set, so the waiting loop below cannot finish
                             // until the swap has been added to the total. The landing time
                             // therefore includes this handler.
                             swap += ms(timer);
                             done = true;
                         });
        // Handles events left over from constructing the controller, so they are not charged to
        // start() or to the wait for the index.
        QCoreApplication::processEvents();
        state.ResumeTiming();

        QElapsedTimer wall;
        wall.start();
        // Sampled after the wall clock starts and read again before the wall time is taken, so the
        // processor time lies inside the wall time. A wall time well above it means start() was
        // waiting or the thread was not running.
        const double cpu = threadCpuMs();
        controller.start();
        startCpu += threadCpuMs() - cpu;
        startWall += ms(wall);
        // Events have to be processed here for the index to arrive. The two-minute limit turns a
        // build that does not land into a reported error instead of a hang.
        while (!done && wall.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        landed += ms(wall);
        // Checks two things: done says that the signal came, and the probe says that the
        // controller itself now holds a filled index.
        if (!done || Probe::verseIndex(controller).entries.isEmpty())
            state.SkipWithError("the verse index did not land");
        // Stopping is kept out of the benchmark's time. The counters come from the timers above
        // and do not depend on it.
        state.PauseTiming();
        controller.stop();
        state.ResumeTiming();
    }
    const double rounds = double(state.iterations());
    state.counters["start_cpu_ms"] = startCpu / rounds;
    state.counters["start_wall_ms"] = startWall / rounds;
    // Uses processor time, not wall time, so other load on the machine distorts it less: 1.67 ms
    // in start() is about 0.1 of a frame.
    state.counters["start_frame_fraction"] = startCpu / rounds / kFrameMs;
    state.counters["index_landed_ms"] = landed / rounds;
    state.counters["swap_ms"] = swap / rounds;
    state.counters["swap_frame_fraction"] = swap / rounds / kFrameMs;
}
BENCHMARK(BM_StartBuildsVerseIndex)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    ryx::bench::useHome(home);
    QCoreApplication app(argc, argv);
    ryx::bench::nameApplication();
    // Has to come before the benchmarks run, because kjv() makes its service once and keeps it for
    // the rest of the process.
    ryx::overrideExecutableFolder(QStringLiteral(KELVANE_APP_DIR));
    return ryx::bench::runBenchmarks(argc, argv);
}
