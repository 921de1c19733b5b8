/*
 * Reads and writes the colour correction of an output as a flat JSON object with three numbers.
 */
#include "model/screens/ColorAdjustments.h"

#include "model/JsonRead.h"

using namespace Qt::StringLiterals;

namespace ryx {

ColorAdjustments colorAdjustmentsFromJson(const QJsonObject& object)
{
    ColorAdjustments adjustments;
    // The fallbacks are the neutral values, so an empty object gives a correction for which
    // isNeutral() holds. They must match the defaults of the struct.
    adjustments.brightness = readDouble(object, "brightness"_L1, 0);
    adjustments.saturation = readDouble(object, "saturation"_L1, 1);
    adjustments.contrast = readDouble(object, "contrast"_L1, 1);
    return adjustments;
}

QJsonObject colorAdjustmentsToJson(const ColorAdjustments& adjustments)
{
    return {
        {"brightness"_L1, adjustments.brightness},
        {"saturation"_L1, adjustments.saturation},
        {"contrast"_L1, adjustments.contrast},
    };
}

} // namespace ryx
