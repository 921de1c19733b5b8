#include "app/shell/RowStepKeys.h"

#include "engine/KelvaneEngine.h"

namespace ryx {

bool alternateRowStep(const KelvaneEngine& engine, int step)
{
    return engine.rowStepHook && engine.rowStepHook(step, true);
}

bool plainRowStep(const KelvaneEngine& engine, int step)
{
    return engine.rowStepHook && engine.rowStepHook(step, false);
}

} // namespace ryx
