// The phones' heaviest requests on the GUI thread, each as a fraction of a 16.7 ms frame:
// "search" for one letter over 5,000 library songs and 5,000 media assets (every artist
// and tag holds an "a", so all 10,000 match and the answer is long), and "getCues" over a
// running order of 300 arranged song cues. Both go through the socketless dispatcher from an approved device: parsing, the
// approval gate, the handler and the compact answer.
#include "common/BenchMain.h"
#include "common/LibraryFixture.h"
#include "engine/KelvaneEngine.h"
#include "remote/RemoteAccessStore.h"
#include "remote/RemoteDeviceKey.h"
#include "remote/RemoteServer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

constexpr double kFrameMs = 16.7;

// An engine with nothing stored, a server that never listens and one approved device.
struct Remote {
    Remote()
    {
        server = std::make_unique<RemoteServer>(&engine, nullptr, &store);
        device = remoteDeviceIdForKey(newRemoteDeviceKey());
        store.approve(device, u"Bench phone"_s);
    }
    KelvaneEngine engine;
    RemoteAccessStore store;
    std::unique_ptr<RemoteServer> server;
    QString device;
};

const MediaAssetKind kKinds[] = {MediaAssetKind::Photo, MediaAssetKind::Video, MediaAssetKind::Motion,
                                 MediaAssetKind::Audio};
const QString kAssetNames[] = {u"Sunrise over the lake"_s, u"Candles"_s, u"Worship loop"_s, u"Piano intro"_s,
                               u"Countdown"_s};

// Runs the request, timing each dispatch; the frame fraction is the mean's.
void timeRequest(benchmark::State& state, Remote& remote, const QString& request)
{
    qint64 totalNs = 0;
    qint64 worstNs = 0;
    qsizetype replyChars = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QStringList replies = remote.server->dispatchText(remote.device, request);
        const qint64 ns = timer.nsecsElapsed();
        totalNs += ns;
        worstNs = std::max(worstNs, ns);
        replyChars = replies.isEmpty() ? 0 : replies.first().size();
        benchmark::DoNotOptimize(replies);
    }
    const double meanMs = double(totalNs) / 1e6 / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["mean_ms"] = meanMs;
    state.counters["frame_fraction"] = meanMs / kFrameMs;
    state.counters["worst_frame_fraction"] = double(worstNs) / 1e6 / kFrameMs;
    state.counters["reply_chars"] = double(replyChars);
}

void BM_SearchOneLetter(benchmark::State& state)
{
    Remote remote;
    for (int i = 0; i < 5000; ++i) {
        Song song = bench::songOfSize(i, 2);
        song.id = u"lib-%1"_s.arg(i, 8, 16, QChar(u'0'));
        remote.engine.songs.append(song);
        MediaAsset asset;
        asset.id = u"asset %1?#%"_s.arg(i); // ids that need percent-encoding
        asset.name = u"%1 %2"_s.arg(kAssetNames[i % 5]).arg(i);
        asset.kind = kKinds[i % 4];
        asset.url = u"file:///media/%1.mp4"_s.arg(i);
        asset.tags = {u"Easter"_s, u"background"_s};
        remote.engine.mediaLibrary.assets.append(asset);
    }
    timeRequest(state, remote, uR"({"type":"search","query":"a","scope":"all"})"_s);
}

void BM_GetCues300(benchmark::State& state)
{
    Remote remote;
    QList<Cue> cues = bench::longService(12);
    cues += bench::longService(12);
    cues.resize(300);
    for (qsizetype c = 0; c < cues.size(); ++c) {
        cues[c].id = u"cue-%1"_s.arg(c);
        // Arranged like a sung song: the chorus comes back between verses.
        Arrangement arrangement;
        arrangement.order = {0, 1, 2, 1, 3, 4, 1, 5, 6, 1, 7, 8, 1, 9, 10, 11, 1};
        cues[c].arrangements = {arrangement};
        cues[c].activeArrangementId = arrangement.id;
    }
    remote.engine.runningOrder = cues;
    timeRequest(state, remote, uR"({"type":"getCues"})"_s);
}

} // namespace

BENCHMARK(BM_SearchOneLetter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetCues300)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QTemporaryDir home;
    bench::useHome(home);
    QGuiApplication app(argc, argv);
    bench::nameApplication();
    return bench::runBenchmarks(argc, argv);
}
