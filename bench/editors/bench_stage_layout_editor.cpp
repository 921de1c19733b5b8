// The stage layout editor at work on a full layout: twelve slots, two of them pictures from
// files. "of60Hz" is the share of a 60 Hz frame (16.7 ms) one step takes (printed as a rate:
// 100m is a tenth). A drag move is the mouse event and the canvas's repaint; "vsPaint" is
// that over the layout's drawing alone at the canvas's size, so what the drag adds on top of
// painting shows. Wall-clock time throughout: a frame is missed by the clock, not the CPU.
#include "common/WidgetBenchMain.h"
#include "common/FrameShare.h"
#include "editors/StageDisplayLayoutEditor.h"
#include "editors/StageLayoutCanvas.h"
#include "render/stage/StageLayoutPainting.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Ten text slots, live and static, in a grid, and two photographs' worth of pixels.
StageLayout twelveSlots(const QTemporaryDir& files)
{
    StageLayout layout;
    layout.id = u"bench"_s;
    const StageObjectSource sources[] = {StageObjectSource::CurrentSlide, StageObjectSource::NextSlide,
                                         StageObjectSource::Timer, StageObjectSource::SystemClock};
    for (int i = 0; i < 10; ++i) {
        StageElement element;
        element.id = u"text-%1"_s.arg(i);
        element.frame = QRectF(40 + (i % 4) * 470, 40 + (i / 4) * 260, 440, 220);
        element.fontSize = 48;
        if (i % 2) {
            element.type = StageElementType::LinkedText;
            element.source = sources[(i / 2) % 4];
        } else {
            element.text = u"Verse %1, line by line across the stage"_s.arg(i);
        }
        layout.objects.append(element);
    }
    for (int i = 0; i < 2; ++i) {
        QImage picture(1920, 1080, QImage::Format_RGB32);
        picture.fill(i ? QColor(30, 90, 160) : QColor(160, 90, 30));
        const QString path = files.filePath(u"slot-%1.png"_s.arg(i));
        picture.save(path);
        StageElement element;
        element.id = u"image-%1"_s.arg(i);
        element.type = StageElementType::Image;
        element.src = path;
        element.frame = QRectF(980 + i * 470, 560, 440, 480);
        layout.objects.append(element);
    }
    return layout;
}

struct ShownEditor {
    QTemporaryDir files;
    StageDisplayLayoutEditor editor;
    StageLayoutCanvas* canvas = editor.canvas();
    ShownEditor()
    {
        editor.resize(1400, 900);
        editor.show();
        canvas->setLayout(twelveSlots(files));
        QCoreApplication::processEvents();
    }
    QPointF slotCentre(int index) const { return canvas->elementRect(canvas->layout().objects[index]).center(); }
};

void sendMouse(QWidget* widget, QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void BM_DragMove(benchmark::State& state)
{
    ShownEditor shown;
    StageLayoutCanvas* canvas = shown.canvas;
    const QPointF start = shown.slotCentre(0);
    sendMouse(canvas, QEvent::MouseButtonPress, start, Qt::LeftButton);
    const QRectF before = canvas->layout().objects[0].frame;
    int step = 0;
    for (auto _ : state) {
        // Back and forth, so the slot stays clear of the canvas's edges.
        const QPointF at = start + QPointF((step++ % 2) ? 0 : 12, 0);
        sendMouse(canvas, QEvent::MouseMove, at, Qt::LeftButton);
        canvas->repaint();
    }
    sendMouse(canvas, QEvent::MouseMove, start + QPointF(12, 0), Qt::LeftButton);
    if (canvas->layout().objects[0].frame == before) {
        state.SkipWithError("the drag did not move the slot");
        return;
    }
    sendMouse(canvas, QEvent::MouseButtonRelease, start, Qt::NoButton);

    // The same drawing alone, at the same size, for the ratio.
    QImage target(canvas->size() * canvas->devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(canvas->devicePixelRatioF());
    const StageLayout layout = canvas->layout();
    const QRectF where = canvas->canvasRect();
    constexpr int kPaints = 50;
    QElapsedTimer paintTimer;
    paintTimer.start();
    for (int i = 0; i < kPaints; ++i) {
        QPainter painter(&target);
        paintStageLayout(painter, where, layout, sampleStageText, {});
    }
    const double paintSeconds = paintTimer.nsecsElapsed() / 1e9 / kPaints;
    ryx::bench::setOf60Hz(state);
    // Rate counters divide by the loop's time: iterations × paint time over it is the
    // inverse of the ratio.
    state.counters["vsPaint"] = benchmark::Counter(double(state.iterations()) * paintSeconds,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["slots"] = double(layout.objects.size());
}
BENCHMARK(BM_DragMove)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PaintStageLayout(benchmark::State& state)
{
    ShownEditor shown;
    StageLayoutCanvas* canvas = shown.canvas;
    QImage target(canvas->size() * canvas->devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(canvas->devicePixelRatioF());
    const StageLayout layout = canvas->layout();
    const QRectF where = canvas->canvasRect();
    for (auto _ : state) {
        QPainter painter(&target);
        paintStageLayout(painter, where, layout, sampleStageText, {});
    }
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_PaintStageLayout)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A slot picked: the inspector's fields torn down and made again, shown.
void BM_InspectorRebuild(benchmark::State& state)
{
    ShownEditor shown;
    const QPointF at = shown.slotCentre(1);
    sendMouse(shown.canvas, QEvent::MouseButtonPress, at, Qt::LeftButton);
    sendMouse(shown.canvas, QEvent::MouseButtonRelease, at, Qt::NoButton);
    if (shown.canvas->selectedIndex() != 1) {
        state.SkipWithError("the slot was not picked");
        return;
    }
    for (auto _ : state) {
        shown.editor.rebuildInspector();
        QCoreApplication::processEvents();
    }
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_InspectorRebuild)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
