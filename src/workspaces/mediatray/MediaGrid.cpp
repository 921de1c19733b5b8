/*
 * Limits the grid's drops to URLs dragged in from another program and hands them to the
 * onUrlsDropped callback.
 */
#include "workspaces/mediatray/MediaGrid.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

namespace ryx {

namespace {

// A drag begun by a widget of this program has a non-null source, so it is refused even when it
// carries URLs.
bool takesDrop(const QDropEvent* event)
{
    return event->mimeData() && event->mimeData()->hasUrls() && event->source() == nullptr;
}

} // namespace

MediaGrid::MediaGrid(QWidget* parent) : QListView(parent) {}

void MediaGrid::dragEnterEvent(QDragEnterEvent* event)
{
    if (takesDrop(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MediaGrid::dragMoveEvent(QDragMoveEvent* event)
{
    if (takesDrop(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MediaGrid::dropEvent(QDropEvent* event)
{
    // With no callback set, or one that returns false, the drop is ignored and the drag's source
    // sees it as not taken.
    if (takesDrop(event) && onUrlsDropped && onUrlsDropped(event->mimeData()->urls()))
        event->acceptProposedAction();
    else
        event->ignore();
}

} // namespace ryx
