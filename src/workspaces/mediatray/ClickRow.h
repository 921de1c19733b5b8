#pragma once

#include <QWidget>

namespace ryx {

// A row that acts on the press of any mouse button, so a right press selects as a left
// one does. The press is taken here and not passed on to the parent; its labels are
// transparent for mouse events, so a press anywhere on the row reaches it.
class ClickRow : public QWidget {
    Q_OBJECT

public:
    explicit ClickRow(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace ryx
