/*
 * Builds the twelve lower-third designs, each in a function of its own that returns a finished
 * template. A builder first makes its motions, then passes them with a list of shapes and texts to
 * makeLowerThirdPreset. Texts have fixed rectangles; most shapes name text ids in an auto-place
 * rule and are fitted around them with a padding, so text positions and paddings depend on each
 * other. Objects given the same motion move in step, and delays set the order of the others.
 */
#include "looks/LowerThirdPresets.h"
#include "looks/PresetBuilders.h"
#include "model/motion/MotionPresets.h"

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

using P = KeyframeProperty;
using Tracks = QList<KeyframeTrack>;
using Axes = AutoPlaceAxes;
using Pin = AutoPlacePin;
using H = HorizontalAlignment;
using V = VerticalAlignment;

// Fades come in with kEaseOut, and what leaves does so with kEaseIn. Wipes and slides arrive with
// kExpoOut, pops with kBackOut, which overshoots its end value before it settles. kLinear is for
// the ticker's crawl, which needs an even speed.
constexpr Easing kLinear = Easing::linear();
constexpr Easing kEaseIn = Easing::easeIn();
constexpr Easing kEaseOut = Easing::easeOut();
constexpr Easing kExpoOut = Easing::expoOut();
constexpr Easing kBackOut = Easing::backOut();

// Edge numbers for maskedSlideInTracks and maskedSlideOutTracks, which have to agree with the
// numbering those helpers use. A motion passes the same edge to both, so a text goes back to where
// it came from.
constexpr int kTop = 1;
constexpr int kBottom = 2;
constexpr int kLeft = 3;

// Texts and colours are placeholders, and nothing here replaces them. These strings are
// constructed during static initialisation, so buildLowerThirdPresets must not be called from
// another source file's static initialiser, which may run before them.
const QString kTitle = u"{{title}}"_s;
const QString kSubtitle = u"{{subtitle}}"_s;
const QString kText = u"{{text}}"_s;
const QString kTextDim = u"{{textDim}}"_s;
const QString kPanel = u"{{panel}}"_s;
const QString kAccent = u"{{accent}}"_s;

// Shapes without a rectangle of their own take all of it from their auto-place rule.
const QRectF kNone;

// Object ids, not texts: they have to equal the first argument of the makeLowerThirdText calls,
// since a rule finds the objects it wraps by them. Whoever renames an object must change the rules
// that list it.
const QStringList kTitleAndSubtitle = {u"title"_s, u"subtitle"_s};

// The sides run top, leading, bottom, trailing, which is not the CSS order: padding(10, 24, 10,
// 18) leaves 24 before the text and 18 after it.
AutoPlace::Padding padding(double top, double leading, double bottom, double trailing)
{
    return {top, leading, bottom, trailing};
}

// Duration comes before delay, both in seconds: fadeIn(0.3, 0.2) runs from 0.2 to 0.5.
Tracks fadeIn(double duration, double delay = 0)
{
    return opacityFadeInTrack(duration, delay, kEaseOut);
}

// Takes no delay, so a fade-out starts together with the exit. Objects that have to leave later
// use delayed mask tracks instead, as in wipeBar and lineDraw.
Tracks fadeOut(double duration)
{
    return opacityFadeOutTrack(duration, 0, kEaseIn);
}

ContentTemplate classicBar()
{
    // One motion for all four objects moves bar, stripe and texts as a single block. The track has
    // to be written Tracks{...}, because a bare braced list cannot be an operand of +, which joins
    // the two lists here.
    const ObjectMotion a = makeLowerThirdMotion(
        Tracks{entranceTrack(P::OffsetY, 0.025, 0.45, 0, kExpoOut)} + fadeIn(0.3),
        Tracks{exitTrack(P::OffsetY, 0.015, 0.3, 0, kEaseIn)} + fadeOut(0.3), u"rise"_s, u"drop"_s);
    // Panel and stripe have the same ids and padding, so they share one rectangle, and the pin
    // narrows the stripe to 6 at its leading edge; change both paddings together. The title is
    // aligned to the bottom of its box (860 + 60 = 920) and the subtitle to the top of its own at
    // 924, so the two lines stay close whatever their heights.
    return makeLowerThirdPreset(
        u"classicBar"_s, u"Classic Bar"_s, true,
        {
            makeLowerThirdShape(u"panel"_s, u"Panel"_s, u"rect"_s, kPanel, kNone, 0,
                                makeAutoPlace(kTitleAndSubtitle, Axes::Both, padding(10, 24, 10, 18)), a),
            makeLowerThirdShape(u"stripe"_s, u"Accent Stripe"_s, u"rect"_s, kAccent, kNone, 1,
                                makeAutoPlace(kTitleAndSubtitle, Axes::Both, padding(10, 24, 10, 18), Pin::Leading, 6),
                                a),
            makeLowerThirdText(u"title"_s, u"Title"_s, kTitle, canvasRect(84, 860, 1500, 60),
                               {.fontSize = 36, .bold = true, .colorToken = kText, .alignment = H::Leading,
                                .vAlign = V::Bottom, .zIndex = 2},
                               a),
            makeLowerThirdText(u"subtitle"_s, u"Subtitle"_s, kSubtitle, canvasRect(84, 924, 1500, 40),
                               {.fontSize = 16, .mono = true, .colorToken = kTextDim, .alignment = H::Leading,
                                .vAlign = V::Top, .letterGap = 2, .zIndex = 2},
                               a),
        });
}

