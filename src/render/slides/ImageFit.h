#pragma once

#include <QRectF>
#include <QSize>

namespace ryx {

// Where a picture of `imageSize` goes in `box`: mode 1 fits inside (centred), 2 stretches
// to the box, 0 and every other mode covers it (centred; the result reaches outside the
// box and callers clip). An empty image size, or a box without height, gives the box.
QRectF fitImageRect(QSize imageSize, const QRectF& box, int mode);

} // namespace ryx
