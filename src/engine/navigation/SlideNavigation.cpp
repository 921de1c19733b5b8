/*
 * Calculates where the live position goes, without changing any state. The step functions return a
 * SlideStep that the engine's applyStep carries out, and they count slides through
 * arrangedSlideIndices, so disabled slides are skipped and repeats count again.
 */
#include "engine/navigation/SlideNavigation.h"

#include "engine/navigation/ArrangedSlides.h"

#include <algorithm>

namespace ryx {

bool isLiveIndex(const QList<Cue>& runningOrder, int cueIndex)
{
    return cueIndex >= 0 && cueIndex < int(runningOrder.size());
}

int arrangedSlideCount(const Cue& cue)
{
    return int(arrangedSlideIndices(cue).size());
}

int goLiveSlideIndex(int requested, int count)
{
    // For three slides, a request of 7 gives 2 and a request of -1 gives 0; a cue without slides
    // gives 0, not -1.
    return std::max(0, std::min(requested, count >= 2 ? count - 1 : 0));
}

int readableSlideIndex(int liveSlideIndex, int count)
{
    return count <= 0 ? -1 : std::clamp(liveSlideIndex, 0, count - 1);
}

SlideStep forwardStep(const QList<Cue>& runningOrder, int liveCueIndex, int liveSlideIndex)
{
    if (!isLiveIndex(runningOrder, liveCueIndex)) {
        if (runningOrder.isEmpty())
            return {};
        // With nothing live, stepping forward starts at the first cue.
        return {SlideStep::ToCue, 0, 0};
    }
    const int count = arrangedSlideCount(runningOrder.at(liveCueIndex));
    // The stored index may sit anywhere after an edit; compare without overflowing.
    if (liveSlideIndex < count - 1)
        return {SlideStep::WithinCue, liveCueIndex, liveSlideIndex + 1};
    if (liveCueIndex + 1 < int(runningOrder.size()))
        return {SlideStep::ToCue, liveCueIndex + 1, 0};
    return {};
}

SlideStep backwardStep(const QList<Cue>& runningOrder, int liveCueIndex, int liveSlideIndex)
{
    if (!isLiveIndex(runningOrder, liveCueIndex))
        return {};
    if (liveSlideIndex > 0)
        return {SlideStep::WithinCue, liveCueIndex, liveSlideIndex - 1};
    if (liveCueIndex == 0)
        return {};
    const int count = arrangedSlideCount(runningOrder.at(liveCueIndex - 1));
    // Entering from behind lands on the last slide: 3 for a cue of four.
    return {SlideStep::ToCue, liveCueIndex - 1, count >= 2 ? count - 1 : 0};
}

std::optional<int> rowStepTarget(int liveSlideIndex, int count, int rows, int columns)
{
    if (rows == 0)
        return std::nullopt;
    // Calculated in 64 bits, so large row and column values cannot overflow before the range
    // check.
    const qint64 target = qint64(liveSlideIndex) + qint64(rows) * (columns >= 2 ? columns : 1);
    if (target < 0 || target >= count)
        return std::nullopt;
    return int(target);
}

} // namespace ryx
