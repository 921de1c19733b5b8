// The apply half of a media-bin import on the GUI thread: 5,000 bin files in 50 playlists
// of one folder into a library already holding 5,000 assets, through one engine target,
// printed as a fraction of a 16.7 ms frame. "WithSave" is the whole turn, the single save
// of both records when the target goes included; "Walk" leaves the store closed, so it is
// the engine work alone.
#include "common/BenchMain.h"
#include "engine/KelvaneEngine.h"
#include "inbox/EngineMediaBinTarget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace ryx::propresenter;

namespace {

constexpr double kFrameNs = 16.7e6;
constexpr int kLibrary = 5000;
constexpr int kFiles = 5000;
constexpr int kPerPlaylist = 100;

QList<ryx::MediaAsset> library()
{
    QList<ryx::MediaAsset> assets;
    for (int i = 0; i < kLibrary; ++i) {
        ryx::MediaAsset asset;
        asset.id = u"ma-%1"_s.arg(i, 8, 16, QChar(u'0'));
        asset.name = u"Clip %1"_s.arg(i);
        asset.url = u"/srv/media/show/clip-%1.mp4"_s.arg(i);
        asset.kind = ryx::MediaAssetKind::Video;
        assets.append(asset);
    }
    return assets;
}

// Found files (the read half made no copies: media is not managed here), none yet in the
// library.
QList<ResolvedMediaBin> bins()
{
    ResolvedBinNode folder;
    folder.name = u"Bin"_s;
    folder.kind = PlaylistNode::Folder;
    for (int p = 0; p < kFiles / kPerPlaylist; ++p) {
        ResolvedBinNode playlist;
        playlist.name = u"Playlist %1"_s.arg(p);
        playlist.kind = PlaylistNode::Playlist;
        for (int i = 0; i < kPerPlaylist; ++i) {
            const int n = p * kPerPlaylist + i;
            playlist.entries.append({u"/srv/bins/%1/photo-%2.jpg"_s.arg(p).arg(n), u"Photo %1"_s.arg(n), true});
        }
        folder.children.append(playlist);
    }
    return {{PlaylistDocument::MediaFiles, {folder}}};
}

void applyOnce(benchmark::State& state, bool withStore)
{
    QSettings().setValue(u"prefs/manageMedia"_s, false);
    ryx::KelvaneEngine engine;
    if (!withStore)
        engine.store.close();
    const QList<ryx::MediaAsset> assets = library();
    const QList<ResolvedMediaBin> resolved = bins();
    qint64 total = 0;
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine.mediaLibrary.assets = assets;
        engine.mediaLibrary.playlists.clear();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        MediaBinStats stats;
        {
            EngineMediaBinTarget target(engine, ryx::MediaCopies{false, {}});
            stats = applyMediaBins(resolved, target);
        }
        total += timer.nsecsElapsed();
        added = stats.filesAdded;
    }
    if (added != kFiles || engine.mediaLibrary.assets.size() != kLibrary + kFiles)
        state.SkipWithError("the apply did not add every file once");
    state.counters["frameFraction"] = double(total) / double(state.iterations()) / kFrameNs;
}

void BM_MediaBinApplyWithSave(benchmark::State& state)
{
    applyOnce(state, true);
}
BENCHMARK(BM_MediaBinApplyWithSave)->Unit(benchmark::kMillisecond);

void BM_MediaBinApplyWalk(benchmark::State& state)
{
    applyOnce(state, false);
}
BENCHMARK(BM_MediaBinApplyWalk)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    ryx::bench::useHome(home);
    QCoreApplication app(argc, argv);
    ryx::bench::nameApplication();
    return ryx::bench::runBenchmarks(argc, argv);
}
