#include "output/grade/OutputGradeStages.h"

#include "output/grade/ParallelRows.h"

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

// An image to draw a frame into: the one kept from the last frame when nothing else holds
// it any more, else a new one, kept in its place. A fresh frame-sized allocation per frame
// costs page faults on every page.
QImage& frameBuffer(QImage& keep, QSize size, QImage::Format format)
{
    if (keep.size() != size || keep.format() != format || !keep.isDetached())
        keep = QImage(size, format);
    return keep;
}

} // namespace

namespace {

// The grade of the pixels inside region only; the rest of the image is left transparent
// black, for a caller that never samples it.
QImage gradedRegion(const QImage& source, const ColorAdjustments& adjustments, QImage::Format format,
                    const QRect& region, QImage& keep)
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
    QImage& out =
        frameBuffer(keep, source.size(), premultiply ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
    out.setDevicePixelRatio(source.devicePixelRatio());
    uchar* const outBits = out.bits();
    const qsizetype outStride = out.bytesPerLine();

    const bool directRead = source.format() == QImage::Format_ARGB32_Premultiplied ||
                            source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32;
    const bool opaqueFormat = source.format() == QImage::Format_RGB32;
    const QRect area = region & source.rect();
    const int left = area.isEmpty() ? 0 : area.left();
    const int right = area.isEmpty() ? 0 : area.right() + 1;
    forEachRowBand(source.height(), [&](int begin, int end) {
        QImage converted;
        for (int y = begin; y < end; ++y) {
            auto* dst = reinterpret_cast<QRgb*>(outBits + y * outStride);
            if (y < area.top() || y > area.bottom() || area.isEmpty()) {
                std::fill(dst, dst + w, QRgb(0));
                continue;
            }
            std::fill(dst, dst + left, QRgb(0));
            std::fill(dst + right, dst + w, QRgb(0));
            const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            // Straight colour exactly as converting the whole picture gives it; a row of
            // opaque premultiplied pixels already is.
            bool straight = directRead && source.format() != QImage::Format_ARGB32_Premultiplied;
            if (directRead && !straight) {
                straight = true;
                for (int x = left; x < right && straight; ++x)
                    straight = qAlpha(in[x]) == 255;
            }
            if (!straight) {
                converted = constBandOf(source, y, y + 1).convertToFormat(QImage::Format_ARGB32);
                in = reinterpret_cast<const QRgb*>(converted.constScanLine(0));
            }
            // Runs of one colour (backgrounds, shapes, letterboxes) are graded once.
            QRgb lastIn = ~in[left];
            QRgb lastOut = 0;
            for (int x = left; x < right; ++x) {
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

} // namespace

QImage gradedImage(const QImage& source, const ColorAdjustments& adjustments, QImage::Format format)
{
    QImage keep;
    return gradedRegion(source, adjustments, format, source.rect(), keep);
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

// The source pixels a slice reads from the picture, drawn straight (margin 0) or reading
// up to `margin` of its own pixels past its bounds: the bilinear pairs around every pixel
// centre with two pixels to spare.
QRect sampledRegion(QSize size, const WallSlice& slice, double margin)
{
    const QRectF wall = wallRect(size, slice);
    const double toSourceX = double(size.width()) / wall.width();
    const double toSourceY = double(size.height()) / wall.height();
    const double m = margin + 1;
    const auto from = [](double v) { return std::floor(v - 0.5) - 2; };
    const auto to = [](double v) { return std::floor(v - 0.5) + 3; };
    const double x0 = std::max(0.0, from((-m - wall.left()) * toSourceX));
    const double x1 = std::min(double(size.width() - 1), to((size.width() + m - wall.left()) * toSourceX));
    const double y0 = std::max(0.0, from((-m - wall.top()) * toSourceY));
    const double y1 = std::min(double(size.height() - 1), to((size.height() + m - wall.top()) * toSourceY));
    if (!(x0 <= x1 && y0 <= y1))
        return {};
    return QRect(QPoint(int(x0), int(y0)), QPoint(int(x1), int(y1)));
}

// How far past the slice's bounds, in its own pixels, a warped draw may sample: the
// pixels it touches lie within a device pixel of the slice's outline, and there one and
// a half device pixels span at most the distance measured along it. None where a device
// pixel spans so many of the slice's that grading everything is the safer course.
std::optional<double> warpedMargin(QSize size, const QTransform& transform)
{
    bool invertible = false;
    const QTransform back = transform.inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    constexpr int kSteps = 64;
    double most = 0;
    const QPointF corners[] = {QPointF(0, 0), QPointF(size.width(), 0), QPointF(size.width(), size.height()),
                               QPointF(0, size.height()), QPointF(0, 0)};
    for (int edge = 0; edge < 4; ++edge) {
        for (int i = 0; i <= kSteps; ++i) {
            const QPointF p = corners[edge] + (corners[edge + 1] - corners[edge]) * (double(i) / kSteps);
            const QPointF d = transform.map(p);
            for (const QPointF o : {QPointF(-1.5, -1.5), QPointF(1.5, -1.5), QPointF(1.5, 1.5), QPointF(-1.5, 1.5)}) {
                const QPointF q = back.map(d + o) - p;
                const double reach = std::max(std::abs(q.x()), std::abs(q.y()));
                if (!std::isfinite(reach))
                    return std::nullopt;
                most = std::max(most, reach);
            }
        }
    }
    if (most > 16)
        return std::nullopt;
    return std::ceil(most * 1.25) + 2;
}

} // namespace

namespace {

QImage slicedWallInto(const QImage& source, const WallSlice& slice, QImage& keep)
{
    const int w = source.width();
    const int h = source.height();
    if (w < 1 || h < 1)
        return source;
    QImage& out = frameBuffer(keep, source.size(), QImage::Format_ARGB32_Premultiplied);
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

QImage slicedPinnedInto(const QImage& source, const WallSlice& slice, const QTransform& transform, QImage& keep)
{
    const int w = source.width();
    const int h = source.height();
    if (w < 1 || h < 1)
        return source;
    QImage& out = frameBuffer(keep, source.size(), QImage::Format_ARGB32_Premultiplied);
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

QImage cornerPinnedInto(const QImage& source, const QTransform& transform, QImage& keep)
{
    const int h = source.height();
    QImage& out = frameBuffer(keep, source.size(), QImage::Format_ARGB32_Premultiplied);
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

} // namespace

QImage slicedWallImage(const QImage& source, const WallSlice& slice)
{
    QImage keep;
    return slicedWallInto(source, slice, keep);
}

QImage slicedPinnedImage(const QImage& source, const WallSlice& slice, const QTransform& transform)
{
    QImage keep;
    return slicedPinnedInto(source, slice, transform, keep);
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
    QImage keep;
    return cornerPinnedInto(source, transform, keep);
}

QImage correctedImage(const QImage& source, const std::optional<ColorAdjustments>& colour,
                      const std::optional<WallSlice>& slice, const std::optional<CornerPin>& pin)
{
    // One output draws frame after frame of one size: the images of the last frame are
    // drawn into again once it has been shown and let go.
    thread_local QImage keptGraded;
    thread_local QImage keptOut;
    QImage image = source;
    const bool sliced = slice && slice->isValid();
    const auto transform =
        pin && !(*pin == CornerPin{}) ? cornerPinTransform(QSizeF(image.size()), *pin) : std::nullopt;
    if (colour && !colour->isNeutral()) {
        // A slice reads only its share of the picture: the rest is not worth grading.
        QRect region = source.rect();
        if (sliced) {
            const auto margin = transform ? warpedMargin(source.size(), *transform) : std::optional<double>(0);
            if (margin)
                region = sampledRegion(source.size(), *slice, *margin);
        }
        image = gradedRegion(image, *colour, QImage::Format_ARGB32_Premultiplied, region, keptGraded);
    }
    if (sliced && transform)
        return slicedPinnedInto(image, *slice, *transform, keptOut);
    if (sliced)
        return slicedWallInto(image, *slice, keptOut);
    if (transform)
        return cornerPinnedInto(image, *transform, keptOut);
    return image;
}

} // namespace ryx
