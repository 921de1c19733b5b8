/*
 * Compares two announced live states, or takes a background change, and overwrites one LiveChange
 * record with the outcome. Each path that records ends in recordLiveChange, which replaces all
 * fields together. Background changes first look at the record already there, so the order of
 * calls decides which change is kept.
 */
#include "engine/LiveChangeRecorder.h"

#include <algorithm>
#include <limits>

namespace ryx {

void recordLiveChange(LiveChange& latest, int kind, std::optional<CueKind> cueKind,
                      std::optional<CueTransition> transition, qint64 nowMs)
{
    // Past the largest int the serial restarts at 1, skipping the 0 of a fresh record.
    latest.serial = latest.serial < std::numeric_limits<int>::max() ? latest.serial + 1 : 1;
    latest.kind = kind;
    latest.startedAtMs = nowMs;
    latest.cueKind = cueKind;
    latest.transition = transition;
}

bool recordLiveStateChange(LiveChange& latest, const LiveState& before, const LiveState& after,
                           const QList<Cue>& runningOrder, qint64 nowMs)
{
    if (before.cueId == after.cueId && before.slideIndex == after.slideIndex
        && before.slideId == after.slideId) {
        if (before.blanked == after.blanked)
            return false;
        recordLiveChange(latest, LiveChange::BlankChanged, std::nullopt, std::nullopt, nowMs);
        return true;
    }
    if (after.cueKind) {
        recordLiveChange(latest, LiveChange::LiveMoved, after.cueKind, after.transition, nowMs);
        return true;
    }
    // Nothing is live any more: the change fades the cue that left.
    for (const Cue& cue : runningOrder) {
        if (cue.id == before.cueId) {
            recordLiveChange(latest, LiveChange::LiveMoved, cue.kind, cue.transition, nowMs);
            return true;
        }
    }
    // The cue has left the running order too, so the kind and transition kept in the earlier state
    // are used.
    recordLiveChange(latest, LiveChange::LiveMoved, before.cueKind, before.transition, nowMs);
    return true;
}

double crossfadeProgress(qint64 startedAtMs, qint64 nowMs, int durationMs)
{
    if (durationMs <= 0)
        return 1.0;
    const double p = std::clamp((double(nowMs) - double(startedAtMs)) / durationMs, 0.0, 1.0);
    // The halves meet at 0.5: p = 0.25 gives 0.0625, and p = 0.75 gives 1 - 0.125 / 2 = 0.9375.
    if (p < 0.5)
        return 4 * p * p * p;
    const double rest = 2 - 2 * p;
    return 1 - rest * rest * rest / 2;
}

bool recordBackgroundChange(LiveChange& latest, int crossfadeMs, qint64 nowMs)
{
    // An earlier BackgroundChanged never blocks, so a newer background restarts the fade.
    if ((latest.kind == LiveChange::LiveMoved || latest.kind == LiveChange::BlankChanged)
        && crossfadeProgress(latest.startedAtMs, nowMs, crossfadeMs) < 1.0)
        return false;
    recordLiveChange(latest, LiveChange::BackgroundChanged, std::nullopt, std::nullopt, nowMs);
    return true;
}

} // namespace ryx
