#include "render/slides/ThemeObjectPainter.h"

#include "render/slides/ImageCache.h"
#include "render/slides/ImageFit.h"
#include "render/slides/LineBalance.h"
#include "render/slides/LineTransform.h"
#include "render/slides/SlideTokens.h"
#include "render/slides/TextFitting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Object rectangles are kept as read; anything beyond ten canvases in any direction can
// only be a broken document, and keeping the numbers finite and moderate keeps the
// painter's own integer arithmetic sound.
constexpr double kMaxFraction = 10.0;

bool finite(double value)
{
    return std::isfinite(value);
}

double unitOpacity(double opacity)
{
    return finite(opacity) ? std::clamp(opacity, 0.0, 1.0) : 1.0;
}

// Rotation about the centre of r, and the object's own opacity below 1.
void applyRotationAndOpacity(QPainter& painter, const QRectF& r, const ThemeObject& object)
{
    if (object.rotation != 0 && finite(object.rotation)) {
        painter.translate(r.center());
        painter.rotate(std::fmod(object.rotation, 360.0));
        painter.translate(-r.center());
    }
    if (object.opacity < 1 || !finite(object.opacity))
        painter.setOpacity(painter.opacity() * unitOpacity(object.opacity));
}

// The part of the painter's logical canvas that can show anything: the device (and the
// clip) mapped back through the painter's whole mapping (world transform, window and
// viewport, pixel ratio). Text the platform layout confines to a rectangle outside it is
// not laid out at all, which keeps far-off, giant or endless texts of a broken document
// from costing a frame.
QRectF visibleArea(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    if (!device)
        return {};
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() == QTransform::TxProject) // the inverse of a rectangle is no rectangle
        return QRectF(-kMaxFraction * 1920, -kMaxFraction * 1080, 2 * kMaxFraction * 1920, 2 * kMaxFraction * 1080);
    bool invertible = false;
    const QTransform inverse = toDevice.inverted(&invertible);
    if (!invertible)
        return {};
    // Widgets measure themselves in logical pixels, images in device pixels: scaling by the
    // ratio covers the device in both (more than it in the second, which only costs culling).
    const qreal ratio = std::max<qreal>(1, device->devicePixelRatio());
    QRectF area = inverse.mapRect(QRectF(0, 0, device->width() * ratio, device->height() * ratio));
    if (painter.hasClipping())
        area &= painter.clipBoundingRect();
    return area;
}

