// The output correction per frame at 1920x1080 and 3840x2160: the colour grade, the wall
// slice with edge blend, the corner-pin warp, and all three, each beside the literal
// per-pixel formula measured in the same run, on a slide-like and on a noisy (video-like)
// frame. "of60Hz" is the share of a 60 Hz frame (shown with an "s": 0.5s is half a
// frame), "referenceOf60Hz" the literal's, "xReference" the time over the literal's.
#include "common/BenchMain.h"
#include "common/FrameShare.h"
#include "common/LiteralOutputGrade.h"

#include "output/grade/OutputGradeStages.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

enum Stage { Grade, Slice, Warp, All };

const ryx::ColorAdjustments kAdjust{0.08, 1.2, 1.1};
const ryx::WallSlice kSlice{1, 3, 0, 0.02, 0, 0.1};
const ryx::CornerPin kPin{QPointF(0.03, 0.02), QPointF(0.98, 0.04), QPointF(0.96, 0.97), QPointF(0.02, 0.99)};

// A frame like a live output's: a gradient with sparse noise, or (like a busy video
// frame) noise everywhere; opaque, premultiplied.
QImage frame(QSize size, bool noisy)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(20, 40, 120));
    g.setColorAt(1, QColor(230, 180, 40));
    p.fillRect(image.rect(), g);
    p.end();
    QRandomGenerator random(3);
    for (int i = 0; i < size.width() * size.height() / (noisy ? 1 : 50); ++i)
        image.setPixel(random.bounded(size.width()), random.bounded(size.height()), random.generate() | 0xff000000);
    return image;
}

void runFast(Stage stage, const QImage& source, QImage& target)
{
    const QImage image = ryx::correctedImage(
        source, stage == Grade || stage == All ? std::optional(kAdjust) : std::nullopt,
        stage == Slice || stage == All ? std::optional(kSlice) : std::nullopt,
        stage == Warp || stage == All ? std::optional(kPin) : std::nullopt);
    QPainter p(&target);
    p.drawImage(0, 0, image);
}

void runLiteral(Stage stage, const QImage& source, QImage& target)
{
    QPainter p(&target);
    ryx::test::literalCorrection(p, QPoint(0, 0), source, stage == Grade || stage == All ? &kAdjust : nullptr,
                                 stage == Slice || stage == All ? &kSlice : nullptr,
                                 stage == Warp || stage == All ? &kPin : nullptr);
}

// Milliseconds of the literal form, the fastest of three runs, measured once per case.
double literalMs(Stage stage, const QImage& source, bool noisy)
{
    static QMap<QList<int>, double> measured;
    const QList<int> key{stage, source.width(), noisy};
    if (!measured.contains(key)) {
        QImage target(source.size(), QImage::Format_ARGB32_Premultiplied);
        double best = 1e300;
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer t;
            t.start();
            runLiteral(stage, source, target);
            best = std::min(best, t.nsecsElapsed() / 1e6);
        }
        measured.insert(key, best);
    }
    return measured.value(key);
}

void BM_OutputCorrection(benchmark::State& state)
{
    const auto stage = Stage(state.range(0));
    const QSize size(int(state.range(1)), int(state.range(1)) * 9 / 16);
    const bool noisy = state.range(2) != 0;
    const QImage source = frame(size, noisy);
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    const double reference = literalMs(stage, source, noisy);
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        runFast(stage, source, target);
        benchmark::DoNotOptimize(target.constBits());
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    ryx::bench::setOf60Hz(state);
    state.counters["xReference"] = totalMs / double(state.iterations()) / reference;
    state.counters["referenceOf60Hz"] = reference / (1000.0 / 60);
}

void stagesAndSizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"stage", "width", "noisy"});
    for (const int noisy : {0, 1})
        for (const int width : {1920, 3840})
            for (const int stage : {Grade, Slice, Warp, All})
                b->Args({stage, width, noisy});
}

} // namespace

BENCHMARK(BM_OutputCorrection)->Apply(stagesAndSizes)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return ryx::bench::runBenchmarks(argc, argv);
}
