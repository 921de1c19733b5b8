/*
 * Converts a theme between its in-memory form and its JSON form. Reading starts from a
 * default-constructed theme and overlays the stored keys, so the struct's initial values serve as
 * the fallbacks. Enums travel as words through the small tables and colours as store text, while
 * objects, content templates and lower-third settings are delegated to their own converters. The
 * reader and the writer share key names only by spelling them alike, so a new field has to be
 * added to both.
 */
#include "model/theme/Theme.h"

#include "model/ColorText.h"
#include "model/JsonRead.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
// Word order follows BackgroundMode, Solid = 0 to Transparent = 3. These words are in stored
// themes: renaming one would make themes saved with it read as solid.
constexpr WordTable kModeWords = {"solid", "gradient", "image", "transparent"};
// Same order as BackgroundFit; a renamed word would read back as fill.
constexpr WordTable kFitWords = {"fill", "fit", "stretch"};
} // namespace

QString backgroundModeWord(BackgroundMode mode)
{
    return enumWord(mode, kModeWords, "solid");
}

BackgroundMode backgroundModeFromWord(const QString& word)
{
    return enumFromWord(word, kModeWords, BackgroundMode::Solid);
}

QString backgroundFitWord(BackgroundFit fit)
{
    return enumWord(fit, kFitWords, "fill");
}

BackgroundFit backgroundFitFromWord(const QString& word)
{
    return enumFromWord(word, kFitWords, BackgroundFit::Fill);
}

// A theme made in code gets its own id at once; themeFromJson replaces it with the stored one.
Theme::Theme()
    : id(newId())
{
}

bool Theme::hasContentTemplate() const
{
    // Stops at the first layout that is not a lower third. An empty list, or one holding only
    // lower thirds, gives false.
    for (const ContentTemplate& contentTemplate : slides) {
        if (!contentTemplate.isLowerThird())
            return true;
    }
    return false;
}

Theme themeFromJson(const QJsonObject& object)
{
    Theme theme;
    theme.id = readId(object);
    // A missing or non-text name keeps "Default", but a stored empty name is kept as empty.
    if (const QJsonValue name = object.value("name"_L1); name.isString())
        theme.name = name.toString();

    // Each field passes its own current value as the fallback, so a default is changed in the
    // struct alone.
    theme.background = readStoreColor(object, "background"_L1, theme.background);
    theme.gradientEnd = readStoreColor(object, "gradientEnd"_L1, theme.gradientEnd);
    theme.textColor = readStoreColor(object, "textColor"_L1, theme.textColor);
    theme.sectionLabelColor = readStoreColor(object, "sectionLabelColor"_L1, theme.sectionLabelColor);
    theme.verseColor = readStoreColor(object, "verseColor"_L1, theme.verseColor);
    theme.referenceColor = readStoreColor(object, "referenceColor"_L1, theme.referenceColor);
    theme.translationColor = readStoreColor(object, "translationColor"_L1, theme.translationColor);

    theme.lineFontSize = readDouble(object, "lineFontSize"_L1, theme.lineFontSize);
    theme.sectionLabelFontSize = readDouble(object, "sectionLabelFontSize"_L1, theme.sectionLabelFontSize);
    theme.lineSpacing = readDouble(object, "lineSpacing"_L1, theme.lineSpacing);
    theme.verseFontSize = readDouble(object, "verseFontSize"_L1, theme.verseFontSize);
    theme.referenceFontSize = readDouble(object, "referenceFontSize"_L1, theme.referenceFontSize);
    theme.translationFontSize = readDouble(object, "translationFontSize"_L1, theme.translationFontSize);
    theme.gradientAngle = readDouble(object, "gradientAngle"_L1, theme.gradientAngle);
    theme.backgroundDim = readDouble(object, "backgroundDim"_L1, theme.backgroundDim);

    // A missing or unknown word ends as center, which is also the initial value of both fields.
    theme.textAlign = horizontalAlignmentFromWord(readText(object, "textAlign"_L1));
    theme.scriptureAlign = horizontalAlignmentFromWord(readText(object, "scriptureAlign"_L1));

    // A missing or non-array value becomes an empty array. An element that is not an object is
    // read as an empty one, so it still adds an entry and the list keeps its length and order.
    const QJsonArray objects = object.value("objects"_L1).toArray();
    theme.objects.reserve(objects.size());
    for (const QJsonValue& element : objects)
        theme.objects.append(themeObjectFromJson(element.toObject()));

    const QJsonArray slides = object.value("slides"_L1).toArray();
    theme.slides.reserve(slides.size());
    for (const QJsonValue& element : slides)
        theme.slides.append(contentTemplateFromJson(element.toObject()));

    theme.backgroundMode = backgroundModeFromWord(readText(object, "backgroundMode"_L1));
    theme.backgroundImagePath = readText(object, "backgroundImagePath"_L1);
    theme.backgroundFit = backgroundFitFromWord(readText(object, "backgroundFit"_L1));

    // The presence of the key decides, not its value: an empty object still switches the setting
    // on with whatever its reader gives for no keys.
    if (object.contains("contentLowerThirds"_L1))
        theme.contentLowerThirds = contentLowerThirdSettingsFromJson(object.value("contentLowerThirds"_L1).toObject());
    return theme;
}

QJsonObject themeToJson(const Theme& theme)
{
    // Nested lists are built first, in list order, because the object below is filled in a single
    // initializer.
    QJsonArray objects;
    for (const ThemeObject& object : theme.objects)
        objects.append(themeObjectToJson(object));
    QJsonArray slides;
    for (const ContentTemplate& contentTemplate : theme.slides)
        slides.append(contentTemplateToJson(contentTemplate));

    QJsonObject json{
        {"id"_L1, theme.id},
        {"name"_L1, theme.name},
        {"background"_L1, colorToStoreText(theme.background)},
        {"textColor"_L1, colorToStoreText(theme.textColor)},
        {"sectionLabelColor"_L1, colorToStoreText(theme.sectionLabelColor)},
        {"lineFontSize"_L1, theme.lineFontSize},
        {"sectionLabelFontSize"_L1, theme.sectionLabelFontSize},
        {"textAlign"_L1, horizontalAlignmentWord(theme.textAlign)},
        {"lineSpacing"_L1, theme.lineSpacing},
        {"verseColor"_L1, colorToStoreText(theme.verseColor)},
        {"referenceColor"_L1, colorToStoreText(theme.referenceColor)},
        {"translationColor"_L1, colorToStoreText(theme.translationColor)},
        {"verseFontSize"_L1, theme.verseFontSize},
        {"referenceFontSize"_L1, theme.referenceFontSize},
        {"translationFontSize"_L1, theme.translationFontSize},
        {"scriptureAlign"_L1, horizontalAlignmentWord(theme.scriptureAlign)},
        {"objects"_L1, objects},
        {"slides"_L1, slides},
        {"backgroundMode"_L1, backgroundModeWord(theme.backgroundMode)},
        {"gradientEnd"_L1, colorToStoreText(theme.gradientEnd)},
        {"gradientAngle"_L1, theme.gradientAngle},
        {"backgroundImagePath"_L1, theme.backgroundImagePath},
        {"backgroundFit"_L1, backgroundFitWord(theme.backgroundFit)},
        {"backgroundDim"_L1, theme.backgroundDim},
    };
    // Written only when set, so that a theme without these settings reads back without them.
    if (theme.contentLowerThirds)
        json.insert("contentLowerThirds"_L1, contentLowerThirdSettingsToJson(*theme.contentLowerThirds));
    return json;
}

} // namespace ryx
