/*
 * Translates cue kinds and lanes to and from their document-format names through two word tables
 * indexed by enum value.
 */
#include "model/service/CueNames.h"

#include "model/JsonRead.h"

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
constexpr WordTable kCueKindNames = {"song",         "scripture",  "video",  "announcement", "sermon", "custom",
                                     "presentation", "lowerThird", "prayer", "offering",     "timer"};
// The position is the Lane value: "streamGraphic" at 2 is Lane::StreamGraphic.
constexpr WordTable kLaneNames = {"audienceVisual", "stageConfidence", "streamGraphic", "utility", "audioTranslation"};
} // namespace

QString cueKindName(CueKind kind)
{
    return enumWord(kind, kCueKindNames, "custom");
}

CueKind cueKindFromName(const QString& name)
{
    if (name == "media"_L1)
        return CueKind::Media;
    return enumFromWord(name, kCueKindNames, CueKind::Custom);
}

QString laneRoleName(Lane lane)
{
    return enumWord(lane, kLaneNames, "audienceVisual");
}

std::optional<Lane> laneFromName(const QString& name)
{
    // Unlike a kind, an unknown lane name has no fallback: a negative index gives no lane and is
    // not cast.
    const int index = wordIndex(name, kLaneNames);
    if (index < 0)
        return std::nullopt;
    return Lane(index);
}

} // namespace ryx
