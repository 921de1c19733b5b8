// The theme editor on a large theme: 40 slide templates of 60 objects each. "of60Hz" is the
// share of a 60 Hz frame (16.7 ms) one step takes (printed as a rate: 100m is a tenth).
// A template switch writes the shown template back, converts the next one for the canvas
// and repaints it; a Save builds the theme and hands it to the engine, which stores it (the
// build alone is measured too). An
// undo snapshot is set against a deep copy of the canvas's 60 objects ("vsDeepCopy"): it
// shares the list, so it should cost a small fraction of one.
#include "common/WidgetBenchMain.h"
#include "common/FrameShare.h"
#include "editors/theme/ThemeEditorDialog.h"
#include "engine/KelvaneEngine.h"
#include "render/canvas/ObjectCanvasWidget.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

Theme largeTheme()
{
    Theme theme;
    theme.name = u"Large"_s;
    for (int t = 0; t < 40; ++t) {
        ContentTemplate slide;
        slide.id = u"template-%1"_s.arg(t);
        slide.name = t == 0 ? u"Lyrics"_s : u"Template %1"_s.arg(t);
        for (int o = 0; o < 60; ++o) {
            ThemeObject object;
            object.id = u"o-%1-%2"_s.arg(t).arg(o);
            object.kind = static_cast<ThemeObjectKind>(o % 2);
            object.rect = QRectF(0.02 + (o % 10) * 0.095, 0.02 + (o / 10) * 0.16, 0.09, 0.14);
            object.text = u"Line %1 of the verse"_s.arg(o);
            object.fontSize = 36;
            object.fillColor = QColor(40, 90, 160);
            object.zIndex = o;
            slide.objects.append(object);
        }
        theme.slides.append(slide);
    }
    return theme;
}

struct ShownEditor {
    KelvaneEngine engine;
    std::unique_ptr<ThemeEditorDialog> editor;
    ShownEditor()
    {
        const Theme theme = largeTheme();
        engine.upsertTheme(theme);
        engine.setActiveTheme(theme.id);
        editor = std::make_unique<ThemeEditorDialog>(&engine, nullptr);
        editor->resize(1400, 900);
        editor->show();
        QCoreApplication::processEvents();
    }
};

void BM_TemplateSwitch(benchmark::State& state)
{
    ShownEditor shown;
    ThemeEditorDialog& editor = *shown.editor;
    if (editor.editedTheme.slides.size() < 40 || editor.canvas->objects().size() != 60) {
        state.SkipWithError("the large theme is not shown");
        return;
    }
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % 40;
        editor.showTemplate(next);
        editor.canvas->repaint();
    }
    ryx::bench::setOf60Hz(state);
    state.counters["objects"] = double(editor.canvas->objects().size());
}
BENCHMARK(BM_TemplateSwitch)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_Save(benchmark::State& state)
{
    ShownEditor shown;
    ThemeEditorDialog& editor = *shown.editor;
    for (auto _ : state)
        editor.saveTheme();
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The window's part of a Save alone: the theme built from the canvas and the templates.
void BM_BuildTheme(benchmark::State& state)
{
    ShownEditor shown;
    ThemeEditorDialog& editor = *shown.editor;
    for (auto _ : state)
        benchmark::DoNotOptimize(editor.buildThemeFromEditor());
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_BuildTheme)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_UndoSnapshot(benchmark::State& state)
{
    ShownEditor shown;
    ThemeEditorDialog& editor = *shown.editor;
    const QList<CanvasObject>& objects = editor.canvas->objects();
    // A deep copy of the same 60 objects, for the ratio.
    constexpr int kCopies = 200;
    QElapsedTimer copyTimer;
    copyTimer.start();
    for (int i = 0; i < kCopies; ++i) {
        QList<CanvasObject> copy = objects;
        copy.detach();
        benchmark::DoNotOptimize(copy.data());
    }
    const double copySeconds = copyTimer.nsecsElapsed() / 1e9 / kCopies;
    for (auto _ : state)
        editor.pushUndoSnapshot();
    // Rate counters divide by the loop's time: iterations × copy time over it is the
    // inverse of the ratio.
    state.counters["vsDeepCopy"] = benchmark::Counter(double(state.iterations()) * copySeconds,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["steps"] = double(editor.undoHistory.size());
}
BENCHMARK(BM_UndoSnapshot)->Unit(benchmark::kNanosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
