#pragma once

#include "model/theme/ContentTemplate.h"

#include <cstddef>

namespace ryx {

// A compare look: one passage in 2 to 4 translations side by side. Counts below 2 give 2,
// above 4 give 4, and a count too large for a signed integer gives 2. Id
// "preset.compare.<static|animated>.<columns>", name "Compare <columns>".
ContentTemplate makeComparePreset(std::size_t count, bool animated);

} // namespace ryx
