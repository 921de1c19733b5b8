/*
 * Wraps the engine's clock in a function that stays callable after the engine is destroyed.
 */
#include "engine/EngineClock.h"

#include "engine/KelvaneEngine.h"

#include <QDateTime>
#include <QPointer>

namespace ryx {

std::function<qint64()> engineClock(KelvaneEngine* engine)
{
    // The guarded pointer is tested on every call, so a clock set or cleared later takes effect at
    // once.
    return [engine = QPointer<KelvaneEngine>(engine)]() -> qint64 {
        return engine && engine->clock ? engine->clock() : QDateTime::currentMSecsSinceEpoch();
    };
}

} // namespace ryx
