/*
 * Turns a vertical drag into pixel distances from the press point and paints a hairline with a
 * rounded handle over it.
 */
#include "workspaces/mediatray/TrayGrip.h"

#include <QMouseEvent>
#include <QPainter>

namespace ryx {

TrayGrip::TrayGrip(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(8);
    setCursor(Qt::SizeVerCursor);
}

void TrayGrip::mousePressEvent(QMouseEvent* event)
{
    // Global, because the grip may move with the edge it resizes and local positions would shift
    // under the pointer.
    pressY = event->globalPosition().y();
    dragging = true;
    event->accept();
}

void TrayGrip::mouseMoveEvent(QMouseEvent* event)
{
    // Negative upwards: pressed at 500 and moved to 470 gives -30.
    if (dragging && onDrag)
        onDrag(static_cast<int>(event->globalPosition().y() - pressY));
    event->accept();
}

void TrayGrip::mouseReleaseEvent(QMouseEvent* event)
{
    // A press and release without a move still reports, so the height is written as shown.
    if (dragging && onRelease)
        onRelease();
    dragging = false;
    event->accept();
}

void TrayGrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(0, height() / 2, width(), 1), QColor(42, 42, 42));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 71));
    // Centred: in a 200x8 grip the handle spans x 78 to 122 and y 2 to 6.
    painter.drawRoundedRect(QRectF((width() - 44) / 2.0, height() / 2.0 - 2.0, 44.0, 4.0), 2.0, 2.0);
}

} // namespace ryx
