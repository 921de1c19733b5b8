#pragma once

#include "model/theme/HorizontalAlignment.h"
#include "model/theme/ThemeObject.h"

#include <QString>

namespace ryx {

// The typography of one text object of a built-in lower-third preset.
struct LowerThirdTextStyle {
    double fontSize = 0;  // canvas pixels
    bool mono = false;    // "System Mono" instead of "System"
    bool bold = false;
    QString colorToken{}; // "{{text}}", "{{textDim}}", ...
    HorizontalAlignment alignment = HorizontalAlignment::Leading;
    VerticalAlignment vAlign = VerticalAlignment::Top;
    double letterGap = 0; // extra canvas pixels between letters
    bool allCaps = false;
    bool shadow = false;  // soft drop shadow
    int zIndex = 0;
};

} // namespace ryx
