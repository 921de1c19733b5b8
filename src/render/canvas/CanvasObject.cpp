/*
 * Copies objects field by field between the theme's form and the canvas's form, which holds enums
 * as plain integers. The two directions mirror each other, so a field added to one needs its line
 * in the other or it is lost on a round trip. Colour is the exception: the canvas has one colour
 * where a theme shape has two, so a shape does not come back with both.
 */
#include "render/canvas/CanvasObject.h"

namespace ryx {

ThemeObject CanvasObject::toThemeObject() const
{
    ThemeObject o;
    o.id = id;
    // 1 is a shape and 2 an image; any other number becomes text. toCanvasObjects writes the same
    // numbers, so both places must change together.
    o.kind = kind == 1 ? ThemeObjectKind::Shape : kind == 2 ? ThemeObjectKind::Image : ThemeObjectKind::Text;
    o.rect = rect;
    o.text = text;
    o.color = color;
    // The one canvas colour fills both fields of a shape. Other kinds keep the default fillColor.
    if (o.kind == ThemeObjectKind::Shape)
        o.fillColor = color;
    o.fontSize = fontSize;
    // The integer is cast unchecked, here and for vAlign, buildStyle and lineTransform, so it must
    // be a value of the enum, as toCanvasObjects produces.
    o.alignment = static_cast<HorizontalAlignment>(alignment);
    o.imagePath = imagePath;
    o.fontFamily = fontFamily;
    o.bold = bold;
    o.italic = italic;
    o.allCaps = allCaps;
    o.vAlign = static_cast<VerticalAlignment>(vAlign);
    o.opacity = opacity;
    o.rotation = rotation;
    o.zIndex = zIndex;
    o.lineSpacing = lineSpacing;
    o.letterSpacing = letterSpacing;
    o.strokeColor = strokeColor;
    o.strokeWidth = strokeWidth;
    o.shadowColor = shadowColor;
    o.shadowRadius = shadowRadius;
    o.shadowDx = shadowDx;
    o.shadowDy = shadowDy;
    o.underline = underline;
    o.strikethrough = strikethrough;
    o.visible = visible;
    o.locked = locked;
    o.label = label;
    o.buildStyle = static_cast<BuildStyle>(buildStyle);
    o.buildDurationMs = buildDurationMs;
    o.buildDelayMs = buildDelayMs;
    o.shapePath = shapePath;
    o.colorToken = colorToken;
    o.fillToken = fillToken;
    o.motion = motion;
    // The same setting under two names: fit in the theme, autoPlace on the canvas.
    o.fit = autoPlace;
    o.textFit = textFit;
    o.scaling = scaling;
    o.lineTransform = static_cast<LineTransform>(lineTransform);
    o.lineReplacement = lineReplacement;
    return o;
}

// Keeps the list order. A shape with colour red and an opaque blue fill gets blue as its canvas
// colour, and converting it back gives blue in both fields.
QList<CanvasObject> toCanvasObjects(const QList<ThemeObject>& objects)
{
    QList<CanvasObject> out;
    out.reserve(objects.size());
    for (const ThemeObject& o : objects) {
        CanvasObject c;
        c.id = o.id;
        c.label = o.label;
        c.kind = o.kind == ThemeObjectKind::Shape ? 1 : o.kind == ThemeObjectKind::Image ? 2 : 0;
        c.rect = o.rect;
        c.text = o.text;
        // The canvas fills a shape with `color`, so a visible fill takes its place.
        c.color = c.kind == 1 && o.fillColor.alpha() != 0 ? o.fillColor : o.color;
        c.fontSize = o.fontSize;
        c.fontFamily = o.fontFamily;
        c.bold = o.bold;
        c.italic = o.italic;
        c.allCaps = o.allCaps;
        c.alignment = static_cast<int>(o.alignment);
        c.vAlign = static_cast<int>(o.vAlign);
        c.opacity = o.opacity;
        c.rotation = o.rotation;
        c.zIndex = o.zIndex;
        c.lineSpacing = o.lineSpacing;
        c.letterSpacing = o.letterSpacing;
        c.strokeColor = o.strokeColor;
        c.strokeWidth = o.strokeWidth;
        c.shadowColor = o.shadowColor;
        c.shadowRadius = o.shadowRadius;
        c.shadowDx = o.shadowDx;
        c.shadowDy = o.shadowDy;
        c.underline = o.underline;
        c.strikethrough = o.strikethrough;
        c.visible = o.visible;
        c.locked = o.locked;
        c.buildStyle = static_cast<int>(o.buildStyle);
        c.buildDurationMs = o.buildDurationMs;
        c.buildDelayMs = o.buildDelayMs;
        c.shapePath = o.shapePath;
        c.colorToken = o.colorToken;
        c.fillToken = o.fillToken;
        c.imagePath = o.imagePath;
        c.motion = o.motion;
        c.autoPlace = o.fit;
        c.textFit = o.textFit;
        c.scaling = o.scaling;
        c.lineTransform = static_cast<int>(o.lineTransform);
        c.lineReplacement = o.lineReplacement;
        out.append(c);
    }
    return out;
}

// Keeps order and count, so an index means the same object in both lists.
QList<ThemeObject> toThemeObjects(const QList<CanvasObject>& objects)
{
    QList<ThemeObject> out;
    out.reserve(objects.size());
    for (const CanvasObject& o : objects)
        out.append(o.toThemeObject());
    return out;
}

} // namespace ryx
