#pragma once

#include "model/theme/ThemeContent.h"
#include "model/theme/ContentTemplate.h"

#include <QString>

// Fixed sample texts with which the theme editor previews content looks; the alternate
// sample is what a content change moves to.
namespace ryx {

// A look with indexed verse tokens gets that many of four translations of one verse (at
// most four); any other look the sample of its content kind ("lyrics" when it has none).
ThemeContent sampleContentForTheme(const ContentTemplate& tmpl, bool alternate);

// The lyrics sample for exactly "lyrics", the scripture sample for every other kind.
ThemeContent sampleContentForKind(const QString& kind, bool alternate);

} // namespace ryx
