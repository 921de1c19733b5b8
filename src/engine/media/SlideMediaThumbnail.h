#pragma once

#include "engine/media/SlideMediaPictures.h"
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
// thread (it makes a pixmap); it never waits on the disk. `shown` says whether the caller
// still shows a picture it had of this slide at this side.
QPixmap slideMediaThumbnail(const KelvaneEngine& engine, const Slide& slide, int side,
                            SlideMediaPictures::Shown shown = SlideMediaPictures::Shown::Nothing);
// True once a test off this thread found the slide's media file gone; asking queues one
// now and then. A caller keeping the last picture it showed lets it go then.
bool slideMediaFileMissing(const Slide& slide);
// Calls react, while context lives, whenever pictures asked for earlier have arrived or
// changed, so that the caller asks again and shows them.
void whenSlideMediaThumbnailsArrive(QObject* context, std::function<void()> react);
// Forgets the scaled pictures (tests and benchmarks that start cold).
void clearSlideMediaThumbnails();

} // namespace ryx
