#pragma once

#include "model/motion/TextAnimation.h"

#include <QString>
#include <QStringList>

namespace ryx {

// The units a text builds in: its words, or its visible characters (whitespace skipped).
QStringList textAnimationUnits(const TextAnimation& animation, const QString& text);

// Seconds from the start of the entrance until the last of unitCount units has settled.
double textAnimationDuration(const TextAnimation& animation, qsizetype unitCount);

// Progress 0..1 of one unit (from 0) at a time inside the entrance, eased; a build without
// duration switches each unit on at its start.
double textUnitProgress(const TextAnimation& animation, qsizetype unitIndex, double seconds);

} // namespace ryx
