#pragma once

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace ryx {

// English and Spanish number words to their values, lower case, accents precomposed.
const QHash<QString, int>& numberWords();

// Words that may stand between the numbers of a bare verse range ("verses 3 to 5").
extern const QStringList kVerseRangeWords;

// The cardinal word of an English ordinal ("fifth" gives "five", "twentieth" "twenty");
// empty when the word is no ordinal. Any word ending in "th" of four or more letters
// counts; callers look the result up among the number words.
QString ordinalToCardinal(const QString& word);

// The lower-cased text split into runs of letters and digits, with hyphens inside tokens
// when keepHyphens is true.
QStringList tokenizeWords(const QString& text, bool keepHyphens);

// A number written as an integer, as digits with an ordinal ending, or as number words
// whose values are summed ("one hundred and nineteen"). No value for a phrase with a word
// that is no number, for a word total below 1, or for one past a million.
std::optional<int> parseNumberPhrase(const QString& text);

// The number read from the longest run of integer and number-word tokens at start, with
// the index just after the run.
std::optional<std::pair<int, int>> readNumberRun(const QStringList& tokens, int start);

// True when the token is an integer as QString::toInt reads it.
bool isIntegerToken(const QString& token);

// "and" and "y", which number phrases skip.
bool isNumberConnector(const QString& token);

// What separates the tokens of tokenizeWords: anything but letters, digits and, when
// hyphens are kept, hyphens.
const QRegularExpression& wordTokenSeparator(bool keepHyphens);

// What separates runs of letters and hyphens; digits are separators here.
const QRegularExpression& letterRunSeparator();

} // namespace ryx
