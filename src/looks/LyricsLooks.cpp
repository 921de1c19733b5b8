/*
 * Assembles the built-in lyrics looks, each as one lyrics text plus, in most looks, shapes placed
 * around it. buildLyricsPresets first creates the shared motions and text styles, then appends the
 * looks one by one; every object stores its own copy of its motion. The shapes find the text
 * through kLyricsObjectId, which lyricsText assigns and aroundLyrics targets, so the two helpers
 * must keep using the same id. In the animated looks the delays of the separate motions are tuned
 * to each other, so changing one shifts it against its partners.
 */
#include "looks/LyricsLooks.h"

#include "looks/LookBuilders.h"
#include "looks/PresetBuilders.h"
#include "model/Constants.h"
#include "model/motion/MotionPresets.h"
#include "model/motion/TextTransition.h"

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

using P = KeyframeProperty;
using Tracks = QList<KeyframeTrack>;
using Axes = AutoPlaceAxes;
using Pin = AutoPlacePin;
using H = HorizontalAlignment;
using V = VerticalAlignment;

constexpr Easing kEaseIn = Easing::easeIn();
constexpr Easing kEaseOut = Easing::easeOut();
constexpr Easing kExpoOut = Easing::expoOut();

// First argument of the masked slide functions, passed as a plain int.
constexpr int kBottom = 2;
constexpr int kLeft = 3;

// These strings are initialised at run time, so buildLyricsPresets must not be called from a
// static initialiser in another source file.
const QString kLyricsToken = u"{{lyrics}}"_s;
const QString kPanel = u"{{panel}}"_s;
const QString kAccent = u"{{accent}}"_s;

// The motions used by the looks. Those for objects that appear together form one timeline:
// revealPanel with revealLyrics, the four wipe motions, and drawRule with focusLyrics.
struct Motions {
    ObjectMotion fade = presetFadeMotion(0);
    // The panel opens from 0 to 0.45 s and the lyrics follow at 0.18 s. On exit the lyrics are
    // gone at 0.25 s, while the panel closes from 0.1 to 0.45 s.
    ObjectMotion revealPanel = makePresetMotion(
        Tracks{entranceTrack(P::MaskTop, 1, 0.45, 0, kExpoOut)} + opacityFadeInTrack(0.15, 0, kEaseOut),
        {exitTrack(P::MaskTop, 1, 0.35, 0.1, kEaseIn)}, u"wipeUp"_s, u"wipeDown"_s);
    ObjectMotion revealLyrics = makePresetMotion(
        maskedSlideInTracks(kBottom, 0.5, 0.18, kExpoOut),
        appendTrack(opacityFadeOutTrack(0.25, 0, kEaseIn), exitTrack(P::OffsetY, 0.01, 0.25, 0, kEaseIn)),
        u"emerge"_s, u"drop"_s, std::nullopt, riseChangeMotion());
    // The empty track list leaves the entrance unset, so the word build alone brings the text in.
    // The exit still fades the object as a whole.
    ObjectMotion wordLyrics = makePresetMotion({}, opacityFadeOutTrack(0.3, 0, kEaseIn), QString(), u"fade"_s,
                                               wordBuild(), makeTransitionMotion(TextTransitionStyle::WordByWord));
    // Entrance order is block at 0 s, panel at 0.15 s, lyrics at 0.3 s, section at 0.5 s. The exit
    // starts with lyrics and section at 0 s, then the panel at 0.12 s, and the block goes last,
    // from 0.35 to 0.6 s.
    ObjectMotion wipePanel = makePresetMotion({entranceTrack(P::MaskRight, 1, 0.5, 0.15, kExpoOut)},
                                              {exitTrack(P::MaskRight, 1, 0.35, 0.12, kEaseIn)}, u"wipeRight"_s,
                                              u"wipeLeft"_s);
    ObjectMotion wipeBlock = makePresetMotion({entranceTrack(P::MaskBottom, 1, 0.3, 0, kExpoOut)},
                                              {exitTrack(P::MaskTop, 1, 0.25, 0.35, kEaseIn)}, u"wipeDown"_s,
                                              u"wipeUp"_s);
    ObjectMotion wipeSection = makePresetMotion(opacityFadeInTrack(0.3, 0.5, kEaseOut),
                                                opacityFadeOutTrack(0.2, 0, kEaseIn), u"fade"_s, u"fade"_s);
    ObjectMotion wipeLyrics = makePresetMotion(maskedSlideInTracks(kLeft, 0.5, 0.3, kExpoOut),
                                               maskedSlideOutTracks(kLeft, 0.3, 0, kEaseIn), u"emerge"_s,
                                               u"submerge"_s, std::nullopt,
                                               makeTransitionMotion(TextTransitionStyle::Slide));
    // The rule grows from zero width, with a short fade covering its first 0.1 s. The exit has no
    // opacity track; shrinking to zero width is what hides it.
    ObjectMotion drawRule = makePresetMotion(
        Tracks{entranceTrack(P::ScaleX, 0, 0.55, 0, kExpoOut)} + opacityFadeInTrack(0.1, 0, kEaseOut),
        {exitTrack(P::ScaleX, 0, 0.35, 0.1, kEaseIn)}, u"drawOut"_s, u"drawIn"_s);
    // Fade and blur share their start at 0.3 s, when the rules are still drawing until 0.55 s. On
    // exit both end at 0.3 s, before the rules have closed at 0.45 s.
    ObjectMotion focusLyrics = makePresetMotion(
        appendTrack(opacityFadeInTrack(0.4, 0.3, kEaseOut), entranceTrack(P::Blur, 14, 0.45, 0.3, kExpoOut)),
        appendTrack(opacityFadeOutTrack(0.3, 0, kEaseIn), exitTrack(P::Blur, 12, 0.3, 0, kEaseIn)), u"focus"_s,
        u"defocus"_s, std::nullopt, makeTransitionMotion(TextTransitionStyle::Focus));

