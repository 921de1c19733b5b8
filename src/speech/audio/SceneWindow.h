#pragma once

#include "speech/audio/AudioScene.h"

namespace ryx {

// One classified second of capture. feature is the level variation, 0 for idle windows.
struct SceneWindow {
    float rms = 0.0f;
    float feature = 0.0f;
    AudioScene scene = AudioScene::idle;
};

} // namespace ryx
