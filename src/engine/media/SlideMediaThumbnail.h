#pragma once

#include "model/service/Slide.h"

#include <QPixmap>

#include <functional>

class QObject;

namespace ryx {

class KelvaneEngine;

// The picture of an image or video slide within side x side, aspect kept: the image file
// itself, or the thumbnail the media library made for the video. Null for other slides,
// for files that are missing or do not read as images, and until the picture is read: a
// miss queues the read on a worker (see SlideMediaPictures) and returns at once. GUI
// thread (it makes a pixmap); it never waits on the disk.
QPixmap slideMediaThumbnail(const KelvaneEngine& engine, const Slide& slide, int side);
// Calls react, while context lives, whenever pictures asked for earlier have arrived or
// changed, so that the caller asks again and shows them.
void whenSlideMediaThumbnailsArrive(QObject* context, std::function<void()> react);
// Forgets the scaled pictures (tests and benchmarks that start cold).
void clearSlideMediaThumbnails();

} // namespace ryx
