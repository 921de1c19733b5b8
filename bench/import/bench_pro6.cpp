// The older presentation document scan over 10 MiB of generated XML, as a multiple of a bare
// QXmlStreamReader token loop over the same text: what the group bookkeeping, the base64
// and the RTF text conversion add to the XML reading the scan cannot avoid. The base64 and
// RTF conversion of the same texts alone is shown beside it.
#include "import/Pro6Fixtures.h"
#include "import/propresenter/Pro6Document.h"
#include "import/propresenter/RtfText.h"

#include <benchmark/benchmark.h>

#include <QXmlStreamReader>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;
using namespace ryx::propresenter;
using namespace ryx::test;

namespace {

using Clock = std::chrono::steady_clock;

// Groups of eight text elements of four lyric lines each, half carrying their RTF in an
// attribute, half in a child wrapped at 76 columns, until the text reaches 10 MiB.
struct Large {
    QString text;
    QList<QByteArray> base64; // every text element's RTF, unwrapped
};

const Large& largeDocument()
{
    static const Large large = [] {
        Large made;
        const qsizetype target = 10 * 1024 * 1024;
        QString body;
        for (int group = 0; body.size() < target; ++group) {
            QStringList elements;
            for (int element = 0; element < 8; ++element) {
                QStringList lines;
                for (int line = 0; line < 4; ++line)
                    lines.append(u"Amazing grace how sweet the sound that saved %1 %2 %3"_s.arg(group)
                                     .arg(element)
                                     .arg(line));
                const QByteArray rtf = pro6Rtf(lines);
                made.base64.append(rtf.toBase64());
                elements.append(element % 2 ? pro6TextChild(wrappedBase64(rtf))
                                            : pro6TextAttribute(QString::fromLatin1(rtf.toBase64())));
            }
            body += pro6Group(u"Verse %1"_s.arg(group % 7), elements);
        }
        made.text = pro6Document(body, u"CCLISongTitle=\"Large\""_s);
        return made;
    }();
    return large;
}

double rtfLinesSeconds(const QList<QByteArray>& texts)
{
    const auto start = Clock::now();
    qsizetype lines = 0;
    for (const QByteArray& text : texts)
        lines += rtfToLines(QByteArray::fromBase64(text)).size();
    benchmark::DoNotOptimize(lines);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double tokenLoopSeconds(const QString& text)
{
    const auto start = Clock::now();
    QXmlStreamReader reader(text);
    qsizetype tokens = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        ++tokens;
    }
    benchmark::DoNotOptimize(tokens);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_ParsePro6Xml(benchmark::State& state)
{
    const QString& text = largeDocument().text;
    double reference = tokenLoopSeconds(text);
    double textOnly = rtfLinesSeconds(largeDocument().base64);
    double seconds = 0;
    qint64 iterations = 0;
    qsizetype slides = 0;
    for (auto _ : state) {
        reference = std::min(reference, tokenLoopSeconds(text));
        textOnly = std::min(textOnly, rtfLinesSeconds(largeDocument().base64));
        const auto start = Clock::now();
        const Pro6Document document = parsePro6Xml(text);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        ++iterations;
        if (!document.ok || document.slides.size() < 2)
            state.SkipWithError("the document did not read");
        slides = document.slides.size();
    }
    const double each = seconds / double(iterations);
    state.counters["input_MiB"] = double(text.size()) / (1024.0 * 1024.0);
    state.counters["slides"] = double(slides);
    state.counters["ms"] = each * 1e3;
    state.counters["token_loop_ms"] = reference * 1e3;
    state.counters["x_token_loop"] = each / reference;
    state.counters["rtf_lines_ms"] = textOnly * 1e3;
}

} // namespace

BENCHMARK(BM_ParsePro6Xml)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
