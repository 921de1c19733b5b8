/*
 * Maps one theme object to its exchange JSON and back, with separate helper pairs for the
 * kind-specific part, the typography and the frame. The writer omits many values that equal their
 * defaults, and the reader puts those defaults back, so the two sides must change together. Letter
 * and line spacing are converted to units relative to the font size, which is why the reader needs
 * the font size before either of them. Opacity has no key of its own: it is multiplied into the
 * alpha of text and shape colours.
 */
#include "documents/ThemeObjectExchange.h"

#include "documents/ExchangeNames.h"
#include "documents/ExchangeRead.h"
#include "model/ColorText.h"
#include "model/JsonRead.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr QLatin1StringView kDefaultFontName = "Helvetica Neue"_L1;
// Letter spacing travels in font-relative units.
constexpr double kLetterSpacingUnit = 0.0055;
// Shared by writer and reader: the writer leaves out a line height this close to the default, and
// the reader fills it in.
constexpr double kDefaultLineHeight = 1.2;
// Magnitudes up to this count as zero, so rounding noise in a spacing or rotation is not written.
constexpr double kTiny = 1e-12;

// Text and shape fill carry the object's opacity in their alpha.
QColor withOpacity(QColor color, double opacity)
{
    // An alpha of 0.8 with opacity 0.5 becomes 0.4. A negative opacity counts as 0, and one of 1
    // or more leaves the colour unchanged.
    if (opacity < 1)
        color.setAlphaF(float(color.alphaF() * std::max(0.0, opacity)));
    return color;
}

// Tells a placeholder such as "{{name}}" from a hex colour, as both travel in the same string
// field.
bool isToken(const QString& text)
{
    return text.startsWith("{{"_L1) && text.endsWith("}}"_L1);
}

// For a shape, a fill token takes precedence over the colour. The token is written as it is, so
// the opacity is not applied to it.
QJsonObject typeToJson(const ThemeObject& object)
{
    switch (object.kind) {
    case ThemeObjectKind::Text:
        return {{"kind"_L1, u"text"_s}, {"placeholder"_L1, object.text}};
    case ThemeObjectKind::Shape:
        return {{"kind"_L1, u"shape"_s},
                {"path"_L1, object.shapePath},
                {"fill"_L1, object.fillToken.isEmpty() ? colorToHex(withOpacity(object.fillColor, object.opacity))
                                                       : object.fillToken}};
    case ThemeObjectKind::Image:
        return {{"kind"_L1, u"image"_s}, {"source"_L1, object.imagePath}};
    }
    // Reached only by a value outside the enum; the empty object reads back as a text object.
    return {};
}

void typeFromJson(const QJsonObject& type, ThemeObject& object)
{
    const QString kind = type.value("kind"_L1).toString();
    if (kind == "shape"_L1) {
        object.kind = ThemeObjectKind::Shape;
        object.text.clear();
        object.shapePath = exchangeText(type, "path"_L1, u"rect"_s);
        const QString fill = type.value("fill"_L1).toString();
        // A token goes into its own field and leaves the fill colour alone. An empty fill changes
        // neither.
        if (isToken(fill))
            object.fillToken = fill;
        else if (!fill.isEmpty())
            object.fillColor = colorFromHex(fill, object.fillColor);
    } else if (kind == "image"_L1) {
        object.kind = ThemeObjectKind::Image;
        object.text.clear();
        object.imagePath = type.value("source"_L1).toString();
    } else {
        // A missing or unknown kind also becomes text, with an empty string if there is no
        // placeholder.
        object.kind = ThemeObjectKind::Text;
        object.text = type.value("placeholder"_L1).toString();
    }
}

// lineSpacing / fontSize + 1, or 1.2 without a usable font size.
double lineHeightOf(const ThemeObject& object)
{
    return object.fontSize > 0 ? object.lineSpacing / object.fontSize + 1 : kDefaultLineHeight;
}

// Four decimals, halves away from zero; values too large to scale are already whole.
double roundTo4(double value)
{
    // For example, 1.23456 scales to 12345.6, rounds to 12346 and gives 1.2346.
    const double scaled = value * 10000;
    return std::isfinite(scaled) ? std::round(scaled) / 10000 : value;
}

