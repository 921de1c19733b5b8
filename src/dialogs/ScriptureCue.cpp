/*
 * Gathers verse texts from the bible service and wraps them in a one-slide cue for the dialogs to
 * append.
 */
#include "dialogs/ScriptureCue.h"

#include "model/service/Slide.h"
#include "scripture/bible/BibleService.h"
#include "scripture/slides/ScriptureSlide.h"

#include <QUuid>

namespace ryx {

QStringList chapterVerseTexts(const BibleService& bible, const QString& book, int chapter, int first, int last)
{
    QStringList texts;
    for (int verse = first; verse <= last; ++verse) {
        // The list carries no verse numbers, so a verse skipped for being empty leaves no gap:
        // texts for 3 and 5 simply become neighbours.
        QString text = bible.verseText(book, chapter, verse);
        if (!text.isEmpty())
            texts.append(std::move(text));
    }
    return texts;
}

Cue makeScriptureCue(const QString& title, const QString& translation, const QStringList& verses)
{
    Cue cue;
    cue.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    cue.title = title;
    cue.kind = CueKind::Scripture;
    cue.slides = {makeScriptureSlide(title, translation, verses)};
    return cue;
}

} // namespace ryx
