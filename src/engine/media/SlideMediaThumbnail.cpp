#include "engine/media/SlideMediaThumbnail.h"

#include "engine/KelvaneEngine.h"
#include "model/media/MediaFiles.h"
#include "render/slides/ImageCache.h"

#include <QFileInfo>
#include <QImage>

namespace ryx {

namespace {

// A video has no picture of its own here: the first library asset at its path decides,
// through the thumbnail it keeps.
QString videoThumbnailPath(const KelvaneEngine& engine, const QString& path)
{
    for (const MediaAsset& asset : engine.mediaLibrary.assets) {
        if (localPathFromUrl(asset.url) != path)
            continue;
        if (!asset.thumbnailPath.isEmpty() && QFileInfo::exists(asset.thumbnailPath))
            return asset.thumbnailPath;
        return {};
    }
    return {};
}

} // namespace

QPixmap slideMediaThumbnail(const KelvaneEngine& engine, const Slide& slide, int side)
{
    if (slide.kind != SlideKind::Image && slide.kind != SlideKind::Video)
        return {};
    const QString path = localPathFromUrl(slide.source);
    if (path.isEmpty())
        return {};
    const QString candidate = slide.kind == SlideKind::Image ? path : videoThumbnailPath(engine, path);
    if (candidate.isEmpty() || !QFileInfo::exists(candidate))
        return {};
    // Decoded once for every caller through the shared cache; the stage repaints each second.
    const QImage image = cachedImage(candidate);
    if (image.isNull() || side <= 0)
        return {};
    return QPixmap::fromImage(image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace ryx
