// What the media tray's playlist rail costs when what it shows changes, with 1,000
// playlists in folders six levels deep, every folder open (1,250 rows): "fresh" makes every
// row anew, as the first build does; "renamed" is one playlist renamed through the engine,
// which brings its refresh, and the rail keeps the rows that did not change. Each includes
// the layout, the deletion of the retired rows and the paint of the rail (the tray at
// 1280x300, the rail showing the top of the tree). "of60Hz" is the share of a 60 Hz frame
// (16.7 ms; shown with an "s": 0.1s is a tenth).
#include "common/WidgetBenchMain.h"
#include "common/FrameShare.h"

#include "engine/KelvaneEngine.h"
#include "workspaces/mediatray/MediaTray.h"

#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace ryx {

// Reaches the rail's own state: what the rows last showed and the rows themselves are
// forgotten, so that the rebuild makes every row anew.
struct MediaTrayBenchAccess {
    static void rebuildFresh(MediaTray& tray)
    {
        tray.railShown.clear();
        tray.railRowsByKey.clear();
        tray.rebuildRail();
    }
};

} // namespace ryx

namespace {

constexpr int kGroups = 50;  // top-level folders
constexpr int kLevels = 5;   // folders per group, nested; their playlists reach depth 5
constexpr int kPerFolder = 4;

void BM_MediaRailRebuild(benchmark::State& state)
{
    ryx::KelvaneEngine engine;
    engine.beginMediaBatch();
    const bool fresh = state.range(0) == 0;
    int playlists = 0;
    QString renamed;
    for (int g = 0; g < kGroups; ++g) {
        QString parent;
        for (int level = 0; level < kLevels; ++level) {
            parent = engine.createPlaylist(u"Folder %1.%2"_s.arg(g).arg(level), ryx::PlaylistKind::Folder, parent, {});
            for (int p = 0; p < kPerFolder; ++p, ++playlists) {
                const QString id = engine.createPlaylist(u"Playlist %1 with a longer name than fits"_s.arg(playlists),
                                                         ryx::PlaylistKind::Playlist, parent, {});
                if (g == kGroups / 2 && level == kLevels - 1)
                    renamed = id;
            }
        }
    }
    engine.endMediaBatch();
    ryx::MediaTray tray(&engine);
    tray.resize(1280, 300);
    tray.show();
    QWidget* rail = tray.findChild<QWidget*>(u"MediaRail"_s);
    QImage target(rail->size(), QImage::Format_ARGB32_Premultiplied);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    rail->render(&target);
    int pass = 0;
    for (auto _ : state) {
        if (fresh)
            ryx::MediaTrayBenchAccess::rebuildFresh(tray);
        else
            engine.renamePlaylist(renamed, u"Renamed %1"_s.arg(++pass));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        rail->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["playlists"] = playlists;
    ryx::bench::setOf60Hz(state);
}

} // namespace

BENCHMARK(BM_MediaRailRebuild)->ArgName("renamed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
