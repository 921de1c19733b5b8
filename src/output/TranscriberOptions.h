#pragma once

#include "speech/WhisperCppTranscriber.h"

namespace ryx {

// What the factories give the local recogniser: the default options serve the main and
// song-listening recognisers.
WhisperCppTranscriber::Options defaultTranscriberOptions();
// English commands from the system's default input, with a more sensitive gate of its own.
WhisperCppTranscriber::Options operatorTranscriberOptions();

} // namespace ryx
