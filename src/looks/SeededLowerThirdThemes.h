#pragma once

#include "model/theme/Theme.h"

#include <QList>
#include <QString>

// The two lower-third themes every library receives once, "lower-third-static" and
// "lower-third-animated", built from the built-in looks.
namespace ryx {

// A complete lower-third theme: black background, white classic styles and five content
// templates ("Lyrics", "Bible", "Compare 2", "Compare 3", "Compare 4") with content lower
// thirds switched on. The templates get fresh "lt-" ids at every call.
Theme makeSeededLowerThirdTheme(const QString& id, const QString& name, bool animated);

// The seeded themes the list lacks by id: static first, then animated; empty when both
// are there.
QList<Theme> missingSeededLowerThirdThemes(const QList<Theme>& themes, const QString& staticName,
                                           const QString& animatedName);

// Rebuilds every seeded theme whose content lower thirds are missing or switched off,
// keeping its id and the operator's name for it; true when any was rebuilt. A seeded theme
// with content lower thirds on is left alone.
bool refreshSeededLowerThirdThemes(QList<Theme>& themes);

} // namespace ryx