QJsonObject typographyToJson(const ThemeObject& object)
{
    // Only a text object has its opacity folded in here. For a shape it already went into the
    // fill, and the typography colour stays as stored.
    const QColor textColor =
        object.kind == ThemeObjectKind::Text ? withOpacity(object.color, object.opacity) : object.color;
    QJsonObject json{
        {"fontFamily"_L1, object.fontFamily.isEmpty() ? QString(kDefaultFontName) : object.fontFamily},
        {"fontSize"_L1, object.fontSize},
        {"color"_L1, object.colorToken.isEmpty() ? colorToHex(textColor) : object.colorToken},
        {"alignment"_L1, alignmentName(int(object.alignment))},
    };
    // The style flags are written only when set, since typographyFromJson reads a missing one as
    // false.
    if (object.bold)
        json.insert("bold"_L1, true);
    if (object.italic)
        json.insert("italic"_L1, true);
    if (object.allCaps)
        json.insert("allCaps"_L1, true);
    if (object.underline)
        json.insert("underline"_L1, true);
    if (object.strikethrough)
        json.insert("strikethrough"_L1, true);
    // Middle is left out because the reader assumes it for a missing or unknown word.
    if (object.vAlign != VerticalAlignment::Middle)
        json.insert("verticalAlignment"_L1, object.vAlign == VerticalAlignment::Top ? u"top"_s : u"bottom"_s);
    // A spacing of 2 at font size 100 is written as 2 × 0.0055 × 100 = 1.1.
    if (std::abs(object.letterSpacing) > kTiny) {
        // Extreme sizes can overflow; an infinite value would not survive the JSON text.
        const double spacing = object.letterSpacing * kLetterSpacingUnit * object.fontSize;
        if (std::isfinite(spacing))
            json.insert("letterSpacing"_L1, spacing);
    }
    const double lineHeight = lineHeightOf(object);
    // The tolerance absorbs rounding: a line spacing of 20 at size 100 gives 1.2 and is left out,
    // while 50 gives 1.5 and is written.
    if (std::isfinite(lineHeight) && std::abs(lineHeight - kDefaultLineHeight) > 1e-6)
        json.insert("lineHeight"_L1, roundTo4(lineHeight));
    return json;
}

void typographyFromJson(const QJsonObject& json, ThemeObject& object)
{
    // The writer names the default font where the family is empty. Turning that name back into an
    // empty family keeps such an object on the default after a round trip.
    const QString family = exchangeText(json, "fontFamily"_L1, kDefaultFontName);
    object.fontFamily = family == kDefaultFontName ? QString() : family;
    object.fontSize = readDouble(json, "fontSize"_L1, 96);

    const QString color = exchangeText(json, "color"_L1, u"#FFFFFF"_s);
    // A token leaves the object's plain colour as it was; otherwise that colour is the fallback
    // handed to the hex reader.
    if (isToken(color))
        object.colorToken = color;
    else
        object.color = colorFromHex(color, object.color);

    object.alignment = HorizontalAlignment(alignmentFromName(json.value("alignment"_L1).toString()));
    object.bold = readBool(json, "bold"_L1, false);
    object.italic = readBool(json, "italic"_L1, false);
    object.allCaps = readBool(json, "allCaps"_L1, false);
    object.underline = readBool(json, "underline"_L1, false);
    object.strikethrough = readBool(json, "strikethrough"_L1, false);

    const QString vertical = json.value("verticalAlignment"_L1).toString();
    object.vAlign = vertical == "top"_L1      ? VerticalAlignment::Top
                    : vertical == "bottom"_L1 ? VerticalAlignment::Bottom
                                              : VerticalAlignment::Middle;

    // Both depend on the font size read above. The guards keep a tiny or huge font size
    // from dividing by zero or overflowing into an infinite spacing.
    const double spacing = readDouble(json, "letterSpacing"_L1, 0);
    // Undoes the writer's scaling: at font size 100 the unit is 0.55, so a stored 1.1 gives a
    // spacing of 2 again.
    const double unit = object.fontSize * kLetterSpacingUnit;
    object.letterSpacing = 0;
    if (object.fontSize > 0 && unit > 0 && std::abs(spacing) > kTiny) {
        const double letterSpacing = spacing / unit;
        if (std::isfinite(letterSpacing))
            object.letterSpacing = letterSpacing;
    }
    // Inverts lineHeightOf: 1.25 at font size 80 gives a line spacing of 20. An overflowing result
    // falls back to the default height.
    const double lineSpacing = (readDouble(json, "lineHeight"_L1, kDefaultLineHeight) - 1) * object.fontSize;
    object.lineSpacing = std::isfinite(lineSpacing) ? lineSpacing : (kDefaultLineHeight - 1) * object.fontSize;
}

// Nested pairs of origin and size: a rectangle at 10, 20 that is 300 wide and 40 high becomes
// [[10, 20], [300, 40]].
QJsonArray frameToJson(const QRectF& rect)
{
    return {QJsonArray{rect.x(), rect.y()}, QJsonArray{rect.width(), rect.height()}};
}

void frameFromJson(const QJsonValue& value, QRectF& rect)
{
    const QJsonArray frame = value.toArray();
    // Anything but a pair, a missing frame included, leaves the rectangle as the caller passed it.
    if (frame.size() != 2)
        return;
    const QJsonArray origin = frame.at(0).toArray();
    const QJsonArray size = frame.at(1).toArray();
    // A missing or mistyped number is 0; JSON numbers are always finite here.
    rect = QRectF(origin.at(0).toDouble(), origin.at(1).toDouble(), size.at(0).toDouble(), size.at(1).toDouble());
}

} // namespace

