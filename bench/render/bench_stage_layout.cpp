// The stage display repaints its whole layout every second, and at every live change: the
// default layout with live-looking texts into a 1080p frame, bare and over a 4K picture
// element spread across the canvas. Each result is also given as a fraction of one 60 Hz
// frame (16.7 ms), the "of60HzFrame" counter.
#include "engine/screens/DefaultStageLayout.h"
#include "render/slides/ImageCache.h"
#include "render/stage/StageLayoutPainting.h"
#include "render/widgets/Fonts.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

void frameShare(benchmark::State& state)
{
    // time per iteration / 16.7 ms
    state.counters["of60HzFrame"] =
        benchmark::Counter(kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

QString write4kJpeg(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(u"stage.jpg"_s);
    QImage photo(3840, 2160, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient sky(0, 0, 3840, 2160);
    sky.setColorAt(0, QColor(20, 40, 120));
    sky.setColorAt(1, QColor(230, 140, 60));
    painter.fillRect(photo.rect(), sky);
    QRandomGenerator random(7);
    for (int i = 0; i < 4000; ++i) // detail, so the JPEG is not trivially small
        painter.fillRect(QRect(random.bounded(3840), random.bounded(2160), 24, 24), QColor::fromRgb(random.generate()));
    painter.end();
    photo.save(path, "JPEG", 90);
    return path;
}

// Arg 0: the default layout; 1: over a 4K picture, decoded and scaled at the first paint
// (not timed); 2: the same picture decoded at every paint, the reference the cache saves.
void BM_DefaultStageLayout(benchmark::State& state)
{
    QTemporaryDir dir;
    ryx::StageLayout layout = ryx::defaultStageLayout();
    const bool picture = state.range(0) >= 1;
    const bool decodeEveryPaint = state.range(0) == 2;
    if (picture) {
        ryx::StageElement image;
        image.type = ryx::StageElementType::Image;
        image.frame = QRectF(0, 0, 1920, 1080);
        image.src = write4kJpeg(dir);
        image.opacity = 0.4;
        layout.objects.prepend(image);
    }
    ryx::clearImageCache();
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&frame);
        ryx::paintStageLayout(painter, frame.rect(), layout, ryx::sampleStageText, {});
    }
    for (auto _ : state) {
        if (decodeEveryPaint)
            ryx::clearImageCache();
        QPainter painter(&frame);
        ryx::paintStageLayout(painter, frame.rect(), layout, ryx::sampleStageText, {});
    }
    state.SetLabel(decodeEveryPaint ? "4K picture decoded at every paint"
                                    : (picture ? "over a 4K picture" : "default layout"));
    frameShare(state);
}

} // namespace

BENCHMARK(BM_DefaultStageLayout)->Arg(0)->Arg(1)->Arg(2)->Iterations(50)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ryx::registerBundledFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
