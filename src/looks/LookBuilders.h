#pragma once

#include "looks/PresetTextStyle.h"
#include "model/motion/AutoPlace.h"
#include "model/motion/ChangeMotion.h"
#include "model/theme/ContentTemplate.h"
#include "model/motion/KeyframeAnimation.h"
#include "model/motion/ObjectMotion.h"
#include "model/motion/TextAnimation.h"
#include "model/theme/ThemeObject.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

// Object, motion and template makers of the built-in lyrics, scripture and compare looks.
namespace ryx {

// A text object; the style's pixel letter spacing is stored in percent of the size and its
// line height as extra pixels between lines.
ThemeObject makePresetTextObject(const QString& id, const QString& label, const QString& text, const QRectF& rect,
                                 const PresetTextStyle& style,
                                 const std::optional<ObjectMotion>& motion = std::nullopt);

// A shape object; a fill starting with "{{" is a colour token, anything else a colour.
ThemeObject makePresetShapeObject(const QString& id, const QString& label, const QString& shapePath,
                                  const QString& fill, const QRectF& rect, int z,
                                  const std::optional<AutoPlace>& autoPlace = std::nullopt,
                                  const std::optional<ObjectMotion>& motion = std::nullopt);

// An entrance or exit is set only when it has tracks; loop and group origin stay unset.
ObjectMotion makePresetMotion(const QList<KeyframeTrack>& inTracks, const QList<KeyframeTrack>& outTracks,
                              const QString& inLabel, const QString& outLabel,
                              const std::optional<TextAnimation>& textAnimation = std::nullopt,
                              const std::optional<ChangeMotion>& change = std::nullopt);

// Fade in over 0.35 s after the delay (easeOut), fade out over 0.3 s (easeIn).
ObjectMotion presetFadeMotion(double delay);

// The content change of the text transition "rise".
std::optional<ChangeMotion> riseChangeMotion();

QList<KeyframeTrack> appendTrack(QList<KeyframeTrack> tracks, const KeyframeTrack& track);

// Id "preset." + key, role "lowerThird".
ContentTemplate makePresetTemplate(const QString& key, const QString& name, const QString& lowerThirdContent,
                                   bool autoPlace, const QList<ThemeObject>& objects);

} // namespace ryx
