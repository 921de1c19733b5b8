/*
 * Picks the file that stands for a slide and asks the shared picture cache for its picture or its
 * state. An image slide uses its own file, a video slide the thumbnail path found in the media
 * library. Answers come from what the cache already holds, so callers register for its signal and
 * ask again.
 */
#include "engine/media/SlideMediaThumbnail.h"

#include "engine/KelvaneEngine.h"
#include "engine/media/SlideMediaPictures.h"
#include "model/media/MediaFiles.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// A video has no picture of its own here: the first library asset at its path decides,
// through the thumbnail it keeps (tested for existence by the read, off this thread).
QString videoThumbnailPath(const KelvaneEngine& engine, const QString& path)
{
    // The first match ends the search even if its thumbnail path is empty; later assets at the
    // same path are not tried.
    for (const MediaAsset& asset : engine.mediaLibrary.assets) {
        if (localPathFromUrl(asset.url) == path)
            return asset.thumbnailPath;
    }
    return {};
}

} // namespace

QPixmap slideMediaThumbnail(const KelvaneEngine& engine, const Slide& slide, int side,
                            SlideMediaPictures::Shown shown)
{
    if (slide.kind != SlideKind::Image && slide.kind != SlideKind::Video)
        return {};
    const QString path = localPathFromUrl(slide.source);
    if (path.isEmpty())
        return {};
    const QString candidate = slide.kind == SlideKind::Image ? path : videoThumbnailPath(engine, path);
    SlideMediaPictures* pictures = SlideMediaPictures::shared();
    if (candidate.isEmpty() || side <= 0 || !pictures)
        return {};
    // The path is part of the cache key, so making it absolute lets relative and absolute
    // spellings share one entry.
    return pictures->picture(QFileInfo(candidate).absoluteFilePath(), side, shown);
}

bool slideMediaFileMissing(const Slide& slide)
{
    if (slide.kind != SlideKind::Image && slide.kind != SlideKind::Video)
        return false;
    const QString path = localPathFromUrl(slide.source);
    SlideMediaPictures* pictures = SlideMediaPictures::shared();
    if (path.isEmpty() || !pictures)
        return false;
    // This tests the slide's own file, not the thumbnail, so a video can be missing while its
    // thumbnail still loads.
    const SlideMediaPictures::Stamp stamp = pictures->fileStamp(QFileInfo(path).absoluteFilePath());
    // Before the first test ends nothing is known and the answer is false. A folder at the path
    // also has size -1 and counts as missing.
    return stamp.known && stamp.fileSize < 0;
}

void whenSlideMediaThumbnailsArrive(QObject* context, std::function<void()> react)
{
    // Without an application object there is no cache, and react is then never connected.
    if (SlideMediaPictures* pictures = SlideMediaPictures::shared())
        QObject::connect(pictures, &SlideMediaPictures::picturesReady, context, std::move(react));
}

void clearSlideMediaThumbnails()
{
    if (SlideMediaPictures* pictures = SlideMediaPictures::shared())
        pictures->clear();
}

} // namespace ryx
