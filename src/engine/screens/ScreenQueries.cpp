// What each screen shows under the live cue: its theme, visible layers and crossfade, read
// by the outputs on every frame.
#include "engine/KelvaneEngine.h"

#include "engine/screens/LookResolution.h"
#include "engine/screens/ScreenResolution.h"

namespace ryx {

QString KelvaneEngine::liveCueLookId() const
{
    const Cue* cue = liveCue();
    return cue ? cue->lookID : QString();
}

QString KelvaneEngine::themeIdForScreen(const QString& screenId) const
{
    const Cue* cue = liveCue();
    return resolveScreenThemeId(looks, liveCueLookId(), activeLookId, cue ? cue->themeID : QString(), activeTheme.id,
                                themes.isEmpty() ? QString() : themes.first().id, screenId);
}

LayerSet KelvaneEngine::visibleLayersForScreen(const QString& screenId) const
{
    return screenVisibleLayers(looks, liveCueLookId(), activeLookId, screenModel, screenId);
}

int KelvaneEngine::outputTransitionMs(const QString& screenId, bool preview) const
{
    return screenTransitionMs(*this, screenId, preview);
}

} // namespace ryx
