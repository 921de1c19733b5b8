/*
 * Turns a PresetTextStyle, key frame tracks and object lists into the theme objects, motions and
 * templates that the looks are made of. Shapes, motions and templates are delegated to the
 * lower-third builders, and this layer adds what those don't take: a content change motion and a
 * content kind. Text objects are filled here directly, since their style also carries italics,
 * line height, a custom shadow and a line limit.
 */
#include "looks/LookBuilders.h"

#include "looks/PresetBuilders.h"
#include "model/ColorText.h"
#include "model/motion/MotionPresets.h"
#include "model/motion/TextTransition.h"

using namespace Qt::StringLiterals;

namespace ryx {

ThemeObject makePresetTextObject(const QString& id, const QString& label, const QString& text, const QRectF& rect,
                                 const PresetTextStyle& style, const std::optional<ObjectMotion>& motion)
{
    ThemeObject object;
    object.id = id;
    object.label = label;
    object.text = text;
    object.kind = ThemeObjectKind::Text;
    object.rect = rect;
    object.fontFamily = style.mono ? u"System Mono"_s : u"System"_s;
    object.fontSize = style.size;
    object.bold = style.bold;
    object.italic = style.italic;
    object.allCaps = style.allCaps;
    // Either the token or the colour is set. With a token, object.color keeps its default; that
    // default is also passed to colorFromHex as the fallback.
    if (style.color.startsWith("{{"_L1))
        object.colorToken = style.color;
    else
        object.color = colorFromHex(style.color, object.color);
    object.alignment = style.alignment;
    object.vAlign = style.vAlign;
    // 2 px at size 18 gives 11.1 percent. A size of 0 would divide by zero, so it gives no
    // spacing.
    object.letterSpacing = style.size > 0 ? style.letterSpacingPx / style.size * 100.0 : 0.0;
    // A line height of 1.22 at size 28 gives 6.16 px; a value below 1 gives a negative gap.
    object.lineSpacing = (style.lineHeight - 1.0) * style.size;
    if (style.shadow) {
        object.shadowColor = style.shadow->color;
        object.shadowRadius = style.shadow->radius;
        object.shadowDx = 0;
        object.shadowDy = style.shadow->dy;
    }
    object.zIndex = style.z;
    object.motion = motion;
    // Without a positive limit textFit keeps its default.
    if (style.maxLines > 0)
        object.textFit = LineFit{style.maxLines, 0.72};
    return object;
}

ThemeObject makePresetShapeObject(const QString& id, const QString& label, const QString& shapePath,
                                  const QString& fill, const QRectF& rect, int z,
                                  const std::optional<AutoPlace>& autoPlace, const std::optional<ObjectMotion>& motion)
{
    // The stroke arguments are left at their defaults, so these shapes get no stroke.
    return makeLowerThirdShape(id, label, shapePath, fill, rect, z, autoPlace, motion);
}

ObjectMotion makePresetMotion(const QList<KeyframeTrack>& inTracks, const QList<KeyframeTrack>& outTracks,
                              const QString& inLabel, const QString& outLabel,
                              const std::optional<TextAnimation>& textAnimation,
                              const std::optional<ChangeMotion>& change)
{
    ObjectMotion motion =
        makeLowerThirdMotion(inTracks, outTracks, inLabel, outLabel, MotionOrigin::Object, std::nullopt, textAnimation);
    // Set afterwards because makeLowerThirdMotion has no parameter for it; nullopt leaves the
    // motion without a change.
    motion.change = change;
    return motion;
}

ObjectMotion presetFadeMotion(double delay)
{
    return makePresetMotion(opacityFadeInTrack(0.35, delay, Easing::easeOut()),
                            opacityFadeOutTrack(0.3, 0, Easing::easeIn()), u"fade"_s, u"fade"_s);
}

std::optional<ChangeMotion> riseChangeMotion()
{
    return makeTransitionMotion(TextTransitionStyle::Rise);
}

// Takes the list by value, so the caller's list is unchanged and calls can be nested inside
// makePresetMotion arguments.
QList<KeyframeTrack> appendTrack(QList<KeyframeTrack> tracks, const KeyframeTrack& track)
{
    tracks.append(track);
    return tracks;
}

ContentTemplate makePresetTemplate(const QString& key, const QString& name, const QString& lowerThirdContent,
                                   bool autoPlace, const QList<ThemeObject>& objects)
{
    ContentTemplate look = makeLowerThirdPreset(key, name, autoPlace, objects);
    look.lowerThirdContent = lowerThirdContent;
    return look;
}

} // namespace ryx
