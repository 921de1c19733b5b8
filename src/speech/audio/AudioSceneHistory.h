#pragma once

#include "speech/audio/AudioSceneTransition.h"

#include <array>
#include <mutex>
#include <optional>
#include <vector>

namespace ryx {

// Hysteresis over the last six classified seconds: the current scene changes only when
// another scene fills at least four of them. Pushed from the audio thread and reset from the
// thread that starts the transcriber, so every member is read and written under the mutex.
class AudioSceneHistory {
public:
    static constexpr int ringSize = 6;

    // Records one window's scene; a transition only when the current scene changed.
    std::optional<AudioSceneTransition> push(AudioScene scene);
    // Back to idle with an empty ring and no windows counted.
    void reset();

    AudioScene current() const;
    int frameCount() const;
    // The ring's scenes oldest first, empty slots left out.
    std::vector<int> orderedHistory() const;

private:
    std::vector<int> orderedHistoryLocked() const;

    mutable std::mutex m_mutex;
    AudioScene m_current = AudioScene::idle;
    std::array<int, ringSize> m_ring{-1, -1, -1, -1, -1, -1}; // -1: empty slot
    int m_writeIndex = 0;
    int m_frameCount = 0;
};

} // namespace ryx
