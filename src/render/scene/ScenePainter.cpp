/*
 * Paints laid-out scene items through QPainter on a fixed canvas that is scaled to whatever target
 * it is given. Each frame goes from scene to item to composed object. The item's lift and phase
 * are worked out first, then the transition yields objects with phases of their own, then each
 * object's motion state sets transform, opacity, clip and blur before its text, shape or image is
 * drawn. Layout rectangles are frame fractions up to paintSceneObject, which turns them into
 * canvas pixels; the drawing functions below it work in those pixels. Text builds share a
 * per-thread cache of placed glyphs, and the thumbnail runs the same path at time 0.
 */
#include "render/scene/ScenePainter.h"

#include "render/motion/ContentTransitions.h"
#include "render/slides/ImageCache.h"
#include "render/motion/MotionEvaluation.h"
#include "render/scene/Shapes.h"
#include "render/scene/TextBuild.h"
#include "render/scene/TextMeasure.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QGlyphRun>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr double kCanvasWidth = 1920;
constexpr double kCanvasHeight = 1080;
// Off-screen blur images never exceed this many pixels a side.
constexpr int kMaxBlurImageSide = 4096;

// Evaluated motion may hold inf or NaN; such a value counts as its neutral one.
double finite(double v, double fallback)
{
    // NaN and both infinities fail this test, so an offset of NaN becomes 0 and an infinite scale
    // becomes 1 with the fallbacks used below.
    return std::isfinite(v) ? v : fallback;
}

int alignmentFlag(HorizontalAlignment alignment)
{
    switch (alignment) {
    case HorizontalAlignment::Center:
        return Qt::AlignHCenter;
    case HorizontalAlignment::Trailing:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

bool isSpaceOrSeparator(QChar c)
{
    return c.isSpace() || c == QChar(0x2028);
}

// A text build's units placed once per text, font and width, then reused every frame.
// Glyphs are shaped once here, so a frame draws positioned glyphs and shapes no text.
struct PlacedUnit {
    // The runs already hold each line's offset, so drawing adds just the rectangle's corner; x,
    // baseline and width serve to find the unit's centre.
    QList<QGlyphRun> glyphs; // positioned from the rectangle's top-left corner
    double x = 0;            // from the rectangle's left
    double baseline = 0;     // from the rectangle's top
    double width = 0;
};

// Holds everything placeUnits depends on. Colour, shadow and rectangle height are left out because
// they don't affect placement, so changing them reuses the entry. Any new input to placeUnits must
// be added here and to qHash, or stale placements would be drawn.
struct BuildKey {
    QString text;
    QString font;
    double width = 0;
    int alignment = 0;
    int unit = 0;
    friend bool operator==(const BuildKey&, const BuildKey&) = default;
};

size_t qHash(const BuildKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.width, key.alignment, key.unit);
}

// Lays the text out from the top of a box of the given width, then cuts each line into units. A
// unit's position in the returned list is the index later passed to textUnitProgress, so reading
// order decides the order of the build.
QList<PlacedUnit> placeUnits(const QFont& font, const ThemeObject& object, double width, const QString& text,
                             TextUnit unit)
{
    QString laid = text;
    // QTextLayout handles a single paragraph and breaks a line at U+2028, not at a newline. The
    // swap is one character for one, so indices stay the same.
    laid.replace(u'\n', QChar(0x2028));
    QTextLayout layout(laid, font);
    QTextOption option(Qt::Alignment(alignmentFlag(object.alignment)));
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the height is read, since it decides which text the line
        // takes; y then stacks the lines.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();

    QList<PlacedUnit> units;
    for (int l = 0; l < layout.lineCount(); ++l) {
        const QTextLine line = layout.lineAt(l);
        const int from = line.textStart();
        const int end = from + line.textLength();
        // Nothing advances i in the loop header: a space moves it by one, a unit moves it to its
        // end. With words, "Ab cd" gives the ranges 0 to 2 and 3 to 5. Stopping at end keeps a
        // unit within its line.
        for (int i = from; i < end;) {
            if (isSpaceOrSeparator(laid.at(i))) {
                ++i;
                continue;
            }
            int stop = i + 1;
            if (unit == TextUnit::Word) {
                while (stop < end && !isSpaceOrSeparator(laid.at(stop)))
                    ++stop;
            } else if (laid.at(i).isHighSurrogate() && stop < end && laid.at(stop).isLowSurrogate()) {
                // Takes both halves of a surrogate pair, as half a pair has no glyph of its own.
                ++stop;
            }
            const double x0 = line.cursorToX(i);
            const double x1 = line.cursorToX(stop);
            units.append(PlacedUnit{layout.glyphRuns(i, stop - i), x0, line.y() + line.ascent(), x1 - x0});
            i = stop;
        }
    }
    return units;
}

// The returned reference points into this thread's cache and may dangle after the next call on the
// same thread, which can clear or rehash it. Finish with it before asking for another text.
const QList<PlacedUnit>& cachedUnits(const QFont& font, const ThemeObject& object, double width, const QString& text,
                                     TextUnit unit)
{
    // One per thread, since glyph runs hold the font engines of the thread that laid them
    // out (feeds render on workers); emptied when it grows large.
    thread_local QHash<BuildKey, QList<PlacedUnit>> cache;
    BuildKey key{text, font.key(), width, int(object.alignment), int(unit)};
    auto it = cache.find(key);
    if (it == cache.end()) {
        // The check runs before the insert, so the cache peaks at 257 entries and the next new key
        // starts it afresh.
        if (cache.size() > 256)
            cache.clear();
        it = cache.insert(key, placeUnits(font, object, width, text, unit));
    }
    return *it;
}

// Colour and opacity come from the painter's current pen and state, which lets the same runs serve
// for shadow, blur copies and final text.
void drawGlyphs(QPainter& painter, const PlacedUnit& unit, const QPointF& at)
{
    for (const QGlyphRun& run : unit.glyphs)
        painter.drawGlyphRun(at, run);
}

} // namespace

