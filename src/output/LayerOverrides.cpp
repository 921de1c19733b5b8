#include "output/LayerOverrides.h"

#include "engine/screens/ScreenLayerOverrides.h"
#include "output/OutputBus.h"

namespace ryx {

void resetScreenLayerOverrides(const QString& id)
{
    QHash<QString, QSet<QString>>& overrides = screenLayerOverrides();
    const auto it = overrides.find(id);
    if (it == overrides.end() || it->isEmpty())
        return;
    it->clear();
    // `id` may refer to a key of the hash or to text a listener owns: announce a copy.
    const QString changed = id;
    emit OutputBus::instance()->changed(changed);
}

} // namespace ryx
