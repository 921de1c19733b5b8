#pragma once

#include <QImage>
#include <QtGlobal>

namespace ryx {

// What one output's renders carry from frame to frame: the crossfade from the picture
// shown before the latest change on air. Touched by one render at a time.
struct FeedRenderState {
    qint32 revision = -1; // the engine's change serial at the last render
    QImage lastFrame;     // the composed slide picture, without the overlays
    QImage fadeFrom;      // null while no fade runs
    QImage scratch;
    qint64 fadeStartMs = 0;
    qint32 fadeMs = 0;
};

} // namespace ryx
