// One paint of the learn-timing timeline holding 200 clips, 1.8 s apart, at the closest zoom
// (48 px/s, clips 86 px wide, so each draws its slide's text). "whole" paints the full
// 18,720-pixel width (what grab() costs); "visible" the 710 pixels the dialog's scroll area
// shows at its minimum size, as a zoom step or an edit asks; "playhead" only the strips of
// the old and the new playhead, as the 100-ms tick asks. "of60Hz" is the share of a 60 Hz
// frame (16.7 ms; shown with an "s": 0.1s is a tenth).
#include "common/WidgetBenchMain.h"
#include "common/FrameShare.h"

#include "engine/KelvaneEngine.h"
#include "workspaces/timing/LearnTimingDialog.h"
#include "workspaces/timing/TimelineCanvas.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kClips = 200;
constexpr double kSpacing = 1.8;

enum class Area { Playhead, Visible, Whole };

ryx::Cue song()
{
    ryx::Cue cue;
    cue.id = u"bench-song"_s;
    cue.title = u"Amazing Grace"_s;
    cue.kind = ryx::CueKind::Song;
    for (int i = 0; i < kClips; ++i) {
        ryx::Slide slide;
        slide.lines = {u"Amazing grace, how sweet the sound %1"_s.arg(i), u"That saved a wretch like me"_s};
        cue.slides.append(slide);
    }
    return cue;
}

void BM_TimelinePaint(benchmark::State& state)
{
    const Area area = Area(state.range(0));
    state.SetLabel(area == Area::Whole ? "whole" : area == Area::Visible ? "visible" : "playhead");
    ryx::KelvaneEngine engine;
    engine.appendCue(song());
    ryx::LearnTimingDialog dialog(&engine, nullptr, u"bench-song"_s);
    for (int i = 0; i < kClips; ++i)
        dialog.clips().append(ryx::TimingClip{i, 0.9 + i * kSpacing, qint64(i + 1)});
    dialog.setSelectedClipId(100);
    double position = 100.0;
    dialog.setPositionFunction([&position] { return position; });
    ryx::TimelineCanvas* canvas = dialog.canvas();
    canvas->setPixelsPerSecond(ryx::TimelineCanvas::kMaxPixelsPerSecond);
    canvas->resize(canvas->minimumWidth(), canvas->minimumHeight());
    canvas->updatePlayhead();
    QImage target(canvas->size(), QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    for (auto _ : state) {
        if (area == Area::Whole) {
            canvas->render(&target);
        } else if (area == Area::Visible) {
            const QRect visible(9000, 0, 710, canvas->height());
            canvas->render(&target, visible.topLeft(), visible);
        } else {
            // A tick moves the playhead by 0.1 s, about 5 pixels at this zoom.
            const int oldX = int(position * canvas->pixelsPerSecond());
            position += 0.1;
            canvas->updatePlayhead();
            const int newX = int(position * canvas->pixelsPerSecond());
            const QRegion strips =
                QRegion(ryx::TimelineCanvas::playheadStrip(oldX)) + ryx::TimelineCanvas::playheadStrip(newX);
            canvas->render(&target, strips.boundingRect().topLeft(), strips);
            if (position > 300.0)
                position = 100.0;
        }
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["width"] = canvas->width();
    ryx::bench::setOf60Hz(state);
}

} // namespace

BENCHMARK(BM_TimelinePaint)->ArgName("area")->Arg(2)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
