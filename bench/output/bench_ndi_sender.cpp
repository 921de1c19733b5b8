// The NDI sender at 1920x1080. "xCopy" is the straight-alpha conversion the pump makes of a
// pushed frame over a plain copy of the same frame measured in the same run, "of33ms" its
// share of the 33 ms pump tick. The cadence run lets a sender pump the stand-in runtime for
// 60 s while the GUI thread pushes a new frame every 33 ms: the intervals between sends
// (mean, standard deviation, longest, sends more than 50 ms apart), the sends per second,
// and "pushOf60Hz", a push's share of a 60 Hz frame on the GUI thread.
#include "output/ndi/NdiSender.h"

#include "NdiStandIn.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace {

enum Content { Opaque, Overlay, HalfAlpha };

// A slide (opaque), an overlay frame (a lower third over transparency) or a frame whose
// every pixel is partly transparent.
QImage frame(Content content)
{
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    image.fill(content == Opaque ? QColor(20, 40, 90) : QColor(Qt::transparent));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 1920, 1080);
    gradient.setColorAt(0, QColor(200, 30, 60, content == HalfAlpha ? 120 : 255));
    gradient.setColorAt(1, QColor(30, 180, 220, content == HalfAlpha ? 60 : 255));
    if (content == Overlay) {
        painter.setBrush(gradient);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(120, 800, 1100, 180), 24, 24);
    } else {
        painter.fillRect(image.rect(), gradient);
    }
    painter.setPen(QColor(255, 255, 255, content == HalfAlpha ? 150 : 255));
    QFont font;
    font.setPixelSize(72);
    painter.setFont(font);
    painter.drawText(QRect(160, 820, 1600, 140), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Amazing grace, how sweet the sound"));
    return image;
}

double plainCopyMs(const QImage& source)
{
    QImage target(source.size(), source.format());
    double best = 1e9;
    for (int run = 0; run < 30; ++run) {
        const auto start = std::chrono::steady_clock::now();
        std::memcpy(target.bits(), source.constBits(), size_t(source.sizeInBytes()));
        benchmark::DoNotOptimize(target.constBits());
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void BM_StraightConversion(benchmark::State& state)
{
    const QImage source = frame(Content(state.range(0)));
    const double reference = plainCopyMs(source);
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QImage straight = source.convertToFormat(QImage::Format_ARGB32);
        benchmark::DoNotOptimize(straight.constBits());
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double meanMs = totalMs / double(state.iterations());
    state.counters["xCopy"] = meanMs / reference;
    state.counters["of33ms"] = meanMs / 33.0;
    state.counters["copyMs"] = reference;
}
BENCHMARK(BM_StraightConversion)->ArgName("content")->DenseRange(Opaque, HalfAlpha)->Unit(benchmark::kMillisecond);

void BM_PumpCadence60s(benchmark::State& state)
{
    ryx::test::NdiStandIn standIn;
    standIn.reset();
    const QImage pictures[] = {frame(Overlay), frame(HalfAlpha)};
    for (auto _ : state) {
        ryx::NdiSender sender;
        if (!sender.start(QStringLiteral("Cadence"))) {
            state.SkipWithError("the sender did not start against the stand-in runtime");
            return;
        }
        int pushes = 0;
        double pushMs = 0;
        QTimer pushTimer;
        pushTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&pushTimer, &QTimer::timeout, [&] {
            QImage next = pictures[pushes % 2];
            const auto start = std::chrono::steady_clock::now();
            sender.pushFrame(next);
            pushMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            ++pushes;
        });
        pushTimer.start(33);
        QTimer::singleShot(60'000, qApp, &QCoreApplication::quit);
        QGuiApplication::exec();
        pushTimer.stop();
        sender.stop();

        const QList<int64_t> times = standIn.sendTimes(QStringLiteral("Cadence"));
        if (times.size() < 2) {
            state.SkipWithError("no sends");
            return;
        }
        double sum = 0, sumSquares = 0, longest = 0;
        int late = 0;
        for (qsizetype i = 1; i < times.size(); ++i) {
            const double ms = double(times[i] - times[i - 1]) / 1e6;
            sum += ms;
            sumSquares += ms * ms;
            longest = std::max(longest, ms);
            late += ms > 50;
        }
        const double n = double(times.size() - 1);
        const double mean = sum / n;
        state.counters["sends"] = double(times.size());
        state.counters["sendsPerS"] = double(times.size() - 1) / (double(times.last() - times.first()) / 1e9);
        state.counters["meanMs"] = mean;
        state.counters["sdMs"] = std::sqrt(std::max(0.0, sumSquares / n - mean * mean));
        state.counters["maxMs"] = longest;
        state.counters["over50ms"] = late;
        state.counters["pushOf60Hz"] = pushMs / std::max(pushes, 1) / (1000.0 / 60);
    }
}
BENCHMARK(BM_PumpCadence60s)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
