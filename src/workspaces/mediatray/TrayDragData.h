#pragma once

#include <QMimeData>
#include <QString>

namespace ryx {

// The mime data of every drag the media tray starts: its payload is the plain text
// ("playlist:<id>", "asset:<id>", "playlist-item:<playlist>:<asset>"). Drops read the text
// only from this class, so the same text dragged in from another program, which arrives
// as the platform's own mime data, is never taken for one of the tray's drags.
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

} // namespace ryx
