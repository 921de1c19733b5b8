#pragma once

#include "speech/audio/SceneWindow.h"

#include <vector>

namespace ryx {

// Labels each whole second of 16 kHz mono capture; a remainder under one second waits in
// pending for the next call. No lock: one thread at a time.
class AudioSceneClassifier {
public:
    static constexpr int windowSamples = 16000;

    // One window per second completed by these samples, in time order.
    std::vector<SceneWindow> classify(const std::vector<float>& samples);

    float silenceFloor = 0.006f; // set by the owner from its gate settings
    std::vector<float> pending;  // capture not yet classified
};

} // namespace ryx
