#pragma once

#include "speech/whisper/CaptureChunk.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace ryx {

// Turns capture chunks into mono 16 kHz floats: unsigned 8-bit, signed 16- and 32-bit and
// float samples; several channels summed (not averaged) and clamped; other rates resampled
// by linear interpolation. What a chunk leaves over (the bytes of a frame split between two
// reads, the resampler's position and last sample) carries into the next chunk, so a stream
// converted in pieces gives exactly what it gives in one piece. Not-a-number and the
// infinities become 0.
// One thread at a time.
class CaptureConverter {
public:
    std::vector<float> convert(const CaptureChunk& chunk);
    // Forgets what was carried over: the next chunk starts a new stream.
    void reset();

private:
    QByteArray m_partialFrame;
    // Resampler position as a count of rate/16000 steps: an integer in units of 1/16000 of
    // an input sample, so pieces and one pass land on the same samples.
    std::int64_t m_position = 0;
    float m_lastSample = 0.0f;
    bool m_haveLast = false;
    int m_rate = 0;
    int m_channels = 0;
    QAudioFormat::SampleFormat m_format = QAudioFormat::Unknown;
};

} // namespace ryx