// The vertical rule sets top and height of band and accent rule, so the y of 0 and height of 1 in
// their rectangles do not count, while x 0 and width 1920 stay. The accent rule has a top padding
// of 13 and is 3 high, so it ends 10 above the texts, exactly where the band begins.
ContentTemplate fullWidthBand()
{
    // Mask values go from 1, fully covered, down to none. Covering from the top means that the
    // band appears from its lower edge upwards.
    const ObjectMotion a = makeLowerThirdMotion({entranceTrack(P::MaskTop, 1, 0.4, 0, kExpoOut)}, fadeOut(0.3),
                                                u"wipeUp"_s, u"fade"_s);
    const ObjectMotion b = makeLowerThirdMotion({entranceTrack(P::MaskRight, 1, 0.5, 0.1, kExpoOut)}, fadeOut(0.3),
                                                u"wipeRight"_s, u"fade"_s);
    // The texts wait 0.2 so that part of the band is already there behind them; they are settled
    // at 0.6, together with the accent rule (0.1 + 0.5).
    const ObjectMotion c = makeLowerThirdMotion(
        fadeIn(0.3, 0.2) + Tracks{entranceTrack(P::OffsetY, 0.01, 0.4, 0.2, kExpoOut)}, fadeOut(0.3), u"fade"_s,
        u"fade"_s);
    // The band and the rule span the canvas width, so group placement moves them only
    // vertically.
    return makeLowerThirdPreset(
        u"fullWidthBand"_s, u"Full-Width Band"_s, true,
        {
            makeLowerThirdShape(u"band"_s, u"Band"_s, u"rect"_s, kPanel, canvasRect(0, 0, 1920, 1), 0,
                                makeAutoPlace(kTitleAndSubtitle, Axes::Vertical, padding(10, 0, 10, 0)), a),
            makeLowerThirdShape(u"rule"_s, u"Accent Rule"_s, u"rect"_s, kAccent, canvasRect(0, 0, 1920, 1), 1,
                                makeAutoPlace(kTitleAndSubtitle, Axes::Vertical, padding(13, 0, 10, 0), Pin::Top, 3),
                                b),
            makeLowerThirdText(u"title"_s, u"Title"_s, kTitle, canvasRect(40, 860, 1840, 58),
                               {.fontSize = 34, .bold = true, .colorToken = kText, .alignment = H::Leading,
                                .vAlign = V::Bottom, .zIndex = 2},
                               c),
            makeLowerThirdText(u"subtitle"_s, u"Subtitle"_s, kSubtitle, canvasRect(40, 923, 1840, 34),
                               {.fontSize = 15, .mono = true, .colorToken = kTextDim, .alignment = H::Leading,
                                .vAlign = V::Top, .letterGap = 2, .zIndex = 2},
                               c),
        });
}

