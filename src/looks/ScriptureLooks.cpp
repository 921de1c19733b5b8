/*
 * Builds the scripture looks as plain data: lists of shapes and text objects, each with a motion.
 * buildScripturePresets creates one Motions set and a few shared text styles, then passes every
 * object list through scriptureLook. Texts carry tokens and fixed rectangles, while the shapes are
 * auto-placed around texts they name by object id, so a shape's targets have to exist in the same
 * look. The objects of an animated look are coordinated by nothing but the durations and delays in
 * Motions, so changing one of them means checking its partners.
 */
#include "looks/ScriptureLooks.h"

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

constexpr Easing kLinear = Easing::linear();
constexpr Easing kEaseIn = Easing::easeIn();
constexpr Easing kEaseOut = Easing::easeOut();
constexpr Easing kExpoOut = Easing::expoOut();
constexpr Easing kBackOut = Easing::backOut();

constexpr int kLeft = 3;

const QString kPanel = u"{{panel}}"_s;
const QString kAccent = u"{{accent}}"_s;
const QString kTextDim = u"{{textDim}}"_s;
const QString kVerseToken = u"{{verse}}"_s;
const QString kReferenceToken = u"{{reference}}"_s;
const QString kTranslationToken = u"{{translation}}"_s;
// Reference and translation on one line, two spaces apart.
const QString kMetaToken = u"{{reference}}  {{translation}}"_s;

// Takes the duration first and the delay second, like the other helpers here; swapped arguments
// would still compile.
Tracks fadeIn(double duration, double delay)
{
    return opacityFadeInTrack(duration, delay, kEaseOut);
}

Tracks fadeOut(double duration)
{
    return opacityFadeOutTrack(duration, 0, kEaseIn);
}

// The change motion is optional: without one, only the entrance and the exit are described.
ObjectMotion fadeMotion(double inDuration, double inDelay, double outDuration,
                        const std::optional<ChangeMotion>& change = std::nullopt)
{
    return makePresetMotion(fadeIn(inDuration, inDelay), fadeOut(outDuration), u"fade"_s, u"fade"_s, std::nullopt,
                            change);
}

// By these numbers the hundredth character starts at 0.3 + 99 × 0.011 = 1.389 and is fully visible
// at 1.509. The delay of 0.3 equals the length of quickFade, so typing begins when the panel has
// finished fading in.
TextAnimation typedCharacters()
{
    TextAnimation build;
    build.unit = TextUnit::Character;
    build.style = TextAnimationStyle::Fade;
    build.duration = 0.12;
    build.stagger = 0.011;
    build.delay = 0.3;
    build.easing = kLinear;
    return build;
}

