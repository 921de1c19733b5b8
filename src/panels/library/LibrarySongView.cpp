#include "panels/library/LibrarySongView.h"

#include "panels/library/LibrarySongDelegate.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

namespace ryx {

LibrarySongView::LibrarySongView(QWidget* parent)
    : QListView(parent)
{
    // A library of thousands is laid out a batch at a time while the event loop runs, so
    // a keystroke waits only for the first rows; the list's height is known beforehand.
    setLayoutMode(QListView::Batched);
    setBatchSize(100);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(false);
    setStyleSheet(QStringLiteral("QListView{background:transparent;border:none;}"));
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(Qt::PointingHandCursor);
}

bool LibrarySongView::onAddButton(const QModelIndex& index, const QPoint& pos) const
{
    return index.isValid() && LibrarySongDelegate::layout(visualRect(index), index).add.contains(pos);
}

void LibrarySongView::mousePressEvent(QMouseEvent* event)
{
    m_pressedRow = -1;
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && LibrarySongDelegate::layout(visualRect(index), index).card.contains(event->position().toPoint())) {
        m_pressedRow = index.row();
        m_pressedAdd = onAddButton(index, event->position().toPoint());
    }
    event->accept();
}

void LibrarySongView::mouseMoveEvent(QMouseEvent* event)
{
    event->accept(); // rows start no drag and select nothing by sweeping
}

void LibrarySongView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click is a press like any other; its release clicks again.
    mousePressEvent(event);
}

void LibrarySongView::mouseReleaseEvent(QMouseEvent* event)
{
    const int pressed = m_pressedRow;
    m_pressedRow = -1;
    if (event->button() != Qt::LeftButton || pressed < 0) {
        event->ignore();
        return;
    }
    event->accept();
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    // Like a button: released where it was pressed, or nothing.
    if (!index.isValid() || index.row() != pressed || !LibrarySongDelegate::layout(visualRect(index), index).card.contains(pos))
        return;
    if (m_pressedAdd) {
        if (onAddButton(index, pos))
            emit addClicked(index.row());
        return;
    }
    emit rowClicked(index.row(), event->modifiers());
}

void LibrarySongView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid() || !LibrarySongDelegate::layout(visualRect(index), index).card.contains(event->pos())) {
        event->ignore();
        return;
    }
    event->accept();
    emit rowMenuRequested(index.row(), event->globalPos());
}

} // namespace ryx
