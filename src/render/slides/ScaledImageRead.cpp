#include "render/slides/ScaledImageRead.h"

#include <QImageIOHandler>
#include <QImageReader>

namespace ryx {

QImage readScaledImage(const QString& path, QSize box, EmbeddedOrientation orientation, int allocationLimitMiB)
{
    if (box.isEmpty())
        return {};
    QImageReader reader(path);
    reader.setAllocationLimit(allocationLimitMiB);
    const bool orient = orientation == EmbeddedOrientation::Applied;
    reader.setAutoTransform(orient);
    const QSize stored = reader.size();
    if (stored.isValid()) {
        // Refused here rather than by the decoder, so no format lets it through.
        if (allocationLimitMiB > 0
            && qint64(stored.width()) * stored.height() * 4 > qint64(allocationLimitMiB) * 1024 * 1024)
            return {};
        // The scaled size is of the picture as stored; a quarter turn is applied after it.
        const bool turned = orient && (reader.transformation() & QImageIOHandler::TransformationRotate90);
        const QSize shown = turned ? stored.transposed() : stored;
        const QSize fitted = shown.scaled(box, Qt::KeepAspectRatio);
        if (fitted.isEmpty())
            return {};
        reader.setScaledSize(turned ? fitted.transposed() : fitted);
        QImage image = reader.read();
        if (image.isNull())
            return {};
        if (image.size() != fitted)
            image = image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return image;
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace ryx
