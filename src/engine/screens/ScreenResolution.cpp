/*
 * Answers, from the engine's current state, which theme a screen uses and how long the latest
 * change fades on it. For the fade, the kind of change decides which extra fact is gathered, and
 * crossfadeMsForChange turns it all into a duration. Nothing is kept between calls.
 */
#include "engine/screens/ScreenResolution.h"

#include "engine/navigation/ArrangedSlides.h"
#include "engine/KelvaneEngine.h"
#include "engine/screens/LookResolution.h"

namespace ryx {

namespace {

// The slide on outputs is an image or video with a file of its own. Blank shows the blank
// slide, under the same rule as liveSlide.
bool liveSlideShowsOwnMedia(const KelvaneEngine& engine)
{
    if (engine.blank && !engine.quickScreen.shown && engine.clearTarget != 2)
        return false;
    const Cue* cue = engine.liveCue();
    if (!cue)
        return false;
    const Slide* slide = arrangedSlideAt(*cue, engine.liveSlideIndex);
    return slide && (slide->kind == SlideKind::Image || slide->kind == SlideKind::Video) && !slide->source.isEmpty();
}

} // namespace

const Theme& themeForScreen(const KelvaneEngine& engine, const QString& screenId)
{
    const QString id = engine.themeIdForScreen(screenId);
    for (const Theme& theme : engine.themes) {
        if (theme.id == id)
            return theme;
    }
    // Reached when no theme in the list has the resolved id, as with an empty list.
    return engine.activeTheme;
}

int screenTransitionMs(const KelvaneEngine& engine, const QString& screenId, bool preview)
{
    const LiveChange& latest = engine.latestLiveChange;
    bool backgroundShown = false;
    std::optional<LayerTransition> mediaTransition;
    if (!preview && latest.kind == LiveChange::LiveMoved) {
        // An empty id names no screen to look up, so the base layers stand in.
        const LayerSet layers = screenId.isEmpty() ? kBaseLayerSet : engine.visibleLayersForScreen(screenId);
        backgroundShown =
            mediaLayerGained(layers, {}, !engine.backgroundMedia.url.isEmpty() && !liveSlideShowsOwnMedia(engine));
    } else if (!preview && latest.kind == LiveChange::BackgroundChanged) {
        const LookScreenAssignment* assignment =
            findEffectiveLookAssignment(engine.looks, engine.liveCueLookId(), engine.activeLookId, screenId);
        // Without an assignment the transition stays unset, whereas an assignment with no entry
        // for the media layer means a cut. Merging the two cases would hide from
        // crossfadeMsForChange whether a look governs this screen.
        if (assignment) {
            const auto it = assignment->layerTransition.constFind(Layer::Media);
            mediaTransition = it != assignment->layerTransition.constEnd() ? *it : LayerTransition::Cut;
        }
    }
    return crossfadeMsForChange(latest, preview, backgroundShown, mediaTransition);
}

} // namespace ryx
