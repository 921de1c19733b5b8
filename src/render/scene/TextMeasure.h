#pragma once

#include "model/theme/ThemeObject.h"

#include <QFont>
#include <QSizeF>
#include <QString>

#include <functional>

// The font a scene draws a theme text in, and the measure the theme-object layout fits
// texts with. Layouts take the measure as a parameter so tests can give them a fake one.
namespace ryx {

// The size in canvas pixels that the text takes in the object's typography, wrapped at
// maxWidth canvas pixels.
using TextMeasure = std::function<QSizeF(const ThemeObject& object, const QString& text, double maxWidth)>;

// "System" and "System Mono" (exact) are the platform's general and fixed-pitch fonts, an
// empty family is "Geist", any other text that family; the pixel size is fontSize rounded,
// 1..kMaxFontPixelSize; weight 700 or 400, italic, underline, strike-out, percentage
// letter spacing; no hinting, so text lays out alike at every output size.
QFont themeObjectFont(const ThemeObject& object);

// The bounding rectangle of the text in themeObjectFont inside a box max(maxWidth, 1)
// wide and 1000000 high, word-wrapped, vertically centred and aligned as the object;
// (ceil(width) + 1, ceil(height)).
QSizeF measureText(const ThemeObject& object, const QString& text, double maxWidth);

} // namespace ryx
