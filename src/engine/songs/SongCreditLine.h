#pragma once

#include <QString>

namespace ryx {

// "title — artist · copyright · CCLI Song # n", leaving out the parts that are empty;
// the title alone when there is no artist. Empty when artist and copyright are both
// empty: a CCLI number alone makes no credit. Artist, copyright and number are trimmed.
QString songCreditLine(const QString& title, const QString& artist, const QString& copyright,
                       const QString& ccli);

} // namespace ryx
