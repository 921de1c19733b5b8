/*
 * Calls onEscape through a local copy, so a callback that clears it is not destroyed while
 * running; without one, Escape goes to QLineEdit.
 */
#include "workspaces/mediatray/RenameEdit.h"

#include <QKeyEvent>

namespace ryx {

RenameEdit::RenameEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

RenameEdit::~RenameEdit() = default;

void RenameEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && onEscape) {
        event->accept();
        const auto escape = onEscape; // the call may clear onEscape
        escape();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace ryx
