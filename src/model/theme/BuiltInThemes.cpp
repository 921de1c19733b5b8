/*
 * Keeps the built-in themes as a table of plain rows and turns each row into a full Theme on every
 * call. A row gives its values by position and a copying step assigns them to the Theme's named
 * members, so whatever a row does not cover keeps the value a new Theme starts with.
 */
#include "model/theme/BuiltInThemes.h"

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The table fills this struct by position, so the order of the members is the order of its
// columns. Swapping two members of one type, such as verse and reference, still compiles but
// exchanges their values in the themes.
struct ThemeStyle {
    QString id;
    QString name;
    QColor background;
    QColor text;
    QColor sectionLabel;
    double lineFontSize;
    double sectionLabelFontSize;
    HorizontalAlignment textAlign;
    double lineSpacing;
    QColor verse;
    QColor reference;
    QColor translation;
    double verseFontSize;
    double referenceFontSize;
    double translationFontSize;
    HorizontalAlignment scriptureAlign;
};

Theme themeFromStyle(const ThemeStyle& style)
{
    Theme theme;
    theme.id = style.id;
    theme.name = style.name;
    theme.background = style.background;
    theme.textColor = style.text;
    theme.sectionLabelColor = style.sectionLabel;
    theme.lineFontSize = style.lineFontSize;
    theme.sectionLabelFontSize = style.sectionLabelFontSize;
    theme.textAlign = style.textAlign;
    theme.lineSpacing = style.lineSpacing;
    theme.verseColor = style.verse;
    theme.referenceColor = style.reference;
    theme.translationColor = style.translation;
    theme.verseFontSize = style.verseFontSize;
    theme.referenceFontSize = style.referenceFontSize;
    theme.translationFontSize = style.translationFontSize;
    theme.scriptureAlign = style.scriptureAlign;
    return theme;
}

} // namespace

QList<Theme> builtInThemes()
{
    using A = HorizontalAlignment;
    // Each braced triple is an opaque QColor of red, green and blue. In the first row 96 and 22
    // are the line and section label sizes, 24 the line spacing, and 80, 64 and 24 the verse,
    // reference and translation sizes.
    const ThemeStyle styles[] = {
        {u"default-dark"_s, u"Default Dark"_s, {8, 8, 8}, {255, 255, 255}, {200, 16, 46}, 96, 22, A::Center, 24,
         {255, 255, 255}, {200, 16, 46}, {136, 136, 136}, 80, 64, 24, A::Center},
        {u"bold-red"_s, u"Bold Red"_s, {200, 16, 46}, {255, 255, 255}, {255, 184, 192}, 110, 24, A::Leading, 28,
         {255, 255, 255}, {255, 184, 192}, {255, 255, 255}, 90, 64, 22, A::Leading},
        {u"minimal-white"_s, u"Minimal White"_s, {250, 250, 250}, {10, 10, 10}, {155, 11, 34}, 92, 20, A::Center, 20,
         {10, 10, 10}, {155, 11, 34}, {102, 102, 102}, 76, 56, 22, A::Center},
    };
    QList<Theme> themes;
    themes.reserve(std::size(styles));
    for (const ThemeStyle& style : styles)
        themes.append(themeFromStyle(style));
    return themes;
}

} // namespace ryx
