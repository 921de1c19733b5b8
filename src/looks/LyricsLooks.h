#pragma once

#include "model/theme/ContentTemplate.h"

#include <QList>

namespace ryx {

// The eight built-in lyrics looks, freshly built: four static (Clean Text, Solid Band,
// Gradient Fade, Parallel Lines), then four animated (Rise & Reveal, Word by Word, Accent
// Wipe, Lines Draw Out).
QList<ContentTemplate> buildLyricsPresets();

} // namespace ryx
