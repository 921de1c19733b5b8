#pragma once

#include <QtGlobal>

namespace ryx {

// What a frame sink needs to know of its output besides the pixels: the output's alpha
// mode, when it sets one (0 straight, 1 premultiplied).
struct FrameInfo {
    qint32 alphaMode = 0;
    bool hasAlphaMode = false;

    bool isPremultiplied() const { return hasAlphaMode && alphaMode == 1; }
};

} // namespace ryx
