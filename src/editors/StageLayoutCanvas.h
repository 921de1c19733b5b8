#pragma once

#include "model/screens/StageElement.h"
#include "model/screens/StageLayout.h"

#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QWidget>

namespace ryx {

// The stage layout editor's drawing surface: the layout as the stage display paints it, with
// sample values, and over it every slot's frame, the selection and the corner handles.
// Slots are picked, moved and resized with the mouse; their properties are edited elsewhere,
// in place through selectedElement().
class StageLayoutCanvas : public QWidget {
    Q_OBJECT

public:
    explicit StageLayoutCanvas(QWidget* parent = nullptr);

    // Replaces the layout and clears the selection; emits selectionChanged(-1), not changed.
    void setLayout(const StageLayout& layout);
    const StageLayout& layout() const { return m_layout; }

    // Appends on top and selects it; emits selectionChanged, then changed.
    void addElement(const StageElement& element);
    // The primary selection for editing in place; null when there is none. The caller
    // repaints and, for a finished edit, emits changed.
    StageElement* selectedElement();
    int selectedIndex() const { return m_selected; }
    QSet<int> multiSelection() const { return m_multiSelection; }
    // Deletes the multi-selection when there is one, else the primary selection.
    void deleteSelected();

    // Where the layout's canvas sits in the widget, and a slot's frame there.
    QRectF canvasRect() const;
    QRectF elementRect(const StageElement& element) const;
    QPointF toCanvasPoint(const QPointF& widgetPoint) const;
    // The primary selection's corner within 10 pixels: 0 top-left, 1 top-right,
    // 2 bottom-left, 3 bottom-right; -1 for none.
    int handleAt(const QPointF& widgetPoint) const;

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override;

signals:
    void selectionChanged(int index);
    // The user changed the layout's content: a finished drag, an added or deleted slot, or a
    // finished inspector edit (emitted by the editor on the canvas's behalf).
    void changed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int elementAt(const QPointF& widgetPoint) const;
    bool selectionValid() const;

    StageLayout m_layout;
    int m_selected = -1;
    QSet<int> m_multiSelection;
    bool m_dragging = false;
    int m_dragHandle = -1;
    QPointF m_dragStart;
    QRectF m_dragStartFrame;
    bool m_dragMoved = false;
};

} // namespace ryx
