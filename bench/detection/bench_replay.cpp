// The transcript pipeline's cost per heard line over a whole service: the replay fixture's
// 2,000-song library, 12-cue running order and whole translation, and its script of a few
// hundred sung, spoken and read lines fed through ingestLine on the controller's clock.
// Each line is timed on its own (the workers it starts land outside the timing, before the
// next line); the p99 of a line is printed as a fraction of a 3 ms line budget (at most 1)
// and of a 16.7 ms frame, with the median, the slowest line and the process's first line
// beside it. KELVANE_BENCH_SLOW_LINES=1 prints every line over the budget with its time.
#include "common/BenchMain.h"
#include "detection/ReplayFixture.h"

#include <QElapsedTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr double kLineBudgetMs = 3.0;
constexpr double kFrameMs = 1000.0 / 60.0;

double quantile(QList<double> values, double q)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype at = std::min(values.size() - 1, qsizetype(q * double(values.size())));
    return values.at(at);
}

void BM_IngestLineOverService(benchmark::State& state)
{
    ryx::replay::useWholeTranslation(QStringLiteral(KELVANE_APP_DIR));
    ryx::replay::useReplaySettings();
    const ryx::replay::Verses verses;
    if (!verses.isWhole()) {
        state.SkipWithError("the whole translation is not beside the program");
        return;
    }
    const QList<ryx::Song> songs = ryx::replay::library();
    const QList<ryx::Cue> order = ryx::replay::runningOrder(songs);
    const QList<ryx::replay::Line> script = ryx::replay::serviceScript(order, songs, verses);

    QList<double> lineMs;
    QString slowest;
    double slowestMs = 0;
    double firstLineMs = -1;
    for (auto _ : state) {
        ryx::replay::Service service(songs, order);
        if (!ryx::replay::settle(*service.controller)) {
            state.SkipWithError("the indexes were never built");
            return;
        }
        double totalMs = 0;
        for (const ryx::replay::Line& line : script) {
            QElapsedTimer timer;
            timer.start();
            service.hear(line);
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            lineMs << ms;
            if (firstLineMs < 0)
                firstLineMs = ms;
            if (ms > kLineBudgetMs && qEnvironmentVariableIsSet("KELVANE_BENCH_SLOW_LINES"))
                qInfo("%.2f ms: %s", ms, qPrintable(line.text));
            totalMs += ms;
            if (ms > slowestMs) {
                slowestMs = ms;
                slowest = line.text;
            }
            if (!ryx::replay::settle(*service.controller)) {
                state.SkipWithError("a worker never landed");
                return;
            }
        }
        state.SetIterationTime(totalMs / 1000.0);
    }
    const double p99 = quantile(lineMs, 0.99);
    state.counters["lines"] = double(script.size());
    state.counters["median_ms"] = quantile(lineMs, 0.5);
    state.counters["p99_ms"] = p99;
    state.counters["max_ms"] = slowestMs;
    // The first line the process hears also builds the tables its stages keep from then on.
    state.counters["first_line_ms"] = firstLineMs;
    state.counters["p99_budget_fraction"] = p99 / kLineBudgetMs;
    state.counters["p99_frame_fraction"] = p99 / kFrameMs;
    state.SetLabel(u"slowest: %1"_s.arg(slowest).toStdString());
    if (p99 > kLineBudgetMs)
        state.SkipWithError("the p99 of a line is over its 3 ms budget");
}
BENCHMARK(BM_IngestLineOverService)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    ryx::bench::useHome(home);
    QCoreApplication app(argc, argv);
    ryx::bench::nameApplication();
    return ryx::bench::runBenchmarks(argc, argv);
}
