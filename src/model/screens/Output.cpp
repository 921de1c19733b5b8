/*
 * Converts an Output to and from a JSON object. Reading starts from a default Output and, for most
 * optional fields, tests whether the key is present, so "not given" stays distinct from a given
 * default. Writing puts out id, name, kind, fullscreenMode and enabled in every case, and the rest
 * only when set, non-empty or, for colour adjustments, not neutral. Enum values and words are
 * matched by position in the word tables.
 */
#include "model/screens/Output.h"

#include "model/JsonRead.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
// The position of a word is its enum value: "sdi" stands at index 2, which is OutputKind::Sdi.
// Moving a word in this or the next three tables without renumbering its enum changes what stored
// words mean.
constexpr WordTable kKindWords = {"hdmi", "ndi", "sdi", "spout", "placeholder"};
constexpr WordTable kFullscreenWords = {"borderlessFullscreen", "nativeFullscreen", "windowed"};
constexpr WordTable kStageLayoutWords = {"auto", "preview", "teleprompter"};
constexpr WordTable kAlphaWords = {"straight", "premultiplied"};

// A display number cut toward zero; values past either end of the 32-bit range are held
// at that end instead of overflowing the conversion.
quint32 displayIdFromJson(const QJsonValue& value)
{
    // A value that is not a number, such as a string or null, becomes 0 here and so gives id 0.
    const double number = value.toDouble(0);
    if (!(number > 0)) // also NaN
        return 0;
    // Converting a double outside the target range is undefined in C++, so the limit is tested
    // before the cast. The limit 4294967295 is exact in a double. Thus 3.9 gives 3, 0.4 gives 0
    // and 5000000000 gives 4294967295.
    if (number >= double(std::numeric_limits<quint32>::max()))
        return std::numeric_limits<quint32>::max();
    return quint32(std::trunc(number));
}
} // namespace

QString outputKindKey(int kind)
{
    return enumWord(kind, kKindWords, "hdmi");
}

Output outputFromJson(const QJsonObject& object)
{
    Output output;
    output.id = readText(object, "id"_L1);
    output.name = readText(object, "name"_L1);
    output.displayUUID = readText(object, "displayUUID"_L1);
    output.colorProfile = readText(object, "colorProfile"_L1);
    output.stageDisplayLayoutID = readText(object, "stageDisplayLayoutID"_L1);
    output.stageThemeID = readText(object, "stageThemeID"_L1);
    output.kind = enumFromWord(readText(object, "kind"_L1), kKindWords, OutputKind::Hdmi);
    output.fullscreenMode =
        enumFromWord(readText(object, "fullscreenMode"_L1), kFullscreenWords, FullscreenMode::BorderlessFullscreen);
    output.enabled = readBool(object, "enabled"_L1, true);

    // Presence of the key decides whether the optional is set, not the quality of its value: a
    // null "displayID" gives id 0, not an unset one, and is written back as 0.
    if (object.contains("displayID"_L1))
        output.displayID = displayIdFromJson(object.value("displayID"_L1));
    if (object.contains("cornerPin"_L1))
        output.cornerPin = cornerPinFromJson(object.value("cornerPin"_L1).toObject());
    // An unknown word still sets the field, to Auto; only a missing key leaves it unset.
    if (object.contains("stageLayout"_L1))
        output.stageLayout = enumFromWord(readText(object, "stageLayout"_L1), kStageLayoutWords, StageLayoutMode::Auto);
    // Unlike stageLayout, an unknown word leaves this unset, because a negative index is skipped.
    // "premultiplied" is at index 1, which casts to AlphaMode::Premultiplied.
    if (const int alpha = wordIndex(readText(object, "alphaMode"_L1), kAlphaWords); alpha >= 0)
        output.alphaMode = AlphaMode(alpha);
    if (object.contains("sdiDeviceIndex"_L1))
        output.sdiDeviceIndex = readInt(object, "sdiDeviceIndex"_L1, 0);
    if (object.contains("colorAdjustments"_L1))
        output.colorAdjustments = colorAdjustmentsFromJson(object.value("colorAdjustments"_L1).toObject());
    if (object.contains("hiddenLayers"_L1))
        output.hiddenLayers = readStringList(object, "hiddenLayers"_L1);
    if (object.contains("mirrorProgram"_L1))
        output.mirrorProgram = readBool(object, "mirrorProgram"_L1, false);
    return output;
}

QJsonObject outputToJson(const Output& output)
{
    QJsonObject object{
        {"id"_L1, output.id},
        {"name"_L1, output.name},
        {"kind"_L1, outputKindKey(int(output.kind))},
        {"fullscreenMode"_L1, enumWord(output.fullscreenMode, kFullscreenWords, "borderlessFullscreen")},
        {"enabled"_L1, output.enabled},
    };
    // QJsonValue has no constructor for unsigned 32-bit numbers. A double holds each of them
    // exactly, while an int would turn ids above 2147483647 negative.
    if (output.displayID)
        object.insert("displayID"_L1, double(*output.displayID));
    if (!output.displayUUID.isEmpty())
        object.insert("displayUUID"_L1, output.displayUUID);
    if (!output.colorProfile.isEmpty())
        object.insert("colorProfile"_L1, output.colorProfile);
    if (output.cornerPin)
        object.insert("cornerPin"_L1, cornerPinToJson(*output.cornerPin));
    if (output.stageLayout)
        object.insert("stageLayout"_L1, enumWord(*output.stageLayout, kStageLayoutWords, "auto"));
    if (!output.stageDisplayLayoutID.isEmpty())
        object.insert("stageDisplayLayoutID"_L1, output.stageDisplayLayoutID);
    if (output.alphaMode)
        object.insert("alphaMode"_L1, *output.alphaMode == AlphaMode::Premultiplied ? u"premultiplied"_s : u"straight"_s);
    if (output.sdiDeviceIndex)
        object.insert("sdiDeviceIndex"_L1, *output.sdiDeviceIndex);
    // A neutral adjustment that was read in is therefore unset after a write and a second read.
    if (output.colorAdjustments && !output.colorAdjustments->isNeutral())
        object.insert("colorAdjustments"_L1, colorAdjustmentsToJson(*output.colorAdjustments));
    if (!output.stageThemeID.isEmpty())
        object.insert("stageThemeID"_L1, output.stageThemeID);
    // Tests that the list is set, not that it has entries, so an empty list is written as an empty
    // array and survives a round trip.
    if (output.hiddenLayers)
        object.insert("hiddenLayers"_L1, QJsonArray::fromStringList(*output.hiddenLayers));
    // An explicit false is written too, which keeps it apart from unset.
    if (output.mirrorProgram)
        object.insert("mirrorProgram"_L1, *output.mirrorProgram);
    return object;
}

} // namespace ryx
