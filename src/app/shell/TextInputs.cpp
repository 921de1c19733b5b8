#include "app/shell/TextInputs.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

namespace ryx {

bool isTextInput(const QObject* object)
{
    return qobject_cast<const QLineEdit*>(object) || qobject_cast<const QTextEdit*>(object)
        || qobject_cast<const QPlainTextEdit*>(object) || qobject_cast<const QAbstractSpinBox*>(object)
        || qobject_cast<const QComboBox*>(object);
}

void clearFocusOnOutsideClick(QObject* pressed, const QMouseEvent& press)
{
    if (press.button() != Qt::LeftButton)
        return;
    QWidget* focus = QApplication::focusWidget();
    if (!isTextInput(focus))
        return;
    // Presses reach the application first through the window's handle, not a widget.
    auto* widget = qobject_cast<QWidget*>(pressed);
    if (!widget)
        return;
    const QWidget* window = widget->window();
    if (qobject_cast<const QDialog*>(window) || window->windowType() == Qt::Popup)
        return;
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (isTextInput(w))
            return;
    }
    // Left until the press has been handled: a click on a control that takes the focus
    // itself moves it there first, and then there is nothing to clear.
    QTimer::singleShot(0, focus, [focus] {
        if (focus->hasFocus())
            focus->clearFocus();
    });
}

} // namespace ryx
