#include "detection/DetectionController.h"

// The stages that act on what the pipeline recognised: acoustic and online
// identification. Each is a named step that does nothing yet,
// so the pipeline's order is already fixed.

namespace ryx {

void DetectionController::setupAcoustic()
{
}

void DetectionController::wireAudioToRecognizer()
{
}

void DetectionController::songBankChanged()
{
}

void DetectionController::onAcousticIdentified(const QString& title, const QString& songId)
{
    Q_UNUSED(title)
    Q_UNUSED(songId)
}

void DetectionController::onAcousticOffset(const QString& songId, double seconds)
{
    Q_UNUSED(songId)
    Q_UNUSED(seconds)
}

void DetectionController::maybeIdentifyOnline()
{
}

} // namespace ryx
