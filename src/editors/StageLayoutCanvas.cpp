/*
 * Draws a stage layout scaled into the widget and lets the mouse pick, move and resize its
 * elements. Pointer positions pass through toCanvasPoint into the layout's own units, drags edit
 * the frames in m_layout there, and elementRect maps them back to widget pixels for painting and
 * hit tests. A press records the pointer and the frame, moves recompute the frame from that
 * record, and the release announces the edit through changed. m_selected and m_multiSelection hold
 * indices into m_layout.objects, so code that removes objects has to reset both.
 */
#include "editors/StageLayoutCanvas.h"

#include "render/stage/StageLayoutPainting.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QColor kSelection(200, 16, 46);
// Reach and radius are widget pixels, independent of the layout's scale; the minimum width and
// height below are canvas units.
constexpr double kHandleReach = 10;
constexpr double kHandleRadius = 4;
constexpr double kMinWidth = 40;
constexpr double kMinHeight = 30;
// Marks further out than this are off any screen; a damaged frame (1e300) must not reach the
// rasteriser's integer arithmetic.
constexpr double kMarkLimit = 1e6;

// Zero, negative, infinite and NaN sizes all yield the fallback, since NaN fails the comparison
// too. Callers divide by the result, so it must stay positive.
double extent(double value, double fallback)
{
    return value > 0 && std::isfinite(value) ? value : fallback;
}

double bounded(double value)
{
    return std::isnan(value) ? 0.0 : std::clamp(value, -kMarkLimit, kMarkLimit);
}

QRectF boundedRect(const QRectF& rect)
{
    return QRectF(QPointF(bounded(rect.left()), bounded(rect.top())),
                  QPointF(bounded(rect.right()), bounded(rect.bottom())));
}

// The order is the handle numbering: mouseMoveEvent takes 1 and 3 as the right side, 0 and 1 as
// the top.
std::array<QPointF, 4> corners(const QRectF& rect)
{
    return {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()};
}

