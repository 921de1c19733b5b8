// What the PROGRAM tile costs the GUI thread in a visible 448 px host (the panel's
// narrowest): a live change's refresh with the paint that follows (also in the whole
// output panel), and a 1080p live-video frame with its paint. "of60Hz" is the share of a 60 Hz frame (printed as a rate: 100m is
// a tenth); every output and the interface share that frame.
#include "common/WidgetBenchMain.h"
#include "common/FrameShare.h"
#include "engine/KelvaneEngine.h"
#include "panels/output/OutputPanel.h"
#include "panels/output/ProgramTile.h"
#include "render/canvas/SlideCanvasWidget.h"
#include "render/widgets/Fonts.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kHostWidth = 448;

// The pass and the paint it asks for; the offscreen platform paints into its backing
// store as a display would.
void runEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

struct Host {
    explicit Host(ryx::KelvaneEngine& engine)
        : tile(new ryx::ProgramTile(&engine, &widget))
    {
        auto* layout = new QVBoxLayout(&widget);
        layout->setContentsMargins(12, 0, 12, 0);
        layout->addWidget(tile);
        layout->addStretch();
        widget.resize(kHostWidth, 600);
        QObject::connect(&engine, &ryx::KelvaneEngine::liveChanged, tile, &ryx::ProgramTile::refreshProgram);
        widget.show();
        tile->refreshProgram();
        runEvents();
    }
    QWidget widget;
    ryx::ProgramTile* tile;
};

ryx::Cue textCue(int slides)
{
    ryx::Cue cue;
    cue.title = u"Welcome"_s;
    for (int i = 0; i < slides; ++i) {
        ryx::Slide slide;
        slide.lines = {u"Welcome to our morning service %1"_s.arg(i), u"Please find a seat"_s};
        cue.slides.append(slide);
    }
    return cue;
}

// Range 0: two slides stepped back and forth, their layers drawn already (as when the
// audience window drew them first); range 1: a slide never drawn before at every change.
void BM_ProgramTileLiveChange(benchmark::State& state)
{
    const bool fresh = state.range(0) == 1;
    qint64 now = 1'000'000;
    ryx::KelvaneEngine engine;
    engine.clock = [&now] { return now; };
    engine.runningOrder = {textCue(fresh ? 300 : 2)};
    engine.goLiveAt(0, 0);
    Host host(engine);

    int slide = 0;
    for (auto _ : state) {
        now += 1000; // the last crossfade is over; this change starts its own
        slide = fresh ? slide + 1 : 1 - slide;
        if (slide >= engine.runningOrder.first().slides.size())
            slide = 0; // long fallen out of the kept layers
        engine.goLiveAt(0, slide);
        runEvents();
    }
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_ProgramTileLiveChange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same change with the whole output panel shown at its narrowest: the OUTPUT rows,
// the tile and the open CUE page all follow it.
void BM_OutputPanelLiveChange(benchmark::State& state)
{
    qint64 now = 1'000'000;
    ryx::KelvaneEngine engine;
    engine.clock = [&now] { return now; };
    engine.runningOrder = {textCue(2)};
    engine.goLiveAt(0, 0);
    ryx::OutputPanel panel(&engine);
    panel.resize(kHostWidth, 900);
    panel.show();
    if (state.range(0) >= 0)
        panel.setInspectorTab(int(state.range(0)));
    runEvents();

    int slide = 0;
    for (auto _ : state) {
        now += 1000;
        slide = 1 - slide;
        engine.goLiveAt(0, slide);
        runEvents();
    }
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_OutputPanelLiveChange)->Arg(-1)->Arg(3)->Arg(5)->Unit(benchmark::kMicrosecond);

QImage videoFrame(QRgb colour)
{
    QImage frame(1920, 1080, QImage::Format_RGB32);
    frame.fill(colour);
    return frame;
}

// A decoder hands out a new picture per frame: two alternate so no paint is skipped.
void BM_ShowProgramVideoFrame(benchmark::State& state)
{
    qint64 now = 1'000'000;
    ryx::KelvaneEngine engine;
    engine.clock = [&now] { return now; };
    ryx::Cue cue;
    cue.title = u"Clip"_s;
    cue.kind = ryx::CueKind::Media;
    ryx::Slide video;
    video.kind = ryx::SlideKind::Video;
    video.source = u"file:///nowhere/clip.mp4"_s;
    cue.slides = {video};
    engine.runningOrder = {cue};
    engine.goLiveAt(0, 0);
    Host host(engine);
    now += 10'000;
    const QImage frames[2] = {videoFrame(qRgb(40, 90, 160)), videoFrame(qRgb(160, 90, 40))};

    int i = 0;
    for (auto _ : state) {
        host.tile->showProgramVideoFrame(frames[i], ryx::MediaFit::Fill);
        runEvents();
        i = 1 - i;
    }
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_ShowProgramVideoFrame)->Unit(benchmark::kMicrosecond);

// The reference for the one above: the canvas's own paint of a 1080p backdrop at the
// preview's size, with nothing of the tile around it.
void BM_CanvasPaintsVideoFrame(benchmark::State& state)
{
    ryx::SlideCanvasWidget canvas;
    canvas.resize(kHostWidth - 48, (kHostWidth - 48) * 9 / 16);
    canvas.setHighlighted(true);
    canvas.show();
    ryx::Slide video;
    video.kind = ryx::SlideKind::Video;
    canvas.setSlide(video);
    runEvents();
    const QImage frames[2] = {videoFrame(qRgb(40, 90, 160)), videoFrame(qRgb(160, 90, 40))};
    int i = 0;
    for (auto _ : state) {
        canvas.setBackgroundImage(frames[i], ryx::MediaFit::Fill);
        canvas.repaint();
        i = 1 - i;
    }
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_CanvasPaintsVideoFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