ContentTemplate nameBug()
{
    // Group origin makes the four objects scale about one common point. With an origin of its own
    // each would grow in place, and the gaps between card, accent and texts would change during
    // the pop.
    const ObjectMotion a = makeLowerThirdMotion(Tracks{entranceTrack(P::Scale, 0.8, 0.4, 0, kBackOut)} + fadeIn(0.2),
                                                Tracks{exitTrack(P::Scale, 0.95, 0.25, 0, kEaseIn)} + fadeOut(0.25),
                                                u"pop"_s, u"fade"_s, MotionOrigin::Group);
    // The accent wraps the subtitle alone. Its leading padding of 14 and bottom padding of 5 equal
    // the card's, so it lies on the card's leading edge and ends at the card's bottom; a change to
    // either padding has to be made in both.
    return makeLowerThirdPreset(
        u"nameBug"_s, u"Name Bug"_s, true,
        {
            makeLowerThirdShape(u"card"_s, u"Card"_s, u"rounded"_s, kPanel, kNone, 0,
                                makeAutoPlace(kTitleAndSubtitle, Axes::Both, padding(8, 14, 5, 14)), a),
            makeLowerThirdShape(u"accent"_s, u"Accent"_s, u"rect"_s, kAccent, kNone, 1,
                                makeAutoPlace({u"subtitle"_s}, Axes::Both, padding(5, 14, 5, 0), Pin::Leading, 3), a),
            makeLowerThirdText(u"title"_s, u"Title"_s, kTitle, canvasRect(74, 900, 800, 34),
                               {.fontSize = 22, .bold = true, .colorToken = kText, .alignment = H::Leading,
                                .vAlign = V::Bottom, .zIndex = 2},
                               a),
            makeLowerThirdText(u"subtitle"_s, u"Subtitle"_s, kSubtitle, canvasRect(74, 938, 800, 24),
                               {.fontSize = 12, .mono = true, .colorToken = kTextDim, .alignment = H::Leading,
                                .vAlign = V::Top, .letterGap = 1.5, .zIndex = 2},
                               a),
        });
}

ContentTemplate centeredCard()
{
    // Used by the card alone. The texts have a motion that only fades, so they do not scale with
    // it.
    const ObjectMotion a = makeLowerThirdMotion(Tracks{entranceTrack(P::Scale, 0.96, 0.45, 0, kExpoOut)} + fadeIn(0.3),
                                                fadeOut(0.3), u"fadeScale"_s, u"fade"_s);
    // The fade has the same delay as the scale and lasts just 0.1, so the rules are at full
    // opacity from 0.2 on, while their width keeps growing until 0.6.
    const ObjectMotion b = makeLowerThirdMotion(
        Tracks{entranceTrack(P::ScaleX, 0, 0.5, 0.1, kExpoOut)} + fadeIn(0.1, 0.1), fadeOut(0.3), u"drawOut"_s,
        u"fade"_s);
    const ObjectMotion c = makeLowerThirdMotion(fadeIn(0.35, 0.2), fadeOut(0.3), u"fade"_s, u"fade"_s);
    // Both rules lie inside the card: at a padding of 10 and a height of 2 the top one covers 10
    // to 8 above the texts, well within the card's 28, and the bottom one mirrors it. Their zIndex
    // of 1 puts them over the card and under the texts.
    return makeLowerThirdPreset(
        u"centeredCard"_s, u"Centered Card"_s, true,
        {
            makeLowerThirdShape(u"card"_s, u"Card"_s, u"rounded"_s, kPanel, kNone, 0,
                                makeAutoPlace(kTitleAndSubtitle, Axes::Both, padding(28, 36, 28, 36)), a),
            makeLowerThirdShape(u"ruleTop"_s, u"Top Rule"_s, u"rect"_s, kAccent, kNone, 1,
                                makeAutoPlace(kTitleAndSubtitle, Axes::Both, padding(10, 6, 0, 6), Pin::Top, 2), b),
            makeLowerThirdShape(u"ruleBottom"_s, u"Bottom Rule"_s, u"rect"_s, kAccent, kNone, 1,
                                makeAutoPlace(kTitleAndSubtitle, Axes::Both, padding(0, 6, 10, 6), Pin::Bottom, 2), b),
            makeLowerThirdText(u"title"_s, u"Title"_s, kTitle, canvasRect(160, 850, 1600, 60),
                               {.fontSize = 40, .bold = true, .colorToken = kText, .alignment = H::Center,
                                .vAlign = V::Bottom, .zIndex = 2},
                               c),
            makeLowerThirdText(u"subtitle"_s, u"Subtitle"_s, kSubtitle, canvasRect(160, 918, 1600, 30),
                               {.fontSize = 18, .mono = true, .colorToken = kTextDim, .alignment = H::Center,
                                .vAlign = V::Top, .letterGap = 2, .zIndex = 2},
                               c),
        });
}

