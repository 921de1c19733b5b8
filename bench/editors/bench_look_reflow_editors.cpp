// The look editor and the reflow editor on a real engine. "of60Hz" is the share of a 60 Hz
// frame (16.7 ms) one step takes (printed as a rate: 100m is a tenth). Loading a look shows
// a card per screen, eight screens each with its own settings: for the screens already
// shown the cards take the look's settings (BM_LoadCurrentLook); for other screens they are
// made anew, the old ones deleted (BM_LoadLookOtherScreens). A reflow save
// of forty sections (one edited) is set against updateCue of the same cue alone, the store
// write and the announcement included in both ("vsUpdateCue": 1.0 means the dialog adds
// nothing). Wall-clock time throughout.
#include "common/WidgetBenchMain.h"
#include "common/FrameShare.h"
#include "editors/LookEditorDialog.h"
#include "editors/ReflowEditorDialog.h"
#include "engine/KelvaneEngine.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Eight screens whose ids start with the prefix, and a look with settings for each.
void setScreens(KelvaneEngine& engine, const QString& prefix)
{
    engine.screenModel.screens.clear();
    while (engine.screenModel.screens.size() < 8) {
        Screen screen;
        screen.id = prefix + QString::number(engine.screenModel.screens.size());
        screen.name = u"Screen %1"_s.arg(engine.screenModel.screens.size());
        engine.screenModel.screens.append(screen);
    }
    Look look;
    look.id = u"BENCH"_s;
    look.name = u"Bench"_s;
    for (const Screen& screen : std::as_const(engine.screenModel.screens)) {
        LookScreenAssignment assignment;
        assignment.layerOpacity.insert(Layer::Slide, 0.5);
        assignment.layerBlend.insert(Layer::Media, LayerBlend::Screen);
        look.screenAssignments.insert(screen.id, assignment);
    }
    engine.looks = {look};
}

void loadLooks(benchmark::State& state, bool otherScreens)
{
    KelvaneEngine engine;
    setScreens(engine, u"bench-"_s);
    LookEditorDialog dialog(&engine, nullptr);
    dialog.show();
    QCoreApplication::processEvents();
    int round = 0;
    for (auto _ : state) {
        if (otherScreens) {
            state.PauseTiming();
            setScreens(engine, u"bench-%1-"_s.arg(++round % 2));
            state.ResumeTiming();
        }
        QMetaObject::invokeMethod(&dialog, "loadCurrentLook", Qt::DirectConnection);
        // Old cards go at the next turn of the loop, where new ones show and everything is
        // laid out: part of the cost.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    ryx::bench::setOf60Hz(state);
    state.counters["screens"] = double(engine.screenModel.screens.size());
}

void BM_ReflowSave(benchmark::State& state)
{
    KelvaneEngine engine;
    Cue cue;
    cue.title = u"Forty"_s;
    cue.kind = CueKind::Song;
    for (int i = 0; i < 40; ++i) {
        Slide slide;
        slide.sectionLabel = u"Section %1"_s.arg(i);
        slide.lines = {u"The first line of section %1"_s.arg(i), u"and the second line of it"_s,
                       u"a third to fill the slide"_s, u"and a fourth to end it"_s};
        cue.slides.append(slide);
    }
    Arrangement arrangement;
    for (int i = 0; i < 80; ++i)
        arrangement.order.append(i % 40);
    cue.arrangements = {arrangement};
    engine.appendCue(cue);
    const QString id = engine.runningOrder.last().id;

    ReflowEditorDialog dialog(&engine, nullptr, id);
    QPlainTextEdit* edited = dialog.findChild<QPlainTextEdit*>();
    edited->moveCursor(QTextCursor::End);
    edited->insertPlainText(u"!"_s);
    for (auto _ : state)
        dialog.saveSections();

    const Cue saved = *engine.cueById(id);
    constexpr int kUpdates = 50;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kUpdates; ++i)
        engine.updateCue(saved);
    const double updateSeconds = timer.nsecsElapsed() / 1e9 / kUpdates;
    ryx::bench::setOf60Hz(state);
    state.counters["vsUpdateCue"] = benchmark::Counter(double(state.iterations()) * updateSeconds,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["sections"] = double(saved.slides.size());
}

} // namespace

void BM_LoadCurrentLook(benchmark::State& state)
{
    loadLooks(state, false);
}

void BM_LoadLookOtherScreens(benchmark::State& state)
{
    loadLooks(state, true);
}

BENCHMARK(BM_LoadCurrentLook)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadLookOtherScreens)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReflowSave)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
