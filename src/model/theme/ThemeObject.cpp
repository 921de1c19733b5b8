/*
 * Converts one scene object between its in-memory form and its JSON form, with word tables for its
 * enums. Reading overlays the stored keys on a default-constructed object, then adds the optional
 * parts. Writing puts out the common fields unconditionally and leaves out certain later ones
 * while they are unset or at their default, which the reader restores. A default used for such an
 * omission therefore has to agree between the struct, the reader and the writer.
 */
#include "model/theme/ThemeObject.h"

#include "model/ColorText.h"
#include "model/JsonRead.h"

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
// The order in each of these tables follows the values of its enum, so a new enumerator needs its
// word at the same position. The words are stored in saved objects; renaming one makes those
// objects fall back to the default.
constexpr WordTable kKindWords = {"text", "shape", "image"};
constexpr WordTable kVAlignWords = {"top", "middle", "bottom"};
constexpr WordTable kBuildWords = {"none", "fadeIn", "slideUp", "slideDown", "slideLeft", "slideRight", "scaleIn"};
constexpr WordTable kLineTransformWords = {"none", "oneWordPerLine", "oneCharacterPerLine", "removeLineReturns",
                                           "replaceLineReturns"};

// A text that keeps its current value when missing or not text.
void readTextInto(const QJsonObject& object, QLatin1StringView key, QString& field)
{
    // Tells a missing text from an empty one: a missing "text" keeps "{{lyrics}}", while a stored
    // "" clears it.
    const QJsonValue value = object.value(key);
    if (value.isString())
        field = value.toString();
}
} // namespace

QString themeObjectKindWord(ThemeObjectKind kind)
{
    return enumWord(kind, kKindWords, "text");
}

ThemeObjectKind themeObjectKindFromWord(const QString& word)
{
    return enumFromWord(word, kKindWords, ThemeObjectKind::Text);
}

QString verticalAlignmentWord(VerticalAlignment alignment)
{
    // The fallback is the second word of the table, matching the initial vAlign of an object.
    return enumWord(alignment, kVAlignWords, "middle");
}

VerticalAlignment verticalAlignmentFromWord(const QString& word)
{
    return enumFromWord(word, kVAlignWords, VerticalAlignment::Middle);
}

QString buildStyleWord(BuildStyle style)
{
    return enumWord(style, kBuildWords, "none");
}

BuildStyle buildStyleFromWord(const QString& word)
{
    return enumFromWord(word, kBuildWords, BuildStyle::None);
}

QString lineTransformWord(LineTransform transform)
{
    return enumWord(transform, kLineTransformWords, "none");
}

LineTransform lineTransformFromWord(const QString& word)
{
    return enumFromWord(word, kLineTransformWords, LineTransform::None);
}

// Objects created in code get an id right away; themeObjectFromJson overwrites it.
ThemeObject::ThemeObject()
    : id(newId())
{
}

ThemeObject themeObjectFromJson(const QJsonObject& json)
{
    ThemeObject object;
    // Replaces the id the constructor has just made, so that references to a stored object keep
    // working.
    object.id = readId(json);
    object.label = readText(json, "label"_L1);
    object.imagePath = readText(json, "imagePath"_L1);
    object.colorToken = readText(json, "colorToken"_L1);
    object.fillToken = readText(json, "fillToken"_L1);
    // These four go through readTextInto because their initial values must survive a missing key,
    // for example "rect" and " / ".
    readTextInto(json, "text"_L1, object.text);
    readTextInto(json, "fontFamily"_L1, object.fontFamily);
    readTextInto(json, "shapePath"_L1, object.shapePath);
    readTextInto(json, "lineReplacement"_L1, object.lineReplacement);

    object.kind = themeObjectKindFromWord(readText(json, "kind"_L1));
    object.alignment = horizontalAlignmentFromWord(readText(json, "alignment"_L1));
    object.vAlign = verticalAlignmentFromWord(readText(json, "vAlign"_L1));
    object.buildStyle = buildStyleFromWord(readText(json, "buildStyle"_L1));
    object.lineTransform = lineTransformFromWord(readText(json, "lineTransform"_L1));

    // The rectangle is stored as four flat keys, each with its own fallback: with only "w" stored
    // as 0.5 the result is 0.05, 0.1, 0.5, 0.8. The literals repeat the initial rect of
    // ThemeObject, so change both together.
    object.rect = QRectF(readDouble(json, "x"_L1, 0.05), readDouble(json, "y"_L1, 0.1), readDouble(json, "w"_L1, 0.9),
                         readDouble(json, "h"_L1, 0.8));

    // Fill and shadow start fully transparent, so an object stored without these colours gets
    // neither a visible fill nor a shadow.
    object.color = readStoreColor(json, "color"_L1, object.color);
    object.fillColor = readStoreColor(json, "fillColor"_L1, object.fillColor);
    object.strokeColor = readStoreColor(json, "strokeColor"_L1, object.strokeColor);
    object.shadowColor = readStoreColor(json, "shadowColor"_L1, object.shadowColor);

    // Numbers are taken as stored, without bounds; an opacity of 2 stays 2 here.
    object.fontSize = readDouble(json, "fontSize"_L1, object.fontSize);
    object.opacity = readDouble(json, "opacity"_L1, object.opacity);
    object.rotation = readDouble(json, "rotation"_L1, object.rotation);
    object.lineSpacing = readDouble(json, "lineSpacing"_L1, object.lineSpacing);
    object.letterSpacing = readDouble(json, "letterSpacing"_L1, object.letterSpacing);
    object.strokeWidth = readDouble(json, "strokeWidth"_L1, object.strokeWidth);
    object.shadowRadius = readDouble(json, "shadowRadius"_L1, object.shadowRadius);
    object.shadowDx = readDouble(json, "shadowDx"_L1, object.shadowDx);
    object.shadowDy = readDouble(json, "shadowDy"_L1, object.shadowDy);
    object.zIndex = readInt(json, "zIndex"_L1, object.zIndex);
    object.buildDurationMs = readInt(json, "buildDurationMs"_L1, object.buildDurationMs);
    object.buildDelayMs = readInt(json, "buildDelayMs"_L1, object.buildDelayMs);

    // The flags repeat the struct's defaults as literals. Only visible falls back to true, so an
    // object stored without the key is not hidden.
    object.bold = readBool(json, "bold"_L1, false);
    object.italic = readBool(json, "italic"_L1, false);
    object.allCaps = readBool(json, "allCaps"_L1, false);
    object.underline = readBool(json, "underline"_L1, false);
    object.strikethrough = readBool(json, "strikethrough"_L1, false);
    object.visible = readBool(json, "visible"_L1, true);
    object.locked = readBool(json, "locked"_L1, false);

    // For motion, fit and textFit the presence of the key switches the part on, even if its value
    // is not an object. A null "textFit", for instance, gives 2 lines and a scale of 0.7.
    if (json.contains("motion"_L1))
        object.motion = objectMotionFromJson(json.value("motion"_L1).toObject());
    if (json.contains("fit"_L1))
        object.fit = autoPlaceFromJson(json.value("fit"_L1).toObject());
    if (json.contains("textFit"_L1))
        object.textFit = lineFitFromJson(json.value("textFit"_L1).toObject());
    // No presence check is needed, since textFitFromJson gives none for a missing key or a value
    // that is not an object.
    object.scaling = textFitFromJson(json.value("scaling"_L1));
    return object;
}

