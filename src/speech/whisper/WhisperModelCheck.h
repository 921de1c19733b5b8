#pragma once

#include <QString>

class QIODevice;

namespace ryx {

// What the structural check learnt of a model file. problem is empty when the file has the
// layout whisper.cpp's loader expects; otherwise it says, in a few words, what is wrong.
struct WhisperModelCheck {
    QString problem;
    bool multilingual = false;

    bool ok() const { return problem.isEmpty(); }
};

// Reads a GGML speech model's headers (magic, hyperparameters, mel filters, vocabulary,
// each tensor's name, type and shape) and skips its data, so that a file whisper.cpp would
// abort on, read past the end of or mis-size is refused before whisper.cpp sees it. The
// device is read from its current position to its end.
WhisperModelCheck checkWhisperModel(QIODevice& device);
WhisperModelCheck checkWhisperModelFile(const QString& path);

} // namespace ryx
