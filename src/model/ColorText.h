#pragma once

#include <QColor>
#include <QJsonObject>
#include <QString>

// The two colour texts of the program, kept side by side so they are never mixed up:
//  - store text, kept in the library database for themes and theme objects:
//    #aarrggbb, lower case, alpha FIRST; read through the QColor text constructor.
//  - hex text of the exchange documents, stage layouts and label colours:
//    #RRGGBB, or #RRGGBBAA with alpha LAST, upper case.
namespace ryx {

// Store text: "#aarrggbb" in lower case, alpha first.
QString colorToStoreText(const QColor& color);
// Store text: anything the QColor text constructor takes (#rgb, #rrggbb, #aarrggbb,
// #rrrgggbbb, #rrrrggggbbbb, colour names); the fallback when it names no colour.
QColor colorFromStoreText(const QString& text, const QColor& fallback);
// The store colour under the key; `current` when it is missing, not text or no colour.
QColor readStoreColor(const QJsonObject& object, QLatin1StringView key, const QColor& current);

// Hex text: "#RRGGBB", plus "AA" only when alpha is not 255; upper case.
QString colorToHex(const QColor& color);
// Hex text: trimmed, one optional leading "#", then exactly 6 (opaque) or 8 (alpha last)
// hexadecimal digits; anything else gives the fallback.
QColor colorFromHex(const QString& text, const QColor& fallback);
// Hex text as above (alpha LAST, like colorToHex writes it, not the store's alpha-first
// form); an invalid QColor for anything else, which callers test with isValid().
QColor parseHexColor(const QString& text);

} // namespace ryx
