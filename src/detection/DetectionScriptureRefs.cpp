#include "detection/DetectionController.h"

#include "detection/DetectionLog.h"
#include "detection/scripture/ScriptureIntent.h"
#include "engine/KelvaneEngine.h"
#include "scripture/references/ScriptureReferenceFinder.h"
#include "scripture/slides/ScriptureSlide.h"

#include <QSettings>
#include <QUuid>

#include <algorithm>

// Bible references named aloud: shown to the operator, and, as the follow mode and
// "Scripture to Program" allow, taken live on the cue that shows them or on a new one. The
// book and chapter of the latest reference let a later bare verse number be understood.

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const auto kScriptureToProgramKey = u"detection/autoProgramBibleRegex"_s;

QString verseLabel(const QString& book, int chapter, int verse)
{
    return u"%1 %2:%3"_s.arg(book, QString::number(chapter), QString::number(verse));
}

QString chapterLabel(const QString& book, int chapter)
{
    return u"%1 %2"_s.arg(book, QString::number(chapter));
}

} // namespace

const QList<ScriptureReference>& DetectionController::referencesOf(const QString& text)
{
    if (lineReferences.text != text || text.isEmpty())
        lineReferences = {text, ScriptureReferenceFinder::find(text)};
    return lineReferences.found;
}

QString DetectionController::heldVerseText(const QString& book, int chapter, int verse)
{
    // The current translation is in memory once chosen; a verse it lacks reads as empty
    // here rather than as the placeholder the plain lookup gives.
    return bible.verseTextIn(bible.currentTranslation(), book, chapter, verse);
}

bool DetectionController::tryScriptureReference(const QString& text)
{
    if (focus == FocusSong)
        return false;
    const QList<ScriptureReference>& found = referencesOf(text);
    if (found.isEmpty())
        return tryBareVerse(text);

    // Only the first reference of a line counts, and of a range only its first verse.
    const ScriptureReference heard = found.first();
    const int verse = heard.verse.value_or(1);
    const QString verseText = heldVerseText(heard.book, heard.chapter, verse);
    if (verseText.isEmpty()) {
        logReferenceDiagnostics(text, verseLabel(heard.book, heard.chapter, verse),
                                u"no such verse in the loaded translation, ignored"_s);
        return false;
    }

    const QString label = heard.verse ? verseLabel(heard.book, heard.chapter, verse) : chapterLabel(heard.book, heard.chapter);
    emit bibleDetected(label, verseText);
    lastBook = heard.book;
    lastChapter = heard.chapter;

    if (isMentionedInPassing(text, previousLine)) {
        logReferenceDiagnostics(text, label, u"mentioned in passing, shown but not fired"_s);
        return true;
    }
    if (!heard.verse) {
        logReferenceDiagnostics(text, label, u"chapter only, shown to operator, not fired"_s);
        return true;
    }
    takeScripture({heard.book, heard.chapter, verse, std::nullopt}, label, verseText, text, QString());
    return true;
}

bool DetectionController::tryBareVerse(const QString& text)
{
    if (lastBook.isEmpty() || lastChapter < 1)
        return false;
    const std::optional<VerseRange> range = ScriptureReferenceFinder::parseVerseRange(text);
    if (!range)
        return false;
    // "chapter five verse three" with its book lost names another chapter's verse.
    const std::optional<int> named = ScriptureReferenceFinder::parseNamedChapter(text);
    if (named && *named != lastChapter) {
        logReferenceDiagnostics(text, verseLabel(lastBook, *named, range->first),
                                u"chapter named without its book, not the held chapter, ignored"_s);
        return false;
    }
    // Copies: a listener of bibleDetected may hear the next reference before this returns.
    const QString book = lastBook;
    const int chapter = lastChapter;
    const QString verseText = heldVerseText(book, chapter, range->first);
    if (verseText.isEmpty())
        return false;
    const QString label = verseLabel(book, chapter, range->first);
    emit bibleDetected(label, verseText);
    takeScripture({book, chapter, range->first, std::nullopt}, label, verseText, text, u"bare verse, "_s);
    return true;
}

void DetectionController::takeScripture(const ScriptureReference& reference, const QString& label,
                                        const QString& verseText, const QString& heard, const QString& prefix)
{
    if (!engine)
        return;
    const auto outcome = [&](const QString& what) { logReferenceDiagnostics(heard, label, prefix + what); };

    DetectionSuggestion take;
    take.title = label;
    take.detail = tr("Bible");
    take.slideIndex = 0;

    const auto [shown, slide] = reference.placeInPlan(engine->runningOrder);
    if (shown >= 0) {
        const Cue& cue = engine->runningOrder.at(shown);
        take.cueId = cue.id;
        // A verse inside a planned passage goes live on its own slide, counted in play order.
        const QList<Slide> played = engine->slidesForCue(cue);
        const QString matched = cue.slides.at(slide).reference;
        const auto at = std::find_if(played.cbegin(), played.cend(),
                                     [&matched](const Slide& s) { return s.reference == matched; });
        take.slideIndex = at == played.cend() ? 0 : int(at - played.cbegin());
        if (!actOrSuggest(ActionScripture, take)) {
            outcome(u"matched cue %1, held by %2"_s.arg(QString::number(shown), followModeName(followMode)));
            return;
        }
        outcome(u"matched cue %1, LIVE"_s.arg(shown));
        engine->goLive(shown, take.slideIndex);
        emit jumped(shown, take.slideIndex, 1.0);
        return;
    }

    if (!QSettings().value(kScriptureToProgramKey, false).toBool()) {
        outcome(u"no cue and Scripture to Program is off, shown but not fired"_s);
        return;
    }

    // The slide carries the label as its reference, so the next hearing finds this cue.
    Cue cue;
    cue.id = u"bible-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    cue.title = label;
    cue.kind = CueKind::Scripture;
    cue.slides = {makeScriptureSlide(label, bible.currentTranslation().toUpper(),
                                     {u"%1. %2"_s.arg(QString::number(*reference.verse), verseText)})};
    take.appendCue = true;
    take.cue = cue;
    if (!actOrSuggest(ActionScripture, take)) {
        outcome(u"no cue, held by %1"_s.arg(followModeName(followMode)));
        return;
    }
    engine->appendCue(cue);
    const int added = int(engine->runningOrder.size()) - 1;
    outcome(u"built cue %1, LIVE"_s.arg(added));
    engine->goLive(added, 0);
    emit jumped(added, 0, 1.0);
}

} // namespace ryx
