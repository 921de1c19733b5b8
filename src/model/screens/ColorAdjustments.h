/*
 * Holds the colour correction of an output, with a test for the neutral state and the JSON
 * conversions.
 */
#pragma once

#include <QJsonObject>

namespace ryx {

// An output's colour correction; (0, 1, 1) changes nothing.
struct ColorAdjustments {
    double brightness = 0;
    double saturation = 1;
    double contrast = 1;

    // Compares exactly, without a tolerance: a contrast of 0.999 already counts as a correction.
    bool isNeutral() const { return brightness == 0 && saturation == 1 && contrast == 1; }
};

ColorAdjustments colorAdjustmentsFromJson(const QJsonObject& object);
QJsonObject colorAdjustmentsToJson(const ColorAdjustments& adjustments);

} // namespace ryx
