#pragma once

#include "model/motion/Easing.h"
#include "model/motion/KeyframeAnimation.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// Track builders and the named entrance and exit presets of theme objects. D is the
// duration and d the delay in seconds; every track runs from d to d + D, its first keyframe
// linear and its second with the given easing.
namespace ryx {

// property: start value -> its rest value.
KeyframeTrack entranceTrack(KeyframeProperty property, double startValue, double duration, double delay,
                            const Easing& easing);
// property: its rest value -> end value.
KeyframeTrack exitTrack(KeyframeProperty property, double endValue, double duration, double delay,
                        const Easing& easing);

QList<KeyframeTrack> opacityFadeInTrack(double duration, double delay, const Easing& easing);
QList<KeyframeTrack> opacityFadeOutTrack(double duration, double delay, const Easing& easing);

// Masked slides shift the content by one object size while the mask of the same side opens
// or closes. Sides: 1 top, 2 bottom, 3 left, 4 right; any other side gives no tracks.
QList<KeyframeTrack> maskedSlideInTracks(int side, double duration, double delay, const Easing& easing);
QList<KeyframeTrack> maskedSlideOutTracks(int side, double duration, double delay, const Easing& easing);

// The entrance of a preset id (exact match), with the preset's own easing when none is
// given; absent for an unknown id.
std::optional<KeyframeAnimation> entrancePresetAnimation(const QString& id, double duration, double delay,
                                                         const std::optional<Easing>& easing = std::nullopt);
std::optional<KeyframeAnimation> exitPresetAnimation(const QString& id, double duration, double delay,
                                                     const Easing& easing);

// (id, menu label) in menu order.
QList<QPair<QString, QString>> entrancePresetLabels();
QList<QPair<QString, QString>> exitPresetLabels();

} // namespace ryx
