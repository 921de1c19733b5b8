#include "detection/WorshipMusicWatch.h"

#include <algorithm>

namespace ryx {

void WorshipMusicWatch::hear(const std::vector<float>& mono16k)
{
    for (const SceneWindow& second : m_classifier.classify(mono16k))
        m_history.push(second.scene);
}

bool WorshipMusicWatch::heardThroughout() const
{
    const std::vector<int> scenes = m_history.orderedHistory();
    return int(scenes.size()) == AudioSceneHistory::ringSize
        && std::all_of(scenes.cbegin(), scenes.cend(), [](int s) { return s == int(AudioScene::worshipMusic); });
}

void WorshipMusicWatch::reset(float silenceFloor)
{
    m_classifier.pending.clear();
    m_classifier.silenceFloor = silenceFloor;
    m_history.reset();
}

} // namespace ryx
