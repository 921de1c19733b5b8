// The lower-third form at work: one key typed into the title until the preview has laid out
// and painted it and all sixteen design thumbnails (the default, three library designs and
// the twelve presets) are drawn again. "of60Hz" is the share of a 60 Hz frame (16.7 ms) one
// keystroke takes (printed as a rate: 100m is a tenth). Between keys the clock stops for a
// frame, as when a person types, so the frame gates let each key through at once and the
// figure is the work, not the wait. Wall-clock time throughout.
#include "common/WidgetBenchMain.h"
#include "common/FrameShare.h"
#include "editors/lowerthirds/LowerThirdForm.h"
#include "editors/lowerthirds/LowerThirdPreview.h"
#include "looks/LowerThirdPresets.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QThread>
#include <QToolButton>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Three of the operator's own designs, copied from presets as the library holds them.
QList<ContentTemplate> libraryDesigns()
{
    const QList<ContentTemplate>& presets = builtInLowerThirdPresets();
    QList<ContentTemplate> designs;
    for (int i = 0; i < 3; ++i)
        designs.append(makeLowerThirdTheme(presets.at(i * 3), u"Sunday %1"_s.arg(i + 1)));
    return designs;
}

void sendKey(QWidget* widget, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &release);
}

void BM_TitleKeystroke(benchmark::State& state)
{
    LowerThird record;
    record.title = u"Pastor Miriam Okafor"_s;
    record.subtitle = u"Senior Pastor, Harbour Street Fellowship"_s;
    LowerThirdForm form(record, nullptr, libraryDesigns());
    form.show();
    QCoreApplication::processEvents();
    const auto buttons = form.findChildren<QToolButton*>();
    const auto designs = std::count_if(buttons.begin(), buttons.end(), [](const QToolButton* button) {
        return button->objectName().startsWith("designChoice:"_L1);
    });
    if (designs != 16) {
        state.SkipWithError("the form does not show sixteen designs");
        return;
    }
    auto* title = form.findChild<QLineEdit*>(u"title"_s);
    title->setFocus();
    title->end(false);
    bool typing = true;
    for (auto _ : state) {
        const int thumbnails = form.thumbnailRedraws();
        const int layouts = form.preview->layoutCount();
        if (typing)
            sendKey(title, Qt::Key_A, u"a"_s);
        else
            sendKey(title, Qt::Key_Backspace, {});
        typing = !typing;
        const QDeadlineTimer deadline(2000);
        while (form.thumbnailRedraws() == thumbnails || form.preview->layoutCount() == layouts) {
            if (deadline.hasExpired()) {
                state.SkipWithError("the keystroke was never drawn");
                return;
            }
            QCoreApplication::processEvents();
        }
        form.preview->repaint();
        state.PauseTiming();
        QThread::msleep(17);
        state.ResumeTiming();
    }
    ryx::bench::setOf60Hz(state);
    state.counters["designs"] = double(designs);
}
BENCHMARK(BM_TitleKeystroke)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
