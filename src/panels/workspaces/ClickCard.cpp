#include "panels/workspaces/ClickCard.h"

#include <QMouseEvent>

namespace ryx::detail {

ClickCard::~ClickCard() = default;

void ClickCard::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()) || !onClick)
        return;
    // A copy: the handler may replace or clear onClick while it runs.
    const std::function<void()> handler = onClick;
    handler();
}

} // namespace ryx::detail