// The size of one device pixel on the logical canvas (the larger of the two axes).
double devicePixel(const QPainter& painter)
{
    const QTransform t = painter.deviceTransform();
    const double scale = std::min(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
    return scale > 1e-9 ? 1 / scale : 1e9;
}

bool mayShow(const QRectF& visible, const QRectF& rect)
{
    return visible.intersects(rect.normalized());
}

QPen outlinePen(const QColor& color, double width)
{
    QPen pen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

// An outline wider than the canvas is a broken value; the stroker's cost grows with it.
double boundedStrokeWidth(double width)
{
    return std::min(width, 1080.0);
}

void paintShape(QPainter& painter, const QRectF& r, const ThemeObject& object)
{
    painter.save();
    applyRotationAndOpacity(painter, r, object);
    painter.fillRect(r, object.fillColor.alpha() == 0 ? object.color : object.fillColor);
    if (object.strokeWidth > 0 && finite(object.strokeWidth)) {
        painter.setPen(outlinePen(object.strokeColor, boundedStrokeWidth(object.strokeWidth)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
    }
    painter.restore();
}

void paintImage(QPainter& painter, const QRectF& r, const ThemeObject& object)
{
    if (object.imagePath.isEmpty())
        return;
    const QImage image = cachedImage(object.imagePath);
    if (image.isNull())
        return;
    painter.save();
    applyRotationAndOpacity(painter, r, object);
    painter.setClipRect(r, Qt::IntersectClip);
    painter.drawImage(fitImageRect(image.size(), r, 0), image);
    painter.restore();
}

// The build-in animation at progress e < 1; the painter is saved by the caller.
void applyBuild(QPainter& painter, const QRectF& r, BuildStyle style, double e)
{
    const double l = 1 - (1 - e) * (1 - e);
    switch (style) {
    case BuildStyle::FadeIn:
        break;
    case BuildStyle::SlideUp:
        painter.translate(0, (1 - l) * r.height());
        break;
    case BuildStyle::SlideDown:
        painter.translate(0, -(1 - l) * r.height());
        break;
    case BuildStyle::SlideLeft:
        painter.translate((1 - l) * r.width(), 0);
        break;
    case BuildStyle::SlideRight:
        painter.translate(-(1 - l) * r.width(), 0);
        break;
    case BuildStyle::ScaleIn: {
        const double scale = 0.8 + 0.2 * l;
        painter.translate(r.center());
        painter.scale(scale, scale);
        painter.translate(-r.center());
        break;
    }
    default:
        return;
    }
    painter.setOpacity(painter.opacity() * l);
}

// Lines set one by one at the natural pitch (the font's height plus its leading, as the
// platform layout sets them) plus the extra spacing.
void drawSpacedLines(QPainter& painter, const QRectF& rect, const QStringList& lines, double lineSpacing, int flags,
                     double extraSpacing)
{
    const QRectF visible = visibleArea(painter);
    const double pitch = lineSpacing + extraSpacing;
    const double block = double(lines.size()) * pitch;
    double top = rect.top();
    if (flags & Qt::AlignVCenter)
        top = rect.top() + (rect.height() - block) / 2;
    else if (flags & Qt::AlignBottom)
        top = rect.bottom() - block;
    const int lineFlags = (flags & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter)) | Qt::AlignVCenter;
    for (const QString& line : lines) {
        const QRectF lineRect(rect.left(), top, rect.width(), pitch);
        if (mayShow(visible, lineRect))
            painter.drawText(lineRect, lineFlags, line);
        top += pitch;
    }
}

// One line of an outlined text where the fill sets it: the shadow, the outline and the
// fill are all drawn from the same lines, so the stroke stays on the letters.
struct SetLine {
    QString text;
    QPointF baseline; // left end
    double advance = 0;
    QRectF box; // what the fill of the line is confined to, as the platform layout confines it
};

// At the natural pitch the lines are broken and set as the platform layout sets a block
// (each line on a whole pixel below the one before); with extra spacing each line of the
// blank-only wrap is centred in its own pitch, as drawSpacedLines sets it.
QList<SetLine> setLines(const QFont& font, const QFontMetricsF& metrics, const QRectF& rect, const QString& text,
                        int flags, double extraSpacing)
{
    const bool spaced = std::abs(extraSpacing) > 1e-12;
    const QStringList lines = spaced ? wrapTextLines(metrics, text, rect.width()) : platformLines(font, text, rect.width());
    const double pitch = metrics.lineSpacing() + extraSpacing;
    QList<double> offsets; // line tops below the block's top
    offsets.reserve(lines.size());
    double block = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (spaced) {
            offsets.append(double(i) * pitch);
            block = double(i + 1) * pitch;
        } else {
            const double top = i == 0 ? 0.0 : std::ceil(block + metrics.leading());
            offsets.append(top);
            block = top + metrics.height();
        }
    }
    double top = rect.top();
    if (flags & Qt::AlignVCenter)
        top = rect.top() + (rect.height() - block) / 2;
    else if (flags & Qt::AlignBottom)
        top = rect.bottom() - block;
    const double drop = (spaced ? (pitch - metrics.height()) / 2 : 0.0) + metrics.ascent();
    QList<SetLine> set;
    set.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const double advance = metrics.horizontalAdvance(line);
        double left = rect.left();
        if (flags & Qt::AlignHCenter)
            left = rect.left() + (rect.width() - advance) / 2;
        else if (flags & Qt::AlignRight)
            left = rect.right() - advance;
        const double lineTop = top + offsets.at(i);
        const QRectF box = spaced ? QRectF(rect.left(), lineTop, rect.width(), pitch) : rect;
        set.append({line, QPointF(left, lineTop + drop), advance, box});
    }
    return set;
}

// Where a line's glyphs lie, a stroke of `overhang` around them included.
QRectF lineReach(const SetLine& line, const QFontMetricsF& metrics, double overhang)
{
    return QRectF(line.baseline.x(), line.baseline.y() - metrics.ascent(), line.advance, metrics.height())
        .adjusted(-overhang, -overhang, overhang, overhang);
}

void drawSetLines(QPainter& painter, const QList<SetLine>& lines, const QFontMetricsF& metrics, const QPointF& offset,
                  const QRectF& visible)
{
    for (const SetLine& line : lines) {
        const QRectF box = line.box.translated(offset);
        if (!mayShow(visible, box) || !mayShow(visible, lineReach(line, metrics, metrics.height()).translated(offset)))
            continue;
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
        painter.drawText(line.baseline + offset, line.text);
        painter.restore();
    }
}

} // namespace

