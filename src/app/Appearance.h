#pragma once

class QApplication;

namespace ryx {

// The one dark look, set before any window exists: the bundled fonts, the application
// font ("Geist", 14 px), the style sheet ":/theme.qss", and a filter that makes every
// pop-up menu opaque. With RYX_LAYOUT_SPY set, every menu polish is logged to
// "layout-spy.log" in the application data folder.
void applyTheme(QApplication& app);

} // namespace ryx