// One set of motions for all looks, built through the member initializers. Objects meant to move
// as one share a member, and members used in the same look are timed against each other.
struct Motions {
    ObjectMotion fade = presetFadeMotion(0);
    // The fade takes 0.2 of the 0.45 movement, so the object is opaque well before it settles; the
    // back-out easing carries it slightly past its place first.
    ObjectMotion drop = makePresetMotion(
        Tracks{entranceTrack(P::OffsetY, -0.03, 0.45, 0, kBackOut)} + fadeIn(0.2, 0),
        appendTrack(fadeOut(0.25), exitTrack(P::OffsetY, -0.02, 0.25, 0, kEaseIn)), u"drop"_s, u"lift"_s);
    // Starts at 0.25, while the tab is still dropping, and ends at 0.75. On the way out it waits
    // 0.1 and finishes at 0.45, after the texts have faded by 0.25, so no text is left standing
    // without its panel.
    ObjectMotion sweepPanel = makePresetMotion({entranceTrack(P::MaskRight, 1, 0.5, 0.25, kExpoOut)},
                                               {exitTrack(P::MaskRight, 1, 0.35, 0.1, kEaseIn)}, u"wipeRight"_s,
                                               u"wipeLeft"_s);
    // Runs from 0.6 to 0.9 and so starts just after the verse, which begins at 0.55.
    ObjectMotion lateLabel = fadeMotion(0.3, 0.6, 0.2);
    // The fade and the movement share the delay of 0.55, so the verse starts to show exactly when
    // it starts to move. By then the panel is past the middle of its 0.25 to 0.75 wipe.
    ObjectMotion risingVerse =
        makePresetMotion(appendTrack(fadeIn(0.4, 0.55), entranceTrack(P::OffsetY, 0.01, 0.45, 0.55, kExpoOut)),
                         fadeOut(0.25), u"rise"_s, u"fade"_s, std::nullopt, riseChangeMotion());
    ObjectMotion quickFade = fadeMotion(0.3, 0, 0.3);
    // There are no entrance tracks because the typed build brings the text in; a fade on top would
    // hide the first characters. A change of verse is typed as well, through the Typewriter
    // transition.
    ObjectMotion typedVerse = makePresetMotion({}, fadeOut(0.25), QString(), u"fade"_s, typedCharacters(),
                                               makeTransitionMotion(TextTransitionStyle::Typewriter));
    ObjectMotion trailingLine = fadeMotion(0.3, 0.2, 0.25);
    // Opens from 0.3 to 0.75, overlapping the last 0.1 of the ribbon's entrance.
    ObjectMotion unfoldPanel = makePresetMotion({entranceTrack(P::MaskBottom, 1, 0.45, 0.3, kExpoOut)},
                                                {exitTrack(P::MaskBottom, 1, 0.35, 0.1, kEaseIn)}, u"unfold"_s,
                                                u"fold"_s);
    // Enters on MaskRight but leaves on MaskLeft, so the wipe uses opposite edges. Its exit runs
    // from 0.3 to 0.65, which makes the ribbon the last object to go, after the panel at 0.45.
    ObjectMotion ribbon = makePresetMotion({entranceTrack(P::MaskRight, 1, 0.4, 0, kExpoOut)},
                                           {exitTrack(P::MaskLeft, 1, 0.35, 0.3, kEaseIn)}, u"unfold"_s, u"fold"_s);
    ObjectMotion emergingVerse = makePresetMotion(maskedSlideInTracks(kLeft, 0.55, 0.5, kExpoOut), fadeOut(0.25),
                                                  u"emerge"_s, u"fade"_s, std::nullopt, riseChangeMotion());
    // Begins at 0.75, when the panel is fully open, and ends at 1.05 together with the verse (0.5
    // + 0.55).
    ObjectMotion lastLine = fadeMotion(0.3, 0.75, 0.25);
    // The delay of 0.45 is the length of pop: the pill with its two texts lands first, then the
    // panel opens until 0.95.
    ObjectMotion risingPanel = makePresetMotion({entranceTrack(P::MaskTop, 1, 0.5, 0.45, kExpoOut)},
                                                {exitTrack(P::MaskTop, 1, 0.35, 0.1, kEaseIn)}, u"wipeUp"_s,
                                                u"wipeDown"_s);
    // Shared by the pill, the reference and the translation, which keeps the texts in step with
    // the shape behind them.
    ObjectMotion pop = makePresetMotion(Tracks{entranceTrack(P::Scale, 0.6, 0.45, 0, kBackOut)} + fadeIn(0.2, 0),
                                        fadeOut(0.25), u"pop"_s, u"fade"_s);
    // Starts at 0.75, before the panel is complete at 0.95, and is the last entrance of its look,
    // ending at 1.15.
    ObjectMotion lateVerse = fadeMotion(0.4, 0.75, 0.25, riseChangeMotion());
};

// The fixed id is what auto-placed shapes list as their target, so a verse object made under
// another id would leave them without it.
ThemeObject verseText(const QRectF& rect, const PresetTextStyle& style, const ObjectMotion& motion)
{
    return makePresetTextObject(kVerseObjectId, u"Verse"_s, kVerseToken, rect, style, motion);
}

