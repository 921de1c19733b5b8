/*
 * Turns preset ids into keyframe animations for objects entering or leaving. An id is looked up in
 * the entrance or exit table, its row becomes either one property track or a pair of masked slide
 * tracks, and an opacity track may follow. Entrances run from the row's value to the property's
 * rest value and exits run the other way, so the tables hold only the displaced end. The same
 * tables supply the ids and labels for lists.
 */
#include "model/motion/MotionPresets.h"

#include <array>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

using P = KeyframeProperty;

// One preset: either a single property track (value is the start of an entrance or the end
// of an exit) or, when side is set, a masked slide of that side; plus an optional fade.
struct Preset {
    // Unique only within its table: "wipeRight" is in both, with MaskRight for the entrance and
    // MaskLeft for the exit.
    QLatin1StringView id;
    QLatin1StringView label;
    // Not used when side is set, as the side then decides the properties; nor is value.
    P property;
    double value;
    int side;        // 0: a property track
    // Exits only test whether this is above 0, as their fade lasts the full duration. The "fade"
    // presets keep 0 because their main track already animates opacity.
    double fade;     // fraction of D the added fade takes, 0 for none
    Easing easing;   // the default easing of an entrance; exits are always given one
};

constexpr Easing kExpo = Easing::expoOut();

// The order of the rows is the order in which the labels are listed. The array size is part of the
// type and must be raised along with a new row.
constexpr std::array<Preset, 15> kEntrances = {{
    {"fade"_L1, "Fade in"_L1, P::Opacity, 0, 0, 0, Easing::easeOut()},
    {"rise"_L1, "Rise"_L1, P::OffsetY, 0.025, 0, 0.7, kExpo},
    {"drop"_L1, "Drop in"_L1, P::OffsetY, -0.025, 0, 0.7, kExpo},
    {"slideFromLeft"_L1, "Slide from left"_L1, P::OffsetX, -0.3, 0, 0.5, kExpo},
    {"slideFromRight"_L1, "Slide from right"_L1, P::OffsetX, 0.3, 0, 0.5, kExpo},
    {"wipeRight"_L1, "Wipe right"_L1, P::MaskRight, 1, 0, 0, kExpo},
    {"wipeLeft"_L1, "Wipe left"_L1, P::MaskLeft, 1, 0, 0, kExpo},
    {"wipeUp"_L1, "Wipe up"_L1, P::MaskTop, 1, 0, 0, kExpo},
    {"wipeDown"_L1, "Wipe down"_L1, P::MaskBottom, 1, 0, 0, kExpo},
    {"emergeUp"_L1, "Emerge upward"_L1, P::Opacity, 0, 2, 0, kExpo},
    {"emergeDown"_L1, "Emerge downward"_L1, P::Opacity, 0, 1, 0, kExpo},
    {"emergeRight"_L1, "Emerge rightward"_L1, P::Opacity, 0, 3, 0, kExpo},
    {"pop"_L1, "Pop"_L1, P::Scale, 0.6, 0, 0.4, Easing::backOut()},
    {"grow"_L1, "Grow from centre"_L1, P::ScaleX, 0, 0, 0.2, kExpo},
    {"focus"_L1, "Blur into focus"_L1, P::Blur, 16, 0, 0.8, kExpo},
}};

// Exits that fade do so over the whole of D.
constexpr std::array<Preset, 14> kExits = {{
    {"fade"_L1, "Fade out"_L1, P::Opacity, 0, 0, 0, {}},
    {"drop"_L1, "Drop away"_L1, P::OffsetY, 0.02, 0, 1, {}},
    {"rise"_L1, "Rise away"_L1, P::OffsetY, -0.02, 0, 1, {}},
    {"slideToLeft"_L1, "Slide to left"_L1, P::OffsetX, -0.3, 0, 1, {}},
    {"slideToRight"_L1, "Slide to right"_L1, P::OffsetX, 0.3, 0, 1, {}},
    {"wipeLeft"_L1, "Wipe left"_L1, P::MaskRight, 1, 0, 0, {}},
    {"wipeRight"_L1, "Wipe right"_L1, P::MaskLeft, 1, 0, 0, {}},
    {"wipeUp"_L1, "Wipe up"_L1, P::MaskBottom, 1, 0, 0, {}},
    {"wipeDown"_L1, "Wipe down"_L1, P::MaskTop, 1, 0, 0, {}},
    {"sinkDown"_L1, "Sink downward"_L1, P::Opacity, 0, 2, 0, {}},
    {"sinkUp"_L1, "Sink upward"_L1, P::Opacity, 0, 1, 0, {}},
    {"sinkLeft"_L1, "Sink leftward"_L1, P::Opacity, 0, 3, 0, {}},
    {"shrink"_L1, "Shrink"_L1, P::Scale, 0.6, 0, 1, {}},
    {"defocus"_L1, "Blur out"_L1, P::Blur, 16, 0, 1, {}},
}};

// Compares ids exactly, including case. The result points into a constant table, so it stays valid
// and is not to be deleted.
template <std::size_t N>
const Preset* findPreset(const std::array<Preset, N>& presets, const QString& id)
{
    for (const Preset& preset : presets) {
        if (id == preset.id)
            return &preset;
    }
    return nullptr;
}

template <std::size_t N>
QList<QPair<QString, QString>> labels(const std::array<Preset, N>& presets)
{
    QList<QPair<QString, QString>> list;
    list.reserve(qsizetype(N));
    for (const Preset& preset : presets)
        list.append({QString(preset.id), QString(preset.label)});
    return list;
}

