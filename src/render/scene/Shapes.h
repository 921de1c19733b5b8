#pragma once

#include "model/theme/ThemeObject.h"

#include <QPainterPath>
#include <QRectF>

class QPainter;

// Shape objects of a theme: the outline by shapePath, filled, with the stroke kept inside.
namespace ryx {

// "ellipse"/"circle", "capsule"/"pill" (radius half the shorter side), "rounded"/
// "roundedrect" (radius min(12, height / 2)), anything else the rectangle; any case.
QPainterPath shapePath(const ThemeObject& object, const QRectF& rect);

// "fadeUp" (any case) fades the fill colour in from the top; other shapes are filled and,
// with a visible stroke, outlined inside their edge.
void drawShapeObject(QPainter& painter, const ThemeObject& object, const QRectF& rect);

} // namespace ryx
