#pragma once

#include "panels/cueplan/CueDragPayload.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace ryx {

// The body of one cue-plan section: a cue dropped on it, between or below the rows,
// joins the section (appended to a plan, or moved to the end of the running order).
class SectionDropWidget : public QWidget {
    Q_OBJECT

public:
    using DropHandler = std::function<void(const QString& cueId, const QString& planId)>;

    explicit SectionDropWidget(const QString& planId, QWidget* parent = nullptr);

    QString planId() const { return m_planId; }
    void setDropHandler(DropHandler handler) { m_onDrop = std::move(handler); }
    void setCueExistsCheck(CueExistsCheck check) { m_exists = std::move(check); }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QString m_planId;
    DropHandler m_onDrop;
    CueExistsCheck m_exists;
};

} // namespace ryx
