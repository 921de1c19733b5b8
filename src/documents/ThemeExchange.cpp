/*
 * Translates a whole theme to its exchange JSON and back. The writer puts the classic text and
 * scripture styles in their own objects and repeats the theme's background inside its content
 * layouts. The reader starts from a default Theme, takes the plain colour and styles, then reads
 * the layouts and picks one of their backgrounds to apply to the theme. That step has to come
 * after the plain colour is read, because it may replace it. The theme's own objects are restored
 * last, from the layout named "Lyrics".
 */
#include "documents/ThemeExchange.h"

#include "documents/ExchangeNames.h"
#include "documents/ExchangeRead.h"
#include "documents/ThemeObjectExchange.h"
#include "model/ColorText.h"
#include "model/JsonRead.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// A missing or mistyped value converts to an empty string; the current colour is handed on as the
// fallback.
QColor readHexColor(const QJsonObject& json, QLatin1StringView key, const QColor& current)
{
    return colorFromHex(json.value(key).toString(), current);
}

// Folds the angle into [0, 180) and names the nearest of the three directions.
QString gradientDirectionName(double angle)
{
    // fmod keeps the sign of its first operand, so 180 is added and the remainder taken again: -30
    // becomes 150, and 270 becomes 90.
    const double a = std::fmod(std::fmod(angle, 180.0) + 180.0, 180.0);
    // Angles just below 180 are close to 0 again, so 170 is horizontal as well as 10.
    if (a < 22.5 || a >= 157.5)
        return u"horizontal"_s;
    if (a >= 67.5 && a < 112.5)
        return u"vertical"_s;
    // Takes both slanted ranges, around 45 and around 135. The two share one word, which
    // backgroundFromExchangeJson reads as 45.
    return u"diagonal"_s;
}

// Limits the value to 0 through 1. With this argument order a NaN fails the comparison inside min
// and comes out as 1.
double clampUnit(double value)
{
    return std::max(0.0, std::min(1.0, value));
}

QJsonObject lowerThirdSettingsToExchangeJson(const ContentLowerThirdSettings& settings)
{
    QJsonObject json{
        {"enabled"_L1, settings.enabled},
        {"backgroundOpacity"_L1, settings.backgroundOpacity},
        {"horizontalAlignment"_L1, lowerThirdAlignmentWord(settings.horizontalAlignment)},
        {"bottomOffsetFraction"_L1, settings.bottomOffsetFraction},
    };
    // Leaves out a key whose text is empty, so the entry holds only the texts that are set.
    const auto insertText = [&json](QLatin1StringView key, const QString& text) {
        if (!text.isEmpty())
            json.insert(key, text);
    };
    insertText("lyricsTemplateID"_L1, settings.lyricsTemplateID);
    insertText("scriptureTemplateID"_L1, settings.scriptureTemplateID);
    insertText("accentHex"_L1, settings.accentHex);
    insertText("textColorHex"_L1, settings.textColorHex);
    return json;
}

// Reads one layout without its background block, which themeFromExchangeJson looks at separately
// because a background belongs to the theme and not to the layout.
ContentTemplate layoutFromExchangeJson(const QJsonObject& json)
{
    ContentTemplate layout;
    layout.id = exchangeText(json, "id"_L1, layout.id);
    layout.name = json.value("name"_L1).toString();
    layout.role = json.value("role"_L1).toString();
    layout.autoPlace = readBool(json, "autoPlace"_L1, false);
    layout.lowerThirdContent = json.value("lowerThirdContent"_L1).toString();
    const QJsonArray objects = json.value("objects"_L1).toArray();
    layout.objects.reserve(objects.size());
    for (const QJsonValue& element : objects)
        layout.objects.append(themeObjectFromExchangeJson(element.toObject()));
    return layout;
}

// Passes the theme's present colours and sizes as fallbacks, so an entry that lacks them keeps the
// theme's values. The alignment has no such fallback: it is assigned on each call, from an empty
// name when the key is missing.
void textStyleFromExchangeJson(const QJsonObject& json, Theme& theme)
{
    theme.textColor = readHexColor(json, "color"_L1, theme.textColor);
    theme.sectionLabelColor = readHexColor(json, "sectionLabelColor"_L1, theme.sectionLabelColor);
    theme.lineFontSize = readDouble(json, "lineFontSize"_L1, theme.lineFontSize);
    theme.sectionLabelFontSize = readDouble(json, "sectionLabelFontSize"_L1, theme.sectionLabelFontSize);
    theme.textAlign = HorizontalAlignment(alignmentFromName(json.value("alignment"_L1).toString()));
    theme.lineSpacing = readDouble(json, "lineSpacing"_L1, theme.lineSpacing);
}

