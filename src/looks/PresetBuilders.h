#pragma once

#include "looks/LowerThirdTextStyle.h"
#include "model/motion/AutoPlace.h"
#include "model/theme/ContentTemplate.h"
#include "model/motion/KeyframeAnimation.h"
#include "model/motion/ObjectMotion.h"
#include "model/motion/TextAnimation.h"
#include "model/theme/ThemeObject.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

// Building blocks of the built-in lower thirds and looks. Geometry is given in pixels of
// the 1920x1080 canvas and stored normalised.
namespace ryx {

enum class MotionOrigin { Object = 0, Group = 1 };

// (x / 1920, y / 1080, w / 1920, h / 1080).
QRectF canvasRect(double x, double y, double w, double h);

AutoPlace makeAutoPlace(const QStringList& targets, AutoPlaceAxes axes, const AutoPlace::Padding& padding,
                        AutoPlacePin pin = AutoPlacePin::None, double thickness = 0);
// Top = bottom = vertical, leading = trailing = horizontal.
AutoPlace::Padding symmetricPadding(double horizontal, double vertical);

// Id "preset." + key, role "lowerThird", no content kind.
ContentTemplate makeLowerThirdPreset(const QString& key, const QString& name, bool autoPlace,
                                     const QList<ThemeObject>& objects);

// A text object of a lower-third preset; letter spacing is stored in percent of the size
// and the line gap as a fifth of it.
ThemeObject makeLowerThirdText(const QString& id, const QString& label, const QString& text, const QRectF& rect,
                               const LowerThirdTextStyle& style,
                               const std::optional<ObjectMotion>& motion = std::nullopt);

// A shape object; a fill starting with "{{" is a colour token, anything else a colour
// name. The stroke is set only for a width above 0.
ThemeObject makeLowerThirdShape(const QString& id, const QString& label, const QString& shapePath,
                                const QString& fill, const QRectF& rect, int zIndex,
                                const std::optional<AutoPlace>& autoPlace = std::nullopt,
                                const std::optional<ObjectMotion>& motion = std::nullopt, double strokeWidth = 0,
                                const QColor& strokeColor = QColor());

// An entrance or exit is set only when it has tracks; a name without tracks is dropped.
ObjectMotion makeLowerThirdMotion(const QList<KeyframeTrack>& inTracks, const QList<KeyframeTrack>& outTracks,
                                  const QString& inName, const QString& outName,
                                  MotionOrigin origin = MotionOrigin::Object,
                                  const std::optional<QList<KeyframeTrack>>& loopTracks = std::nullopt,
                                  const std::optional<TextAnimation>& text = std::nullopt);

} // namespace ryx
