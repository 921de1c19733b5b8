#include "output/OutputGradeStages.h"

#include "output/ParallelRows.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>

// Built with -ffp-contract=off: the grade must round exactly like the plain formula, so no
// multiply and add may be fused.
namespace ryx {

namespace {

// Clamped to 0..255 and rounded half away from zero; NaN and everything not above 0 give
// 0, so no undefined conversion is reached.
inline uint gradedChannel(double v)
{
    if (!(v > 0))
        return 0;
    if (v >= 255)
        return 255;
    const int whole = int(v); // v - whole is exact for 0 < v < 256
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

    forEachRowBand(source.height(), [&](int begin, int end) {
        // Straight colour exactly as the whole picture's conversion gives it.
        const QImage straight = constBandOf(source, begin, end).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < end - begin; ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
            auto* dst = reinterpret_cast<QRgb*>(outBits + (begin + y) * outStride);
            for (int x = 0; x < w; ++x) {
                const QRgb p = in[x];
                const uint r = qRed(p);
                const uint g = qGreen(p);
                const uint b = qBlue(p);
                const double luma = lumaR[r] + lumaG[g] + lumaB[b];
                const QRgb graded = qRgba(int(gradedChannel((adjusted[r] - luma) * saturation + luma)),
                                          int(gradedChannel((adjusted[g] - luma) * saturation + luma)),
                                          int(gradedChannel((adjusted[b] - luma) * saturation + luma)), qAlpha(p));
                dst[x] = premultiply ? qPremultiply(graded) : graded;
            }
        }
    });
    return out;
}

QImage slicedWallImage(const QImage& source, const WallSlice& slice)
{
    const int w = source.width();
    const int h = source.height();
    if (w < 1 || h < 1)
        return source;
    const int columns = slice.axis == 0 ? slice.count : 1;
    const int rows = slice.axis == 1 ? slice.count : 1;
    const QRectF target(-(slice.axis == 0 ? double(slice.index) * w : 0) - double(w) * columns * slice.panX,
                        -(slice.axis == 1 ? double(slice.index) * h : 0) - double(h) * rows * slice.panY,
                        double(w) * columns, double(h) * rows);
    const QRectF whole(source.rect());

    QLinearGradient ramp(0, 0, slice.axis == 0 ? w : 0, slice.axis == 0 ? 0 : h);
    const bool blend = slice.blend > 0;
    if (blend) {
        const double g = std::min(slice.blend, 0.3);
        const bool before = slice.index > 0;
        const bool after = slice.index < slice.count - 1;
        ramp.setColorAt(0, QColor(0, 0, 0, before ? 0 : 255));
        if (before)
            ramp.setColorAt(g, QColor(0, 0, 0, 255));
        if (after)
            ramp.setColorAt(1 - g, QColor(0, 0, 0, 255));
        ramp.setColorAt(1, QColor(0, 0, 0, after ? 0 : 255));
    }

    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    out.bits(); // detached before the bands share it
    forEachRowBand(h, [&](int begin, int end) {
        QImage band = bandOf(out, begin, end);
        band.fill(QColor(0, 0, 0));
        QPainter painter(&band);
        painter.translate(0, -begin);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, source, whole);
        if (blend) {
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.fillRect(QRectF(0, 0, w, h), ramp);
        }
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

} // namespace ryx
