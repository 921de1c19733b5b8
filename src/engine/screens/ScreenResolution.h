#pragma once

#include "model/theme/Theme.h"

#include <QString>

namespace ryx {

class KelvaneEngine;

// What the engine resolves for one screen while it runs. Outputs ask on every frame:
// nothing here parses, reads settings or allocates.

// The theme in effect on the screen: the theme whose id the engine resolves for it, else
// the active theme. Valid until the theme collection changes.
const Theme& themeForScreen(const KelvaneEngine& engine, const QString& screenId);

// The crossfade in ms that the screen (or, with `preview`, the program preview tile) gives
// the latest change on air.
int screenTransitionMs(const KelvaneEngine& engine, const QString& screenId, bool preview);

} // namespace ryx
