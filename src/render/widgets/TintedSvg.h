#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The symbol icons ":/icons/<name>.svg", drawn in one colour: every "currentColor" of the
// SVG text is replaced by the colour before rendering. GUI thread only (pixmaps).
namespace ryx {

// Rendered at twice the logical size with a device pixel ratio of 2. A missing icon, or a
// logical size outside 1..1024, gives a null pixmap. Results, null ones included, are
// cached per name, colour and size.
QPixmap tintedSvgPixmap(const QString& name, const QColor& color, int logicalSize);
QIcon tintedSvgIcon(const QString& name, const QColor& color, int logicalSize);

} // namespace ryx
