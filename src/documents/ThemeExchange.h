#pragma once

#include "model/theme/ContentTemplate.h"
#include "model/theme/Theme.h"

#include <QJsonObject>

// The exchange form of a theme, carried by theme packages. Unlike the store form the
// background travels inside each content layout, the classic styles sit in "text" and
// "scripture" objects, and the theme's own objects travel as its "Lyrics" layout.
namespace ryx {

QJsonObject themeToExchangeJson(const Theme& theme);
Theme themeFromExchangeJson(const QJsonObject& json);

// One layout object; the theme supplies the background block.
QJsonObject themeSlideToExchangeJson(const ContentTemplate& layout, const Theme& theme);

// {"mode": "transparent"} for lower-third layouts and transparent themes.
QJsonObject backgroundToExchangeJson(const Theme& theme, bool lowerThird);
// Changes only the background fields of the theme.
void backgroundFromExchangeJson(const QJsonObject& json, Theme& theme);

QJsonObject textStyleToExchangeJson(const Theme& theme);
QJsonObject scriptureStyleToExchangeJson(const Theme& theme);

} // namespace ryx
