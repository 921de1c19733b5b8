#pragma once

#include "model/service/Cue.h"
#include "model/service/CueTransition.h"

#include <QtGlobal>

#include <optional>

namespace ryx {

// The latest change on air; outputs choose their crossfade time from it.
struct LiveChange {
    enum Kind { None = 0, LiveMoved = 1, BlankChanged = 2, BackgroundChanged = 3 };

    int serial = 0; // raised by one for every recorded change
    int kind = None;
    qint64 startedAtMs = 0; // engine clock
    std::optional<CueKind> cueKind;           // LiveMoved only
    std::optional<CueTransition> transition;  // LiveMoved only
};

} // namespace ryx
