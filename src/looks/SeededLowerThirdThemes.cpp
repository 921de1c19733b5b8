/*
 * Builds and maintains the two seeded lower-third themes. makeSeededLowerThirdTheme assembles a
 * whole theme from the built-in looks; missingSeededLowerThirdThemes uses it for ids a list lacks,
 * and refreshSeededLowerThirdThemes uses it to overwrite seeded themes whose content lower thirds
 * are not on. Both recognise a seeded theme by its id alone, so renaming one neither duplicates
 * nor detaches it.
 */
#include "looks/SeededLowerThirdThemes.h"

#include "looks/BuiltInLooks.h"
#include "looks/CompareLooks.h"
#include "model/Constants.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

bool hasThemeId(const QList<Theme>& themes, const QString& id)
{
    return std::any_of(themes.cbegin(), themes.cend(), [&](const Theme& theme) { return theme.id == id; });
}

} // namespace

// Depends on both built-in lists holding at least five looks, since at(4) must be a valid index.
Theme makeSeededLowerThirdTheme(const QString& id, const QString& name, bool animated)
{
    Theme theme;
    theme.id = id;
    theme.name = name;
    theme.background = QColor(0, 0, 0, 255);
    theme.textColor = QColor(255, 255, 255);
    theme.sectionLabelColor = QColor(255, 255, 255);
    theme.lineFontSize = 64;
    theme.sectionLabelFontSize = 22;
    theme.textAlign = HorizontalAlignment::Center;
    theme.lineSpacing = 8;
    theme.verseColor = QColor(255, 255, 255);
    theme.referenceColor = QColor(255, 255, 255);
    theme.translationColor = QColor(204, 204, 204);
    theme.verseFontSize = 54;
    theme.referenceFontSize = 30;
    theme.translationFontSize = 22;
    theme.scriptureAlign = HorizontalAlignment::Center;

    // Taken by position: the first static look, or the first animated one (index 4).
    const qsizetype look = animated ? 4 : 0;
    theme.slides.append(makeLowerThirdThemeFromPreset(builtInLyricsLooks().at(look), u"Lyrics"_s));
    theme.slides.append(makeLowerThirdThemeFromPreset(builtInScriptureLooks().at(look), u"Bible"_s));
    // Compare looks are made per column count instead of picked by position; 2, 3 and 4 columns
    // bring the slides to five in total.
    for (std::size_t columns = 2; columns <= 4; ++columns) {
        theme.slides.append(makeLowerThirdThemeFromPreset(makeComparePreset(columns, animated),
                                                          u"Compare %1"_s.arg(columns)));
    }

    // The defaults: on, no template ids or colours of its own, 75 % panel, centred, 5 % up.
    theme.contentLowerThirds = ContentLowerThirdSettings{};
    return theme;
}

// Only returns the themes; adding them to the list is left to the caller. The names are used just
// for themes created here, so an existing one keeps its own.
QList<Theme> missingSeededLowerThirdThemes(const QList<Theme>& themes, const QString& staticName,
                                           const QString& animatedName)
{
    QList<Theme> missing;
    if (!hasThemeId(themes, kStaticLowerThirdThemeId))
        missing.append(makeSeededLowerThirdTheme(kStaticLowerThirdThemeId, staticName, false));
    if (!hasThemeId(themes, kAnimatedLowerThirdThemeId))
        missing.append(makeSeededLowerThirdTheme(kAnimatedLowerThirdThemeId, animatedName, true));
    return missing;
}

// Works on the list in place. A rebuilt theme has content lower thirds on again, so a second call
// skips it and returns false unless something else changed.
bool refreshSeededLowerThirdThemes(QList<Theme>& themes)
{
    bool rebuilt = false;
    for (Theme& theme : themes) {
        // A missing setting and a disabled one both go on to the id test; an enabled one ends
        // here, which protects edits made to a theme in use.
        if (theme.contentLowerThirds && theme.contentLowerThirds->enabled)
            continue;
        if (theme.id != kStaticLowerThirdThemeId && theme.id != kAnimatedLowerThirdThemeId)
            continue;
        // The copy below goes field by field, so a field newly set in makeSeededLowerThirdTheme
        // has to be added there too, or refreshed themes keep the old value. The slides come with
        // new ids, so ids noted from the old slides no longer match.
        const Theme fresh = makeSeededLowerThirdTheme(theme.id, theme.name, theme.id == kAnimatedLowerThirdThemeId);
        // Everything of the look is rebuilt; only the id and the operator's name stay.
        theme.background = fresh.background;
        theme.backgroundMode = fresh.backgroundMode;
        theme.gradientEnd = fresh.gradientEnd;
        theme.gradientAngle = fresh.gradientAngle;
        theme.backgroundImagePath = fresh.backgroundImagePath;
        theme.backgroundFit = fresh.backgroundFit;
        theme.backgroundDim = fresh.backgroundDim;
        theme.textColor = fresh.textColor;
        theme.sectionLabelColor = fresh.sectionLabelColor;
        theme.lineFontSize = fresh.lineFontSize;
        theme.sectionLabelFontSize = fresh.sectionLabelFontSize;
        theme.textAlign = fresh.textAlign;
        theme.lineSpacing = fresh.lineSpacing;
        theme.verseColor = fresh.verseColor;
        theme.referenceColor = fresh.referenceColor;
        theme.translationColor = fresh.translationColor;
        theme.verseFontSize = fresh.verseFontSize;
        theme.referenceFontSize = fresh.referenceFontSize;
        theme.translationFontSize = fresh.translationFontSize;
        theme.scriptureAlign = fresh.scriptureAlign;
        theme.objects = fresh.objects;
        theme.slides = fresh.slides;
        theme.contentLowerThirds = fresh.contentLowerThirds;
        rebuilt = true;
    }
    return rebuilt;
}

} // namespace ryx
