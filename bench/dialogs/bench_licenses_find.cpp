// One find-as-you-type keystroke in the licences dialog over the whole notices. The
// keystrokes miss, the dearest case: the search runs to the end of the text, wraps and
// runs through it again, and the field is restyled red. "of60Hz" is the share of a 60 Hz
// frame (16.7 ms) one keystroke takes, with the dialog's repaint (printed as a rate: 100m
// is a tenth).
#include "common/WidgetBenchMain.h"
#include "dialogs/OpenSourceLicensesDialog.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void BM_FindKeystrokeMiss(benchmark::State& state)
{
    ryx::OpenSourceLicensesDialog dialog;
    dialog.show();
    QCoreApplication::processEvents();
    dialog.openFind();
    QLineEdit* field = dialog.findField();
    QTest::keyClicks(field, u"zqz"_s);
    QCoreApplication::processEvents();
    if (dialog.textView()->toPlainText().size() < 1000 || !dialog.textView()->textCursor().selectedText().isEmpty()) {
        state.SkipWithError("the notices are missing or the text matched");
        return;
    }
    for (auto _ : state) {
        QTest::keyClick(field, Qt::Key_X);
        QCoreApplication::processEvents();
        QTest::keyClick(field, Qt::Key_Backspace);
        QCoreApplication::processEvents();
    }
    state.counters["of60Hz"] = benchmark::Counter(double(state.iterations()) * 2 / 60,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["chars"] = double(dialog.textView()->toPlainText().size());
}
BENCHMARK(BM_FindKeystrokeMiss)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
