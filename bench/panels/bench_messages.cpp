// What a long quick screen costs: a pasted page of 10,000 characters against a one-line
// notice in the same run. The message painted over a 1080p frame (what a feed's worker
// does once per message, and every output did at every repaint), a message layer's
// repaint with its picture kept, and the MESSAGES page putting the text on air and taking
// it down with a 1080p stage display and message layer open. "of60Hz" is the share of a
// 60 Hz frame (printed as a rate: 100m is a tenth); every output and the interface share
// that frame.
#include "common/WidgetBenchMain.h"
#include "common/FrameShare.h"
#include "engine/KelvaneEngine.h"
#include "output/overlays/OverlayCompositor.h"
#include "output/windows/StageDisplayWindow.h"
#include "panels/output/pages/MessagesSection.h"
#include "render/slides/CountdownOverlay.h"
#include "render/slides/SlideLayerCache.h"
#include "render/widgets/Fonts.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void runEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Range 0: the one-line reference; range 1: the pasted page, words of every length.
QString message(int64_t kind)
{
    if (kind == 0)
        return u"Please move to the front"_s;
    QString text;
    const QString words[] = {u"welcome"_s, u"to"_s, u"our"_s, u"morning"_s, u"service,"_s, u"everyone"_s,
                             u"—"_s, u"please"_s, u"find"_s, u"a"_s, u"seat"_s, u"near"_s, u"the"_s, u"front."_s};
    for (int i = 0; text.size() < 10'000; ++i)
        text += words[i % std::size(words)] + u' ';
    return text.left(10'000);
}

void BM_QuickMessagePaint(benchmark::State& state)
{
    const QString text = message(state.range(0));
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        ryx::paintQuickMessage(painter, QRectF(frame.rect()), text);
    }
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_QuickMessagePaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A message layer repainted as a frame underneath asks (a lower third moving, a
// crossfade): the audience window's at 1080p (second argument 0), the PROGRAM preview's
// (1). Its picture drawn ahead is waited for before the clock starts.
void BM_MessageLayerRepaint(benchmark::State& state)
{
    ryx::OverlayCompositor layer;
    layer.resize(state.range(1) == 0 ? QSize(1920, 1080) : QSize(400, 225));
    layer.setMessage(message(state.range(0)));
    layer.show();
    runEvents();
    ryx::finishPreparedSlideLayers();
    runEvents();
    for (auto _ : state)
        layer.repaint();
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_MessageLayerRepaint)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

// Typed, shown on every output, then cleared: the page's refresh (the live pill, then the
// text among the recents), a 1080p stage display and a 1080p message layer following.
void BM_PageShowsAndClears(benchmark::State& state)
{
    const QString text = message(state.range(0));
    ryx::KelvaneEngine engine;
    QWidget host;
    auto* page = new ryx::MessagesSection(&engine, &host);
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    host.resize(448, 700);
    QObject::connect(&engine, &ryx::KelvaneEngine::quickScreenChanged, page, &ryx::MessagesSection::refresh);
    ryx::StageDisplayWindow stage(&engine);
    stage.resize(1920, 1080);
    ryx::OverlayCompositor layer;
    layer.resize(1920, 1080);
    QObject::connect(&engine, &ryx::KelvaneEngine::quickScreenChanged, &layer, [&] {
        layer.setMessage(engine.quickScreen.shown ? engine.quickScreen.text : QString());
    });
    host.show();
    stage.show();
    layer.show();
    runEvents();
    auto* field = page->findChild<QLineEdit*>();
    for (auto _ : state) {
        field->setText(text);
        page->showTypedQuickScreen();
        runEvents();
        engine.clearQuickScreen();
        runEvents();
    }
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_PageShowsAndClears)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
