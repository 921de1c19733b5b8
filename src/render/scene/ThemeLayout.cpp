/*
 * Places a template's objects as boxes on the canvas in passes that build on one another. Visible
 * objects first get their colours, text and measured size. Objects with targets are then wrapped
 * around their targets' boxes, and the surviving group is shifted as a whole, sorted for drawing
 * and scanned for durations and pivot. Measuring has to come before wrapping, because a panel
 * takes its size from the text it surrounds. The two thin entry functions differ only in where
 * record and tokens come from, and the ThemeLayout methods query or shift the finished result.
 */
#include "render/scene/ThemeLayout.h"

#include "model/motion/Easing.h"
#include "model/motion/KeyframeAnimation.h"
#include "render/scene/TextBuild.h"
#include "render/scene/ThemeTokens.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr double kCanvasWidth = 1920;
constexpr double kCanvasHeight = 1080;
constexpr double kScaleStep = 0.05;
constexpr double kGroupMargin = 0.031;

// Own union: QRectF's ignores rectangles of zero size, which still anchor and place here.
QRectF unite(const QRectF& a, const QRectF& b)
{
    const double left = std::min(a.left(), b.left());
    const double top = std::min(a.top(), b.top());
    const double right = std::max(a.right(), b.right());
    const double bottom = std::max(a.bottom(), b.bottom());
    return {left, top, right - left, bottom - top};
}

// The tolerances absorb rounding: a box at 0.0005 with width 0.9995 still counts, and so keeps its
// horizontal place when the group is aligned.
bool isFullWidth(const QRectF& box)
{
    return box.left() <= 0.001 && box.width() >= 0.999;
}

QRectF textBox(const ThemeObject& o, const QSizeF& size, double maxWidth)
{
    const QRectF& rect = o.rect;
    // Only the width is capped: measureText adds a pixel, which could push a full line past
    // maxWidth. The height may exceed the object's rectangle.
    const double w = std::min(size.width(), maxWidth) / kCanvasWidth;
    const double h = size.height() / kCanvasHeight;
    double x;
    switch (o.alignment) {
    case HorizontalAlignment::Leading:
        x = rect.left();
        break;
    case HorizontalAlignment::Trailing:
        x = rect.right() - w;
        break;
    default:
        x = rect.center().x() - w / 2;
        break;
    }
    double y;
    switch (o.vAlign) {
    case VerticalAlignment::Top:
        y = rect.top();
        break;
    case VerticalAlignment::Bottom:
        y = rect.bottom() - h;
        break;
    default:
        // Taller text spills evenly over both edges: a rectangle 0.1 high with h = 0.2 puts y 0.05
        // above its top.
        y = rect.top() + (rect.height() - h) / 2;
        break;
    }
    return {x, y, w, h};
}

// Shrinks font size and line spacing in steps until the text takes no more than its line
// limit or the scale reaches the minimum; returns whether it still overflows. Limits set
// in code are held to those the store reader keeps, so the loop always ends.
bool fitText(ThemeObject& o, const LineFit& fit, const QString& text, double maxWidth, QSizeF& size,
             const TextMeasure& measure)
{
    // measuredLineCount returns at least 1, so a limit below 1 could never be met.
    const int maxLines = std::max(1, fit.maxLines);
    const double minScale = std::isfinite(fit.minScale) ? std::clamp(fit.minScale, 0.3, 1.0) : 0.7;
    const double fontSize = o.fontSize;
    const double lineSpacing = o.lineSpacing;
    int lines = measuredLineCount(o, size, measure);
    double scale = 1.0;
    // The tolerance avoids one more measuring pass when rounding leaves the scale a hair above the
    // minimum.
    while (lines > maxLines && scale > minScale + 0.0001) {
        // The last step is cut to land on the minimum: with 0.88 the scales run 1, 0.95, 0.9,
        // 0.88. Each is applied to the original sizes, so the reductions do not compound.
        scale = std::max(scale - kScaleStep, minScale);
        o.fontSize = scale * fontSize;
        o.lineSpacing = scale * lineSpacing;
        // The caller builds the box from size, so it must match the font size left in the object.
        size = measure(o, text, maxWidth);
        lines = measuredLineCount(o, size, measure);
    }
    return lines > maxLines;
}

