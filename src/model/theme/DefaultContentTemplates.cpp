/*
 * Builds a theme's standard layouts and adds the ones it lacks. The make functions read fonts,
 * colours and alignments from the theme and return text objects that hold tokens, without changing
 * the theme. Theme::buildContentTemplates() then edits `slides` in place and in a fixed order:
 * lyrics first, because a new Bible layout goes right behind it, and the compare layouts last.
 * Rectangles are given as fractions of the slide.
 */
#include "model/theme/DefaultContentTemplates.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Fields without a parameter, such as lineSpacing, keep ThemeObject's defaults; callers that need
// another value set it on the result.
ThemeObject textObject(const QString& id, const QString& label, const QString& text, const QRectF& rect,
                       const QColor& color, double fontSize, HorizontalAlignment alignment, int z)
{
    ThemeObject object;
    object.id = id;
    object.label = label;
    object.text = text;
    object.rect = rect;
    object.color = color;
    object.fontSize = fontSize;
    object.alignment = alignment;
    object.zIndex = z;
    return object;
}

// One above the largest z, 0 for no objects; saturates rather than overflow on a stored
// INT_MAX.
int nextZ(const QList<ThemeObject>& objects)
{
    // Without this exit `top` would stay at the smallest int and the result would be one above
    // that. For z values 0, 4 and 2 the result is 5.
    if (objects.isEmpty())
        return 0;
    int top = std::numeric_limits<int>::min();
    for (const ThemeObject& object : objects)
        top = std::max(top, object.zIndex);
    return top == std::numeric_limits<int>::max() ? top : top + 1;
}

// The first object, of any kind, whose text mentions "{{reference}}".
std::optional<ThemeObject> referenceObject(const QList<ThemeObject>& objects)
{
    for (const ThemeObject& object : objects) {
        // Numbered tokens such as "{{reference:1}}" do not match.
        if (object.text.contains("{{reference}}"_L1))
            return object;
    }
    return std::nullopt;
}

void appendTranslationObject(const Theme& theme, const QString& idSuffix, QList<ThemeObject>& objects)
{
    objects.append(makeTranslationObject(theme, idSuffix, referenceObject(objects), nextZ(objects)));
}

// Lower thirds count here too, since usesAnyToken() does not look at the role.
bool anyUsesToken(const QList<ContentTemplate>& templates, const QString& token)
{
    return std::any_of(templates.begin(), templates.end(),
                       [&](const ContentTemplate& candidate) { return candidate.usesAnyToken({token}); });
}

} // namespace

ContentTemplate makeSectionTemplate(const Theme& theme, const QString& name, const QString& idSuffix)
{
    ContentTemplate layout;
    // Both parts go into one arg() call, so a "%2" inside the name is not taken for a place
    // marker. "Lyrics" with "fill" gives "lyrics-fill".
    layout.id = u"%1-%2"_s.arg(name.toLower(), idSuffix);
    layout.name = name;
    // The label ends at 0.04 + 40/1080, about 0.077, and so stays clear of the text box that
    // starts at 0.1.
    layout.objects.append(textObject(u"section-"_s + idSuffix, u"Section label"_s, u"{{section}}"_s,
                                     QRectF(0.05, 0.04, 0.9, 40.0 / 1080.0), theme.sectionLabelColor,
                                     theme.sectionLabelFontSize, HorizontalAlignment::Center, 0));
    ThemeObject text = textObject(u"text-"_s + idSuffix, name, u"{{lyrics}}"_s, QRectF(0.05, 0.1, 0.9, 0.8),
                                  theme.textColor, theme.lineFontSize, theme.textAlign, 1);
    text.lineSpacing = theme.lineSpacing;
    layout.objects.append(text);
    return layout;
}

