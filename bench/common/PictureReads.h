#pragma once

#include "engine/media/SlideMediaPictures.h"
#include "render/slides/SlideLayerCache.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace ryx::bench {

// Runs events until the slide pictures' reads and their notice are over and the drawings
// asked for ahead are handed over, so that none of them lands in the next timed step.
// Ten seconds at most: a read that never ends shows as a slow figure, not a hung run.
inline void letPictureReadsEnd()
{
    const QDeadlineTimer deadline(10'000);
    SlideMediaPictures* pictures = SlideMediaPictures::shared();
    for (;;) {
        finishPreparedSlideLayers();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents();
        if (!pictures || !pictures->busy() || deadline.hasExpired())
            return;
        QThread::msleep(2);
    }
}

} // namespace ryx::bench
