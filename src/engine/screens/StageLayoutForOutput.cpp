/*
 * Settles the wanted id first and then looks up the layout, so an unknown output is treated like
 * one without a choice of its own.
 */
#include "engine/screens/StageLayoutForOutput.h"

#include "engine/KelvaneEngine.h"
#include "engine/screens/DefaultStageLayout.h"

namespace ryx {

StageLayout stageLayoutForOutput(const KelvaneEngine& engine, const QString& outputId)
{
    QString wanted;
    for (const Output& output : engine.screenModel.outputs) {
        if (output.id == outputId) {
            wanted = output.stageDisplayLayoutID;
            break;
        }
    }
    if (wanted.isEmpty())
        wanted = engine.activeStageLayoutId;
    for (const StageLayout& layout : engine.stageLayouts) {
        if (layout.id == wanted)
            return layout;
    }
    // An output's own id that matches no layout ends here, without trying the active layout.
    if (!engine.stageLayouts.isEmpty())
        return engine.stageLayouts.first();
    return defaultStageLayout();
}

} // namespace ryx