// Follows the same pattern as the text style: colours and sizes fall back to the theme's values,
// while the alignment is replaced even when its key is missing.
void scriptureStyleFromExchangeJson(const QJsonObject& json, Theme& theme)
{
    theme.verseColor = readHexColor(json, "verseColor"_L1, theme.verseColor);
    theme.referenceColor = readHexColor(json, "referenceColor"_L1, theme.referenceColor);
    theme.translationColor = readHexColor(json, "translationColor"_L1, theme.translationColor);
    theme.verseFontSize = readDouble(json, "verseFontSize"_L1, theme.verseFontSize);
    theme.referenceFontSize = readDouble(json, "referenceFontSize"_L1, theme.referenceFontSize);
    theme.translationFontSize = readDouble(json, "translationFontSize"_L1, theme.translationFontSize);
    theme.scriptureAlign = HorizontalAlignment(alignmentFromName(json.value("alignment"_L1).toString()));
}

} // namespace

QJsonObject textStyleToExchangeJson(const Theme& theme)
{
    return {
        {"color"_L1, colorToHex(theme.textColor)},
        {"sectionLabelColor"_L1, colorToHex(theme.sectionLabelColor)},
        {"lineFontSize"_L1, theme.lineFontSize},
        {"sectionLabelFontSize"_L1, theme.sectionLabelFontSize},
        {"alignment"_L1, alignmentName(int(theme.textAlign))},
        {"lineSpacing"_L1, theme.lineSpacing},
    };
}

QJsonObject scriptureStyleToExchangeJson(const Theme& theme)
{
    return {
        {"verseColor"_L1, colorToHex(theme.verseColor)},
        {"referenceColor"_L1, colorToHex(theme.referenceColor)},
        {"translationColor"_L1, colorToHex(theme.translationColor)},
        {"verseFontSize"_L1, theme.verseFontSize},
        {"referenceFontSize"_L1, theme.referenceFontSize},
        {"translationFontSize"_L1, theme.translationFontSize},
        {"alignment"_L1, alignmentName(int(theme.scriptureAlign))},
    };
}

QJsonObject backgroundToExchangeJson(const Theme& theme, bool lowerThird)
{
    // Nothing but the mode is written here, so the theme's solid colour is not part of a
    // transparent block.
    if (lowerThird || theme.backgroundMode == BackgroundMode::Transparent)
        return {{"mode"_L1, u"transparent"_s}};
    // The solid colour goes along with the gradient and image modes too, so a theme with an image
    // keeps its background colour on the way back.
    QJsonObject json{{"solidColor"_L1, colorToHex(theme.background)}};
    switch (theme.backgroundMode) {
    case BackgroundMode::Gradient:
        json.insert("mode"_L1, u"gradient"_s);
        // The gradient starts from the theme's background colour, the same value as solidColor;
        // there is no separate start colour in the theme.
        json.insert("gradient"_L1, QJsonObject{
                                       {"startColor"_L1, colorToHex(theme.background)},
                                       {"endColor"_L1, colorToHex(theme.gradientEnd)},
                                       {"direction"_L1, gradientDirectionName(theme.gradientAngle)},
                                   });
        break;
    case BackgroundMode::Image:
        json.insert("mode"_L1, u"image"_s);
        // Opacity is the complement of the dim value: a dim of 0.3 is written as 0.7, and the
        // reader turns 0.7 back into 0.3. Both sides clamp the result to 0 through 1.
        json.insert("image"_L1, QJsonObject{
                                    {"source"_L1, theme.backgroundImagePath},
                                    {"fit"_L1, backgroundFitWord(theme.backgroundFit)},
                                    {"opacity"_L1, clampUnit(1 - theme.backgroundDim)},
                                });
        break;
    default:
        json.insert("mode"_L1, u"solid"_s);
        break;
    }
    return json;
}

void backgroundFromExchangeJson(const QJsonObject& json, Theme& theme)
{
    // Read before the mode is looked at, so that the colour applies in each mode and can serve as
    // the fallback for a gradient's start colour.
    if (json.contains("solidColor"_L1))
        theme.background = readHexColor(json, "solidColor"_L1, theme.background);
    const QString mode = json.value("mode"_L1).toString();
    if (mode == "gradient"_L1) {
        theme.backgroundMode = BackgroundMode::Gradient;
        const QJsonObject gradient = json.value("gradient"_L1).toObject();
        // Replaces the solid colour just read, since both are stored in the same theme field.
        theme.background = readHexColor(gradient, "startColor"_L1, theme.background);
        theme.gradientEnd = readHexColor(gradient, "endColor"_L1, theme.gradientEnd);
        const QString direction = gradient.value("direction"_L1).toString();
        // A missing or unknown direction means vertical, 90 degrees. The exact angle does not
        // survive the trip: 30 is written as diagonal and comes back as 45.
        theme.gradientAngle = direction == "horizontal"_L1 ? 0 : direction == "diagonal"_L1 ? 45 : 90;
    } else if (mode == "image"_L1) {
        theme.backgroundMode = BackgroundMode::Image;
        const QJsonObject image = json.value("image"_L1).toObject();
        theme.backgroundImagePath = image.value("source"_L1).toString();
        theme.backgroundFit = backgroundFitFromWord(image.value("fit"_L1).toString());
        // Without an opacity the image counts as fully opaque, which gives a dim of 0.
        theme.backgroundDim = clampUnit(1 - readDouble(image, "opacity"_L1, 1));
    } else if (mode == "transparent"_L1) {
        theme.backgroundMode = BackgroundMode::Transparent;
    } else {
        // Also taken when the mode is missing or unknown.
        theme.backgroundMode = BackgroundMode::Solid;
    }
}

