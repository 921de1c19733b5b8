#pragma once

#include "model/theme/ContentLowerThirdSettings.h"
#include "model/theme/ContentTemplate.h"
#include "model/service/LowerThird.h"
#include "model/theme/ThemeContent.h"

#include <QList>

#include <optional>

// Which lower-third template draws a lower third or a content lower third. Only templates
// whose role is exactly "lowerThird" take part, in list order; the built-in looks and
// presets stand in when the theme has none that fits.
namespace ryx {

// Single content (fewer than two verses): a template for the content's kind without verse
// slots, preferring the settings' template id for the kind (the theme's, then the
// built-in look of that id), else the first, else the kind's built-in look. Compare
// content of n verses: a scripture template with n slots, one named "Compare n" (any
// case) first, else the built-in static compare look for n; the settings play no part.
ContentTemplate resolveContentTemplate(const ThemeContent& content,
                                       const std::optional<ContentLowerThirdSettings>& settings,
                                       const QList<ContentTemplate>& templates);

// Among the plain lower-third templates (no content kind): the one with the lower third's
// template id, else the built-in preset of that id; without an id the first one; else the
// built-in preset for its style.
ContentTemplate resolveLowerThirdTheme(const LowerThird& lowerThird, const QList<ContentTemplate>& templates);

} // namespace ryx
