/*
 * Hands the parent to QDialog and keeps the controller as a plain pointer; the defaulted
 * destructor does not delete it.
 */
#include "speech/settings/DetectionSettingsDialog.h"

#include "detection/DetectionController.h"

using namespace Qt::StringLiterals;

namespace ryx {

DetectionSettingsDialog::DetectionSettingsDialog(DetectionController* controller, QWidget* parent)
    : QDialog(parent)
    , controller_(controller)
{
}

DetectionSettingsDialog::~DetectionSettingsDialog() = default;

} // namespace ryx
