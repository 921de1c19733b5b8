#pragma once

#include "model/service/Slide.h"

#include <QHash>
#include <QList>
#include <QString>

namespace ryx {

// An editor that holds a copy of a cue's slides while open uses these to tell a change made
// elsewhere meanwhile, and to find again the slides it saw in the cue as it is now.

// The same slides in the same order: ids and everything drawn.
bool sameSlides(const QList<Slide>& a, const QList<Slide>& b);

// The same slides drawn in the same order, whatever their ids.
bool drawAlike(const QList<Slide>& a, const QList<Slide>& b);

// The slide with the id, or null.
const Slide* slideWithId(const QList<Slide>& slides, const QString& id);

// For each slide of `current` that stands for one of `seen`: current id -> seen id. The
// same id first; then, for a cue rebuilt with new ids (a song saved elsewhere), the first
// unclaimed seen slide whose id is gone and that draws alike; last, the one such slide of
// the same section label (the section was rebuilt with other lines).
QHash<QString, QString> matchSeenSlides(const QList<Slide>& seen, const QList<Slide>& current);

} // namespace ryx