    // Each word starts 0.07 s after the one before and takes 0.4 s, so with ten words the last
    // starts at 0.63 s and the text is complete at 1.03 s.
    static TextAnimation wordBuild()
    {
        TextAnimation build;
        build.unit = TextUnit::Word;
        build.style = TextAnimationStyle::Rise;
        build.duration = 0.4;
        build.stagger = 0.07;
        build.delay = 0;
        build.easing = kExpoOut;
        return build;
    }
};

ThemeObject lyricsText(const QRectF& rect, const PresetTextStyle& style, const ObjectMotion& motion)
{
    return makePresetTextObject(kLyricsObjectId, u"Lyrics"_s, kLyricsToken, rect, style, motion);
}

// Padding runs top, leading, bottom, trailing. With a pin, the shape is a strip of the given
// thickness at that edge of the padded area; without one it fills the area.
AutoPlace aroundLyrics(Axes axes, AutoPlace::Padding padding, Pin pin = Pin::None, double thickness = 0)
{
    return makeAutoPlace({kLyricsObjectId}, axes, padding, pin, thickness);
}

ContentTemplate lyricsLook(const QString& key, const QString& name, bool autoPlace, const QList<ThemeObject>& objects)
{
    return makePresetTemplate(key, name, kLyricsKind, autoPlace, objects);
}

} // namespace

