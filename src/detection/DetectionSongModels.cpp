#include "detection/DetectionController.h"

#include "engine/KelvaneEngine.h"

// The models built from every song the operator can present: the running order's and the
// library's. They follow both collections; the lyric index follows the running order alone.

namespace ryx {

void DetectionController::rebuildSongModels()
{
    if (!engine)
        return;
    // Copies of the two lists cost a reference count here; the worker reads them.
    songProfileBuilder.request(engine->runningOrder, engine->songs);
    soundsLikeBuilder.request(engine->runningOrder, engine->songs);
}

} // namespace ryx
