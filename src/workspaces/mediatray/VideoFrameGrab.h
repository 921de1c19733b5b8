#pragma once

#include <QImage>
#include <QString>

#include <atomic>
#include <functional>

// One still frame out of a video file, through FFmpeg, on the caller's thread (a worker:
// this reads the disk and decodes). The file is the only thing opened: a demuxer asking for
// another file or URL is refused.
namespace ryx {

// Thumbnails are at most this wide; larger frames are scaled down in the display aspect.
inline constexpr int kVideoThumbMaxWidth = 640;
// A frame larger than this on either side is refused before it is decoded.
inline constexpr int kVideoFrameMaxSide = 16384;
// The decoder's threads for one grab.
inline constexpr int kVideoGrabThreads = 2;

struct VideoGrabControl {
    // The whole grab ends, without a frame, once this many milliseconds have passed.
    int timeoutMs = 8000;
    // Set from another thread to end the grab at its next check.
    const std::atomic<bool>* cancel = nullptr;
    // Called before the first read; a test holds the grab here. It returns false to end the
    // grab, and is given whether the grab should still go on (deadline and cancel).
    std::function<bool(const std::function<bool()>& goOn)> beforeRead;
};

struct VideoGrab {
    QImage image; // null when no frame was taken
    qint64 durationMs = 0; // the container's duration; 0 when unknown
    bool opened = false; // the path named a regular file that could be opened
};

// Opens sourcePath (a regular file only: a directory or named pipe is not opened), seeks to
// the keyframe before min(d/2, 1000) ms (0 when the duration d is unknown), decodes to the
// first frame at or past that time (the last one when the stream ends first) and scales it
// to at most kVideoThumbMaxWidth wide, with the sample aspect ratio applied.
VideoGrab grabVideoFrame(const QString& sourcePath, const VideoGrabControl& control);

// Where in a clip of durationMs (<= 0: unknown) the grab takes its frame.
qint64 videoGrabPositionMs(qint64 durationMs);

// The thumbnail's size for a frame of width x height with the sample aspect ratio
// sarNum:sarDen (0 or less: square pixels): the display width, at most kVideoThumbMaxWidth,
// with the height scaled alike and rounded to the nearest pixel (halves up).
QSize videoThumbSize(int width, int height, int sarNum, int sarDen);

// FFmpeg calls made on the application's main thread since the process started.
int videoGrabsOnMainThread();

} // namespace ryx
