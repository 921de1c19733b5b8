#include "output/OutputGradeStages.h"

#include "output/ParallelRows.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>

// Built with -ffp-contract=off: the grade must round exactly like the plain formula, so no
// multiply and add may be fused.
namespace ryx {

namespace {

// Clamped to 0..255 and rounded half away from zero; NaN and everything not above 0 give
// 0, so no undefined conversion is reached.
inline uint gradedChannel(double v)
{
    v = v > 0 ? v : 0;
    v = v < 255 ? v : 255;
    const int whole = int(v); // v - whole is exact for 0 <= v <= 255
    return uint(whole + (v - whole >= 0.5 ? 1 : 0));
}

// A band of rows of an image as an image of its own, sharing the pixels.
QImage bandOf(QImage& image, int begin, int end)
{
    return QImage(image.bits() + qsizetype(begin) * image.bytesPerLine(), image.width(), end - begin,
                  image.bytesPerLine(), image.format());
}

QImage constBandOf(const QImage& image, int begin, int end)
{
    return QImage(image.constBits() + qsizetype(begin) * image.bytesPerLine(), image.width(), end - begin,
                  image.bytesPerLine(), image.format());
}

} // namespace

QImage gradedImage(const QImage& source, const ColorAdjustments& adjustments, QImage::Format format)
{
    if (source.isNull())
        return source;
    const double brightness = adjustments.brightness;
    const double contrast = adjustments.contrast;
    const double saturation = adjustments.saturation;
    // The brightness and contrast step and the luma products depend on one channel value
    // only: computed once per value, by the same expressions as per pixel.
    std::array<double, 256> adjusted{};
    std::array<double, 256> lumaR{};
    std::array<double, 256> lumaG{};
    std::array<double, 256> lumaB{};
    for (int c = 0; c < 256; ++c) {
        adjusted[c] = (double(c) + brightness * 255 - 127.5) * contrast + 127.5;
        lumaR[c] = 0.299 * adjusted[c];
        lumaG[c] = 0.587 * adjusted[c];
        lumaB[c] = 0.114 * adjusted[c];
    }
    const bool premultiply = format == QImage::Format_ARGB32_Premultiplied;
    const int w = source.width();
    QImage out(source.size(), premultiply ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
    out.setDevicePixelRatio(source.devicePixelRatio());
    uchar* const outBits = out.bits();
    const qsizetype outStride = out.bytesPerLine();

    const bool directRead = source.format() == QImage::Format_ARGB32_Premultiplied ||
                            source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32;
    const bool opaqueFormat = source.format() == QImage::Format_RGB32;
    forEachRowBand(source.height(), [&](int begin, int end) {
        QImage converted;
        for (int y = begin; y < end; ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            // Straight colour exactly as converting the whole picture gives it; a row of
            // opaque premultiplied pixels already is.
            bool straight = directRead && source.format() != QImage::Format_ARGB32_Premultiplied;
            if (directRead && !straight) {
                straight = true;
                for (int x = 0; x < w && straight; ++x)
                    straight = qAlpha(in[x]) == 255;
            }
            if (!straight) {
                converted = constBandOf(source, y, y + 1).convertToFormat(QImage::Format_ARGB32);
                in = reinterpret_cast<const QRgb*>(converted.constScanLine(0));
            }
            auto* dst = reinterpret_cast<QRgb*>(outBits + y * outStride);
            // Runs of one colour (backgrounds, shapes, letterboxes) are graded once.
            QRgb lastIn = ~in[0];
            QRgb lastOut = 0;
            for (int x = 0; x < w; ++x) {
                const QRgb p = in[x];
                if (p == lastIn) {
                    dst[x] = lastOut;
                    continue;
                }
                const uint r = qRed(p);
                const uint g = qGreen(p);
                const uint b = qBlue(p);
                const uint alpha = opaqueFormat ? 255 : qAlpha(p);
                const double luma = lumaR[r] + lumaG[g] + lumaB[b];
                const QRgb graded = qRgba(int(gradedChannel((adjusted[r] - luma) * saturation + luma)),
                                          int(gradedChannel((adjusted[g] - luma) * saturation + luma)),
                                          int(gradedChannel((adjusted[b] - luma) * saturation + luma)), int(alpha));
                dst[x] = premultiply && alpha != 255 ? qPremultiply(graded) : graded;
                lastIn = p;
                lastOut = dst[x];
            }
        }
    });
    return out;
}

namespace {

// Where the whole picture lands, stretched to the wall, in the slice's own pixels.
QRectF wallRect(QSize size, const WallSlice& slice)
{
    const int w = size.width();
    const int h = size.height();
    const int columns = slice.axis == 0 ? slice.count : 1;
    const int rows = slice.axis == 1 ? slice.count : 1;
    return {-(slice.axis == 0 ? double(slice.index) * w : 0) - double(w) * columns * slice.panX,
            -(slice.axis == 1 ? double(slice.index) * h : 0) - double(h) * rows * slice.panY, double(w) * columns,
            double(h) * rows};
}

// The edge-blend ramp and the parts of the slice where it is not opaque: elsewhere
// destination-in with it changes nothing.
struct BlendRamp {
    QLinearGradient gradient;
    QList<QRectF> areas;
};

std::optional<BlendRamp> blendRamp(QSize size, const WallSlice& slice)
{
    if (!(slice.blend > 0))
        return std::nullopt;
    const int w = size.width();
    const int h = size.height();
    const double g = std::min(slice.blend, 0.3);
    const bool before = slice.index > 0;
    const bool after = slice.index < slice.count - 1;
    BlendRamp ramp{QLinearGradient(0, 0, slice.axis == 0 ? w : 0, slice.axis == 0 ? 0 : h), {}};
    ramp.gradient.setColorAt(0, QColor(0, 0, 0, before ? 0 : 255));
    if (before)
        ramp.gradient.setColorAt(g, QColor(0, 0, 0, 255));
    if (after)
        ramp.gradient.setColorAt(1 - g, QColor(0, 0, 0, 255));
    ramp.gradient.setColorAt(1, QColor(0, 0, 0, after ? 0 : 255));
    const double length = slice.axis == 0 ? w : h;
    const auto area = [&](double from, double to) {
        return slice.axis == 0 ? QRectF(from, 0, to - from, h) : QRectF(0, from, w, to - from);
    };
    if (before)
        ramp.areas.append(area(0, std::min(length, std::ceil(g * length) + 1)));
    if (after)
        ramp.areas.append(area(std::max(0.0, std::floor((1 - g) * length) - 1), length));
    return ramp;
}

// The slice painted in its own coordinates (the painter may warp them): opaque black,
// the picture's share of the wall, then the ramp. Through a warp the slice's bounds are
// not the image's, so the picture is clipped to them.
void paintSlice(QPainter& painter, const QImage& source, const WallSlice& slice, bool warped)
{
    const QRectF whole(QPointF(0, 0), QSizeF(source.size()));
    painter.fillRect(whole, QColor(0, 0, 0));
    if (warped) {
        painter.save();
        painter.setClipRect(whole, Qt::IntersectClip);
    }
    painter.drawImage(wallRect(source.size(), slice), source, QRectF(source.rect()));
    if (warped)
        painter.restore();
    if (const auto ramp = blendRamp(source.size(), slice)) {
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        for (const QRectF& r : ramp->areas)
            painter.fillRect(r, ramp->gradient);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}

} // namespace

QImage slicedWallImage(const QImage& source, const WallSlice& slice)
{
    const int w = source.width();
    const int h = source.height();
    if (w < 1 || h < 1)
        return source;
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    out.bits(); // detached before the bands share it
    forEachRowBand(h, [&](int begin, int end) {
        QImage band = bandOf(out, begin, end);
        QPainter painter(&band);
        painter.translate(0, -begin);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        paintSlice(painter, source, slice, false);
    });
    out.setDevicePixelRatio(source.devicePixelRatio());
    return out;
}

QImage slicedPinnedImage(const QImage& source, const WallSlice& slice, const QTransform& transform)
{
    const int w = source.width();
    const int h = source.height();
    if (w < 1 || h < 1)
        return source;
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    out.bits();
    forEachRowBand(h, [&](int begin, int end) {
        QImage band = bandOf(out, begin, end);
        band.fill(Qt::transparent);
        QPainter painter(&band);
        painter.translate(0, -begin);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(transform, true);
        paintSlice(painter, source, slice, true);
    });
    out.setDevicePixelRatio(source.devicePixelRatio());
    return out;
}

std::optional<QTransform> cornerPinTransform(const QSizeF& size, const CornerPin& pin)
{
    const double w = size.width();
    const double h = size.height();
    const QPolygonF from{QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h)};
    const QPolygonF to{QPointF(pin.topLeft.x() * w, pin.topLeft.y() * h),
                       QPointF(pin.topRight.x() * w, pin.topRight.y() * h),
                       QPointF(pin.bottomRight.x() * w, pin.bottomRight.y() * h),
                       QPointF(pin.bottomLeft.x() * w, pin.bottomLeft.y() * h)};
    QTransform transform;
    // Three corners on one line can still give a matrix, a singular one: no map either.
    if (!QTransform::quadToQuad(from, to, transform) || !transform.isInvertible())
        return std::nullopt;
    return transform;
}

QImage cornerPinnedImage(const QImage& source, const QTransform& transform)
{
    const int w = source.width();
    const int h = source.height();
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    out.bits();
    const QRectF whole(source.rect());
    forEachRowBand(h, [&](int begin, int end) {
        QImage band = bandOf(out, begin, end);
        band.fill(Qt::transparent);
        QPainter painter(&band);
        painter.translate(0, -begin);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(transform, true);
        painter.drawImage(whole, source, whole);
    });
    out.setDevicePixelRatio(source.devicePixelRatio());
    return out;
}

QImage correctedImage(const QImage& source, const std::optional<ColorAdjustments>& colour,
                      const std::optional<WallSlice>& slice, const std::optional<CornerPin>& pin)
{
    QImage image = source;
    if (colour && !colour->isNeutral())
        image = gradedImage(image, *colour, QImage::Format_ARGB32_Premultiplied);
    const bool sliced = slice && slice->isValid();
    const auto transform =
        pin && !(*pin == CornerPin{}) ? cornerPinTransform(QSizeF(image.size()), *pin) : std::nullopt;
    if (sliced && transform)
        return slicedPinnedImage(image, *slice, *transform);
    if (sliced)
        return slicedWallImage(image, *slice);
    if (transform)
        return cornerPinnedImage(image, *transform);
    return image;
}

} // namespace ryx
