#pragma once

#include "panels/cueplan/CueDragPayload.h"

#include <QPoint>
#include <QString>
#include <QToolButton>

#include <functional>

namespace ryx {

// One cue of the cue plan: a button that starts a drag of its cue, takes drops of other
// cues (the dragged cue lands just before this one) and paints the live bar and the drop
// line. Its state is fixed when it is built; the plan rebuilds it on every change.
class CueRowWidget : public QToolButton {
    Q_OBJECT

public:
    using DropHandler = std::function<void(const QString& draggedId, const QString& targetId, const QString& planId)>;

    CueRowWidget(const QString& cueId, const QString& planId, bool isLive, QWidget* parent = nullptr);

    QString cueId() const { return m_cueId; }
    QString planId() const { return m_planId; }
    bool isLive() const { return m_isLive; }
    bool showsDropLine() const { return m_dropHighlight; }

    void setDropHandler(DropHandler handler) { m_onDrop = std::move(handler); }
    void setCueExistsCheck(CueExistsCheck check) { m_exists = std::move(check); }
    // Told true before the row's drag runs and false after. The drag loop delivers the
    // drop, whose rebuild must not delete this row while its drag is still on the stack.
    void setDragHook(std::function<void(bool running)> hook) { m_dragHook = std::move(hook); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setDropHighlight(bool on);

    QString m_cueId;
    QString m_planId;
    bool m_isLive = false;
    DropHandler m_onDrop;
    CueExistsCheck m_exists;
    std::function<void(bool running)> m_dragHook;
    QPoint m_pressPos;
    bool m_dropHighlight = false;
};

} // namespace ryx
