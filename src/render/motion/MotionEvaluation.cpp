/*
 * Computes how an object is transformed at one instant. objectMotionStateAt picks the animation
 * that belongs to the scene phase, motionStateAt reads each property from it, and keyframeValueAt
 * interpolates a single track. Nothing is stored between calls, so frames can be evaluated in any
 * order of time.
 */
#include "render/motion/MotionEvaluation.h"

#include <algorithm>
#include <cmath>

namespace ryx {

namespace {
double clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}
} // namespace

double keyframeValueAt(const KeyframeAnimation& animation, KeyframeProperty property, double time)
{
    const KeyframeTrack* found = nullptr;
    // If several tracks animate the same property, only the first counts.
    for (const KeyframeTrack& track : animation.tracks) {
        if (track.property == property) {
            found = &track;
            break;
        }
    }
    if (!found || found->keyframes.isEmpty())
        return keyframePropertyRestValue(property);

    const QList<Keyframe>& keyframes = found->keyframes;
    const Keyframe& first = keyframes.constFirst();
    if (time <= first.time)
        return first.value;
    for (qsizetype i = 1; i < keyframes.size(); ++i) {
        const Keyframe& next = keyframes.at(i);
        // The first keyframe not earlier than the time closes the segment, which relies on
        // keyframes being in ascending time. With two keyframes at 1 s, time 1.0 stops at the
        // earlier one, and any later time starts from the later one.
        if (time > next.time)
            continue;
        const Keyframe& previous = keyframes.at(i - 1);
        const double span = next.time - previous.time;
        // Two keyframes at one time make a jump.
        if (span <= 0)
            return next.value;
        // The easing is that of the keyframe being approached. From 10 at 1 s to 20 at 2 s, an
        // eased progress of 0.5 at 1.5 s gives 15.
        const double eased = next.easing.valueAt((time - previous.time) / span);
        return previous.value + eased * (next.value - previous.value);
    }
    return keyframes.constLast().value;
}

MotionState motionStateAt(const std::optional<KeyframeAnimation>& animation, double time)
{
    if (!animation)
        return {};
    const auto v = [&](KeyframeProperty property) { return keyframeValueAt(*animation, property, time); };
    const double scale = v(KeyframeProperty::Scale);
    MotionState state;
    // Keyframe values or an overshooting easing can leave the range 0 to 1, so opacity and masks
    // are clamped, and blur below is kept from going negative.
    state.opacity = clamp01(v(KeyframeProperty::Opacity));
    state.offsetX = v(KeyframeProperty::OffsetX);
    state.offsetY = v(KeyframeProperty::OffsetY);
    state.shiftX = v(KeyframeProperty::ShiftX);
    state.shiftY = v(KeyframeProperty::ShiftY);
    // The uniform scale multiplies each axis: Scale 0.5 with ScaleX 2 gives a scaleX of 1.
    state.scaleX = v(KeyframeProperty::ScaleX) * scale;
    state.scaleY = v(KeyframeProperty::ScaleY) * scale;
    state.rotation = v(KeyframeProperty::Rotation);
    state.maskLeft = clamp01(v(KeyframeProperty::MaskLeft));
    state.maskRight = clamp01(v(KeyframeProperty::MaskRight));
    state.maskTop = clamp01(v(KeyframeProperty::MaskTop));
    state.maskBottom = clamp01(v(KeyframeProperty::MaskBottom));
    state.blur = std::max(0.0, v(KeyframeProperty::Blur));
    return state;
}

MotionState objectMotionStateAt(const std::optional<ObjectMotion>& motion, const ScenePhase& phase)
{
    if (!motion)
        return {};
    switch (phase.kind) {
    case ScenePhase::Entering:
        return motionStateAt(motion->in, phase.seconds);
    case ScenePhase::Shown: {
        if (!motion->loop)
            return {};
        const double period = keyframeAnimationEnd(*motion->loop);
        // Written as a negated comparison so that a NaN period is rejected along with zero; either
        // would make fmod return NaN.
        if (!(period > 0))
            return {};
        // With a period of 2 s, 5 s into the phase is 1 s into the loop.
        return motionStateAt(motion->loop, std::fmod(phase.seconds, period));
    }
    case ScenePhase::Leaving:
        return motionStateAt(motion->out, phase.seconds);
    case ScenePhase::Gone: {
        MotionState gone;
        gone.opacity = 0;
        return gone;
    }
    default:
        return {};
    }
}

} // namespace ryx
