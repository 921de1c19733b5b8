#pragma once

#include "model/service/Cue.h"
#include "model/service/LowerThird.h"

namespace ryx {

// The running-order cue that fires a lower third: id "lt-" and eight characters of a new
// id, its title, one blank slide, and a reference to it.
Cue lowerThirdCue(const LowerThird& lowerThird);

} // namespace ryx
