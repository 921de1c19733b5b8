/*
 * Picks the reaction to a changed input list from a snapshot of facts; the order of the checks
 * sets their precedence.
 */
#include "speech/capture/DeviceChangeRule.h"

namespace ryx {

DeviceChangeAction deviceChangeAction(const DeviceChangeFacts& facts)
{
    const bool openGone = facts.captureOpen && !facts.openStillListed;
    if (facts.captureOpen && !openGone && !facts.chosenId.isEmpty() && facts.chosenId == facts.openId
        && facts.recentlyFed)
        return DeviceChangeAction::Keep;
    if (!facts.recentlyFed || openGone)
        return DeviceChangeAction::ReportChangedAndRebuild;
    // By here audio was heard recently and no open input has left the list.
    if (facts.openWasFallback && !facts.chosenFellBack)
        return DeviceChangeAction::MarkRecoveryAndRebuild;
    return DeviceChangeAction::Rebuild;
}

} // namespace ryx
