/*
 * Supplies the preview texts for a content look. sampleContentForTheme decides by the template:
 * verse slots lead to a compare sample cut from parallel lists, otherwise the template's content
 * kind goes on to sampleContentForKind. The alternate flag is passed along unchanged and swaps the
 * text, while the kind and the number of columns stay the same.
 */
#include "looks/SampleContent.h"

#include "model/Constants.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The first sample has two lines and the alternate has one, so switching between them changes the
// line count as well as the words.
ThemeContent lyricsSample(bool alternate)
{
    ThemeContent content;
    content.kind = kLyricsKind;
    content.section = u"Verse 1"_s;
    content.lyrics = alternate ? u"Was blind but now I see"_s
                               : u"Amazing grace how sweet the sound\nThat saved a wretch like me"_s;
    return content;
}

ThemeContent scriptureSample(bool alternate)
{
    ThemeContent content;
    content.kind = kScriptureKind;
    content.translation = u"KJV"_s;
    if (alternate) {
        content.reference = u"John 3:17"_s;
        content.verse = u"For God sent not his Son into the world to condemn the world; but that the world through "
                        u"him might be saved."_s;
    } else {
        content.reference = u"John 3:16"_s;
        content.verse = u"For God so loved the world, that he gave his only begotten Son, that whosoever believeth "
                        u"in him should not perish, but have everlasting life."_s;
    }
    return content;
}

// One shortened sentence per translation, each column visibly different.
const QStringList kCompareLabels = {u"KJV"_s, u"NIV"_s, u"NLT"_s, u"GNT"_s};

// Entry i belongs to label i of kCompareLabels. Both verse lists keep that order and need at least
// as many entries as there are labels, because first(kept) must not reach past their end.
const QStringList kCompareSample = {
    u"For God so loved the world, that he gave his only begotten Son."_s,
    u"God loved the world so deeply that he gave his only Son."_s,
    u"Because God loved the world, he gave us his one and only Son."_s,
    u"God loved the world and gave his only Son for it."_s,
};

const QStringList kCompareAlternate = {
    u"For God sent not his Son into the world to condemn the world."_s,
    u"God did not send his Son into the world to judge the world."_s,
    u"God sent his Son not to condemn the world but to rescue it."_s,
    u"God sent his Son to save the world."_s,
};

} // namespace

ThemeContent sampleContentForTheme(const ContentTemplate& tmpl, bool alternate)
{
    const int slotCount = tmpl.verseSlotCount();
    if (slotCount > 0) {
        // Two slots give KJV and NIV; six slots give min(6, 4) = 4 columns.
        const qsizetype kept = std::min<qsizetype>(slotCount, kCompareLabels.size());
        const QStringList& verses = alternate ? kCompareAlternate : kCompareSample;
        return makeScriptureContent(verses.first(kept), kCompareLabels.first(kept),
                                    alternate ? u"John 3:17"_s : u"John 3:16"_s);
    }
    return sampleContentForKind(tmpl.lowerThirdContent.isEmpty() ? kLyricsKind : tmpl.lowerThirdContent, alternate);
}

ThemeContent sampleContentForKind(const QString& kind, bool alternate)
{
    return kind == kLyricsKind ? lyricsSample(alternate) : scriptureSample(alternate);
}

} // namespace ryx
