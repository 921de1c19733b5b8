#pragma once

#include "model/service/CountdownTimer.h"

namespace ryx {

class KelvaneEngine;

// The countdown the outputs draw: the one the operator started, or else, while a timer cue
// is live and counting to its advance, that cue's own time, labelled with its title, on the
// audience outputs (the stage's timer already shows it). Inactive when neither runs.
CountdownTimer shownCountdown(const KelvaneEngine& engine);

} // namespace ryx
