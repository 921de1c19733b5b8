/*
 * Builds a cue from a library song under the song's own id, which is how the two are matched
 * later.
 */
#include "engine/songs/SongCue.h"

#include "model/service/SongSlides.h"

namespace ryx {

Cue cueFromSong(const Song& song)
{
    Cue cue;
    cue.id = song.id;
    cue.title = song.title;
    cue.kind = CueKind::Song;
    cue.slides = slidesForSong(song);
    return cue;
}

} // namespace ryx
