/*
 * Each call passes straight through to a QAudioSink, whose state changes are re-emitted as this
 * class's own signal, so the engine sees only the CueAudioSink interface.
 */
#include "engine/audio/QtCueAudioSink.h"

#include <QAudioSink>

namespace ryx {

std::unique_ptr<CueAudioSink> makeQtCueAudioSink(const QAudioDevice& device, const QAudioFormat& format)
{
    return std::make_unique<QtCueAudioSink>(device, format);
}

// The QAudioSink is a child of this object, which deletes it on destruction and takes it along
// when moved to another thread.
QtCueAudioSink::QtCueAudioSink(const QAudioDevice& device, const QAudioFormat& format)
    : m_sink(new QAudioSink(device, format, this))
{
    connect(m_sink, &QAudioSink::stateChanged, this, &CueAudioSink::stateChanged);
}

QtCueAudioSink::~QtCueAudioSink() = default;

void QtCueAudioSink::start(QIODevice* source)
{
    m_sink->start(source);
}

void QtCueAudioSink::stop()
{
    m_sink->stop();
}

QAudio::State QtCueAudioSink::state() const
{
    return m_sink->state();
}

QAudio::Error QtCueAudioSink::error() const
{
    return m_sink->error();
}

qsizetype QtCueAudioSink::bufferSize() const
{
    return m_sink->bufferSize();
}

qsizetype QtCueAudioSink::bytesFree() const
{
    return m_sink->bytesFree();
}

qint64 QtCueAudioSink::processedUSecs() const
{
    return m_sink->processedUSecs();
}

} // namespace ryx
