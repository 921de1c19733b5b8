#pragma once

#include <QString>

namespace ryx {

// Brings back every layer cleared from the screen or output `id` at run time, and tells
// the outputs on the output bus. Nothing is announced when nothing was cleared there.
void resetScreenLayerOverrides(const QString& id);

} // namespace ryx
