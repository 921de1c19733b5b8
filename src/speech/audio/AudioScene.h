#pragma once

#include <QString>

namespace ryx {

// What one second of room audio sounds like.
enum class AudioScene : int {
    idle = 0,
    churchSpeech = 1,
    worshipMusic = 2,
};

// "idle", "churchSpeech" or "worshipMusic"; anything else prints as "idle".
QString audioSceneName(AudioScene scene);

} // namespace ryx
