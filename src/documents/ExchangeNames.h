#pragma once

#include <QString>

// Enumeration names of the exchange form; every comparison on reading is exact.
namespace ryx {

// Text alignment of theme objects and text styles: "leading", "center", "trailing"; any
// other value is written "center", any other name reads as 1 (center).
QString alignmentName(int alignment);
int alignmentFromName(const QString& name);

} // namespace ryx
