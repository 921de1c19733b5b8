#pragma once

#include "model/motion/ChangeMotion.h"
#include "model/motion/KeyframeAnimation.h"
#include "model/motion/TextAnimation.h"

#include <QJsonObject>

#include <optional>

namespace ryx {

// The motion of a theme object: entrance, exit, loop while shown, text build and the
// motion of a content change.
struct ObjectMotion {
    std::optional<KeyframeAnimation> in;
    std::optional<KeyframeAnimation> out;
    std::optional<KeyframeAnimation> loop;
    std::optional<TextAnimation> text;
    bool originGroup = false; // scale and rotate about the layout's origin
    std::optional<ChangeMotion> change;

    // None of in, out, loop, text or change; the origin flag alone does not count.
    bool isEmpty() const { return !in && !out && !loop && !text && !change; }
};

ObjectMotion objectMotionFromJson(const QJsonObject& object);
QJsonObject objectMotionToJson(const ObjectMotion& motion);

} // namespace ryx
