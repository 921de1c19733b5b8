#pragma once

// A stand-in for a recorded song: a few sine tones that jump to new seeded pitches several
// times a second over faint noise, so the fingerprints find steady, well-spread landmarks.
#include <QtGlobal>

#include <cmath>
#include <numbers>
#include <vector>

namespace ryx::bench {

struct ToneRecordingShape {
    quint64 seed = 7;
    int tones = 4;
    int changesPerSecond = 4;
    double lowestHz = 150.0;
    unsigned spreadHz = 3000;
    double toneLevel = 0.1;
};

inline std::vector<float> toneRecording(int rate, double seconds, const ToneRecordingShape& shape)
{
    quint64 state = shape.seed;
    auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return quint32(state >> 33);
    };
    std::vector<float> x(std::size_t(rate * seconds));
    std::vector<double> freqs(std::size_t(shape.tones), 0.0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (i % std::size_t(rate / shape.changesPerSecond) == 0) {
            for (double& f : freqs)
                f = shape.lowestHz + double(next() % shape.spreadHz);
        }
        const double t = double(i) / rate;
        double v = 0.01 * (double(next() % 2001u) / 1000.0 - 1.0);
        for (double f : freqs)
            v += shape.toneLevel * std::sin(2.0 * std::numbers::pi * f * t);
        x[i] = float(v);
    }
    return x;
}

} // namespace ryx::bench
