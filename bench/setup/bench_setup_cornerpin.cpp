// One corner-pin drag move on the screen setup's page: the editor's move, the output
// record's read-modify-write, the announcement and the live window's graded, warped
// repaint, as a share of a 16.7 ms frame, with the record write alone beside it.
#include "common/WidgetBenchMain.h"

#include "engine/KelvaneEngine.h"
#include "output/OutputSettings.h"
#include "output/windows/LiveOutputWindow.h"
#include "render/slides/SlideLayerCache.h"
#include "setup/CornerPinEditor.h"
#include "setup/ScreenSetupDialog.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameMs = 1000.0 / 60;

void sendMouse(QWidget* widget, QEvent::Type type, QPointF pos, Qt::MouseButtons buttons)
{
    // A move has no button that caused it, so it carries NoButton while the held ones go in
    // buttons. A press or release names the left button as its cause.
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    // sendEvent delivers directly, so the widget's handler has finished when this returns and its
    // work falls inside the caller's timing.
    QCoreApplication::sendEvent(widget, &event);
}

void BM_CornerPinDragMove(benchmark::State& state)
{
    // Declared first so that it outlives the window and the dialog, which both hold a plain
    // pointer to it.
    auto engine = std::make_unique<ryx::KelvaneEngine>();
    ryx::Cue cue;
    cue.title = u"Amazing Grace"_s;
    ryx::Slide slide;
    slide.lines = {u"Amazing grace, how sweet the sound"_s, u"That saved a wretch like me"_s};
    cue.slides = {slide};
    engine->appendCue(cue);
    engine->goLive(0, 0);
    ryx::LiveOutputWindow window(engine.get(), nullptr, u"audience"_s);
    window.resize(1280, 720);
    ryx::ScreenSetupDialog dialog(nullptr, engine.get());
    std::unique_ptr<QWidget> page(dialog.buildSubTabCornerPin());
    auto* editor = page->findChild<ryx::CornerPinEditor*>();
    // The size is fixed before handlePosition is asked for, so the drag starts from the same spot
    // on every run.
    editor->setFixedSize(502, 312);
    page->show();
    ryx::finishPreparedSlideLayers();
    const QPointF start = editor->handlePosition(0);
    const ryx::Output record = ryx::readOutputSettings(u"audience"_s);
    // The record write on its own, as any write outside a drag makes it: the file written.
    double writeNs = 0;
    constexpr int kWrites = 40;
    for (int i = 0; i < kWrites; ++i) {
        const auto begin = Clock::now();
        // Written under an id of its own, so the "audience" record that the window shows is left
        // alone.
        ryx::writeOutputSettings(u"audience-bench"_s, record);
        writeNs += std::chrono::duration<double, std::nano>(Clock::now() - begin).count();
    }
    // The press comes after the separate writes and outside the timed loop. It starts the drag
    // that the moves below continue, and the release after the loop ends it.
    sendMouse(editor, QEvent::MouseButtonPress, start, Qt::LeftButton);

    double moveNs = 0;
    int step = 0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        // The offset changes at every step, so no move repeats the position before it: step 25
        // gives (25, 2) and step 39 gives (39, 16).
        sendMouse(editor, QEvent::MouseMove, start + QPointF(step % 40, step % 23), Qt::LeftButton);
        // grab() paints the window into a pixmap before it returns, so the repaint is timed here
        // instead of waiting for the event loop.
        const QPixmap shown = window.grab();
        moveNs += std::chrono::duration<double, std::nano>(Clock::now() - begin).count();
        benchmark::DoNotOptimize(shown.cacheKey());
        ++step;
    }
    sendMouse(editor, QEvent::MouseButtonRelease, start, Qt::NoButton);
    const double n = double(state.iterations());
    state.counters["move_ms"] = moveNs / n / 1e6;
    // Nanoseconds per move become milliseconds, then a share of the frame: a mean of 5,000,000 ns
    // is 5 ms, or 0.3 of 16.67 ms.
    state.counters["move_frame_share"] = moveNs / n / 1e6 / kFrameMs;
    state.counters["write_ms"] = writeNs / kWrites / 1e6;
    state.counters["write_frame_share"] = writeNs / kWrites / 1e6 / kFrameMs;
}
BENCHMARK(BM_CornerPinDragMove)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
