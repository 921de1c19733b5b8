#pragma once

#include <QByteArray>

namespace ryx {

// What an engine knows when its watchdog says the input list has settled after a change.
struct DeviceChangeFacts {
    bool captureOpen = false;
    QByteArray chosenId;        // the input the choice gives now; empty when there is none
    bool chosenFellBack = false; // the choice stood in for a missing preferred input
    QByteArray openId;          // the input the capture has open
    bool openStillListed = false;
    bool recentlyFed = false;   // the watchdog heard audio a moment ago
    bool openWasFallback = false;
};

enum class DeviceChangeAction {
    Keep,                    // the capture stays as it is
    ReportChangedAndRebuild, // report "the audio input device changed", then rebuild
    MarkRecoveryAndRebuild,  // back from a fallback while audio flows: the next audio recovers
    Rebuild,
};

// The rule both engines follow after an input-list change. An open input that left the
// list counts as changed even while audio still flows: PulseAudio moves a capture whose
// source went away onto another source, and the audio it then delivers is the fallback's.
DeviceChangeAction deviceChangeAction(const DeviceChangeFacts& facts);

} // namespace ryx
