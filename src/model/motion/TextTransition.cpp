/*
 * Turns a text transition style into the change block that plays it, and supplies the id, label
 * and menu place of each style. Rise, slide and focus bring in the new text with keyframe tracks,
 * while word by word and typewriter leave the entrance empty and build the text in units. The old
 * text starts to leave at 0 s, and a delay on the new text sets how far the two overlap. A new
 * style needs an entry in the motion switch, the id words, the label switch and the style list.
 */
#include "model/motion/TextTransition.h"

#include "model/JsonRead.h"
#include "model/motion/MotionPresets.h"

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

using P = KeyframeProperty;
using Tracks = QList<KeyframeTrack>;

constexpr Easing kLinear = Easing::linear();
constexpr Easing kEaseIn = Easing::easeIn();
constexpr Easing kEaseOut = Easing::easeOut();
constexpr Easing kExpoOut = Easing::expoOut();

// Ends at 0.15 s; the delays of the styles that use it are chosen against this time.
KeyframeAnimation shortFade()
{
    return {u"fade"_s, opacityFadeOutTrack(0.15, 0, kEaseIn)};
}

// Duration, stagger and delay are three doubles in a row, so a swapped pair compiles unnoticed.
// Nothing is clamped here, unlike in the JSON reader, so callers must pass values that are not
// negative.
TextAnimation build(TextUnit unit, TextAnimationStyle style, double duration, double stagger, double delay,
                    const Easing& easing)
{
    TextAnimation animation;
    animation.unit = unit;
    animation.style = style;
    animation.duration = duration;
    animation.stagger = stagger;
    animation.delay = delay;
    animation.easing = easing;
    return animation;
}

} // namespace

std::optional<ChangeMotion> makeTransitionMotion(TextTransitionStyle style)
{
    ChangeMotion change;
    switch (style) {
    case TextTransitionStyle::Rise:
        // The fade ends at 0.1 + 0.28 = 0.38 s and the offset at 0.1 + 0.4 = 0.5 s, so the text is
        // already opaque while it settles.
        change.in = KeyframeAnimation{u"rise"_s, opacityFadeInTrack(0.28, 0.1, kEaseOut)
                                                     + Tracks{entranceTrack(P::OffsetY, 0.014, 0.4, 0.1, kExpoOut)}};
        // The end offset has the opposite sign of the entrance's start offset, so old and new text
        // travel the same way. Both exit tracks end together at 0.18 s, 0.08 s after the new text
        // has started.
        change.out = KeyframeAnimation{u"lift"_s, opacityFadeOutTrack(0.18, 0, kEaseIn)
                                                      + Tracks{exitTrack(P::OffsetY, -0.01, 0.18, 0, kEaseIn)}};
        return change;
    case TextTransitionStyle::Slide:
        // Starts 0.05 s before the short fade of the old text ends; the fade in is done at 0.35 s,
        // the offset at 0.5 s.
        change.in = KeyframeAnimation{u"slide"_s, opacityFadeInTrack(0.25, 0.1, kEaseOut)
                                                      + Tracks{entranceTrack(P::OffsetX, -0.012, 0.4, 0.1, kExpoOut)}};
        change.out = shortFade();
        return change;
    case TextTransitionStyle::Focus:
        // Runs from 0.08 s, with full opacity at 0.38 s and the blur gone at 0.43 s. The old text
        // blurs out until 0.18 s, an overlap of 0.1 s.
        change.in = KeyframeAnimation{u"focus"_s, opacityFadeInTrack(0.3, 0.08, kEaseOut)
                                                      + Tracks{entranceTrack(P::Blur, 12, 0.35, 0.08, kExpoOut)}};
        change.out = KeyframeAnimation{u"defocus"_s, opacityFadeOutTrack(0.18, 0, kEaseIn)
                                                         + Tracks{exitTrack(P::Blur, 10, 0.18, 0, kEaseIn)}};
        return change;
    case TextTransitionStyle::WordByWord:
        change.out = shortFade();
        // Words start 0.05 s apart from 0.1 s on: the third starts at 0.1 + 2 * 0.05 = 0.2 s and
        // is done at 0.55 s.
        change.text = build(TextUnit::Word, TextAnimationStyle::Rise, 0.35, 0.05, 0.1, kExpoOut);
        return change;
    case TextTransitionStyle::Typewriter:
        change.out = shortFade();
        // The delay equals the length of the short fade, so the first character starts when the
        // old text is gone. With 100 characters the last one starts at 0.15 + 99 * 0.009 = 1.041 s
        // and is done at 1.141 s.
        change.text = build(TextUnit::Character, TextAnimationStyle::Fade, 0.1, 0.009, 0.15, kLinear);
        return change;
    // A single opacity keyframe of 0 at time 0 is the whole exit; the entrance and the text build
    // stay empty.
    case TextTransitionStyle::Cut:
        // The old text vanishes at once.
        change.out = KeyframeAnimation{u"cut"_s, {KeyframeTrack(P::Opacity, {{0, 0, kLinear}})}};
        return change;
    // Leaves the switch to share the empty result with values outside the enum. The switch has no
    // default label, so a compiler that checks enum switches can report a style without a case.
    case TextTransitionStyle::Crossfade:
        break;
    }
    return std::nullopt;
}

QString textTransitionId(TextTransitionStyle style)
{
    // The words must stay in the order of the enum values, for example "wordByWord" at index 4.
    return enumWord(style, {"crossfade", "rise", "slide", "focus", "wordByWord", "typewriter", "cut"}, "");
}

QString textTransitionLabel(TextTransitionStyle style)
{
    switch (style) {
    case TextTransitionStyle::Crossfade:
        return u"Crossfade"_s;
    case TextTransitionStyle::Rise:
        return u"Rise"_s;
    case TextTransitionStyle::Slide:
        return u"Slide"_s;
    case TextTransitionStyle::Focus:
        return u"Blur into focus"_s;
    case TextTransitionStyle::WordByWord:
        return u"Word by word"_s;
    case TextTransitionStyle::Typewriter:
        return u"Typewriter"_s;
    case TextTransitionStyle::Cut:
        return u"Cut"_s;
    }
    return {};
}

QList<TextTransitionStyle> textTransitionStyles()
{
    // Written out by hand in enum order; a style left out here does not cause a compile error.
    return {TextTransitionStyle::Crossfade, TextTransitionStyle::Rise,      TextTransitionStyle::Slide,
            TextTransitionStyle::Focus,     TextTransitionStyle::WordByWord, TextTransitionStyle::Typewriter,
            TextTransitionStyle::Cut};
}

} // namespace ryx
