/*
 * Produces the texts that fill the tokens of a content layout. contentLowerThirdText picks the
 * values from a slide according to the slide's kind and, for text slides, the cue's kind;
 * side-by-side translations go through makeScriptureContent. tokenMap then turns the result into
 * token and replacement pairs.
 */
#include "model/theme/ThemeContent.h"

#include "model/Constants.h"

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Indexed tokens exist for the first four translations.
constexpr int kIndexedTokenCount = 4;

// With dropEmpty false the result has the same length as the input, which keeps verses and labels
// paired by index.
QStringList trimmedAll(const QStringList& texts, bool dropEmpty)
{
    QStringList result;
    result.reserve(texts.size());
    for (const QString& text : texts) {
        const QString trimmed = text.trimmed();
        if (!dropEmpty || !trimmed.isEmpty())
            result.append(trimmed);
    }
    return result;
}

} // namespace

TokenMap ThemeContent::tokenMap() const
{
    TokenMap tokens{
        {u"{{lyrics}}"_s, lyrics},
        {u"{{section}}"_s, section},
        {u"{{verse}}"_s, verse},
        {u"{{reference}}"_s, reference},
        {u"{{translation}}"_s, translation},
    };
    // Token numbers start at 1 and list indexes at 0. value(i) gives an empty string past the end,
    // so with two verses "{{verse:3}}" is replaced by nothing instead of staying visible.
    for (int i = 0; i < kIndexedTokenCount; ++i) {
        const QString index = QString::number(i + 1);
        tokens.insert(u"{{verse:"_s + index + u"}}"_s, verses.value(i));
        tokens.insert(u"{{translation:"_s + index + u"}}"_s, translations.value(i));
    }
    return tokens;
}

ThemeContent makeScriptureContent(const QStringList& verseTexts, const QStringList& translationLabels,
                                  const QString& reference)
{
    ThemeContent content;
    content.kind = kScriptureKind;
    content.verse = verseTexts.join(u' ');
    content.translation = translationLabels.join(kCompareLabelSeparator);
    content.reference = reference;
    content.verses = verseTexts;
    content.translations = translationLabels;
    return content;
}

std::optional<ThemeContent> contentLowerThirdText(const Slide& slide, std::optional<CueKind> cueKind)
{
    if (slide.disabled)
        return std::nullopt;

    if (slide.kind == SlideKind::Text) {
        const QStringList lines = trimmedAll(slide.lines, true);
        // A text slide does not say whether it holds lyrics or scripture, so without a cue kind it
        // yields nothing.
        if (lines.isEmpty() || !cueKind)
            return std::nullopt;
        ThemeContent content;
        if (*cueKind == CueKind::Song) {
            content.kind = kLyricsKind;
            content.lyrics = lines.join(u'\n');
            content.section = slide.sectionLabel;
            return content;
        }
        if (*cueKind == CueKind::Scripture) {
            // Only the verse is filled; reference and translation stay empty.
            content.kind = kScriptureKind;
            content.verse = lines.join(u' ');
            return content;
        }
        return std::nullopt;
    }

    if (slide.kind == SlideKind::Scripture) {
        // Both conditions are needed: several verses under a single label are one passage and are
        // joined below.
        if (slide.verses.size() >= 2 && slide.translation.contains(kCompareLabelSeparator)) {
            // Blanks are kept here: if the second of three verses is blank, the third still
            // belongs to "{{verse:3}}" and the third label.
            return makeScriptureContent(trimmedAll(slide.verses, false),
                                        trimmedAll(slide.translation.split(kCompareLabelSeparator), false),
                                        slide.reference);
        }
        const QString verse = trimmedAll(slide.verses, true).join(u' ');
        // A reference alone is enough to show; a translation name alone is not.
        if (verse.isEmpty() && slide.reference.isEmpty())
            return std::nullopt;
        ThemeContent content;
        content.kind = kScriptureKind;
        content.verse = verse;
        content.reference = slide.reference;
        // The indexed lists stay empty on this path, so "{{verse:1}}" is blank for a single
        // passage.
        content.translation = slide.translation;
        return content;
    }

    return std::nullopt;
}

} // namespace ryx
