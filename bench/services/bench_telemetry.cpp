// Telemetry on the GUI thread. Recording reads the consent setting and appends a small map:
// its cost is given as a ratio to appending the same map to a list. A flush with a full
// 2 MiB queue builds the batch, trims, rewrites the queue file and starts the upload: its
// cost is given as a fraction of a 16.7 ms frame.
#include "common/BenchMain.h"
#include "services/GatewayClient.h"
#include "services/Telemetry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QVariantList>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace Qt::StringLiterals;
using ryx::Telemetry;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameMs = 1000.0 / 60.0;

QDateTime& benchNow()
{
    static QDateTime now = QDateTime::currentDateTimeUtc();
    return now;
}

// What the detection reporter records for a match.
QVariantMap matchProps()
{
    return {{u"engine"_s, u"whisper"_s}, {u"model"_s, u"base.en"_s}, {u"conf"_s, 0.88},
            {u"cue_kind"_s, u"song"_s}, {u"cue_hash"_s, u"0123456789ab"_s}, {u"latency_ms"_s, 420}};
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_TrackAgainstAppend(benchmark::State& state)
{
    Telemetry telemetry;
    telemetry.setConsent(Telemetry::Consent::Granted);
    const QVariantMap props = matchProps();
    constexpr int kRound = Telemetry::kFlushAtEvents - 1; // stays below a flush
    double trackMs = 0;
    double appendMs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < kRound; ++i)
            telemetry.track(u"detect_match"_s, props);
        trackMs += msSince(start);

        QVariantList list;
        start = Clock::now();
        for (int i = 0; i < kRound; ++i)
            list.append(props);
        appendMs += msSince(start);
        benchmark::DoNotOptimize(list);

        state.PauseTiming();
        telemetry.setConsent(Telemetry::Consent::Denied); // drops what is pending
        telemetry.setConsent(Telemetry::Consent::Granted);
        state.ResumeTiming();
    }
    state.counters["track_us"] = trackMs * 1000.0 / double(state.iterations() * kRound);
    state.counters["ratio_to_append"] = trackMs / appendMs;
}
BENCHMARK(BM_TrackAgainstAppend)->Unit(benchmark::kMicrosecond);

void BM_FlushFullQueue(benchmark::State& state)
{
    // Nothing listens there: the request is made and fails while timing is paused.
    ryx::GatewayClient::overrideEndpointForTests({"https://127.0.0.1:9", {}, 15000});
    Telemetry::setClockForTest([] { return benchNow(); });
    Telemetry telemetry;
    telemetry.setConsent(Telemetry::Consent::Granted);
    const QVariantMap props = matchProps();
    const auto fill = [&] {
        for (int i = 0; i < Telemetry::kFlushAtEvents - 1; ++i)
            telemetry.track(u"detect_match"_s, props);
    };
    const auto settle = [&] {
        const QDeadlineTimer deadline(5000);
        while (telemetry.uploadInFlight() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        benchNow() = benchNow().addSecs(3600); // past any back-off
    };
    // Full once a new batch pushes the oldest out.
    for (qsizetype before = -1; telemetry.queuedBatches().size() > before;) {
        before = telemetry.queuedBatches().size();
        fill();
        telemetry.flush();
        settle();
    }
    qint64 queued = 0;
    for (const QByteArray& batch : telemetry.queuedBatches())
        queued += batch.size();
    double totalMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fill();
        state.ResumeTiming();
        const auto start = Clock::now();
        telemetry.flush();
        totalMs += msSince(start);
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    state.counters["frame_fraction"] = totalMs / double(state.iterations()) / kFrameMs;
    state.counters["queue_mib"] = double(queued) / (1024.0 * 1024.0);
    telemetry.setConsent(Telemetry::Consent::Denied);
    Telemetry::setClockForTest({});
    ryx::GatewayClient::restoreBuildEndpoint();
}
BENCHMARK(BM_FlushFullQueue)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    ryx::bench::useHome(home);
    QCoreApplication app(argc, argv);
    ryx::bench::nameApplication();
    return ryx::bench::runBenchmarks(argc, argv);
}
