#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QObject;

// Small pieces of the TIMERS page that other panel pages may share: the route names and
// toggles, the accent push button, the disclosure chevron of a collapsible block and the
// colour swatch button.
namespace ryx {

// "ALL", "STG" or "AUD" for the routes 0 (every output), 1 (stage display) and 2
// (audience outputs); empty for any other value.
QString routeShortLabel(int route);
// The route toggles' look: a rule-grey outline, and when checked white text on a faint
// accent inside a stronger accent outline.
QString routeButtonStyle();
// Three exclusive, checkable route toggles (ids 0, 1 and 2 for the routes above) in mono
// 9 px, added to `layout` in order with their texts and, when given, their tool tips; the
// group is a child of `owner` and the toggle `checkedId` starts checked.
QButtonGroup* addRouteButtons(QBoxLayout* layout, QObject* owner, const QStringList& texts, int checkedId,
                              const QStringList& toolTips = {});
// A push button filled with the accent, white text, no border: a page's main action.
QString accentPushButtonStyle();
// "chevron.down" when open, "chevron.right" when closed, in white at alpha 115, 8 px.
void setDisclosureChevron(QAbstractButton* button, bool open);
// A swatch filled with the colour (alpha not shown) inside a #2a2a2a hairline.
void styleColorSwatch(QAbstractButton* button, const QColor& colour);
// Whole seconds as minutes, a colon and two-digit seconds ("75" → "1:15"); below 0 shows 0:00.
QString formatTimerSeconds(qint64 seconds);

} // namespace ryx
