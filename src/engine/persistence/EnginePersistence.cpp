// The engine's store work: loading every collection at start-up, and the savers each
// edit calls. Every saver writes only while the store is open.
#include "engine/KelvaneEngine.h"

#include "engine/screens/ScreenSetupStore.h"

#include <algorithm>

namespace ryx {

void KelvaneEngine::loadFromStore()
{
    songs = store.loadSongs();
    runningOrder = store.loadRunningOrder();
    mediaLibrary.assets = store.loadMediaLibrary();
    serviceTemplates = store.loadServiceTemplates();
    mediaLibrary.playlists = store.loadMediaPlaylists();

    // A stored copy of a built-in theme takes the built-in's place.
    for (const Theme& stored : store.loadThemes()) {
        // Replacing in place keeps the theme's position in the list and leaves one entry per
        // matched id; a stored theme with a new id goes to the end.
        const auto same = std::find_if(themes.begin(), themes.end(),
                                       [&](const Theme& theme) { return theme.id == stored.id; });
        if (same != themes.end())
            *same = stored;
        else
            themes.append(stored);
    }
    // Looked up after the merge, so a stored copy of a built-in is what becomes active.
    // activeTheme is a copy, and an id that matches no theme leaves it as it was.
    const QString activeId = store.loadActiveThemeId();
    if (!activeId.isEmpty()) {
        for (const Theme& theme : std::as_const(themes)) {
            if (theme.id == activeId) {
                activeTheme = theme;
                break;
            }
        }
    }
    loadScreenSetup();
}

void KelvaneEngine::loadScreenSetup()
{
    // A local value whose parts are moved into the engine, so it must not be read again below.
    ScreenSetup setup = readScreenSetup(store);
    looks = std::move(setup.looks);
    activeLookId = std::move(setup.activeLookId);
    stageLayouts = std::move(setup.stageLayouts);
    activeStageLayoutId = std::move(setup.activeStageLayoutId);
    screenModel = std::move(setup.screenModel);
}

void KelvaneEngine::persistRunningOrder()
{
    // While a batch is active the save is handed to it, and nothing is written to the store here.
    if (m_editBatch.active()) {
        m_editBatch.saveRunningOrder();
        return;
    }
    if (!store.isOpen())
        return;
    store.saveRunningOrder(runningOrder);
    // Templates are saved along with the running order because edits such as reorderCue can change
    // both in one go.
    store.saveServiceTemplates(serviceTemplates);
}

void KelvaneEngine::persistThemes()
{
    if (!store.isOpen())
        return;
    store.saveThemes(themes);
    // The id is stored apart from the themes, and loadFromStore uses it to find the active one
    // again.
    store.saveActiveThemeId(activeTheme.id);
}

void KelvaneEngine::persistMediaLibrary()
{
    if (store.isOpen())
        store.saveMediaLibrary(mediaLibrary.assets);
}

void KelvaneEngine::persistScreens()
{
    if (store.isOpen())
        saveScreenModel(store, screenModel);
}

void KelvaneEngine::persistStageLayouts()
{
    if (store.isOpen())
        saveStageLayouts(store, stageLayouts);
}

} // namespace ryx
