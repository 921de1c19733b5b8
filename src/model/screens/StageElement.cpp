/*
 * Converts a StageElement to and from JSON, with its frame as a nested object and its colours as
 * hex text. Fields are read whatever the element's type is, so a shape keeps a text or font it was
 * given. Writing leaves out empty texts, unset optionals, the "regular" weight and full opacity,
 * which the reader fills in again with the same values.
 */
#include "model/screens/StageElement.h"

#include "model/ColorText.h"
#include "model/JsonRead.h"

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
// Positions match StageElementType and, in the next table, StageTextAlign: "shape" at index 2 is
// StageElementType::Shape.
constexpr WordTable kTypeWords = {"text", "linkedText", "shape", "image", "video"};
constexpr WordTable kAlignWords = {"left", "center", "right"};

QRectF frameFromJson(const QJsonObject& object)
{
    // Each missing number counts as 0, so an element without a "frame" gets an empty rectangle at
    // the canvas origin.
    return {readDouble(object, "x"_L1, 0), readDouble(object, "y"_L1, 0), readDouble(object, "width"_L1, 0),
            readDouble(object, "height"_L1, 0)};
}

QJsonObject frameToJson(const QRectF& frame)
{
    return {{"x"_L1, frame.x()}, {"y"_L1, frame.y()}, {"width"_L1, frame.width()}, {"height"_L1, frame.height()}};
}
} // namespace

StageElement stageElementFromJson(const QJsonObject& object)
{
    StageElement element;
    element.id = readText(object, "id"_L1);
    element.type = enumFromWord(readText(object, "type"_L1), kTypeWords, StageElementType::Text);
    element.frame = frameFromJson(object.value("frame"_L1).toObject());
    element.text = readText(object, "text"_L1);
    // An unknown source word gives nullopt, the same as a missing key. The word is not kept, so
    // the next write has no "source".
    if (object.contains("source"_L1))
        element.source = stageObjectSourceFromKey(readText(object, "source"_L1));
    element.fontSize = readDouble(object, "fontSize"_L1, 48);
    if (object.contains("fontColor"_L1)) {
        if (const QColor color = parseHexColor(readText(object, "fontColor"_L1)); color.isValid())
            element.fontColor = color;
    }
    // Only a string replaces the default "regular"; a number or null leaves it. An empty string is
    // accepted as it is and is also written back, since it differs from "regular".
    if (const QJsonValue weight = object.value("fontWeight"_L1); weight.isString())
        element.fontWeight = weight.toString();
    element.fontFamily = readText(object, "fontFamily"_L1);
    element.align = enumFromWord(readText(object, "align"_L1), kAlignWords, StageTextAlign::Left);
    if (object.contains("fill"_L1)) {
        const QColor fill = parseHexColor(readText(object, "fill"_L1));
        // The fallback keeps the fill set, so the element does not turn into one without a fill.
        // The gray is then written out as the element's own colour.
        element.fill = fill.isValid() ? fill : QColor(Qt::gray);
    }
    element.src = readText(object, "src"_L1);
    element.opacity = readDouble(object, "opacity"_L1, 1.0);
    element.scaling = textFitFromJson(object.value("scaling"_L1));
    return element;
}

QJsonObject stageElementToJson(const StageElement& element)
{
    QJsonObject object{
        {"id"_L1, element.id},
        {"type"_L1, enumWord(element.type, kTypeWords, "text")},
        {"frame"_L1, frameToJson(element.frame)},
        {"fontSize"_L1, element.fontSize},
        {"fontColor"_L1, colorToHex(element.fontColor)},
        {"align"_L1, enumWord(element.align, kAlignWords, "left")},
    };
    if (!element.text.isEmpty())
        object.insert("text"_L1, element.text);
    if (element.source)
        object.insert("source"_L1, stageObjectSourceKey(int(*element.source)));
    if (element.fontWeight != "regular"_L1)
        object.insert("fontWeight"_L1, element.fontWeight);
    if (!element.fontFamily.isEmpty())
        object.insert("fontFamily"_L1, element.fontFamily);
    if (element.fill)
        object.insert("fill"_L1, colorToHex(*element.fill));
    if (!element.src.isEmpty())
        object.insert("src"_L1, element.src);
    // The exact comparison is enough, because 1.0 is both the default and the reader's fallback:
    // 1.0 is left out, 0.5 is written. The two values have to change together.
    if (element.opacity != 1.0)
        object.insert("opacity"_L1, element.opacity);
    if (element.scaling)
        object.insert("scaling"_L1, textFitToJson(*element.scaling));
    return object;
}

} // namespace ryx
