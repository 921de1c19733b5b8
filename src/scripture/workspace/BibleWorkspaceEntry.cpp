// The Bible workspace's direct ways to a passage: the reference field, the keyword search
// and its result menu, and the context menu of a verse tile, whose choice the workspace
// acts on.
#include "scripture/workspace/BibleWorkspace.h"

#include "panels/PlainText.h"
#include "scripture/references/CompiledPattern.h"
#include "scripture/references/ScriptureReferenceFinder.h"

#include <QAction>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>

#include <array>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Longer verse texts are cut in the search menu so its entries stay one readable line.
constexpr qsizetype kHitTextLength = 52;
constexpr int kSearchLimit = 200;

// What a typed number form does once it matches; groups are read as decimal numbers.
enum class NumberForm { ChapterAndRange, Range, ChapterAndVerse, Chapter };

struct NumberPattern {
    NumberForm form;
    QRegularExpression pattern;
};

// Tried in this order on a text the finder took no book from; the first match decides.
const std::array<NumberPattern, 4>& numberPatterns()
{
    static const std::array<NumberPattern, 4> patterns{{
        {NumberForm::ChapterAndRange, compiledPattern(uR"(^\s*(\d{1,3})\s*[:\s]\s*(\d{1,3})\s*[-–]\s*(\d{1,3})\b)"_s)},
        {NumberForm::Range, compiledPattern(uR"(^\s*(\d{1,3})\s*[-–]\s*(\d{1,3})\s*$)"_s)},
        {NumberForm::ChapterAndVerse, compiledPattern(uR"(^\s*(\d{1,3})\s*[:\s]\s*(\d{1,3})\b)"_s)},
        {NumberForm::Chapter, compiledPattern(uR"(^\s*(\d{1,3})\s*$)"_s)},
    }};
    return patterns;
}

QString hitEntryText(const BibleSearchHit& hit)
{
    QString text = hit.text.left(kHitTextLength);
    if (hit.text.size() > kHitTextLength)
        text += u'…';
    return u"%1  —  %2"_s.arg(hit.reference, text);
}

} // namespace

void BibleWorkspace::goToReference()
{
    const QString text = referenceField->text().trimmed();
    if (text.isEmpty())
        return;

    const QList<ScriptureReference> found = ScriptureReferenceFinder::find(text);
    if (!found.isEmpty()) {
        const ScriptureReference& reference = found.first();
        QString name;
        for (const BibleBook& entry : bible.books()) {
            if (entry.name.compare(reference.book, Qt::CaseInsensitive) == 0) {
                name = entry.name;
                break;
            }
        }
        if (name.isEmpty())
            return;
        setBook(name);
        setChapter(qMax(1, reference.chapter));
        if (reference.endVerse)
            setVerseRange(reference.verse.value_or(1), *reference.endVerse);
        else
            selectVerse(reference.verse.value_or(1));
        return;
    }
    if (book.isEmpty())
        return;

    for (const NumberPattern& entry : numberPatterns()) {
        const QRegularExpressionMatch match = entry.pattern.match(text);
        if (!match.hasMatch())
            continue;
        const auto number = [&match](int group) { return match.capturedView(group).toInt(nullptr, 10); };
        switch (entry.form) {
        case NumberForm::ChapterAndRange:
            setChapter(number(1));
            setVerseRange(number(2), number(3));
            break;
        case NumberForm::Range:
            setVerseRange(number(1), number(2));
            break;
        case NumberForm::ChapterAndVerse:
            setChapter(number(1));
            selectVerse(number(2));
            break;
        case NumberForm::Chapter:
            setChapter(number(1));
            selectVerse(1);
            break;
        }
        return;
    }

    // A verse phrase names the first verse only, also when it reads as a range.
    if (const std::optional<VerseRange> phrase = ScriptureReferenceFinder::parseVerseRange(text))
        selectVerse(phrase->first);
}

void BibleWorkspace::runKeywordSearch()
{
    const QList<BibleSearchHit> hits = bible.search(searchField->text(), kSearchLimit);

    QMenu menu(searchField);
    QHash<QAction*, qsizetype> hitOf;
    if (hits.isEmpty()) {
        menu.addAction(tr("No matches"))->setEnabled(false);
    } else {
        menu.addAction(tr("%n result(s)", nullptr, int(hits.size())))
            ->setEnabled(false);
        menu.addSeparator();
        for (qsizetype i = 0; i < hits.size(); ++i)
            hitOf.insert(menu.addAction(mnemonicSafe(hitEntryText(hits.at(i)))), i);
    }

    QAction* chosen = menu.exec(searchField->mapToGlobal(QPoint(0, searchField->height())));
    const auto it = hitOf.constFind(chosen);
    if (it == hitOf.constEnd())
        return;
    const BibleSearchHit& hit = hits.at(*it);
    setBook(hit.book);
    setChapter(hit.chapter);
    selectVerse(hit.verse);
}

BibleWorkspace::VerseMenuChoice BibleWorkspace::showVerseMenu(int verse, const QPoint& globalPosition)
{
    QMenu menu;
    QAction* takeLive = menu.addAction(tr("Take Passage Live"));
    QAction* addToPlan = menu.addAction(tr("Add Passage to Plan"));
    menu.addSeparator();
    menu.addAction(tr("Preview (select)"));
    menu.addSeparator();
    QAction* study = menu.addAction(mnemonicSafe(tr("Study %1 %2:%3…").arg(book).arg(chapter).arg(verse)));

    QAction* chosen = menu.exec(globalPosition);
    if (chosen == takeLive)
        return VerseMenuChoice::TakeLive;
    if (chosen == addToPlan)
        return VerseMenuChoice::AddToPlan;
    if (chosen == study)
        return VerseMenuChoice::Study;
    return VerseMenuChoice::None;
}

} // namespace ryx
