#pragma once

#include "speech/audio/AudioScene.h"

#include <QString>

#include <vector>

namespace ryx {

// A change of the current scene: the scenes of the history's ring oldest first (empty slots
// left out) and the number of windows pushed since the last reset.
struct AudioSceneTransition {
    AudioScene from = AudioScene::idle;
    AudioScene to = AudioScene::idle;
    std::vector<int> history;
    int frameCount = 0;

    // "idle → worshipMusic at frame 4 history=[worshipMusic,...]", the audio-state text.
    QString describe() const;
};

} // namespace ryx
