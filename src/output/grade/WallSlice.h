#pragma once

namespace ryx {

// The part of an LED wall one output window shows: slice `index` of `count`, side by
// side (axis 0) or stacked (axis 1), the whole wall picture panned by fractions of its
// size, and an edge-blend ramp of `blend` times one slice's width or height.
struct WallSlice {
    int index = 0;
    int count = 1;
    int axis = 0;
    double panX = 0; // positive moves the picture left
    double panY = 0; // positive moves the picture up
    double blend = 0; // above 0.3 acts as 0.3; 0 or below: hard edges

    bool isValid() const { return count > 1 && index >= 0 && index < count; }
};

} // namespace ryx
