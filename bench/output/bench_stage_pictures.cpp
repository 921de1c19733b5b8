// What the stage display's GUI thread spends on a 4K JPEG no picture of which is kept
// yet. Range 0: a cue's image slide goes live and the window repaints at 1920 x 1080,
// the picture over the whole window, in a window made anew for each step so that it keeps
// no picture of its own. Range 1: a window opens on a layout whose picture element covers
// the canvas, and paints. The reads are let finish, out of the timing, before the next
// step, and the picture caches are emptied. "of60HzFrame" is the share of
// one 16.7 ms frame.
#include "common/BenchPictures.h"
#include "common/PictureReads.h"
#include "common/WidgetBenchMain.h"
#include "engine/KelvaneEngine.h"
#include "engine/media/SlideMediaThumbnail.h"
#include "output/windows/StageDisplayWindow.h"
#include "render/slides/ImageCache.h"
#include "render/slides/SlideLayerCache.h"

#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

void BM_StageColdPicture(benchmark::State& state)
{
    QTemporaryDir files;
    const QString path = files.filePath(u"photo.jpg"_s);
    if (!ryx::bench::write4kJpeg(path)) {
        state.SkipWithError("no JPEG written");
        return;
    }
    const bool element = state.range(0) == 1;
    ryx::KelvaneEngine engine;
    ryx::Slide words;
    words.lines = {u"Welcome"_s};
    ryx::Slide photo;
    photo.kind = ryx::SlideKind::Image;
    photo.source = path;
    ryx::Cue cue;
    cue.title = u"Photos"_s;
    cue.slides = element ? QList<ryx::Slide>{words} : QList<ryx::Slide>{words, photo};
    engine.runningOrder = {cue};
    if (element) {
        ryx::StageLayout layout;
        layout.id = u"picture"_s;
        ryx::StageElement picture;
        picture.type = ryx::StageElementType::Image;
        picture.src = path;
        picture.frame = QRectF(0, 0, 1920, 1080);
        layout.objects = {picture};
        engine.stageLayouts = {layout};
        engine.activeStageLayoutId = layout.id;
    }
    engine.goLiveAt(0, 0);
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    std::unique_ptr<ryx::StageDisplayWindow> window;
    for (auto _ : state) {
        state.PauseTiming();
        window.reset();
        if (!element) {
            engine.goLiveAt(0, 0);
            window = std::make_unique<ryx::StageDisplayWindow>(&engine);
            window->resize(1920, 1080);
        }
        ryx::bench::letPictureReadsEnd();
        ryx::clearSlideMediaThumbnails();
        ryx::clearImageCache();
        ryx::clearKeptSlideLayers();
        state.ResumeTiming();
        if (element) {
            window = std::make_unique<ryx::StageDisplayWindow>(&engine);
            window->resize(1920, 1080);
        } else {
            engine.goLiveAt(0, 1);
        }
        window->render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["of60HzFrame"] =
        benchmark::Counter(kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(element ? "layout picture element" : "live image slide");
}

} // namespace

BENCHMARK(BM_StageColdPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
