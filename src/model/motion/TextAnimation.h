#pragma once

#include "model/motion/Easing.h"

#include <QJsonObject>

namespace ryx {

enum class TextUnit { Character = 0, Word = 1 };
enum class TextAnimationStyle { Fade = 0, Rise = 1, Drop = 2, Scale = 3, Blur = 4 };

// The build of a text object's characters or words during its entrance.
struct TextAnimation {
    TextUnit unit = TextUnit::Character;
    TextAnimationStyle style = TextAnimationStyle::Rise;
    double duration = 0.4; // seconds per unit, never negative
    double stagger = 0.03; // seconds between unit starts, never negative
    double delay = 0;      // never negative
    Easing easing = Easing::easeOut();
};

TextAnimation textAnimationFromJson(const QJsonObject& object);
QJsonObject textAnimationToJson(const TextAnimation& animation);

} // namespace ryx
