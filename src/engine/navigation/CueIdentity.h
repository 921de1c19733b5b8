#pragma once

#include "model/service/Cue.h"

#include <QString>

namespace ryx {

// What makes two cues the same entry of the running order: a scripture passage by its
// title and first translation, a media cue by its first source and slide count, any other
// cue by its id.
QString cueIdentityKey(const Cue& cue);

} // namespace ryx