ContentTemplate makeVerseTemplate(const Theme& theme, const QString& name, const QString& idSuffix)
{
    ContentTemplate layout;
    layout.id = u"%1-%2"_s.arg(name.toLower(), idSuffix);
    layout.name = name;
    ThemeObject verse = textObject(u"verse-"_s + idSuffix, u"Verse"_s, u"{{verse}}"_s, QRectF(0.05, 0.1, 0.9, 0.74),
                                   theme.verseColor, theme.verseFontSize, theme.scriptureAlign, 0);
    // A fixed spacing: the theme's lineSpacing goes to the section layout only.
    verse.lineSpacing = 10;
    const ThemeObject reference =
        textObject(u"ref-"_s + idSuffix, u"Reference"_s, u"{{reference}}"_s, QRectF(0.05, 0.86, 0.9, 0.06),
                   theme.referenceColor, theme.referenceFontSize, HorizontalAlignment::Center, 1);
    // From top to bottom the verse fills 0.1 to 0.84, the reference 0.86 to 0.92 and the
    // translation 0.92 to 0.97, as it is placed directly under the reference passed in.
    layout.objects = {verse, reference, makeTranslationObject(theme, idSuffix, reference, 2)};
    return layout;
}

ContentTemplate makeCompareTemplate(const Theme& theme, int count, const QString& idSuffix)
{
    ContentTemplate layout;
    // Id and name keep the count as asked for, even where the number of cells is bounded below: 12
    // gives "Compare 12" with eight cells.
    layout.id = u"compare%1-%2"_s.arg(count).arg(idSuffix);
    layout.name = u"Compare %1"_s.arg(count);
    // The count may come from a typed layout name; bound it before it sizes a loop.
    const int n = std::min(count, kMaxCompareTranslations);
    // A count of 0 would make `columns` 0 and the next lines divide by it. The layout returned has
    // its id and name but no objects.
    if (n < 1)
        return layout;

    // Up to three translations share one row, four form a 2 by 2 grid, and more use three columns.
    // The row count rounds up: 7 translations give (7 + 2) / 3 = 3 rows.
    const int columns = n <= 3 ? n : n == 4 ? 2 : 3;
    const int rows = (n + columns - 1) / columns;
    const double cellWidth = 1.0 / columns;
    const double rowHeight = 1.0 / rows;
    // Leaves a margin of 0.03 above and below. With four translations a row is 0.5 high and
    // `inner` is 0.44; label, verse and reference take 0.12, 0.68 and 0.16 of that, with small
    // gaps in the remainder.
    const double inner = rowHeight - 0.06;
    // Fonts shrink with the cell width, but not below 0.45 of the theme's size: a verse size of 80
    // becomes 40 in two columns and 36 in three.
    const double scale = std::max(cellWidth, 0.45);
    int z = 0;
    for (int k = 1; k <= n; ++k) {
        // Cells fill row by row. In the 2 by 2 grid k = 4 gives column 1 and row 1, so x and y are
        // both 0.53.
        const double x = ((k - 1) % columns) * cellWidth + 0.03;
        const double y = ((k - 1) / columns) * rowHeight + 0.03;
        const double w = cellWidth - 0.06;
        // The count is part of the object ids, so that cell 2 of "Compare 3" and cell 2 of
        // "Compare 4" differ: "2-c3-fill" and "2-c4-fill".
        const QString cell = u"%1-c%2-%3"_s.arg(k).arg(count).arg(idSuffix);
        const QString number = QString::number(k);
        layout.objects.append(textObject(u"lbl"_s + cell, u"Label "_s + number, u"{{translation:%1}}"_s.arg(k),
                                         QRectF(x, y, w, 0.12 * inner), theme.translationColor,
                                         scale * theme.translationFontSize, theme.scriptureAlign, z++));
        layout.objects.append(textObject(u"verse"_s + cell, u"Translation "_s + number, u"{{verse:%1}}"_s.arg(k),
                                         QRectF(x, y + 0.14 * inner, w, 0.68 * inner), theme.verseColor,
                                         scale * theme.verseFontSize, theme.scriptureAlign, z++));
        layout.objects.append(textObject(u"ref"_s + cell, u"Reference "_s + number, u"{{reference:%1}}"_s.arg(k),
                                         QRectF(x, y + 0.82 * inner, w, 0.16 * inner), theme.referenceColor,
                                         scale * theme.referenceFontSize, theme.scriptureAlign, z++));
    }
    return layout;
}

ThemeObject makeTranslationObject(const Theme& theme, const QString& idSuffix,
                                  const std::optional<ThemeObject>& reference, int z)
{
    QRectF rect(0.05, 0.92, 0.9, 0.05);
    HorizontalAlignment alignment = HorizontalAlignment::Center;
    if (reference) {
        const QRectF& under = reference->rect;
        // The cap at 0.95 keeps the 0.05 high box on the slide. A reference that ends at 0.92 puts
        // it there; one that ends at 0.98 gets it at 0.95, where the two overlap.
        rect = QRectF(under.x(), std::min(0.95, under.y() + under.height()), under.width(), 0.05);
        alignment = reference->alignment;
    }
    return textObject(u"translation-"_s + idSuffix, u"Translation"_s, u"{{translation}}"_s, rect,
                      theme.translationColor, theme.translationFontSize, alignment, z);
}

