#pragma once

#include "engine/LiveChange.h"
#include "engine/LiveState.h"
#include "model/service/Cue.h"

#include <QList>

#include <optional>

// Keeps the record of the latest change on air, from which every output takes its
// crossfade. All times are engine clock values in ms.
namespace ryx {

void recordLiveChange(LiveChange& latest, int kind, std::optional<CueKind> cueKind,
                      std::optional<CueTransition> transition, qint64 nowMs);

// Compares the state just announced with the one announced before. A new cue or slide
// records LiveMoved (with the cue that left when nothing is live any more), a change of the
// blanked state alone BlankChanged, anything else nothing. True when it recorded.
bool recordLiveStateChange(LiveChange& latest, const LiveState& before, const LiveState& after,
                           const QList<Cue>& runningOrder, qint64 nowMs);

// Eased (in-out cubic) progress 0..1 of a crossfade of `durationMs` started at `startedAtMs`;
// 1 for a duration of 0 or less.
double crossfadeProgress(qint64 startedAtMs, qint64 nowMs, int durationMs);

// A background change records BackgroundChanged, except while a slide or blank crossfade
// (of `crossfadeMs`) is still running: that transition keeps its record. True when it recorded.
bool recordBackgroundChange(LiveChange& latest, int crossfadeMs, qint64 nowMs);

} // namespace ryx
