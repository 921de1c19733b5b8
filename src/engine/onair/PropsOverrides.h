#pragma once

#include <QStringList>

namespace ryx {

// Brings a run-time cleared "props" layer back on the audience and then the stage screen.
// Returns the ids whose overrides changed, in that order; the caller announces them to the
// outputs (the engine sits below the output bus and cannot notify it itself).
QStringList clearPropsOverrides();

} // namespace ryx
