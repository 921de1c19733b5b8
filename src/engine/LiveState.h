#pragma once

#include "model/service/Cue.h"
#include "model/service/CueTransition.h"

#include <QString>

#include <optional>

namespace ryx {

// What is live as the outputs see it.
struct LiveState {
    QString cueId;       // empty when nothing is live
    int slideIndex = 0;  // the live slide index as stored, not clamped
    QString slideId;     // empty when nothing is live or the cue shows no slide
    bool blanked = false;
    std::optional<CueKind> cueKind;
    std::optional<CueTransition> transition;
};

} // namespace ryx
