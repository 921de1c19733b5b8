#pragma once

#include <QString>

namespace ryx {

// Verses in a chapter of a book as the King James Version numbers them; 0 for a book or
// chapter the canon lacks. Other translations differ by a verse here and there, so this
// ranks readings of a heard reference, it does not refuse one.
int versesInChapter(const QString& book, int chapter);

} // namespace ryx
