#pragma once

namespace ryx {

// How the model probe program ends; shared by the program and the process that reads it.
enum class ModelProbeExit : int {
    Ran = 0,
    Usage = 64,      // not given exactly one path
    Damaged = 65,    // the structural check refused the file
    NotLoaded = 66,  // whisper.cpp returned no context
    NotDecoded = 67, // whisper.cpp could not decode the silence
    Threw = 68,      // whisper.cpp threw
};

} // namespace ryx