// The delays form a chain that is reversed on the way out. Entering, the block runs from 0 to 0.3,
// the panel from 0.15 to 0.65, the title from 0.3 to 0.8 and the subtitle from 0.38 to 0.88.
// Leaving, the texts run from 0 to 0.3, the panel from 0.15 to 0.5 and the block from 0.4 to 0.65.
// A new duration in one motion therefore calls for a look at the delays of the others.
ContentTemplate wipeBar()
{
    // The same mask side serves both ways, so the panel opens away from the block and closes back
    // towards it.
    const ObjectMotion a = makeLowerThirdMotion({entranceTrack(P::MaskRight, 1, 0.5, 0.15, kExpoOut)},
                                                {exitTrack(P::MaskRight, 1, 0.35, 0.15, kEaseIn)}, u"wipeRight"_s,
                                                u"wipeLeft"_s);
    const ObjectMotion b = makeLowerThirdMotion({entranceTrack(P::MaskBottom, 1, 0.3, 0, kExpoOut)},
                                                {exitTrack(P::MaskTop, 1, 0.25, 0.4, kEaseIn)}, u"wipeDown"_s,
                                                u"wipeUp"_s);
    const ObjectMotion c = makeLowerThirdMotion(maskedSlideInTracks(kLeft, 0.5, 0.3, kExpoOut),
                                                maskedSlideOutTracks(kLeft, 0.3, 0, kEaseIn), u"emerge"_s,
                                                u"submerge"_s);
    // The title's motion with the entrance 0.08 later; on exit both texts leave together.
    const ObjectMotion d = makeLowerThirdMotion(maskedSlideInTracks(kLeft, 0.5, 0.38, kExpoOut),
                                                maskedSlideOutTracks(kLeft, 0.3, 0, kEaseIn), u"emerge"_s,
                                                u"submerge"_s);
    // The block has a leading padding of 44 and is 16 wide, so it ends 28 before the texts, where
    // the panel begins: the two meet without gap or overlap. With texts at x 120 the block covers
    // 76 to 92 and the panel starts at 92.
    return makeLowerThirdPreset(
        u"wipeBar"_s, u"Wipe Bar"_s, true,
        {
            makeLowerThirdShape(u"panel"_s, u"Panel"_s, u"rect"_s, kPanel, kNone, 0,
                                makeAutoPlace(kTitleAndSubtitle, Axes::Both, padding(14, 28, 14, 32)), a),
            makeLowerThirdShape(u"block"_s, u"Accent Block"_s, u"rect"_s, kAccent, kNone, 1,
                                makeAutoPlace(kTitleAndSubtitle, Axes::Both, padding(14, 44, 14, 0), Pin::Leading, 16),
                                b),
            makeLowerThirdText(u"title"_s, u"Title"_s, kTitle, canvasRect(120, 852, 1500, 60),
                               {.fontSize = 40, .bold = true, .colorToken = kText, .alignment = H::Leading,
                                .vAlign = V::Bottom, .zIndex = 2},
                               c),
            makeLowerThirdText(u"subtitle"_s, u"Subtitle"_s, kSubtitle, canvasRect(120, 918, 1500, 32),
                               {.fontSize = 18, .mono = true, .colorToken = kTextDim, .alignment = H::Leading,
                                .vAlign = V::Top, .letterGap = 2, .zIndex = 2},
                               d),
        });
}

ContentTemplate lineDraw()
{
    // Covering from the right on entrance and from the left on exit keeps one direction: the line
    // is drawn left to right and then disappears left to right. Its exit waits 0.2 because the
    // texts need until 0.35 to slide back to it.
    const ObjectMotion a = makeLowerThirdMotion({entranceTrack(P::MaskRight, 1, 0.55, 0, kExpoOut)},
                                                {exitTrack(P::MaskLeft, 1, 0.4, 0.2, kEaseIn)}, u"draw"_s,
                                                u"retract"_s);
    // The title slides out of its bottom edge and the subtitle, below, out of its top edge, the
    // sides that face the line, so both seem to come from it. That relies on the rectangles: the
    // title's ends at 910, the line covers 915 to 919 and the subtitle's starts at 926.
    const ObjectMotion b = makeLowerThirdMotion(maskedSlideInTracks(kBottom, 0.55, 0.2, kExpoOut),
                                                maskedSlideOutTracks(kBottom, 0.35, 0, kEaseIn), u"emerge"_s,
                                                u"submerge"_s);
    const ObjectMotion c = makeLowerThirdMotion(maskedSlideInTracks(kTop, 0.5, 0.3, kExpoOut),
                                                maskedSlideOutTracks(kTop, 0.35, 0, kEaseIn), u"emerge"_s,
                                                u"submerge"_s);
    // The line keeps its own height and vertical place and takes its width from the texts.
    return makeLowerThirdPreset(
        u"lineDraw"_s, u"Line Draw"_s, true,
        {
            makeLowerThirdShape(u"line"_s, u"Accent Line"_s, u"rect"_s, kAccent, canvasRect(84, 915, 10, 4), 1,
                                makeAutoPlace(kTitleAndSubtitle, Axes::Horizontal, padding(0, 0, 0, 0)), a),
            makeLowerThirdText(u"title"_s, u"Title"_s, kTitle, canvasRect(84, 846, 1500, 64),
                               {.fontSize = 44, .bold = true, .colorToken = kText, .alignment = H::Leading,
                                .vAlign = V::Bottom, .shadow = true, .zIndex = 2},
                               b),
            makeLowerThirdText(u"subtitle"_s, u"Subtitle"_s, kSubtitle, canvasRect(84, 926, 1500, 32),
                               {.fontSize = 18, .mono = true, .colorToken = kTextDim, .alignment = H::Leading,
                                .vAlign = V::Top, .letterGap = 3, .shadow = true, .zIndex = 2},
                               c),
        });
}

