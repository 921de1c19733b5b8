#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace ryx {

class AudioDecodeRun;

// Decodes an audio file into mono float samples at the file's own rate, running a nested
// event loop on the calling thread until the decoder is done or the time limit passes.
// False with a user message in error (when given) for a missing file, a decoder error
// before 98 % of the probed duration, a sample format that cannot be converted, or no
// audio at all.
bool decodeAudioFile(const QString& path, std::vector<float>& samples, int& sampleRate, QString* error = nullptr);

// Test seams. A stand-in receives the absolute path and feeds run (buffers, duration,
// finish or failure), at once or later from timers with run as context, in place of the
// platform decoder and the duration probe; an empty function restores them.
using AudioDecoderStandIn = std::function<void(const QString& absolutePath, AudioDecodeRun& run)>;
void setAudioDecoderStandIn(AudioDecoderStandIn standIn);
// The time limit of one decode in ms (120000 unless a test sets another).
void setAudioDecodeTimeLimitMs(int ms);

} // namespace ryx
