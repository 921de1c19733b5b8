#pragma once

#include "engine/onair/LaneState.h"
#include "model/service/Cue.h"
#include "model/service/Lane.h"
#include "model/theme/ThemeContent.h"

#include <QHash>

namespace ryx {

// Whether a cue targets a lane: one of its own lanes, or audienceVisual and stageConfidence
// when it names none. No cue targets no lane.
bool laneInCue(const Cue* cue, Lane lane);

// Whether a lane plays on air: it must be one of the live cue's lanes (audienceVisual and
// stageConfidence when the cue names none), not blanked (only those two lanes blank), not
// muted, and soloed whenever any lane is.
bool laneActive(const Cue* liveCue, bool blank, const QHash<Lane, LaneState>& states, Lane lane);

// Flips mute (or solo) of a lane; a lane with both flags off loses its entry.
void toggleLaneFlag(QHash<Lane, LaneState>& states, Lane lane, bool solo);

// The clock time at which a lower third shown at `shownAtMs` leaves by itself. Kept
// within qint64 whatever the seconds (a huge, negative or non-finite value stays sane).
qint64 autoHideEndMs(qint64 shownAtMs, double seconds);

// The timer wait until `endMs`, between 0 and 24 hours; longer waits go in steps.
int autoHideWaitMs(qint64 endMs, qint64 nowMs);

// Equal in the six texts and both per-translation lists.
bool sameThemeContent(const ThemeContent& a, const ThemeContent& b);

} // namespace ryx
