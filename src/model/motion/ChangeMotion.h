#pragma once

#include "model/motion/KeyframeAnimation.h"
#include "model/motion/TextAnimation.h"

#include <optional>

namespace ryx {

// How an object's content changes while the object stays on screen.
struct ChangeMotion {
    std::optional<KeyframeAnimation> in;  // played by the incoming content
    std::optional<KeyframeAnimation> out; // played by the outgoing content
    std::optional<TextAnimation> text;    // build of the incoming text
};

} // namespace ryx
