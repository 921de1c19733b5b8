#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The symbol icons ":/icons/<name>.svg", drawn in one colour: every "currentColor" of the
// SVG text is replaced by the colour before rendering. GUI thread only (pixmaps).
namespace ryx {

// Rendered at twice the logical size with a device pixel ratio of 2, in the colour's hue:
// its alpha is not applied, though a translucent colour is cached apart from the opaque
// one. A missing icon, or a logical size outside 1..1024, gives a null pixmap. Results,
// null ones included, are cached per name, colour and size. Under a right-to-left layout
// the drawings that point along the reading direction (chevrons left and right, the side
// panels, undo and redo) come mirrored.
QPixmap tintedSvgPixmap(const QString& name, const QColor& color, int logicalSize);
QIcon tintedSvgIcon(const QString& name, const QColor& color, int logicalSize);
// tintedSvgPixmap drawn at the colour's alpha, for icons dimmed with the text beside them.
// An opaque colour gives tintedSvgPixmap itself. Cached like it.
QPixmap fadedSvgPixmap(const QString& name, const QColor& color, int logicalSize);

// The cache key: name, "|", the colour as #aarrggbb, "|", the logical size.
QString tintedSvgCacheKey(const QString& name, const QColor& color, int logicalSize);

} // namespace ryx
