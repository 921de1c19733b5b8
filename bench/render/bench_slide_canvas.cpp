// One repaint of the slide canvas of a live output: at rest (the whole slide, and a media
// frame under the text) and per crossfade tick, at 1920x1080 and at 3840x2160 device
// pixels (ratio 2). "of60Hz" is the share of a 60 Hz frame (shown with an "s": 0.1s is a
// tenth).
#include "common/BenchMain.h"
#include "common/FrameShare.h"
#include "common/OffscreenDisplay.h"

#include "model/service/Slide.h"
#include "model/theme/Theme.h"
#include "render/widgets/Fonts.h"
#include "render/canvas/SlideCanvasWidget.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// The values travel through the benchmark's first argument as plain integers and are cast back in
// BM_SlideCanvasPaint.
enum Case { RestWholeSlide, RestOverMedia, CrossfadeTick };

ryx::Slide lyricSlide()
{
    ryx::Slide slide;
    slide.kind = ryx::SlideKind::Text;
    slide.lines = {QStringLiteral("Amazing grace, how sweet the sound"), QStringLiteral("That saved a wretch like me"),
                   QStringLiteral("I once was lost, but now am found"), QStringLiteral("Was blind, but now I see")};
    return slide;
}

// Has 1920x1080 pixels whatever the ratio, so at ratio 2 it must be scaled up to fill the
// 3840x2160 device pixels.
QImage mediaFrame()
{
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient g(0, 0, 1920, 1080);
    g.setColorAt(0, QColor(10, 30, 90));
    g.setColorAt(1, QColor(160, 60, 20));
    p.fillRect(image.rect(), g);
    return image;
}

// Brings the canvas into the wanted state and renders it there before the timed loop starts, so
// that the loop measures repeats and not first-time work.
void BM_SlideCanvasPaint(benchmark::State& state)
{
    const auto which = Case(state.range(0));
    const qreal ratio = qreal(state.range(1));
    if (!ryx::test::setOffscreenDisplay(QSize(3840, 2160), ratio)) {
        state.SkipWithError("the offscreen display cannot be configured");
        return;
    }
    ryx::SlideCanvasWidget canvas;
    canvas.resize(1920, 1080);
    qint64 now = 0;
    // The canvas reads its time from the local variable, so time moves only where this function
    // assigns it.
    canvas.setClock([&now] { return now; });
    ryx::Theme theme;
    theme.backgroundMode = ryx::BackgroundMode::Gradient;
    canvas.setTheme(theme);
    canvas.setSlide(lyricSlide());
    // The crossfade case also runs over a media frame, not just RestOverMedia.
    if (which != RestWholeSlide)
        canvas.setMediaFrame(mediaFrame(), ryx::MediaFit::Fill);
    // Pixels grow with the ratio while the logical size stays 1920x1080: ratio 2 gives 3840x2160
    // pixels, matching the size of the canvas.
    QImage target(QSize(1920, 1080) * ratio, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(ratio);
    canvas.render(&target); // caches filled once, as on screen
    if (which == CrossfadeTick) {
        // The fade is begun before the new slide is set, so that the change of slide falls under
        // it. The clock then stops at 500'000 of 1'000'000, half way, and the fade can't finish
        // however many iterations run.
        canvas.beginCrossfade(0, 1'000'000);
        ryx::Slide next = lyricSlide();
        next.lines = {QStringLiteral("Through many dangers, toils and snares")};
        canvas.setSlide(next);
        now = 500'000;
        canvas.render(&target);
    }
    for (auto _ : state) {
        canvas.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    ryx::bench::setOf60Hz(state);
}

// Registers 2 * 3 = 6 runs: the three cases at ratio 1, then the same three at ratio 2.
void casesAndRatios(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"case", "ratio"});
    for (const int ratio : {1, 2})
        for (const int c : {RestWholeSlide, RestOverMedia, CrossfadeTick})
            b->Args({c, ratio});
}

} // namespace

// Wall time is used instead of this thread's processor time, so waiting and work on other threads
// would count too.
BENCHMARK(BM_SlideCanvasPaint)->Apply(casesAndRatios)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The canvas is a widget, so a QApplication is needed here; a QGuiApplication would not do.
    QApplication app(argc, argv);
    ryx::registerBundledFonts();
    return ryx::bench::runBenchmarks(argc, argv);
}
