#pragma once

#include <QColor>
#include <QString>

class QAbstractButton;

// Small pieces of the TIMERS page that other panel pages may share: the route names,
// the disclosure chevron of a collapsible block and the colour swatch button.
namespace ryx {

// "ALL", "STG" or "AUD" for the routes 0 (every output), 1 (stage display) and 2
// (audience outputs); empty for any other value.
QString routeShortLabel(int route);
// "chevron.down" when open, "chevron.right" when closed, in white at alpha 115, 8 px.
void setDisclosureChevron(QAbstractButton* button, bool open);
// A swatch filled with the colour (alpha not shown) inside a #2a2a2a hairline.
void styleColorSwatch(QAbstractButton* button, const QColor& colour);
// Whole seconds as minutes, a colon and two-digit seconds ("75" → "1:15"); below 0 shows 0:00.
QString formatTimerSeconds(qint64 seconds);

} // namespace ryx
