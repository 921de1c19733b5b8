/*
 * Adds an eye action to a line edit and keeps the whole reveal state in that action's checked
 * flag. The toggled handler alone changes echo mode, icon and tooltip, so both ways of hiding, the
 * end of editing and the loss of focus, merely uncheck the action.
 */
#include "render/widgets/PasswordReveal.h"

#include "render/widgets/TintedSvg.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Qt 6 sends editingFinished on focus loss only after an edit, so revealing and then
// tabbing away would leave the password readable; the focus loss itself hides it.
class HideOnFocusOut : public QObject {
public:
    // Owned by the action it unchecks, so the pointer stays valid for the filter's lifetime.
    explicit HideOnFocusOut(QAction* action)
        : QObject(action)
        , action_(action)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && action_->isChecked())
            action_->setChecked(false);
        // The event is only observed; the line edit still handles its own focus loss.
        return QObject::eventFilter(watched, event);
    }

private:
    QAction* action_;
};

} // namespace

void addPasswordRevealAction(QLineEdit* lineEdit)
{
    if (!lineEdit)
        return;
    const QColor tint(255, 255, 255, 170);
    const QIcon shown = tintedSvgIcon(u"eye"_s, tint, 14);
    const QIcon hidden = tintedSvgIcon(u"eye.slash"_s, tint, 14);

    QAction* action = lineEdit->addAction(hidden, QLineEdit::TrailingPosition);
    // Toggled fires only on a change, so the echo mode is untouched until the first click: the
    // line edit must already be in Password mode to match the hidden icon.
    action->setCheckable(true);
    action->setToolTip(QCoreApplication::translate("PasswordReveal", "Show password"));
    QObject::connect(action, &QAction::toggled, lineEdit, [lineEdit, action, shown, hidden](bool on) {
        lineEdit->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
        action->setIcon(on ? shown : hidden);
        action->setToolTip(on ? QCoreApplication::translate("PasswordReveal", "Hide password")
                              : QCoreApplication::translate("PasswordReveal", "Show password"));
    });
    QObject::connect(lineEdit, &QLineEdit::editingFinished, action, [action] {
        if (action->isChecked())
            action->setChecked(false);
    });
    lineEdit->installEventFilter(new HideOnFocusOut(action));
}

} // namespace ryx
