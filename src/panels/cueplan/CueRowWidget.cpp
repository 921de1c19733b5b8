#include "panels/cueplan/CueRowWidget.h"

#include "panels/PanelColors.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace ryx {

CueRowWidget::CueRowWidget(const QString& cueId, const QString& planId, bool isLive, QWidget* parent)
    : QToolButton(parent)
    , m_cueId(cueId)
    , m_planId(planId)
    , m_isLive(isLive)
{
    setAcceptDrops(true);
}

void CueRowWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPos = event->position().toPoint();
    QToolButton::mousePressEvent(event);
}

void CueRowWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QToolButton::mouseMoveEvent(event);
        return;
    }
    const QPoint moved = event->position().toPoint() - m_pressPos;
    if (moved.manhattanLength() < QApplication::startDragDistance()) {
        QToolButton::mouseMoveEvent(event);
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(makeCueDragData(m_cueId));
    // A drag is no click: the release that ends it must not take the cue live.
    setDown(false);
    const std::function<void(bool)> hook = m_dragHook; // the row may be retired once it returns
    if (hook)
        hook(true);
    drag->exec(Qt::MoveAction);
    if (hook)
        hook(false);
}

void CueRowWidget::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    if (!m_isLive && !m_dropHighlight)
        return;
    QPainter painter(this);
    if (m_isLive) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(rect()), 4, 4);
        painter.save();
        painter.setClipPath(rounded);
        painter.fillRect(QRectF(0, 0, 4, height()), kPanelAccentColor);
        painter.restore();
        painter.setPen(QPen(kPanelAccentColor, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
    }
    if (m_dropHighlight)
        painter.fillRect(QRect(0, 0, width(), 2), kPanelAccentColor);
}

void CueRowWidget::dragEnterEvent(QDragEnterEvent* event)
{
    const std::optional<QString> id = droppableCueId(event->mimeData(), m_exists);
    if (!id) {
        event->ignore();
        return;
    }
    // The row's own cue is taken too (without a line): left to the section behind it, a
    // release on the row it started from would move the cue to the section's end.
    setDropHighlight(*id != m_cueId);
    event->acceptProposedAction();
}

void CueRowWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (droppableCueId(event->mimeData(), m_exists))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CueRowWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    setDropHighlight(false);
    QToolButton::dragLeaveEvent(event);
}

void CueRowWidget::dropEvent(QDropEvent* event)
{
    setDropHighlight(false);
    const std::optional<QString> id = droppableCueId(event->mimeData(), m_exists);
    if (!id) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The handler rebuilds the plan, which retires this row; nothing of it is used after.
    if (*id != m_cueId && m_onDrop)
        m_onDrop(*id, m_cueId, m_planId);
}

void CueRowWidget::setDropHighlight(bool on)
{
    if (m_dropHighlight == on)
        return;
    m_dropHighlight = on;
    update();
}

} // namespace ryx
