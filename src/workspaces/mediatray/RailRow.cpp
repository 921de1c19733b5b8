/*
 * Turns Qt's mouse, menu and drag events on a row into calls to the owner's callbacks. A press
 * stores its position; a release then reports a click, or a move far enough starts a drag.
 * Incoming drags are offered to canAccept until onDrop takes or refuses them, with onHighlight
 * following the pointer.
 */
#include "workspaces/mediatray/RailRow.h"

#include "workspaces/mediatray/TrayDragData.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMouseEvent>

namespace ryx {

RailRow::RailRow(QWidget* parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
    // A QWidget subclass paints no style sheet background without this.
    setAttribute(Qt::WA_StyledBackground);
}

RailRow::~RailRow() = default;

void RailRow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressPos = event->position().toPoint();
        pressed = true;
    }
    event->accept();
}

void RailRow::mouseReleaseEvent(QMouseEvent* event)
{
    // The press must have begun on this row and the release must land inside it, so sliding off
    // cancels the click.
    const bool click = pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed = false;
    if (click && onClick)
        onClick();
    event->accept();
}

void RailRow::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed || dragText.isEmpty())
        return;
    // With a start distance of 10, moving by (6, 3) gives 9 and waits; (6, 4) starts the drag.
    if ((event->position().toPoint() - pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    // Cleared first, so the release that ends the drag is no click and later moves start no second
    // drag.
    pressed = false;
    // The drag's source is the tray, so the rows may be rebuilt while it runs.
    auto* drag = new QDrag(tray ? tray : this);
    drag->setMimeData(makeTrayDragData(dragText));
    drag->setPixmap(grab());
    // Runs a nested event loop; the row may be gone afterwards, so nothing may touch it below.
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

void RailRow::contextMenuEvent(QContextMenuEvent* event)
{
    if (onContextMenu)
        onContextMenu(event->globalPos());
    event->accept();
}

void RailRow::dragEnterEvent(QDragEnterEvent* event)
{
    if (canAccept && canAccept(event)) {
        event->acceptProposedAction();
        if (onHighlight)
            onHighlight(true);
    } else {
        event->ignore();
    }
}

void RailRow::dragMoveEvent(QDragMoveEvent* event)
{
    if (canAccept && canAccept(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void RailRow::dragLeaveEvent(QDragLeaveEvent* event)
{
    if (onHighlight)
        onHighlight(false);
    event->accept();
}

void RailRow::dropEvent(QDropEvent* event)
{
    // Qt sends no leave event after a drop, so the highlight is ended here.
    if (onHighlight)
        onHighlight(false);
    if (onDrop && onDrop(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

} // namespace ryx
