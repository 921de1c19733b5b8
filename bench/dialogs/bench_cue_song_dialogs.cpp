// What the song dialog's section preview and the cue dialog's save cost the GUI thread.
// The preview runs once per event-loop pass after the lyrics change: a typed song of 60
// lines, and a pasted text of 100,000 lines. The cue save builds 2,000 slides from the
// slides text and hands the cue to the engine, which writes the running order. "of60Hz"
// is the share of a 60 Hz frame (printed as a rate: 100m is a tenth).
#include "common/WidgetBenchMain.h"
#include "common/FrameShare.h"
#include "dialogs/AddCueDialog.h"
#include "dialogs/CreateSongDialog.h"
#include "engine/KelvaneEngine.h"

#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Sections of a header, three lyric lines and a blank line: `lines` lines in all.
QString lyricsOf(int lines)
{
    QString text;
    for (int i = 0; i < lines; ++i) {
        switch (i % 5) {
        case 0:
            text += u"Verse %1\n"_s.arg(i / 5 + 1);
            break;
        case 4:
            text += u'\n';
            break;
        default:
            text += u"Amazing grace how sweet the sound line %1\n"_s.arg(i);
        }
    }
    return text;
}

void BM_SongPreview(benchmark::State& state)
{
    ryx::KelvaneEngine engine;
    ryx::CreateSongDialog dialog(&engine);
    auto* lyrics = dialog.findChild<QPlainTextEdit*>();
    lyrics->setPlainText(lyricsOf(int(state.range(0))));
    QCoreApplication::processEvents();
    for (auto _ : state)
        dialog.updateSectionPreview();
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_SongPreview)->Arg(60)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_CommitCue(benchmark::State& state)
{
    const int blocks = int(state.range(0));
    QString text;
    for (int i = 0; i < blocks; ++i)
        text += u"Line one of slide %1\nLine two of slide %1\n\n"_s.arg(i);
    ryx::KelvaneEngine engine;
    engine.runningOrder.clear();
    ryx::AddCueDialog dialog(&engine);
    dialog.findChildren<QPlainTextEdit*>().first()->setPlainText(text);
    for (auto _ : state) {
        dialog.commitCue();
        state.PauseTiming();
        if (engine.runningOrder.size() != 1 || engine.runningOrder.first().slides.size() != blocks) {
            state.SkipWithError(qPrintable(u"the cue did not arrive whole: %1 cues, %2 slides"_s.arg(
                engine.runningOrder.size()).arg(engine.runningOrder.value(0).slides.size())));
            break;
        }
        engine.runningOrder.clear();
        state.ResumeTiming();
    }
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_CommitCue)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
