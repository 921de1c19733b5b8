#pragma once

#include "model/motion/ChangeMotion.h"

namespace ryx {

// Used when an object's motion has no change block: the new content fades in from 0.08 s
// to 0.30 s while the old one fades out over 0.16 s.
ChangeMotion defaultChangeMotion();

// Seconds a content change lasts with the given number of incoming text units: the longest
// of the text build, the in and the out animation.
double changeMotionDuration(const ChangeMotion& change, qsizetype textUnitCount);

// Equal animations (presets ignored) and equal text builds (exact numbers).
bool changeMotionsEqual(const ChangeMotion& a, const ChangeMotion& b);

} // namespace ryx
