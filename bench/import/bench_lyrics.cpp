// The lyric readers over 1 MiB of lyrics: parseChordPro on ChordPro text (section directives,
// inline chords, comments) and SongSelectTextParser::parse on SongSelect text (headings,
// lyric lines, the footer), each as a multiple of QString::split into lines of the same
// text, the part no line-based reader can avoid.
#include "import/ChordPro.h"
#include "import/SongSelectTextParser.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;
constexpr qsizetype kLyricBytes = 1024 * 1024;

const QString& chordProText()
{
    static const QString text = [] {
        QString out = u"{title: Amazing Grace}\n{artist: John Newton}\n"_s;
        for (int stanza = 0; out.size() * 2 < kLyricBytes; ++stanza) {
            out += (stanza % 2 ? u"{start_of_chorus}\n"_s : u"{start_of_verse: Verse %1}\n"_s.arg(stanza));
            out += u"[G]Amazing [G7]grace how [C]sweet the [G]sound\n"
                   u"That [G]saved a [Em]wretch like [D]me\n"
                   u"{comment: Slowly}\n\n"
                   u"I [G]once was [G7]lost but [C]now am [G]found\n"
                   u"Was [G]blind but [D]now I [G]see\n"_s;
            out += (stanza % 2 ? u"{end_of_chorus}\n\n"_s : u"{end_of_verse}\n\n"_s);
        }
        return out;
    }();
    return text;
}

const QString& songSelectText()
{
    static const QString text = [] {
        QString out = u"Amazing Grace\n\n"_s;
        for (int stanza = 0; out.size() * 2 < kLyricBytes; ++stanza) {
            out += (stanza % 2 ? u"Chorus\n"_s : u"Verse %1\n"_s.arg(stanza));
            out += u"Amazing grace how sweet the sound\nThat saved a wretch like me\n"
                   u"I once was lost but now am found\nWas blind but now I see\n\n"_s;
        }
        out += u"CCLI Song # 22025\nJohn Newton\n\u00a9 Words: Public Domain\n"
               u"For use solely with the SongSelect\u00ae Terms of Use. All rights reserved. www.ccli.com\n"
               u"CCLI License # 12345\n"_s;
        return out;
    }();
    return text;
}

double splitSeconds(const QString& text)
{
    const auto start = Clock::now();
    const QStringList lines = text.split(u'\n');
    benchmark::DoNotOptimize(lines.size());
    return std::chrono::duration<double>(Clock::now() - start).count();
}

template <typename Parse>
void measureAgainstSplit(benchmark::State& state, const QString& text, Parse parse)
{
    double reference = 1e9;
    double best = 1e9;
    qsizetype produced = 0;
    for (auto _ : state) {
        reference = std::min(reference, splitSeconds(text));
        const auto start = Clock::now();
        produced = parse(text);
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (produced <= 1)
        state.SkipWithError("the reader found no stanzas");
    state.counters["text_kib"] = double(text.size() * 2) / 1024;
    state.counters["stanzas"] = double(produced);
    state.counters["ms"] = best * 1e3;
    state.counters["split_ms"] = reference * 1e3;
    state.counters["x_split"] = best / reference;
}

void BM_ParseChordPro(benchmark::State& state)
{
    measureAgainstSplit(state, chordProText(),
                        [](const QString& text) { return ryx::parseChordPro(text).slides.size(); });
}

void BM_SongSelectParse(benchmark::State& state)
{
    measureAgainstSplit(state, songSelectText(), [](const QString& text) {
        return ryx::SongSelectTextParser::parse(text).song.sections.size();
    });
}

} // namespace

BENCHMARK(BM_ParseChordPro)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SongSelectParse)->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK_MAIN();
