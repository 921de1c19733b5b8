#pragma once

#include <QString>

namespace ryx {

// What the song bank recognised in a window of audio; an empty id means nothing.
struct AcousticMatch {
    QString id;
    QString title;
    QString reserved;
    double positionSeconds = 0.0; // song time at the end of the window
    int votes = 0;
    double confidence = 0.0;
};

} // namespace ryx
