/*
 * Converts the motion of a theme object between JSON and ObjectMotion. Small helpers move one
 * optional block each, so that an existing key and a filled optional stand for each other in both
 * directions. The change block nests its own in, out and text under one key and goes through the
 * same helpers.
 */
#include "model/motion/ObjectMotion.h"

#include "model/JsonRead.h"

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// A block is present exactly when its key exists; a value that is not an object reads as
// an empty one.
std::optional<KeyframeAnimation> readAnimation(const QJsonObject& object, QLatin1StringView key)
{
    const auto it = object.constFind(key);
    if (it == object.constEnd())
        return std::nullopt;
    return keyframeAnimationFromJson(it->toObject());
}

// Text counterpart of readAnimation: "text": {} therefore turns on a build with the fallback
// values of textAnimationFromJson, while a missing key means no build.
std::optional<TextAnimation> readTextAnimation(const QJsonObject& object, QLatin1StringView key)
{
    const auto it = object.constFind(key);
    if (it == object.constEnd())
        return std::nullopt;
    return textAnimationFromJson(it->toObject());
}

void writeAnimation(QJsonObject& object, QLatin1StringView key, const std::optional<KeyframeAnimation>& animation)
{
    // An empty optional leaves its key out instead of writing null, because the reader takes a key
    // with a null value as a present block.
    if (animation)
        object.insert(key, keyframeAnimationToJson(*animation));
}

void writeTextAnimation(QJsonObject& object, QLatin1StringView key, const std::optional<TextAnimation>& animation)
{
    if (animation)
        object.insert(key, textAnimationToJson(*animation));
}

} // namespace

ObjectMotion objectMotionFromJson(const QJsonObject& object)
{
    ObjectMotion motion;
    motion.in = readAnimation(object, "in"_L1);
    motion.out = readAnimation(object, "out"_L1);
    motion.loop = readAnimation(object, "loop"_L1);
    motion.text = readTextAnimation(object, "text"_L1);
    // Just the exact word "group" sets the flag; a missing key, a value that is not a string or
    // "Group" leaves it false.
    motion.originGroup = object.value("origin"_L1).toString() == "group"_L1;
    const auto change = object.constFind("change"_L1);
    // "change": {} still fills motion.change, with three empty parts, and so makes isEmpty()
    // false.
    if (change != object.constEnd()) {
        const QJsonObject block = change->toObject();
        // The parts are passed by position. The first two have the same type, so swapping them
        // would compile and silently exchange entrance and exit.
        motion.change = ChangeMotion{readAnimation(block, "in"_L1), readAnimation(block, "out"_L1),
                                     readTextAnimation(block, "text"_L1)};
    }
    return motion;
}

QJsonObject objectMotionToJson(const ObjectMotion& motion)
{
    QJsonObject object;
    writeAnimation(object, "in"_L1, motion.in);
    writeAnimation(object, "out"_L1, motion.out);
    writeAnimation(object, "loop"_L1, motion.loop);
    writeTextAnimation(object, "text"_L1, motion.text);
    if (motion.originGroup)
        object.insert("origin"_L1, u"group"_s);
    if (motion.change) {
        QJsonObject block;
        writeAnimation(block, "in"_L1, motion.change->in);
        writeAnimation(block, "out"_L1, motion.change->out);
        writeTextAnimation(block, "text"_L1, motion.change->text);
        // Inserted even when the block is empty, so that a change without parts is still present
        // after a round trip.
        object.insert("change"_L1, block);
    }
    return object;
}

} // namespace ryx
