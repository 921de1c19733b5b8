// One frame of the busiest common scene at 1920x1080: a content lower third with a
// lower third lifted over it, the lower third mid-entrance with a 60-character text build
// and a blur. The figure is the time per frame; "of60Hz" is its share of a 60 Hz frame (printed
// as a rate: 100m is a tenth).
#include "common/BenchMain.h"
#include "common/FrameShare.h"
#include "render/widgets/Fonts.h"
#include "render/scene/SceneComposition.h"
#include "render/scene/ScenePainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Rectangles are fractions of the frame, not pixels: a left edge of 0.05 and a width of 0.9 are 96
// and 1728 px at a width of 1920.
ryx::LaidOutObject panel(const QRectF& rect, const QColor& fill)
{
    ryx::LaidOutObject o;
    o.object.kind = ryx::ThemeObjectKind::Shape;
    o.object.shapePath = u"rounded"_s;
    o.object.fillColor = fill;
    o.rect = rect;
    return o;
}

ryx::LaidOutObject text(const QString& content, const QRectF& rect, double fontSize)
{
    ryx::LaidOutObject o;
    o.object.kind = ryx::ThemeObjectKind::Text;
    o.object.fontSize = fontSize;
    o.object.alignment = ryx::HorizontalAlignment::Leading;
    o.object.shadowColor = QColor(0, 0, 0, 160);
    o.object.shadowDy = 2;
    o.text = content;
    o.rect = rect;
    return o;
}

// Builds the content item first and appends the lower third after it, so the content keeps the
// first place in the scene.
ryx::Scene busyScene()
{
    ryx::ThemeLayout content;
    content.id = u"content"_s;
    content.objects = {panel(QRectF(0.05, 0.8, 0.9, 0.15), QColor(0, 0, 0, 200)),
                       text(u"Amazing grace, how sweet the sound\nThat saved a wretch like me"_s,
                            QRectF(0.07, 0.81, 0.86, 0.13), 44)};
    // The centre of the panel: 0.05 + 0.9 / 2 = 0.5 across and 0.8 + 0.15 / 2 = 0.875 down. The
    // lower third's origin is derived from its panel in the same way.
    content.origin = QPointF(0.5, 0.875);

    // The sentence has 61 characters; cutting it to 60 keeps it in step with the duration computed
    // below.
    ryx::LaidOutObject title = text(u"Welcome to our evening service of songs, prayer and scripture"_s.left(60),
                                    QRectF(0.07, 0.66, 0.6, 0.08), 40);
    ryx::ObjectMotion motion;
    motion.text = ryx::TextAnimation{};
    motion.in = ryx::KeyframeAnimation{
        u"blur"_s,
        {ryx::KeyframeTrack(ryx::KeyframeProperty::Blur, {ryx::Keyframe{0, 16, {}}, ryx::Keyframe{0.8, 0, {}}})}};
    title.object.motion = motion;
    ryx::ThemeLayout lowerThird;
    lowerThird.id = u"lower"_s;
    lowerThird.objects = {panel(QRectF(0.05, 0.65, 0.64, 0.1), QColor(30, 60, 160, 230)), title};
    // Sixty characters have 59 steps between them, so the build lasts 0.4 + 59 * 0.03 = 2.17.
    // Change the text length and this figure must follow.
    lowerThird.inDuration = 0.4 + 59 * 0.03;
    lowerThird.origin = QPointF(0.37, 0.7);

    ryx::SceneItem c;
    c.id = u"content-lyrics-0"_s;
    c.layout = content;
    ryx::SceneItem l;
    l.id = u"in-a-0"_s;
    l.layout = lowerThird;
    ryx::Scene scene{c};
    // The lower third is passed through addSceneObstacles together with the content already in the
    // scene, then the result is appended.
    scene.append(ryx::addSceneObstacles(ryx::Scene{l}, scene));
    return scene;
}

void BM_PaintSceneMidAnimation(benchmark::State& state)
{
    // Built once outside the loop, so the figure covers painting and not the assembly of the
    // scene.
    const ryx::Scene scene = busyScene();
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Clears the previous frame, whose translucent panels would otherwise build up under the
        // new ones. The fill is part of the measured time.
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        // The same time is passed on every iteration, so each one paints the same moment of the
        // entrance and the samples are comparable.
        ryx::paintScene(painter, QRectF(0, 0, 1920, 1080), scene, 400);
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
    ryx::bench::setOf60Hz(state);
}

} // namespace

BENCHMARK(BM_PaintSceneMidAnimation)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The platform plugin is chosen when the application is constructed, so this must come first.
    // A platform already set in the environment is kept; an empty value counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ryx::registerBundledFonts();
    return ryx::bench::runBenchmarks(argc, argv);
}
