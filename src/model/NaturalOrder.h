#pragma once

#include <QStringList>

namespace ryx {

// Sorts in natural order: locale-aware, case-insensitive, runs of digits by their value
// (Clip 2 before Clip 10), also under the C locale.
void sortNaturally(QStringList& texts);

} // namespace ryx
