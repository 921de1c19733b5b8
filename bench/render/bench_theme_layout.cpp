// Laying a lower third out with the real text measure, as every scene rebuild, preview and
// overflow check does, and composing a content change, as every painted frame of a change
// does. The figure is the time per call.
#include "common/BenchMain.h"
#include "model/motion/MotionPresets.h"
#include "render/motion/ContentTransitions.h"
#include "render/widgets/Fonts.h"
#include "render/scene/ThemeLayout.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

ryx::ThemeObject text(const QString& id, const QString& token, const QRectF& rect, double fontSize)
{
    ryx::ThemeObject object;
    object.id = id;
    object.text = token;
    object.rect = rect;
    object.fontSize = fontSize;
    object.alignment = ryx::HorizontalAlignment::Leading;
    object.colorToken = u"{{text}}"_s;
    object.zIndex = 2;
    ryx::ObjectMotion motion;
    motion.in = ryx::KeyframeAnimation{u"fade"_s, ryx::opacityFadeInTrack(0.3, 0, ryx::Easing::easeOut())};
    motion.out = ryx::KeyframeAnimation{u"fade"_s, ryx::opacityFadeOutTrack(0.3, 0, ryx::Easing::easeIn())};
    object.motion = motion;
    return object;
}

// A panel wrapped around a title and a subtitle, the group placed at the lower-third
// position: the common shape of a lower third.
ryx::ContentTemplate threeObjectLowerThird()
{
    ryx::ContentTemplate tmpl;
    tmpl.id = u"bench"_s;
    tmpl.role = u"lowerThird"_s;
    tmpl.autoPlace = true;
    ryx::ThemeObject panel;
    panel.id = u"panel"_s;
    panel.kind = ryx::ThemeObjectKind::Shape;
    panel.fillToken = u"{{panel}}"_s;
    ryx::AutoPlace place;
    place.targets = {u"title"_s, u"subtitle"_s};
    place.padding = {10, 24, 10, 18};
    panel.fit = place;
    tmpl.objects = {panel, text(u"title"_s, u"{{title}}"_s, {0.04, 0.8, 0.78, 0.055}, 36),
                    text(u"subtitle"_s, u"{{subtitle}}"_s, {0.04, 0.86, 0.78, 0.037}, 16)};
    return tmpl;
}

ryx::LowerThird speaker()
{
    ryx::LowerThird lowerThird;
    lowerThird.title = u"Pastor Jane Whitfield"_s;
    lowerThird.subtitle = u"Senior Pastor · Grace Community Church"_s;
    return lowerThird;
}

void BM_LayoutThreeObjectLowerThird(benchmark::State& state)
{
    const ryx::ContentTemplate tmpl = threeObjectLowerThird();
    const ryx::LowerThird lowerThird = speaker();
    for (auto _ : state) {
        ryx::ThemeLayout layout = ryx::layoutTheme(tmpl, lowerThird);
        benchmark::DoNotOptimize(layout);
    }
}

// The longest fit a stored theme allows: the text never fits its two lines, so the scale
// steps all the way down to 0.3 (14 steps, two measurements each).
void BM_WorstCaseTextFit(benchmark::State& state)
{
    ryx::ContentTemplate tmpl;
    tmpl.id = u"fit"_s;
    ryx::ThemeObject lyric = text(u"lyrics"_s, u"{{lyrics}}"_s, {0.1, 0.7, 0.8, 0.2}, 72);
    lyric.textFit = ryx::LineFit{2, 0.3};
    tmpl.objects = {lyric};
    ryx::ThemeContent content;
    content.kind = u"lyrics"_s;
    QStringList lines;
    for (int i = 0; i < 12; ++i)
        lines << u"Through many dangers, toils and snares I have already come"_s;
    content.lyrics = lines.join(u'\n');
    bool overflow = false;
    for (auto _ : state) {
        ryx::ThemeLayout layout = ryx::layoutThemeContent(content, tmpl, std::nullopt);
        overflow = layout.overflow;
        benchmark::DoNotOptimize(layout);
    }
    if (!overflow)
        state.SkipWithError("the text was expected to overflow");
}

void BM_ComposeContentChange(benchmark::State& state)
{
    const ryx::ContentTemplate tmpl = threeObjectLowerThird();
    ryx::LowerThird before = speaker();
    ryx::LowerThird after = before;
    after.subtitle = u"Guest Speaker"_s;
    const ryx::ThemeLayout outgoing = ryx::layoutTheme(tmpl, before);
    const ryx::ThemeLayout incoming = ryx::layoutTheme(tmpl, after);
    const ryx::ScenePhase shown{ryx::ScenePhase::Shown, 4};
    double seconds = 0;
    for (auto _ : state) {
        QList<ryx::ComposedObject> composed = ryx::composeTransition(incoming, shown, &outgoing, seconds);
        benchmark::DoNotOptimize(composed);
        seconds = seconds > 0.28 ? 0 : seconds + 1.0 / 60;
    }
}

} // namespace

BENCHMARK(BM_LayoutThreeObjectLowerThird)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorstCaseTextFit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeContentChange)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ryx::registerBundledFonts();
    return ryx::bench::runBenchmarks(argc, argv);
}
