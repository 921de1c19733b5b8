/*
 * Stores keyframe animations as JSON and derives changed copies of them. Tracks built through the
 * sorting constructor are in time order, and the start and end functions depend on that by looking
 * only at the first and last keyframe of each track. Retiming builds on those two functions. The
 * functions that change timing or easing return a copy and leave their input as it was.
 */
#include "model/motion/KeyframeAnimation.h"

#include "model/JsonRead.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The position of a word is the numeric value of its property, and reading casts the index
// straight to the enum. Reordering either list alone would change the meaning of stored tracks.
constexpr WordTable kPropertyWords = {"opacity",  "offsetX",   "offsetY", "shiftX",  "shiftY",
                                      "scale",    "scaleX",    "scaleY",  "rotation", "maskLeft",
                                      "maskRight", "maskTop", "maskBottom", "blur"};

// A strict weak order even for NaN times (which only code can produce): they sort last.
bool earlier(const Keyframe& a, const Keyframe& b)
{
    if (std::isnan(a.time))
        return false;
    if (std::isnan(b.time))
        return true;
    return a.time < b.time;
}

} // namespace

QString keyframePropertyName(KeyframeProperty property)
{
    return enumWord(property, kPropertyWords, "");
}

// Unlike the other word lookups of the models there is no default property: an unknown name gives
// nothing, so the reader can skip the track.
std::optional<KeyframeProperty> keyframePropertyFromName(const QString& name)
{
    const int index = wordIndex(name, kPropertyWords);
    if (index < 0)
        return std::nullopt;
    return KeyframeProperty(index);
}

// Factors rest at 1; offsets, shifts, rotation, masks and blur rest at 0. A new property whose
// neutral value is not 0 needs its own case, because entrances end and exits begin at this value.
double keyframePropertyRestValue(KeyframeProperty property)
{
    switch (property) {
    case KeyframeProperty::Opacity:
    case KeyframeProperty::Scale:
    case KeyframeProperty::ScaleX:
    case KeyframeProperty::ScaleY:
        return 1;
    default:
        return 0;
    }
}

KeyframeTrack::KeyframeTrack(KeyframeProperty property, QList<Keyframe> keyframes)
    : property(property)
    , keyframes(std::move(keyframes))
{
    // The parameter hides the member and has already been moved from, so this-> is needed to sort
    // the stored list.
    std::stable_sort(this->keyframes.begin(), this->keyframes.end(), earlier);
}

// Looks at the second keyframe because an easing belongs to the segment ending at its keyframe;
// the first one's is unused.
Easing KeyframeAnimation::easing() const
{
    if (tracks.isEmpty() || tracks.constFirst().keyframes.size() < 2)
        return Easing::linear();
    return tracks.constFirst().keyframes.at(1).easing;
}

KeyframeAnimation keyframeAnimationFromJson(const QJsonObject& object)
{
    KeyframeAnimation animation;
    animation.preset = readText(object, "preset"_L1);
    const QJsonArray tracks = object.value("tracks"_L1).toArray();
    animation.tracks.reserve(tracks.size());
    for (const QJsonValue& trackValue : tracks) {
        const QJsonObject track = trackValue.toObject();
        const auto property = keyframePropertyFromName(readText(track, "property"_L1));
        // A track with an unknown property is left out and the rest of the animation is still
        // read.
        if (!property)
            continue;
        const QJsonArray keyframeValues = track.value("keyframes"_L1).toArray();
        QList<Keyframe> keyframes;
        keyframes.reserve(keyframeValues.size());
        for (const QJsonValue& keyframeValue : keyframeValues) {
            const QJsonObject keyframe = keyframeValue.toObject();
            keyframes.append({readDouble(keyframe, "time"_L1, 0), readDouble(keyframe, "value"_L1, 0),
                              easingFromJson(keyframe.value("easing"_L1))});
        }
        // The constructor sorts, so keyframes stored out of order are accepted.
        animation.tracks.append(KeyframeTrack(*property, std::move(keyframes)));
    }
    return animation;
}

