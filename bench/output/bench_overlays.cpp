// What the overlays cost an output each frame at 1080p: one compositor paint with a lower
// third entering, the logo and a caption, rendered into a transparent frame as the overlay
// feed does; and one logo paint by the frame publishers' painter, settings copy included.
// "of60Hz" is the share of a 60 Hz frame (printed as a rate: 100m is a tenth).
#include "common/BenchMain.h"
#include "common/FrameShare.h"
#include "engine/KelvaneEngine.h"
#include "output/overlays/LogoOverlay.h"
#include "output/overlays/OverlayCompositor.h"
#include "output/ScreenScene.h"
#include "render/widgets/Fonts.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

QString logoPath;

ryx::LogoOverlaySettings logoSettings()
{
    ryx::LogoOverlaySettings logo;
    logo.enabled = true;
    logo.imagePath = logoPath;
    return logo;
}

void BM_CompositorPaintEnteringLowerThirdLogoCaption(benchmark::State& state)
{
    ryx::KelvaneEngine engine;
    ryx::LowerThird lowerThird;
    lowerThird.id = u"lt"_s;
    lowerThird.title = u"Anna Berg"_s;
    lowerThird.subtitle = u"Worship leader, St Mary's"_s;
    engine.lowerThirds = {lowerThird};
    engine.onAirLowerThirdId = lowerThird.id;
    engine.lowerThirdShownAtMs = 1000;
    const ryx::Scene scene = ryx::buildScreenScene(engine, ryx::defaultProgramScreenId(engine), true, false);
    if (scene.isEmpty() || scene.first().layout.inDuration <= 0) {
        state.SkipWithError("the lower third has no entrance");
        return;
    }
    // Halfway through the entrance.
    const qint64 now = 1000 + qint64(scene.first().layout.inDuration * 500);

    ryx::OverlayCompositor compositor;
    compositor.resize(1920, 1080);
    compositor.setClock([now] { return now; });
    compositor.setOverlayObjects(scene);
    compositor.setLogoSettings(logoSettings());
    ryx::TranslationOverlaySettings caption;
    caption.text = u"Dios es nuestro amparo y fortaleza"_s;
    compositor.setTranslationSettings(caption);
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        frame.fill(Qt::transparent);
        compositor.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_CompositorPaintEnteringLowerThirdLogoCaption)->Unit(benchmark::kMicrosecond);

void BM_PaintLogoOverlay(benchmark::State& state)
{
    ryx::writeLogoOverlaySettings(logoSettings());
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF rect = frame.rect();
    for (auto _ : state)
        ryx::paintLogoOverlay(painter, rect);
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_PaintLogoOverlay)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    ryx::bench::useHome(home);
    QApplication app(argc, argv);
    ryx::bench::nameApplication();
    ryx::registerBundledFonts();
    logoPath = home.filePath(u"logo.png"_s);
    QImage logo(400, 200, QImage::Format_ARGB32);
    logo.fill(QColor(200, 16, 46));
    if (!logo.save(logoPath))
        return 1;
    return ryx::bench::runBenchmarks(argc, argv);
}
