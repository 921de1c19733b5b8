#include "detection/DetectionController.h"

// The stages that act on what the pipeline recognised: spoken verse steps and the verse index. Each is a named step that does nothing yet,
// so the pipeline's order is already fixed.

namespace ryx {

void DetectionController::applySpokenVerseNav(const QString& text)
{
    Q_UNUSED(text)
}

void DetectionController::buildVerseIndexIfStale()
{
}

} // namespace ryx
