/*
 * Builds the compare look: a reference on an accent tab, and a panel behind two to four columns,
 * each a translation label above its verse. makeComparePreset clamps the count, derives column
 * width, type size and line limit from it, and builds the columns first, since the panel is placed
 * around their collected ids. Reference, tab and panel are then prepended, which leaves them ahead
 * of the columns in the object list. The animated flag picks the motions and the key; geometry and
 * text are the same either way.
 */
#include "looks/CompareLooks.h"

#include "looks/LookBuilders.h"
#include "looks/PresetBuilders.h"
#include "model/Constants.h"
#include "model/motion/MotionPresets.h"

#include <algorithm>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

using P = KeyframeProperty;
using Tracks = QList<KeyframeTrack>;
using H = HorizontalAlignment;
using V = VerticalAlignment;

constexpr Easing kEaseIn = Easing::easeIn();
constexpr Easing kEaseOut = Easing::easeOut();
constexpr Easing kExpoOut = Easing::expoOut();
constexpr Easing kBackOut = Easing::backOut();

constexpr double kColumnsLeft = 192;
constexpr double kColumnsWidth = 1536;
constexpr double kColumnGap = 40;

// The columns rise in one after another, 0.12 s apart; a column's label and verse move
// together.
ObjectMotion compareSlotMotion(int column, bool animated)
{
    if (!animated)
        return presetFadeMotion(0);
    // Column 0 starts at 0.5 s and column 3 at 0.86 s. The panel wipe runs from 0.25 to 0.75 s, so
    // the first column already rises while the panel is still opening.
    const double delay = 0.5 + 0.12 * column;
    return makePresetMotion(appendTrack(opacityFadeInTrack(0.35, delay, kEaseOut),
                                        entranceTrack(P::OffsetY, 0.012, 0.45, delay, kExpoOut)),
                            opacityFadeOutTrack(0.25, 0, kEaseIn), u"rise"_s, u"fade"_s, std::nullopt,
                            riseChangeMotion());
}

// Unlike Tab Drop's "lift", the exit has no offset track.
ObjectMotion referenceMotion(bool animated)
{
    if (!animated)
        return presetFadeMotion(0);
    // The negative offset starts the object above its place; the back easing carries it slightly
    // past before it settles.
    return makePresetMotion(Tracks{entranceTrack(P::OffsetY, -0.03, 0.45, 0, kBackOut)}
                                + opacityFadeInTrack(0.2, 0, kEaseOut),
                            opacityFadeOutTrack(0.25, 0, kEaseIn), u"drop"_s, u"lift"_s);
}

ObjectMotion panelMotion(bool animated)
{
    if (!animated)
        return presetFadeMotion(0);
    // The exit waits 0.1 s and ends at 0.45 s, after the texts have faded out at 0.25 s.
    return makePresetMotion({entranceTrack(P::MaskRight, 1, 0.5, 0.25, kExpoOut)},
                            {exitTrack(P::MaskRight, 1, 0.35, 0.1, kEaseIn)}, u"wipeRight"_s, u"wipeLeft"_s);
}

} // namespace

ContentTemplate makeComparePreset(std::size_t count, bool animated)
{
    // Read as signed: a count beyond the signed range counts as negative and gives 2.
    const std::int64_t requested = count > std::size_t(INT64_MAX) ? -1 : std::int64_t(count);
    // Clamping in 64 bits before the narrowing cast keeps a count such as 5000000000 from
    // wrapping; it becomes 4.
    const int n = int(std::max<std::int64_t>(std::min<std::int64_t>(requested, 4), 2));

    // n columns have n - 1 gaps: 748 wide for two, about 485.3 for three, 354 for four. The last
    // column ends at 192 + 1536 = 1728, which leaves the same margin of 192 as on the left.
    const double width = (kColumnsWidth - kColumnGap * (n - 1)) / n;
    const double verseSize = n == 2 ? 28 : n == 3 ? 24 : 22;
    const int verseLines = n == 2 ? 4 : 5;

    QList<ThemeObject> objects;
    QStringList columnIds;
    for (int i = 0; i < n; ++i) {
        const QString k = QString::number(i + 1);
        const double x = kColumnsLeft + i * (width + kColumnGap);
        const ObjectMotion motion = compareSlotMotion(i, animated);
        const QString labelId = kTranslationObjectId + k;
        const QString verseId = kVerseObjectId + k;
        objects.append(makePresetTextObject(labelId, u"Translation "_s + k, u"{{translation:"_s + k + u"}}"_s,
                                            canvasRect(x, 842, width, 26),
                                            {.size = 18, .mono = true, .bold = true, .color = u"{{accent}}"_s,
                                             .alignment = H::Leading, .vAlign = V::Top, .letterSpacingPx = 2,
                                             .allCaps = true},
                                            motion));
        objects.append(makePresetTextObject(verseId, u"Verse "_s + k, u"{{verse:"_s + k + u"}}"_s,
                                            canvasRect(x, 876, width, 140),
                                            {.size = verseSize, .alignment = H::Leading, .vAlign = V::Top,
                                             .lineHeight = 1.22, .maxLines = verseLines},
                                            motion));
        columnIds << labelId << verseId;
    }

    // Text and tab share one motion, so they drop in and fade out as a unit.
    const ObjectMotion reference = referenceMotion(animated);
    objects.prepend(makePresetTextObject(kReferenceObjectId, u"Reference"_s, u"{{reference}}"_s,
                                         canvasRect(212, 772, 900, 40),
                                         {.size = 26, .bold = true, .alignment = H::Leading, .vAlign = V::Middle},
                                         reference));
    // The rect stays empty because both axes come from the reference text.
    objects.prepend(makePresetShapeObject(u"tab"_s, u"Tab"_s, u"rect"_s, u"{{accent}}"_s, QRectF(), 1,
                                          makeAutoPlace({kReferenceObjectId}, AutoPlaceAxes::Both, {8, 20, 8, 20}),
                                          reference));
    // Only the vertical extent follows the columns. The fixed span from 160 to 1760 is the column
    // area widened by 32 on each side.
    objects.prepend(makePresetShapeObject(u"panel"_s, u"Panel"_s, u"rect"_s, u"{{panel}}"_s,
                                          canvasRect(160, 0, 1600, 1), 0,
                                          makeAutoPlace(columnIds, AutoPlaceAxes::Vertical, {22, 32, 24, 32}),
                                          panelMotion(animated)));

    const QString columns = QString::number(n);
    // The key uses the clamped number, so counts 4 and 9 give the same id.
    const QString key = u"compare.%1.%2"_s.arg(animated ? u"animated"_s : u"static"_s, columns);
    return makePresetTemplate(key, u"Compare %1"_s.arg(columns), kScriptureKind, true, objects);
}

} // namespace ryx
