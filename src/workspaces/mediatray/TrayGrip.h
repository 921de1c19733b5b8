#pragma once

#include <QWidget>

#include <functional>

namespace ryx {

// The strip along the media tray's top edge that resizes it. It reports how far the
// pointer has moved since the press and when the button is let go; the tray decides what
// the distance means. Unset callbacks are skipped.
class TrayGrip : public QWidget {
public:
    explicit TrayGrip(QWidget* parent = nullptr);

    std::function<void(int distance)> onDrag;
    std::function<void()> onRelease;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    double pressY = 0.0; // global, of the last press
    bool dragging = false;
};

} // namespace ryx
