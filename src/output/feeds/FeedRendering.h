#pragma once

#include "output/feeds/FeedRenderState.h"
#include "output/feeds/FeedSnapshot.h"
#include "output/feeds/FrameInfo.h"

#include <QImage>
#include <QSize>

// The picture of a published output, drawn from its snapshot like an output window draws
// it: media and slide in the screen's theme, a crossfade on every change on air, then the
// lower thirds, the quick message, the logo and the countdown. Any thread.
namespace ryx {

inline constexpr int kFeedCanvasWidth = 1920;
inline constexpr int kFeedCanvasHeight = 1080;

// A 1920x1080 premultiplied frame; advances the output's crossfade in state.
QImage renderFeedSnapshot(const FeedSnapshot& snapshot, FeedRenderState& state);

// The frame as its sink takes it: fitted into the preferred size when the sink has one
// that differs (centred, on transparent with an alpha mode, else on black), then straight
// ARGB32 unless the output asks for premultiplied alpha.
QImage frameForSink(const QImage& frame, const QSize& preferredSize, FrameInfo info);

} // namespace ryx
