/*
 * Maps each built-in design to its stable key, in enum order.
 */
#include "model/theme/LowerThirdStyle.h"

#include "model/JsonRead.h"

namespace ryx {

QString lowerThirdStyleKey(LowerThirdStyle style)
{
    return enumWord(style, {"classicBar", "fullWidthBand", "nameBug", "centeredCard"}, "classicBar");
}

} // namespace ryx
