/*
 * Decides what a screen shows from the looks, the cue and the screen model, and how long a change
 * takes to fade. The look questions go through lookChain, which puts the live cue's look ahead of
 * the active one, and each caller walks that chain until something answers. The transition
 * functions are separate: they map a change and its settings to milliseconds and consult no looks.
 */
#include "engine/screens/LookResolution.h"

#include <algorithm>

namespace ryx {

namespace {
const Look* findLook(const QList<Look>& looks, const QString& id)
{
    // Without this test an empty id, meaning no look, would match a look whose own id is empty.
    if (id.isEmpty())
        return nullptr;
    for (const Look& look : looks) {
        if (look.id == id)
            return &look;
    }
    return nullptr;
}
} // namespace

LookChain lookChain(const QList<Look>& looks, const QString& cueLookId, const QString& activeLookId)
{
    LookChain chain;
    const Look* cueLook = findLook(looks, cueLookId);
    if (cueLook)
        chain.append(cueLook);
    const Look* activeLook = findLook(looks, activeLookId);
    // The same look is left out the second time by comparing ids, so the chain holds two different
    // looks at most.
    if (activeLook && !(cueLook && cueLook->id == activeLook->id))
        chain.append(activeLook);
    return chain;
}

const LookScreenAssignment* findEffectiveLookAssignment(const QList<Look>& looks, const QString& cueLookId,
                                                        const QString& activeLookId, const QString& screenId)
{
    for (const Look* look : lookChain(looks, cueLookId, activeLookId)) {
        const auto it = look->screenAssignments.constFind(screenId);
        if (it != look->screenAssignments.constEnd())
            return &it.value();
    }
    return nullptr;
}

// Returns a copy, which stays usable after the list of looks changes, unlike the pointer from
// findEffectiveLookAssignment.
std::optional<LookScreenAssignment> effectiveLookAssignment(const QList<Look>& looks, const QString& cueLookId,
                                                            const QString& activeLookId, const QString& screenId)
{
    if (const LookScreenAssignment* found = findEffectiveLookAssignment(looks, cueLookId, activeLookId, screenId))
        return *found;
    return std::nullopt;
}

QString resolveScreenThemeId(const QList<Look>& looks, const QString& cueLookId, const QString& activeLookId,
                             const QString& cueThemeId, const QString& activeThemeId, const QString& firstThemeId,
                             const QString& screenId)
{
    // Both themes of one look are tried before the next look. A global theme in the cue's look
    // therefore wins over a theme the active look assigns to this very screen. An assignment with
    // an empty theme id counts as no theme here, though its layers still apply in
    // screenVisibleLayers.
    for (const Look* look : lookChain(looks, cueLookId, activeLookId)) {
        const auto it = look->screenAssignments.constFind(screenId);
        if (it != look->screenAssignments.constEnd() && !it->themeID.isEmpty())
            return it->themeID;
        if (!look->globalThemeID.isEmpty())
            return look->globalThemeID;
    }
    if (!cueThemeId.isEmpty())
        return cueThemeId;
    if (!activeThemeId.isEmpty())
        return activeThemeId;
    return firstThemeId;
}

LayerSet screenVisibleLayers(const QList<Look>& looks, const QString& cueLookId, const QString& activeLookId,
                             const ScreenModel& model, const QString& screenId)
{
    if (const LookScreenAssignment* assignment = findEffectiveLookAssignment(looks, cueLookId, activeLookId, screenId))
        return assignment->visibleLayers;
    for (const Screen& screen : model.screens) {
        if (screen.id == screenId)
            return screen.visibleLayers;
    }
    return kBaseLayerSet;
}

bool mediaLayerGained(LayerSet shown, LayerSet before, bool condition)
{
    return condition && shown.contains(Layer::Media) && !before.contains(Layer::Media);
}

int layerTransitionMs(LayerTransition transition)
{
    switch (transition) {
    case LayerTransition::Fade:
        return 250;
    case LayerTransition::Crossfade:
        return 500;
    case LayerTransition::SlideUp:
    case LayerTransition::SlideDown:
        return 300;
    // Cut leaves the switch and shares the 0 below with values outside the enumeration.
    case LayerTransition::Cut:
        break;
    }
    return 0;
}

int crossfadeMsForChange(const LiveChange& latest, bool preview, bool backgroundShown,
                         std::optional<LayerTransition> mediaTransition)
{
    switch (latest.kind) {
    case LiveChange::BlankChanged:
        return 120;
    case LiveChange::LiveMoved:
        // The preview ignores the cue's own transition: 180 ms when the change carries a cue kind,
        // else none.
        if (preview)
            return latest.cueKind ? 180 : 0;
        // Tested before the transition, so a song whose transition lasts 500 ms still changes at
        // once, as does any cue while the background shows through.
        if (!latest.cueKind || *latest.cueKind == CueKind::Song || *latest.cueKind == CueKind::Scripture
            || backgroundShown)
            return 0;
        if (!latest.transition)
            return 180;
        if (latest.transition->style == TransitionStyle::Cut)
            return 0;
        // A negative duration counts as 0.
        return std::max(0, latest.transition->durationMs);
    case LiveChange::BackgroundChanged:
        if (preview || !mediaTransition)
            return 0;
        return layerTransitionMs(*mediaTransition);
    default:
        return 0;
    }
}

} // namespace ryx
