// The song usage log's append on the GUI thread, as a fraction of a 16.7 ms frame: the
// first append of a day reads the whole log (here 10,000 lines, about twenty years of
// weekly services) to learn what that day already holds; a later one is a set lookup and
// one line written.
#include "common/BenchMain.h"
#include "services/SongUsageLog.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int kLines = 10000;

QString writeLog(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(u"song-usage.jsonl"_s);
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    const QDate first(2005, 1, 2);
    for (int i = 0; i < kLines; ++i) {
        const QString date = first.addDays(7 * (i / 10)).toString(Qt::ISODate);
        file.write(u"{\"authors\":\"Writer %1\",\"ccliNumber\":\"%2\",\"date\":\"%3\",\"title\":\"Song number %1\"}\n"_s
                       .arg(i % 400)
                       .arg(100000 + i % 400)
                       .arg(date)
                       .toUtf8());
    }
    return path;
}

void report(benchmark::State& state, double totalMs)
{
    state.counters["frame_fraction"] = totalMs / double(state.iterations()) / kFrameMs;
}

void BM_FirstAppendOfDay(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = writeLog(dir);
    double totalMs = 0;
    QDate day(2030, 1, 6);
    for (auto _ : state) {
        ryx::SongUsageLog log(path);
        const auto start = Clock::now();
        log.append(u"Song number 7"_s, u"Writer 7"_s, u"100007"_s, day);
        totalMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        state.PauseTiming();
        day = day.addDays(1); // a new day each time, so each is a first append
        state.ResumeTiming();
    }
    report(state, totalMs);
}
BENCHMARK(BM_FirstAppendOfDay)->Unit(benchmark::kMillisecond);

void BM_LaterAppend(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = writeLog(dir);
    ryx::SongUsageLog log(path);
    const QDate day(2030, 1, 6);
    log.append(u"Opening"_s, QString(), QString(), day);
    double totalMs = 0;
    int n = 0;
    for (auto _ : state) {
        const QString title = u"Later song %1"_s.arg(n++);
        const auto start = Clock::now();
        log.append(title, QString(), QString(), day);
        totalMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    report(state, totalMs);
}
BENCHMARK(BM_LaterAppend)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return ryx::bench::runBenchmarks(argc, argv);
}
