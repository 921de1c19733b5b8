#pragma once

#include "model/service/Cue.h"
#include "model/service/Song.h"

namespace ryx {

// The running-order cue of a library song: the song's id and title, kind song, and the
// song's slides in play order; every other field at its default.
Cue cueFromSong(const Song& song);

} // namespace ryx