QJsonObject themeObjectToJson(const ThemeObject& object)
{
    // These keys are written even at their default values, so a later change of a default does not
    // alter objects already stored.
    QJsonObject json{
        {"id"_L1, object.id},
        {"label"_L1, object.label},
        {"kind"_L1, themeObjectKindWord(object.kind)},
        {"x"_L1, object.rect.x()},
        {"y"_L1, object.rect.y()},
        {"w"_L1, object.rect.width()},
        {"h"_L1, object.rect.height()},
        {"text"_L1, object.text},
        {"color"_L1, colorToStoreText(object.color)},
        {"fontSize"_L1, object.fontSize},
        {"alignment"_L1, horizontalAlignmentWord(object.alignment)},
        {"fillColor"_L1, colorToStoreText(object.fillColor)},
        {"imagePath"_L1, object.imagePath},
        {"fontFamily"_L1, object.fontFamily},
        {"bold"_L1, object.bold},
        {"italic"_L1, object.italic},
        {"allCaps"_L1, object.allCaps},
        {"vAlign"_L1, verticalAlignmentWord(object.vAlign)},
        {"opacity"_L1, object.opacity},
        {"rotation"_L1, object.rotation},
        {"zIndex"_L1, object.zIndex},
        {"lineSpacing"_L1, object.lineSpacing},
        {"letterSpacing"_L1, object.letterSpacing},
        {"strokeColor"_L1, colorToStoreText(object.strokeColor)},
        {"strokeWidth"_L1, object.strokeWidth},
        {"shadowColor"_L1, colorToStoreText(object.shadowColor)},
        {"shadowRadius"_L1, object.shadowRadius},
        {"shadowDx"_L1, object.shadowDx},
        {"shadowDy"_L1, object.shadowDy},
        {"underline"_L1, object.underline},
        {"strikethrough"_L1, object.strikethrough},
        {"visible"_L1, object.visible},
        {"locked"_L1, object.locked},
        {"buildStyle"_L1, buildStyleWord(object.buildStyle)},
        {"buildDurationMs"_L1, object.buildDurationMs},
        {"buildDelayMs"_L1, object.buildDelayMs},
    };
    // Left out for the default shape; the reader then keeps "rect". Changing that default in the
    // struct alone would turn omitted rectangles into the new shape.
    if (object.shapePath != "rect"_L1)
        json.insert("shapePath"_L1, object.shapePath);
    if (!object.colorToken.isEmpty())
        json.insert("colorToken"_L1, object.colorToken);
    if (!object.fillToken.isEmpty())
        json.insert("fillToken"_L1, object.fillToken);
    // An empty motion is dropped, so it reads back as no motion at all rather than as a set but
    // empty one.
    if (object.motion && !object.motion->isEmpty())
        json.insert("motion"_L1, objectMotionToJson(*object.motion));
    if (object.fit)
        json.insert("fit"_L1, autoPlaceToJson(*object.fit));
    if (object.textFit)
        json.insert("textFit"_L1, lineFitToJson(*object.textFit));
    // Written whenever set, even with mode none. That keeps an explicit choice of no scaling apart
    // from no stored scaling, which matters for texts with a content token.
    if (object.scaling)
        json.insert("scaling"_L1, textFitToJson(*object.scaling));
    // A missing word reads as none, so omitting it loses nothing.
    if (object.lineTransform != LineTransform::None)
        json.insert("lineTransform"_L1, lineTransformWord(object.lineTransform));
    // Compared with the default rather than tested for emptiness: an empty replacement is a real
    // value and has to be stored, or it would read back as " / ".
    if (object.lineReplacement != " / "_L1)
        json.insert("lineReplacement"_L1, object.lineReplacement);
    return json;
}

} // namespace ryx
