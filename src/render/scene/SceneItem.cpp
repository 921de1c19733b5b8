#include "render/scene/SceneItem.h"

#include <algorithm>

namespace ryx {

ScenePhase sceneItemPhase(const ThemeLayout& layout, qint64 nowMs, qint64 startMs, std::optional<qint64> leaveMs)
{
    // Differences in double: exact for any clock value below 2^53 ms, and never overflowing.
    if (leaveMs && nowMs >= *leaveMs) {
        const double t = (double(nowMs) - double(*leaveMs)) / 1000;
        if (t < layout.outDuration)
            return {ScenePhase::Leaving, t};
        return {ScenePhase::Gone, 0};
    }
    const double t = std::max(0.0, double(nowMs) - double(startMs)) / 1000;
    if (t < layout.inDuration)
        return {ScenePhase::Entering, t};
    return {ScenePhase::Shown, t - layout.inDuration};
}

} // namespace ryx
