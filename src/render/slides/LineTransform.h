#pragma once

#include "model/theme/ThemeObject.h"

#include <QString>

namespace ryx {

// Rearranges the lines of a theme text: one word or one character (grapheme) per line,
// line breaks removed (joined with a blank) or replaced by `replacement`; none and
// unknown modes leave the text as it is.
QString applyLineTransform(const QString& text, LineTransform mode, const QString& replacement);

} // namespace ryx
