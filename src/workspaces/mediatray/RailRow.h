#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>

class QDropEvent;

namespace ryx {

// A row of the media tray's playlist rail, and the empty drop area under the rows. What a
// click, a menu request or a drop does is the owner's business, handed in as callbacks; an
// empty callback makes its event do nothing.
class RailRow : public QWidget {
    Q_OBJECT

public:
    explicit RailRow(QWidget* parent = nullptr);
    ~RailRow() override;

    std::function<void()> onClick;                         // a completed left click
    std::function<void(const QPoint&)> onContextMenu;      // global position
    std::function<bool(const QDropEvent*)> canAccept;      // may this drag be dropped here
    std::function<bool(const QDropEvent*)> onDrop;         // true when the drop is taken
    std::function<void(bool)> onHighlight;                 // a drag hovers (true) or left
    QString dragText;          // what a drag from this row carries; empty: not draggable
    QObject* tray = nullptr;   // the source object of drags started here
    QPoint pressPos;
    bool pressed = false;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

} // namespace ryx
