/*
 * Converts the caption settings between the struct, a JSON object and the bytes held in QSettings.
 * Reading goes from bytes to document to object to struct, and each stage turns bad input into
 * something empty, so the struct's defaults are what remains. Writing takes the same path
 * backwards.
 */
#include "output/overlays/TranslationOverlaySettings.h"

#include "model/JsonRead.h"

#include <QJsonDocument>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Both tables list their words in the order of the enumerators' numbers: Top 0, Bottom 1, Center
// 2. A new enumerator needs its word at the matching place.
constexpr WordTable kPositionWords = {"top", "bottom", "center"};
constexpr WordTable kStyleWords = {"lowerThird", "translucent", "textOnly"};

} // namespace

TranslationOverlaySettings translationOverlaySettingsFromJson(const QJsonObject& object)
{
    TranslationOverlaySettings settings;
    settings.text = readText(object, "text"_L1);
    // Only a string replaces the default "en". A missing key or a number leaves it, while an empty
    // string is taken over as it is.
    const QJsonValue language = object.value("languageCode"_L1);
    if (language.isString())
        settings.languageCode = language.toString();
    settings.position = enumFromWord(readText(object, "position"_L1), kPositionWords, TranslationPosition::Bottom);
    settings.style = enumFromWord(readText(object, "style"_L1), kStyleWords, TranslationStyle::LowerThird);
    return settings;
}

QJsonObject translationOverlaySettingsToJson(const TranslationOverlaySettings& settings)
{
    QJsonObject object;
    object.insert("text"_L1, settings.text);
    object.insert("languageCode"_L1, settings.languageCode);
    object.insert("position"_L1, enumWord(settings.position, kPositionWords, "bottom"));
    object.insert("style"_L1, enumWord(settings.style, kStyleWords, "lowerThird"));
    return object;
}

TranslationOverlaySettings readTranslationOverlaySettings()
{
    const QByteArray bytes = QSettings().value(QLatin1StringView(kTranslationOverlayKey)).toByteArray();
    if (bytes.isEmpty())
        return {};
    // Bytes that do not parse give a null document, whose object() is empty.
    return translationOverlaySettingsFromJson(QJsonDocument::fromJson(bytes).object());
}

void writeTranslationOverlaySettings(const TranslationOverlaySettings& settings)
{
    QSettings().setValue(QLatin1StringView(kTranslationOverlayKey),
                         QJsonDocument(translationOverlaySettingsToJson(settings)).toJson(QJsonDocument::Compact));
}

} // namespace ryx
