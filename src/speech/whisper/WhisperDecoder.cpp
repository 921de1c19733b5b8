/*
 * Times rounds on the steady clock, which changes to the system time cannot move.
 */
#include "speech/whisper/WhisperDecoder.h"

#include <chrono>

namespace ryx {

double WhisperDecoder::now() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace ryx
