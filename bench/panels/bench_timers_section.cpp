// What the TIMERS page's refresh costs the GUI thread, with the paint that follows, in a
// visible 448 px host: it runs every second while the page is open. 150 cues, 40 of them
// advancing by themselves, one of those live with its deadline pending, and the speaker
// countdown running. "of60Hz" is the share of a 60 Hz frame (printed as a rate: 100m is a
// tenth); every output and the interface share that frame.
#include "common/BenchMain.h"
#include "common/FrameShare.h"
#include "engine/KelvaneEngine.h"
#include "panels/output/pages/TimersSection.h"
#include "render/widgets/Fonts.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kHostWidth = 448;
constexpr int kCues = 150;
constexpr int kAutoAdvancing = 40;

void runEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QList<ryx::Cue> runningOrder()
{
    QList<ryx::Cue> cues;
    for (int i = 0; i < kCues; ++i) {
        ryx::Cue cue;
        cue.title = u"Cue %1 of the morning service"_s.arg(i);
        cue.kind = ryx::CueKind(i % 11);
        // Spread over the order: every 150/40th cue advances by itself.
        if (i * kAutoAdvancing / kCues != (i + 1) * kAutoAdvancing / kCues)
            cue.autoAdvanceSeconds = 15 + i;
        ryx::Slide slide;
        slide.lines = {u"Slide of cue %1"_s.arg(i)};
        cue.slides = {slide};
        cues.append(cue);
    }
    return cues;
}

// Range 0: the usual tick, nothing but the clock changed; range 1: a cue's title changed
// before every tick, so the auto-advance list is built anew each time.
void BM_TimersRefresh(benchmark::State& state)
{
    const bool edited = state.range(0) == 1;
    ryx::KelvaneEngine engine;
    engine.runningOrder = runningOrder();
    int live = 0;
    while (engine.runningOrder.at(live).autoAdvanceSeconds <= 0)
        ++live;
    engine.goLiveAt(live, 0);
    engine.restartAutoAdvance();
    engine.startCountdown(25 * 60, 1, u"Sermon"_s);
    if (!engine.autoAdvanceDeadline.isValid() || engine.countdown.active == false) {
        state.SkipWithError("the fixture has no pending auto-advance or countdown");
        return;
    }

    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* page = new ryx::TimersSection(&engine, &host);
    layout->addWidget(page);
    host.resize(kHostWidth, 2400);
    host.show();
    runEvents();

    int edit = 0;
    for (auto _ : state) {
        if (edited)
            engine.runningOrder[live].title = u"Walk-in loop %1"_s.arg(++edit);
        page->refresh();
        runEvents();
    }
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_TimersRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    ryx::bench::useHome(home);
    QApplication app(argc, argv);
    ryx::bench::nameApplication();
    ryx::registerBundledFonts();
    return ryx::bench::runBenchmarks(argc, argv);
}
