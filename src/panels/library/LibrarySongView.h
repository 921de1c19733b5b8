#pragma once

#include <QListView>
#include <QPoint>

namespace ryx {

// The view of the LIBRARY rows. It keeps no selection of its own (the list keeps one by
// id) and turns presses into what a row of buttons would report: a click on a row, a
// click on its add button, a context-menu request.
class LibrarySongView : public QListView {
    Q_OBJECT

public:
    explicit LibrarySongView(QWidget* parent = nullptr);

signals:
    void rowClicked(int row, Qt::KeyboardModifiers modifiers);
    void addClicked(int row);
    void rowMenuRequested(int row, const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool onAddButton(const QModelIndex& index, const QPoint& pos) const;

    int m_pressedRow = -1;
    bool m_pressedAdd = false;
};

} // namespace ryx
