#pragma once

#include <QString>

#include <optional>

namespace ryx {

// The live data a linked stage element shows.
enum class StageObjectSource {
    CurrentSlide = 0,
    NextSlide = 1,
    Timer = 2,
    SystemClock = 3,
    PresentationName = 4,
    AiConfidence = 5,
    StageMessage = 6,
    OperatorNote = 7,
    VideoCountdown = 8,
    SlideCount = 9,
    Playlist = 10,
    ChordChart = 11,
    ScriptureReference = 12,
    ScriptureTranslation = 13,
    ScriptureVerse = 14,
    NextScriptureReference = 15,
    NextScriptureTranslation = 16,
    NextScriptureVerse = 17,
};

inline constexpr int kStageObjectSourceCount = 18;

// "current_slide" for values outside the enum.
QString stageObjectSourceKey(int source);
// The name the stage editor shows; that of the current slide for values outside the enum.
QString stageObjectSourceLabel(int source);
// Exact, case-sensitive key words only.
std::optional<StageObjectSource> stageObjectSourceFromKey(const QString& key);

} // namespace ryx