int themeObjectTextFlags(const ThemeObject& object)
{
    int flags = Qt::TextWordWrap;
    switch (object.alignment) {
    case HorizontalAlignment::Leading:
        flags |= Qt::AlignLeft;
        break;
    case HorizontalAlignment::Trailing:
        flags |= Qt::AlignRight;
        break;
    default:
        flags |= Qt::AlignHCenter;
        break;
    }
    switch (object.vAlign) {
    case VerticalAlignment::Top:
        flags |= Qt::AlignTop;
        break;
    case VerticalAlignment::Bottom:
        flags |= Qt::AlignBottom;
        break;
    default:
        flags |= Qt::AlignVCenter;
        break;
    }
    return flags;
}

void drawTextWithLineSpacing(QPainter& painter, const QRectF& rect, const QString& text, int flags, double extraSpacing)
{
    if (std::abs(extraSpacing) <= 1e-12 || !finite(extraSpacing)) {
        // The platform layout keeps the text within the rectangle (it clips what overflows).
        if (mayShow(visibleArea(painter), rect))
            painter.drawText(rect, flags, text);
        return;
    }
    const QFontMetricsF metrics(painter.font());
    drawSpacedLines(painter, rect, wrapTextLines(metrics, text, rect.width()), metrics.lineSpacing(), flags, extraSpacing);
}

void paintTextObject(QPainter& painter, const QRectF& rect, const QString& text, const ThemeObject& object)
{
    QString t = applyLineTransform(text, object.lineTransform, object.lineReplacement);
    if (object.allCaps)
        t = t.toUpper();
    if (t.trimmed().isEmpty())
        return;

    TextFit fit;
    if (object.scaling) {
        fit = *object.scaling;
    } else {
        fit.mode = hasContentToken(object.text) ? TextFitMode::Down : TextFitMode::None;
        fit.minFontSize = 18;
        fit.maxFontSize = 400;
    }

    const bool hasFontSize = object.fontSize > 0 && finite(object.fontSize);
    double size = object.fontSize;
    if (fit.mode != TextFitMode::None) {
        const FitTextSpec request{t, object.fontFamily, object.bold, object.italic, object.letterSpacing,
                               hasFontSize ? (object.lineSpacing - 8) / object.fontSize : 0.0};
        size = fitFontSize(request, object.fontSize, rect.size(), fit);
    }
    QFont font = makeTextFont(object.fontFamily, size, object.bold, object.italic, object.letterSpacing);
    font.setUnderline(object.underline);
    font.setStrikeOut(object.strikethrough);
    t = balanceLineBreaks(font, t, rect.width());

    double extra = object.lineSpacing - 8;
    if (hasFontSize)
        extra *= size / object.fontSize;
    if (!finite(extra))
        extra = 0;

    const int flags = themeObjectTextFlags(object);
    painter.save();
    applyRotationAndOpacity(painter, rect, object);
    painter.setFont(font);

    // The shadow passes, the outline and the fill share one wrap of the text; an outlined
    // text sets its lines itself so that the stroke is built on exactly the fill's lines.
    const QFontMetricsF metrics(painter.font());
    const bool spaced = std::abs(extra) > 1e-12;
    const bool outlined = object.strokeWidth > 0 && finite(object.strokeWidth);
    QStringList lines;
    QList<SetLine> set;
    if (outlined)
        set = setLines(font, metrics, rect, t, flags, extra);
    else if (spaced)
        lines = wrapTextLines(metrics, t, rect.width());
    const QRectF visible = visibleArea(painter);
    const auto drawBlock = [&](const QRectF& box) {
        if (outlined)
            drawSetLines(painter, set, metrics, box.topLeft() - rect.topLeft(), visible);
        else if (spaced)
            drawSpacedLines(painter, box, lines, metrics.lineSpacing(), flags, extra);
        else if (mayShow(visible, box))
            painter.drawText(box, flags, t);
    };

    if (object.shadowColor.alpha() > 0) {
        painter.save();
        painter.setPen(object.shadowColor);
        const double radius = object.shadowRadius;
        const int passes = radius > 0 ? int(std::min(8.0, std::max(1.0, std::floor(radius / 2)))) : 1;
        const double dx = finite(object.shadowDx) ? std::clamp(object.shadowDx, -19200.0, 19200.0) : 0.0;
        const double dy = finite(object.shadowDy) ? std::clamp(object.shadowDy, -10800.0, 10800.0) : 0.0;
        const QRectF shadowRect = rect.translated(dx, dy);
        // Every pass at the same offset: a translucent shadow darkens with the radius.
        for (int i = 0; i < passes; ++i)
            drawBlock(shadowRect);
        painter.restore();
    }

    if (outlined) {
        // An outline wider than the letters are high only smears them into a blob, and its
        // cost grows with that width times the number of glyphs: it is held to the size.
        const double strokeWidth = std::min(boundedStrokeWidth(object.strokeWidth), std::max(2.0, double(font.pixelSize())));
        const double overhang = strokeWidth + metrics.height();
        QPainterPath path;
        for (const SetLine& line : std::as_const(set)) {
            // Lines whose stroked glyphs lie wholly outside the visible area are left out.
            if (mayShow(visible, lineReach(line, metrics, overhang)))
                path.addText(line.baseline, font, line.text);
        }
        // An outline reaching far beyond the visible area (a giant or endless line) is cut
        // to it first: rasterising the whole stroke would cost seconds. The cut edges lie
        // more than half a stroke outside, so what shows is the same.
        const QRectF bounds = path.controlPointRect();
        const double margin = strokeWidth + 2 * devicePixel(painter);
        const QRectF reachable = visible.adjusted(-margin, -margin, margin, margin);
        if (bounds.width() > 2 * reachable.width() || bounds.height() > 2 * reachable.height()) {
            QPainterPath cut;
            cut.addRect(reachable);
            path = path.intersected(cut);
        }
        painter.save();
        painter.setBrush(Qt::NoBrush);
        painter.strokePath(path, outlinePen(object.strokeColor, strokeWidth));
        painter.restore();
    }

    painter.setPen(object.color);
    drawBlock(rect);
    painter.restore();
}

