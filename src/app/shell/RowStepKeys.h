#pragma once

namespace ryx {

class KelvaneEngine;

// The Up/Down transport keys ask the engine's row-step hook first (the Bible page installs
// one); each returns false when no hook is installed or the hook passes the key on.
bool alternateRowStep(const KelvaneEngine& engine, int step); // Alt+Up, Alt+Down
bool plainRowStep(const KelvaneEngine& engine, int step);     // Up, Down

} // namespace ryx
