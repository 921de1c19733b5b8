/*
 * Places a picture in a box by comparing their aspect ratios.
 */
#include "render/slides/ImageFit.h"

namespace ryx {

QRectF fitImageRect(QSize imageSize, const QRectF& box, int mode)
{
    if (imageSize.isEmpty() || !(box.height() > 0))
        return box;
    if (mode == 2)
        return box;
    const double a = double(imageSize.width()) / double(imageSize.height());
    const double b = box.width() / box.height();
    // Covering a 1600x900 box with a 400x300 picture: 1.33 <= 1.78, so it takes the full width, is
    // 1200 high and starts 150 above the box.
    const bool fullWidth = mode == 1 ? a > b : a <= b;
    if (fullWidth) {
        const double height = box.width() / a;
        return {box.x(), box.y() + (box.height() - height) / 2, box.width(), height};
    }
    const double width = box.height() * a;
    return {box.x() + (box.width() - width) / 2, box.y(), width, box.height()};
}

} // namespace ryx
