#pragma once

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

namespace ryx {

enum class TransitionStyle { Cut = 0, Crossfade = 1 };

// The transition between a cue's slides.
struct CueTransition {
    TransitionStyle style = TransitionStyle::Cut;
    int durationMs = 350;

    friend bool operator==(const CueTransition&, const CueTransition&) = default;
};

// No transition unless the value is an object whose "style" is exactly "cut" or "crossfade".
std::optional<CueTransition> cueTransitionFromJson(const QJsonValue& value);
QJsonObject cueTransitionToJson(const CueTransition& transition);

} // namespace ryx
