#pragma once

#include <QString>

namespace ryx {

// Runs whisper.cpp on the model file in a child process: loads it and decodes a second of
// silence. whisper.cpp aborts on some damage no structural check sees; the child takes that
// abort instead of the program. The outcome is remembered by path, size and modification
// time, so each file is probed once per run. Empty when the model ran; else why not.
QString probeWhisperModel(const QString& path);

} // namespace ryx