QList<ContentTemplate> buildLyricsPresets()
{
    const Motions m;
    const PresetTextStyle::Shadow shadow = PresetTextStyle::standardShadow();
    // Big capitals over the picture, shared by Clean Text and Word by Word.
    const PresetTextStyle bigCaps{.size = 50, .bold = true, .letterSpacingPx = 1, .allCaps = true, .shadow = shadow,
                                  .maxLines = 2};
    // plainBold has no shadow and is used where a filled shape lies behind the lyrics; boldCaps
    // carries one and is used between two rules with nothing filled behind.
    const PresetTextStyle plainBold{.size = 46, .bold = true, .maxLines = 2};
    const PresetTextStyle boldCaps{.size = 46, .bold = true, .allCaps = true, .shadow = shadow, .maxLines = 2};

    QList<ContentTemplate> looks;
    looks.reserve(8);

    looks.append(lyricsLook(u"lyrics.cleanText"_s, u"Clean Text"_s, true,
                            {lyricsText(canvasRect(160, 820, 1600, 190), bigCaps, m.fade)}));

    // The band spans the full canvas width from its own rect and takes only its vertical extent
    // from the lyrics, so the height of 1 is a placeholder. Lyrics from 830 to 1000 would give a
    // band from 804 to 1026.
    looks.append(lyricsLook(
        u"lyrics.solidBand"_s, u"Solid Band"_s, true,
        {
            makePresetShapeObject(u"band"_s, u"Band"_s, u"rect"_s, kPanel, canvasRect(0, 0, 1920, 1), 0,
                                  aroundLyrics(Axes::Vertical, {26, 0, 26, 0}), m.fade),
            lyricsText(canvasRect(160, 830, 1600, 170), plainBold, m.fade),
        }));

    // The one lyrics look that keeps every object at its own place: a shade up from the
    // bottom edge.
    looks.append(lyricsLook(
        u"lyrics.gradientFade"_s, u"Gradient Fade"_s, false,
        {
            makePresetShapeObject(u"shade"_s, u"Shade"_s, u"fadeUp"_s, kPanel, canvasRect(0, 620, 1920, 460), 0,
                                  std::nullopt, m.fade),
            lyricsText(canvasRect(160, 830, 1600, 180),
                       {.size = 48, .bold = true, .shadow = PresetTextStyle::Shadow{QColor(0, 0, 0, 128), 8, 2},
                        .maxLines = 2},
                       m.fade),
        }));

    // Each rule pads only its own side vertically: 22 above the lyrics for the top rule, 22 below
    // for the bottom one. Both have 40 at the sides, which keeps them equally long.
    looks.append(lyricsLook(
        u"lyrics.parallelLines"_s, u"Parallel Lines"_s, true,
        {
            makePresetShapeObject(u"ruleTop"_s, u"Top Rule"_s, u"rect"_s, kAccent, QRectF(), 1,
                                  aroundLyrics(Axes::Both, {22, 40, 0, 40}, Pin::Top, 3), m.fade),
            makePresetShapeObject(u"ruleBottom"_s, u"Bottom Rule"_s, u"rect"_s, kAccent, QRectF(), 1,
                                  aroundLyrics(Axes::Both, {0, 40, 22, 40}, Pin::Bottom, 3), m.fade),
            lyricsText(canvasRect(160, 830, 1600, 170), boldCaps, m.fade),
        }));

    looks.append(lyricsLook(
        u"lyrics.riseReveal"_s, u"Rise & Reveal"_s, true,
        {
            makePresetShapeObject(u"panel"_s, u"Panel"_s, u"rounded"_s, kPanel, QRectF(), 0,
                                  aroundLyrics(Axes::Both, {20, 44, 20, 44}), m.revealPanel),
            lyricsText(canvasRect(160, 830, 1600, 170), plainBold, m.revealLyrics),
        }));

    // Same rect and style as Clean Text; only the motion differs.
    looks.append(lyricsLook(u"lyrics.wordByWord"_s, u"Word by Word"_s, true,
                            {lyricsText(canvasRect(160, 820, 1600, 190), bigCaps, m.wordLyrics)}));

    // With lyrics starting at x 160, the panel begins at 120 and the block covers 104 to 118,
    // leaving a gap of 2. The section label has a fixed place, from 800 to 830. Top alignment
    // keeps the first lyrics line at 856 for one or two lines, so the panel's top edge stays near
    // 836, below the label.
    looks.append(lyricsLook(
        u"lyrics.accentWipe"_s, u"Accent Wipe"_s, true,
        {
            makePresetShapeObject(u"panel"_s, u"Panel"_s, u"rect"_s, kPanel, QRectF(), 0,
                                  aroundLyrics(Axes::Both, {20, 40, 20, 40}), m.wipePanel),
            makePresetShapeObject(u"block"_s, u"Accent Block"_s, u"rect"_s, kAccent, QRectF(), 1,
                                  aroundLyrics(Axes::Both, {20, 56, 20, 0}, Pin::Leading, 14), m.wipeBlock),
            makePresetTextObject(u"section"_s, u"Section"_s, u"{{section}}"_s, canvasRect(120, 800, 800, 30),
                                 {.size = 18, .mono = true, .bold = true, .color = kAccent, .alignment = H::Leading,
                                  .letterSpacingPx = 3, .allCaps = true, .shadow = shadow, .z = 3},
                                 m.wipeSection),
            lyricsText(canvasRect(160, 856, 1600, 150),
                       {.size = 44, .bold = true, .alignment = H::Leading, .vAlign = V::Top, .maxLines = 2},
                       m.wipeLyrics),
        }));

    // Laid out like Parallel Lines, but the rules reach 60 past the lyrics at each side instead of
    // 40.
    looks.append(lyricsLook(
        u"lyrics.linesDrawOut"_s, u"Lines Draw Out"_s, true,
        {
            makePresetShapeObject(u"ruleTop"_s, u"Top Rule"_s, u"rect"_s, kAccent, QRectF(), 1,
                                  aroundLyrics(Axes::Both, {22, 60, 0, 60}, Pin::Top, 3), m.drawRule),
            makePresetShapeObject(u"ruleBottom"_s, u"Bottom Rule"_s, u"rect"_s, kAccent, QRectF(), 1,
                                  aroundLyrics(Axes::Both, {0, 60, 22, 60}, Pin::Bottom, 3), m.drawRule),
            lyricsText(canvasRect(160, 830, 1600, 170), boldCaps, m.focusLyrics),
        }));

    return looks;
}

} // namespace ryx
