// What every output asks once a frame besides drawing: whether each of its five named
// layers is hidden (four outputs, so twenty questions), and its overlay scene with a lower
// third and a content lower third on air. "of60Hz" is the share of a 60 Hz frame (printed
// as a rate: 100m is a tenth). The same twenty questions answered by parsing the stored
// records each time are measured alongside as the reference.
#include "common/BenchMain.h"
#include "common/FrameShare.h"
#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenLayerOverrides.h"
#include "output/OutputSettings.h"
#include "output/ScreenScene.h"
#include "render/widgets/Fonts.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

const QString kOutputs[] = {u"audience"_s, u"stage"_s, u"audience-mirror-0"_s, u"stream-1"_s};
const QString kLayers[] = {u"slide"_s, u"media"_s, u"bible"_s, u"props"_s, u"messages"_s};

// Records with corner pins and colour like a real set-up; two of them hide layers.
void writeRecords()
{
    for (const QString& id : kOutputs) {
        ryx::Output record;
        record.id = id;
        record.name = id;
        record.cornerPin = ryx::CornerPin{{0.01, 0.02}, {0.98, 0}, {1, 1}, {0, 0.99}};
        record.colorAdjustments = ryx::ColorAdjustments{0.05, 1.1, 0.95};
        if (id.startsWith("audience"_L1))
            record.hiddenLayers = QStringList{u"media"_s, u"bible"_s};
        ryx::writeOutputSettings(id, record);
    }
    ryx::screenLayerOverrides()[u"stage"_s] = {u"props"_s};
}

void BM_HiddenLayersOfFourOutputs(benchmark::State& state)
{
    writeRecords();
    for (auto _ : state) {
        int hidden = 0;
        for (const QString& output : kOutputs) {
            for (const QString& layer : kLayers)
                hidden += ryx::isLayerHidden(output, layer);
        }
        benchmark::DoNotOptimize(hidden);
    }
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_HiddenLayersOfFourOutputs)->Unit(benchmark::kMicrosecond);

void BM_HiddenLayersParsedEachTime(benchmark::State& state)
{
    writeRecords();
    for (auto _ : state) {
        int hidden = 0;
        for (const QString& output : kOutputs) {
            for (const QString& layer : kLayers) {
                const std::optional<QStringList> saved = ryx::readOutputSettings(output).hiddenLayers;
                hidden += saved && saved->contains(layer);
            }
        }
        benchmark::DoNotOptimize(hidden);
    }
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_HiddenLayersParsedEachTime)->Unit(benchmark::kMicrosecond);

void BM_SceneWithLowerThirdOnAir(benchmark::State& state)
{
    ryx::KelvaneEngine engine;
    for (ryx::Theme& theme : engine.themes) {
        if (theme.id == engine.activeTheme.id)
            theme.contentLowerThirds.emplace();
    }
    engine.activeTheme.contentLowerThirds.emplace();
    ryx::LowerThird lowerThird;
    lowerThird.id = u"lt"_s;
    lowerThird.title = u"Anna Berg"_s;
    lowerThird.subtitle = u"Worship leader, St Mary's"_s;
    engine.lowerThirds = {lowerThird};
    engine.onAirLowerThirdId = lowerThird.id;
    engine.lowerThirdShownAtMs = 1000;
    ryx::ThemeContent content;
    content.kind = u"lyrics"_s;
    content.lyrics = u"Amazing grace, how sweet the sound\nThat saved a wretch like me"_s;
    engine.contentLowerThird = content;
    engine.contentLowerThirdSinceMs = 2000;
    const QString screen = ryx::defaultProgramScreenId(engine);
    for (auto _ : state) {
        const ryx::Scene scene = ryx::buildScreenScene(engine, screen, true, true);
        if (scene.size() != 2)
            state.SkipWithError("the scene lacks the lower third or the content");
        benchmark::DoNotOptimize(scene.constData());
    }
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_SceneWithLowerThirdOnAir)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    ryx::bench::useHome(home);
    QGuiApplication app(argc, argv);
    ryx::bench::nameApplication();
    ryx::registerBundledFonts();
    return ryx::bench::runBenchmarks(argc, argv);
}
