// One rebuild of the Looks page's theme gallery with 200 themes: the tiles emptied and
// made again, the deferred deletion of the old ones, the layout and the paint at 1280x720.
// "activate" is a plain click's path: the engine makes another theme active, stores its id
// and announces it, and the gallery follows; "rebuild" is the gallery's rebuild alone, as
// after any change of the theme list. "of60Hz" is the share of a 60 Hz frame (16.7 ms;
// shown with an "s": 0.1s is a tenth).
#include "common/WidgetBenchMain.h"
#include "common/FrameShare.h"

#include "engine/KelvaneEngine.h"
#include "model/theme/Theme.h"
#include "workspaces/looks/LooksWorkspace.h"

#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void BM_LooksGalleryRebuild(benchmark::State& state)
{
    const bool activate = state.range(0) == 1;
    ryx::KelvaneEngine engine;
    // Written in place, without the save: the store is not what is measured here.
    engine.themes.clear();
    for (int i = 0; i < 200; ++i) {
        ryx::Theme theme;
        theme.name = u"Theme %1"_s.arg(i);
        theme.background = QColor::fromHsv((i * 7) % 360, 180, 90);
        engine.themes.append(theme);
    }
    engine.activeTheme = engine.themes.first();
    ryx::LooksWorkspace page(&engine);
    page.resize(1280, 720);
    page.show();
    QImage target(page.size(), QImage::Format_ARGB32_Premultiplied);
    QCoreApplication::sendPostedEvents();
    page.render(&target);
    int next = 0;
    for (auto _ : state) {
        if (activate)
            engine.setActiveTheme(engine.themes.at(++next % 200).id);
        else
            emit engine.themesChanged();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        page.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    ryx::bench::setOf60Hz(state);
}

} // namespace

BENCHMARK(BM_LooksGalleryRebuild)->ArgName("activate")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
