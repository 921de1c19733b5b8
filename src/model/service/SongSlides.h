#pragma once

#include "model/service/Slide.h"
#include "model/service/Song.h"

#include <QList>

namespace ryx {

// A text slide showing one section: a new id, the section's lines, label and colour.
Slide slideForSection(const SongSection& section);

// The song's text slides in play order, each with a new id. A play-order entry shows the
// first section with that id; an entry naming no section gives no slide, and a section
// played twice gives two slides.
QList<Slide> slidesForSong(const Song& song);

} // namespace ryx
