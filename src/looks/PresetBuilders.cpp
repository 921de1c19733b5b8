/*
 * Fills the plain model structures behind the built-in presets: rects, automatic placement, text
 * and shape objects, motions and the template that holds them. The functions keep no state and
 * don't check that ids match, so a caller must give makeAutoPlace the same ids it gives the target
 * objects. Optional parts, such as a stroke, shadow, entrance or exit, are written only when asked
 * for and otherwise keep the model's defaults.
 */
#include "looks/PresetBuilders.h"

#include "model/ColorText.h"

using namespace Qt::StringLiterals;

namespace ryx {

// For example, (960, 540, 480, 270) becomes (0.5, 0.5, 0.25, 0.25).
QRectF canvasRect(double x, double y, double w, double h)
{
    return QRectF(x / 1920.0, y / 1080.0, w / 1920.0, h / 1080.0);
}

// Padding and thickness are stored as given; unlike rects they are not divided by the canvas size.
AutoPlace makeAutoPlace(const QStringList& targets, AutoPlaceAxes axes, const AutoPlace::Padding& padding,
                        AutoPlacePin pin, double thickness)
{
    AutoPlace place;
    place.targets = targets;
    place.axes = axes;
    place.padding = padding;
    place.pin = pin;
    place.thickness = thickness;
    return place;
}

AutoPlace::Padding symmetricPadding(double horizontal, double vertical)
{
    // symmetricPadding(32, 22) gives {22, 32, 22, 32}: the arguments come horizontal first, the
    // fields vertical first.
    return AutoPlace::Padding{vertical, horizontal, vertical, horizontal};
}

ContentTemplate makeLowerThirdPreset(const QString& key, const QString& name, bool autoPlace,
                                     const QList<ThemeObject>& objects)
{
    ContentTemplate preset;
    preset.id = u"preset."_s + key;
    preset.name = name;
    preset.objects = objects;
    preset.role = u"lowerThird"_s;
    preset.autoPlace = autoPlace;
    return preset;
}

ThemeObject makeLowerThirdText(const QString& id, const QString& label, const QString& text, const QRectF& rect,
                               const LowerThirdTextStyle& style, const std::optional<ObjectMotion>& motion)
{
    ThemeObject object;
    object.id = id;
    object.label = label;
    object.kind = ThemeObjectKind::Text;
    object.rect = rect;
    object.text = text;
    object.fontFamily = style.mono ? u"System Mono"_s : u"System"_s;
    object.fontSize = style.fontSize;
    object.bold = style.bold;
    object.allCaps = style.allCaps;
    object.colorToken = style.colorToken;
    object.alignment = style.alignment;
    object.vAlign = style.vAlign;
    object.zIndex = style.zIndex;
    // A gap of 2 at size 20 is stored as 10; a size of 0 gives 0 instead of a division by zero.
    object.letterSpacing = style.fontSize > 0 ? style.letterGap / style.fontSize * 100.0 : 0.0;
    object.lineSpacing = style.fontSize * 0.2;
    if (style.shadow) {
        // An alpha of 179 out of 255 is about 70 percent black.
        object.shadowColor = QColor(0, 0, 0, 179);
        object.shadowRadius = 10;
        object.shadowDx = 0;
        object.shadowDy = 2;
    }
    object.motion = motion;
    return object;
}

ThemeObject makeLowerThirdShape(const QString& id, const QString& label, const QString& shapePath,
                                const QString& fill, const QRectF& rect, int zIndex,
                                const std::optional<AutoPlace>& autoPlace, const std::optional<ObjectMotion>& motion,
                                double strokeWidth, const QColor& strokeColor)
{
    ThemeObject object;
    object.id = id;
    object.label = label;
    object.kind = ThemeObjectKind::Shape;
    object.rect = rect;
    object.shapePath = shapePath;
    // A token leaves fillColor at its default; otherwise that default is the fallback handed to
    // colorFromStoreText.
    if (fill.startsWith("{{"_L1))
        object.fillToken = fill;
    else
        object.fillColor = colorFromStoreText(fill, object.fillColor);
    object.zIndex = zIndex;
    // Without a placement the shape relies on its rect alone.
    object.fit = autoPlace;
    object.motion = motion;
    // For a width of 0 or less the given stroke colour is ignored too.
    if (strokeWidth > 0) {
        object.strokeWidth = strokeWidth;
        object.strokeColor = strokeColor;
    }
    return object;
}

ObjectMotion makeLowerThirdMotion(const QList<KeyframeTrack>& inTracks, const QList<KeyframeTrack>& outTracks,
                                  const QString& inName, const QString& outName, MotionOrigin origin,
                                  const std::optional<QList<KeyframeTrack>>& loopTracks,
                                  const std::optional<TextAnimation>& text)
{
    ObjectMotion motion;
    if (!inTracks.isEmpty())
        motion.in = KeyframeAnimation{inName, inTracks};
    if (!outTracks.isEmpty())
        motion.out = KeyframeAnimation{outName, outTracks};
    // Unlike entrance and exit, the loop depends on the optional being set, so a present but empty
    // list still creates one. It has no name.
    if (loopTracks)
        motion.loop = KeyframeAnimation{QString(), *loopTracks};
    motion.text = text;
    motion.originGroup = origin == MotionOrigin::Group;
    return motion;
}

} // namespace ryx
