#pragma once

#include "model/media/MediaFit.h"

#include <QString>

namespace ryx {

// The background layer behind the slides. Never stored; the default is the cleared value.
struct BackgroundMedia {
    QString url; // empty: no background
    bool isVideo = false;
    MediaFit fit = MediaFit::Fill;
    bool loops = true;
    bool muted = true;
};

} // namespace ryx
