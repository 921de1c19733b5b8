#pragma once

#include "panels/cueplan/CueDragPayload.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QToolButton>

#include <functional>

namespace ryx {

// What a cue row shows, fixed when the plan builds it.
struct CueRowLook {
    QString position; // the running-order position, "%02d"
    int kind = 5;     // the CueKind value
    QString title;
    QString note;     // the operator note; empty: no note icon
    int slideCount = 0;
    bool selected = false;    // checkmark instead of chevron
    bool expanded = false;    // the chevron points down and the cue's slides show below
    bool highlighted = false; // selected or the current cue: the blue background
};

// One cue of the cue plan: a button that starts a drag of its cue, takes drops of other
// cues (the dragged cue lands just before this one), and paints its whole content itself
// (marker, position, kind icon, title, note icon, slide count, LIVE badge, delete icon):
// a plan of a hundred cues is rebuilt on every change, and a widget per caption would
// cost several frames. Its state is fixed when it is built.
class CueRowWidget : public QToolButton {
    Q_OBJECT

public:
    using DropHandler = std::function<void(const QString& draggedId, const QString& targetId, const QString& planId)>;

    CueRowWidget(const QString& cueId, const QString& planId, bool isLive, QWidget* parent = nullptr);

    QString cueId() const { return m_cueId; }
    QString planId() const { return m_planId; }
    bool isLive() const { return m_isLive; }
    bool showsDropLine() const { return m_dropHighlight; }
    const CueRowLook& look() const { return m_look; }
    void setLook(const CueRowLook& look);

    void setDropHandler(DropHandler handler) { m_onDrop = std::move(handler); }
    void setCueExistsCheck(CueExistsCheck check) { m_exists = std::move(check); }
    // Told true before the row's drag runs and false after. The drag loop delivers the
    // drop, whose rebuild must not delete this row while its drag is still on the stack.
    void setDragHook(std::function<void(bool running)> hook) { m_dragHook = std::move(hook); }
    // Run by a click on the row's delete icon, which is no click on the row.
    void setDeleteHandler(std::function<void()> handler) { m_onDelete = std::move(handler); }

    // Run by a click on the row's chevron, which opens or closes the row and is no click
    // on the row either.
    void setExpandHandler(std::function<void()> handler) { m_onExpand = std::move(handler); }

    // Where the delete icon and the note icon sit (the note's is empty without a note), and
    // the chevron's target (empty while the row shows its checkmark).
    QRect deleteRect() const;
    QRect chevronRect() const;
    QRect noteRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct Parts {
        QRect marker, position, kind, title, note, count, badge, remove;
    };
    Parts parts() const;
    void setDropHighlight(bool on);

    QString m_cueId;
    QString m_planId;
    bool m_isLive = false;
    CueRowLook m_look;
    DropHandler m_onDrop;
    CueExistsCheck m_exists;
    std::function<void(bool running)> m_dragHook;
    std::function<void()> m_onDelete;
    std::function<void()> m_onExpand;
    QPoint m_pressPos;
    // The icon a left press began on: its release runs the icon's handler, not the row's click.
    enum class PressedIcon { None, Delete, Chevron };
    QRect iconRect(PressedIcon icon) const;
    PressedIcon m_pressedIcon = PressedIcon::None;
    bool m_dropHighlight = false;
};

} // namespace ryx
