#pragma once

#include <QString>

namespace ryx {

// Shared by themes, theme objects and lower thirds.
enum class HorizontalAlignment { Leading = 0, Center = 1, Trailing = 2 };

// "leading", "trailing", and "center" for every other value.
QString horizontalAlignmentWord(HorizontalAlignment alignment);
// "leading" and "trailing"; every other word reads as center.
HorizontalAlignment horizontalAlignmentFromWord(const QString& word);

} // namespace ryx
