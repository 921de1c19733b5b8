#pragma once

namespace ryx {

// The output lanes a cue can be aimed at.
enum class Lane { AudienceVisual = 0, StageConfidence = 1, StreamGraphic = 2, Utility = 3, AudioTranslation = 4 };

} // namespace ryx
