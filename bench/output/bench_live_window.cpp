// What one repaint of the audience window costs at 1080p with a text slide at rest and a
// lower third halfway through its entrance: canvas, the three overlay layers and the
// output grade, rendered as the display would be. "of60Hz" is the share of a 60 Hz frame
// (printed as a rate: 100m is a tenth).
#include "common/WidgetBenchMain.h"
#include "common/FrameShare.h"
#include "engine/KelvaneEngine.h"
#include "output/ScreenScene.h"
#include "output/windows/LiveOutputWindow.h"
#include "render/widgets/Fonts.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void BM_LiveWindowRepaintEnteringLowerThird(benchmark::State& state)
{
    qint64 now = 1'000'000;
    ryx::KelvaneEngine engine;
    engine.clock = [&now] { return now; };
    ryx::Screen screen;
    screen.id = u"main"_s;
    screen.outputAssignments = {{u"audience"_s, {}}};
    engine.screenModel.screens = {screen};

    ryx::Cue cue;
    cue.title = u"Welcome"_s;
    ryx::Slide slide;
    slide.lines = {u"Welcome to our morning service"_s, u"Please find a seat"_s};
    cue.slides = {slide};
    engine.runningOrder = {cue};
    engine.goLiveAt(0, 0);

    ryx::LiveOutputWindow window(&engine);
    window.resize(1920, 1080);
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    now += 10'000; // the slide's crossfade is long over
    window.render(&frame);

    ryx::LowerThird lowerThird;
    lowerThird.id = u"lt"_s;
    lowerThird.title = u"Anna Berg"_s;
    lowerThird.subtitle = u"Worship leader, St Mary's"_s;
    engine.lowerThirds = {lowerThird};
    engine.onAirLowerThirdId = lowerThird.id;
    engine.lowerThirdShownAtMs = now;
    emit engine.lowerThirdStateChanged();
    const ryx::Scene scene = ryx::buildScreenScene(engine, u"main"_s, true, true);
    if (scene.isEmpty() || scene.last().layout.inDuration <= 0) {
        state.SkipWithError("the lower third has no entrance");
        return;
    }
    now += qint64(scene.last().layout.inDuration * 500); // halfway in

    for (auto _ : state) {
        window.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_LiveWindowRepaintEnteringLowerThird)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
