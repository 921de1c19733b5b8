#include "detection/DetectionController.h"

#include "engine/KelvaneEngine.h"

namespace ryx {

// Synchronous: the index covers only the running order and must never lag behind the cue
// positions the engine hands out.
void DetectionController::rebuildLyricIndex()
{
    if (engine)
        lyricIndex.rebuild(engine->runningOrder);
    else
        lyricIndex.entries.clear();
}

} // namespace ryx
