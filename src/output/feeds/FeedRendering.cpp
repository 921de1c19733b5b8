/*
 * Draws an output's frame in two stages: media and slide make a base picture that is crossfaded
 * with the one before, then scene, quick message, logo and countdown are painted on a copy and so
 * take no part in the fade. FeedRenderState carries the last base picture and the running fade
 * between calls, so one output's frames must be rendered in order. frameForSink is a separate last
 * step that adapts the finished frame to its sink.
 */
#include "output/feeds/FeedRendering.h"

#include "output/overlays/LogoOverlay.h"
#include "render/scene/ScenePainter.h"
#include "render/slides/QuickMessageCard.h"
#include "render/slides/SlideRenderer.h"

#include <QPainter>

#include <algorithm>

namespace ryx {

namespace {

const QRect kCanvas(0, 0, kFeedCanvasWidth, kFeedCanvasHeight);

QImage canvasImage(bool transparent)
{
    QImage image(kCanvas.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(transparent ? Qt::transparent : Qt::black);
    return image;
}

void paintMedia(QPainter& painter, const QImage& frame, MediaFit fit)
{
    QRect target = kCanvas;
    if (fit != MediaFit::Stretch) {
        const Qt::AspectRatioMode mode = fit == MediaFit::Fill || fit == MediaFit::Tile
                                             ? Qt::KeepAspectRatioByExpanding
                                             : Qt::KeepAspectRatio;
        // A 1440x1080 frame kept whole stays that size at x = (1920 - 1440) / 2 = 240. Expanded it
        // becomes 1920x1440 at y = -180, and the clip cuts off what overhangs.
        const QSize scaled = frame.size().scaled(kCanvas.size(), mode);
        target = QRect((kCanvas.width() - scaled.width()) / 2, (kCanvas.height() - scaled.height()) / 2,
                       scaled.width(), scaled.height());
    }
    painter.save();
    painter.setClipRect(kCanvas);
    painter.drawImage(target, frame);
    painter.restore();
}

// Slow at both ends: 0.25 gives 0.0625, 0.5 gives 0.5 and 0.75 gives 0.9375.
double easeInOutCubic(double t)
{
    if (t < 0.5)
        return 4 * t * t * t;
    const double u = 2 - 2 * t;
    return 1 - u * u * u / 2;
}

// The output's new base picture faded in over the one shown before, alpha included.
QImage crossfaded(const QImage& base, const FeedSnapshot& snapshot, FeedRenderState& state)
{
    // Whether to fade is decided once per change. Without an earlier picture, or when the first
    // render comes too late, say 600 ms into a 500 ms transition, the new picture shows at once.
    if (state.revision != snapshot.serial) {
        state.revision = snapshot.serial;
        const qint32 length = snapshot.transitionMs;
        if (length > 0 && !state.lastFrame.isNull() && snapshot.nowMs - snapshot.changeStartMs < length) {
            // During a running fade lastFrame is the blended picture, so a second change fades on
            // from what was showing instead of jumping.
            state.fadeFrom = state.lastFrame;
            state.fadeStartMs = snapshot.changeStartMs;
            state.fadeMs = length;
        } else {
            state.fadeFrom = QImage();
        }
    }
    if (state.fadeFrom.isNull())
        return base;
    const double t = state.fadeMs < 1
                         ? 1
                         : std::clamp(double(snapshot.nowMs - state.fadeStartMs) / state.fadeMs, 0.0, 1.0);
    if (t >= 1) {
        // A null fadeFrom marks the fade as over; later frames return the base untouched until the
        // serial changes.
        state.fadeFrom = QImage();
        state.scratch = QImage();
        return base;
    }
    const double e = easeInOutCubic(t);
    if (state.scratch.size() != kCanvas.size())
        state.scratch = QImage(kCanvas.size(), QImage::Format_ARGB32_Premultiplied);
    // Source mode with an opacity mixes in what the target already holds, so both targets must
    // start transparent to get exactly the weighted picture.
    state.scratch.fill(Qt::transparent);
    {
        QPainter p(&state.scratch);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setOpacity(1 - e);
        p.drawImage(kCanvas, state.fadeFrom);
    }
    QImage composed = canvasImage(true);
    QPainter p(&composed);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setOpacity(e);
    p.drawImage(0, 0, base);
    // Adding the two weighted pictures keeps opaque areas opaque: at e = 0.25 the alphas are 0.25
    // and 0.75, which sum to 1. Drawing one over the other would let the background through in
    // mid-fade.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.setOpacity(1);
    p.drawImage(0, 0, state.scratch);
    return composed;
}

} // namespace

QImage renderFeedSnapshot(const FeedSnapshot& snapshot, FeedRenderState& state)
{
    QImage base = canvasImage(snapshot.alpha);
    if (!snapshot.blank) {
        QPainter painter(&base);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (snapshot.media && !snapshot.mediaFrame.isNull())
            paintMedia(painter, snapshot.mediaFrame, snapshot.mediaFit);
        painter.setRenderHint(QPainter::Antialiasing);
        paintSlide(painter, snapshot.slideToPaint, snapshot.theme, snapshot.background, -1);
    }

    // Blank snapshots pass through here too, so clearing the output can fade like any other
    // change.
    state.lastFrame = crossfaded(base, snapshot, state);
    // The overlays go on a copy so that lastFrame keeps the slide picture alone.
    QImage result = state.lastFrame.copy();

    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // None of the overlays below looks at snapshot.blank, so they are painted over a cleared
    // picture as well.
    const QRectF canvas(kCanvas);
    if (snapshot.drawScene && !snapshot.scene.isEmpty() && !sceneFinished(snapshot.scene, snapshot.nowMs))
        paintScene(painter, canvas, snapshot.scene, snapshot.nowMs);
    if (snapshot.messages)
        paintKeptQuickMessage(painter, canvas, snapshot.quickMessage);
    paintLogoOverlay(painter, canvas);
    if (snapshot.countdown)
        paintCountdown(painter, canvas, *snapshot.countdown, snapshot.wallClock, snapshot.timerStyle);
    return result;
}

QImage frameForSink(const QImage& frame, const QSize& preferredSize, FrameInfo info)
{
    QImage out = frame;
    if (preferredSize.isValid() && !frame.isNull() && preferredSize != frame.size()) {
        out = QImage(preferredSize, QImage::Format_ARGB32_Premultiplied);
        out.fill(info.hasAlphaMode ? Qt::transparent : Qt::black);
        // A 1920x1080 frame for a 1280x1024 sink becomes 1280x720 at y = (1024 - 720) / 2 = 152,
        // with bars above and below.
        const QSize scaled = frame.size().scaled(preferredSize, Qt::KeepAspectRatio);
        QPainter painter(&out);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect((preferredSize.width() - scaled.width()) / 2,
                                (preferredSize.height() - scaled.height()) / 2, scaled.width(), scaled.height()),
                          frame);
    }
    // An output without an alpha mode is converted too, since isPremultiplied needs the mode to be
    // set.
    if (!info.isPremultiplied() && !out.isNull() && out.format() != QImage::Format_ARGB32)
        out = out.convertToFormat(QImage::Format_ARGB32);
    return out;
}

} // namespace ryx
