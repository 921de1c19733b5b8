#pragma once

#include <QList>
#include <QtGlobal>

namespace ryx {

// One mark on the learn-timing timeline. A clip has no end of its own: it reaches to the
// start of the next clip in start order, the last one to the end of the timeline.
struct TimingClip {
    int slide = 0;      // position in the cue's arranged enabled slides, from 0
    double start = 0.0; // seconds from the start of the recording
    qint64 id = 0;      // identity within the dialog, for selection and dragging

    friend bool operator==(const TimingClip&, const TimingClip&) = default;
};

using TimingClips = QList<TimingClip>;

} // namespace ryx