bool hasTranslationObject(const QList<ThemeObject>& objects)
{
    return std::any_of(objects.begin(), objects.end(), [](const ThemeObject& object) {
        return object.kind == ThemeObjectKind::Text && object.text.contains("{{translation}}"_L1);
    });
}

// Works in one of three ways: content layouts that exist are completed, otherwise the theme's own
// objects are turned into a lyrics and a Bible layout, and with no objects either both are made
// from the theme's fonts and colours. The compare layouts follow in each case.
void Theme::buildContentTemplates()
{
    const QString suffix = u"fill"_s;
    const QString lyricsName = u"Lyrics"_s;
    const QString bibleName = u"Bible"_s;
    const QString lyricsToken = u"{{lyrics}}"_s;

    // With lower thirds enabled, a list that already holds a layout is left untouched, compare
    // layouts included; an empty one is still filled.
    if (contentLowerThirds && contentLowerThirds->enabled && !slides.isEmpty())
        return;

    if (hasContentTemplate()) {
        if (findContentTemplate(slides, lyricsName) < 0) {
            // Older themes called their lyrics layout "Default"; lower thirds included.
            for (ContentTemplate& candidate : slides) {
                if (candidate.name.compare("Default"_L1, Qt::CaseInsensitive) == 0
                    && candidate.usesAnyToken({lyricsToken})) {
                    candidate.name = lyricsName;
                    break;
                }
            }
        }
        // Searched again because the rename may have supplied the layout. A layout of another name
        // that holds the lyrics token also prevents the addition.
        if (findContentTemplate(slides, lyricsName) < 0 && !anyUsesToken(slides, lyricsToken))
            slides.prepend(makeSectionTemplate(*this, lyricsName, suffix));

        // Looked up only now, as the prepend above shifts every position by one.
        const int bible = findContentTemplate(slides, bibleName);
        if (bible < 0) {
            const int lyrics = findContentTemplate(slides, lyricsName);
            // Directly behind the lyrics layout, or at the front when none has that name.
            const qsizetype at = lyrics < 0 ? 0 : std::clamp<qsizetype>(lyrics + 1, 0, slides.size());
            slides.insert(at, makeVerseTemplate(*this, bibleName, suffix));
        } else if (!hasTranslationObject(slides.at(bible).objects)) {
            appendTranslationObject(*this, suffix, slides[bible].objects);
        }
    } else if (!objects.isEmpty()) {
        ContentTemplate lyrics;
        lyrics.id = u"lyrics-"_s + suffix;
        lyrics.name = lyricsName;
        lyrics.objects = objects;

        ContentTemplate bible;
        bible.id = u"bible-"_s + suffix;
        bible.name = bibleName;
        for (const ThemeObject& object : std::as_const(objects)) {
            // Drops only objects that show nothing but the section label; one that mixes the token
            // with other text is copied.
            if (object.kind == ThemeObjectKind::Text && object.text.trimmed() == "{{section}}"_L1)
                continue;
            ThemeObject copy = object;
            copy.text.replace(lyricsToken, "{{verse}}"_L1);
            // Keeps the copy's id apart from that of the same object in the lyrics layout:
            // "text-1" becomes "text-1-bible".
            copy.id += "-bible"_L1;
            bible.objects.append(copy);
        }
        if (!hasTranslationObject(bible.objects))
            appendTranslationObject(*this, suffix, bible.objects);
        slides.append(lyrics);
        slides.append(bible);
    } else {
        slides.append(makeSectionTemplate(*this, lyricsName, suffix));
        slides.append(makeVerseTemplate(*this, bibleName, suffix));
    }

    // Names are compared without case, so an existing "compare 3" is kept as it is and only the
    // missing ones are appended.
    for (int count = 2; count <= 4; ++count) {
        if (findContentTemplate(slides, u"Compare %1"_s.arg(count)) < 0)
            slides.append(makeCompareTemplate(*this, count, suffix));
    }
}

} // namespace ryx