// The common builder of the tracks here: from at delay, to at delay + duration. The given easing
// sits on the second keyframe, as that is where the segment's easing is read; the linear one on
// the first has no effect. The track sorts by time, so a negative duration would put the end value
// first.
KeyframeTrack twoKeyframes(P property, double from, double to, double duration, double delay, const Easing& easing)
{
    return KeyframeTrack(property, {{delay, from, Easing::linear()}, {delay + duration, to, easing}});
}

// The shift and mask properties of each side, and the direction the content travels in
// from (or out to).
struct Side {
    P shift;
    P mask;
    // The shift at the displaced end of the movement; the rest value 0 is the other end.
    double offset;
};

// Sides 1 to 4 are the valid ones. Others, 0 included, give nothing, and the slide functions then
// return no tracks.
std::optional<Side> maskedSide(int side)
{
    switch (side) {
    case 1:
        return Side{P::ShiftY, P::MaskTop, -1};
    case 2:
        return Side{P::ShiftY, P::MaskBottom, 1};
    case 3:
        return Side{P::ShiftX, P::MaskLeft, -1};
    case 4:
        return Side{P::ShiftX, P::MaskRight, 1};
    default:
        return std::nullopt;
    }
}

} // namespace

// The end value comes from the property, so a scale grows to 1 while an offset runs to 0. Rise
// with duration 2 and delay 1 goes from 0.025 at 1 s to 0 at 3 s.
KeyframeTrack entranceTrack(KeyframeProperty property, double startValue, double duration, double delay,
                            const Easing& easing)
{
    return twoKeyframes(property, startValue, keyframePropertyRestValue(property), duration, delay, easing);
}

// Mirrors the entrance: starts at rest, so an object that sits at its rest values does not jump
// when the exit begins.
KeyframeTrack exitTrack(KeyframeProperty property, double endValue, double duration, double delay,
                        const Easing& easing)
{
    return twoKeyframes(property, keyframePropertyRestValue(property), endValue, duration, delay, easing);
}

QList<KeyframeTrack> opacityFadeInTrack(double duration, double delay, const Easing& easing)
{
    return {entranceTrack(P::Opacity, 0, duration, delay, easing)};
}

QList<KeyframeTrack> opacityFadeOutTrack(double duration, double delay, const Easing& easing)
{
    return {exitTrack(P::Opacity, 0, duration, delay, easing)};
}

// Shift and mask share times and easing, so the hidden part shrinks in step with the movement.
// Side 2 runs ShiftY from 1 to 0 and MaskBottom from 1 to 0.
QList<KeyframeTrack> maskedSlideInTracks(int side, double duration, double delay, const Easing& easing)
{
    const auto s = maskedSide(side);
    if (!s)
        return {};
    return {entranceTrack(s->shift, s->offset, duration, delay, easing),
            entranceTrack(s->mask, 1, duration, delay, easing)};
}

// Uses the same side table as the way in, so content leaves towards the side it would have come
// from: side 2 runs ShiftY and MaskBottom from 0 to 1.
QList<KeyframeTrack> maskedSlideOutTracks(int side, double duration, double delay, const Easing& easing)
{
    const auto s = maskedSide(side);
    if (!s)
        return {};
    return {exitTrack(s->shift, s->offset, duration, delay, easing), exitTrack(s->mask, 1, duration, delay, easing)};
}

// An unknown id gives no animation. Delay comes on top of duration, so the motion ends at their
// sum.
std::optional<KeyframeAnimation> entrancePresetAnimation(const QString& id, double duration, double delay,
                                                         const std::optional<Easing>& easing)
{
    const Preset* preset = findPreset(kEntrances, id);
    if (!preset)
        return std::nullopt;
    // A given easing replaces the preset's own, which matters for pop, where the default
    // overshoots.
    const Easing e = easing.value_or(preset->easing);
    KeyframeAnimation animation;
    animation.preset = id;
    // The motion goes in before the fade because KeyframeAnimation::easing() reads the first track
    // and should report the motion's curve.
    if (preset->side != 0)
        animation.tracks = maskedSlideInTracks(preset->side, duration, delay, e);
    else
        animation.tracks.append(entranceTrack(preset->property, preset->value, duration, delay, e));
    // The added fade always eases out, whatever the motion's easing.
    if (preset->fade > 0)
        animation.tracks.append(opacityFadeInTrack(preset->fade * duration, delay, Easing::easeOut()));
    return animation;
}

// Takes a plain easing, with no preset default to fall back on; the empty easings in the exit
// table are not read.
std::optional<KeyframeAnimation> exitPresetAnimation(const QString& id, double duration, double delay,
                                                     const Easing& easing)
{
    const Preset* preset = findPreset(kExits, id);
    if (!preset)
        return std::nullopt;
    KeyframeAnimation animation;
    animation.preset = id;
    if (preset->side != 0)
        animation.tracks = maskedSlideOutTracks(preset->side, duration, delay, easing);
    else
        animation.tracks.append(exitTrack(preset->property, preset->value, duration, delay, easing));
    // The fade eases in whatever easing was passed. For "drop" with duration 0.5, both the offset
    // and the opacity end 0.5 s after the delay.
    if (preset->fade > 0)
        animation.tracks.append(opacityFadeOutTrack(duration, delay, Easing::easeIn()));
    return animation;
}

// Pairs of id and label; the id is what entrancePresetAnimation accepts.
QList<QPair<QString, QString>> entrancePresetLabels()
{
    return labels(kEntrances);
}

// These ids belong to exitPresetAnimation; some, such as "slideToLeft", do not exist among the
// entrances.
QList<QPair<QString, QString>> exitPresetLabels()
{
    return labels(kExits);
}

} // namespace ryx
