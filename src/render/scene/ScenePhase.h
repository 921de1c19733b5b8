#pragma once

namespace ryx {

// Where a scene item is in its life, and how long it has been there.
struct ScenePhase {
    static constexpr int Entering = 0;
    static constexpr int Shown = 1;
    static constexpr int Leaving = 2;
    static constexpr int Gone = 3;

    int kind = Entering;
    // Seconds inside the phase: since the start while entering, since the end of the
    // entrance while shown, since the leave time while leaving.
    double seconds = 0;
};

} // namespace ryx