// Each text has a panel of its own. The title's box ends at 908 and its panel adds 12, giving 920;
// the subtitle's starts at 930 and its panel adds 8 above, giving 922, so a gap of 2 remains. Both
// leading paddings are 24, which lines the panels up on the left.
ContentTemplate splitBar()
{
    // Shared by the title and its panel, as the next motion is by the subtitle and its own; a text
    // with a different motion would slide off its panel.
    const ObjectMotion a =
        makeLowerThirdMotion(Tracks{entranceTrack(P::OffsetX, -0.35, 0.55, 0, kExpoOut)} + fadeIn(0.25),
                             Tracks{exitTrack(P::OffsetX, -0.3, 0.35, 0, kEaseIn)} + fadeOut(0.3), u"slideFromLeft"_s,
                             u"slideToLeft"_s);
    // The opposite sign brings this half in from the other side. It enters 0.1 after the title
    // half but leaves at the same moment.
    const ObjectMotion b =
        makeLowerThirdMotion(Tracks{entranceTrack(P::OffsetX, 0.35, 0.55, 0.1, kExpoOut)} + fadeIn(0.25, 0.1),
                             Tracks{exitTrack(P::OffsetX, 0.3, 0.35, 0, kEaseIn)} + fadeOut(0.3), u"slideFromRight"_s,
                             u"slideToRight"_s);
    // The subtitle sits in full text colour on the accent panel.
    return makeLowerThirdPreset(
        u"splitBar"_s, u"Split Bar"_s, true,
        {
            makeLowerThirdShape(u"titlePanel"_s, u"Title Panel"_s, u"rect"_s, kPanel, kNone, 0,
                                makeAutoPlace({u"title"_s}, Axes::Both, padding(12, 24, 12, 28)), a),
            makeLowerThirdShape(u"subtitlePanel"_s, u"Subtitle Panel"_s, u"rect"_s, kAccent, kNone, 0,
                                makeAutoPlace({u"subtitle"_s}, Axes::Both, symmetricPadding(24, 8)), b),
            makeLowerThirdText(u"title"_s, u"Title"_s, kTitle, canvasRect(84, 852, 1500, 56),
                               {.fontSize = 38, .bold = true, .colorToken = kText, .alignment = H::Leading,
                                .vAlign = V::Bottom, .zIndex = 2},
                               a),
            makeLowerThirdText(u"subtitle"_s, u"Subtitle"_s, kSubtitle, canvasRect(84, 930, 1500, 30),
                               {.fontSize = 18, .mono = true, .colorToken = kText, .alignment = H::Leading,
                                .vAlign = V::Top, .letterGap = 2, .zIndex = 2},
                               b),
        });
}

