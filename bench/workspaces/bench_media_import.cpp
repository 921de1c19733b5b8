// The media tray's adding work as the GUI thread feels it. SmartFolderApply: the results
// of one background rescan of a smart folder of 20,000 files applied on the GUI thread
// (the engine's sync with its save, then the grid refresh mediaChanged asks for), the
// folder new to the library each time.
// ManagedDropLargestGap: a 1 GB file dropped on the grid with managed media on, timed by
// a 1 ms GUI-thread timer from the drop until the import is applied; the iteration time is
// the largest gap between two ticks. "of60Hz" is the share of a 60 Hz frame (16.7 ms;
// shown with an "s": 0.1s is a tenth).
#include "common/WidgetBenchMain.h"
#include "common/FrameShare.h"
#include "common/SharedFixture.h"

#include "engine/KelvaneEngine.h"
#include "model/media/MediaFiles.h"
#include "workspaces/mediatray/MediaTray.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace ryx {

struct MediaTrayBenchAccess {
    // One found folder's files, read from the folder the playlist points at.
    static void applyRescan(MediaTray& tray, const QString& playlistId, const QList<MediaAsset>& assets)
    {
        const MediaPlaylist* playlist = tray.engine->mediaLibrary.findPlaylist(playlistId);
        tray.applySmartRescan({{playlistId, playlist ? playlist->smartDirectory : QString(), true, assets}});
    }
    static bool importing(const MediaTray& tray) { return tray.importRunning || !tray.pendingImports.isEmpty(); }
    static void stopMediaCheck(MediaTray& tray) { tray.mediaCheckTimer->stop(); }
};

} // namespace ryx

namespace {

using Access = ryx::MediaTrayBenchAccess;

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<ryx::KelvaneEngine> engine;
    std::unique_ptr<ryx::MediaTray> tray;
    QString smartId;
    QList<ryx::MediaAsset> sets[1];
    QString bigFile;

    Fixture()
    {
        engine = std::make_unique<ryx::KelvaneEngine>();
        smartId = engine->createPlaylist(u"Smart"_s, ryx::PlaylistKind::Smart, {}, dir.filePath(u"Smart"_s));
        for (int set = 0; set < 1; ++set) {
            for (int i = 0; i < 20000; ++i)
                sets[set].append(ryx::makeMediaAsset(dir.filePath(u"Smart/%1 Photo %2.png"_s.arg(set).arg(i))));
        }
        bigFile = dir.filePath(u"Big Service.mp4"_s);
        QFile big(bigFile);
        if (big.open(QIODevice::WriteOnly))
            big.resize(qint64(1) << 30); // sparse: the copy still writes a gigabyte
        tray = std::make_unique<ryx::MediaTray>(engine.get());
        tray->resize(1280, 300);
        tray->show();
        Access::stopMediaCheck(*tray);
        settle();
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

void BM_SmartFolderApply(benchmark::State& state)
{
    Fixture& f = ryx::bench::sharedFixture<Fixture>();
    QSettings().setValue(u"prefs/manageMedia"_s, false);
    double files = 0;
    for (auto _ : state) {
        Access::applyRescan(*f.tray, f.smartId, f.sets[0]);
        // The refresh the engine's mediaChanged asked for.
        QCoreApplication::sendPostedEvents();
        state.PauseTiming();
        files = double(f.engine->mediaLibrary.findPlaylist(f.smartId)->assetIds.size());
        // The folder is new again for the next apply.
        f.engine->mediaLibrary.assets.clear();
        f.engine->mediaLibrary.findPlaylist(f.smartId)->assetIds.clear();
        state.ResumeTiming();
    }
    state.counters["files"] = files;
    ryx::bench::setOf60Hz(state);
}

void BM_ManagedDropLargestGap(benchmark::State& state)
{
    Fixture& f = ryx::bench::sharedFixture<Fixture>();
    QSettings().setValue(u"prefs/manageMedia"_s, true);
    double worst = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 largest = 0;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            largest = std::max(largest, now - last);
            last = now;
        });
        clock.start();
        ticker.start();
        f.tray->onUrlsDropped({QUrl::fromLocalFile(f.bigFile)});
        while (Access::importing(*f.tray)) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            QCoreApplication::sendPostedEvents();
        }
        // One more turn after the apply, so the gap it made is measured too.
        QThread::usleep(100);
        QCoreApplication::processEvents();
        const qint64 now = clock.nsecsElapsed();
        largest = std::max(largest, now - last);
        ticker.stop();
        state.SetIterationTime(double(largest) / 1e9);
        worst = std::max(worst, double(largest) / 1e6);

        // The next drop copies again.
        const QString id = f.engine->mediaLibrary.assets.isEmpty() ? QString() : f.engine->mediaLibrary.assets.last().id;
        const QString kept = f.engine->mediaLibrary.assets.isEmpty() ? QString() : f.engine->mediaLibrary.assets.last().url;
        f.engine->removeMediaAsset(id);
        if (kept != f.bigFile)
            QFile::remove(kept);
        f.settle();
    }
    state.counters["worstOf60Hz"] = worst / (1000.0 / 60.0);
    ryx::bench::setOf60Hz(state);
}

} // namespace

BENCHMARK(BM_SmartFolderApply)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ManagedDropLargestGap)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
