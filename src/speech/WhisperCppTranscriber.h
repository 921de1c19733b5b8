#pragma once

#include "speech/VadSettings.h"

#include <QString>

namespace ryx {

// The local recogniser. Only its options record exists so far; the engine itself is not
// built yet, so the class cannot be instantiated.
class WhisperCppTranscriber final {
public:
    struct Options {
        QString language;
        // Give the recogniser the transcriber's prompt text with each decode.
        bool usePrompt = true;
        // Capture from the input named by "detection/audioInputId", else the default input.
        bool useChosenInput = true;
        // Read the voice-activity settings from the settings store at start, else use vad.
        bool vadFromSettings = true;
        VadSettings vad;

        bool operator==(const Options&) const = default;
    };

    WhisperCppTranscriber() = delete;
};

} // namespace ryx
