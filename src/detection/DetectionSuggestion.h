#pragma once

#include "model/service/Cue.h"

#include <QString>

namespace ryx {

// A take waiting for the operator's approval. An empty title means none is pending.
struct DetectionSuggestion {
    QString title;
    QString detail;
    QString cueId;
    int slideIndex = 0;
    // True: cue is appended to the running order first and the take goes to its id.
    bool appendCue = false;
    Cue cue;
    // When not empty and appendCue is false: a library song added first; the take goes to
    // the cue with this id.
    QString librarySongId;
};

} // namespace ryx
