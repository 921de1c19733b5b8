/*
 * Converts a theme's lower-third block between JSON and its struct. The alignment has a pair of
 * functions of its own, because a missing key and an unknown word give different results. Writing
 * puts out the alignment even when the key was missing on reading, so such a block comes back with
 * an explicit "center".
 */
#include "model/theme/ContentLowerThirdSettings.h"

#include "model/JsonRead.h"

using namespace Qt::StringLiterals;

namespace ryx {

HorizontalAlignment lowerThirdAlignmentFromJson(const QJsonObject& object)
{
    // Looking up the iterator keeps a missing key apart from a present one that is not text. A
    // number turns into an empty string in toString(), matches neither word and ends as leading;
    // so does "Center", as the comparison is case-sensitive.
    const auto it = object.constFind("horizontalAlignment"_L1);
    if (it == object.constEnd())
        return HorizontalAlignment::Center;
    const QString word = it->toString();
    if (word == "center"_L1)
        return HorizontalAlignment::Center;
    if (word == "trailing"_L1)
        return HorizontalAlignment::Trailing;
    return HorizontalAlignment::Leading;
}

QString lowerThirdAlignmentWord(HorizontalAlignment alignment)
{
    switch (alignment) {
    case HorizontalAlignment::Center:
        return u"center"_s;
    case HorizontalAlignment::Trailing:
        return u"trailing"_s;
    // Leading has to be written out as a word: with the key left out, reading would give center.
    default:
        return u"leading"_s;
    }
}

ContentLowerThirdSettings contentLowerThirdSettingsFromJson(const QJsonObject& object)
{
    ContentLowerThirdSettings settings;
    // The fallbacks true, 0.75 and 0.05 repeat the struct's member initialisers; change both
    // together.
    settings.enabled = readBool(object, "enabled"_L1, true);
    settings.lyricsTemplateID = readText(object, "lyricsTemplateID"_L1);
    settings.scriptureTemplateID = readText(object, "scriptureTemplateID"_L1);
    settings.accentHex = readText(object, "accentHex"_L1);
    settings.textColorHex = readText(object, "textColorHex"_L1);
    settings.backgroundOpacity = readDouble(object, "backgroundOpacity"_L1, 0.75);
    settings.bottomOffsetFraction = readDouble(object, "bottomOffsetFraction"_L1, 0.05);
    settings.horizontalAlignment = lowerThirdAlignmentFromJson(object);
    return settings;
}

QJsonObject contentLowerThirdSettingsToJson(const ContentLowerThirdSettings& settings)
{
    return {
        {"enabled"_L1, settings.enabled},
        {"lyricsTemplateID"_L1, settings.lyricsTemplateID},
        {"scriptureTemplateID"_L1, settings.scriptureTemplateID},
        {"accentHex"_L1, settings.accentHex},
        {"textColorHex"_L1, settings.textColorHex},
        {"backgroundOpacity"_L1, settings.backgroundOpacity},
        {"horizontalAlignment"_L1, lowerThirdAlignmentWord(settings.horizontalAlignment)},
        {"bottomOffsetFraction"_L1, settings.bottomOffsetFraction},
    };
}

} // namespace ryx
