#pragma once

namespace ryx {

// How controlValue drops the fraction.
enum class ControlRounding {
    HalfAwayFromZero, // std::lround's rule: 72.5 -> 73, -2.5 -> -3
    TowardZero,       // truncation: 2.9 -> 2, -2.9 -> -2
};

// A stored number as an integer control value in minimum..maximum. Themes come from outside
// documents, so the number may be 1e300, infinite or NaN: out-of-range values and infinities
// give the nearer end, NaN gives minimum, and no conversion is undefined. A control built
// from it shows its range end and writes nothing back until the user changes it.
int controlValue(double value, int minimum, int maximum,
                 ControlRounding rounding = ControlRounding::HalfAwayFromZero);

// Rounded to one decimal place (tenths, halves away from zero); a value too large to carry
// tenths, an infinity or NaN comes back as it is.
double roundedToTenth(double value);

} // namespace ryx
