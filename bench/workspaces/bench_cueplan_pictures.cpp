// What the Cue Plan page's GUI thread spends taking a cue of 30 image slides live when no
// picture of them is kept yet: the run sheet is built anew and each tile asks for its
// 160-pixel picture of a 1920x1080 JPEG. The pictures' reads are let finish, out of the
// timing, before the next step, and both picture caches are emptied. "of60Hz" is the share
// of a 60 Hz frame (16.7 ms; shown with an "s": 0.1s is a tenth).
#include "common/EventTurns.h"
#include "common/FrameShare.h"
#include "common/PictureReads.h"
#include "common/WidgetBenchMain.h"

#include "engine/KelvaneEngine.h"
#include "engine/media/SlideMediaThumbnail.h"
#include "model/service/Cue.h"
#include "model/service/Slide.h"
#include "model/service/TextSlide.h"
#include "render/slides/ImageCache.h"
#include "workspaces/cueplan/CuePlanWorkspace.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSlides = 30;

void BM_CuePlanColdPictures(benchmark::State& state)
{
    QTemporaryDir files;
    ryx::KelvaneEngine engine;
    engine.runningOrder.clear();
    ryx::Cue words;
    words.title = u"Words"_s;
    words.slides.append(ryx::makeTextSlide({u"Welcome"_s}, {}));
    engine.appendCue(words);
    ryx::Cue photos;
    photos.title = u"Photos"_s;
    photos.kind = ryx::CueKind::Media;
    for (int s = 0; s < kSlides; ++s) {
        QImage photo(1920, 1080, QImage::Format_RGB32);
        photo.fill(QColor::fromHsv(s * 12, 160, 200));
        QPainter(&photo).drawEllipse(photo.rect().adjusted(100, 100, -100, -100));
        const QString path = files.filePath(u"photo-%1.jpg"_s.arg(s));
        photo.save(path, "jpeg", 90);
        ryx::Slide slide;
        slide.kind = ryx::SlideKind::Image;
        slide.source = path;
        photos.slides.append(slide);
    }
    engine.appendCue(photos);
    ryx::CuePlanWorkspace page(&engine);
    page.resize(1280, 720);
    page.show();
    QImage target(page.size(), QImage::Format_ARGB32_Premultiplied);
    engine.goLive(0, 0);
    ryx::bench::sendPosted();
    for (auto _ : state) {
        state.PauseTiming();
        engine.goLive(0, 0);
        ryx::bench::sendPosted();
        ryx::bench::letPictureReadsEnd();
        ryx::clearSlideMediaThumbnails();
        ryx::clearImageCache();
        state.ResumeTiming();
        engine.goLive(1, 0);
        ryx::bench::sendPosted();
        page.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    ryx::bench::setOf60Hz(state);
}

} // namespace

BENCHMARK(BM_CuePlanColdPictures)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
