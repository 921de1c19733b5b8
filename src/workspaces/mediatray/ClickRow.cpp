/*
 * Reports a press at once through clicked(), without waiting for the release.
 */
#include "workspaces/mediatray/ClickRow.h"

#include <QMouseEvent>

namespace ryx {

ClickRow::ClickRow(QWidget* parent)
    : QWidget(parent)
{
    // Without this a QWidget subclass does not paint its style sheet background.
    setAttribute(Qt::WA_StyledBackground);
}

void ClickRow::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit clicked();
}

} // namespace ryx
