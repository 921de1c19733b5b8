/*
 * Takes "props" out of the shared override set of each screen; remove returns true only when it
 * was there, so untouched screens are not reported.
 */
#include "engine/onair/PropsOverrides.h"

#include "engine/screens/ScreenLayerOverrides.h"

using namespace Qt::StringLiterals;

namespace ryx {

QStringList clearPropsOverrides()
{
    QStringList changed;
    QHash<QString, QSet<QString>>& overrides = screenLayerOverrides();
    for (const QString& id : {u"audience"_s, u"stage"_s}) {
        const auto it = overrides.find(id);
        if (it != overrides.end() && it->remove(u"props"_s))
            changed.append(id);
    }
    return changed;
}

} // namespace ryx
