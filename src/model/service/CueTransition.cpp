/*
 * Converts a cue's transition to and from JSON, with an unknown style giving no transition instead
 * of a default one.
 */
#include "model/service/CueTransition.h"

#include "model/JsonRead.h"

using namespace Qt::StringLiterals;

namespace ryx {

std::optional<CueTransition> cueTransitionFromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QString style = readText(object, "style"_L1);
    CueTransition transition;
    if (style == "cut"_L1)
        transition.style = TransitionStyle::Cut;
    else if (style == "crossfade"_L1)
        transition.style = TransitionStyle::Crossfade;
    else
        return std::nullopt;
    // A missing duration reads as 350, the struct's default; a stored 0 or -20 ends as 0, so the
    // result is never negative.
    transition.durationMs = readInt(object, "durationMs"_L1, 350);
    if (transition.durationMs < 1)
        transition.durationMs = 0;
    return transition;
}

QJsonObject cueTransitionToJson(const CueTransition& transition)
{
    return {
        {"style"_L1, transition.style == TransitionStyle::Cut ? u"cut"_s : u"crossfade"_s},
        {"durationMs"_L1, transition.durationMs},
    };
}

} // namespace ryx
