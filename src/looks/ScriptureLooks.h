#pragma once

#include "model/theme/ContentTemplate.h"

#include <QList>

namespace ryx {

// The eight built-in scripture looks, freshly built: four static (Reference Tab, Quote
// Card, Wide Band, Minimal), then four animated (Tab Drop, Typewriter, Ribbon Unfold,
// Reference First).
QList<ContentTemplate> buildScripturePresets();

} // namespace ryx
