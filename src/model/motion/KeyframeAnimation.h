#pragma once

#include "model/motion/Easing.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace ryx {

// Stored as a 32-bit integer; JSON names are case-sensitive.
enum class KeyframeProperty {
    Opacity = 0,
    OffsetX = 1,
    OffsetY = 2,
    ShiftX = 3,
    ShiftY = 4,
    Scale = 5,
    ScaleX = 6,
    ScaleY = 7,
    Rotation = 8,
    MaskLeft = 9,
    MaskRight = 10,
    MaskTop = 11,
    MaskBottom = 12,
    Blur = 13,
};

QString keyframePropertyName(KeyframeProperty property);
std::optional<KeyframeProperty> keyframePropertyFromName(const QString& name);
// The value a property has when no track animates it.
double keyframePropertyRestValue(KeyframeProperty property);

struct Keyframe {
    double time = 0; // seconds from the start of the phase
    double value = 0;
    Easing easing;   // of the segment ending here; unused on the first keyframe
};

struct KeyframeTrack {
    KeyframeProperty property = KeyframeProperty::Opacity;
    QList<Keyframe> keyframes; // ascending by time

    KeyframeTrack() = default;
    // Sorts the keyframes by time, keeping the given order of equal times.
    KeyframeTrack(KeyframeProperty property, QList<Keyframe> keyframes);
};

struct KeyframeAnimation {
    QString preset; // informative only; ignored by evaluation and equality
    QList<KeyframeTrack> tracks; // the first track of a property wins

    // The easing of the second keyframe of the first track, else linear.
    Easing easing() const;
};

KeyframeAnimation keyframeAnimationFromJson(const QJsonObject& object);
QJsonObject keyframeAnimationToJson(const KeyframeAnimation& animation);

double keyframeAnimationStart(const KeyframeAnimation& animation);
double keyframeAnimationEnd(const KeyframeAnimation& animation);
KeyframeAnimation retimeKeyframeAnimation(const KeyframeAnimation& animation, double delay, double duration);
KeyframeAnimation withEasing(const KeyframeAnimation& animation, const Easing& easing);
bool keyframeAnimationsEqual(const std::optional<KeyframeAnimation>& a, const std::optional<KeyframeAnimation>& b);

} // namespace ryx