// Checks the range before the cast, so 0 or 7 gives an empty string and is not turned into an enum
// value.
QString buildStyleName(int style)
{
    return style >= 1 && style <= 6 ? buildStyleWord(BuildStyle(style)) : QString();
}

QJsonObject themeObjectToExchangeJson(const ThemeObject& object)
{
    QJsonObject json{
        {"id"_L1, object.id},
        {"label"_L1, object.label},
        {"type"_L1, typeToJson(object)},
        {"frame"_L1, frameToJson(object.rect)},
        {"typography"_L1, typographyToJson(object)},
    };
    // Without a positive width there is no stroke key, and the reader then keeps the new object's
    // own stroke fields.
    if (object.strokeWidth > 0)
        json.insert("stroke"_L1, QJsonObject{{"color"_L1, colorToHex(object.strokeColor)},
                                             {"width"_L1, object.strokeWidth}});
    // A fully transparent shadow would not be seen, so its blur and offsets are dropped with it.
    if (object.shadowColor.alpha() > 0) {
        json.insert("shadow"_L1, QJsonObject{
                                     {"color"_L1, colorToHex(object.shadowColor)},
                                     {"blurRadius"_L1, object.shadowRadius},
                                     {"offsetX"_L1, object.shadowDx},
                                     {"offsetY"_L1, object.shadowDy},
                                 });
    }
    if (!object.visible)
        json.insert("visible"_L1, false);
    if (object.locked)
        json.insert("locked"_L1, true);
    if (object.zIndex != 0)
        json.insert("zIndex"_L1, object.zIndex);
    if (std::abs(object.rotation) > kTiny)
        json.insert("rotation"_L1, object.rotation);
    if (object.buildStyle != BuildStyle::None) {
        json.insert("build"_L1, QJsonObject{
                                    {"style"_L1, buildStyleName(int(object.buildStyle))},
                                    {"durationMs"_L1, object.buildDurationMs},
                                    {"delayMs"_L1, object.buildDelayMs},
                                });
    }
    // A motion that is present but empty is treated like none and gets no key.
    if (object.motion && !object.motion->isEmpty())
        json.insert("motion"_L1, objectMotionToJson(*object.motion));
    if (object.fit)
        json.insert("fit"_L1, autoPlaceToJson(*object.fit));
    if (object.textFit)
        json.insert("textFit"_L1, lineFitToJson(*object.textFit));
    return json;
}

ThemeObject themeObjectFromExchangeJson(const QJsonObject& json)
{
    ThemeObject object;
    object.id = exchangeText(json, "id"_L1, object.id);
    object.label = json.value("label"_L1).toString();
    typeFromJson(json.value("type"_L1).toObject(), object);
    frameFromJson(json.value("frame"_L1), object.rect);
    typographyFromJson(json.value("typography"_L1).toObject(), object);

    // The fallback width of 2 applies only when a stroke object is there but lacks its width; with
    // no stroke key, nothing is touched.
    if (json.contains("stroke"_L1)) {
        const QJsonObject stroke = json.value("stroke"_L1).toObject();
        object.strokeColor = colorFromHex(stroke.value("color"_L1).toString(), object.strokeColor);
        object.strokeWidth = readDouble(stroke, "width"_L1, 2);
    }
    if (json.contains("shadow"_L1)) {
        const QJsonObject shadow = json.value("shadow"_L1).toObject();
        // A shadow without a colour is opaque black, and its missing numbers get a blur of 12 and
        // a downward offset of 2.
        object.shadowColor = colorFromHex(exchangeText(shadow, "color"_L1, u"#000000"_s), QColor(0, 0, 0));
        object.shadowRadius = readDouble(shadow, "blurRadius"_L1, 12);
        object.shadowDx = readDouble(shadow, "offsetX"_L1, 0);
        object.shadowDy = readDouble(shadow, "offsetY"_L1, 2);
    }
    // These defaults mirror what the writer leaves out: visible, unlocked, z-index 0 and no
    // rotation.
    object.visible = readBool(json, "visible"_L1, true);
    object.locked = readBool(json, "locked"_L1, false);
    object.zIndex = readInt(json, "zIndex"_L1, 0);
    object.rotation = readDouble(json, "rotation"_L1, 0);
    if (json.contains("build"_L1)) {
        const QJsonObject build = json.value("build"_L1).toObject();
        object.buildStyle = buildStyleFromWord(build.value("style"_L1).toString());
        object.buildDurationMs = readInt(build, "durationMs"_L1, 500);
        object.buildDelayMs = readInt(build, "delayMs"_L1, 0);
    }
    // The motion and the two fit settings are assigned only when their key exists, so an object
    // without them keeps them unset and they are not written again.
    if (json.contains("motion"_L1))
        object.motion = objectMotionFromJson(json.value("motion"_L1).toObject());
    if (json.contains("fit"_L1))
        object.fit = autoPlaceFromJson(json.value("fit"_L1).toObject());
    if (json.contains("textFit"_L1))
        object.textFit = lineFitFromJson(json.value("textFit"_L1).toObject());
    return object;
}

} // namespace ryx
