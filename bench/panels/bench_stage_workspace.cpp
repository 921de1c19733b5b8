// One next() through a cue of 40 pictures with the Stage page shown, as a share of one
// 16.7 ms frame ("of60HzFrame"): the engine's step, the page's refresh (header, NEXT and
// the rebuilt strip of 40 tiles) and the repaint it causes, posted events drained inside
// the measured step. The pictures were seen once before, as on a Sunday after the first
// pass through the cue.
#include "common/WidgetBenchMain.h"
#include "engine/KelvaneEngine.h"
#include "panels/workspaces/StageWorkspace.h"
#include "render/canvas/SlideThumbWidget.h"
#include "render/widgets/Fonts.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kPictures = 40;

QTemporaryDir* pictureDir()
{
    static QTemporaryDir dir;
    return &dir;
}

ryx::Cue pictureCue()
{
    ryx::Cue cue;
    cue.title = u"Announcements"_s;
    cue.kind = ryx::CueKind::Announcement;
    for (int i = 0; i < kPictures; ++i) {
        QImage picture(1920, 1080, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i * 9, 160, 200));
        QPainter painter(&picture);
        painter.fillRect(QRect(200 + i * 20, 200, 600, 400), Qt::white);
        painter.end();
        const QString path = pictureDir()->filePath(u"picture%1.jpg"_s.arg(i));
        picture.save(path, "JPEG", 85);
        ryx::Slide slide;
        slide.kind = ryx::SlideKind::Image;
        slide.source = path;
        slide.sectionLabel = u"Notice %1"_s.arg(i + 1);
        cue.slides.append(slide);
    }
    return cue;
}

void drain()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void BM_StageNextThroughPictures(benchmark::State& state)
{
    ryx::KelvaneEngine engine;
    engine.runningOrder = {pictureCue()};
    ryx::StageWorkspace stage(&engine);
    stage.resize(1280, 720);
    stage.show();
    engine.goLive(0, 0);
    for (int i = 1; i < kPictures; ++i) {
        engine.next();
        ryx::finishSlideThumbnails();
        drain();
    }
    engine.goLive(0, 0);
    ryx::finishSlideThumbnails();
    drain();

    for (auto _ : state) {
        if (engine.liveSlideIndex + 1 >= kPictures) {
            state.PauseTiming();
            engine.goLive(0, 0);
            drain();
            state.ResumeTiming();
        }
        engine.next();
        drain();
    }
    state.counters["of60HzFrame"] =
        benchmark::Counter(kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StageNextThroughPictures)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