// Works in two steps: the box takes the padded anchor's extent on the chosen axes, then a pin cuts
// the result to a strip along one edge. An axis that is not chosen keeps the object's own extent.
void autoPlace(QRectF& box, const AutoPlace& place, const QRectF& anchor)
{
    const AutoPlace::Padding& p = place.padding;
    // A 0.25 wide anchor with 24 pixels of padding on both sides becomes 0.25 + 48 / 1920 = 0.275
    // wide. Negative padding can shrink the box to zero but not turn it inside out.
    const QRectF u(anchor.left() - p.leading / kCanvasWidth, anchor.top() - p.top / kCanvasHeight,
                   std::max(0.0, anchor.width() + (p.leading + p.trailing) / kCanvasWidth),
                   std::max(0.0, anchor.height() + (p.top + p.bottom) / kCanvasHeight));
    if (place.axes != AutoPlaceAxes::Vertical) {
        box.setLeft(u.left());
        box.setWidth(u.width());
    }
    if (place.axes != AutoPlaceAxes::Horizontal) {
        box.moveTop(u.top());
        box.setHeight(u.height());
    }
    // The negated comparison also turns away a thickness that is not a number.
    if (place.pin == AutoPlacePin::None || !(place.thickness > 0))
        return;
    // The canvas is not square, so equal pixels are different fractions: 6 pixels are about 0.0056
    // of the height but 0.0031 of the width.
    const double across = place.thickness / kCanvasHeight;
    const double along = place.thickness / kCanvasWidth;
    switch (place.pin) {
    case AutoPlacePin::Top:
        box.setHeight(across);
        break;
    case AutoPlacePin::Bottom:
        // Rebuilt from the bottom edge, because setHeight alone would keep the top edge in place
        // instead.
        box = QRectF(box.left(), box.bottom() - across, box.width(), across);
        break;
    case AutoPlacePin::Leading:
        box.setWidth(along);
        break;
    case AutoPlacePin::Trailing:
        box = QRectF(box.right() - along, box.top(), along, box.height());
        break;
    case AutoPlacePin::None:
        break;
    }
}

// Removal is only flagged, because byId holds indexes into the entry list and erasing would shift
// them.
struct Entry {
    LaidOutObject laid;
    bool removed = false;
};

} // namespace

ThemeObject applyLowerThirdOverrides(const ThemeObject& object, const LowerThird& record)
{
    ThemeObject o = object;
    // A token that does not resolve leaves the object's own colour in force.
    if (const std::optional<QColor> color = resolveColorToken(o.colorToken, record))
        o.color = *color;
    if (const std::optional<QColor> fill = resolveColorToken(o.fillToken, record))
        o.fillColor = *fill;
    o.colorToken.clear();
    o.fillToken.clear();
    if (o.kind == ThemeObjectKind::Text) {
        // The text must still hold its raw tokens here, so this has to run before expandTokens.
        if (record.titleFontSize && o.text.contains("{{title}}"_L1))
            o.fontSize = *record.titleFontSize;
        // Checked second, so a text holding both tokens takes the subtitle size.
        if (record.subtitleFontSize && o.text.contains("{{subtitle}}"_L1))
            o.fontSize = *record.subtitleFontSize;
    }
    return o;
}

int measuredLineCount(const ThemeObject& object, const QSizeF& measured, const TextMeasure& measure)
{
    // The huge width keeps the sample on a single line.
    const double lineHeight = measure(object, u"Ag"_s, 100000.0).height();
    if (!(lineHeight > 0))
        return 1;
    // A height of 130 over a line height of 50 gives 2.6, which counts as 3 lines; 1.4 counts as
    // 1.
    const double ratio = measured.height() / lineHeight;
    if (!(ratio >= 1.5))
        return 1; // also NaN
    // Converting a double beyond the int range is undefined, so it is capped first.
    if (ratio >= double(INT_MAX))
        return INT_MAX;
    return int(std::floor(ratio + 0.5));
}

