/*
 * Decides which output lanes play and when a lower third hides, and compares theme contents. The
 * lane functions share a table of mute and solo states in which a missing entry means both are
 * off; toggleLaneFlag keeps it that way by removing entries with nothing set.
 */
#include "engine/onair/OnAirExtras.h"

#include <algorithm>
#include <cmath>

namespace ryx {

namespace {
constexpr qint64 kDayMs = 86400000;
// Far beyond any clock value, and still exactly representable as a double.
constexpr double kTimeLimit = 4.0e18;
} // namespace

bool laneInCue(const Cue* cue, Lane lane)
{
    if (!cue)
        return false;
    if (!cue->targetLanes)
        return lane == Lane::AudienceVisual || lane == Lane::StageConfidence;
    return cue->targetLanes->contains(lane);
}

bool laneActive(const Cue* liveCue, bool blank, const QHash<Lane, LaneState>& states, Lane lane)
{
    if (!laneInCue(liveCue, lane))
        return false;
    if (blank && (lane == Lane::AudienceVisual || lane == Lane::StageConfidence))
        return false;
    const LaneState state = states.value(lane);
    if (state.mute)
        return false;
    // Solo anywhere in the table silences the lanes without it, even when the soloed lane is not
    // one of the cue's.
    const bool anySolo = std::any_of(states.cbegin(), states.cend(), [](const LaneState& s) { return s.solo; });
    return !anySolo || state.solo;
}

void toggleLaneFlag(QHash<Lane, LaneState>& states, Lane lane, bool solo)
{
    LaneState state = states.value(lane);
    bool& flag = solo ? state.solo : state.mute;
    flag = !flag;
    if (state.mute || state.solo)
        states.insert(lane, state);
    else
        states.remove(lane);
}

qint64 autoHideEndMs(qint64 shownAtMs, double seconds)
{
    // Clamping does not remove a NaN, and converting one to an integer is undefined.
    if (std::isnan(seconds))
        return shownAtMs;
    // Shown at 1000 for 2.5 seconds, it ends at 3500.
    const double end = std::clamp(double(shownAtMs) + std::trunc(seconds * 1000.0), -kTimeLimit, kTimeLimit);
    return qint64(end);
}

int autoHideWaitMs(qint64 endMs, qint64 nowMs)
{
    // In double: both ends may be far apart after a wild clock or auto-hide value.
    const double wait = std::clamp(double(endMs) - double(nowMs), 0.0, double(kDayMs));
    // A wait of 90000000 ms is cut to 86400000, and a passed end gives 0.
    return int(wait);
}

bool sameThemeContent(const ThemeContent& a, const ThemeContent& b)
{
    return a.kind == b.kind && a.lyrics == b.lyrics && a.section == b.section && a.verse == b.verse
        && a.reference == b.reference && a.translation == b.translation && a.verses == b.verses
        && a.translations == b.translations;
}

} // namespace ryx
