// Selecting a text object in a lower-third template of the theme editor, which rebuilds
// the whole object panel: CONTENT and TEXT with the font box listing every installed
// family, alignment, spacing, stroke and shadow, and the sections every object has. The
// old panel's deletion and the event loop pass that lays out and shows the new one are part
// of the cost. "of60Hz" is the share of a 60 Hz frame (16.7 ms) one selection takes
// (printed as a rate: 100m is a tenth); the bar is 2 frames. Wall-clock time. Run it with
// a large font set installed (the Noto fonts) so the font box is as long as on a full
// system.
#include "common/WidgetBenchMain.h"
#include "common/FrameShare.h"
#include "editors/theme/ThemeEditorDialog.h"
#include "engine/KelvaneEngine.h"
#include "render/canvas/ObjectCanvasWidget.h"

#include <QFontDatabase>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

ThemeObject lowerThirdText(const QString& id, const QString& text, double y)
{
    ThemeObject object;
    object.id = id;
    object.kind = ThemeObjectKind::Text;
    object.text = text;
    object.rect = QRectF(0.08, y, 0.6, 0.08);
    object.fontSize = 44;
    object.strokeWidth = 2;
    object.shadowColor = QColor(0, 0, 0, 160);
    object.shadowRadius = 12;
    object.shadowDy = 2;
    object.zIndex = 2;
    return object;
}

Theme lowerThirdTheme()
{
    ContentTemplate slide;
    slide.id = u"bench-lt"_s;
    slide.name = u"Name and Title"_s;
    slide.role = u"lowerThird"_s;
    ThemeObject bar;
    bar.id = u"bar"_s;
    bar.kind = ThemeObjectKind::Shape;
    bar.rect = QRectF(0.05, 0.74, 0.7, 0.2);
    bar.fillColor = QColor(20, 40, 90, 220);
    slide.objects = {bar, lowerThirdText(u"title"_s, u"{{title}}"_s, 0.76),
                     lowerThirdText(u"subtitle"_s, u"{{subtitle}}"_s, 0.85)};
    Theme theme;
    theme.name = u"Bench Lower Thirds"_s;
    theme.slides = {slide};
    return theme;
}

void BM_SelectTextObject(benchmark::State& state)
{
    KelvaneEngine engine;
    const Theme theme = lowerThirdTheme();
    engine.upsertTheme(theme);
    engine.setActiveTheme(theme.id);
    ThemeEditorDialog editor(&engine, nullptr);
    editor.resize(1600, 900);
    editor.show();
    QCoreApplication::processEvents();
    int shown = -1;
    for (int i = 0; i < editor.editedTheme.slides.size(); ++i) {
        if (editor.editedTheme.slides.at(i).id == theme.slides.first().id)
            shown = i;
    }
    if (shown < 0) {
        state.SkipWithError("the lower-third template is not in the editor");
        return;
    }
    editor.showTemplate(shown);
    ObjectCanvasWidget* canvas = editor.canvas;
    int title = -1;
    for (int i = 0; i < canvas->objects().size(); ++i) {
        if (canvas->objects().at(i).id == u"title"_s)
            title = i;
    }
    if (title < 0) {
        state.SkipWithError("the template has no title object");
        return;
    }
    const auto settle = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };
    for (auto _ : state) {
        state.PauseTiming();
        canvas->setSelection(-1);
        settle();
        state.ResumeTiming();
        canvas->setSelection(title);
        settle();
    }
    ryx::bench::setOf60Hz(state);
    state.counters["families"] = double(QFontDatabase::families().size());
    state.counters["rows"] = double(editor.inspectorLayout->count());
}
BENCHMARK(BM_SelectTextObject)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
