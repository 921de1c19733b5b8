#pragma once

#include <QString>

namespace ryx {

// Folds a song title for comparison: accents dropped, letters and digits lower-cased,
// everything else a separator, the words joined by single spaces. A title without
// letters or digits folds to "".
QString normalizeTitle(const QString& title);

} // namespace ryx
