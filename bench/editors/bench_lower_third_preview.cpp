// The lower-third preview at the form's size (448x252) painting one frame of a settled
// lower third: the backdrop and the compositor's scene over it. "of60Hz" is the share of a
// 60 Hz frame (16.7 ms) one paint takes (printed as a rate: 100m is a tenth). Wall-clock
// time: a frame is missed by the clock, not the CPU.
#include "common/WidgetBenchMain.h"
#include "common/FrameShare.h"
#include "editors/lowerthirds/LowerThirdPreview.h"
#include "output/overlays/OverlayCompositor.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

void BM_PreviewPaint(benchmark::State& state)
{
    LowerThirdPreview preview;
    preview.setFixedSize(448, 252);
    // A still clock keeps the lower third settled in its hold for every paint.
    preview.overlayCompositor()->setClock([] { return qint64(10'000'000); });
    preview.show();
    LowerThird lowerThird;
    lowerThird.title = u"Pastor Ann Miller"_s;
    lowerThird.subtitle = u"Senior Pastor, Grace Fellowship"_s;
    preview.setLowerThird(lowerThird);
    QElapsedTimer waited;
    waited.start();
    while (preview.layoutCount() == 0 && waited.elapsed() < 2000)
        QCoreApplication::processEvents();
    if (preview.layoutCount() == 0) {
        state.SkipWithError("the preview never laid the lower third out");
        return;
    }
    for (auto _ : state)
        preview.repaint();
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_PreviewPaint)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
