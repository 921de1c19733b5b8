#pragma once

namespace ryx {

// What the video switcher does when a cue goes live.
struct AtemTrigger {
    int programInput = 0; // input cut to program; 0 means none
    int macroSlot = -1;   // macro run; negative means none

    bool hasAction() const { return programInput > 0 || macroSlot >= 0; }

    friend bool operator==(const AtemTrigger&, const AtemTrigger&) = default;
};

} // namespace ryx
