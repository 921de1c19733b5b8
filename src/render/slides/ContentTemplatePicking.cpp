/*
 * Decides which theme objects draw a slide by looking for a template by name first and by the
 * tokens it shows second. Callers wanting objects get copies, while the picking functions return
 * pointers into the theme, which hold only while its template list is unchanged.
 */
#include "render/slides/ContentTemplatePicking.h"

#include "render/slides/SlideTokens.h"

using namespace Qt::StringLiterals;

namespace ryx {

QList<ThemeObject> contentTemplateObjects(const Theme& theme, const Slide& slide)
{
    if (slide.kind != SlideKind::Text && slide.kind != SlideKind::Scripture)
        return {};
    if (theme.hasContentTemplate()) {
        const ContentTemplate* picked = pickContentTemplate(theme, slide);
        // A theme with templates but no match gives an empty list; its own objects are not used as
        // a fallback.
        return picked ? picked->objects : QList<ThemeObject>();
    }
    // A compare slide of a theme without templates keeps the classic side-by-side layout.
    if (compareTranslationCount(slide) == 0)
        return theme.objects;
    return {};
}

const ContentTemplate* pickContentTemplate(const Theme& theme, const Slide& slide)
{
    if (!theme.hasContentTemplate())
        return nullptr;
    const QString firstVerse = u"{{verse:1}}"_s;
    // Tested before the slide kind, so a slide with compared translations does not reach the Bible
    // or Lyrics templates.
    if (const int count = compareTranslationCount(slide); count > 0) {
        const ContentTemplate* named = findContentTemplateByName(theme, u"Compare %1"_s.arg(count));
        // The name alone is not enough here, unlike for Bible and Lyrics below: a "Compare 2"
        // without the first verse token is passed over for the token search.
        if (named && named->usesAnyToken({firstVerse}))
            return named;
        return findContentTemplateByToken(theme, {firstVerse});
    }
    if (slide.kind == SlideKind::Scripture) {
        if (const ContentTemplate* named = findContentTemplateByName(theme, u"Bible"_s))
            return named;
        return findContentTemplateByToken(theme, {u"{{verse}}"_s, u"{{reference}}"_s, u"{{scripture}}"_s});
    }
    if (slide.kind == SlideKind::Text) {
        if (const ContentTemplate* named = findContentTemplateByName(theme, u"Lyrics"_s))
            return named;
        return findContentTemplateByToken(theme, {u"{{lyrics}}"_s});
    }
    return nullptr;
}

const ContentTemplate* findContentTemplateByName(const Theme& theme, const QString& name)
{
    const int index = findContentTemplate(theme.slides, name);
    return index >= 0 ? &theme.slides.at(index) : nullptr;
}

const ContentTemplate* findContentTemplateByToken(const Theme& theme, const QStringList& tokens)
{
    // The theme's template order decides between several matches.
    for (const ContentTemplate& candidate : theme.slides) {
        if (!candidate.isLowerThird() && candidate.usesAnyToken(tokens))
            return &candidate;
    }
    return nullptr;
}

} // namespace ryx
