#pragma once

#include "output/stream/StreamSettings.h"

#include <QtGlobal>

#include <atomic>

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
    // A flag the GUI thread raises, with no lock, when it stops the stream: from then on a
    // call of this output blocked on the network (a connect, handshake or write to a server
    // that stalled) gives up after a short grace, so the close that follows comes at once.
    // Not owned; outlives the output. Outputs with nothing that blocks ignore it.
    virtual void watchStopFlag(const std::atomic<bool>* flag) { Q_UNUSED(flag); }
};

} // namespace ryx
