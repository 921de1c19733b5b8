// The phone remote's HTTP server: parsing a typical phone head as a multiple of finding its
// end; kept-alive 404 answers per second under wrk as a multiple of nginx on the same
// machine with the same wrk settings; and the largest gap of a 1 ms GUI-thread timer while
// 100 slow senders trickle one byte every 100 ms, as a fraction of a 16.7 ms frame.
#include "common/BenchMain.h"
#include "LoopbackNginx.h"
#include "remote/minihttp/HttpParse.h"
#include "remote/minihttp/Server.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace ryx::minihttp;

namespace {

const QByteArray kPhoneHead = "GET /preview/next.png?rev=42 HTTP/1.1\r\nHost: 192.168.1.20:7001\r\n"
                              "User-Agent: Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X)\r\n"
                              "Accept: image/avif,image/webp,image/png,*/*;q=0.8\r\nAccept-Language: en-GB\r\n"
                              "Accept-Encoding: gzip, deflate\r\nX-Device-Key: 3q2-7wAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\r\n"
                              "Connection: keep-alive\r\n\r\n";

// Times two loops of 1000 calls each with its own clock, since the library's per-iteration time
// would lump the search and the parse together. The search must scan the whole array, because the
// blank line it looks for occurs only at the very end of the head.
void BM_ParseHead(benchmark::State& state)
{
    const Limits limits;
    using Clock = std::chrono::steady_clock;
    double parse = 0, find = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < 1000; ++i)
            benchmark::DoNotOptimize(QByteArrayView(kPhoneHead).indexOf(QByteArrayView("\r\n\r\n")));
        find += std::chrono::duration<double>(Clock::now() - start).count();
        start = Clock::now();
        for (int i = 0; i < 1000; ++i) {
            ParseResult result = parseHead(kPhoneHead, limits);
            benchmark::DoNotOptimize(result);
        }
        parse += std::chrono::duration<double>(Clock::now() - start).count();
    }
    // Seconds over all iterations become microseconds per head: 0.004 s over 2 iterations is 0.004
    // / 2 / 1000 * 1e6 = 2. The ratio below needs no such division, as both sums cover the same
    // number of calls.
    state.counters["us_per_head"] = parse / double(state.iterations()) / 1000 * 1e6;
    state.counters["x_indexOf"] = parse / find;
}

// Runs wrk against the port while the event loop runs; returns requests per second.
double wrkRate(quint16 port)
{
    return ryx::bench::wrkRate({u"-t2"_s, u"-c16"_s, u"-d3s"_s, u"http://127.0.0.1:%1/missing"_s.arg(port)}, false);
}

// Measures the two servers one after the other so that they don't compete for the processor. Each
// rate is assigned, not summed, so with more than one iteration the counters would show the last
// pass only.
void BM_KeptAlive404(benchmark::State& state)
{
    double ours = 0, nginx = 0;
    for (auto _ : state) {
        Server server;
        // Port 0 lets the system pick a free port, which is read back through serverPort() for
        // wrk.
        if (!server.listen(QHostAddress::LocalHost, 0)) {
            state.SkipWithError("listen failed");
            return;
        }
        ours = wrkRate(server.serverPort());
        server.close();

        const ryx::bench::LoopbackNginx web(u"location / { return 404; }"_s);
        if (!web.started()) {
            state.SkipWithError("nginx did not start");
            return;
        }
        nginx = wrkRate(web.port());
    }
    state.counters["ours_per_s"] = ours;
    state.counters["nginx_per_s"] = nginx;
    state.counters["x_nginx"] = nginx > 0 ? ours / nginx : 0;
}

// The tick timer runs on the thread that pumps events here, so whatever holds that thread up shows
// as a longer distance between two ticks. The senders live in a separate process and cost this
// thread nothing but their traffic.
void BM_SlowSendersTimerGap(benchmark::State& state)
{
    double worstGapMs = 0;
    for (auto _ : state) {
        Server server;
        server.listen(QHostAddress::LocalHost, 0);
        QProcess clients;
        clients.start(u"/usr/bin/python3"_s, {QStringLiteral(KELVANE_BENCH_DATA "/slow_clients.py"),
                                               QString::number(server.serverPort()), u"100"_s, u"4"_s});
        QElapsedTimer clock;
        clock.start();
        qint64 last = -1;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            // The first second is connection set-up.
            if (last >= 0 && now > 1'000'000'000)
                worstGapMs = std::max(worstGapMs, double(now - last) / 1e6);
            last = now;
        });
        tick.start(1);
        while (clients.state() != QProcess::NotRunning)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.counters["connections"] = server.connectionCount();
    }
    state.counters["worst_gap_ms"] = worstGapMs;
    // A worst gap of 15 ms gives 15 / 16.7, about 0.9 of a frame.
    state.counters["frame_fraction"] = worstGapMs / 16.7;
}

} // namespace

BENCHMARK(BM_ParseHead);
BENCHMARK(BM_KeptAlive404)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlowSendersTimerGap)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Timers, sockets and QProcess need an application object, so it exists before any benchmark
    // runs.
    QCoreApplication app(argc, argv);
    return ryx::bench::runBenchmarks(argc, argv);
}
