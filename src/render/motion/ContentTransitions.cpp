/*
 * Turns a content change into the list of objects to draw at a given moment. While the change
 * runs, composeTransition pairs the two layouts by object id, glides the boxes whose text is
 * unchanged and gives the other objects a motion made by applyChangeMotion. Once
 * transitionDuration has passed, the incoming layout is returned alone. Apart from one shared
 * default motion nothing is kept between calls, so the caller passes both layouts and the elapsed
 * seconds each time.
 */
#include "render/motion/ContentTransitions.h"

#include "model/motion/Easing.h"
#include "render/motion/ContentChangeMotion.h"
#include "render/scene/TextBuild.h"

#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Boxes always glide for this long; it is also the shortest change.
constexpr double kBoxSeconds = 0.3;

const ChangeMotion& defaultChange()
{
    static const ChangeMotion change = defaultChangeMotion();
    return change;
}

// The result refers either into the object or to the shared default, so it must not outlive the
// object.
const ChangeMotion& changeBlockOf(const LaidOutObject& object)
{
    const std::optional<ObjectMotion>& motion = object.object.motion;
    return motion && motion->change ? *motion->change : defaultChange();
}

double lerp(double from, double to, double e)
{
    return from + (to - from) * e;
}

} // namespace

double transitionDuration(const ThemeLayout& incoming, const ThemeLayout& outgoing)
{
    // Texts are looked up by object id; if an id occurs twice, the later object's text counts.
    QHash<QString, QString> outgoingText;
    outgoingText.reserve(outgoing.objects.size());
    for (const LaidOutObject& laid : outgoing.objects)
        outgoingText.insert(laid.object.id, laid.text);

    double duration = kBoxSeconds;
    for (const LaidOutObject& laid : incoming.objects) {
        // An object without text never lengthens the change, even when it is new.
        if (laid.text.isEmpty())
            continue;
        const auto it = outgoingText.constFind(laid.object.id);
        if (it != outgoingText.constEnd() && *it == laid.text)
            continue;
        const ChangeMotion& block = changeBlockOf(laid);
        // The number of units depends on the text, because staggered units start one after another
        // and a longer text takes longer to build.
        const qsizetype units = block.text ? textAnimationUnits(*block.text, laid.text).size() : 0;
        duration = std::max(duration, changeMotionDuration(block, units));
    }
    return duration;
}

LaidOutObject applyChangeMotion(const LaidOutObject& object, bool incoming)
{
    const ChangeMotion& block = changeBlockOf(object);
    ObjectMotion motion;
    motion.originGroup = object.object.motion && object.object.motion->originGroup;
    if (incoming) {
        motion.in = block.in;
        motion.text = block.text;
    } else {
        // A block without an out animation borrows the default's, so the old text still fades away
        // instead of standing until the change ends.
        motion.out = block.out ? block.out : defaultChange().out;
    }
    LaidOutObject result = object;
    result.object.motion = std::move(motion);
    return result;
}

QList<ComposedObject> composeTransition(const ThemeLayout& incoming, const ScenePhase& phase,
                                        const ThemeLayout* outgoing, double seconds)
{
    QList<ComposedObject> result;
    // The duration is worked out only when there is an outgoing layout to dereference; the order
    // of these conditions matters.
    if (phase.kind != ScenePhase::Shown || !outgoing || seconds >= transitionDuration(incoming, *outgoing)) {
        result.reserve(incoming.objects.size());
        for (const LaidOutObject& laid : incoming.objects)
            result.append({laid.object.id, laid, phase});
        return result;
    }

    // Box progress is capped at 1: with a change of 0.8 s, boxes arrive at 0.3 s and then stay at
    // their new place while the texts finish.
    const double e = Easing::easeInOut().valueAt(std::min(1.0, seconds / kBoxSeconds));
    const ScenePhase entering{ScenePhase::Entering, seconds};
    const ScenePhase leaving{ScenePhase::Leaving, seconds};

    QHash<QString, qsizetype> outgoingIndex;
    outgoingIndex.reserve(outgoing->objects.size());
    for (qsizetype i = 0; i < outgoing->objects.size(); ++i)
        outgoingIndex.insert(outgoing->objects.at(i).object.id, i);
    QSet<QString> incomingIds;
    incomingIds.reserve(incoming.objects.size());

    result.reserve(incoming.objects.size() + outgoing->objects.size());
    for (const LaidOutObject& laid : incoming.objects) {
        const QString& id = laid.object.id;
        incomingIds.insert(id);
        const auto it = outgoingIndex.constFind(id);
        if (it == outgoingIndex.constEnd()) {
            result.append({id, applyChangeMotion(laid, true), entering});
            continue;
        }
        const LaidOutObject& old = outgoing->objects.at(*it);
        // The object keeps its own motion and the item's phase here, so only its box changes and a
        // loop runs on undisturbed.
        if (old.text == laid.text) {
            LaidOutObject moving = laid;
            moving.rect = QRectF(lerp(old.rect.x(), laid.rect.x(), e), lerp(old.rect.y(), laid.rect.y(), e),
                                 lerp(old.rect.width(), laid.rect.width(), e),
                                 lerp(old.rect.height(), laid.rect.height(), e));
            result.append({id, std::move(moving), phase});
        } else {
            // The prefix keeps the two copies apart by id. The old one is appended first, which
            // the stable sort below preserves, so at equal zIndex it comes before the new one.
            result.append({u"was-"_s + id, applyChangeMotion(old, false), leaving});
            result.append({id, applyChangeMotion(laid, true), entering});
        }
    }
    for (const LaidOutObject& old : outgoing->objects) {
        if (!incomingIds.contains(old.object.id))
            result.append({u"was-"_s + old.object.id, applyChangeMotion(old, false), leaving});
    }

    // Leaving objects were appended last, so without sorting they would come after objects of a
    // higher zIndex.
    std::stable_sort(result.begin(), result.end(), [](const ComposedObject& a, const ComposedObject& b) {
        return a.object.object.zIndex < b.object.object.zIndex;
    });
    return result;
}

std::optional<TextTransitionStyle> textTransitionStyleOf(const std::optional<ChangeMotion>& change)
{
    for (const TextTransitionStyle style : textTransitionStyles()) {
        const std::optional<ChangeMotion> generated = makeTransitionMotion(style);
        // A style that generates no block matches only a missing block, and must not reach the
        // comparison below, which dereferences both.
        if (!generated && !change)
            return style;
        if (generated && change && changeMotionsEqual(*generated, *change))
            return style;
    }
    return std::nullopt;
}

} // namespace ryx
