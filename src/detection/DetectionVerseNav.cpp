#include "detection/DetectionController.h"

#include "detection/DetectionLog.h"
#include "detection/scripture/VerseNavIntent.h"
#include "engine/KelvaneEngine.h"

#include <QSettings>

#include <chrono>

// Spoken verse navigation: while a passage is live, a reader's "next verse" or "go back a
// verse" steps it one slide, at most once per cooldown. Slides are counted in play order,
// the order the live slide index counts them in.

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr qint64 kVerseNavCooldownMs = 4000;

} // namespace

qint64 DetectionController::verseNavTick() const
{
    if (verseNavClock)
        return verseNavClock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void DetectionController::applySpokenVerseNav(const QString& text)
{
    if (!QSettings().value(u"detection/spokenVerseNav"_s, false).toBool())
        return;
    // Steps are taken in follow mode only; suggest and hold neither offer nor log one.
    if (!followPermits(ActionVerseStep) || !engine)
        return;
    const int live = engine->liveCueIndex;
    if (live < 0 || live >= int(engine->runningOrder.size()))
        return;
    const Cue& cue = engine->runningOrder.at(live);
    if (cue.kind != CueKind::Scripture)
        return;
    const VerseNavIntent intent = verseNavIntent(text);
    if (intent == VerseNavIntent::None)
        return;

    const qint64 tick = verseNavTick();
    if (lastVerseNavTick && tick - *lastVerseNavTick < kVerseNavCooldownMs) {
        appendDetectionLog(detectionlog::verseNavCooldown());
        return;
    }
    const bool next = intent == VerseNavIntent::Next;
    const int target = engine->liveSlideIndex + (next ? 1 : -1);
    // A refused step leaves the cooldown as it was, so the way back stays open.
    if (target < 0 || target >= int(engine->slidesForCue(cue).size())) {
        appendDetectionLog(detectionlog::verseNavAtEnd());
        return;
    }
    lastVerseNavTick = tick;
    appendDetectionLog(detectionlog::verseNavStep(next ? u"next"_s : u"previous"_s, text));
    engine->goLive(live, target);
}

} // namespace ryx
