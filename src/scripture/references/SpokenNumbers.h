#pragma once

#include "scripture/references/TokenStream.h"

#include <QString>

#include <optional>

namespace ryx {

// One whole number as spoken: "twenty three", "one hundred and nineteen", "one oh five",
// "treinta y tres", or an integer token.
struct SpokenWhole {
    int value = 0;
    int end = 0; // index just past the number's last token
    // When the number ends in a tens word and a units word ("twenty three"): the tens value
    // and the index of the units word, for the reading that splits them.
    int tensValue = 0;
    int unitsAt = -1;
};

// The longest whole number the tokens spell from start; an ordinal word ends it. Nothing
// when the token at start begins no number.
std::optional<SpokenWhole> readSpokenWhole(TokenStream& tokens, int start);

// Words that join the first and last verse of a spoken range: "to", "through", "thru",
// "till", "until", "and", and the Spanish, French and German "a", "al", "à", "bis".
bool isSpokenRangeWord(const QString& token);

// The last verse of a range spoken from index at ("to six", "and twenty nine"), when it is
// not below first and not past lastVerse.
std::optional<int> readSpokenRangeEnd(TokenStream& tokens, int at, int first, int lastVerse);

} // namespace ryx