// Items are painted in list order, so later ones cover earlier ones. The painter's state is saved
// and restored around the whole scene.
void paintScene(QPainter& painter, const QRectF& target, const Scene& scene, qint64 nowMs)
{
    if (scene.isEmpty() || target.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(target.topLeft());
    // From here on one unit is one canvas pixel. A 960x540 target scales both axes by 0.5; a
    // target of another shape stretches the picture.
    painter.scale(target.width() / kCanvasWidth, target.height() / kCanvasHeight);
    for (const SceneItem& item : scene) {
        const double lift = sceneItemLift(item, nowMs);
        // y grows downwards, so rising means subtracting: an origin at 0.9 with a lift of 0.1
        // pivots at 0.8. The pivot must follow the lifted layout, or group scaling and rotation
        // would centre on the old place.
        const QPointF pivot(item.layout.origin.x(), item.layout.origin.y() - lift);
        const ScenePhase phase = sceneItemPhase(item.layout, nowMs, item.startMs, item.leaveMs);
        if (phase.kind == ScenePhase::Gone)
            continue;
        const ThemeLayout incoming = lift > 0 ? item.layout.lifted(lift) : item.layout;
        QList<ComposedObject> objects;
        if (item.previous) {
            const ThemeLayout outgoing = lift > 0 ? item.previous->layout.lifted(lift) : item.previous->layout;
            // Subtracted as doubles, so extreme clock values can't overflow; a change at 2000 ms
            // seen at 2500 ms gives 0.5 seconds.
            const double seconds = (double(nowMs) - double(item.previous->changedAtMs)) / 1000;
            objects = composeTransition(incoming, phase, &outgoing, seconds);
        } else {
            objects = composeTransition(incoming, phase, nullptr, 0);
        }
        for (const ComposedObject& composed : std::as_const(objects)) {
            // Uses the composed object's phase, not the item's, because the transition hands back
            // a phase with each object.
            const MotionState state = objectMotionStateAt(composed.object.object.motion, composed.phase);
            paintSceneObject(painter, composed.object, state, composed.phase, pivot);
        }
    }
    painter.restore();
}

// Applies the motion around drawThemeObject. The returned rectangle is the resting one, without
// offset, rotation or scale, and comes back even when the object is too faint to draw.
QRectF paintSceneObject(QPainter& painter, const LaidOutObject& object, const MotionState& state,
                        const ScenePhase& objectPhase, QPointF groupPivot)
{
    const QRectF r(object.rect.x() * kCanvasWidth, object.rect.y() * kCanvasHeight, object.rect.width() * kCanvasWidth,
                   object.rect.height() * kCanvasHeight);
    // Written as a negated comparison so that a NaN opacity also ends here.
    if (!(state.opacity > 0.001))
        return r;
    const QPointF pivot = object.object.motion && object.object.motion->originGroup
                              ? QPointF(groupPivot.x() * kCanvasWidth, groupPivot.y() * kCanvasHeight)
                              : r.center();
    painter.save();
    // Offsets are fractions of the canvas and shifts are fractions of the object: offsetX 0.1
    // moves 192 pixels, while shiftX 1 moves a 300 pixel wide object by 300.
    painter.translate(finite(state.offsetX, 0) * kCanvasWidth + r.width() * finite(state.shiftX, 0),
                      finite(state.offsetY, 0) * kCanvasHeight + r.height() * finite(state.shiftY, 0));
    painter.translate(pivot);
    painter.rotate(finite(object.object.rotation + state.rotation, 0));
    // The floor keeps the transform invertible when a scale reaches 0, and turns a negative scale
    // into a tiny one instead of a mirror image.
    painter.scale(std::max(finite(state.scaleX, 1), 0.0001), std::max(finite(state.scaleY, 1), 0.0001));
    painter.translate(-pivot);
    // Multiplied onto the painter's opacity so that a fade set by the caller still counts.
    painter.setOpacity(painter.opacity() * std::clamp(finite(state.opacity, 1), 0.0, 1.0)
                       * std::clamp(finite(object.object.opacity, 1), 0.0, 1.0));

    const double ml = finite(state.maskLeft, 0), mr = finite(state.maskRight, 0);
    const double mt = finite(state.maskTop, 0), mb = finite(state.maskBottom, 0);
    if (ml > 0 || mr > 0 || mt > 0 || mb > 0) {
        // Masks are fractions cut from each side: maskLeft 0.25 on a 400 pixel wide object leaves
        // the right 300. Masks that meet or cross give an empty clip. As the clip is set after the
        // transform, it moves and turns with the object.
        painter.setClipRect(QRectF(r.left() + r.width() * ml, r.top() + r.height() * mt,
                                   std::max(0.0, r.width() * (1 - ml - mr)), std::max(0.0, r.height() * (1 - mt - mb))),
                            Qt::IntersectClip);
    }

    const double blur = std::min(finite(state.blur, 0), kMaxSceneBlur);
    if (blur > 0.5) {
        // Leaves a margin of twice the blur on each side. With blur 20, a 400x100 box becomes
        // 480x180, f is 1/5, and the image is 96x36 before it is stretched back.
        const QRectF e = r.adjusted(-2 * blur, -2 * blur, 2 * blur, 2 * blur);
        // Shrinking blurs when stretched back; the side cap keeps a huge box affordable.
        double f = 1 / std::max(blur * 0.25, 1.0);
        const double longest = std::max(e.width(), e.height()) * f;
        if (longest > kMaxBlurImageSide)
            f *= kMaxBlurImageSide / longest;
        // The inner clamp comes before the conversion because a double outside the range of int
        // can't be converted; the outer one gives at least 1, as a QImage with a zero side is
        // null.
        const int w = std::clamp(int(std::ceil(std::clamp(e.width() * f, 0.0, double(kMaxBlurImageSide)))), 1,
                                 kMaxBlurImageSide);
        const int h = std::clamp(int(std::ceil(std::clamp(e.height() * f, 0.0, double(kMaxBlurImageSide)))), 1,
                                 kMaxBlurImageSide);
        QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // This painter starts at full opacity, so the object's opacity is applied once, when
            // the image is drawn. The block ends it before the image is read.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.scale(f, f);
            p.translate(-e.topLeft());
            drawThemeObject(p, object, r, objectPhase);
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(e, image);
    } else {
        drawThemeObject(painter, object, r, objectPhase);
    }
    painter.restore();
    return r;
}

void drawThemeObject(QPainter& painter, const LaidOutObject& object, const QRectF& rect, const ScenePhase& objectPhase)
{
    const ThemeObject& o = object.object;
    switch (o.kind) {
    case ThemeObjectKind::Text: {
        // drawPlainText uses the painter's font, so it must be set here; drawTextBuild sets its
        // own.
        painter.setFont(themeObjectFont(o));
        if (o.motion && o.motion->text && objectPhase.kind == ScenePhase::Entering)
            drawTextBuild(painter, o, rect, object.text, *o.motion->text, objectPhase.seconds);
        else
            drawPlainText(painter, o, rect, object.text);
        break;
    }
    case ThemeObjectKind::Shape:
        drawShapeObject(painter, o, rect);
        break;
    case ThemeObjectKind::Image: {
        const QImage image = cachedImage(o.imagePath);
        if (image.isNull() || image.width() <= 0 || image.height() <= 0)
            break;
        // Fits the whole image inside the rectangle without cropping: 200x100 in a 400x400 box
        // becomes 400x200, centred. A missing or empty image draws nothing.
        const QSizeF fitted = QSizeF(image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
        QRectF place(QPointF(0, 0), fitted);
        place.moveCenter(rect.center());
        painter.drawImage(place, image);
        break;
    }
    }
}

// The caller must have set the font on the painter; pen changes are undone on return.
void drawPlainText(QPainter& painter, const ThemeObject& object, const QRectF& rect, const QString& text)
{
    const int flags = Qt::TextWordWrap | Qt::AlignVCenter | alignmentFlag(object.alignment);
    painter.save();
    if (object.shadowColor.alpha() > 0) {
        // A radius of 10 puts eight copies on a ring of 3.5 pixels. They overlap, so each gets a
        // third of the alpha, 90 becoming 30; a ring of half a pixel or less falls back to one
        // copy at full alpha.
        const double spread = finite(object.shadowRadius, 0) * 0.35;
        const int n = spread > 0.5 ? 8 : 1;
        QColor shadow = object.shadowColor;
        if (n == 8)
            shadow.setAlpha(shadow.alpha() / 3);
        painter.setPen(shadow);
        for (int i = 0; i < n; ++i) {
            const double a = n == 1 ? 0 : i * 2 * std::numbers::pi / n;
            painter.drawText(rect.translated(std::cos(a) * spread + object.shadowDx, std::sin(a) * spread + object.shadowDy),
                             flags, text);
        }
    }
    painter.setPen(object.color);
    painter.drawText(rect, flags, text);
    painter.restore();
}

void drawTextBuild(QPainter& painter, const ThemeObject& object, const QRectF& rect, const QString& text,
                   const TextAnimation& animation, double seconds)
{
    const QFont font = themeObjectFont(object);
    const QList<PlacedUnit>& units = cachedUnits(font, object, std::max(rect.width(), 1.0), text, animation.unit);
    // Text with nothing but whitespace has no units to build.
    if (units.isEmpty()) {
        drawPlainText(painter, object, rect, text);
        return;
    }
    painter.save();
    painter.setFont(font);
    const double ascent = QFontMetricsF(font).ascent();
    const double fontSize = finite(object.fontSize, 0);
    QColor faint = object.color;
    faint.setAlphaF(faint.alphaF() * 0.18f);
    const double baseOpacity = painter.opacity();
    for (qsizetype n = 0; n < units.size(); ++n) {
        const PlacedUnit& u = units.at(n);
        // Progress that isn't finite counts as done, so the unit shows instead of vanishing;
        // easing that overshoots is cut to 0 to 1.
        const double v = std::clamp(finite(textUnitProgress(animation, n, seconds), 1), 0.0, 1.0);
        if (v <= 0)
            continue; // fully transparent
        const double x = rect.left() + u.x;
        const double y = rect.top() + u.baseline;
        double dy = 0; // the unit's displacement from its place
        // Saved per unit so that the scaling and pen of one don't carry over to the next.
        painter.save();
        painter.setOpacity(baseOpacity * v);
        switch (animation.style) {
        case TextAnimationStyle::Rise:
            // At font size 50 and progress 0.5 the unit sits 15 pixels below its place; Drop
            // mirrors this from above.
            dy = (1 - v) * 0.6 * fontSize;
            break;
        case TextAnimationStyle::Drop:
            dy = -(1 - v) * 0.6 * fontSize;
            break;
        case TextAnimationStyle::Scale: {
            // Scales about the unit's own middle, taken as half the ascent above the baseline,
            // from 0.6 up to full size.
            const QPointF c(x + u.width / 2, y - ascent / 2);
            const double s = 0.6 + 0.4 * v;
            painter.translate(c);
            painter.scale(s, s);
            painter.translate(-c);
            break;
        }
        case TextAnimationStyle::Blur: {
            // Eight faint copies, 45 degrees apart, close in from 6 pixels and stop near progress
            // 0.95, under the sharp glyphs drawn below.
            const double r = (1 - v) * 6;
            if (r > 0.3) {
                painter.setPen(faint);
                for (int k = 0; k < 8; ++k)
                    drawGlyphs(painter, u, rect.topLeft() + QPointF(r * std::cos(k * std::numbers::pi / 4),
                                                                    r * std::sin(k * std::numbers::pi / 4)));
            }
            break;
        }
        case TextAnimationStyle::Fade:
            break;
        }
        const QPointF at = rect.topLeft() + QPointF(0, dy);
        if (object.shadowColor.alpha() > 0) {
            painter.setPen(object.shadowColor);
            drawGlyphs(painter, u, at + QPointF(object.shadowDx, object.shadowDy));
        }
        painter.setPen(object.color);
        drawGlyphs(painter, u, at);
        painter.restore();
    }
    painter.restore();
}

QImage renderLowerThirdThumbnail(const ThemeLayout& layout, QSize size, double devicePixelRatio)
{
    const double d = std::isfinite(devicePixelRatio) ? std::clamp(devicePixelRatio, 0.1, 8.0) : 1.0;
    const double w = std::clamp(size.width(), 1, 8192);
    const double h = std::clamp(size.height(), 1, 8192);
    QImage image(std::max(1, int(std::lround(w * d))), std::max(1, int(std::lround(h * d))),
                 QImage::Format_ARGB32_Premultiplied);
    // From here the painter works in logical units: 200x100 at ratio 2 is a 400x200 pixel image
    // still addressed as 200x100.
    image.setDevicePixelRatio(d);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, h);
    gradient.setColorAt(0, QColor(56, 56, 56));
    gradient.setColorAt(1, QColor(97, 97, 97));
    painter.fillRect(QRectF(0, 0, w, h), gradient);

    const QRectF frame(0, 0, 1, 1);
    QRectF all, narrow;
    for (const LaidOutObject& o : layout.objects) {
        const QRectF r = o.rect.intersected(frame);
        if (r.isEmpty())
            continue;
        all = all.isEmpty() ? r : all.united(r);
        // Objects spanning the full frame width, such as a background band, stay out of narrow, so
        // they can't stop the zoom from closing in sideways. They still count towards the height.
        if (!(r.left() <= 0.001 && r.width() >= 0.999))
            narrow = narrow.isEmpty() ? r : narrow.united(r);
    }
    QRectF focus = all.isEmpty() ? frame : narrow.isEmpty() ? all : QRectF(narrow.left(), all.top(), narrow.width(), all.height());
    focus = focus.adjusted(-0.03, -0.04, 0.03, 0.04).intersected(frame);
    // The canvas width at which the focus fits both ways, at most 6 times the image width. For a
    // 160x90 image and a focus of 0.5 by 0.25 the choices are 320, 640 and 960, so the canvas is
    // 320x180.
    const double c = std::min({w / std::max(0.001, focus.width()), h * 16 / 9 / std::max(0.001, focus.height()), 6 * w});
    const QRectF canvas(w / 2 - focus.center().x() * c, h / 2 - focus.center().y() * c * 9 / 16, c, c * 9 / 16);
    if (!canvas.isEmpty())
        paintScene(painter, canvas, Scene{stillSceneItem(layout)}, 0);
    painter.end();
    return image;
}

} // namespace ryx
