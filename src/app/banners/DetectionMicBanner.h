#pragma once

#include <QWidget>

namespace ryx {

// The amber strip saying live detection lost its microphone and stopped listening. It keeps
// no state; the main window shows and hides it from the detection controller's state.
class DetectionMicBanner : public QWidget {
    Q_OBJECT

public:
    explicit DetectionMicBanner(QWidget* parent = nullptr);
};

} // namespace ryx
