// The transport keys sit on the application object and see every event of the program.
// (1) What they cost for an event that is not a key, as a ratio to an empty event filter
// in the same run: called alone, and with the whole delivery of the event to a widget.
// (2) One Right press on the main window over a filled library, through the filter, the
// engine and every listener of the live change until the loop has handled it, as a
// fraction of a 16.7 ms frame.
#include "common/LibraryFixture.h"
#include "common/WidgetBenchMain.h"

#include "app/ShellWindow.h"
#include "app/shell/TransportKeys.h"
#include "engine/KelvaneEngine.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameNs = 16.7e6;

class EmptyFilter : public QObject {
public:
    bool eventFilter(QObject*, QEvent*) override { return false; }
};

std::unique_ptr<QEvent> nonKeyEvent(int kind, QWidget& target)
{
    if (kind == 0)
        return std::make_unique<QTimerEvent>(1);
    const QPointF at(10, 10);
    return std::make_unique<QMouseEvent>(QEvent::MouseMove, at, target.mapToGlobal(at), Qt::NoButton,
                                         Qt::NoButton, Qt::NoModifier);
}

// kind 0: a timer event, 1: a mouse move. The two filters take turns in blocks, so drift
// in the machine's speed falls on both alike.
void BM_NonKeyEventAgainstEmptyFilter(benchmark::State& state)
{
    const int kind = int(state.range(0));
    ryx::KelvaneEngine engine;
    ryx::TransportKeys keys(&engine, nullptr);
    EmptyFilter empty;
    QWidget target;
    target.resize(200, 100);
    const std::unique_ptr<QEvent> event = nonKeyEvent(kind, target);

    constexpr int kCalls = 20000;
    constexpr int kDeliveries = 5000;
    double keysCallNs = 0, emptyCallNs = 0, keysDeliveryNs = 0, emptyDeliveryNs = 0;
    auto callBlock = [&](QObject* filter) {
        const auto start = Clock::now();
        for (int i = 0; i < kCalls; ++i) {
            // Hidden from the compiler, so both are called as Qt calls them: virtually.
            benchmark::DoNotOptimize(filter);
            benchmark::DoNotOptimize(filter->eventFilter(&target, event.get()));
        }
        return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    };
    auto deliveryBlock = [&](QObject* filter) {
        qApp->installEventFilter(filter);
        const auto start = Clock::now();
        for (int i = 0; i < kDeliveries; ++i)
            benchmark::DoNotOptimize(QCoreApplication::sendEvent(&target, event.get()));
        const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        qApp->removeEventFilter(filter);
        return ns;
    };
    for (auto _ : state) {
        keysCallNs += callBlock(&keys);
        emptyCallNs += callBlock(&empty);
        keysDeliveryNs += deliveryBlock(&keys);
        emptyDeliveryNs += deliveryBlock(&empty);
    }
    const double calls = kCalls * double(state.iterations());
    const double deliveries = kDeliveries * double(state.iterations());
    state.counters["filter_ns"] = keysCallNs / calls;
    state.counters["empty_filter_ns"] = emptyCallNs / calls;
    state.counters["ratio_to_empty"] = keysCallNs / emptyCallNs;
    state.counters["delivery_ns"] = keysDeliveryNs / deliveries;
    state.counters["empty_delivery_ns"] = emptyDeliveryNs / deliveries;
    state.counters["delivery_ratio_to_empty"] = keysDeliveryNs / emptyDeliveryNs;
}
BENCHMARK(BM_NonKeyEventAgainstEmptyFilter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(40);


// Right steps within a song cue and, every eighth press, on to the next cue; both kinds of
// change are in the mean.
void BM_RightPressThroughTheShell(benchmark::State& state)
{
    constexpr int kSlidesPerCue = 8;
    if (!ryx::bench::fillDefaultLibrary(500, kSlidesPerCue)) {
        state.SkipWithError("the library did not open");
        return;
    }
    ryx::ShellWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was not shown");
        return;
    }
    ryx::KelvaneEngine& engine = *window.engine();
    if (engine.runningOrder.isEmpty()) {
        state.SkipWithError("no running order");
        return;
    }
    engine.goLiveAt(0, 0);
    for (int i = 0; i < 20; ++i) // let start-up's deferred work settle
        QCoreApplication::processEvents();

    double pressNs = 0, worstNs = 0;
    int changes = 0;
    QObject::connect(&engine, &ryx::KelvaneEngine::liveChanged, &engine, [&changes] { ++changes; });
    for (auto _ : state) {
        if (engine.liveCueIndex == engine.runningOrder.size() - 1) { // outside the timed part
            engine.goLiveAt(0, 0);
            QCoreApplication::processEvents();
        }
        const auto start = Clock::now();
        // Press and release through the window, each followed by a turn of the loop.
        QTest::keyClick(window.windowHandle(), Qt::Key_Right);
        QCoreApplication::processEvents();
        const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        pressNs += ns;
        worstNs = std::max(worstNs, ns);
    }
    if (changes < state.iterations()) {
        state.SkipWithError("a press did not change the live slide");
        return;
    }
    state.counters["press_ms"] = pressNs / 1e6 / double(state.iterations());
    state.counters["worst_ms"] = worstNs / 1e6;
    state.counters["frame_fraction"] = pressNs / double(state.iterations()) / kFrameNs;
}
BENCHMARK(BM_RightPressThroughTheShell)->Unit(benchmark::kMillisecond)->Iterations(400);

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
