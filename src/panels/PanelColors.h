#pragma once

#include "render/widgets/WidgetFactories.h"

#include <QColor>

// The colours every main-window panel shares; texts are white at the alpha each one needs.
namespace ryx {

// Live state, the primary button, the Stage header's kind icon.
inline constexpr QColor kPanelAccentColor = kDefaultAccentColor;
inline constexpr QColor kPanelAccentHoverColor{232, 24, 58};
// Rules and idle borders.
inline constexpr QColor kPanelRuleColor{42, 42, 42};
// Cards and pickers.
inline constexpr QColor kPanelCardColor{26, 26, 26};
// The workspace background and the Stage workspace's top strip.
inline constexpr QColor kPanelDeepestColor{8, 8, 8};
// Attention and levels: the previewed song, a selection, a muted lane, a timer running
// out, the volume dots.
inline constexpr QColor kPanelAmberColor{245, 158, 11};
// On air and open: a live lane or message, an open output.
inline constexpr QColor kPanelLiveGreenColor{34, 197, 94};

// White at `alpha` (0-255): the panels' texts, icons and idle marks.
inline QColor panelWhite(int alpha)
{
    return {255, 255, 255, alpha};
}

// The accent at `alpha` (0-255): washes and outlines of a chosen or live item.
inline QColor panelAccent(int alpha)
{
    QColor color = kPanelAccentColor;
    color.setAlpha(alpha);
    return color;
}

} // namespace ryx
