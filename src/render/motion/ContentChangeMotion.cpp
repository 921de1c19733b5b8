/*
 * Supplies the change motion for objects that define none, and measures and compares change
 * motions. The text build, the in and the out animation run side by side, so a duration is the
 * longest of the three and not their sum.
 */
#include "render/motion/ContentChangeMotion.h"

#include "model/motion/MotionPresets.h"
#include "render/scene/TextBuild.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
double endOf(const std::optional<KeyframeAnimation>& animation)
{
    return animation ? keyframeAnimationEnd(*animation) : 0;
}

bool textAnimationsEqual(const std::optional<TextAnimation>& a, const std::optional<TextAnimation>& b)
{
    // Two missing builds are equal, one missing build is not; past this check both can be
    // dereferenced.
    if (!a || !b)
        return !a && !b;
    return a->unit == b->unit && a->style == b->style && a->duration == b->duration && a->stagger == b->stagger
        && a->delay == b->delay && a->easing == b->easing;
}
} // namespace

ChangeMotion defaultChangeMotion()
{
    ChangeMotion change;
    // Starting after 0.08 s and lasting 0.22 s, the fade in ends at 0.30 s.
    change.in = KeyframeAnimation{u"fade"_s, opacityFadeInTrack(0.22, 0.08, Easing::easeOut())};
    change.out = KeyframeAnimation{u"fade"_s, opacityFadeOutTrack(0.16, 0, Easing::easeIn())};
    return change;
}

double changeMotionDuration(const ChangeMotion& change, qsizetype textUnitCount)
{
    const double text = change.text ? textAnimationDuration(*change.text, textUnitCount) : 0;
    return std::max({text, endOf(change.in), endOf(change.out)});
}

bool changeMotionsEqual(const ChangeMotion& a, const ChangeMotion& b)
{
    return keyframeAnimationsEqual(a.in, b.in) && keyframeAnimationsEqual(a.out, b.out)
        && textAnimationsEqual(a.text, b.text);
}

} // namespace ryx