// The accent edge stands inside the panel: a padding of 12 and a width of 3 put it 12 to 9 before
// the texts, while the panel reaches out to 24. With no padding above or below, it is as tall as
// the two texts together.
ContentTemplate glassPanel()
{
    // Shared by panel and texts, so they blur and fade out at the same rate. The accent edge only
    // fades, and is gone 0.05 earlier.
    const Tracks defocus = fadeOut(0.35) + Tracks{exitTrack(P::Blur, 16, 0.35, 0, kEaseIn)};
    // Starts slightly too large and blurred, then shrinks to its normal size as it sharpens. The
    // fade ends at 0.35, before the other two tracks at 0.5, so the last of the sharpening is seen
    // at full opacity.
    const ObjectMotion a = makeLowerThirdMotion(Tracks{entranceTrack(P::Blur, 24, 0.5, 0, kExpoOut),
                                                       entranceTrack(P::Scale, 1.04, 0.5, 0, kExpoOut)}
                                                    + fadeIn(0.35),
                                                defocus, u"focus"_s, u"defocus"_s);
    // Grows from no height once the panel is partly visible. The fade is delayed by the same 0.2,
    // so it starts together with the growth.
    const ObjectMotion b = makeLowerThirdMotion(
        Tracks{entranceTrack(P::ScaleY, 0, 0.4, 0.2, kExpoOut)} + fadeIn(0.1, 0.2), fadeOut(0.3), u"grow"_s, u"fade"_s);
    const ObjectMotion c = makeLowerThirdMotion(
        fadeIn(0.4, 0.15) + Tracks{entranceTrack(P::Blur, 10, 0.4, 0.15, kExpoOut)}, defocus, u"focus"_s, u"defocus"_s);
    return makeLowerThirdPreset(
        u"glassPanel"_s, u"Glass Panel"_s, true,
        {
            // The one stroked object of the presets: a faint white edge.
            makeLowerThirdShape(u"panel"_s, u"Panel"_s, u"rounded"_s, kPanel, kNone, 0,
                                makeAutoPlace(kTitleAndSubtitle, Axes::Both, padding(18, 24, 18, 32)), a, 1,
                                QColor(255, 255, 255, 51)),
            makeLowerThirdShape(u"edge"_s, u"Accent Edge"_s, u"rect"_s, kAccent, kNone, 1,
                                makeAutoPlace(kTitleAndSubtitle, Axes::Both, padding(0, 12, 0, 0), Pin::Leading, 3), b),
            makeLowerThirdText(u"title"_s, u"Title"_s, kTitle, canvasRect(108, 856, 1500, 56),
                               {.fontSize = 38, .bold = true, .colorToken = kText, .alignment = H::Leading,
                                .vAlign = V::Bottom, .zIndex = 2},
                               c),
            makeLowerThirdText(u"subtitle"_s, u"Subtitle"_s, kSubtitle, canvasRect(108, 918, 1500, 30),
                               {.fontSize = 17, .colorToken = kTextDim, .alignment = H::Leading, .vAlign = V::Top,
                                .zIndex = 2},
                               c),
        });
}

ContentTemplate kinetic()
{
    // The title builds letter by letter, then the dash draws and the subtitle rises.
    TextAnimation letters;
    // The unit decides what the stagger counts: here it is applied from one character to the next.
    letters.unit = TextUnit::Character;
    letters.style = TextAnimationStyle::Rise;
    letters.duration = 0.45;
    // Each letter starts 0.028 after the one before, so the tenth starts at 9 x 0.028 = 0.252,
    // about when the dash begins at 0.25. In a longer title, letters are still arriving while the
    // dash draws.
    letters.stagger = 0.028;
    letters.delay = 0;
    letters.easing = kEaseOut;
    // The entrance list and its name are empty because the letter animation brings the title in;
    // an added fade would run on top of it. The exit has ordinary tracks and moves the whole title
    // at once.
    const ObjectMotion a = makeLowerThirdMotion(
        {}, fadeOut(0.3) + Tracks{exitTrack(P::OffsetY, 0.012, 0.3, 0, kEaseIn)}, QString(), u"fade"_s,
        MotionOrigin::Object, std::nullopt, letters);
    const ObjectMotion b = makeLowerThirdMotion({entranceTrack(P::MaskRight, 1, 0.4, 0.25, kExpoOut)}, fadeOut(0.3),
                                                u"draw"_s, u"fade"_s);
    // Fade and rise need the same delay of 0.45, otherwise the subtitle would be seen standing
    // still or would move unseen.
    const ObjectMotion c = makeLowerThirdMotion(
        fadeIn(0.35, 0.45) + Tracks{entranceTrack(P::OffsetY, 0.01, 0.4, 0.45, kExpoOut)}, fadeOut(0.3), u"rise"_s,
        u"fade"_s);
    // The dash has no auto-place rule, so it stays 80 wide whatever the title's length. It covers
    // 918 to 923, between the title's box, which ends at 908, and the subtitle's, which starts at
    // 934; moving one of them means checking the other two.
    return makeLowerThirdPreset(
        u"kinetic"_s, u"Kinetic Type"_s, true,
        {
            makeLowerThirdText(u"title"_s, u"Title"_s, kTitle, canvasRect(84, 836, 1700, 72),
                               {.fontSize = 56, .bold = true, .colorToken = kText, .alignment = H::Leading,
                                .vAlign = V::Bottom, .shadow = true, .zIndex = 2},
                               a),
            makeLowerThirdShape(u"dash"_s, u"Accent Dash"_s, u"rect"_s, kAccent, canvasRect(86, 918, 80, 5), 1,
                                std::nullopt, b),
            makeLowerThirdText(u"subtitle"_s, u"Subtitle"_s, kSubtitle, canvasRect(84, 934, 1500, 32),
                               {.fontSize = 20, .mono = true, .colorToken = kTextDim, .alignment = H::Leading,
                                .vAlign = V::Top, .letterGap = 3, .shadow = true, .zIndex = 2},
                               c),
        });
}

