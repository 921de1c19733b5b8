#pragma once

#include "output/stream/StreamSettings.h"

#include <QtGlobal>

class QImage;

namespace ryx {

// Where the stream controller sends its composed pictures and microphone samples.
class StreamOutput {
public:
    virtual ~StreamOutput() = default;

    // True when the output is open and the stream header was written.
    virtual bool open(const StreamSettings& settings) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // index: the picture's presentation time in frames; one not above the last written
    // index is dropped.
    virtual void pushVideo(const QImage& frame, qint64 index) = 0;
    // Interleaved signed 16-bit samples; one frame is one sample per channel.
    virtual void pushAudio(const qint16* samples, int frameCount) = 0;
    virtual bool hasAudio() const = 0;
};

} // namespace ryx
