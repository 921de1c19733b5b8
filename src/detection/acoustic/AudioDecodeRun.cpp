#include "detection/acoustic/AudioDecodeRun.h"

#include <QAudioBuffer>
#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Appends each frame of count frames as the mean of its channels, converted to float.
template <typename Sample, typename Convert>
void appendFrames(std::vector<float>& out, const QAudioBuffer& buffer, int channels, Convert convert)
{
    const auto* bytes = buffer.constData<char>();
    const qsizetype frames = buffer.byteCount() / qsizetype(sizeof(Sample) * channels);
    out.reserve(out.size() + size_t(frames));
    for (qsizetype f = 0; f < frames; ++f) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c) {
            Sample value;
            std::memcpy(&value, bytes + (f * channels + c) * qsizetype(sizeof(Sample)), sizeof(Sample));
            sum += convert(value);
        }
        out.push_back(sum / float(channels));
    }
}

} // namespace

AudioDecodeRun::AudioDecodeRun(QEventLoop* loop)
    : m_loop(loop)
{
}

void AudioDecodeRun::deliver(const QAudioBuffer& buffer)
{
    if (m_decoderDone || !buffer.isValid())
        return;
    const QAudioFormat format = buffer.format();
    if (m_sampleRate == 0)
        m_sampleRate = format.sampleRate();
    const int channels = std::max(1, format.channelCount());
    switch (format.sampleFormat()) {
    case QAudioFormat::Float:
        appendFrames<float>(m_samples, buffer, channels, [](float v) { return v; });
        return;
    case QAudioFormat::Int16:
        appendFrames<qint16>(m_samples, buffer, channels, [](qint16 v) { return float(v) * (1.0f / 32768.0f); });
        return;
    case QAudioFormat::Int32:
        appendFrames<qint32>(m_samples, buffer, channels,
                             [](qint32 v) { return float(v) * (1.0f / 2147483648.0f); });
        return;
    case QAudioFormat::UInt8:
        appendFrames<quint8>(m_samples, buffer, channels,
                             [](quint8 v) { return float(int(v) - 128) * (1.0f / 128.0f); });
        return;
    case QAudioFormat::Unknown:
        if (m_formatError.isEmpty())
            m_formatError = QCoreApplication::translate("ryx", "Kelvane could not identify this file's audio format.");
        return;
    default:
        if (m_formatError.isEmpty())
            m_formatError = QCoreApplication::translate("ryx", "This file's audio is in a format this build does not handle.");
        return;
    }
}

void AudioDecodeRun::finish()
{
    if (m_decoderDone)
        return;
    m_finished = true;
    m_decoderDone = true;
    quitWhenDone();
}

void AudioDecodeRun::fail(const QString& text)
{
    if (m_decoderDone)
        return;
    m_decoderError = text;
    m_decoderDone = true;
    quitWhenDone();
}

void AudioDecodeRun::setDurationMs(qint64 ms)
{
    m_durationMs = std::max<qint64>(0, ms);
}

void AudioDecodeRun::setProbePending(bool pending)
{
    m_probePending = pending;
    quitWhenDone();
}

void AudioDecodeRun::quitWhenDone()
{
    if (m_decoderDone && !m_probePending && m_loop)
        m_loop->quit();
}

} // namespace ryx
