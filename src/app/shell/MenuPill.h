#pragma once

#include <QString>

class QToolButton;
class QWidget;

namespace ryx {

// Fills a "MenuPill" button with an icon, a caption and a chevron in a layout of its own.
void buildMenuPill(QToolButton* button, const QString& iconName, const QString& text);
// Replaces the icon and caption of a pill built above and fits its width to them; a pill
// without those labels keeps what it has.
void setMenuPill(QWidget* pill, const QString& iconName, const QString& text);

} // namespace ryx