QJsonObject keyframeAnimationToJson(const KeyframeAnimation& animation)
{
    QJsonArray tracks;
    for (const KeyframeTrack& track : animation.tracks) {
        QJsonArray keyframes;
        for (const Keyframe& keyframe : track.keyframes) {
            keyframes.append(QJsonObject{
                {"time"_L1, keyframe.time},
                {"value"_L1, keyframe.value},
                {"easing"_L1, easingToJson(keyframe.easing)},
            });
        }
        tracks.append(QJsonObject{
            {"property"_L1, keyframePropertyName(track.property)},
            {"keyframes"_L1, keyframes},
        });
    }
    QJsonObject object{{"tracks"_L1, tracks}};
    if (!animation.preset.isEmpty())
        object.insert("preset"_L1, animation.preset);
    return object;
}

// The earliest first keyframe over the tracks. Tracks without keyframes are ignored, and 0 is
// returned when none has any.
double keyframeAnimationStart(const KeyframeAnimation& animation)
{
    bool any = false;
    double start = 0;
    for (const KeyframeTrack& track : animation.tracks) {
        if (track.keyframes.isEmpty())
            continue;
        const double first = track.keyframes.constFirst().time;
        // The first time found replaces the initial 0; taking the minimum with 0 would hide a
        // start later than 0.
        start = any ? std::min(start, first) : first;
        any = true;
    }
    return start;
}

// Starts from 0, so the result is never negative, even if the keyframes all lie before 0.
double keyframeAnimationEnd(const KeyframeAnimation& animation)
{
    double end = 0;
    for (const KeyframeTrack& track : animation.tracks) {
        if (!track.keyframes.isEmpty())
            end = std::max(end, track.keyframes.constLast().time);
    }
    return end;
}

// Moves the earliest keyframe to delay and stretches the whole to duration, with one factor for
// the tracks so that they stay in step. Times 1, 2 and 3 with delay 0.5 and duration 4 have span 2
// and factor 2, and become 0.5, 2.5 and 4.5.
KeyframeAnimation retimeKeyframeAnimation(const KeyframeAnimation& animation, double delay, double duration)
{
    const double start = keyframeAnimationStart(animation);
    // A span of 0, as with a single keyframe, must not be divided by; the factor 1 then leaves
    // just the shift to delay.
    const double span = std::max(0.0, keyframeAnimationEnd(animation) - start);
    // A negative duration would reverse the times and break the time order of the tracks.
    const double factor = span > 0 ? std::max(0.0, duration) / span : 1;
    KeyframeAnimation retimed = animation;
    for (KeyframeTrack& track : retimed.tracks) {
        // A negative delay gathers the early keyframes at 0, which keeps their order.
        for (Keyframe& keyframe : track.keyframes)
            keyframe.time = std::max(0.0, (keyframe.time - start) * factor + delay);
    }
    return retimed;
}

KeyframeAnimation withEasing(const KeyframeAnimation& animation, const Easing& easing)
{
    KeyframeAnimation eased = animation;
    for (KeyframeTrack& track : eased.tracks) {
        // Starts at 1 because no segment ends at the first keyframe.
        for (qsizetype i = 1; i < track.keyframes.size(); ++i)
            track.keyframes[i].easing = easing;
    }
    return eased;
}

// Tracks are compared position by position, so the same tracks in another order count as
// different. Numbers are compared exactly, and a NaN time or value makes even an animation unequal
// to itself.
bool keyframeAnimationsEqual(const std::optional<KeyframeAnimation>& a, const std::optional<KeyframeAnimation>& b)
{
    // Two absent animations are equal; an absent one and a present one are not, even if the
    // present one has no tracks.
    if (!a || !b)
        return !a && !b;
    if (a->tracks.size() != b->tracks.size())
        return false;
    for (qsizetype t = 0; t < a->tracks.size(); ++t) {
        const KeyframeTrack& left = a->tracks.at(t);
        const KeyframeTrack& right = b->tracks.at(t);
        if (left.property != right.property || left.keyframes.size() != right.keyframes.size())
            return false;
        for (qsizetype k = 0; k < left.keyframes.size(); ++k) {
            const Keyframe& l = left.keyframes.at(k);
            const Keyframe& r = right.keyframes.at(k);
            if (l.time != r.time || l.value != r.value || !(l.easing == r.easing))
                return false;
        }
    }
    return true;
}

} // namespace ryx