ThemeLayout layoutThemeObjects(const ContentTemplate& tmpl, const LowerThird& record, const TokenMap& tokens,
                               const TextMeasure& measureIn)
{
    // Calling an empty std::function throws, so a default stands in; it is static because measure
    // only refers to it.
    static const TextMeasure kDefaultMeasure(measureText);
    const TextMeasure& measure = measureIn ? measureIn : kDefaultMeasure;
    ThemeLayout layout;
    layout.id = tmpl.id;

    QList<Entry> entries;
    entries.reserve(tmpl.objects.size());
    QHash<QString, qsizetype> byId;
    for (const ThemeObject& object : tmpl.objects) {
        if (!object.visible)
            continue;
        ThemeObject o = applyLowerThirdOverrides(object, record);
        Entry entry;
        if (o.kind == ThemeObjectKind::Text) {
            QString text = expandTokens(o.text, tokens);
            // A dropped text never enters byId, so a panel whose targets are all dropped
            // disappears with them.
            if (text.isEmpty())
                continue;
            // Done after expansion, so the token keys still match, and before measuring, because
            // capitals take a different width.
            if (o.allCaps)
                text = text.toUpper();
            const double maxWidth = o.rect.width() * kCanvasWidth;
            QSizeF size = measure(o, text, maxWidth);
            if (o.textFit && fitText(o, *o.textFit, text, maxWidth, size, measure))
                layout.overflow = true;
            entry.laid.rect = textBox(o, size, maxWidth);
            entry.laid.text = std::move(text);
        } else {
            entry.laid.rect = o.rect;
        }
        // The id is recorded before the append, while entries.size() is still the index this entry
        // will get.
        entry.laid.object = std::move(o);
        // Ids are unique in a template; should one repeat, the later one anchors.
        byId.insert(entry.laid.object.id, entries.size());
        entries.append(std::move(entry));
    }

    for (Entry& entry : entries) {
        if (!entry.laid.object.fit)
            continue;
        const AutoPlace& place = *entry.laid.object.fit;
        std::optional<QRectF> anchor;
        // Boxes are read as they stand: a target earlier in the template gives its placed box, a
        // later one its box before placing. Unknown ids are skipped.
        for (const QString& target : place.targets) {
            const auto it = byId.constFind(target);
            if (it == byId.constEnd())
                continue;
            const QRectF& box = entries.at(*it).laid.rect;
            anchor = anchor ? unite(*anchor, box) : box;
        }
        // Nothing to wrap around, which includes an empty target list.
        if (!anchor)
            entry.removed = true;
        else
            autoPlace(entry.laid.rect, place, *anchor);
    }

    for (Entry& entry : entries) {
        if (!entry.removed)
            layout.objects.append(std::move(entry.laid));
    }

    if (tmpl.autoPlace && !layout.objects.isEmpty()) {
        double bottom = layout.objects.constFirst().rect.bottom();
        // Full-width boxes stay out of the horizontal union, since a bar across the frame would
        // hide where the narrower boxes lie.
        std::optional<QRectF> narrow;
        for (const LaidOutObject& laid : std::as_const(layout.objects)) {
            bottom = std::max(bottom, laid.rect.bottom());
            if (!isFullWidth(laid.rect))
                narrow = narrow ? unite(*narrow, laid.rect) : laid.rect;
        }
        double dx = 0;
        if (narrow) {
            switch (record.horizontalAlignment) {
            case HorizontalAlignment::Leading:
                // With the narrow boxes starting at 0.2, dx = 0.031 - 0.2 = -0.169.
                dx = kGroupMargin - narrow->left();
                break;
            case HorizontalAlignment::Center:
                dx = 0.5 - narrow->center().x();
                break;
            case HorizontalAlignment::Trailing:
                dx = 1 - kGroupMargin - narrow->right();
                break;
            }
        }
        // Full-width boxes count here: a lowest edge of 0.9 and an offset of 0.05 give dy = 0.05,
        // moving the group down.
        const double dy = 1 - record.bottomOffsetFraction - bottom;
        for (LaidOutObject& laid : layout.objects)
            laid.rect.translate(isFullWidth(laid.rect) ? 0 : dx, dy);
    }

    // An unstable sort could swap objects of equal zIndex and change which one covers the other.
    std::stable_sort(layout.objects.begin(), layout.objects.end(),
                     [](const LaidOutObject& a, const LaidOutObject& b) { return a.object.zIndex < b.object.zIndex; });

    // Gathered after the group shift, so the pivot fits the final boxes; without objects the
    // origin keeps its default.
    std::optional<QRectF> all;
    for (const LaidOutObject& laid : std::as_const(layout.objects)) {
        all = all ? unite(*all, laid.rect) : laid.rect;
        if (!laid.object.motion)
            continue;
        const ObjectMotion& motion = *laid.object.motion;
        if (motion.in)
            layout.inDuration = std::max(layout.inDuration, keyframeAnimationEnd(*motion.in));
        if (motion.text && !laid.text.isEmpty()) {
            // The number of units depends on the expanded text, so the same build can last longer
            // for a longer title.
            const qsizetype units = textAnimationUnits(*motion.text, laid.text).size();
            layout.inDuration = std::max(layout.inDuration, textAnimationDuration(*motion.text, units));
        }
        if (motion.out)
            layout.outDuration = std::max(layout.outDuration, keyframeAnimationEnd(*motion.out));
        if (motion.loop)
            layout.loopDuration = std::max(layout.loopDuration, keyframeAnimationEnd(*motion.loop));
    }
    if (all)
        layout.origin = all->center();
    return layout;
}

