#pragma once

#include "model/screens/StageLayout.h"

#include <QString>

namespace ryx {

class KelvaneEngine;

// The layout a stage output shows: the one its output record names, else the active one;
// an unknown id falls back to the first layout, an empty list to the built-in layout.
StageLayout stageLayoutForOutput(const KelvaneEngine& engine, const QString& outputId);

} // namespace ryx
