#pragma once

#include "speech/VadSettings.h"

#include <vector>

namespace ryx {

// Root mean square of the samples (summed in double precision), 0 for no samples.
float rmsLevel(const std::vector<float>& samples);

// Coefficient of variation of the RMS over consecutive 20 ms steps (rate / 50 samples; a
// shorter tail is ignored). 0 when it cannot be measured: fewer than four steps, or a chunk
// too quiet to divide by.
float energyVariation(const std::vector<float>& samples, int sampleRate);

// Whether a chunk is worth sending to the recogniser: always when the gate is off, never when
// empty or below the silence floor, always at or above the bypass ceiling, and in between only
// when its level varies like speech.
bool passesVoiceActivity(const std::vector<float>& samples, const VadSettings& settings,
                         int sampleRate);

} // namespace ryx
