#include "editors/WheelGuard.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QSlider>
#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>

namespace ryx {

WheelGuard* WheelGuard::instance()
{
    // One guard for the whole process, never destroyed: filters installed on
    // widgets of any window may outlive every owner we could give it.
    static WheelGuard* const guard = new WheelGuard(nullptr);
    return guard;
}

void WheelGuard::installOn(QWidget* root)
{
    if (!root)
        return;
    WheelGuard* const guard = instance();
    const auto guardAll = [guard](const auto& widgets) {
        for (QWidget* widget : widgets) {
            widget->setFocusPolicy(Qt::StrongFocus);
            widget->installEventFilter(guard);
        }
    };
    guardAll(root->findChildren<QAbstractSpinBox*>());
    guardAll(root->findChildren<QComboBox*>());
    // Sliders too: an unfocused slider takes the wheel, so scrolling a panel of
    // sliders would otherwise change values the next commit stores. Scroll bars
    // are left alone: they are where the forwarded wheel ends up.
    guardAll(root->findChildren<QSlider*>());
}

bool WheelGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->hasFocus())
        return false;
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(up)) {
            QCoreApplication::sendEvent(area->viewport(), event);
            return true;
        }
    }
    return true;
}

} // namespace ryx
