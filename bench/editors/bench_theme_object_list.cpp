// The theme editor's canvas and OBJECTS list at work. "of60Hz" is the share of a 60 Hz frame
// (16.7 ms) one step takes (printed as a rate: 100m is a tenth). Wall-clock time.
//
// A drag move: one mouse move on the canvas with the button held, through the canvas's
// handler and the editor's (the list finds its rows unchanged), and the canvas painted at a
// 1280x720 frame, for the default Lyrics template and for a template of 30 objects, at
// device pixel ratio 1 and 2. The bar for Lyrics is a quarter of a frame.
//
// A list rebuild: 200 objects, one of them renamed before each rebuild so the rows are
// made again; the old rows' deletion is part of the cost. An unchanged list, as on every
// drag move, is set beside it.
#include "common/OffscreenDisplay.h"
#include "common/FrameShare.h"
#include "common/WidgetBenchMain.h"
#include "editors/theme/ThemeEditorDialog.h"
#include "engine/KelvaneEngine.h"
#include "render/canvas/ObjectCanvasWidget.h"

#include <QImage>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

enum Template { Lyrics, ThirtyObjects };

constexpr QSize kFrame(1280, 720);

ContentTemplate thirtyObjects()
{
    ContentTemplate slide;
    slide.id = u"bench-thirty"_s;
    slide.name = u"Thirty"_s;
    for (int o = 0; o < 30; ++o) {
        ThemeObject object;
        object.id = u"thirty-%1"_s.arg(o);
        object.kind = static_cast<ThemeObjectKind>(o % 3 == 0 ? 1 : 0);
        object.rect = QRectF(0.03 + (o % 6) * 0.16, 0.04 + (o / 6) * 0.19, 0.14, 0.16);
        object.text = u"Line %1 of the verse, long enough to wrap"_s.arg(o);
        object.fontSize = 40;
        object.fillColor = QColor(40, 90, 160);
        object.zIndex = o;
        slide.objects.append(object);
    }
    return slide;
}

int templateIndex(const Theme& theme, const QString& name)
{
    for (int i = 0; i < theme.slides.size(); ++i) {
        if (theme.slides.at(i).name == name)
            return i;
    }
    return -1;
}

// The largest object that a drag moves.
int draggedObject(const QList<CanvasObject>& objects)
{
    int best = -1;
    double area = -1;
    for (int i = 0; i < objects.size(); ++i) {
        const double a = objects[i].rect.width() * objects[i].rect.height();
        if (!objects[i].locked && a > area) {
            best = i;
            area = a;
        }
    }
    return best;
}

void sendMouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
    const QPointF global = widget->mapToGlobal(at);
    QMouseEvent event(type, at, global, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void BM_DragMove(benchmark::State& state)
{
    const auto which = Template(state.range(0));
    const qreal ratio = qreal(state.range(1));
    if (!test::setOffscreenDisplay(QSize(3840, 2160), ratio)) {
        state.SkipWithError("the offscreen display cannot be configured");
        return;
    }
    KelvaneEngine engine;
    ThemeEditorDialog editor(&engine, nullptr);
    editor.canvas->setFixedSize(kFrame);
    editor.show();
    QCoreApplication::processEvents();
    int shown = templateIndex(editor.editedTheme, u"Lyrics"_s);
    if (which == ThirtyObjects) {
        editor.editedTheme.slides.append(thirtyObjects());
        editor.rebuildTemplateList();
        shown = int(editor.editedTheme.slides.size()) - 1;
    }
    if (shown < 0) {
        state.SkipWithError("the theme has no Lyrics template");
        return;
    }
    editor.showTemplate(shown);
    ObjectCanvasWidget* canvas = editor.canvas;
    const int dragged = draggedObject(canvas->objects());
    if (dragged < 0 || canvas->frameRect().size() != QSizeF(kFrame)) {
        state.SkipWithError("nothing to drag on a 1280x720 frame");
        return;
    }
    QImage target(kFrame * ratio, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(ratio);
    canvas->render(&target); // caches filled once, as on screen

    const QPointF from = canvas->toWidget(canvas->objects().at(dragged).rect).center();
    sendMouse(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton);
    if (canvas->selection() != dragged) {
        state.SkipWithError("the press did not take the object");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 40;
        sendMouse(canvas, QEvent::MouseMove, from + QPointF(step * 3, step * 2), Qt::LeftButton);
        canvas->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    sendMouse(canvas, QEvent::MouseButtonRelease, from, Qt::NoButton);
    ryx::bench::setOf60Hz(state);
    state.counters["objects"] = double(canvas->objects().size());
}

void templatesAndRatios(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"template", "ratio"});
    for (const int ratio : {1, 2})
        for (const int t : {Lyrics, ThirtyObjects})
            b->Args({t, ratio});
}
BENCHMARK(BM_DragMove)->Apply(templatesAndRatios)->Unit(benchmark::kMicrosecond)->UseRealTime();

QList<CanvasObject> manyObjects(int count)
{
    QList<CanvasObject> objects;
    for (int o = 0; o < count; ++o) {
        CanvasObject object;
        object.id = u"many-%1"_s.arg(o);
        object.kind = o % 3;
        object.text = u"Line %1 of the verse"_s.arg(o);
        object.zIndex = (o * 37) % count;
        object.visible = o % 5 != 0;
        object.rect = QRectF(0.01 * (o % 90), 0.01 * (o / 90), 0.1, 0.1);
        objects.append(object);
    }
    return objects;
}

struct ListEditor {
    KelvaneEngine engine;
    std::unique_ptr<ThemeEditorDialog> editor;
    explicit ListEditor(int count)
    {
        editor = std::make_unique<ThemeEditorDialog>(&engine, nullptr);
        editor->resize(1600, 900);
        editor->show();
        editor->canvas->setObjects(manyObjects(count));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

void BM_ListRebuild(benchmark::State& state)
{
    ListEditor shown(200);
    ThemeEditorDialog& editor = *shown.editor;
    CanvasObject* renamed = editor.canvas->objectAt(0);
    int round = 0;
    for (auto _ : state) {
        renamed->label = u"Renamed %1"_s.arg(++round);
        editor.rebuildObjectList();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    ryx::bench::setOf60Hz(state);
    state.counters["rows"] = double(editor.objectListLayout->count());
}
BENCHMARK(BM_ListRebuild)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ListUnchanged(benchmark::State& state)
{
    ListEditor shown(200);
    ThemeEditorDialog& editor = *shown.editor;
    for (auto _ : state)
        editor.rebuildObjectList();
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_ListUnchanged)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
