#pragma once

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

} // namespace ryx
