#include "speech/audio/AudioSceneClassifier.h"

#include "speech/audio/AudioLevels.h"

namespace ryx {

namespace {

// Speech rises and falls from syllable to syllable; sustained music holds its level.
constexpr float speechVariation = 0.5f;

} // namespace

std::vector<SceneWindow> AudioSceneClassifier::classify(const std::vector<float>& samples)
{
    pending.insert(pending.end(), samples.begin(), samples.end());

    std::vector<SceneWindow> windows;
    std::size_t start = 0;
    std::vector<float> window;
    while (pending.size() - start >= std::size_t(windowSamples)) {
        window.assign(pending.begin() + std::ptrdiff_t(start),
                      pending.begin() + std::ptrdiff_t(start + windowSamples));
        start += windowSamples;

        const float rms = rmsLevel(window);
        if (rms < silenceFloor) {
            windows.push_back({rms, 0.0f, AudioScene::idle});
            continue;
        }
        const float feature = energyVariation(window, windowSamples);
        // A feature that is not a number fails the comparison and counts as music.
        const AudioScene scene =
            feature >= speechVariation ? AudioScene::churchSpeech : AudioScene::worshipMusic;
        windows.push_back({rms, feature, scene});
    }
    pending.erase(pending.begin(), pending.begin() + std::ptrdiff_t(start));
    return windows;
}

} // namespace ryx
