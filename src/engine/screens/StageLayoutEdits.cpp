#include "engine/screens/StageLayoutEdits.h"

#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenSetupStore.h"

namespace ryx {

void upsertStageLayoutInList(QList<StageLayout>& layouts, const StageLayout& layout)
{
    for (StageLayout& existing : layouts) {
        if (existing.id == layout.id) {
            existing = layout;
            return;
        }
    }
    layouts.append(layout);
}

// The stage windows follow stageLayoutsChanged; outputs with a layout of their own keep it.
void KelvaneEngine::setLiveStageLayout(const StageLayout& layout)
{
    upsertStageLayoutInList(stageLayouts, layout);
    activeStageLayoutId = layout.id;
    persistStageLayouts();
    if (store.isOpen())
        storeActiveStageLayoutId(store, layout.id);
    emit stageLayoutsChanged();
}

} // namespace ryx
