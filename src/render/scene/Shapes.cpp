/*
 * Maps a theme object's shape name to a path and paints it. A stroked shape builds its path twice,
 * once at full size for the fill and once inset for the outline; the gradient case returns before
 * either.
 */
#include "render/scene/Shapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

QPainterPath shapePath(const ThemeObject& object, const QRectF& rect)
{
    const QString key = object.shapePath.toLower();
    QPainterPath path;
    if (key == "ellipse"_L1 || key == "circle"_L1) {
        path.addEllipse(rect);
    } else if (key == "capsule"_L1 || key == "pill"_L1) {
        const double r = std::min(rect.width(), rect.height()) / 2;
        path.addRoundedRect(rect, r, r);
    } else if (key == "rounded"_L1 || key == "roundedrect"_L1) {
        // Half the height caps the radius, so a box 10 high gets 5.
        const double r = std::min(12.0, rect.height() / 2);
        path.addRoundedRect(rect, r, r);
    } else {
        path.addRect(rect);
    }
    return path;
}

void drawShapeObject(QPainter& painter, const ThemeObject& object, const QRectF& rect)
{
    if (object.shapePath.compare("fadeUp"_L1, Qt::CaseInsensitive) == 0) {
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        QColor top = object.fillColor;
        // Keeps the fill's own colour at zero alpha, so only transparency changes down the fade.
        top.setAlpha(0);
        gradient.setColorAt(0, top);
        gradient.setColorAt(1, object.fillColor);
        painter.fillRect(rect, gradient);
        return;
    }
    painter.fillPath(shapePath(object, rect), object.fillColor);
    if (object.strokeWidth > 0 && object.strokeColor.alpha() > 0) {
        painter.save();
        painter.setPen(QPen(object.strokeColor, object.strokeWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        // A stroke is centred on its path, so a width of 4 needs an inset of 2 to end at the edge.
        const double half = object.strokeWidth / 2;
        painter.drawPath(shapePath(object, rect.adjusted(half, half, -half, -half)));
        painter.restore();
    }
}

} // namespace ryx
