/*
 * Reads and writes the two line-fit limits; bounds are applied on reading, not on writing.
 */
#include "model/theme/LineFit.h"

#include "model/JsonRead.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

LineFit lineFitFromJson(const QJsonObject& object)
{
    LineFit fit;
    fit.maxLines = std::max(1, readInt(object, "maxLines"_L1, 2));
    // A stored 0.1 becomes 0.3 and 1.5 becomes 1.0.
    fit.minScale = std::max(0.3, std::min(1.0, readDouble(object, "minScale"_L1, 0.7)));
    return fit;
}

QJsonObject lineFitToJson(const LineFit& fit)
{
    return {{"maxLines"_L1, fit.maxLines}, {"minScale"_L1, fit.minScale}};
}

} // namespace ryx
