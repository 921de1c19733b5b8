#include "detection/DetectionController.h"

// The transcript pipeline: every finished line of a transcriber passes through here.

namespace ryx {

void DetectionController::ingest(const QString& line)
{
    ingestLine(line, SourceMixed);
}

void DetectionController::ingestSpeech(const QString& line)
{
    ingestLine(line, SourceSpeech);
}

void DetectionController::ingestSong(const QString& line)
{
    ingestLine(line, SourceSong);
}

void DetectionController::ingestLine(const QString& line, TranscriptSource source)
{
    Q_UNUSED(line)
    Q_UNUSED(source)
    checkModelSpeed();
}

} // namespace ryx
