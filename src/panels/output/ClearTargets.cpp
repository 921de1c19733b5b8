/*
 * Turns the stored clear target into screen ids and hides or releases layers on those screens. The
 * setting is read anew on every call, so a changed target counts from the next query on and there
 * is no cached copy to refresh. Writing touches the run-time overrides alone, while the query goes
 * through isLayerHidden.
 */
#include "panels/output/ClearTargets.h"

#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenLayerOverrides.h"
#include "output/OutputBus.h"
#include "output/ScreenScene.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace ryx {

int storedClearTarget()
{
    return QSettings().value(QLatin1StringView(kClearTargetKey), 0).toInt();
}

QStringList clearTargetScreenIds()
{
    switch (storedClearTarget()) {
    case 1: return {u"audience"_s};
    case 2: return {u"stage"_s};
    default: return {u"audience"_s, u"stage"_s};
    }
}

bool isLayerClearedOnTargets(const QString& layer)
{
    const QStringList ids = clearTargetScreenIds();
    // The loop below would otherwise answer true for an empty list.
    if (ids.isEmpty())
        return false;
    for (const QString& id : ids) {
        if (!isLayerHidden(id, layer))
            return false;
    }
    return true;
}

void setLayerClearedOnTargets(const QString& layer, bool cleared)
{
    // A listener may change the overrides or the target: the layer and ids are copies,
    // and the hash is looked up afresh for every screen.
    const QString name = layer;
    for (const QString& id : clearTargetScreenIds()) {
        QSet<QString>& overrides = screenLayerOverrides()[id];
        // A screen already in the wanted state is passed over without a signal: with target 0 and
        // the layer already in the stage set, clearing announces just "audience".
        if (overrides.contains(name) == cleared)
            continue;
        if (cleared)
            overrides.insert(name);
        else
            overrides.remove(name);
        emit OutputBus::instance()->changed(id);
    }
}

void pushClearTarget(KelvaneEngine& engine, int target)
{
    const int value = target >= 0 && target <= 2 ? target : 0;
    if (engine.clearTarget == value)
        return;
    engine.clearTarget = value;
    emit engine.liveChanged();
}

} // namespace ryx
