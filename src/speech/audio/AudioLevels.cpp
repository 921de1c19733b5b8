/*
 * Decides whether audio is worth decoding, from its loudness and, for the middle range, from how
 * unevenly that loudness is spread over short steps.
 */
#include "speech/audio/AudioLevels.h"

#include <cmath>
#include <cstddef>

namespace ryx {

namespace {

// Needs a count above zero, since it divides by it; both callers make sure of that.
double rmsOf(const float* samples, std::size_t count)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < count; ++i)
        sum += double(samples[i]) * double(samples[i]);
    return std::sqrt(sum / double(count));
}

} // namespace

float rmsLevel(const std::vector<float>& samples)
{
    if (samples.empty())
        return 0.0f;
    return float(rmsOf(samples.data(), samples.size()));
}

float energyVariation(const std::vector<float>& samples, int sampleRate)
{
    // At 16000 Hz a step is 320 samples, so at least 1280 are needed for four steps.
    const int step = sampleRate / 50;
    // A zero or negative rate gives no step to measure with.
    if (step <= 0 || samples.size() < std::size_t(step) * 4)
        return 0.0f;

    const std::size_t steps = samples.size() / std::size_t(step);
    std::vector<double> levels;
    levels.reserve(steps);
    for (std::size_t i = 0; i < steps; ++i)
        levels.push_back(rmsOf(samples.data() + i * std::size_t(step), std::size_t(step)));

    double mean = 0.0;
    for (const double level : levels)
        mean += level;
    mean /= double(levels.size());
    if (levels.size() < 4 || mean <= 1e-9)
        return 0.0f;

    double variance = 0.0;
    for (const double level : levels)
        variance += (level - mean) * (level - mean);
    variance /= double(levels.size());
    // Dividing by the mean makes the result independent of volume: levels 0.01, 0.03, 0.01, 0.03
    // have mean 0.02 and deviation 0.01, giving 0.5.
    return float(std::sqrt(variance) / mean);
}

bool passesVoiceActivity(const std::vector<float>& samples, const VadSettings& settings,
                         int sampleRate)
{
    if (!settings.enabled)
        return true;
    if (samples.empty())
        return false;
    // With the default settings an RMS of 0.02 lies between 0.006 and 0.04, so the variation
    // decides and must reach 0.25.
    const float rms = rmsLevel(samples);
    if (rms < settings.silenceFloor)
        return false;
    if (rms >= settings.bypassCeiling)
        return true;
    return energyVariation(samples, sampleRate) >= settings.speechThreshold;
}

} // namespace ryx
