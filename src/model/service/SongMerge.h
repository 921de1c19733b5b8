#pragma once

#include "model/service/Song.h"

#include <QStringList>

namespace ryx {

// An edit of a library song made in a form opened on `base`, met at save by `theirs`, the
// version stored elsewhere meanwhile (a phone, another window). Sections are matched by id.
struct SongMerge {
    Song song; // both edits where they touch different parts; theirs where both touch one
    // What this edit changed that the other change also changed, and so gave way.
    QStringList sectionsGaveWay; // labels, once each
    bool titleGaveWay = false;
    bool artistGaveWay = false;
    bool orderGaveWay = false;

    bool clashed() const { return titleGaveWay || artistGaveWay || orderGaveWay || !sectionsGaveWay.isEmpty(); }
};

SongMerge mergeSongEdits(const Song& base, const Song& mine, const Song& theirs);

} // namespace ryx
