#pragma once

#include "model/theme/ThemeObject.h"

#include <QJsonObject>
#include <QString>

// The exchange form of a theme object, carried by theme packages: kind data under "type",
// the rectangle as [[x, y], [w, h]], text style under "typography", colours as hex text
// with the alpha last. Opacity, scaling and line transforms are not carried.
namespace ryx {

QJsonObject themeObjectToExchangeJson(const ThemeObject& object);
ThemeObject themeObjectFromExchangeJson(const QJsonObject& json);

// "fadeIn" .. "scaleIn" for 1..6; "" for none and any other value.
QString buildStyleName(int style);

} // namespace ryx
