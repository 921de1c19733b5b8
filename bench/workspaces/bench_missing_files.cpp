// The GUI-thread part of one media check of the tray over 5,000 photos: handing the assets'
// files to the worker, then taking its set back, once unchanged (the usual tick) and once
// with one asset newly missing (the grid refreshed and the tray painted at 1280x300).
// "of60Hz" is the share of a 60 Hz frame (16.7 ms; shown with an "s": 0.1s is a tenth).
#include "common/WidgetBenchMain.h"
#include "common/FrameShare.h"
#include "common/SharedFixture.h"

#include "engine/KelvaneEngine.h"
#include "model/media/MediaFiles.h"
#include "workspaces/mediatray/MediaTray.h"
#include "workspaces/mediatray/TrayTasks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace ryx {

struct MediaTrayBenchAccess {
    static qsizetype handOver(MediaTray& tray) { return tray.filedAssets().size(); }
    static void takeBack(MediaTray& tray, const QSet<QString>& found) { tray.applyMissingSet(found); }
    static bool busy(MediaTray& tray) { return tray.tasks->runningCount() > 0; }
};

} // namespace ryx

namespace {

using Access = ryx::MediaTrayBenchAccess;

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<ryx::KelvaneEngine> engine;
    std::unique_ptr<ryx::MediaTray> tray;
    QImage target;
    QStringList ids;

    Fixture()
    {
        engine = std::make_unique<ryx::KelvaneEngine>();
        engine->beginMediaBatch();
        for (int i = 0; i < 5000; ++i) {
            const QString path = dir.filePath(u"Photo %1.png"_s.arg(i));
            QFile(path).open(QIODevice::WriteOnly);
            ids.append(engine->addNewMediaAsset(ryx::makeMediaAsset(path)));
        }
        engine->endMediaBatch();
        tray = std::make_unique<ryx::MediaTray>(engine.get());
        tray->resize(1280, 300);
        tray->show();
        target = QImage(tray->size(), QImage::Format_ARGB32_Premultiplied);
        // The first check and the tiles' probes end before any timing.
        QElapsedTimer waited;
        waited.start();
        while ((Access::busy(*tray) || waited.elapsed() < 200) && waited.elapsed() < 10000) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
        paint();
    }
    void paint()
    {
        QCoreApplication::sendPostedEvents();
        tray->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
};

void BM_MediaCheckHandOver(benchmark::State& state)
{
    Fixture& f = ryx::bench::sharedFixture<Fixture>();
    for (auto _ : state)
        benchmark::DoNotOptimize(Access::handOver(*f.tray));
    state.counters["assets"] = double(Access::handOver(*f.tray));
    ryx::bench::setOf60Hz(state);
}

void BM_MediaCheckUnchangedSet(benchmark::State& state)
{
    Fixture& f = ryx::bench::sharedFixture<Fixture>();
    const QSet<QString> none;
    Access::takeBack(*f.tray, none);
    for (auto _ : state)
        Access::takeBack(*f.tray, none);
    ryx::bench::setOf60Hz(state);
}

void BM_MediaCheckChangedSet(benchmark::State& state)
{
    Fixture& f = ryx::bench::sharedFixture<Fixture>();
    const QSet<QString> one{f.ids.at(1)};
    const QSet<QString> none;
    bool missing = false;
    for (auto _ : state) {
        missing = !missing;
        Access::takeBack(*f.tray, missing ? one : none);
        f.paint();
    }
    Access::takeBack(*f.tray, none);
    ryx::bench::setOf60Hz(state);
}

} // namespace

BENCHMARK(BM_MediaCheckHandOver)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MediaCheckUnchangedSet)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MediaCheckChangedSet)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
