#pragma once

#include "model/motion/KeyframeAnimation.h"
#include "model/motion/ObjectMotion.h"
#include "render/motion/MotionState.h"
#include "render/scene/ScenePhase.h"

#include <optional>

// Evaluation runs for every animated object on every painted frame: none of these
// functions allocates.
namespace ryx {

// The value of the first track of the property at the time; values hold before the first
// and after the last keyframe, and an unanimated property has its rest value.
double keyframeValueAt(const KeyframeAnimation& animation, KeyframeProperty property, double time);

// The state at a time; an absent animation gives the identity state.
MotionState motionStateAt(const std::optional<KeyframeAnimation>& animation, double time);

// The state of an object's motion in a scene phase: the entrance while entering, the loop
// (repeating with a period of its end) while shown, the exit while leaving, invisible once
// gone. An absent motion gives the identity state in every phase.
MotionState objectMotionStateAt(const std::optional<ObjectMotion>& motion, const ScenePhase& phase);

} // namespace ryx
