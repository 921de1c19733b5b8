#pragma once

#include "model/service/Slide.h"
#include "model/service/Song.h"

#include <QList>
#include <QString>
#include <QStringList>

// Pure edits of library songs.
namespace ryx {

// Index of the first song with the id, -1 when none.
int indexOfSong(const QList<Song>& songs, const QString& id);

// The revision after one stored edit; the top of the range starts again at 1, so a
// revision read from anywhere still changes at every edit.
int nextSongRevision(int rev);

// The song after an info edit: title, ccli and copyright from the patch when not empty,
// sections when it has any, artist and arrangement always; the revision one higher. The
// patch's id and revision are not used.
Song songWithInfo(const Song& current, const Song& patch);

// Edits the section that the song cue's stored slide `slideIndex` was built from: the
// slides follow the play order, skipping entries that name no section, so the position is
// counted over those that do. The section gets `lines`, and `label` when it is not empty;
// the revision rises by one. False, with the song untouched, when no slide of the song has
// that position.
bool editSongSectionAtSlide(Song& song, int slideIndex, const QStringList& lines, const QString& label);

// The song after its cue's slides were edited in place. `before` are the cue's slides as
// built from the song; `after` the slides now, `origin` giving for each the position in
// `before` it came from, -1 for an added one. An edited slide gives its section its lines
// and label, an added one makes a new section, sections left with no slide go, and the
// play order follows the slides. False, with the song untouched, when `before` does not
// draw the song (the cue had been changed apart from it).
bool followCueSlides(Song& song, const QList<Slide>& before, const QList<Slide>& after, const QList<int>& origin);

} // namespace ryx
