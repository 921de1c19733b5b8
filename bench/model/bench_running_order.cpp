// A long service: 150 cues of 25 slides each, written to the store's compact JSON text
// (through a QJsonObject tree, and straight from the records as the store does) and read
// back, as the engine does on every running-order save and at start.
#include "model/JsonWriter.h"
#include "model/service/Cue.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

// Builds the same 3,750 slides on each call, so the benchmarks here all work on equal input.
QList<ryx::Cue> longService()
{
    QList<ryx::Cue> cues;
    for (int c = 0; c < 150; ++c) {
        ryx::Cue cue;
        cue.title = u"Cue %1"_s.arg(c);
        cue.kind = ryx::CueKind::Song;
        cue.transition = ryx::CueTransition{ryx::TransitionStyle::Crossfade, 400};
        for (int s = 0; s < 25; ++s) {
            ryx::Slide slide;
            // The labels cycle through Verse 1 to Verse 4, so slide 4 is "Verse 1" again and
            // labels repeat within a cue.
            slide.sectionLabel = u"Verse %1"_s.arg(s % 4 + 1);
            slide.lines = {u"Amazing grace, how sweet the sound"_s, u"That saved a wretch like me"_s,
                           u"I once was lost, but now am found"_s, u"Was blind, but now I see"_s};
            cue.slides.append(slide);
        }
        ryx::Arrangement arrangement;
        arrangement.name = u"Default"_s;
        // Lists the slide positions 0 to 24 once each, in their own order.
        for (int s = 0; s < 25; ++s)
            arrangement.order.append(s);
        cue.arrangements.append(arrangement);
        cues.append(cue);
    }
    return cues;
}

// Builds the complete object tree in memory before any text is produced, which is the cost the
// direct writer is compared with.
QByteArray write(const QList<ryx::Cue>& cues)
{
    QJsonArray array;
    for (const ryx::Cue& cue : cues)
        array.append(ryx::cueToJson(cue));
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// Text that does not parse gives a null document, whose array is empty, so the result is an empty
// list and not an error.
QList<ryx::Cue> read(const QByteArray& text)
{
    QList<ryx::Cue> cues;
    for (const QJsonValue& element : QJsonDocument::fromJson(text).array())
        cues.append(ryx::cueFromJson(element.toObject()));
    return cues;
}

void BM_WriteRunningOrder(benchmark::State& state)
{
    const QList<ryx::Cue> cues = longService();
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray text = write(cues);
        bytes = text.size();
        benchmark::DoNotOptimize(text.constData());
    }
    state.counters["bytes"] = double(bytes);
}

// The store's way: the same text written straight from the records, against the tree
// above measured in the same run.
void BM_WriteRunningOrderDirect(benchmark::State& state)
{
    const QList<ryx::Cue> cues = longService();
    using Clock = std::chrono::steady_clock;
    Clock::duration direct{};
    qint64 iterations = 0;
    qsizetype bytes = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        ryx::JsonWriter writer;
        writer.beginArray();
        for (const ryx::Cue& cue : cues)
            ryx::writeCueJson(writer, cue);
        writer.endArray();
        // Taking the finished text is part of the measured work, as the tree side also ends with a
        // complete string.
        const QString text = writer.takeText();
        direct += Clock::now() - start;
        ++iterations;
        // Counts UTF-16 units, not UTF-8 bytes as in BM_WriteRunningOrder, hence the different
        // counter name.
        bytes = text.size();
        benchmark::DoNotOptimize(text.constData());
    }
    // The tree runs after the library's loop, so the reported time covers the direct writer only.
    // It repeats the same number of iterations, which lets the two totals be divided without
    // averaging.
    Clock::duration tree{};
    for (qint64 i = 0; i < iterations; ++i) {
        const auto start = Clock::now();
        // write returns UTF-8, so the conversion is timed too and both sides end with a QString.
        const QString text = QString::fromUtf8(write(cues));
        tree += Clock::now() - start;
        benchmark::DoNotOptimize(text.constData());
    }
    state.counters["chars"] = double(bytes);
    // Below 1 the direct writer is faster: 30 ms against 60 ms gives 0.5.
    state.counters["x_tree"] = double(direct.count()) / double(tree.count());
}

void BM_ReadRunningOrder(benchmark::State& state)
{
    // The text is made once outside the loop, so only parsing and building the cues are timed.
    const QByteArray text = write(longService());
    for (auto _ : state) {
        const QList<ryx::Cue> cues = read(text);
        benchmark::DoNotOptimize(cues.constData());
    }
}

void BM_RoundTripRunningOrder(benchmark::State& state)
{
    QList<ryx::Cue> cues = longService();
    for (auto _ : state) {
        // Each round writes what the previous one read, so the input after the first round is the
        // reader's output and no longer the list from longService.
        cues = read(write(cues));
        benchmark::DoNotOptimize(cues.constData());
    }
}

} // namespace

BENCHMARK(BM_WriteRunningOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteRunningOrderDirect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRunningOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundTripRunningOrder)->Unit(benchmark::kMillisecond);
// The library's stock main creates no QCoreApplication, so a benchmark added here that needs one
// would also need its own main.
BENCHMARK_MAIN();
