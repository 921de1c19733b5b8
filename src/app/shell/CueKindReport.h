#pragma once

#include "model/service/Cue.h"

#include <QString>

namespace ryx {

// The cue kind's name in the live-cue report: "song", "scripture", ...; "generic" for a
// custom cue and for any value outside the enum.
QString cueKindReportName(CueKind kind);

} // namespace ryx
