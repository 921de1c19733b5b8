#pragma once

#include <QtGlobal>

#include <functional>

namespace ryx {

class KelvaneEngine;

// The engine's clock for a widget that may outlive the engine: it reads `engine->clock`
// while the engine and its clock are there, and the wall clock (ms since the epoch)
// otherwise.
std::function<qint64()> engineClock(KelvaneEngine* engine);

} // namespace ryx
