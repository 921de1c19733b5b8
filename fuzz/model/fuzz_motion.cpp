// Feeds arbitrary JSON to the motion, text-animation and auto-place readers, checks that
// writing what was read and reading it again gives the same bytes, and runs the evaluation
// of what was read at a spread of times.
#include "model/motion/AutoPlace.h"
#include "model/motion/ObjectMotion.h"
#include "render/motion/ContentChangeMotion.h"
#include "render/motion/MotionEvaluation.h"
#include "render/scene/TextBuild.h"

#include "common/FuzzJson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdlib>

using ryx::fuzz::stableRoundTrip;

namespace {

// From before the start (-1) to far past any ordinary length (1e9), so the clamping at both ends
// runs as well as the middle.
constexpr double kTimes[] = {-1, 0, 0.016, 0.25, 0.5, 1, 2.5, 10, 1e9};

// Results are discarded, so only a crash, a hang or a sanitizer report can fail here.
void evaluate(const ryx::ObjectMotion& motion, const QString& text)
{
    const std::optional<ryx::ObjectMotion> present = motion;
    for (const double t : kTimes) {
        // Five phases at nine times make 45 evaluations for each record.
        for (int phase = 0; phase <= 4; ++phase)
            (void)ryx::objectMotionStateAt(present, {phase, t});
    }
    // Pointers to the optionals avoid copies, so one star below gives the optional and two give
    // the animation.
    for (const auto* animation : {&motion.in, &motion.out, &motion.loop}) {
        if (!*animation)
            continue;
        const ryx::KeyframeAnimation retimed = ryx::retimeKeyframeAnimation(**animation, 0.1, 0.5);
        const ryx::KeyframeAnimation eased = ryx::withEasing(retimed, (*animation)->easing());
        (void)ryx::motionStateAt(eased, 0.3);
    }
    // A record without a change motion still exercises that path, through the default one.
    const ryx::ChangeMotion change = motion.change.value_or(ryx::defaultChangeMotion());
    for (const auto& build : {motion.text, change.text}) {
        if (!build)
            continue;
        const QStringList units = ryx::textAnimationUnits(*build, text);
        (void)ryx::textAnimationDuration(*build, units.size());
        // The duration above takes the full unit count, but progress stops after 64 units to bound
        // the work for long texts.
        for (qsizetype i = 0; i < units.size() && i < 64; ++i)
            (void)ryx::textUnitProgress(*build, i, 0.2);
    }
    (void)ryx::changeMotionDuration(change, text.size());
    (void)ryx::changeMotionsEqual(change, ryx::defaultChangeMotion());
}

// All four readers get the same object whatever its shape, so each also meets keys meant for the
// others.
void readAll(const QJsonObject& object, const QString& text)
{
    const ryx::ObjectMotion motion = stableRoundTrip(object, ryx::objectMotionFromJson, ryx::objectMotionToJson);
    evaluate(motion, text);
    (void)stableRoundTrip(object, ryx::keyframeAnimationFromJson, ryx::keyframeAnimationToJson);
    (void)stableRoundTrip(object, ryx::textAnimationFromJson, ryx::textAnimationToJson);
    (void)stableRoundTrip(object, ryx::autoPlaceFromJson, ryx::autoPlaceToJson);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Wraps the fuzzer's buffer without copying, so these bytes must not outlive this call.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // The input as text doubles as the text the build splits into units.
    const QString text = QString::fromUtf8(bytes.left(512));
    // Input that fails to parse gives a null document, which takes neither branch.
    if (document.isObject()) {
        readAll(document.object(), text);
    } else if (document.isArray()) {
        // An element that is not an object becomes an empty one, so [1] still runs the readers
        // once, on no keys.
        for (const QJsonValue& element : document.array())
            readAll(element.toObject(), text);
    }
    return 0;
}
