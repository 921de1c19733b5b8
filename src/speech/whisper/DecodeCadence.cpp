/*
 * Keeps the last few decode times and derives from them how much new audio must gather before the
 * next decode.
 */
#include "speech/whisper/DecodeCadence.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ryx {

double DecodeCadence::effectiveStep() const
{
    return constrained ? std::max(windowSeconds, stepSeconds) : stepSeconds;
}

double DecodeCadence::slowDecodeSeconds() const
{
    if (recentDecodeSeconds.empty())
        return 0.0;
    std::vector<double> sorted(recentDecodeSeconds.begin(), recentDecodeSeconds.end());
    std::sort(sorted.begin(), sorted.end());
    // Ten times give rank 9, the second slowest, so a single outlier is ignored; with fewer the
    // slowest is taken.
    const auto rank = std::size_t(std::ceil(0.9 * double(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

long long DecodeCadence::thresholdSamples() const
{
    // Rounded to whole samples: 6.2 s is 99200 samples, not one more for a rounding error.
    return std::llround(std::max(slowDecodeSeconds() + 0.2, effectiveStep()) * 16000.0);
}

void DecodeCadence::recordDecode(double seconds)
{
    // A not-a-number would break the ordering std::sort relies on.
    if (!std::isfinite(seconds) || seconds < 0.0)
        return;
    recentDecodeSeconds.push_back(seconds);
    while (recentDecodeSeconds.size() > std::size_t(historyLength))
        recentDecodeSeconds.pop_front();
}

} // namespace ryx
