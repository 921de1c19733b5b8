#include "workspaces/mediatray/TrayDragData.h"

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

} // namespace ryx
