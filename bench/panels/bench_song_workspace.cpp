// One rebuild of the Song page for a 20-slide song, as the operator waits for it: the new
// header and tile grid, the deferred deletion of the old content, the layout and the
// paint of the page at 1280x720 once every tile shows its picture. "cold" changes the
// theme before every rebuild, so each thumbnail misses the shared cache and renders its
// slide in a worker, waited for and handed to its tile inside the measure; "warm"
// rebuilds on a library change, where every thumbnail comes from the cache. "of60Hz" is
// the share of a 60 Hz frame (16.7 ms; shown with an "s": 0.1s is a tenth).
#include "common/WidgetBenchMain.h"
#include "common/FrameShare.h"

#include "engine/KelvaneEngine.h"
#include "model/service/Song.h"
#include "panels/workspaces/SongWorkspace.h"
#include "render/canvas/SlideThumbWidget.h"

#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

ryx::Song twentySlideSong()
{
    static const QStringList kLabels = {u"Verse 1"_s, u"Chorus"_s, u"Verse 2"_s, u"Bridge"_s, u"Tag"_s};
    ryx::Song song;
    song.title = u"Amazing Grace"_s;
    song.artist = u"John Newton"_s;
    for (int i = 0; i < 20; ++i) {
        ryx::SongSection section;
        section.label = kLabels.at(i % kLabels.size());
        section.lines = {u"Amazing grace, how sweet the sound %1"_s.arg(i), u"That saved a wretch like me"_s,
                         u"I once was lost, but now am found"_s, u"Was blind, but now I see"_s};
        song.sections.append(section);
    }
    return song;
}

void BM_SongPageRebuild(benchmark::State& state)
{
    const bool cold = state.range(0) == 1;
    ryx::KelvaneEngine engine;
    const ryx::Song song = engine.createSong(twentySlideSong());
    engine.setPreviewedSong(song.id);
    ryx::SongWorkspace page(&engine);
    page.resize(1280, 720);
    page.show();
    QImage target(page.size(), QImage::Format_ARGB32_Premultiplied);
    QCoreApplication::sendPostedEvents();
    ryx::finishSlideThumbnails();
    QCoreApplication::sendPostedEvents();
    page.render(&target);
    int generation = 0;
    for (auto _ : state) {
        if (cold) {
            // A theme never drawn before: every tile renders its slide again.
            engine.activeTheme.name = u"Bench %1"_s.arg(++generation);
            emit engine.themeChanged();
        } else {
            emit engine.libraryChanged();
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The pictures the workers render reach their tiles before the paint; the hand-overs
        // they queued are released with them, so no backlog grows between iterations.
        ryx::finishSlideThumbnails();
        QCoreApplication::sendPostedEvents();
        page.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    ryx::bench::setOf60Hz(state);
}

} // namespace

BENCHMARK(BM_SongPageRebuild)->ArgName("cold")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
