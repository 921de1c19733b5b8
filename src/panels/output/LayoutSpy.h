#pragma once

class QWidget;

namespace ryx {

// With RYX_LAYOUT_SPY set (to anything, read once per process), appends one record of the
// program preview's geometry to "layout-spy.log" in the application data folder: the
// canvas, the tile holding it with its layout items and child widgets, and the column
// holding the tile. Records end with an empty line. Nothing happens without the variable,
// without a canvas, or when the file cannot be opened.
void writeLayoutSpy(QWidget* canvas);

} // namespace ryx
