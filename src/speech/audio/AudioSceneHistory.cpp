/*
 * Smooths a stream of scene labels through a fixed ring. push overwrites the oldest slot, then
 * counts labels to decide whether the current scene gives way. The mutex is not recursive, so push
 * gets its ordered copy from the Locked variant.
 */
#include "speech/audio/AudioSceneHistory.h"

#include <algorithm>

namespace ryx {

std::optional<AudioSceneTransition> AudioSceneHistory::push(AudioScene scene)
{
    const std::lock_guard lock(m_mutex);
    m_ring[std::size_t(m_writeIndex)] = int(scene);
    m_writeIndex = (m_writeIndex + 1) % ringSize;
    ++m_frameCount;

    for (const AudioScene candidate :
         {AudioScene::idle, AudioScene::churchSpeech, AudioScene::worshipMusic}) {
        if (candidate == m_current)
            continue;
        // More than 3 of 6 slots can hold for one scene at most, so the candidates' order does not
        // matter. Empty slots hold -1 and match none.
        if (std::count(m_ring.begin(), m_ring.end(), int(candidate)) > 3) {
            AudioSceneTransition transition{m_current, candidate, orderedHistoryLocked(),
                                            m_frameCount};
            m_current = candidate;
            return transition;
        }
    }
    return std::nullopt;
}

void AudioSceneHistory::reset()
{
    const std::lock_guard lock(m_mutex);
    m_current = AudioScene::idle;
    m_ring.fill(-1);
    m_writeIndex = 0;
    m_frameCount = 0;
}

AudioScene AudioSceneHistory::current() const
{
    const std::lock_guard lock(m_mutex);
    return m_current;
}

int AudioSceneHistory::frameCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_frameCount;
}

std::vector<int> AudioSceneHistory::orderedHistory() const
{
    const std::lock_guard lock(m_mutex);
    return orderedHistoryLocked();
}

std::vector<int> AudioSceneHistory::orderedHistoryLocked() const
{
    std::vector<int> ordered;
    ordered.reserve(ringSize);
    for (int i = 0; i < ringSize; ++i) {
        // The slot written next is the oldest: with m_writeIndex at 2 the order is 2, 3, 4, 5, 0,
        // 1.
        const int scene = m_ring[std::size_t((m_writeIndex + i) % ringSize)];
        if (scene >= 0)
            ordered.push_back(scene);
    }
    return ordered;
}

} // namespace ryx
