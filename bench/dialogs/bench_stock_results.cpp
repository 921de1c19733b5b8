// What a page of stock-media hits costs the GUI thread: showResults with 20 tiles in the
// shown browser, the old tiles' deletion and the paint that follows. "of60Hz" is the share
// of a 60 Hz frame (printed as a rate: 100m is a tenth). The hits have no preview address,
// so nothing goes to the network.
#include "common/WidgetBenchMain.h"
#include "common/FrameShare.h"
#include "dialogs/PixabayBrowserDialog.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

QList<ryx::StockAsset> page(int count, int round)
{
    QList<ryx::StockAsset> assets;
    for (int n = 0; n < count; ++n) {
        ryx::StockAsset asset;
        asset.url = u"https://cdn.example.net/get/photo_%1_%2.jpg"_s.arg(round).arg(n);
        asset.tags = u"sky, <b>light</b> & clouds, sunrise %1"_s.arg(n);
        assets.append(asset);
    }
    return assets;
}

void BM_ShowResults(benchmark::State& state)
{
    const int tiles = int(state.range(0));
    ryx::PixabayBrowserDialog dialog(nullptr);
    dialog.show();
    QCoreApplication::processEvents();
    const QList<QList<ryx::StockAsset>> pages{page(tiles, 0), page(tiles, 1)};
    int round = 0;
    for (auto _ : state) {
        dialog.showResults(pages[round]);
        round = 1 - round;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_ShowResults)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
