/*
 * Takes cue drags over a section's body and hands the dropped cue's id, with the section's plan
 * id, to the handler. Enter, move and drop run the same payload test, so they agree on what may
 * land here.
 */
#include "panels/cueplan/SectionDropWidget.h"

#include <QDragEnterEvent>
#include <QDropEvent>

namespace ryx {

SectionDropWidget::SectionDropWidget(const QString& planId, QWidget* parent)
    : QWidget(parent)
    , m_planId(planId)
{
    setAcceptDrops(true);
}

void SectionDropWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (droppableCueId(event->mimeData(), m_exists))
        event->acceptProposedAction();
    else
        event->ignore();
}

void SectionDropWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (droppableCueId(event->mimeData(), m_exists))
        event->acceptProposedAction();
    else
        event->ignore();
}

void SectionDropWidget::dropEvent(QDropEvent* event)
{
    const std::optional<QString> id = droppableCueId(event->mimeData(), m_exists);
    if (!id) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Without a handler the drop is still accepted but changes nothing.
    if (m_onDrop)
        m_onDrop(*id, m_planId);
}

} // namespace ryx