// The pill adds 18 on each side of the title at x 84 and so starts at 66, which is why the
// subtitle's rectangle starts at 66 too. A new horizontal padding or title position has to be
// carried over to it.
ContentTemplate scriptureTag()
{
    const ObjectMotion a = makeLowerThirdMotion(Tracks{entranceTrack(P::Scale, 0.6, 0.45, 0, kBackOut)} + fadeIn(0.2),
                                                fadeOut(0.25), u"pop"_s, u"fade"_s);
    // The translation waits until 0.25, when the pill and reference are already fully opaque
    // (their fade takes 0.2) but still settling.
    const ObjectMotion b = makeLowerThirdMotion(fadeIn(0.3, 0.25), fadeOut(0.25), u"fade"_s, u"fade"_s);
    // The reference sits on the accent pill, the translation name below it.
    return makeLowerThirdPreset(
        u"scriptureTag"_s, u"Scripture Tag"_s, true,
        {
            makeLowerThirdShape(u"pill"_s, u"Pill"_s, u"capsule"_s, kAccent, kNone, 0,
                                makeAutoPlace({u"title"_s}, Axes::Both, symmetricPadding(18, 8)), a),
            makeLowerThirdText(u"title"_s, u"Reference"_s, kTitle, canvasRect(84, 880, 900, 36),
                               {.fontSize = 26, .bold = true, .colorToken = kText, .alignment = H::Leading,
                                .vAlign = V::Bottom, .zIndex = 1},
                               a),
            makeLowerThirdText(u"subtitle"_s, u"Translation"_s, kSubtitle, canvasRect(66, 934, 900, 22),
                               {.fontSize = 14, .mono = true, .colorToken = kTextDim, .alignment = H::Leading,
                                .vAlign = V::Top, .letterGap = 2, .allCaps = true, .shadow = true, .zIndex = 2},
                               b),
        });
}

ContentTemplate socialHandle()
{
    // Capsule and texts sink and fade together; the dot has an exit of its own that fades in the
    // same 0.25 without moving.
    const Tracks sink = fadeOut(0.25) + Tracks{exitTrack(P::OffsetY, 0.01, 0.25, 0, kEaseIn)};
    const ObjectMotion a = makeLowerThirdMotion({entranceTrack(P::MaskRight, 1, 0.45, 0, kExpoOut)}, sink,
                                                u"wipeRight"_s, u"fade"_s);
    // Scaling from 0 hides the dot until its delay is over, so it needs no fade on entrance.
    const ObjectMotion b = makeLowerThirdMotion({entranceTrack(P::Scale, 0, 0.4, 0.15, kBackOut)}, fadeOut(0.25),
                                                u"pop"_s, u"fade"_s);
    const ObjectMotion c = makeLowerThirdMotion(
        Tracks{entranceTrack(P::OffsetX, -0.02, 0.4, 0.22, kExpoOut)} + fadeIn(0.3, 0.22), sink, u"slide"_s, u"fade"_s);
    // The capsule is fitted around the dot as well as the texts, so its leading padding of 12
    // counts from the dot. The dot's centre (890 + 8) and the title's (878 + 20) are both at 898,
    // and middle alignment keeps the title's line there. The dot ends at x 100, 12 before the
    // texts.
    return makeLowerThirdPreset(
        u"socialHandle"_s, u"Social Handle"_s, true,
        {
            makeLowerThirdShape(u"capsule"_s, u"Capsule"_s, u"capsule"_s, kPanel, kNone, 0,
                                makeAutoPlace({u"dot"_s, u"title"_s, u"subtitle"_s}, Axes::Both,
                                              padding(12, 20, 12, 26)),
                                a),
            makeLowerThirdShape(u"dot"_s, u"Accent Dot"_s, u"ellipse"_s, kAccent, canvasRect(84, 890, 16, 16), 1,
                                std::nullopt, b),
            makeLowerThirdText(u"title"_s, u"Handle"_s, kTitle, canvasRect(112, 878, 900, 40),
                               {.fontSize = 30, .bold = true, .colorToken = kText, .alignment = H::Leading,
                                .vAlign = V::Middle, .zIndex = 2},
                               c),
            makeLowerThirdText(u"subtitle"_s, u"Platform"_s, kSubtitle, canvasRect(112, 922, 900, 22),
                               {.fontSize = 14, .mono = true, .colorToken = kTextDim, .alignment = H::Leading,
                                .vAlign = V::Top, .letterGap = 2, .zIndex = 2},
                               c),
        });
}

