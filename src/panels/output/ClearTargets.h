#pragma once

#include <QString>
#include <QStringList>

// The outputs the OUTPUT controls act on: the clear target stored in "output/clearTarget"
// (0 both, 1 the audience output, 2 the stage output) and the layers cleared there at run
// time. GUI thread only.
namespace ryx {

class KelvaneEngine;

inline constexpr auto kClearTargetKey = "output/clearTarget";

// The stored target, as int (default 0).
int storedClearTarget();
// "audience" for 1, "stage" for 2, both for any other stored value.
QStringList clearTargetScreenIds();

// The layer is hidden on every target screen, by its saved configuration or at run time.
bool isLayerClearedOnTargets(const QString& layer);
// Adds the layer to, or takes it from, each target screen's run-time overrides; each
// screen whose set changed is announced on the output bus, in target order.
void setLayerClearedOnTargets(const QString& layer, bool cleared);

// Hands the target to the engine, which the outputs read when blanking; a value outside
// 0..2 goes in as 0, which names the same screens. A change is announced as liveChanged.
void pushClearTarget(KelvaneEngine& engine, int target);

} // namespace ryx
