#pragma once

#include <QListView>
#include <QList>
#include <QUrl>

#include <functional>

namespace ryx {

// The media tray's grid of tiles. Tiles drag out as text; only files from outside the
// program are taken in, so tiles and rail rows can never be dropped back onto it.
class MediaGrid : public QListView {
    Q_OBJECT
public:
    explicit MediaGrid(QWidget* parent = nullptr);

    // The import of files dropped from outside; true when taken.
    std::function<bool(const QList<QUrl>& urls)> onUrlsDropped;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

} // namespace ryx
