#pragma once

#include <QObject>

class QWidget;

namespace ryx {

// Keeps spin boxes, combo boxes and sliders from taking the mouse wheel while
// the user only scrolls the panel they sit in: an unfocused control hands the
// wheel to its nearest scroll area instead of changing its value.
class WheelGuard : public QObject {
    Q_OBJECT
public:
    // Installs the process-wide guard on every spin box, combo box and slider
    // below root; does nothing for a null root.
    static void installOn(QWidget* root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WheelGuard(QObject* parent) : QObject(parent) {}
    static WheelGuard* instance();
};

} // namespace ryx