QPen markPen(const QColor& color, double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(color, width, style, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

} // namespace

StageLayoutCanvas::StageLayoutCanvas(QWidget* parent)
    : QWidget(parent)
{
    setMinimumHeight(300);
    setCursor(Qt::ArrowCursor);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Without tracking, move events arrive only while a button is held, and hovering over a handle
    // could not change the cursor.
    setMouseTracking(true);
}

void StageLayoutCanvas::setLayout(const StageLayout& layout)
{
    m_layout = layout;
    // State tied to the old objects is reset before the signal, so a listener calling
    // selectedElement gets null.
    m_selected = -1;
    m_multiSelection.clear();
    m_dragging = false;
    m_dragHandle = -1;
    update();
    emit selectionChanged(-1);
}

void StageLayoutCanvas::addElement(const StageElement& element)
{
    m_layout.objects.append(element);
    m_selected = int(m_layout.objects.size()) - 1;
    update();
    emit selectionChanged(m_selected);
    emit changed();
}

bool StageLayoutCanvas::selectionValid() const
{
    return m_selected >= 0 && m_selected < m_layout.objects.size();
}

StageElement* StageLayoutCanvas::selectedElement()
{
    return selectionValid() ? &m_layout.objects[m_selected] : nullptr;
}

void StageLayoutCanvas::deleteSelected()
{
    // Otherwise the release after a deletion in mid-drag could emit changed a second time.
    m_dragging = false;
    if (m_multiSelection.isEmpty()) {
        if (!selectionValid())
            return;
        m_layout.objects.removeAt(m_selected);
        m_selected = -1;
        update();
        emit selectionChanged(-1);
        emit changed();
        return;
    }
    QList<int> indices(m_multiSelection.begin(), m_multiSelection.end());
    // Highest index first, since each removal shifts the later ones down: deleting 1 and 3 in
    // rising order would take out the element that began at 4.
    std::sort(indices.begin(), indices.end(), std::greater<int>());
    for (int index : indices) {
        if (index >= 0 && index < m_layout.objects.size())
            m_layout.objects.removeAt(index);
    }
    m_multiSelection.clear();
    m_selected = -1;
    emit selectionChanged(-1);
    emit changed();
    update();
}

QRectF StageLayoutCanvas::canvasRect() const
{
    const double cw = extent(m_layout.canvasWidth, 1920);
    const double ch = extent(m_layout.canvasHeight, 1080);
    const double w = width();
    const double h = height();
    // The smaller scale fits the whole canvas, and the spare room is split into equal margins. A
    // 960 by 600 widget with a 1920 by 1080 canvas gives min(0.556, 0.5) = 0.5, so the area is 960
    // by 540 at (0, 30).
    const double s = std::min(h / ch, w / cw);
    return QRectF((w - s * cw) / 2, (h - s * ch) / 2, s * cw, s * ch);
}

QRectF StageLayoutCanvas::elementRect(const StageElement& element) const
{
    const double cw = extent(m_layout.canvasWidth, 1920);
    const double ch = extent(m_layout.canvasHeight, 1080);
    const QRectF area = canvasRect();
    const QRectF& f = element.frame;
    return QRectF(area.left() + area.width() * f.x() / cw, area.top() + area.height() * f.y() / ch,
                  area.width() * f.width() / cw, area.height() * f.height() / ch);
}

QPointF StageLayoutCanvas::toCanvasPoint(const QPointF& p) const
{
    const double cw = extent(m_layout.canvasWidth, 1920);
    const double ch = extent(m_layout.canvasHeight, 1080);
    const QRectF area = canvasRect();
    if (!(area.width() > 0) || !(area.height() > 0))
        return {};
    return {(p.x() - area.left()) / area.width() * cw, (p.y() - area.top()) / area.height() * ch};
}

int StageLayoutCanvas::handleAt(const QPointF& p) const
{
    if (!selectionValid())
        return -1;
    const auto points = corners(elementRect(m_layout.objects[m_selected]));
    for (int i = 0; i < 4; ++i) {
        if (std::hypot(points[i].x() - p.x(), points[i].y() - p.y()) <= kHandleReach)
            return i;
    }
    return -1;
}

int StageLayoutCanvas::elementAt(const QPointF& p) const
{
    // Later objects lie on top, so searching from the end yields the uppermost of overlapping
    // elements.
    for (int i = int(m_layout.objects.size()) - 1; i >= 0; --i) {
        if (elementRect(m_layout.objects[i]).contains(p))
            return i;
    }
    return -1;
}

QSize StageLayoutCanvas::sizeHint() const
{
    return {640, 360};
}

int StageLayoutCanvas::heightForWidth(int width) const
{
    return width * 9 / 16;
}

bool StageLayoutCanvas::hasHeightForWidth() const
{
    return true;
}

void StageLayoutCanvas::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    // Handles come before elements: they reach up to 10 pixels outside the frame, where a plain
    // hit test would pick a neighbour or drop the selection.
    const int handle = handleAt(p);
    if (handle >= 0) {
        m_dragging = true;
        m_dragHandle = handle;
        m_dragMoved = false;
        m_dragStart = toCanvasPoint(p);
        m_dragStartFrame = m_layout.objects[m_selected].frame;
        return;
    }
    const int hit = elementAt(p);
    if (hit >= 0 && (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        // remove returns false when the index was not in the set, which makes this a toggle. This
        // branch starts no drag.
        if (!m_multiSelection.remove(hit))
            m_multiSelection.insert(hit);
        m_selected = hit;
        emit selectionChanged(hit);
    } else {
        m_multiSelection.clear();
        m_selected = hit;
        emit selectionChanged(hit);
        if (hit >= 0) {
            m_dragging = true;
            m_dragHandle = -1;
            m_dragMoved = false;
            m_dragStart = toCanvasPoint(p);
            m_dragStartFrame = m_layout.objects[hit].frame;
        }
    }
    update();
}

void StageLayoutCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pointer = event->position();
    if (!m_dragging) {
        setCursor(handleAt(pointer) >= 0 ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
        return;
    }
    if (!selectionValid())
        return;
    const QPointF p = toCanvasPoint(pointer);
    const double dx = p.x() - m_dragStart.x();
    const double dy = p.y() - m_dragStart.y();
    // Offsets are in canvas units: 1.5 across and 1 down sum to 2.5 and count as a move. The flag
    // then stays set even if the pointer returns.
    if (!m_dragMoved && std::abs(dx) + std::abs(dy) > 2)
        m_dragMoved = true;

    // Each move applies the total offset to the frame as it was at the press, so clamping in one
    // move does not distort the next.
    QRectF frame = m_dragStartFrame;
    if (m_dragHandle < 0) {
        frame.translate(dx, dy);
        // Keeps the element on the canvas: 400 wide on 1920 stops at x = 1520. For a frame wider
        // than the canvas the inner result is negative, and the outer max pins it to 0.
        const double x = std::max(0.0, std::min(m_layout.canvasWidth - frame.width(), frame.x()));
        const double y = std::max(0.0, std::min(m_layout.canvasHeight - frame.height(), frame.y()));
        frame.moveTo(x, y);
    } else {
        double left = frame.left();
        double top = frame.top();
        double right = frame.right();
        double bottom = frame.bottom();
        const bool rightSide = m_dragHandle == 1 || m_dragHandle == 3;
        const bool topSide = m_dragHandle == 0 || m_dragHandle == 1;
        (rightSide ? right : left) += dx;
        (topSide ? top : bottom) += dy;
        // The dragged edge gives way and the opposite one stays put: left 100 and right 300,
        // pulled by -190 on the right, leave a width of 10, so right becomes 140.
        if (right - left < kMinWidth) {
            if (rightSide)
                right = left + kMinWidth;
            else
                left = right - kMinWidth;
        }
        if (bottom - top < kMinHeight) {
            if (topSide)
                top = bottom - kMinHeight;
            else
                bottom = top + kMinHeight;
        }
        frame = QRectF(left, top, right - left, bottom - top);
    }
    m_layout.objects[m_selected].frame = frame;
    update();
}

void StageLayoutCanvas::mouseReleaseEvent(QMouseEvent*)
{
    // Has to be read before the flags are reset. A click without movement announces nothing.
    const bool finished = m_dragging && m_dragMoved;
    m_dragging = false;
    m_dragHandle = -1;
    if (finished)
        emit changed();
}

void StageLayoutCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    paintStageLayout(painter, canvasRect(), m_layout, sampleStageText, {});

    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = kSelection;
    for (int i = 0; i < m_layout.objects.size(); ++i) {
        const QRectF r = boundedRect(elementRect(m_layout.objects[i]));
        // The primary selection is tested before the set, so an element in both gets the solid
        // outline and handles, not the dashes.
        if (i == m_selected) {
            fill.setAlpha(28);
            painter.setPen(markPen(kSelection, 1.5));
            painter.setBrush(fill);
            painter.drawRect(r);
            painter.setPen(markPen(Qt::white, 1));
            painter.setBrush(kSelection);
            for (const QPointF& corner : corners(r))
                painter.drawEllipse(corner, kHandleRadius, kHandleRadius);
        } else if (m_multiSelection.contains(i)) {
            fill.setAlpha(20);
            painter.setPen(markPen(kSelection, 1.5, Qt::DashLine));
            painter.setBrush(fill);
            painter.drawRect(r);
        } else {
            painter.setPen(markPen(QColor(255, 255, 255, 40), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r);
        }
    }
}

} // namespace ryx
