/*
 * Reads lower thirds from two stored forms and writes the current one. lowerThirdsFromJsonText
 * parses a list, picks the reader for each element by the type of its "style", then fills in an
 * empty id. The single readers make no id themselves, so a caller using them directly must expect
 * an empty one. Since the writer puts "style" out as a word, a list saved again goes through the
 * current reader from then on.
 */
#include "model/service/LowerThird.h"

#include "model/JsonRead.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Positions are the enum values. The older form stores such numbers directly, so the clamps in
// lowerThirdFromLegacyJson must follow the table lengths: four styles end at 3, three alignments
// at 2.
constexpr WordTable kStyleWords = {"classicBar", "fullWidthBand", "nameBug", "centeredCard"};
constexpr WordTable kAlignmentWords = {"leading", "center", "trailing"};

// Present means set: a present value that is no number reads as 0.
std::optional<double> readOptionalDouble(const QJsonObject& object, QLatin1StringView key)
{
    if (!object.contains(key))
        return std::nullopt;
    return readDouble(object, key, 0);
}

} // namespace

LowerThird lowerThirdFromJson(const QJsonObject& object)
{
    LowerThird lt;
    lt.id = readText(object, "id"_L1);
    lt.title = readText(object, "title"_L1);
    lt.subtitle = readText(object, "subtitle"_L1);
    lt.accentHex = readText(object, "accentHex"_L1);
    lt.textColorHex = readText(object, "textColorHex"_L1);
    lt.templateID = readText(object, "templateID"_L1);
    lt.style = enumFromWord(readText(object, "style"_L1), kStyleWords, LowerThirdStyle::ClassicBar);
    lt.horizontalAlignment =
        enumFromWord(readText(object, "horizontalAlignment"_L1), kAlignmentWords, HorizontalAlignment::Leading);
    lt.backgroundOpacity = readDouble(object, "backgroundOpacity"_L1, 0.8);
    lt.bottomOffsetFraction = readDouble(object, "bottomOffsetFraction"_L1, 0.055);
    lt.titleFontSize = readOptionalDouble(object, "titleFontSize"_L1);
    lt.subtitleFontSize = readOptionalDouble(object, "subtitleFontSize"_L1);
    lt.autoHideSeconds = readOptionalDouble(object, "autoHideSeconds"_L1);
    return lt;
}

QJsonObject lowerThirdToJson(const LowerThird& lt)
{
    // The style word comes from lowerThirdStyleKey but is read back through kStyleWords; the two
    // must agree, or the style reads back as ClassicBar.
    QJsonObject object{
        {"id"_L1, lt.id},
        {"title"_L1, lt.title},
        {"style"_L1, lowerThirdStyleKey(lt.style)},
        {"horizontalAlignment"_L1, enumWord(lt.horizontalAlignment, kAlignmentWords, "leading")},
        {"backgroundOpacity"_L1, lt.backgroundOpacity},
        {"bottomOffsetFraction"_L1, lt.bottomOffsetFraction},
    };
    if (!lt.subtitle.isEmpty())
        object.insert("subtitle"_L1, lt.subtitle);
    if (!lt.accentHex.isEmpty())
        object.insert("accentHex"_L1, lt.accentHex);
    if (!lt.textColorHex.isEmpty())
        object.insert("textColorHex"_L1, lt.textColorHex);
    // Tested for being set, not for being above 0: a size of 0 is written and comes back as 0, not
    // as unset.
    if (lt.titleFontSize)
        object.insert("titleFontSize"_L1, *lt.titleFontSize);
    if (lt.subtitleFontSize)
        object.insert("subtitleFontSize"_L1, *lt.subtitleFontSize);
    if (!lt.templateID.isEmpty())
        object.insert("templateID"_L1, lt.templateID);
    if (lt.autoHideSeconds)
        object.insert("autoHideSeconds"_L1, *lt.autoHideSeconds);
    return object;
}

LowerThird lowerThirdFromLegacyJson(const QJsonObject& object)
{
    LowerThird lt;
    lt.title = readText(object, "title"_L1);
    lt.subtitle = readText(object, "subtitle"_L1);
    // Clamping before the cast keeps the value within the known styles: 7 becomes 3, -1 becomes 0.
    lt.style = LowerThirdStyle(std::clamp(readInt(object, "style"_L1, 0), 0, 3));
    lt.horizontalAlignment = HorizontalAlignment(std::clamp(readInt(object, "align"_L1, 0), 0, 2));
    // The fallbacks differ from the struct's defaults (0.08 against 0.055, 0.85 against 0.8), and
    // both font sizes end up set.
    lt.bottomOffsetFraction = readDouble(object, "bm"_L1, 0.08);
    lt.backgroundOpacity = readDouble(object, "op"_L1, 0.85);
    lt.titleFontSize = double(readInt(object, "ts"_L1, 36));
    lt.subtitleFontSize = double(readInt(object, "ss"_L1, 16));
    lt.textColorHex = readText(object, "color"_L1);
    return lt;
}

QList<LowerThird> lowerThirdsFromJsonText(const QByteArray& text)
{
    QList<LowerThird> list;
    // Text that does not parse gives a null document, whose array is empty.
    const QJsonArray array = QJsonDocument::fromJson(text).array();
    list.reserve(array.size());
    for (const QJsonValue& element : array) {
        const QJsonObject object = element.toObject();
        LowerThird lt = object.value("style"_L1).isString() ? lowerThirdFromJson(object) : lowerThirdFromLegacyJson(object);
        if (lt.id.isEmpty())
            lt.id = newId();
        list.append(lt);
    }
    return list;
}

} // namespace ryx
