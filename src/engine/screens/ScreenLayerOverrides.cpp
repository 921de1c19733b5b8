/*
 * Keeps the overrides in one static map, created on the first call.
 */
#include "engine/screens/ScreenLayerOverrides.h"

namespace ryx {

QHash<QString, QSet<QString>>& screenLayerOverrides()
{
    static QHash<QString, QSet<QString>> overrides;
    return overrides;
}

} // namespace ryx
