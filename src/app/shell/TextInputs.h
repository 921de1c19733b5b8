#pragma once

class QMouseEvent;
class QObject;

namespace ryx {

// A widget that takes typed text or steps a value with the arrow keys: a line edit, text
// edit, plain text edit, spin box or combo box (or a subclass of one).
bool isTextInput(const QObject* object);

// On a left-button press outside any text input, outside dialogs and pop-ups, the text
// input that has the focus gives it up on the next turn of the event loop, so the
// transport keys work again after the operator clicks away from a search field. The press
// itself is left alone.
void clearFocusOnOutsideClick(QObject* pressed, const QMouseEvent& press);

} // namespace ryx
