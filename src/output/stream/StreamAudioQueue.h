#pragma once

#include <QByteArray>
#include <QMutex>

namespace ryx {

// Microphone bytes on their way from the capture (GUI thread) to the stream pump. Only
// whole sample frames leave it: the bytes of a frame split across two reads wait for the
// rest, so every later sample keeps its place. Bounded: past the bound the oldest whole
// frames go. Any thread.
class StreamAudioQueue {
public:
    // 48 kHz stereo 16-bit for four seconds: a source may deliver in bursts of two.
    static constexpr qsizetype kDefaultMaxBytes = 4 * 48000 * 2 * 2;

    explicit StreamAudioQueue(qsizetype maxBytes = kDefaultMaxBytes);

    // Bytes of one sample frame (2 per channel); empties the queue.
    void setFrameBytes(int frameBytes);
    int frameBytes() const;

    void append(const char* data, qsizetype size);
    void append(const QByteArray& bytes) { append(bytes.constData(), bytes.size()); }
    // Every whole frame queued, oldest first; the bytes of an incomplete one stay.
    QByteArray takeFrames();
    // Forgets the whole frames queued; the bytes of an incomplete one stay, as the capture
    // goes on with the rest of that frame.
    void dropFrames();
    // Forgets everything: a new capture starts on a frame boundary.
    void clear();

    qsizetype queuedBytes() const;
    // Whole frames dropped at the bound since made.
    qint64 overflowFrames() const;

private:
    qsizetype wholeBytes() const { return m_bytes.size() - m_bytes.size() % m_frameBytes; }

    mutable QMutex m_mutex;
    QByteArray m_bytes;
    qsizetype m_maxBytes;
    int m_frameBytes = 4;
    qint64 m_overflowFrames = 0;
};

} // namespace ryx
