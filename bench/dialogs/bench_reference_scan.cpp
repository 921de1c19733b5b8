// What one scan of the reference scanner costs on a long bulletin: 50 KB of pasted text
// holding 200 references, found and listed again as rows, with the old rows deleted and
// the shown dialog laid out. "of60Hz" is the share of a 60 Hz frame (printed as a rate:
// 100m is a tenth); the scan runs on the interface's thread, in that frame.
#include "common/WidgetBenchMain.h"
#include "common/FrameShare.h"
#include "dialogs/ReferenceScannerDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBulletinBytes = 50 * 1024;
constexpr int kReferences = 200;

void runEvents()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The i-th of 200 different references: single verses, ranges and whole chapters in turn,
// over eight books.
QString reference(int i)
{
    const QString books[] = {u"Genesis"_s, u"Psalm"_s, u"Isaiah"_s, u"Matthew"_s,
                             u"John"_s,    u"Romans"_s, u"Acts"_s,  u"Proverbs"_s};
    const QString book = books[i % std::size(books)];
    const int round = i / int(std::size(books));
    const int chapter = 1 + round % 16;
    const int verse = 1 + round;
    switch (i % 3) {
    case 0: return u"%1 %2:%3"_s.arg(book).arg(chapter).arg(verse);
    case 1: return u"%1 %2:%3-%4"_s.arg(book).arg(chapter).arg(verse).arg(verse + 2);
    default: return u"%1 %2"_s.arg(book).arg(chapter);
    }
}

// A bulletin's worth of notices, one reference in each paragraph of equal length.
QString bulletin()
{
    const QString filler = u"Welcome to morning worship. Coffee is served in the hall after the service, "
                           u"and the youth group meets on Thursday at seven. "_s;
    const int paragraph = kBulletinBytes / kReferences;
    QString text;
    for (int i = 0; i < kReferences; ++i) {
        QString part = u"Reading: %1. "_s.arg(reference(i));
        while (part.size() < paragraph - 1)
            part += filler;
        part.truncate(paragraph - 1);
        text += part + u'\n';
    }
    return text;
}

void BM_ScanBulletin(benchmark::State& state)
{
    ryx::ReferenceScannerDialog dialog(nullptr);
    dialog.show();
    auto* editor = dialog.findChild<QPlainTextEdit*>();
    const QString text = bulletin();
    editor->setPlainText(text);
    runEvents();
    dialog.scan();
    runEvents();
    const QString expected = u"%1 REFS DETECTED"_s.arg(kReferences);
    bool found = false;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        found = found || label->text() == expected;
    if (!found) {
        state.SkipWithError("the bulletin does not give 200 references");
        return;
    }
    for (auto _ : state) {
        dialog.scan();
        runEvents();
    }
    state.counters["bytes"] = double(text.toUtf8().size());
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_ScanBulletin)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
