#pragma once

namespace ryx {

// Mute and solo of one output lane; both off for a lane without an entry.
struct LaneState {
    bool mute = false;
    bool solo = false;
};

} // namespace ryx
