#pragma once

#include <QIODevice>

#include <atomic>
#include <memory>

namespace ryx {

class PcmBuffer;

// Feeds one sink from a PcmBuffer. Sequential, read-only, unbuffered; its position is
// atomic because the sink pulls on the audio thread while others read where it stands.
class PcmReader : public QIODevice {
    Q_OBJECT

public:
    PcmReader(std::shared_ptr<PcmBuffer> buffer, qint64 position, QObject* parent = nullptr);
    ~PcmReader() override;

    qint64 position() const { return m_position.load(); }
    const std::shared_ptr<PcmBuffer>& buffer() const { return m_buffer; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::shared_ptr<PcmBuffer> m_buffer;
    std::atomic<qint64> m_position;
};

} // namespace ryx
