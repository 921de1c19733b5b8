#pragma once

#include <QString>

namespace ryx {

// Runs the model probe program (kelvane-model-probe, beside the application) on the model
// file: it checks the file, loads it with whisper.cpp and decodes a second of silence.
// whisper.cpp aborts on some damage no structural check sees; that process takes the abort
// instead of the program. The outcome is kept in the settings store by path, size and
// modification time (and the probe program's), so each file is probed once, not at every
// start; a probe that could not run is not kept. Empty when the model ran; else why not.
// Waits for the probe (up to two minutes), so it belongs on a worker where the caller allows.
QString probeWhisperModel(const QString& path);

// The probe program used; empty restores the one beside the application. For tests and
// benchmarks, whose executables are not beside it.
void setWhisperModelProbeProgram(const QString& program);
QString whisperModelProbeProgram();

} // namespace ryx
