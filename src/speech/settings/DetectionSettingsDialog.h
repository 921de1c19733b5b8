#pragma once

#include <QDialog>

namespace ryx {

class DetectionController;

// The operator's settings for live song and scripture detection.
class DetectionSettingsDialog : public QDialog {
    Q_OBJECT

public:
    explicit DetectionSettingsDialog(DetectionController* controller, QWidget* parent = nullptr);
    ~DetectionSettingsDialog() override;

private:
    DetectionController* controller_ = nullptr;
};

} // namespace ryx