// The text is a parameter because some looks show the reference alone and others use kMetaToken,
// which puts the translation into the same object.
ThemeObject referenceText(const QString& text, const QRectF& rect, const PresetTextStyle& style,
                          const ObjectMotion& motion)
{
    return makePresetTextObject(kReferenceObjectId, u"Reference"_s, text, rect, style, motion);
}

ThemeObject translationText(const QRectF& rect, const PresetTextStyle& style, const ObjectMotion& motion)
{
    return makePresetTextObject(kTranslationObjectId, u"Translation"_s, kTranslationToken, rect, style, motion);
}

ContentTemplate scriptureLook(const QString& key, const QString& name, const QList<ThemeObject>& objects)
{
    return makePresetTemplate(key, name, kScriptureKind, true, objects);
}

// Filled by position in buildScripturePresets. All five members have the same type, so a changed
// order here would compile and silently give the motions to the wrong objects.
struct TabMotions {
    ObjectMotion panel;
    ObjectMotion tab;
    ObjectMotion reference;
    ObjectMotion translation;
    ObjectMotion verse;
};

} // namespace

QList<ContentTemplate> buildScripturePresets()
{
    const Motions m;
    const PresetTextStyle::Shadow shadow = PresetTextStyle::standardShadow();

    // Designated initializers have to follow the declaration order of PresetTextStyle; a field out
    // of order does not compile.
    const PresetTextStyle tabReference{.size = 26, .bold = true, .alignment = H::Leading, .vAlign = V::Middle};
    // Carries a shadow because in the tab looks this text lies above the panel, with no shape
    // behind it: its rectangle ends at 778 + 30 = 808, while the verse starts at 842.
    const PresetTextStyle tabTranslation{.size = 16, .mono = true, .color = kTextDim, .alignment = H::Trailing,
                                         .vAlign = V::Middle, .letterSpacingPx = 2, .allCaps = true,
                                         .shadow = shadow};
    // Three full lines need 3 × 36 × 1.25 = 135 pixels, which fits the verse height of 160. Top
    // alignment keeps a short verse close to the tab.
    const PresetTextStyle tabVerse{.size = 36, .alignment = H::Leading, .vAlign = V::Top, .lineHeight = 1.25,
                                   .maxLines = 3};
    const PresetTextStyle metaLine{.size = 20, .mono = true, .color = kTextDim, .vAlign = V::Top,
                                   .letterSpacingPx = 3, .allCaps = true};
    // A copy with only the shadow added, for the look that has no shape behind its text; later
    // edits to metaLine reach both.
    PresetTextStyle shadowedMetaLine = metaLine;
    shadowedMetaLine.shadow = shadow;

    // Reference Tab and Tab Drop share their geometry and styles object for object.
    const auto tabLook = [&](const QString& key, const QString& name, const TabMotions& motions) {
        // The panel has a fixed x and width, and its y of 0 and height of 1 are placeholders for
        // the vertical auto-placement. The verse is inset by 32 on both sides: 160 + 32 = 192 and
        // 192 + 1536 = 1728 = 1760 - 32. The reference rectangle plus the tab inset ends at 772 +
        // 40 + 8 = 820, and the verse top less the panel inset is 842 - 22 = 820, so tab and panel
        // meet there; move these numbers together.
        return scriptureLook(
            key, name,
            {
                makePresetShapeObject(u"panel"_s, u"Panel"_s, u"rect"_s, kPanel, canvasRect(160, 0, 1600, 1), 0,
                                      makeAutoPlace({kVerseObjectId}, Axes::Vertical, {22, 32, 24, 32}),
                                      motions.panel),
                makePresetShapeObject(u"tab"_s, u"Tab"_s, u"rect"_s, kAccent, QRectF(), 1,
                                      makeAutoPlace({kReferenceObjectId}, Axes::Both, {8, 20, 8, 20}), motions.tab),
                referenceText(kReferenceToken, canvasRect(212, 772, 900, 40), tabReference, motions.reference),
                translationText(canvasRect(1128, 778, 600, 30), tabTranslation, motions.translation),
                verseText(canvasRect(192, 842, 1536, 160), tabVerse, motions.verse),
            });
    };

    // For looks that print reference and translation as one object through kMetaToken. They have
    // no translation object, so allThree would name a target that is not there.
    const QStringList verseAndReference = {kVerseObjectId, kReferenceObjectId};
    const QStringList allThree = {kVerseObjectId, kReferenceObjectId, kTranslationObjectId};

    // The order matters: SeededLowerThirdThemes.cpp takes the looks at index 0 and 4 of the
    // built-in list, so static looks fill 0 to 3 and animated ones start at 4.
    QList<ContentTemplate> looks;
    looks.reserve(8);

    looks.append(tabLook(u"scripture.referenceTab"_s, u"Reference Tab"_s, {m.fade, m.fade, m.fade, m.fade, m.fade}));

    // The stripe repeats the panel's targets and insets and is then pinned to the leading edge at
    // 8 wide. Change both sets of insets together, or the stripe leaves the panel's edge. The
    // verse keeps the default bottom alignment, so a short one stays next to the reference, 12
    // pixels below the verse rectangle (960 to 972).
    looks.append(scriptureLook(
        u"scripture.quoteCard"_s, u"Quote Card"_s,
        {
            makePresetShapeObject(u"panel"_s, u"Panel"_s, u"rect"_s, kPanel, QRectF(), 0,
                                  makeAutoPlace(allThree, Axes::Both, {24, 40, 22, 36}), m.fade),
            makePresetShapeObject(u"stripe"_s, u"Accent Stripe"_s, u"rect"_s, kAccent, QRectF(), 1,
                                  makeAutoPlace(allThree, Axes::Both, {24, 40, 22, 36}, Pin::Leading, 8), m.fade),
            verseText(canvasRect(200, 780, 1520, 180),
                      {.size = 36, .italic = true, .alignment = H::Leading, .lineHeight = 1.25, .maxLines = 3}, m.fade),
            referenceText(kReferenceToken, canvasRect(200, 972, 700, 36),
                          {.size = 24, .bold = true, .alignment = H::Leading, .vAlign = V::Top}, m.fade),
            translationText(canvasRect(1020, 976, 700, 30),
                            {.size = 16, .mono = true, .color = kTextDim, .alignment = H::Trailing, .vAlign = V::Top,
                             .letterSpacingPx = 2, .allCaps = true},
                            m.fade),
        }));

    // Band and rule span the full 1920 and are fitted to the texts only vertically, so the width
    // does not follow the verse length.
    looks.append(scriptureLook(
        u"scripture.wideBand"_s, u"Wide Band"_s,
        {
            makePresetShapeObject(u"band"_s, u"Band"_s, u"rect"_s, kPanel, canvasRect(0, 0, 1920, 1), 0,
                                  makeAutoPlace(verseAndReference, Axes::Vertical, {24, 0, 24, 0}), m.fade),
            makePresetShapeObject(u"rule"_s, u"Accent Rule"_s, u"rect"_s, kAccent, canvasRect(0, 0, 1920, 1), 1,
                                  makeAutoPlace(verseAndReference, Axes::Vertical, {24, 0, 24, 0}, Pin::Top, 3),
                                  m.fade),
            verseText(canvasRect(200, 790, 1520, 170), {.size = 36, .lineHeight = 1.25, .maxLines = 3}, m.fade),
            referenceText(kMetaToken, canvasRect(200, 972, 1520, 34), metaLine, m.fade),
        }));

    // No shapes here, so both texts bring their own shadow to stand out from the picture.
    looks.append(scriptureLook(
        u"scripture.minimal"_s, u"Minimal"_s,
        {
            verseText(canvasRect(200, 790, 1520, 170),
                      {.size = 38, .bold = true, .lineHeight = 1.22, .shadow = shadow, .maxLines = 3}, m.fade),
            referenceText(kMetaToken, canvasRect(200, 972, 1520, 34), shadowedMetaLine, m.fade),
        }));

    looks.append(tabLook(u"scripture.tabDrop"_s, u"Tab Drop"_s,
                         {m.sweepPanel, m.drop, m.drop, m.lateLabel, m.risingVerse}));

    looks.append(scriptureLook(
        u"scripture.typewriter"_s, u"Typewriter"_s,
        {
            makePresetShapeObject(u"panel"_s, u"Panel"_s, u"rect"_s, kPanel, QRectF(), 0,
                                  makeAutoPlace(verseAndReference, Axes::Both, {24, 36, 24, 36}), m.quickFade),
            verseText(canvasRect(200, 780, 1520, 180),
                      {.size = 34, .mono = true, .alignment = H::Leading, .lineHeight = 1.3, .maxLines = 3},
                      m.typedVerse),
            referenceText(kMetaToken, canvasRect(200, 972, 1520, 34),
                          {.size = 20, .mono = true, .bold = true, .color = kAccent, .alignment = H::Leading,
                           .vAlign = V::Top, .letterSpacingPx = 2, .allCaps = true},
                          m.trailingLine),
        }));

    looks.append(scriptureLook(
        u"scripture.ribbonUnfold"_s, u"Ribbon Unfold"_s,
        {
            makePresetShapeObject(u"panel"_s, u"Panel"_s, u"rect"_s, kPanel, QRectF(), 0,
                                  makeAutoPlace(verseAndReference, Axes::Both, {24, 40, 22, 40}), m.unfoldPanel),
            makePresetShapeObject(u"ribbon"_s, u"Ribbon"_s, u"rect"_s, kAccent, QRectF(), 1,
                                  makeAutoPlace(verseAndReference, Axes::Both, {24, 40, 22, 40}, Pin::Top, 6),
                                  m.ribbon),
            verseText(canvasRect(200, 780, 1520, 180),
                      {.size = 36, .alignment = H::Leading, .lineHeight = 1.25, .maxLines = 3}, m.emergingVerse),
            referenceText(kMetaToken, canvasRect(200, 972, 1520, 34),
                          {.size = 20, .mono = true, .bold = true, .color = kTextDim, .alignment = H::Leading,
                           .vAlign = V::Top, .letterSpacingPx = 2, .allCaps = true},
                          m.lastLine),
        }));

    // The pill sits above the panel and below its two texts.
    looks.append(scriptureLook(
        u"scripture.referenceFirst"_s, u"Reference First"_s,
        {
            makePresetShapeObject(u"panel"_s, u"Panel"_s, u"rounded"_s, kPanel, QRectF(), 0,
                                  makeAutoPlace({kVerseObjectId}, Axes::Both, {26, 36, 24, 36}), m.risingPanel),
            makePresetShapeObject(u"pill"_s, u"Pill"_s, u"capsule"_s, kAccent, QRectF(), 3,
                                  makeAutoPlace({kReferenceObjectId, kTranslationObjectId}, Axes::Both, {9, 22, 9, 22}),
                                  m.pop),
            referenceText(kReferenceToken, canvasRect(860, 768, 200, 40),
                          {.size = 26, .bold = true, .alignment = H::Trailing, .vAlign = V::Middle, .z = 4}, m.pop),
            translationText(canvasRect(1072, 774, 300, 30),
                            {.size = 16, .mono = true, .alignment = H::Leading, .vAlign = V::Middle,
                             .letterSpacingPx = 2, .allCaps = true, .z = 4},
                            m.pop),
            verseText(canvasRect(200, 842, 1520, 160),
                      {.size = 36, .vAlign = V::Top, .lineHeight = 1.25, .maxLines = 3}, m.lateVerse),
        }));

    return looks;
}

} // namespace ryx
