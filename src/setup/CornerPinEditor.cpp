/*
 * Shows a CornerPin as four handles and lets the mouse drag them. Corners are kept as fractions of
 * the frame from frameRect(), with handlePosition() turning them into widget points and
 * toNormalised() turning points back, so a resize needs no change to the pin. A press picks a
 * corner, each move during a drag rewrites it and emits pinChanged(), and the release ends the
 * drag. Corner indexes run round the outline from the top left, in the same order in cornersOf()
 * and corner().
 */
#include "setup/CornerPinEditor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr double kMinReach = -0.25;
constexpr double kMaxReach = 1.25;
// Room on every side for a handle with its outline.
constexpr double kMargin = 11;
const QColor kPinColour(200, 16, 46);

double reachable(double value, double fallback)
{
    // The finite test comes first because std::clamp would hand a NaN straight back.
    return std::isfinite(value) ? std::clamp(value, kMinReach, kMaxReach) : fallback;
}

QPointF reachable(QPointF point, QPointF fallback)
{
    return {reachable(point.x(), fallback.x()), reachable(point.y(), fallback.y())};
}

std::array<QPointF, 4> cornersOf(const CornerPin& pin)
{
    return {pin.topLeft, pin.topRight, pin.bottomRight, pin.bottomLeft};
}

} // namespace

CornerPinEditor::CornerPinEditor(QWidget* parent)
    : QWidget(parent)
{
    setMinimumHeight(180);
    setAttribute(Qt::WA_MouseTracking);
    setCursor(Qt::CrossCursor);
}

CornerPinEditor::~CornerPinEditor() = default;

void CornerPinEditor::setPin(const CornerPin& pin)
{
    const CornerPin identity;
    m_pin = CornerPin{reachable(pin.topLeft, identity.topLeft), reachable(pin.topRight, identity.topRight),
                      reachable(pin.bottomRight, identity.bottomRight), reachable(pin.bottomLeft, identity.bottomLeft)};
    update();
}

QRectF CornerPinEditor::frameRect() const
{
    // The frame with its quarter overhang on each side fits the widget less the margins, so
    // a corner at either end of its reach stays on the widget where it can be picked again.
    const double span = kMaxReach - kMinReach;
    const double usableW = std::max(width() - 2 * kMargin, 1.0);
    const double usableH = std::max(height() - 2 * kMargin, 1.0);
    double fw = usableW / span;
    double fh = fw * 9 / 16;
    if (fh * span > usableH) {
        fh = usableH / span;
        fw = fh * 16 / 9;
    }
    fw = std::max(fw, 1.0);
    fh = std::max(fh, 1.0);
    // A 622 by 400 widget leaves 600 by 378; the width gives 400 by 225, whose 337.5 reach in
    // height fits. The frame then starts at x 111, and a corner at -0.25 lands at 111 - 100 = 11,
    // right on the margin.
    return {(width() - fw) / 2, (height() - fh) / 2, fw, fh};
}

QPointF CornerPinEditor::handlePosition(int index) const
{
    const QRectF frame = frameRect();
    const QPointF p = cornersOf(m_pin).at(std::clamp(index, 0, 3));
    return {frame.left() + frame.width() * p.x(), frame.top() + frame.height() * p.y()};
}

QPointF CornerPinEditor::toNormalised(QPointF widgetPoint) const
{
    const QRectF frame = frameRect();
    // frameRect() is at least 1 by 1, so the divisor is not zero even in a tiny widget.
    return {std::clamp((widgetPoint.x() - frame.left()) / frame.width(), kMinReach, kMaxReach),
            std::clamp((widgetPoint.y() - frame.top()) / frame.height(), kMinReach, kMaxReach)};
}

QPointF& CornerPinEditor::corner(int index)
{
    switch (index) {
    case 0:
        return m_pin.topLeft;
    case 1:
        return m_pin.topRight;
    case 2:
        return m_pin.bottomRight;
    default:
        return m_pin.bottomLeft;
    }
}

void CornerPinEditor::mousePressEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    int picked = -1;
    // Shrinks with each nearer handle, so the nearest within the pick distance wins; with none in
    // range the index stays -1.
    double best = kPickDistance;
    // On equal distances the later corner wins.
    for (int i = 0; i < 4; ++i) {
        const QPointF d = handlePosition(i) - pos;
        const double distance = std::hypot(d.x(), d.y());
        if (distance <= best) {
            best = distance;
            picked = i;
        }
    }
    m_dragIndex = picked;
    m_lastPos = pos;
    if (picked >= 0)
        update();
}

void CornerPinEditor::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking delivers moves with no button held; they end here.
    if (m_dragIndex < 0)
        return;
    const QPointF pos = event->position();
    // With Shift the step is taken from the handle's own place: 8 pixels of pointer travel move it
    // 2. Without Shift the handle goes to the pointer itself.
    const QPointF target = event->modifiers().testFlag(Qt::ShiftModifier)
                               ? handlePosition(m_dragIndex) + (pos - m_lastPos) / 4
                               : pos;
    corner(m_dragIndex) = toNormalised(target);
    m_lastPos = pos;
    update();
    emit pinChanged(m_pin);
}

void CornerPinEditor::mouseReleaseEvent(QMouseEvent*)
{
    if (m_dragIndex < 0)
        return;
    // Reset before the signal, so a receiver sees isDragging() false here and true during moves.
    m_dragIndex = -1;
    update();
    emit pinChanged(m_pin);
}

void CornerPinEditor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(QColor(255, 255, 255, 40), 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frameRect());

    QPainterPath quad;
    quad.setFillRule(Qt::OddEvenFill);
    quad.moveTo(handlePosition(0));
    for (int i = 1; i < 4; ++i)
        quad.lineTo(handlePosition(i));
    quad.closeSubpath();
    QColor fill = kPinColour;
    fill.setAlpha(46);
    painter.setPen(QPen(kPinColour, 1.5));
    painter.setBrush(fill);
    painter.drawPath(quad);

    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(kPinColour);
    // Drawn last so the handles lie over the outline and fill.
    for (int i = 0; i < 4; ++i)
        painter.drawEllipse(handlePosition(i), kHandleRadius, kHandleRadius);
}

} // namespace ryx
