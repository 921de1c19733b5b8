#pragma once

namespace ryx {

// The voice-activity gate in front of the recogniser: chunks quieter than the silence floor
// are dropped, chunks louder than the bypass ceiling always pass.
struct VadSettings {
    bool enabled = true;
    float silenceFloor = 0.006f;
    float bypassCeiling = 0.04f;
    float speechThreshold = 0.25f;

    bool operator==(const VadSettings&) const = default;
};

// The gate's settings as the settings store holds them now ("detection/vadEnabled",
// "detection/silenceFloor", "detection/bypassCeiling"; the speech threshold is fixed). Opens
// its own settings object, so any thread may call it.
VadSettings loadVadSettings();

} // namespace ryx
