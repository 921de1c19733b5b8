#include "engine/onair/ShownCountdown.h"

#include "engine/KelvaneEngine.h"

namespace ryx {

namespace {

constexpr int kAudienceOutputsOnly = 2;

} // namespace

CountdownTimer shownCountdown(const KelvaneEngine& engine)
{
    if (engine.countdown.active)
        return engine.countdown;
    const Cue* cue = engine.liveCue();
    if (!cue || cue->kind != CueKind::Timer || !engine.autoAdvanceDeadline.isValid())
        return engine.countdown;
    // The deadline goes with the cue: it ends when the cue moves on, so the cue's time never
    // stays behind on the screen as "time up".
    CountdownTimer timer;
    timer.active = true;
    timer.endsAt = engine.autoAdvanceDeadline;
    timer.style = kAudienceOutputsOnly;
    timer.label = cue->title;
    return timer;
}

} // namespace ryx
