/*
 * Converts each chunk in three steps: the bytes are cut into whole frames, each frame is folded
 * into one float, and the floats are resampled unless they are at 16 kHz already. What a step
 * cannot finish stays in the members, so chunks must arrive in stream order.
 */
#include "speech/whisper/CaptureConverter.h"

#include "speech/capture/WholeFrames.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace ryx {

namespace {

constexpr std::int64_t kOutputRate = 16000;

int bytesPerSample(QAudioFormat::SampleFormat format)
{
    switch (format) {
    case QAudioFormat::UInt8: return 1;
    case QAudioFormat::Int16: return 2;
    case QAudioFormat::Int32: return 4;
    case QAudioFormat::Float: return 4;
    default: return 0;
    }
}

// Each integer format is divided by its negative full scale, so 8-bit 0 gives -1, 128 gives 0 and
// 255 gives about 0.992. The reads are unaligned because a frame may start at any byte.
float sampleAt(const char* at, QAudioFormat::SampleFormat format)
{
    switch (format) {
    case QAudioFormat::UInt8: return (float(static_cast<unsigned char>(*at)) - 128.0f) / 128.0f;
    case QAudioFormat::Int16: return float(qFromUnaligned<qint16>(at)) / 32768.0f;
    case QAudioFormat::Int32: return float(double(qFromUnaligned<qint32>(at)) / 2147483648.0);
    case QAudioFormat::Float: return finiteSample(qFromUnaligned<float>(at));
    default: return 0.0f;
    }
}

} // namespace

// The format fields can stay: convert() compares the next chunk with them and resets again if they
// differ.
void CaptureConverter::reset()
{
    m_partialFrame.clear();
    m_position = 0;
    m_lastSample = 0.0f;
    m_haveLast = false;
}

// The chunk's generation is not looked at here, so a new capture in the same format continues the
// old stream unless reset() is called first.
std::vector<float> CaptureConverter::convert(const CaptureChunk& chunk)
{
    const int sampleBytes = bytesPerSample(chunk.sampleFormat);
    const int channels = std::max(1, chunk.channelCount);
    // An unusable chunk returns before any member changes, so the stream carries on with the next
    // good one.
    if (sampleBytes == 0 || chunk.sampleRate <= 0)
        return {};
    // A change of format mid-stream cannot continue the old one's frame or position.
    if (chunk.sampleRate != m_rate || channels != m_channels || chunk.sampleFormat != m_format) {
        reset();
        m_rate = chunk.sampleRate;
        m_channels = channels;
        m_format = chunk.sampleFormat;
    }

    const qsizetype frameBytes = qsizetype(sampleBytes) * channels;
    QByteArray joined;
    // For 16-bit stereo a frame is 4 bytes: 10 bytes give 2 frames, and the other 2 wait for the
    // next chunk.
    const QByteArrayView bytes = takeWholeFrames(chunk.bytes, frameBytes, m_partialFrame, joined);
    const qsizetype frames = bytes.size() / frameBytes;

    std::vector<float> mono(static_cast<std::size_t>(frames));
    const char* at = bytes.data();
    for (qsizetype f = 0; f < frames; ++f) {
        if (channels == 1) {
            mono[std::size_t(f)] = sampleAt(at, chunk.sampleFormat);
            at += sampleBytes;
            continue;
        }
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c, at += sampleBytes)
            sum += sampleAt(at, chunk.sampleFormat);
        // Two channels at 0.7 sum to 1.4 and are cut to 1.
        mono[std::size_t(f)] = std::clamp(sum, -1.0f, 1.0f);
    }
    if (chunk.sampleRate == kOutputRate)
        return mono;

    // The input seen by the interpolation: the previous chunk's last sample, then this one.
    const std::int64_t offset = m_haveLast ? 1 : 0;
    const std::int64_t length = std::int64_t(mono.size()) + offset;
    const auto input = [&](std::int64_t i) { return i < offset ? m_lastSample : mono[std::size_t(i - offset)]; };
    std::vector<float> out;
    out.reserve(std::size_t(length * kOutputRate / chunk.sampleRate + 1));
    // An output sample needs input i and i + 1, so the loop stops where the right-hand neighbour
    // has yet to arrive. At 8000 Hz the inputs 0 and 1 give 0 and 0.5.
    while (m_position / kOutputRate + 1 < length) {
        const std::int64_t i = m_position / kOutputRate;
        const float frac = float(double(m_position % kOutputRate) / double(kOutputRate));
        out.push_back(frac * input(i + 1) + (1.0f - frac) * input(i));
        m_position += chunk.sampleRate;
    }
    if (length > 0) {
        // Keep the last input sample; the position now counts from it.
        m_lastSample = input(length - 1);
        m_haveLast = true;
        // The loop ends with the position at or past the last sample, so this cannot go negative.
        // At 48000 Hz, 480 first samples give 160 outputs and leave the position at 16000, the
        // first sample of the next chunk.
        m_position -= (length - 1) * kOutputRate;
    }
    return out;
}

} // namespace ryx
