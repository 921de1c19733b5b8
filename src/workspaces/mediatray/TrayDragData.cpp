/*
 * Recognises the tray's drags by the class of their mime data: text from another program arrives
 * in a different QMimeData and reads as empty.
 */
#include "workspaces/mediatray/TrayDragData.h"

#include <QDropEvent>

namespace ryx {

TrayDragData::TrayDragData(const QString& text)
{
    setText(text);
}

TrayDragData::~TrayDragData() = default;

QMimeData* makeTrayDragData(const QString& text)
{
    return new TrayDragData(text);
}

QString trayDragText(const QMimeData* mime)
{
    return qobject_cast<const TrayDragData*>(mime) ? mime->text() : QString();
}

QString trayDragText(const QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (!mime)
        return {};
    // With a source object the class no longer matters, so other drags within the program give
    // their text too.
    return event->source() ? mime->text() : trayDragText(mime);
}

} // namespace ryx
