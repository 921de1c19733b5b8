#pragma once

#include "engine/audio/CueAudioSink.h"

class QAudioSink;

namespace ryx {

// A CueAudioSink on a QAudioSink of the device, with the track's own format.
class QtCueAudioSink : public CueAudioSink {
    Q_OBJECT

public:
    QtCueAudioSink(const QAudioDevice& device, const QAudioFormat& format);
    ~QtCueAudioSink() override;

    void start(QIODevice* source) override;
    void stop() override;
    QAudio::State state() const override;
    QAudio::Error error() const override;
    qsizetype bufferSize() const override;
    qsizetype bytesFree() const override;
    qint64 processedUSecs() const override;

private:
    QAudioSink* m_sink;
};

} // namespace ryx
