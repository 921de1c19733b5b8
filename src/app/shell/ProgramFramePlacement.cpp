#include "app/shell/ProgramFramePlacement.h"

namespace ryx {

QRect programFrameRect(const QSize& frame, MediaFit fit)
{
    const QSize canvas(1920, 1080);
    if (fit == MediaFit::Stretch || frame.isEmpty())
        return QRect(QPoint(0, 0), canvas);
    const bool covers = fit == MediaFit::Fill || fit == MediaFit::Tile;
    const QSize size = frame.scaled(canvas, covers ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    return QRect(QPoint((canvas.width() - size.width()) / 2, (canvas.height() - size.height()) / 2), size);
}

} // namespace ryx