// Drawing order matters here: the crawl at zIndex 1 runs over the band but under the label box at
// 2, so it vanishes behind the label. The box takes only its width from the label: a leading
// padding of 30 takes it from x 30 back to the canvas edge at 0, while y 1010 and height 70 stay
// equal to the band's.
ContentTemplate ticker()
{
    // No opacity tracks: the ticker enters and leaves by moving alone.
    const Tracks drop = {exitTrack(P::OffsetY, 0.08, 0.35, 0, kEaseIn)};
    // Shared by band, label box and label, which therefore rise and drop as one strip.
    const ObjectMotion a = makeLowerThirdMotion({entranceTrack(P::OffsetY, 0.08, 0.45, 0, kExpoOut)}, drop,
                                                u"rise"_s, u"drop"_s);
    // The crawl starts just beyond the right edge and travels its own width to the left
    // every 20 seconds.
    const Tracks crawl = {exitTrack(P::OffsetX, -1, 20, 0, kLinear), exitTrack(P::ShiftX, -1, 20, 0, kLinear)};
    // No entrance tracks and no name for them: the text waits outside the canvas at x 1920 and the
    // crawl itself brings it in. It still gets the common drop, so that it leaves along with the
    // band. The two crawl tracks have to keep equal durations and linear easing, or the speed
    // would change on the way.
    const ObjectMotion b = makeLowerThirdMotion({}, drop, QString(), u"drop"_s, MotionOrigin::Object, crawl);
    // The one absolute design: it sits on the bottom edge, so its group is never moved.
    return makeLowerThirdPreset(
        u"ticker"_s, u"Ticker"_s, false,
        {
            makeLowerThirdShape(u"band"_s, u"Band"_s, u"rect"_s, kPanel, canvasRect(0, 1010, 1920, 70), 0,
                                std::nullopt, a),
            makeLowerThirdText(u"title"_s, u"Crawl Text"_s, kTitle, canvasRect(1920, 1022, 9600, 46),
                               {.fontSize = 30, .colorToken = kText, .alignment = H::Leading, .vAlign = V::Middle,
                                .zIndex = 1},
                               b),
            makeLowerThirdShape(u"labelBox"_s, u"Label Box"_s, u"rect"_s, kAccent, canvasRect(0, 1010, 10, 70), 2,
                                makeAutoPlace({u"subtitle"_s}, Axes::Horizontal, padding(0, 30, 0, 24)), a),
            makeLowerThirdText(u"subtitle"_s, u"Label"_s, kSubtitle, canvasRect(30, 1022, 600, 46),
                               {.fontSize = 18, .mono = true, .bold = true, .colorToken = kText,
                                .alignment = H::Leading, .vAlign = V::Middle, .letterGap = 2, .allCaps = true,
                                .zIndex = 3},
                               a),
        });
}

} // namespace

// Makes all templates anew on each call and keeps none, so the caller owns the result. The order
// of the appends is the order of the returned list.
QList<ContentTemplate> buildLowerThirdPresets()
{
    QList<ContentTemplate> presets;
    // Equals the number of appends below. It only saves reallocations, so a further design works
    // without changing it.
    presets.reserve(12);
    presets.append(classicBar());
    presets.append(fullWidthBand());
    presets.append(nameBug());
    presets.append(centeredCard());
    presets.append(wipeBar());
    presets.append(lineDraw());
    presets.append(splitBar());
    presets.append(glassPanel());
    presets.append(kinetic());
    presets.append(scriptureTag());
    presets.append(socialHandle());
    presets.append(ticker());
    return presets;
}

} // namespace ryx
