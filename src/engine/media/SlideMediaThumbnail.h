#pragma once

#include "model/service/Slide.h"

#include <QPixmap>

namespace ryx {

class KelvaneEngine;

// The picture of an image or video slide within side x side, aspect kept: the image file
// itself, or the thumbnail the media library made for the video. Null for other slides and
// for files that are missing or do not read as images. Each picture is read and scaled once
// while its file keeps its modification time, within a bounded cache of the least recently
// shown. GUI thread (it makes a pixmap).
QPixmap slideMediaThumbnail(const KelvaneEngine& engine, const Slide& slide, int side);
// Forgets the scaled pictures (tests and benchmarks that start cold).
void clearSlideMediaThumbnails();

} // namespace ryx
