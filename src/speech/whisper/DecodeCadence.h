#pragma once

#include <deque>

namespace ryx {

// When the local recogniser decodes: a rolling window of windowSeconds, decoded after every
// step of new audio, or after the slow decode time when the machine needs longer.
struct DecodeCadence {
    static constexpr int historyLength = 10;

    double windowSeconds = 5.5;
    double stepSeconds = 4.0;
    bool constrained = false;              // saving power: windows no longer overlap
    std::deque<double> recentDecodeSeconds; // newest last, at most historyLength

    // stepSeconds, or the whole window while constrained.
    double effectiveStep() const;
    // Nearest-rank 90th percentile of the recent decode times; 0 with none.
    double slowDecodeSeconds() const;
    // New audio, in 16 kHz samples, that starts the next decode.
    long long thresholdSamples() const;
    // Recognition slower than this (above 0) cannot keep up with the step.
    double slowestAcceptableSpeed() const { return stepSeconds / (windowSeconds - 0.5); }
    void recordDecode(double seconds);
};

} // namespace ryx
