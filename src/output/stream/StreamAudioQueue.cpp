/*
 * Hands captured bytes from one thread to another through a single buffer, with one mutex held for
 * each whole operation. Appends join the tail, while trimming, taking and dropping cut multiples
 * of the frame size from the front, so the buffer keeps starting on a frame boundary.
 */
#include "output/stream/StreamAudioQueue.h"

#include <QMutexLocker>

namespace ryx {

StreamAudioQueue::StreamAudioQueue(qsizetype maxBytes)
    : m_maxBytes(qMax<qsizetype>(maxBytes, 1))
{
}

void StreamAudioQueue::setFrameBytes(int frameBytes)
{
    QMutexLocker lock(&m_mutex);
    // At least 1, since append() and wholeBytes() divide by it.
    m_frameBytes = qMax(frameBytes, 1);
    m_bytes.clear();
}

int StreamAudioQueue::frameBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_frameBytes;
}

void StreamAudioQueue::append(const char* data, qsizetype size)
{
    if (!data || size <= 0)
        return;
    QMutexLocker lock(&m_mutex);
    m_bytes.append(data, size);
    const qsizetype excess = m_bytes.size() - m_maxBytes;
    if (excess > 0) {
        // Whole frames only, so the bytes after the cut still start on a frame.
        const qsizetype frames = (excess + m_frameBytes - 1) / m_frameBytes;
        // Rounded up: 5 bytes over with 4-byte frames cuts 8. The cap spares an incomplete last
        // frame, so a bound smaller than a frame can be exceeded.
        const qsizetype cut = qMin(frames * m_frameBytes, wholeBytes());
        m_bytes.remove(0, cut);
        m_overflowFrames += cut / m_frameBytes;
    }
}

QByteArray StreamAudioQueue::takeFrames()
{
    QMutexLocker lock(&m_mutex);
    const qsizetype whole = wholeBytes();
    if (whole == 0)
        return {};
    // With no partial frame, the buffer is handed over without copying.
    if (whole == m_bytes.size())
        return std::exchange(m_bytes, QByteArray());
    QByteArray taken = m_bytes.left(whole);
    m_bytes.remove(0, whole);
    return taken;
}

void StreamAudioQueue::dropFrames()
{
    QMutexLocker lock(&m_mutex);
    m_bytes.remove(0, wholeBytes());
}

void StreamAudioQueue::clear()
{
    QMutexLocker lock(&m_mutex);
    m_bytes.clear();
}

qsizetype StreamAudioQueue::queuedBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_bytes.size();
}

qint64 StreamAudioQueue::overflowFrames() const
{
    QMutexLocker lock(&m_mutex);
    return m_overflowFrames;
}

} // namespace ryx
