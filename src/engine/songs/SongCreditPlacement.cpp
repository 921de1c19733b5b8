/*
 * Turns the credit placement into its setting word and back through one word table, and decides
 * from a slide's position whether that slide shows the credit line.
 */
#include "engine/songs/SongCreditPlacement.h"

#include "model/JsonRead.h"

namespace ryx {

namespace {
// Listed in the order of the enumerators' values, 0 to 4; nothing else here ties a word to its
// placement.
constexpr WordTable kPlacementWords = {"firstSlide", "lastSlide", "firstAndLast", "everySlide", "none"};
}

QString songCreditPlacementWord(SongCreditPlacement placement)
{
    return enumWord(placement, kPlacementWords, "firstSlide");
}

SongCreditPlacement songCreditPlacementFromWord(const QString& word)
{
    return enumFromWord(word, kPlacementWords, SongCreditPlacement::FirstSlide);
}

bool songCreditShownOn(SongCreditPlacement placement, int index, int count)
{
    if (count <= 0)
        return false;
    const bool first = index == 0;
    // With a single slide, index 0 equals count - 1, so first and last both hold.
    const bool last = index == count - 1;
    switch (placement) {
    case SongCreditPlacement::LastSlide:
        return last;
    case SongCreditPlacement::FirstAndLast:
        return first || last;
    case SongCreditPlacement::EverySlide:
        return true;
    case SongCreditPlacement::None:
        return false;
    case SongCreditPlacement::FirstSlide:
        break;
    }
    return first;
}

} // namespace ryx
