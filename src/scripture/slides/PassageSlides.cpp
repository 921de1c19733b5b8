#include "scripture/slides/PassageSlides.h"

#include "engine/KelvaneEngine.h"
#include "model/service/Cue.h"
#include "render/slides/SlideRenderer.h"
#include "scripture/bible/BibleService.h"
#include "scripture/slides/ScriptureSettings.h"
#include "scripture/slides/ScriptureText.h"

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

struct KeptVerse {
    int verse;
    QString text;
};

// Nothing on air may say a verse is missing: a verse outside the chapter, or one the
// current translation holds no text for (an online chapter not fetched yet, a gap in a
// file), is left out rather than shown as a placeholder.
QList<KeptVerse> keptVerses(BibleService& bible, const QString& book, int chapter,
                            const QList<int>& verses)
{
    const int count = bible.verseCount(book, chapter);
    const QString translation = bible.currentTranslation();
    QList<KeptVerse> kept;
    for (const int verse : verses) {
        if (verse < 1 || (count >= 1 && verse > count))
            continue;
        QString text = bible.verseTextIn(translation, book, chapter, verse);
        if (!text.isEmpty())
            kept.append({verse, std::move(text)});
    }
    return kept;
}

QList<int> numbersOf(const QList<KeptVerse>& kept)
{
    QList<int> numbers;
    numbers.reserve(kept.size());
    for (const KeptVerse& verse : kept)
        numbers.append(verse.verse);
    return numbers;
}

QList<Slide> slidesOf(BibleService& bible, const QString& book, int chapter,
                      const QList<KeptVerse>& kept, bool singleGroup)
{
    if (kept.isEmpty())
        return {};
    const bool numbers = showsVerseNumbers();
    const bool reference = showsReference();
    const QString label = showsTranslation() ? bible.currentTranslationLabel() : QString();
    const QString mode = referenceMode();
    const bool breakOnVerse = breaksOnVerse();
    const bool licensed = bible.isOnlineTranslation(bible.currentTranslation());
    const ScriptureSlideOptions options{.showVerseNumbers = numbers,
                                        .showReference = reference,
                                        .splitLongVerses = splitsLongVerses(),
                                        .splitLength = splitLength()};
    const QString passage = passageReference(book, chapter, numbersOf(kept));

    QList<Slide> slides;
    const auto add = [&](QStringList verses, const QString& slideReference) {
        Slide slide;
        slide.kind = SlideKind::Scripture;
        slide.verses = std::move(verses);
        slide.reference = slideReference;
        slide.translation = label;
        slide.isLicensed = licensed;
        slides.append(std::move(slide));
    };

    if (!breakOnVerse || singleGroup) {
        // Every mode but "none" puts the passage on each slide of one group.
        const QString groupReference = reference && mode != u"none"_s ? passage : QString();
        QStringList lines;
        for (const KeptVerse& verse : kept)
            lines.append(verseLine(verse.verse, verse.text, numbers));
        if (options.splitLongVerses) {
            for (const QString& piece : splitVerseText(lines.join(u' '), options.splitLength))
                add({piece}, groupReference);
        } else {
            add(lines, groupReference);
        }
        return slides;
    }

    for (qsizetype i = 0; i < kept.size(); ++i) {
        const KeptVerse& verse = kept.at(i);
        QString verseRef;
        if (reference && mode == u"each"_s)
            verseRef = verseReference(book, chapter, verse.verse);
        else if (reference && mode == u"last"_s && i == kept.size() - 1)
            verseRef = passage;
        for (const QString& piece : verseChunks(verseLine(verse.verse, verse.text, numbers), options))
            add({piece}, verseRef);
    }
    return slides;
}

// A slide whose verses do not fit the theme even at the smallest size goes on as several:
// runs of whole verses while they fit, and a verse too long alone cut at the slide length,
// each keeping the slide's reference and translation, so nothing is drawn over anything.
QList<Slide> splitToFit(const QList<Slide>& slides, const Theme& theme)
{
    QList<Slide> out;
    for (const Slide& slide : slides) {
        if (scriptureVersesFit(slide, theme)) {
            out.append(slide);
            continue;
        }
        const auto withVerses = [&slide](QStringList verses) {
            Slide piece = slide;
            piece.id = Slide().id;
            piece.verses = std::move(verses);
            return piece;
        };
        QStringList run;
        const auto flush = [&] {
            if (!run.isEmpty())
                out.append(withVerses(std::exchange(run, {})));
        };
        for (const QString& line : slide.verses) {
            QStringList longer = run;
            longer.append(line);
            if (scriptureVersesFit(withVerses(longer), theme)) {
                run = std::move(longer);
                continue;
            }
            flush();
            if (scriptureVersesFit(withVerses({line}), theme)) {
                run = {line};
                continue;
            }
            for (const QString& piece : splitVerseText(line, splitLength()))
                out.append(withVerses({piece}));
        }
        flush();
    }
    return out;
}

} // namespace

QList<Slide> buildPassageSlides(BibleService& bible, const QString& book, int chapter,
                                const QList<int>& verses, bool singleGroup)
{
    if (book.isEmpty() || verses.isEmpty())
        return {};
    return slidesOf(bible, book, chapter, keptVerses(bible, book, chapter, verses), singleGroup);
}

void presentPassage(KelvaneEngine* engine, BibleService& bible, const QString& book,
                    int chapter, const QList<int>& verses, bool goLive, bool singleGroup)
{
    if (!engine || book.isEmpty() || verses.isEmpty())
        return;
    const QList<KeptVerse> kept = keptVerses(bible, book, chapter, verses);
    QList<Slide> slides = splitToFit(slidesOf(bible, book, chapter, kept, singleGroup), engine->activeTheme);
    if (slides.isEmpty())
        return;
    // Titled by the verses shown: requested ones that do not exist would skew the identity
    // key and name verses the cue does not hold.
    Cue cue;
    cue.kind = CueKind::Scripture;
    cue.title = passageReference(book, chapter, numbersOf(kept));
    cue.slides = std::move(slides);

    int index = engine->indexOfMatchingCue(cue);
    if (index < 0) {
        engine->appendCue(cue);
        index = int(engine->runningOrder.size()) - 1;
    }
    if (goLive)
        engine->goLive(index, 0);
}

} // namespace ryx
