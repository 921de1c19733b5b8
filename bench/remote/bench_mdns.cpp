// The responder's query check over a typical query of four compressed questions (the
// service type, the instance, its host and another service), as a multiple of searching
// the same bytes for the service label, which is all a check without parsing would do.
#include "remote/MdnsMessage.h"
#include "remote/MdnsResponder.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

QByteArray fourQuestions()
{
    auto put16 = [](QByteArray& out, quint16 v) { out.append(char(v >> 8)).append(char(v & 0xFF)); };
    QByteArray q;
    for (quint16 v : {0, 0, 4, 0, 0, 0})
        put16(q, v);
    // other._ryxremote._tcp.local, the labels after "other" shared by the rest.
    q += QByteArray("\x05other\x0a_ryxremote\x04_tcp\x05local", 28);
    q.append('\0');
    put16(q, 33);
    put16(q, 1);
    q += "\xc0\x12"; // _ryxremote._tcp.local
    put16(q, 12);
    put16(q, 1);
    q += QByteArray("\x0bryx-windows\xc0\x22", 14); // ryx-windows.local
    put16(q, 1);
    put16(q, 1);
    q += QByteArray("\x05_http\xc0\x1d", 8); // _http._tcp.local
    put16(q, 12);
    put16(q, 1);
    return q;
}

void BM_QueryCheck(benchmark::State& state)
{
    const QByteArray query = fourQuestions();
    if (!ryx::parseMdnsMessage(query) || ryx::parseMdnsMessage(query)->questions.size() != 4) {
        state.SkipWithError("the query does not parse");
        return;
    }
    constexpr int kRounds = 20000;
    double parseSeconds = 0, searchSeconds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < kRounds; ++i)
            benchmark::DoNotOptimize(ryx::parseMdnsMessage(query)->questions.size());
        parseSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        start = Clock::now();
        for (int i = 0; i < kRounds; ++i)
            benchmark::DoNotOptimize(query.indexOf("_ryxremote"));
        searchSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    const double rounds = double(state.iterations()) * kRounds;
    state.counters["parse_us"] = parseSeconds / rounds * 1e6;
    state.counters["indexOf_us"] = searchSeconds / rounds * 1e6;
    state.counters["x_indexOf"] = parseSeconds / searchSeconds;
}

} // namespace

BENCHMARK(BM_QueryCheck)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_MAIN();
