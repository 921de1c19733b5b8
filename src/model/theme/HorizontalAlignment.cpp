/*
 * Turns the three alignments into their stored words and back, so each enumerator survives a round
 * trip.
 */
#include "model/theme/HorizontalAlignment.h"

using namespace Qt::StringLiterals;

namespace ryx {

QString horizontalAlignmentWord(HorizontalAlignment alignment)
{
    switch (alignment) {
    case HorizontalAlignment::Leading:
        return u"leading"_s;
    case HorizontalAlignment::Trailing:
        return u"trailing"_s;
    // Center itself takes this branch too.
    default:
        return u"center"_s;
    }
}

HorizontalAlignment horizontalAlignmentFromWord(const QString& word)
{
    // The comparison is case-sensitive, so "Leading" reads as center.
    if (word == "leading"_L1)
        return HorizontalAlignment::Leading;
    if (word == "trailing"_L1)
        return HorizontalAlignment::Trailing;
    return HorizontalAlignment::Center;
}

} // namespace ryx