ThemeLayout layoutTheme(const ContentTemplate& tmpl, const LowerThird& lowerThird, const TextMeasure& measure)
{
    return layoutThemeObjects(tmpl, lowerThird, lowerThirdTokens(lowerThird), measure);
}

// The texts come from the content's own tokens; the record made from the settings serves for
// styling and placement.
ThemeLayout layoutThemeContent(const ThemeContent& content, const ContentTemplate& tmpl,
                               const std::optional<ContentLowerThirdSettings>& settings, const TextMeasure& measure)
{
    return layoutThemeObjects(tmpl, lowerThirdFromContentSettings(settings), content.tokenMap(), measure);
}

// Entering and Leaving count even when their durations are 0.
bool ThemeLayout::isAnimatingIn(const ScenePhase& phase) const
{
    switch (phase.kind) {
    case ScenePhase::Entering:
    case ScenePhase::Leaving:
        return true;
    case ScenePhase::Shown:
        return loopDuration > 0;
    default:
        return false;
    }
}

double ThemeLayout::presence(const ScenePhase& phase) const
{
    switch (phase.kind) {
    case ScenePhase::Entering:
        // Without an entrance the layout is there at once, and the division by zero is avoided; an
        // absent exit likewise gives 0 at once.
        if (!(inDuration > 0))
            return 1;
        return Easing::easeOut().valueAt(std::min(1.0, phase.seconds / inDuration));
    case ScenePhase::Shown:
        return 1;
    case ScenePhase::Leaving:
        if (!(outDuration > 0))
            return 0;
        // Time past the end is held at 1: 0.8 seconds into a 0.5 second exit reads the curve at
        // its end.
        return 1 - Easing::easeIn().valueAt(std::min(1.0, phase.seconds / outDuration));
    default:
        return 0;
    }
}

double ThemeLayout::bottomEdge() const
{
    // Starting from 0 means boxes wholly above the frame also give 0; topEdge mirrors this with 1.
    double edge = 0;
    for (const LaidOutObject& laid : objects)
        edge = std::max(edge, laid.rect.bottom());
    return edge;
}

double ThemeLayout::topEdge() const
{
    double edge = 1;
    for (const LaidOutObject& laid : objects)
        edge = std::min(edge, laid.rect.top());
    return edge;
}

ThemeLayout ThemeLayout::lifted(double dy) const
{
    ThemeLayout copy = *this;
    if (dy == 0)
        return copy;
    for (LaidOutObject& laid : copy.objects)
        laid.rect.translate(0, -dy);
    // The pivot moves with the boxes, or group-origin motion would turn about a point off the
    // group's centre.
    copy.origin.ry() -= dy;
    return copy;
}

} // namespace ryx
