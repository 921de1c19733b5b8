#pragma once

#include <QString>

namespace ryx {

// Which slides of a song show its credit line; kept in the setting "song/creditPlacement".
enum class SongCreditPlacement { FirstSlide = 0, LastSlide = 1, FirstAndLast = 2, EverySlide = 3, None = 4 };

// "firstSlide", "lastSlide", "firstAndLast", "everySlide", "none"; "firstSlide" for a value
// outside the enumeration.
QString songCreditPlacementWord(SongCreditPlacement placement);
// Exact, case-sensitive; any other text reads as FirstSlide.
SongCreditPlacement songCreditPlacementFromWord(const QString& word);

// Whether the slide at `index` of `count` arranged slides carries the credit line. A
// value outside the enumeration counts as FirstSlide, as it is stored.
bool songCreditShownOn(SongCreditPlacement placement, int index, int count);

} // namespace ryx
