#pragma once

#include "engine/onair/LaneState.h"
#include "model/service/Lane.h"

#include <QString>

namespace ryx {

// One step of a scene group: 0 go live on `cueId` at `slideIndex`, 3 blank on, 4 blank
// off, 7 a lane's state (captured, not replayed).
struct SceneAction {
    int kind = 0;
    QString cueId;
    int slideIndex = 0;
    Lane lane = Lane::AudienceVisual;
    LaneState laneState;
};

} // namespace ryx
