// The symbol icons: a cached lookup (key built, hash hit, pixmap copied) as a multiple of
// a plain QHash lookup of the same, ready-made key; and a first render, which reads,
// tints and draws the SVG, as a fraction of a 16.7 ms frame.
#include "render/widgets/TintedSvg.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QHash>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameNs = 16.7e6;

void BM_CachedLookupAgainstHash(benchmark::State& state)
{
    const QString name = u"music.note"_s;
    const QColor accent(200, 16, 46);
    constexpr int kSize = 11;
    const QPixmap first = ryx::tintedSvgPixmap(name, accent, kSize);
    if (first.isNull()) {
        state.SkipWithError("no icon");
        return;
    }
    QHash<QString, QPixmap> plain;
    for (int i = 0; i < 200; ++i) // a cache of the size the interface fills
        plain.insert(ryx::tintedSvgCacheKey(u"icon.%1"_s.arg(i), accent, kSize), first);
    const QString key = ryx::tintedSvgCacheKey(name, accent, kSize);
    plain.insert(key, first);

    constexpr int kRounds = 20000;
    double iconNs = 0, hashNs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < kRounds; ++i) {
            QPixmap pixmap = ryx::tintedSvgPixmap(name, accent, kSize);
            benchmark::DoNotOptimize(pixmap);
        }
        iconNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        start = Clock::now();
        for (int i = 0; i < kRounds; ++i) {
            QPixmap pixmap = plain.value(key);
            benchmark::DoNotOptimize(pixmap);
        }
        hashNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    }
    const double lookups = kRounds * double(state.iterations());
    state.counters["icon_ns"] = iconNs / lookups;
    state.counters["hash_ns"] = hashNs / lookups;
    state.counters["ratio_to_hash"] = iconNs / hashNs;
}
BENCHMARK(BM_CachedLookupAgainstHash)->Unit(benchmark::kMillisecond)->Iterations(20);

// Every iteration asks for a colour not asked before, so each request renders.
void BM_FirstRender(benchmark::State& state)
{
    const int size = int(state.range(0));
    const QStringList names = {u"music.note"_s, u"exclamationmark.triangle.fill"_s, u"gearshape"_s,
                               u"person.crop.circle.badge.exclamationmark"_s};
    quint32 colour = 1;
    double renderNs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        QPixmap pixmap = ryx::tintedSvgPixmap(names[colour % names.size()], QColor::fromRgb(colour), size);
        renderNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        benchmark::DoNotOptimize(pixmap);
        ++colour;
    }
    state.counters["render_us"] = renderNs / 1e3 / double(state.iterations());
    state.counters["frame_fraction"] = renderNs / double(state.iterations()) / kFrameNs;
}
BENCHMARK(BM_FirstRender)->Arg(12)->Arg(24)->Unit(benchmark::kMicrosecond)->Iterations(1000);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
