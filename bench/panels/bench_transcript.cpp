// What a partial transcript line costs the GUI thread in the output panel at its narrowest
// (448 px), with the paint that follows: detection sends one several times a second while
// someone speaks, and every one re-sets the whole shown text. The view holds the full 200
// final lines and stands at the bottom, so it follows each time. "of60Hz" is the share of
// a 60 Hz frame (printed as a rate: 100m is a tenth); every output and the interface share
// that frame.
#include "common/WidgetBenchMain.h"
#include "common/FrameShare.h"
#include "engine/KelvaneEngine.h"
#include "panels/output/OutputPanel.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kHostWidth = 448;

void runEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Range 0: the final lines shown above the partial one.
void BM_AppendPartialTranscript(benchmark::State& state)
{
    const int lines = int(state.range(0));
    ryx::KelvaneEngine engine;
    ryx::OutputPanel panel(&engine);
    panel.resize(kHostWidth, 900);
    panel.show();
    panel.setTranscriptListening(true);
    for (int line = 0; line < lines; ++line)
        panel.appendTranscript(
            u"Line %1: and we know that in all things God works for the good of those who love him"_s.arg(line), true);
    runEvents();

    // A partial line grows word by word as it is heard.
    const QString sentence = u"who have been called according to his purpose, for those he foreknew he also"_s;
    const QStringList words = sentence.split(u' ');
    int word = 0;
    for (auto _ : state) {
        word = word % words.size() + 1;
        panel.appendTranscript(words.first(word).join(u' '), false);
        runEvents();
    }
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_AppendPartialTranscript)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
