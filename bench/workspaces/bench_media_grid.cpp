// The media tray's grid over 10,000 photos whose tile pictures are already cached: a full
// refresh as mediaChanged asks for it, one search keystroke (the text alternates between
// two prefixes, so every step refills the grid), and the badge refresh after liveChanged
// with the background moving between two shown tiles. Each step includes the view's
// relayout and the paint of the tray at 1280x300. "of60Hz" is the share of a 60 Hz frame
// (16.7 ms; shown with an "s": 0.1s is a tenth).
#include "common/WidgetBenchMain.h"
#include "common/FrameShare.h"
#include "common/SharedFixture.h"

#include "engine/KelvaneEngine.h"
#include "model/media/MediaFiles.h"
#include "workspaces/mediatray/MediaGrid.h"
#include "workspaces/mediatray/MediaGridModel.h"
#include "workspaces/mediatray/MediaTray.h"
#include "workspaces/mediatray/TilePictureCache.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace ryx {

struct MediaTrayBenchAccess {
    static void refresh(MediaTray& tray) { tray.refreshGrid(); }
    static QLineEdit* search(MediaTray& tray) { return tray.searchField; }
    static bool picturesBusy(MediaTray& tray) { return tray.tilePictures->busy(); }
    static int rows(MediaTray& tray) { return tray.gridModel->rowCount(); }
    static qint64 cachedBytes(MediaTray& tray) { return tray.tilePictures->usedBytes(); }
};

} // namespace ryx

namespace {

using Access = ryx::MediaTrayBenchAccess;

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<ryx::KelvaneEngine> engine;
    std::unique_ptr<ryx::MediaTray> tray;
    QImage target;
    QStringList urls;

    Fixture()
    {
        engine = std::make_unique<ryx::KelvaneEngine>();
        QImage picture(160, 90, QImage::Format_RGB32);
        engine->beginMediaBatch();
        for (int i = 0; i < 10000; ++i) {
            picture.fill(QColor::fromHsv(i % 360, 200, 200));
            const QString path = dir.filePath(u"Photo %1.png"_s.arg(i));
            picture.save(path);
            ryx::MediaAsset asset = ryx::makeMediaAsset(path);
            urls.append(asset.url);
            engine->addNewMediaAsset(asset);
        }
        engine->endMediaBatch();
        tray = std::make_unique<ryx::MediaTray>(engine.get());
        tray->resize(1280, 300);
        tray->show();
        target = QImage(tray->size(), QImage::Format_ARGB32_Premultiplied);
        settle();
    }
    // Paints, then lets the visible tiles' pictures arrive and paints them in.
    void settle()
    {
        Access::refresh(*tray);
        for (int round = 0; round < 3; ++round) {
            paint();
            QElapsedTimer waited;
            waited.start();
            while ((Access::picturesBusy(*tray) || waited.elapsed() < 50) && waited.elapsed() < 10000) {
                QCoreApplication::processEvents();
                QThread::msleep(1);
            }
        }
    }
    void paint()
    {
        QCoreApplication::sendPostedEvents();
        tray->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
};

void BM_MediaGridRefresh(benchmark::State& state)
{
    Fixture& f = ryx::bench::sharedFixture<Fixture>();
    for (auto _ : state) {
        Access::refresh(*f.tray);
        f.paint();
    }
    state.counters["tiles"] = Access::rows(*f.tray);
    state.counters["cachedKiB"] = double(Access::cachedBytes(*f.tray)) / 1024;
    ryx::bench::setOf60Hz(state);
}

void BM_MediaGridSearchKeystroke(benchmark::State& state)
{
    Fixture& f = ryx::bench::sharedFixture<Fixture>();
    QLineEdit* search = Access::search(*f.tray);
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        search->setText(longer ? u"photo 1"_s : u"photo "_s);
        f.paint();
    }
    search->clear();
    f.paint();
    ryx::bench::setOf60Hz(state);
}

void BM_MediaGridBadgesAfterLiveChanged(benchmark::State& state)
{
    Fixture& f = ryx::bench::sharedFixture<Fixture>();
    bool second = false;
    for (auto _ : state) {
        second = !second;
        f.engine->backgroundMedia.url = f.urls.at(second ? 1 : 2);
        emit f.engine->liveChanged();
        f.paint();
    }
    ryx::bench::setOf60Hz(state);
}

} // namespace

BENCHMARK(BM_MediaGridRefresh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MediaGridSearchKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MediaGridBadgesAfterLiveChanged)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
