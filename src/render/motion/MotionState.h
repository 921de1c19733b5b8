#pragma once

namespace ryx {

// The transform of one object at one instant. Offsets are fractions of the canvas, shifts
// and masks fractions of the object's own size, rotation degrees, blur canvas pixels. The
// uniform scale is already folded into scaleX and scaleY.
struct MotionState {
    double opacity = 1;
    double offsetX = 0;
    double offsetY = 0;
    double shiftX = 0;
    double shiftY = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double maskLeft = 0;
    double maskRight = 0;
    double maskTop = 0;
    double maskBottom = 0;
    double blur = 0;

    friend bool operator==(const MotionState&, const MotionState&) = default;
};

} // namespace ryx
