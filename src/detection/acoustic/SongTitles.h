#pragma once

#include <QList>
#include <QString>

namespace ryx {

struct Cue;

// Whether two folded titles (normalizeTitle) name the same song: containment on the
// letters, then shared words, then every longer word of the shorter title found in the
// other within a typo or two.
bool titlesMatch(const QString& a, const QString& b);

// Levenshtein distance on UTF-16 code units, exact while it is at most limit; beyond the
// limit the result is only promised to be above it, which lets the table stop early.
int boundedEditDistance(const QString& s, const QString& t, int limit);

// The index of the first song cue whose title matches title, -1 when none does.
int findSongCueByTitle(const QList<Cue>& cues, const QString& title);

} // namespace ryx
