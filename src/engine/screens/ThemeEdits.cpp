#include "engine/KelvaneEngine.h"

#include <algorithm>

namespace ryx {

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

} // namespace ryx
