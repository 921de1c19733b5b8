#pragma once

#include "speech/audio/AudioScene.h"
#include "speech/audio/AudioSceneClassifier.h"
#include "speech/audio/AudioSceneHistory.h"

#include <vector>

namespace ryx {

// Whether the room has sounded like worship music for the last six whole seconds, from the
// main transcriber's captured audio. Fed and read on the GUI thread.
class WorshipMusicWatch {
public:
    // 16 kHz mono samples; every whole second of them is classified.
    void hear(const std::vector<float>& mono16k);
    // True when every one of the last six classified seconds was worship music.
    bool heardThroughout() const;
    // Forgets everything heard (each start), with the silence floor of the voice gate.
    void reset(float silenceFloor);

private:
    AudioSceneClassifier m_classifier;
    AudioSceneHistory m_history;
};

} // namespace ryx
