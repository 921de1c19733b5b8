// The presentation and theme readers over large generated documents, each as a multiple of
// a plain wire walk of the same bytes, with the peak heap of a read as a multiple of the
// input. The walk does not enter RTF, so a presentation read is also shown against the RTF
// text conversion of its documents alone.
#include "common/HeapBytes.h"
#include "common/PlainWireWalk.h"
#include "import/PresentationWriter.h"
#include "import/propresenter/Presentation.h"
#include "import/propresenter/RtfText.h"
#include "import/propresenter/ThemeReader.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace ryx::propresenter;
using namespace ryx::test;

namespace {

using Clock = std::chrono::steady_clock;

// 3,000 cues of about 10 KiB of RTF each (four levels below the cue) in 300 groups of ten:
// about 30 MiB.
const QByteArray& largePresentation()
{
    static const QByteArray bytes = [] {
        QStringList lines;
        for (int i = 0; lines.join(u'\n').size() < 9500; ++i)
            lines.append(QStringLiteral("Amazing grace how sweet the sound that saved a wretch like me %1").arg(i));
        const QByteArray rtf = rtfDocument(lines, "\\fs96\\cf1\\qc", "\\red255\\green255\\blue255;");
        PresentationWriter presentation;
        presentation.identifier(QStringLiteral("9A1F2C3D-4B5E-4F60-8172-93A4B5C6D7E8"))
            .name(QStringLiteral("Large"));
        for (int group = 0; group < 300; ++group) {
            QStringList members;
            for (int cue = 0; cue < 10; ++cue)
                members.append(QStringLiteral("cue-%1-%2").arg(group).arg(cue));
            presentation.group(QStringLiteral("Verse %1").arg(group % 7), members, colourMessage(1.0f, 0.5f, 0.0f));
        }
        for (int group = 0; group < 300; ++group) {
            for (int cue = 0; cue < 10; ++cue)
                presentation.cue(cueWithRtf(QStringLiteral("cue-%1-%2").arg(group).arg(cue), {rtf}));
        }
        return presentation.bytes();
    }();
    return bytes;
}

// Slides of a dozen elements each, some sized by RTF, some by a stored double: 1 MiB.
const QByteArray& largeTheme()
{
    static const QByteArray bytes = [] {
        const QByteArray colours = "\\red255\\green0\\blue0;";
        const QByteArray stored = QByteArray(40, '\x01') + doubleBytes(48.0) + QByteArray(40, '\x02');
        WireWriter theme;
        for (int slide = 0; theme.bytes().size() < 1024 * 1024; ++slide) {
            WireWriter one;
            one.messageField(1, identifierMessage(QStringLiteral("slide-%1").arg(slide)));
            for (int element = 0; element < 12; ++element) {
                const QString name = element % 3 == 0 ? QStringLiteral("Lyrics") : QStringLiteral("Caption %1").arg(element);
                if (element % 4 == 3)
                    one.messageField(4, themeElement(name, {}, WireWriter().bytesField(9, stored)));
                else
                    one.messageField(4, themeElement(name, {rtfDocument({name}, "\\fs" + QByteArray::number(40 + 8 * element) + "\\cf1", colours)}));
            }
            theme.messageField(3, one);
        }
        return theme.bytes();
    }();
    return bytes;
}

template <typename Run>
void measureAgainstWalk(benchmark::State& state, const QByteArray& input, Run run)
{
    double reference = ryx::bench::plainWireWalkSeconds(input);
    double seconds = 0;
    qint64 iterations = 0;
    std::size_t peak = 0;
    for (auto _ : state) {
        reference = std::min(reference, ryx::bench::plainWireWalkSeconds(input));
        const std::size_t base = ryx::bench::heapBytesInUse();
        ryx::bench::resetPeakHeapBytes();
        const auto start = Clock::now();
        run(input);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        peak = std::max(peak, ryx::bench::peakHeapBytes() - base);
        ++iterations;
    }
    const double each = seconds / double(iterations);
    state.counters["input_MiB"] = double(input.size()) / (1024.0 * 1024.0);
    state.counters["ms"] = each * 1e3;
    state.counters["reference_ms"] = reference * 1e3;
    state.counters["x_reference"] = each / reference;
    if (ryx::bench::heapByteCounterIsLive())
        state.counters["peak_heap_x_input"] = double(peak) / double(input.size());
}

// The RTF text conversion alone, over the documents of the presentation collected
// beforehand: the part of a read the reader cannot avoid.
double rtfLinesSeconds(const QList<QByteArray>& documents)
{
    const auto start = Clock::now();
    qsizetype lines = 0;
    for (const QByteArray& rtf : documents)
        lines += rtfToLines(rtf).size();
    benchmark::DoNotOptimize(lines);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_ReadPresentation(benchmark::State& state)
{
    const QList<QByteArray> documents = collectRtf(largePresentation(), kRtfSearchDepth);
    double textOnly = rtfLinesSeconds(documents);
    double seconds = 0;
    qint64 iterations = 0;
    measureAgainstWalk(state, largePresentation(), [&](const QByteArray& bytes) {
        const auto start = Clock::now();
        const PresentationImport result = readPresentation(bytes, QString(), 2);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        ++iterations;
        if (!result.ok)
            state.SkipWithError("the presentation did not read");
        benchmark::DoNotOptimize(result.cue.slides.size());
    });
    for (int i = 0; i < 2; ++i)
        textOnly = std::min(textOnly, rtfLinesSeconds(documents));
    state.counters["rtf_lines_ms"] = textOnly * 1e3;
    state.counters["x_rtf_lines"] = seconds / double(iterations) / textOnly;
}

void BM_ReadTheme(benchmark::State& state)
{
    measureAgainstWalk(state, largeTheme(), [&](const QByteArray& bytes) {
        const ThemeImport result = readTheme(bytes, QStringLiteral("Large"));
        if (!result.ok)
            state.SkipWithError("the theme did not read");
        benchmark::DoNotOptimize(result.theme.lineFontSize);
    });
}

} // namespace

BENCHMARK(BM_ReadPresentation)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadTheme)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_MAIN();
