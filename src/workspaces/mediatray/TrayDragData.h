#pragma once

#include <QMimeData>
#include <QString>

class QDropEvent;

namespace ryx {

// The mime data of every drag the media tray starts: its payload is the plain text
// ("playlist:<id>", "asset:<id>", "playlist-item:<playlist>:<asset>"). Drops take the text
// only from a drag started in this program, so the same text dragged in from another
// program is never taken for one of the tray's drags.
class TrayDragData : public QMimeData {
    Q_OBJECT

public:
    explicit TrayDragData(const QString& text);
    ~TrayDragData() override;
};

// A new TrayDragData carrying the text; the drag that gets it owns it.
QMimeData* makeTrayDragData(const QString& text);
// The text of a drag the tray started in this program; empty for any other mime data.
QString trayDragText(const QMimeData* mime);
// The text of a drag started in this program: its mime data is a TrayDragData, or the
// event names a source object, which only drags from this program have. Empty otherwise.
QString trayDragText(const QDropEvent* event);

} // namespace ryx
