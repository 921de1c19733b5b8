/*
 * Reads and writes the build of a text object as JSON. Unit and style are stored as words, the
 * times as plain seconds. The fallbacks used in reading repeat the defaults of the struct, so the
 * two places must be changed together.
 */
#include "model/motion/TextAnimation.h"

#include "model/JsonRead.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
// Both tables list their words in the order of the enum values, such as "blur" at index 4 for Blur
// = 4; a new value needs its word at the matching place.
constexpr WordTable kUnitWords = {"character", "word"};
constexpr WordTable kStyleWords = {"fade", "rise", "drop", "scale", "blur"};

double readNonNegative(const QJsonObject& object, QLatin1StringView key, double fallback)
{
    // Clamping here keeps the rule that times are never negative: a stored -0.5 becomes 0, not the
    // fallback.
    return std::max(0.0, readDouble(object, key, fallback));
}
} // namespace

TextAnimation textAnimationFromJson(const QJsonObject& object)
{
    TextAnimation animation;
    animation.unit = enumFromWord(readText(object, "unit"_L1), kUnitWords, TextUnit::Character);
    animation.style = enumFromWord(readText(object, "style"_L1), kStyleWords, TextAnimationStyle::Rise);
    animation.duration = readNonNegative(object, "duration"_L1, 0.4);
    animation.stagger = readNonNegative(object, "stagger"_L1, 0.03);
    animation.delay = readNonNegative(object, "delay"_L1, 0);
    const auto easing = object.constFind("easing"_L1);
    // Without the key the ease-out default of the struct stays.
    if (easing != object.constEnd())
        animation.easing = easingFromJson(*easing);
    return animation;
}

QJsonObject textAnimationToJson(const TextAnimation& animation)
{
    return QJsonObject{
        {"unit"_L1, enumWord(animation.unit, kUnitWords, "character")},
        {"style"_L1, enumWord(animation.style, kStyleWords, "rise")},
        {"duration"_L1, animation.duration},
        {"stagger"_L1, animation.stagger},
        {"delay"_L1, animation.delay},
        {"easing"_L1, easingToJson(animation.easing)},
    };
}

} // namespace ryx
