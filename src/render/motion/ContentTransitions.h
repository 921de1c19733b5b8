#pragma once

#include "model/motion/ChangeMotion.h"
#include "model/motion/TextTransition.h"
#include "render/scene/ScenePhase.h"
#include "render/scene/ThemeLayout.h"

#include <QList>
#include <QString>

#include <optional>

// A content change inside a scene item, animated object by object: objects whose text
// stays glide from their old box to the new one, changed objects play their change motion
// (the old text leaving as a "was-" copy while the new one enters), and objects that
// appear or disappear enter or leave with the same motions.
namespace ryx {

// One object to draw at a moment, with the phase its motion is evaluated in.
struct ComposedObject {
    QString id; // the object's, or "was-" + it for an outgoing copy
    LaidOutObject object;
    ScenePhase phase;
};

// The objects of a scene item to draw: the incoming layout alone in its own phase unless
// the item is shown, has an outgoing layout and the change is younger than its duration.
// Boxes move over 0.3 s whatever the duration; entries are in ascending zIndex.
QList<ComposedObject> composeTransition(const ThemeLayout& incoming, const ScenePhase& phase,
                                        const ThemeLayout* outgoing, double seconds);

// Seconds a change lasts: at least 0.3, else the longest change motion of an incoming
// text that is new or differs, counting the units of its own text build.
double transitionDuration(const ThemeLayout& incoming, const ThemeLayout& outgoing);

// The object with a motion made of its change block (its own or the default): the block's
// in and text build when incoming, its out (else the default's) when outgoing. Only the
// group-origin flag of the old motion stays.
LaidOutObject applyChangeMotion(const LaidOutObject& object, bool incoming);

// The style whose generated change block equals the given one (presets' names ignored):
// crossfade for no block; none when no style generates it.
std::optional<TextTransitionStyle> textTransitionStyleOf(const std::optional<ChangeMotion>& change);

} // namespace ryx
