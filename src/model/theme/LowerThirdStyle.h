#pragma once

#include <QString>

namespace ryx {

// The built-in design a lower third is drawn with when it names no template of its own.
enum class LowerThirdStyle { ClassicBar = 0, FullWidthBand = 1, NameBug = 2, CenteredCard = 3 };

// "classicBar", "fullWidthBand", "nameBug", "centeredCard"; "classicBar" for any other
// value. The built-in lower-third presets are named "preset." followed by this key.
QString lowerThirdStyleKey(LowerThirdStyle style);

} // namespace ryx
