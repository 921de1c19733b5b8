#include "engine/screens/LookEdits.h"

#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenSetupStore.h"

#include <algorithm>

namespace ryx {

void upsertLookInList(QList<Look>& looks, const Look& look)
{
    for (Look& existing : looks) {
        if (existing.id == look.id) {
            existing = look;
            return;
        }
    }
    looks.append(look);
}

void removeLooksWithId(QList<Look>& looks, const QString& id)
{
    looks.removeIf([&](const Look& look) { return look.id == id; });
}

// A store that refuses writes leaves the file as it is; memory and signals go on as if
// the write had been made.

void KelvaneEngine::saveLooks()
{
    if (store.isOpen())
        storeLooks(store, looks);
}

void KelvaneEngine::upsertLook(const Look& look)
{
    upsertLookInList(looks, look);
    saveLooks();
    emit looksChanged();
}

void KelvaneEngine::removeLook(const QString& id)
{
    removeLooksWithId(looks, id);
    if (activeLookId == id) {
        activeLookId.clear();
        if (store.isOpen())
            storeActiveLookId(store, QString());
    }
    saveLooks();
    // No activeLookChanged, even when the active look went: its listeners follow
    // themeChanged, which every removal sends.
    emit looksChanged();
    emit themeChanged();
}

void KelvaneEngine::setActiveLook(const QString& id)
{
    activeLookId = id;
    if (store.isOpen())
        storeActiveLookId(store, id);
    emit activeLookChanged();
    emit themeChanged();
}

void KelvaneEngine::setActiveTheme(const QString& id)
{
    const auto theme = std::find_if(themes.cbegin(), themes.cend(), [&](const Theme& t) { return t.id == id; });
    if (theme == themes.cend())
        return;
    activeTheme = *theme;
    if (store.isOpen())
        store.saveActiveThemeId(activeTheme.id);
    // A theme chosen by hand replaces whatever look was choosing the themes.
    if (!activeLookId.isEmpty()) {
        activeLookId.clear();
        if (store.isOpen())
            storeActiveLookId(store, QString());
        emit activeLookChanged();
    }
    emit themeChanged();
}

} // namespace ryx
