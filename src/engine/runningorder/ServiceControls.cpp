/*
 * Moves the service between idle (0), on air (1) and on hold (2), storing each state before the
 * signal and the auto-advance restart that follow it.
 */
#include "engine/KelvaneEngine.h"

namespace ryx {

namespace {

void announceServiceState(KelvaneEngine& engine, int state)
{
    engine.serviceState = state;
    emit engine.serviceStateChanged();
    engine.restartAutoAdvance();
}

} // namespace

void KelvaneEngine::goOnAir()
{
    if (runningOrder.isEmpty())
        return;
    // A held service keeps its live position; just an idle one goes to the first cue.
    if (serviceState == 0)
        goLive(0, 0);
    announceServiceState(*this, 1);
}

void KelvaneEngine::holdOrResumeService()
{
    if (serviceState == 0)
        return;
    announceServiceState(*this, serviceState == 2 ? 1 : 2);
}

void KelvaneEngine::endService()
{
    clear();
    // The output is blank now, so auto-advance stays off.
    announceServiceState(*this, 0);
}

} // namespace ryx
