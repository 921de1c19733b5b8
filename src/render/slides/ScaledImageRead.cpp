#include "render/slides/ScaledImageRead.h"

#include <QImageIOHandler>
#include <QImageReader>

namespace ryx {

namespace {

QSize scaledSize(QSize shown, QSize box, ScaledFit fit)
{
    if (fit == ScaledFit::Within)
        return shown.scaled(box, Qt::KeepAspectRatio);
    if (fit == ScaledFit::Stretched)
        return box;
    const QSize cover = shown.scaled(box, Qt::KeepAspectRatioByExpanding);
    if (cover.width() > shown.width() || cover.height() > shown.height() || cover.width() > kMaxImageSide
        || cover.height() > kMaxImageSide)
        return shown;
    return cover;
}

} // namespace

QImage readScaledImage(const QString& path, QSize box, EmbeddedOrientation orientation, int allocationLimitMiB,
                       ScaledFit fit)
{
    if (box.isEmpty())
        return {};
    QImageReader reader(path);
    reader.setAllocationLimit(allocationLimitMiB);
    const bool orient = orientation == EmbeddedOrientation::Applied;
    reader.setAutoTransform(orient);
    const QSize stored = reader.size();
    if (stored.isValid()) {
        // Refused here rather than by the decoder, so no format lets it through. A JPEG is
        // decoded at the scaled size itself, which the reader's own limit then checks.
        if (allocationLimitMiB > 0 && reader.format() != "jpeg"
            && qint64(stored.width()) * stored.height() * 4 > qint64(allocationLimitMiB) * 1024 * 1024)
            return {};
        // The scaled size is of the picture as stored; a quarter turn is applied after it.
        const bool turned = orient && (reader.transformation() & QImageIOHandler::TransformationRotate90);
        const QSize shown = turned ? stored.transposed() : stored;
        const QSize fitted = scaledSize(shown, box, fit);
        if (fitted.isEmpty())
            return {};
        if (fitted != shown) // a whole picture is decoded as it is, as a full read would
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
    const QSize fitted = scaledSize(image.size(), box, fit);
    return fitted == image.size() ? image : image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace ryx
