#pragma once

#include "model/service/Cue.h"
#include "model/service/Lane.h"

#include <QString>

#include <optional>

// Names of a cue's kind and lanes in the document format, also shown to the operator and
// sent to phones. Every lookup is exact and case-sensitive.
namespace ryx {

// Kind 2 is "video" here, "media" in the store form; values outside the enum give "custom".
QString cueKindName(CueKind kind);
// Takes "video" and "media" for kind 2; anything unknown gives custom.
CueKind cueKindFromName(const QString& name);

// Values outside the enum give "audienceVisual".
QString laneRoleName(Lane lane);
std::optional<Lane> laneFromName(const QString& name);

} // namespace ryx
