#pragma once

// Songs the recogniser's tests write and play: seeded melodies written as WAV files for a
// bank, excerpts of them cut, resampled, scaled and noisy, pushed the way captured audio
// arrives.
#include "detection/acoustic/SongRecognizer.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace songaudio {

inline constexpr int kSongRate = 22050;

// A melody of harmonic tones: a note every quarter second with two overtones, different
// for every seed.
inline std::vector<float> melody(quint32 seed, int rate, double seconds)
{
    QRandomGenerator random(seed);
    std::vector<float> out(std::size_t(seconds * rate));
    double frequency = 220.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % std::size_t(rate / 4) == 0)
            frequency = 200.0 + random.bounded(1800);
        const double t = double(i) / rate;
        out[i] = float(0.4 * std::sin(2 * std::numbers::pi * frequency * t)
                       + 0.15 * std::sin(2 * std::numbers::pi * 2.01 * frequency * t)
                       + 0.08 * std::sin(2 * std::numbers::pi * 3.02 * frequency * t));
    }
    return out;
}

inline void writeWav(const QString& path, const std::vector<float>& samples, int rate)
{
    QByteArray data(qsizetype(samples.size() * 2), Qt::Uninitialized);
    for (std::size_t i = 0; i < samples.size(); ++i)
        qToLittleEndian(qint16(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32000)), data.data() + i * 2);
    QByteArray header;
    auto u32 = [&header](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        header.append(b, 4);
    };
    auto u16 = [&header](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        header.append(b, 2);
    };
    header.append("RIFF");
    u32(quint32(36 + data.size()));
    header.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(quint32(rate));
    u32(quint32(rate * 2));
    u16(2);
    u16(16);
    header.append("data");
    u32(quint32(data.size()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.write(header + data) == header.size() + data.size());
}

// seconds of samples from start, linearly resampled to rate, scaled by gain, with white
// noise at snrDb below the excerpt's own power (none when infinite).
inline std::vector<float> excerpt(const std::vector<float>& song, double start, double seconds, int rate, double gain,
                           double snrDb, quint32 seed)
{
    std::vector<float> out(std::size_t(seconds * rate));
    double power = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double at = (start + double(i) / rate) * kSongRate;
        const std::size_t j = std::size_t(at);
        const double frac = at - double(j);
        const float a = j < song.size() ? song[j] : 0.0f;
        const float b = j + 1 < song.size() ? song[j + 1] : 0.0f;
        out[i] = float(gain * (a + frac * (b - a)));
        power += double(out[i]) * out[i];
    }
    if (std::isfinite(snrDb) && !out.empty()) {
        const double amplitude = std::sqrt(3.0 * power / double(out.size()) / std::pow(10.0, snrDb / 10.0));
        QRandomGenerator random(seed);
        for (float& v : out)
            v += float(amplitude * (2.0 * random.generateDouble() - 1.0));
    }
    return out;
}

// Pushes samples in 10 ms buffers, as captured audio arrives.
inline void pushInBuffers(ryx::SongRecognizer& recognizer, const std::vector<float>& samples, int rate)
{
    const std::size_t step = std::size_t(rate / 100);
    for (std::size_t at = 0; at < samples.size(); at += step) {
        const auto end = std::min(samples.size(), at + step);
        recognizer.pushAudio(std::vector<float>(samples.begin() + qsizetype(at), samples.begin() + qsizetype(end)),
                             rate);
    }
}

} // namespace songaudio
