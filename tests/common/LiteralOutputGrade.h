/*
 * Paints a picture after up to three steps: a colour change per pixel, the cut of one output's
 * share of a wall with faded seams, and a warp to four corners. literalCorrection() runs them in
 * that order on its own straight-alpha image, and a null pointer skips its step. The functions
 * keep no state between calls.
 */
#pragma once

#include "model/screens/ColorAdjustments.h"
#include "model/screens/CornerPin.h"
#include "output/grade/WallSlice.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>

// The output correction exactly as its formula reads, pixel by pixel on one thread on a
// straight-alpha picture: what the fast stages must match, and what they are timed against.
namespace ryx::test {

inline int literalChannel(double c2)
{
    // std::clamp lets NaN through, and converting NaN to int is undefined.
    if (std::isnan(c2))
        return 0;
    return int(std::round(std::clamp(c2, 0.0, 255.0)));
}

// In place on an ARGB32 (straight) image.
inline void literalGrade(QImage& image, const ColorAdjustments& a)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // The values stay unrounded and may leave 0 to 255 until the end. Red 100 with
            // brightness 0.1 and contrast 1.2 gives (100 + 25.5 - 127.5) * 1.2 + 127.5 = 125.1.
            const double r1 = (double(qRed(p)) + a.brightness * 255 - 127.5) * a.contrast + 127.5;
            const double g1 = (double(qGreen(p)) + a.brightness * 255 - 127.5) * a.contrast + 127.5;
            const double b1 = (double(qBlue(p)) + a.brightness * 255 - 127.5) * a.contrast + 127.5;
            // The weights add up to 1, so a grey pixel equals its luma and saturation leaves it
            // alone.
            const double luma = 0.299 * r1 + 0.587 * g1 + 0.114 * b1;
            line[x] = qRgba(literalChannel((r1 - luma) * a.saturation + luma),
                            literalChannel((g1 - luma) * a.saturation + luma),
                            literalChannel((b1 - luma) * a.saturation + luma), qAlpha(p));
        }
    }
}

inline QImage literalSlice(const QImage& image, const WallSlice& s)
{
    const int w = image.width();
    const int h = image.height();
    if (w < 1 || h < 1)
        return image;
    const int columns = s.axis == 0 ? s.count : 1;
    const int rows = s.axis == 1 ? s.count : 1;
    QImage out(w, h, QImage::Format_ARGB32);
    out.fill(QColor(0, 0, 0));
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is stretched over the whole wall and moved so that this output's part lies at
    // the origin. For index 1 of 3 across and a width of 1920 it is 5760 wide and starts at -1920,
    // which shows source columns 640 to 1280.
    p.drawImage(QRectF(-(s.axis == 0 ? double(s.index) * w : 0) - double(w) * columns * s.panX,
                       -(s.axis == 1 ? double(s.index) * h : 0) - double(h) * rows * s.panY, double(w) * columns,
                       double(h) * rows),
                image, QRectF(image.rect()));
    if (s.blend > 0) {
        // The cap keeps the stops in order, at most 0.3 before at least 0.7.
        const double g = s.blend > 0.3 ? 0.3 : s.blend;
        QLinearGradient ramp(0, 0, s.axis == 0 ? w : 0, s.axis == 0 ? 0 : h);
        ramp.setColorAt(0, QColor(0, 0, 0, s.index > 0 ? 0 : 255));
        if (s.index > 0)
            ramp.setColorAt(g, QColor(0, 0, 0, 255));
        if (s.index < s.count - 1)
            ramp.setColorAt(1 - g, QColor(0, 0, 0, 255));
        ramp.setColorAt(1, QColor(0, 0, 0, s.index < s.count - 1 ? 0 : 255));
        // Just the ramp's alpha counts here: it scales the alpha already drawn. Edges with a
        // neighbour fade out, the wall's outer edges stay opaque.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.fillRect(QRectF(0, 0, w, h), ramp);
    }
    return out;
}

// The whole effect onto a painter: grade, slice, then warp (or the picture as it is).
inline void literalCorrection(QPainter& painter, QPoint offset, const QImage& source, const ColorAdjustments* colour,
                              const WallSlice* slice, const CornerPin* pin)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // Graded before the slice, so the black fill and the fades are not changed by the colour step.
    if (colour)
        literalGrade(image, *colour);
    if (slice)
        image = literalSlice(image, *slice);
    if (pin) {
        const double w = image.width();
        const double h = image.height();
        const QPolygonF from{QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h)};
        const QPolygonF to{QPointF(pin->topLeft.x() * w, pin->topLeft.y() * h),
                           QPointF(pin->topRight.x() * w, pin->topRight.y() * h),
                           QPointF(pin->bottomRight.x() * w, pin->bottomRight.y() * h),
                           QPointF(pin->bottomLeft.x() * w, pin->bottomLeft.y() * h)};
        QTransform t;
        // Fails when the corners allow no such mapping; the picture is then drawn unwarped below.
        if (QTransform::quadToQuad(from, to, t)) {
            painter.save();
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.translate(offset);
            painter.setTransform(t, true);
            painter.drawImage(0, 0, image);
            painter.restore();
            return;
        }
    }
    painter.drawImage(offset, image);
}

} // namespace ryx::test
