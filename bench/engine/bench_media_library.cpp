// Two media-library edits on a library of 10,000 assets and a running order of 500 cues,
// each printed as a fraction of a 16.7 ms frame: removing an asset (with the running-order
// scan, the live test and both stored records written) and a smart-folder sync that finds
// the same files in the same order (the common case of a rescan).
#include "engine/KelvaneEngine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFrameNs = 16.7e6;

ryx::MediaAsset assetAt(int i)
{
    ryx::MediaAsset asset;
    asset.id = u"ma-%1"_s.arg(i, 8, 16, QChar(u'0'));
    asset.name = u"Clip %1"_s.arg(i);
    asset.url = u"/srv/media/show/clip-%1.mp4"_s.arg(i);
    asset.kind = ryx::MediaAssetKind::Video;
    return asset;
}

void fillEngine(ryx::KelvaneEngine& engine)
{
    for (int i = 0; i < 10000; ++i)
        engine.mediaLibrary.assets.append(assetAt(i));
    for (int c = 0; c < 500; ++c) {
        ryx::Cue cue;
        cue.kind = ryx::CueKind::Media;
        cue.title = u"Cue %1"_s.arg(c);
        ryx::Slide slide;
        slide.kind = ryx::SlideKind::Video;
        slide.source = engine.mediaLibrary.assets.at(c * 20).url;
        cue.slides = {slide};
        engine.runningOrder.append(cue);
    }
    engine.goLiveAt(250, 0);
}

void reportFrames(benchmark::State& state, qint64 totalNs)
{
    state.counters["frameFraction"] = double(totalNs) / double(state.iterations()) / kFrameNs;
}

void BM_RemoveMediaAsset(benchmark::State& state)
{
    ryx::KelvaneEngine engine;
    fillEngine(engine);
    qint64 total = 0;
    int i = 0;
    for (auto _ : state) {
        // Assets no cue shows, so the running order stays whole.
        const ryx::MediaAsset asset = engine.mediaLibrary.assets.at(1 + (i++ % 19));
        QElapsedTimer timer;
        timer.start();
        engine.removeMediaAsset(asset.id);
        total += timer.nsecsElapsed();
        state.PauseTiming();
        engine.mediaLibrary.assets.insert(1, asset);
        state.ResumeTiming();
    }
    reportFrames(state, total);
}
BENCHMARK(BM_RemoveMediaAsset)->Unit(benchmark::kMillisecond);

void BM_SyncSmartPlaylistUnchanged(benchmark::State& state)
{
    ryx::KelvaneEngine engine;
    fillEngine(engine);
    const QString smart = engine.createPlaylist(u"Show"_s, ryx::PlaylistKind::Smart, QString(), u"/srv/media/show"_s);
    QList<ryx::MediaAsset> found;
    for (int i = 0; i < 10000; ++i)
        found.append(assetAt(i));
    engine.syncSmartPlaylist(smart, found);
    qint64 total = 0;
    bool changed = false;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        changed |= engine.syncSmartPlaylist(smart, found);
        total += timer.nsecsElapsed();
    }
    if (changed)
        state.SkipWithError("the unchanged sync reported a change");
    reportFrames(state, total);
}
BENCHMARK(BM_SyncSmartPlaylistUnchanged)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The engine opens the library at its default place: keep it in a folder of our own.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath(u"data"_s).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(u"config"_s).toUtf8());
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Morvath"_s);
    QCoreApplication::setApplicationName(u"Kelvane"_s);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
