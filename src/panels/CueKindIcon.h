#pragma once

#include <QString>

namespace ryx {

// The symbol icon of a cue kind (the CueKind value). Custom cues and any value outside
// the kinds, negative ones included, share "rectangle".
QString cueKindIconName(int kind);

} // namespace ryx
