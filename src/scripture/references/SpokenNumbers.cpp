/*
 * Reads whole numbers from a token stream one word at a time. Each word becomes a value with an
 * ordinal mark; an optional hundreds part is read first, then the part below a hundred is added,
 * and an ordinal ends the number. The index just past the number tells the caller where to go on,
 * and the range reader uses the same routine for the number after a joining word.
 */
#include "scripture/references/SpokenNumbers.h"

#include "scripture/references/NumberWords.h"
#include "scripture/references/ScriptureReferenceFinder.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The ordinal mark matters because nothing may be added after an ordinal: "twentieth three" is 20,
// not 23.
struct Atom {
    int value = 0;
    bool ordinal = false;
};

std::optional<Atom> atomAt(TokenStream& tokens, int index)
{
    if (!tokens.has(index))
        return std::nullopt;
    const QString& token = tokens.at(index);
    const QHash<QString, int>& words = numberWords();
    if (const auto it = words.constFind(token); it != words.cend()) {
        // The table gives only a value, so ordinals found directly in it must be marked by name.
        static const QSet<QString> ordinalWords = {u"first"_s, u"second"_s, u"third"_s};
        return Atom{*it, ordinalWords.contains(token)};
    }
    const QString cardinal = ordinalToCardinal(token);
    if (const auto it = words.constFind(cardinal); !cardinal.isEmpty() && it != words.cend())
        return Atom{*it, true};
    return std::nullopt;
}

bool isUnits(const std::optional<Atom>& atom) { return atom && atom->value >= 1 && atom->value <= 9; }
bool isTens(const std::optional<Atom>& atom) { return atom && atom->value >= 20 && atom->value <= 90 && atom->value % 10 == 0; }
bool isHundred(const std::optional<Atom>& atom) { return atom && atom->value == 100; }
// Units, teens and the single Spanish words for 21 to 29.
bool isBelowThirty(const std::optional<Atom>& atom) { return atom && atom->value >= 1 && atom->value <= 29 && !isTens(atom); }

bool isSpokenZero(TokenStream& tokens, int index)
{
    static const QSet<QString> zeros = {u"oh"_s, u"o"_s, u"zero"_s, u"cero"_s};
    return tokens.has(index) && zeros.contains(tokens.at(index));
}

// The part below a hundred from index, added to number.
bool readBelowHundred(TokenStream& tokens, int index, SpokenWhole& number)
{
    const std::optional<Atom> first = atomAt(tokens, index);
    if (isTens(first)) {
        number.value += first->value;
        number.end = index + 1;
        if (first->ordinal)
            return true;
        int units = index + 1;
        // "y" is stepped over only when a units word follows, so a "y" that belongs to the next
        // phrase stays unread.
        if (tokens.has(units) && tokens.at(units) == u"y"_s && isUnits(atomAt(tokens, units + 1)))
            ++units;
        if (const std::optional<Atom> unit = atomAt(tokens, units); isUnits(unit)) {
            // Includes any hundreds already read: for "one hundred twenty three" this is 120, with
            // unitsAt at "three".
            number.tensValue = number.value;
            number.unitsAt = units;
            number.value += unit->value;
            number.end = units + 1;
        }
        return true;
    }
    if (isBelowThirty(first)) {
        number.value += first->value;
        number.end = index + 1;
        return true;
    }
    return false;
}

} // namespace

std::optional<SpokenWhole> readSpokenWhole(TokenStream& tokens, int start)
{
    if (!tokens.has(start))
        return std::nullopt;
    if (isIntegerToken(tokens.at(start))) {
        const int value = tokens.at(start).toInt();
        if (value < 1)
            return std::nullopt;
        return SpokenWhole{value, start + 1};
    }
    const std::optional<Atom> first = atomAt(tokens, start);
    if (!first || first->value < 1)
        return std::nullopt;
    SpokenWhole number;
    int next = start;
    // "two hundred" gives 2 * 100 and moves past both words; an ordinal such as "second" does not
    // multiply.
    if (isUnits(first) && !first->ordinal && isHundred(atomAt(tokens, start + 1))) {
        number.value = first->value * 100;
        next = start + 2;
    } else if (isHundred(first)) {
        number.value = 100;
        next = start + 1;
    } else if (isUnits(first) && !first->ordinal && isSpokenZero(tokens, start + 1) &&
               isUnits(atomAt(tokens, start + 2))) {
        // "one oh five", as a verse number is often read.
        return SpokenWhole{first->value * 100 + atomAt(tokens, start + 2)->value, start + 3};
    }
    if (next == start)
        return readBelowHundred(tokens, start, number) ? std::optional(number) : std::nullopt;

    number.end = next;
    // The token before next is the hundred word in both cases that reach this line, so the atom is
    // there; "hundredth" stops here.
    if (atomAt(tokens, next - 1)->ordinal)
        return number;
    int below = next;
    if (tokens.has(below) && isNumberConnector(tokens.at(below)))
        ++below;
    SpokenWhole rest = number;
    // "one hundred and nineteen" adds 19 to 100. If no number follows the connector, the result
    // below ends before it, leaving the connector for the caller.
    if (readBelowHundred(tokens, below, rest))
        return rest;
    return number;
}

bool isSpokenRangeWord(const QString& token)
{
    static const QSet<QString> extra = {u"thru"_s, u"till"_s, u"until"_s, u"and"_s};
    return kVersePhraseRangeWords.contains(token) || extra.contains(token);
}

std::optional<int> readSpokenRangeEnd(TokenStream& tokens, int at, int first, int lastVerse)
{
    if (!tokens.has(at) || !isSpokenRangeWord(tokens.at(at)))
        return std::nullopt;
    const std::optional<SpokenWhole> last = readSpokenWhole(tokens, at + 1);
    // An end equal to the first verse is accepted; a lower one is dropped.
    if (!last || last->value < first || last->value > lastVerse)
        return std::nullopt;
    return last->value;
}

} // namespace ryx
