#include "editors/theme/ControlValue.h"

#include <algorithm>
#include <cmath>

namespace ryx {

int controlValue(double value, int minimum, int maximum, ControlRounding rounding)
{
    maximum = std::max(minimum, maximum);
    if (std::isnan(value))
        return minimum;
    // Rounded in double first: every int is exact there, so the comparisons below decide
    // before any cast, and the cast only ever sees a whole number in range.
    const double whole = rounding == ControlRounding::TowardZero ? std::trunc(value) : std::round(value);
    if (whole <= double(minimum))
        return minimum;
    if (whole >= double(maximum))
        return maximum;
    return int(whole);
}

double roundedToTenth(double value)
{
    // Past 2^52 a double has no fraction left to round, and ten times it may overflow.
    if (!std::isfinite(value) || std::abs(value) >= 4503599627370496.0)
        return value;
    // + 0.0 turns -0 into 0, which a theme file then stores as "0".
    return std::round(value * 10.0) / 10.0 + 0.0;
}

} // namespace ryx
