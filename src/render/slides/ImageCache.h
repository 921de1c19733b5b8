#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Decoded pictures of backgrounds, image slides and image objects. A 4K JPEG costs more
// to decode than a whole frame, and scaling it to a 1080p output costs half of one, so
// each file is decoded once and each size it is shown at is scaled once; both are kept,
// keyed by path, modification time and file size, within a memory budget (the least
// recently used go first). Unreadable files are remembered too, so a missing picture is
// not probed at every paint. Any thread.
namespace ryx {

// The picture with its embedded orientation applied; null when the file cannot be read
// as an image (a video file, a missing path, a picture too large to decode).
QImage cachedImage(const QString& path);

// The picture scaled (smoothly, ignoring its aspect) to `size` device pixels, carrying
// `devicePixelRatio`; null when it cannot be read or the size is empty or beyond
// kMaxImageSide (ScaledImageRead.h) on either side.
QImage cachedScaledImage(const QString& path, const QSize& size, qreal devicePixelRatio = 1);

// Drops every kept picture (tests, and callers that know files changed in place within
// the file system's time resolution).
void clearImageCache();

} // namespace ryx
