// The engine's theme collection: adding, replacing and removing themes, the theme editor's
// Make Active, and the seeded lower-third themes at start-up.
#include "engine/KelvaneEngine.h"

#include "looks/SeededLowerThirdThemes.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
const QString kThemesSeededKey = u"lowerThirdThemesSeeded"_s;
} // namespace

void KelvaneEngine::saveAndActivateTheme(const Theme& theme)
{
    const Theme incoming = theme; // may be an element of the list itself
    const auto existing = std::find_if(themes.begin(), themes.end(), [&](const Theme& t) { return t.id == incoming.id; });
    if (existing != themes.end())
        *existing = incoming;
    else
        themes.append(incoming);
    persistThemes();
    emit themesChanged();
    // The one rule that activates a theme: it also ends an active look, so the theme the
    // editor calls active is the one the audience sees.
    setActiveTheme(incoming.id);
}

void KelvaneEngine::upsertTheme(const Theme& theme)
{
    const Theme incoming = theme; // may be an element of the list itself
    for (Theme& existing : themes) {
        if (existing.id != incoming.id)
            continue;
        existing = incoming;
        const bool isActive = activeTheme.id == incoming.id;
        if (isActive)
            activeTheme = incoming;
        persistThemes();
        emit themesChanged();
        if (isActive)
            emit themeChanged();
        return;
    }
    themes.append(incoming);
    persistThemes();
    emit themesChanged();
}

void KelvaneEngine::removeTheme(const QString& id)
{
    if (themes.size() < 2)
        return;
    const QString removed = id; // may be the id of the theme that goes
    const auto it = std::find_if(themes.begin(), themes.end(), [&](const Theme& t) { return t.id == removed; });
    if (it == themes.end())
        return;
    const bool wasActive = activeTheme.id == removed;
    themes.erase(it);
    if (wasActive)
        activeTheme = themes.first();
    persistThemes();
    emit themesChanged();
    if (wasActive)
        emit themeChanged();
}

void KelvaneEngine::seedLowerThirdThemes()
{
    // At every start the seeded themes follow this version's presets, unless the operator
    // switched their content lower thirds on.
    if (refreshSeededLowerThirdThemes(themes)) {
        for (const Theme& theme : std::as_const(themes)) {
            if (theme.id == activeTheme.id) {
                activeTheme = theme;
                break;
            }
        }
        persistThemes();
        emit themesChanged();
    }
    // Once per library: a seeded theme the operator deleted later stays deleted.
    if (!store.isOpen() || store.loadValue(kThemesSeededKey) == "true"_L1)
        return;
    const QList<Theme> missing =
        missingSeededLowerThirdThemes(themes, tr("Lower Third — Static"), tr("Lower Third — Animated"));
    if (!missing.isEmpty()) {
        themes.append(missing);
        persistThemes();
        emit themesChanged();
    }
    store.putValue(kThemesSeededKey, u"true"_s);
}

} // namespace ryx
