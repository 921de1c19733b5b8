#pragma once

#include <QAudioFormat>
#include <QByteArray>

#include <cstdint>

namespace ryx {

// Raw capture as read from the input, with the format it was read in and the capture it
// came from (raised at every open, so a new capture starts a fresh window).
struct CaptureChunk {
    QByteArray bytes;
    int sampleRate = 16000;
    int channelCount = 1;
    QAudioFormat::SampleFormat sampleFormat = QAudioFormat::Float;
    std::uint64_t generation = 0;
};

} // namespace ryx
