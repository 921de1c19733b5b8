#include "engine/audio/PcmReader.h"

#include "engine/audio/PcmBuffer.h"

namespace ryx {

PcmReader::PcmReader(std::shared_ptr<PcmBuffer> buffer, qint64 position, QObject* parent)
    : QIODevice(parent)
    , m_buffer(std::move(buffer))
    , m_position(position)
{
    m_buffer->attachCursor(&m_position);
}

PcmReader::~PcmReader()
{
    m_buffer->detachCursor(&m_position);
}

qint64 PcmReader::bytesAvailable() const
{
    // What can be copied now: a parked stretch is not available until it is back.
    const qint64 ahead = m_buffer->readableEnd() - m_position.load();
    return QIODevice::bytesAvailable() + (ahead > 0 ? ahead : 0);
}

qint64 PcmReader::readData(char* data, qint64 maxSize)
{
    // A position the trim has passed moves up to the first offset.
    qint64 position = m_position.load();
    const qint64 count = m_buffer->readFrom(&position, data, maxSize, true);
    m_position.store(position + count);
    return count;
}

} // namespace ryx
