#include "render/canvas/CanvasObject.h"

namespace ryx {

ThemeObject CanvasObject::toThemeObject() const
{
    ThemeObject o;
    o.id = id;
    o.kind = kind == 1 ? ThemeObjectKind::Shape : kind == 2 ? ThemeObjectKind::Image : ThemeObjectKind::Text;
    o.rect = rect;
    o.text = text;
    o.color = color;
    if (o.kind == ThemeObjectKind::Shape)
        o.fillColor = color;
    o.fontSize = fontSize;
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
    o.fit = autoPlace;
    o.textFit = textFit;
    o.scaling = scaling;
    o.lineTransform = static_cast<LineTransform>(lineTransform);
    o.lineReplacement = lineReplacement;
    return o;
}

} // namespace ryx
