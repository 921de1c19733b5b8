#pragma once

#include "model/media/MediaFit.h"

#include <QRect>
#include <QSize>

namespace ryx {

// Where a decoded video frame lands on the 1920 x 1080 program canvas for its fit:
// stretched over it, covering it (fill, tile) or inside it (fit, blurred fill), centred.
QRect programFrameRect(const QSize& frame, MediaFit fit);

} // namespace ryx
