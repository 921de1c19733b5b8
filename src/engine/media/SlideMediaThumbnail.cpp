#include "engine/media/SlideMediaThumbnail.h"

#include "engine/KelvaneEngine.h"
#include "model/media/MediaFiles.h"
#include "render/slides/ImageCache.h"

#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>

using namespace Qt::StringLiterals;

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

// Scaled pictures by file, file time and side, in KiB: a grid rebuilt on every live change
// neither scales nor converts a picture it showed before. Unreadable files are kept as
// null pictures so that they are not probed again until they change.
constexpr int kPictureBudgetKiB = 32 * 1024;

QCache<QString, QPixmap>& pictureCache()
{
    static QCache<QString, QPixmap> cache(kPictureBudgetKiB);
    return cache;
}

QPixmap scaledPicture(const QFileInfo& file, int side)
{
    const QString key = u"%1\x1f%2\x1f%3\x1f%4"_s.arg(file.absoluteFilePath())
                            .arg(file.lastModified().toMSecsSinceEpoch())
                            .arg(file.size())
                            .arg(side);
    if (const QPixmap* kept = pictureCache().object(key))
        return *kept;
    // Decoded once for every caller through the shared cache; the stage repaints each second.
    const QImage image = cachedImage(file.filePath());
    QPixmap picture;
    if (!image.isNull())
        picture = QPixmap::fromImage(image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    const qint64 bytes = qint64(picture.width()) * picture.height() * 4;
    pictureCache().insert(key, new QPixmap(picture), int(bytes / 1024) + 1);
    return picture;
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
    if (candidate.isEmpty() || side <= 0)
        return {};
    const QFileInfo file(candidate);
    if (!file.exists())
        return {};
    return scaledPicture(file, side);
}

void clearSlideMediaThumbnails()
{
    pictureCache().clear();
}

} // namespace ryx
