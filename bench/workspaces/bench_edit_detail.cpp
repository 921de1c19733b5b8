// One rebuild of the Edit page's slide pane for a 60-slide song cue, as the operator waits
// for it after an edit: the header, sixty tiles with their too-long check against the
// content lower third of the first of two screens, the deferred deletion of the old pane,
// the layout and the paint at 1280x720. "cold" gives every slide a lyric never judged
// before, so each check lays its text out in the theme; "warm" rebuilds the same cue, where
// every check is answered from the overflow cache, and the pane keeps its tiles. The rebuild
// comes from the engine's change signal, which also redraws the rail's one row. "other cue"
// picks the other of two such songs in the rail, each time, with their checks answered
// before: the cost of the sixty new tiles themselves. "of60Hz" is the share of a 60 Hz frame
// (16.7 ms; shown with an "s": 0.1s is a tenth).
#include "common/WidgetBenchMain.h"
#include "common/FrameShare.h"

#include "engine/KelvaneEngine.h"
#include "looks/SeededLowerThirdThemes.h"
#include "model/screens/Look.h"
#include "render/scene/SceneComposition.h"
#include "workspaces/edit/EditWorkspace.h"

#include <QCoreApplication>
#include <QImage>
#include <QToolButton>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

ryx::Cue sixtySlideSong(int generation, const QString& id = u"bench-song"_s)
{
    static const QStringList kLabels = {u"Verse 1"_s, u"Chorus"_s, u"Verse 2"_s, u"Bridge"_s, u"Tag"_s};
    ryx::Cue cue;
    cue.id = id;
    cue.title = u"Amazing Grace"_s;
    cue.kind = ryx::CueKind::Song;
    for (int i = 0; i < 60; ++i) {
        ryx::Slide slide;
        slide.sectionLabel = kLabels.at(i % kLabels.size());
        slide.lines = {u"Amazing grace, how sweet the sound %1 %2"_s.arg(i).arg(generation),
                       u"That saved a wretch like me"_s};
        cue.slides.append(slide);
    }
    return cue;
}

// Two screens, each shown in its own seeded lower-third theme through the active look.
void useTwoScreens(ryx::KelvaneEngine& engine)
{
    ryx::Look look;
    look.id = u"bench-look"_s;
    engine.screenModel.screens.clear();
    for (const QString& id : {u"screen-a"_s, u"screen-b"_s}) {
        engine.upsertTheme(ryx::makeSeededLowerThirdTheme(u"theme-"_s + id, id, false));
        ryx::Screen screen;
        screen.id = id;
        engine.screenModel.screens.append(screen);
        ryx::LookScreenAssignment assignment;
        assignment.themeID = u"theme-"_s + id;
        look.screenAssignments.insert(id, assignment);
    }
    engine.looks = {look};
    engine.activeLookId = look.id;
}

void BM_EditDetailRebuild(benchmark::State& state)
{
    const bool cold = state.range(0) == 1;
    ryx::KelvaneEngine engine;
    useTwoScreens(engine);
    engine.appendCue(sixtySlideSong(0));
    ryx::EditWorkspace page(&engine);
    page.resize(1280, 720);
    page.show();
    QImage target(page.size(), QImage::Format_ARGB32_Premultiplied);
    QCoreApplication::sendPostedEvents();
    page.render(&target);
    int generation = 0;
    const qsizetype judgedBefore = ryx::contentOverflowCacheSize();
    for (auto _ : state) {
        if (cold) {
            // Written in place, without the save: the store is not what is measured.
            engine.runningOrder.first().slides = sixtySlideSong(++generation).slides;
        }
        emit engine.presentationChanged();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        page.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    // New answers the overflow cache took per rebuild: 60 when cold, 0 when warm.
    state.counters["judged"] = double(ryx::contentOverflowCacheSize() - judgedBefore) / double(state.iterations());
    ryx::bench::setOf60Hz(state);
}

void BM_EditDetailOtherCue(benchmark::State& state)
{
    ryx::KelvaneEngine engine;
    useTwoScreens(engine);
    engine.appendCue(sixtySlideSong(0, u"song-a"_s));
    engine.appendCue(sixtySlideSong(1, u"song-b"_s));
    ryx::EditWorkspace page(&engine);
    page.resize(1280, 720);
    page.show();
    QImage target(page.size(), QImage::Format_ARGB32_Premultiplied);
    QCoreApplication::sendPostedEvents();
    page.render(&target);
    int pick = 1;
    for (auto _ : state) {
        // The pick rebuilds the rail too: its rows are looked up afresh.
        QList<QToolButton*> shown;
        const auto rows = page.findChildren<QToolButton*>(u"CueRow"_s);
        for (QToolButton* row : rows) {
            if (row->isVisibleTo(&page))
                shown.append(row);
        }
        shown.at(pick)->click();
        pick = 1 - pick;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        page.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    ryx::bench::setOf60Hz(state);
}

} // namespace

BENCHMARK(BM_EditDetailOtherCue)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EditDetailRebuild)->ArgName("cold")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
