// The document readers over a large presentation-like message: the owning parse with the
// field helpers, and the RTF collection, each as a multiple of a plain wire walk of the
// same bytes (read keys and lengths, descend into every payload, copy nothing), with the
// peak heap of each as a multiple of the input; and the RTF text reader as a multiple of
// copying the same bytes.
#include "common/HeapBytes.h"
#include "common/PlainWireWalk.h"
#include "import/WireWriter.h"
#include "import/propresenter/ProtobufWire.h"
#include "import/propresenter/RtfText.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <functional>

using namespace ryx::propresenter;
using ryx::test::WireWriter;

namespace {

using Clock = std::chrono::steady_clock;

QByteArray slideRtf(int i)
{
    return QByteArray(R"({\rtf1\ansi{\fonttbl{\f0 Helvetica;}}{\colortbl;\red255\green255\blue255;})"
                      R"(\cf1\fs96\qc Amazing grace how sweet the sound\par That saved a wretch like me )")
           + QByteArray::number(i) + "}";
}

// Slides of four levels each (slide, element, text, rtf) grouped in cues, wrapped in two
// outer levels: about 32 MiB.
const QByteArray& largeMessage()
{
    static const QByteArray message = [] {
        WireWriter cues;
        int slide = 0;
        while (cues.bytes().size() < 32 * 1024 * 1024) {
            WireWriter cue;
            cue.bytesField(1, "cue-uuid-0123456789abcdef").bytesField(2, "Verse 1");
            for (int s = 0; s < 16; ++s, ++slide) {
                WireWriter text;
                text.bytesField(3, slideRtf(slide)).varintField(4, 1).fixed32Field(5, 0x3f800000);
                WireWriter element;
                element.bytesField(1, "element-name").messageField(2, text).fixed64Field(6, 42);
                WireWriter oneSlide;
                oneSlide.messageField(1, element).varintField(2, slide);
                cue.messageField(3, oneSlide);
            }
            cues.messageField(7, cue);
        }
        WireWriter presentation;
        presentation.bytesField(1, "Presentation").messageField(9, cues);
        return WireWriter().messageField(2, presentation).bytes();
    }();
    return message;
}

// The reading pattern of the format readers: the owning parse of the top level, then
// nested messages walked as views with the helpers on each payload.
std::size_t descend(QByteArrayView buffer, int depth)
{
    std::size_t seen = std::size_t(stringField(buffer, 1).size());
    walkMessage(buffer, [&](const WireFieldView& field) {
        ++seen;
        if (field.kind != WireKind::Bytes || field.bytes.startsWith("{\\rtf") || depth >= 24)
            return;
        if (field.number == 2) // a text element: its RTF document
            seen += std::size_t(repeatedBytes(field.bytes, 3).size());
        seen += descend(field.bytes, depth + 1);
    });
    return seen;
}

std::size_t readLikeAnImporter(const QByteArray& message)
{
    const auto fields = parseMessage(message);
    if (!fields)
        return 0;
    std::size_t seen = fields->size();
    for (const WireField& field : *fields) {
        if (field.kind == WireKind::Bytes)
            seen += descend(field.bytes, 1);
    }
    return seen;
}

void report(benchmark::State& state, double seconds, qint64 iterations, double referenceSeconds,
            std::size_t peak, qsizetype inputBytes)
{
    const double each = seconds / double(iterations);
    state.counters["ms"] = each * 1e3;
    state.counters["reference_ms"] = referenceSeconds * 1e3;
    state.counters["x_reference"] = each / referenceSeconds;
    if (ryx::bench::heapByteCounterIsLive())
        state.counters["peak_heap_x_input"] = double(peak) / double(inputBytes);
}

template <typename Run>
void measureAgainstWalk(benchmark::State& state, Run run)
{
    const QByteArray& message = largeMessage();
    double reference = ryx::bench::plainWireWalkSeconds(message);
    double seconds = 0;
    qint64 iterations = 0;
    std::size_t peak = 0;
    for (auto _ : state) {
        reference = std::min(reference, ryx::bench::plainWireWalkSeconds(message));
        const std::size_t base = ryx::bench::heapBytesInUse();
        ryx::bench::resetPeakHeapBytes();
        const auto start = Clock::now();
        run(message);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        peak = std::max(peak, ryx::bench::peakHeapBytes() - base);
        ++iterations;
    }
    report(state, seconds, iterations, reference, peak, message.size());
}

void BM_ParseWithHelpers(benchmark::State& state)
{
    measureAgainstWalk(state, [](const QByteArray& m) { benchmark::DoNotOptimize(readLikeAnImporter(m)); });
}

void BM_CollectRtf(benchmark::State& state)
{
    measureAgainstWalk(state, [](const QByteArray& m) {
        const QList<QByteArray> documents = collectRtf(m, kRtfSearchDepth);
        benchmark::DoNotOptimize(documents.size());
    });
}

void BM_RtfToLines(benchmark::State& state)
{
    QByteArray rtf = R"({\rtf1\ansi{\fonttbl{\f0 Helvetica;}}{\colortbl;\red255\green255\blue255;}\cf1\fs96 )";
    while (rtf.size() < 4 * 1024 * 1024)
        rtf += R"(Amazing grace how sweet the sound\line that saved a wretch like me\par I once was lost )"
               R"(but now am found, was blind but now I see \u8217? caf\'e9 \'e2\'80\'99\par )";
    rtf += "}";
    QByteArray copy(rtf.size(), Qt::Uninitialized);
    double seconds = 0, copySeconds = 1e9;
    qint64 iterations = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        std::memcpy(copy.data(), rtf.constData(), std::size_t(rtf.size()));
        benchmark::DoNotOptimize(copy.data());
        copySeconds = std::min(copySeconds, std::chrono::duration<double>(Clock::now() - start).count());
        start = Clock::now();
        benchmark::DoNotOptimize(rtfToLines(rtf).size());
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        ++iterations;
    }
    state.counters["ms"] = seconds / double(iterations) * 1e3;
    state.counters["x_copy"] = seconds / double(iterations) / copySeconds;
}

} // namespace

BENCHMARK(BM_ParseWithHelpers)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CollectRtf)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RtfToLines)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_MAIN();
