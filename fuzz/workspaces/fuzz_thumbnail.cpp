// Feeds random and mutated clip bytes, as a file on disk, through one grab with a short
// time-out, and checks what a grab promises: a frame at most 640 wide and not empty, and a
// duration that is never negative.
#include "common/FuzzCheck.h"
#include "workspaces/mediatray/VideoFrameGrab.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" {
#include <libavutil/log.h>
}

using ryx::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("clip.mp4"));
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_QUIET);
        return true;
    }();
    (void)quiet;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    ryx::VideoGrabControl control;
    control.timeoutMs = 250;
    const ryx::VideoGrab grab = ryx::grabVideoFrame(path, control);
    check(grab.opened);
    check(grab.durationMs >= 0);
    if (!grab.image.isNull()) {
        check(grab.image.width() >= 1 && grab.image.width() <= ryx::kVideoThumbMaxWidth);
        check(grab.image.height() >= 1);
    }
    return 0;
}
