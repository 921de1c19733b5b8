#pragma once

#include <QString>

namespace ryx {

// The symbol icon the Edit workspace shows for a cue kind (the CueKind value). Its table
// differs from the panels' cueKindIconName: custom and unknown kinds are
// "rectangle.dashed", sermons "text.bubble".
QString cueKindIcon(int kind);

} // namespace ryx
