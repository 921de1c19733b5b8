#pragma once

#include <QAudioFormat>

namespace ryx {

// Whole frames of `usecs` in the format, in 64 bits: QAudioFormat::bytesForDuration is
// 32-bit and overflows past about an hour and a half of float stereo.
inline qint64 pcmBytesFor(const QAudioFormat& format, qint64 usecs)
{
    if (!format.isValid() || usecs <= 0)
        return 0;
    return usecs * format.sampleRate() / 1'000'000 * format.bytesPerFrame();
}

} // namespace ryx
