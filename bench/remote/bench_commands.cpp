// The phones' read requests at the size of a large church library, through the whole
// message path (parse, gate, handler, reply text): "search" for one letter over 5,000
// songs and 5,000 media assets, and "getCues" for a running order of 300 cues. Each is
// reported as a fraction of a 16.7 ms frame, the GUI thread's budget for one request.
#include "common/BenchMain.h"
#include "engine/KelvaneEngine.h"
#include "remote/RemoteAccessStore.h"
#include "remote/RemoteServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

const QString kDevice = u"bench-phone"_s;

struct Library {
    Library()
    {
        // Titles and names from a few syllables, so one letter matches a realistic share.
        const QStringList syllables{u"grace"_s, u"lord"_s, u"holy"_s, u"king"_s, u"light"_s, u"morning"_s,
                                    u"sun"_s,   u"rise"_s, u"joy"_s,  u"hope"_s, u"wind"_s,  u"sky"_s};
        for (int i = 0; i < 5000; ++i) {
            Song song;
            song.id = u"song-%1"_s.arg(i);
            song.title = syllables.at(i % 12) + u' ' + syllables.at((i / 12) % 12) + u' ' + QString::number(i);
            song.artist = i % 3 ? syllables.at((i / 7) % 12) + u" Singers"_s : QString();
            song.rev = 1;
            engine.songs.append(song);

            MediaAsset asset;
            asset.id = u"asset %1?"_s.arg(i); // ids that need percent-encoding
            asset.name = syllables.at((i / 5) % 12) + u' ' + QString::number(i);
            asset.kind = MediaAssetKind(i % 5);
            asset.url = u"/media/%1.mp4"_s.arg(i);
            asset.tags = {syllables.at(i % 12), u"Worship"_s};
            engine.mediaLibrary.assets.append(asset);
        }
        for (int c = 0; c < 300; ++c) {
            Cue cue;
            cue.id = u"cue-%1"_s.arg(c);
            cue.title = u"Cue %1"_s.arg(c);
            for (int s = 0; s < 6; ++s) {
                Slide slide;
                slide.lines = {u"Line %1 of cue %2"_s.arg(s).arg(c)};
                cue.slides.append(slide);
            }
            engine.runningOrder.append(cue);
        }
        store.approve(kDevice, {});
        server = std::make_unique<RemoteServer>(&engine, nullptr, &store);
    }

    KelvaneEngine engine;
    RemoteAccessStore store;
    std::unique_ptr<RemoteServer> server;
};

Library& library()
{
    static Library instance;
    return instance;
}

void run(benchmark::State& state, const QString& request, const char* expectedType)
{
    Library& lib = library();
    qint64 bytes = 0;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        const QStringList replies = lib.server->dispatchText(kDevice, request);
        if (replies.size() != 1 || !replies.first().contains(QLatin1StringView(expectedType))) {
            state.SkipWithError("unexpected reply");
            return;
        }
        bytes += replies.first().size();
        benchmark::DoNotOptimize(replies);
    }
    const double meanMs = double(timer.nsecsElapsed()) / 1e6 / double(state.iterations());
    state.counters["frame_fraction"] = meanMs / 16.7;
    state.counters["reply_chars"] = double(bytes) / double(state.iterations());
}

void BM_SearchOneLetter(benchmark::State& state)
{
    run(state, uR"({"type":"search","query":"o"})"_s, "\"searchResults\"");
}

void BM_GetCues300(benchmark::State& state)
{
    run(state, uR"({"type":"getCues"})"_s, "\"cues\"");
}

} // namespace

BENCHMARK(BM_SearchOneLetter)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_GetCues300)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv)
{
    QTemporaryDir home;
    bench::useHome(home);
    QCoreApplication app(argc, argv);
    bench::nameApplication();
    return bench::runBenchmarks(argc, argv);
}
