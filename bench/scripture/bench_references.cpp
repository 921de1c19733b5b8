// The reference finder on what it is given live: sermon-like transcript lines of 300 to 600
// characters with 0 to 3 references (p50 and p99 of one search against a 3 ms budget),
// the first-use build of its tables and patterns, and a pasted 13 KB bulletin.
#include "common/BenchMain.h"
#include "scripture/references/ScriptureReferenceFinder.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr double kBudgetSeconds = 0.003;
double g_firstUseSeconds = 0;

const QStringList kWords = {
    u"and"_s, u"the"_s, u"grace"_s, u"of"_s, u"god"_s, u"is"_s, u"with"_s, u"us"_s, u"today"_s,
    u"we"_s, u"read"_s, u"that"_s, u"love"_s, u"never"_s, u"fails"_s, u"church"_s, u"family"_s,
    u"let"_s, u"turn"_s, u"our"_s, u"hearts"_s, u"to"_s, u"him"_s, u"who"_s, u"first"_s, u"loved"_s,
    u"march"_s, u"mark"_s, u"this"_s, u"act"_s, u"of"_s, u"faith"_s, u"in"_s, u"chapter"_s,
    u"verse"_s, u"three"_s, u"hope"_s, u"song"_s, u"songs"_s, u"praise"_s, u"amen"_s, u"said"_s,
    u"john"_s, u"peter"_s, u"remember"_s, u"number"_s, u"one"_s, u"root"_s, u"people"_s,
};

const QStringList kReferences = {
    u"John 3:16"_s, u"Romans 8:28"_s, u"first Corinthians 13:4-7"_s, u"psalm twenty three"_s,
    u"Isaiah chapter forty verse thirty one"_s, u"Génesis 1:1"_s, u"primera de corintios 13"_s,
    u"Philippians 4 13"_s, u"Jude verse 3"_s, u"john 316"_s, u"Hebrews 11.1"_s,
    u"segunda de reyes 2"_s, u"Mateo 5:3-12"_s, u"Revelation 21:4"_s, u"Micah 6:8"_s,
    u"Ephesians two eight"_s, u"second Timothy 3:16"_s, u"Proverbs 3:5\u20136"_s,
};

QString sermonLine(QRandomGenerator& random)
{
    const int length = 300 + random.bounded(301);
    const int references = random.bounded(4);
    QStringList parts;
    qsizetype size = 0;
    QList<int> positions;
    for (int i = 0; i < references; ++i)
        positions.append(random.bounded(length));
    std::sort(positions.begin(), positions.end());
    while (size < length) {
        QString word = kWords[random.bounded(kWords.size())];
        if (!positions.isEmpty() && size >= positions.first()) {
            word = kReferences[random.bounded(kReferences.size())];
            positions.removeFirst();
        }
        size += word.size() + 1;
        parts.append(word);
    }
    QString line = parts.join(u' ');
    line.truncate(length);
    return line;
}

QStringList sermonLines(int count)
{
    QRandomGenerator random(2026);
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(sermonLine(random));
    return lines;
}

QString bulletin()
{
    QRandomGenerator random(13);
    QString text;
    int item = 1;
    while (text.size() < 13 * 1024) {
        text += u"%1. Reading: %2\n"_s.arg(item++).arg(kReferences[random.bounded(kReferences.size())]);
        text += sermonLine(random) + u'\n';
        text += u"Hymn %1 \u2014 Sunday worship, Welcome Team, Coffee after the service.\n"_s.arg(random.bounded(500));
    }
    text.truncate(13 * 1024);
    return text;
}

void BM_FindInSermonLine(benchmark::State& state)
{
    const QStringList lines = sermonLines(2000);
    std::vector<double> seconds;
    seconds.reserve(size_t(lines.size()));
    qsizetype found = 0;
    for (auto _ : state) {
        seconds.clear();
        for (const QString& line : lines) {
            const auto start = std::chrono::steady_clock::now();
            const QList<ryx::ScriptureReference> references = ryx::ScriptureReferenceFinder::find(line);
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            found += references.size();
            benchmark::DoNotOptimize(references.constData());
        }
    }
    std::sort(seconds.begin(), seconds.end());
    const auto quantile = [&seconds](double q) { return seconds[size_t(q * double(seconds.size() - 1))]; };
    state.counters["p50_of_3ms"] = quantile(0.5) / kBudgetSeconds;
    state.counters["p99_of_3ms"] = quantile(0.99) / kBudgetSeconds;
    state.counters["max_of_3ms"] = seconds.back() / kBudgetSeconds;
    state.counters["refs_per_line"] = double(found) / double(lines.size()) / double(state.iterations());
}

void BM_FirstUseBuild(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(g_firstUseSeconds);
    state.counters["of_3ms"] = g_firstUseSeconds / kBudgetSeconds;
}

void BM_FindInBulletin(benchmark::State& state)
{
    const QString text = bulletin();
    qsizetype found = 0;
    for (auto _ : state) {
        const QList<ryx::ScriptureReference> references = ryx::ScriptureReferenceFinder::find(text);
        found = references.size();
        benchmark::DoNotOptimize(references.constData());
    }
    state.counters["chars"] = double(text.size());
    state.counters["references"] = double(found);
}

} // namespace

BENCHMARK(BM_FirstUseBuild)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindInSermonLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindInBulletin)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The tables and patterns are built by the first search of the process.
    QElapsedTimer timer;
    timer.start();
    benchmark::DoNotOptimize(ryx::ScriptureReferenceFinder::find(u"john 3:16"_s).size());
    g_firstUseSeconds = double(timer.nsecsElapsed()) / 1e9;

    return ryx::bench::runBenchmarks(argc, argv);
}