// The background comes from the theme, so layouts of one theme carry equal blocks, except that a
// lower-third layout gets the transparent one.
QJsonObject themeSlideToExchangeJson(const ContentTemplate& layout, const Theme& theme)
{
    QJsonArray objects;
    for (const ThemeObject& object : layout.objects)
        objects.append(themeObjectToExchangeJson(object));
    QJsonObject json{
        {"id"_L1, layout.id},
        {"name"_L1, layout.name},
        {"objects"_L1, objects},
        {"background"_L1, backgroundToExchangeJson(theme, layout.isLowerThird())},
    };
    if (!layout.role.isEmpty())
        json.insert("role"_L1, layout.role);
    if (layout.autoPlace)
        json.insert("autoPlace"_L1, true);
    if (!layout.lowerThirdContent.isEmpty())
        json.insert("lowerThirdContent"_L1, layout.lowerThirdContent);
    return json;
}

QJsonObject themeToExchangeJson(const Theme& theme)
{
    // Here "background" is just a colour string, while in a layout the same key holds an object
    // with a mode.
    QJsonObject json{
        {"id"_L1, theme.id},
        {"name"_L1, theme.name},
        {"background"_L1, colorToHex(theme.background)},
        {"text"_L1, textStyleToExchangeJson(theme)},
        {"scripture"_L1, scriptureStyleToExchangeJson(theme)},
    };

    // The theme's own objects travel only inside its "Lyrics" layout, so a theme without
    // layouts gets the default ones whenever it has objects or a background beyond a
    // plain colour.
    QList<ContentTemplate> layouts = theme.slides;
    if (layouts.isEmpty() && (!theme.objects.isEmpty() || theme.backgroundMode != BackgroundMode::Solid)) {
        // Builds the default layouts on a copy, as the caller's theme is const and must stay as it
        // is.
        Theme completed = theme;
        completed.buildContentTemplates();
        layouts = completed.slides;
    }
    if (!layouts.isEmpty()) {
        QJsonArray slides;
        for (const ContentTemplate& layout : std::as_const(layouts))
            slides.append(themeSlideToExchangeJson(layout, theme));
        json.insert("slides"_L1, slides);
    }
    // Written only when the theme has these settings, so that their absence can be told from
    // settings that are switched off.
    if (theme.contentLowerThirds)
        json.insert("contentLowerThirds"_L1, lowerThirdSettingsToExchangeJson(*theme.contentLowerThirds));
    return json;
}

Theme themeFromExchangeJson(const QJsonObject& json)
{
    Theme theme;
    theme.id = exchangeText(json, "id"_L1, theme.id);
    theme.name = exchangeText(json, "name"_L1, theme.name);
    theme.background = readHexColor(json, "background"_L1, theme.background);
    textStyleFromExchangeJson(json.value("text"_L1).toObject(), theme);
    scriptureStyleFromExchangeJson(json.value("scripture"_L1).toObject(), theme);

    // The two candidates for the theme's background: the first non-empty block of a full-screen
    // layout, and the first one of a layout named "Lyrics". With the layouts "Title" and "Lyrics",
    // the second wins although it comes later.
    QJsonObject firstBackground;
    QJsonObject lyricsBackground;
    const QJsonArray slides = json.value("slides"_L1).toArray();
    theme.slides.reserve(slides.size());
    for (const QJsonValue& element : slides) {
        const QJsonObject layoutJson = element.toObject();
        ContentTemplate layout = layoutFromExchangeJson(layoutJson);
        // Lower-third layouts are written as transparent whatever the theme has, so taking their
        // block would wrongly make the whole theme transparent.
        if (!layout.isLowerThird()) {
            const QJsonObject background = layoutJson.value("background"_L1).toObject();
            if (!background.isEmpty()) {
                if (firstBackground.isEmpty())
                    firstBackground = background;
                if (layout.name == "Lyrics"_L1 && lyricsBackground.isEmpty())
                    lyricsBackground = background;
            }
        }
        theme.slides.append(layout);
    }
    // At most one block is applied. With neither present, the theme keeps the plain colour read
    // above and its default mode.
    if (!lyricsBackground.isEmpty())
        backgroundFromExchangeJson(lyricsBackground, theme);
    else if (!firstBackground.isEmpty())
        backgroundFromExchangeJson(firstBackground, theme);

    // Only the first matching layout counts. It supplies the objects even if it had no background
    // block; without a match the theme keeps the objects it was created with.
    for (const ContentTemplate& layout : std::as_const(theme.slides)) {
        if (layout.name == "Lyrics"_L1 && !layout.isLowerThird()) {
            theme.objects = layout.objects;
            break;
        }
    }

    // Same keys and defaults as the store form; only the writer differs.
    if (json.contains("contentLowerThirds"_L1))
        theme.contentLowerThirds = contentLowerThirdSettingsFromJson(json.value("contentLowerThirds"_L1).toObject());
    return theme;
}

} // namespace ryx