void paintThemeObject(QPainter& painter, const ThemeObject& object, const QRectF& frame, const Slide* slide,
                      qint64 elapsedMs, bool translationShownSeparately)
{
    if (!object.visible)
        return;
    const QRectF& f = object.rect;
    if (!finite(f.x()) || !finite(f.y()) || !finite(f.width()) || !finite(f.height()))
        return;
    const auto bound = [](double v) { return std::clamp(v, -kMaxFraction, kMaxFraction); };
    const QRectF r(frame.x() + frame.width() * bound(f.x()), frame.y() + frame.height() * bound(f.y()),
                   frame.width() * bound(f.width()), frame.height() * bound(f.height()));

    double e = 1;
    if (elapsedMs >= 0 && object.buildStyle != BuildStyle::None) {
        e = (double(elapsedMs) - double(object.buildDelayMs)) / double(std::max(object.buildDurationMs, 1));
        e = std::clamp(e, 0.0, 1.0);
    }
    const bool building = e < 1;
    if (building) {
        painter.save();
        applyBuild(painter, r, object.buildStyle, e);
    }

    switch (object.kind) {
    case ThemeObjectKind::Shape:
        paintShape(painter, r, object);
        break;
    case ThemeObjectKind::Image:
        paintImage(painter, r, object);
        break;
    case ThemeObjectKind::Text:
        paintTextObject(painter, r, slide ? expandSlideTokens(object.text, *slide, translationShownSeparately) : object.text,
                        object);
        break;
    default:
        break;
    }

    if (building)
        painter.restore();
}

void paintTemplateObjects(QPainter& painter, const Slide& slide, QList<ThemeObject> objects, qint64 elapsedMs)
{
    const QRectF frame(0, 0, 1920, 1080);
    const bool translationShownSeparately = std::any_of(objects.cbegin(), objects.cend(), [](const ThemeObject& object) {
        return object.kind == ThemeObjectKind::Text && object.text.contains("{{translation}}"_L1);
    });
    std::stable_sort(objects.begin(), objects.end(),
                     [](const ThemeObject& a, const ThemeObject& b) { return a.zIndex < b.zIndex; });
    for (const ThemeObject& object : objects)
        paintThemeObject(painter, object, frame, &slide, elapsedMs, translationShownSeparately);
}

} // namespace ryx
