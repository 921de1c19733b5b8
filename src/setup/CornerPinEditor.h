#pragma once

#include "model/screens/CornerPin.h"

#include <QPointF>
#include <QRectF>
#include <QWidget>

namespace ryx {

// Four draggable handles over a 16:9 reference frame, one per corner of an output's
// picture, each reaching a quarter of the picture beyond every edge. Shift while dragging
// moves a handle a quarter of the pointer's movement. GUI thread only.
class CornerPinEditor : public QWidget {
    Q_OBJECT

public:
    explicit CornerPinEditor(QWidget* parent = nullptr);
    ~CornerPinEditor() override;

    // Replaces the corners without a signal; a stored value beyond the handles' reach (or
    // no number) is shown at the nearest reachable place, or at its identity corner.
    void setPin(const CornerPin& pin);
    CornerPin pin() const { return m_pin; }
    // From a press on a handle to the release.
    bool isDragging() const { return m_dragIndex >= 0; }

    // The reference frame, and a corner's place (0 topLeft .. 3 bottomLeft) on the widget.
    QRectF frameRect() const;
    QPointF handlePosition(int index) const;

    static constexpr double kHandleRadius = 7;
    static constexpr double kPickDistance = 14;

signals:
    void pinChanged(const ryx::CornerPin& pin);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF toNormalised(QPointF widgetPoint) const;
    QPointF& corner(int index);

    CornerPin m_pin;
    int m_dragIndex = -1;
    QPointF m_lastPos;
};

} // namespace ryx
