/*
 * Setters store what they are given, drop the pictures it makes stale and ask for a repaint, and
 * paintEvent then draws from kept layers. A backdrop decides which layer is used: without one the
 * whole slide with its own background, over one a transparent overlay. Layers are either taken at
 * paint time or, drawing ahead, handed over later by a callback. A generation number raised by
 * dropTextLayers ties keys and callbacks to the present slide and theme. Crossfades blend a
 * snapshot over the new picture, so beginCrossfade has to run before the setters; builds run on a
 * timer of their own and bypass the kept layers.
 */
#include "render/canvas/SlideCanvasWidget.h"

#include "model/theme/BuiltInThemes.h"
#include "render/slides/ContentTemplatePicking.h"
#include "render/slides/SlideLayerCache.h"
#include "render/slides/SlideRenderer.h"

#include <QDateTime>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace ryx {

namespace {

constexpr int kTickMs = 16;
constexpr QSize kCanvas(1920, 1080);
constexpr QSize kLargestRender(7680, 4320);

Slide blankSlide()
{
    Slide slide;
    slide.kind = SlideKind::Blank;
    return slide;
}

int roundedDevicePixels(double value)
{
    const double r = std::round(value);
    // Negated so that NaN, which compares false with everything, also ends here together with
    // values too large for an int; converting either would be undefined.
    if (!(r < double(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    return r > 0 ? int(r) : 0;
}

// Both halves meet at 0.5 with the value 0.5. A quarter of the way in gives 4 * 0.25³ = 0.0625,
// three quarters gives 1 - 0.5³ / 2 = 0.9375.
double easeInOutCubic(double p)
{
    if (p < 0.5)
        return 4 * p * p * p;
    const double f = 2 - 2 * p;
    return 1 - f * f * f / 2;
}

// Tile is drawn as fill and blur fill as fit: this widget neither repeats nor blurs.
void drawFitted(QPainter& painter, const QRect& rect, const QImage& image, MediaFit fit)
{
    if (image.isNull() || image.size().isEmpty() || rect.isEmpty())
        return;
    const int iw = image.width();
    const int ih = image.height();
    switch (fit) {
    case MediaFit::Fill:
    case MediaFit::Tile: {
        const QSize scaled = image.size().scaled(rect.size(), Qt::KeepAspectRatioByExpanding);
        if (scaled.isEmpty())
            return;
        // The centred part of the image that stays visible once it covers rect, mapped back to
        // image pixels. A 1000 x 1000 image in a 1920 x 1080 rect scales to 1920 x 1920, so the
        // source starts at y = 420 * 1000 / 1920 = 218 and is 1000 x 562.
        const QRect source((scaled.width() - rect.width()) / 2 * iw / scaled.width(),
                           (scaled.height() - rect.height()) / 2 * ih / scaled.height(),
                           rect.width() * iw / scaled.width(), rect.height() * ih / scaled.height());
        painter.drawImage(rect, image, source);
        return;
    }
    case MediaFit::Stretch:
        painter.drawImage(rect, image);
        return;
    // Everything else is shown whole and centred, leaving the rest of rect untouched: 1000 x 1000
    // in 1920 x 1080 becomes 1080 x 1080, 420 from the left.
    default: {
        const QSize scaled = image.size().scaled(rect.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRect(rect.x() + (rect.width() - scaled.width()) / 2,
                                rect.y() + (rect.height() - scaled.height()) / 2, scaled.width(), scaled.height()),
                          image);
        return;
    }
    }
}

// The latest end of a build among the objects that draw the slide; nothing without builds.
std::optional<qint64> buildsEndMs(const Theme& theme, const Slide& slide)
{
    std::optional<qint64> end;
    const QList<ThemeObject> objects = contentTemplateObjects(theme, slide);
    for (const ThemeObject& object : objects) {
        if (object.buildStyle == BuildStyle::None)
            continue;
        // Builds of 300 ms after a delay of 500 and of 600 ms without delay end at 800. A build
        // that ends at 0 still gives a value, which callers tell apart from having no builds.
        end = std::max(end.value_or(0), qint64(object.buildDurationMs) + object.buildDelayMs);
    }
    return end;
}

} // namespace

SlideCanvasWidget::SlideCanvasWidget(QWidget* parent)
    : QWidget(parent)
    , m_slide(blankSlide())
{
    const QList<Theme> themes = builtInThemes();
    if (!themes.isEmpty())
        m_theme = themes.first();
    setMinimumSize(160, 90);
    // Qt no longer clears the widget before painting, so paintEvent has to cover every pixel
    // itself, with the background fill or with a frame as large as the widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize SlideCanvasWidget::sizeHint() const
{
    return {384, 216};
}

int SlideCanvasWidget::heightForWidth(int w) const
{
    return w * 9 / 16;
}

bool SlideCanvasWidget::hasHeightForWidth() const
{
    return true;
}

void SlideCanvasWidget::setSlide(const Slide& slide)
{
    m_slide = slide;
    // Comes before prepareLayers: the raised generation makes layerKey build a key from the new
    // slide, and a hand-over still under way for the old one is ignored.
    dropTextLayers();
    m_composedCache = QImage();
    if (m_motionEnabled)
        startMotion();
    prepareLayers();
    // Drawing ahead, the last picture stays as it is until the new one is handed over.
    if (!layersPending())
        update();
}

// Unlike setSlide this does not restart the build clock, so builds in progress go on from where
// they are, with the new theme's objects.
void SlideCanvasWidget::setTheme(const Theme& theme)
{
    m_theme = theme;
    dropTextLayers();
    m_composedCache = QImage();
    prepareLayers();
    if (!layersPending())
        update();
}

bool SlideCanvasWidget::overBackdrop() const
{
    return !m_backgroundImage.isNull() || !m_mediaFrame.isNull();
}

void SlideCanvasWidget::setBackgroundImage(const QImage& image, MediaFit fit)
{
    const bool had = overBackdrop();
    m_backgroundImage = image;
    m_backgroundFit = fit;
    m_composedCache = QImage();
    // Only gaining or losing the backdrop switches between the two kinds of layer. The next frame
    // of a running video leaves the overlay valid, so nothing is asked for again.
    if (had != overBackdrop())
        prepareLayers();
    update();
}

void SlideCanvasWidget::clearBackgroundImage()
{
    const bool had = overBackdrop();
    m_backgroundImage = QImage();
    m_composedCache = QImage();
    if (had != overBackdrop())
        prepareLayers();
    update();
}

void SlideCanvasWidget::setMediaFrame(const QImage& image, MediaFit fit)
{
    const bool had = overBackdrop();
    m_mediaFrame = image;
    m_mediaFit = fit;
    m_composedCache = QImage();
    if (had != overBackdrop())
        prepareLayers();
    update();
}

void SlideCanvasWidget::clearMediaFrame()
{
    if (m_mediaFrame.isNull())
        return;
    const bool had = overBackdrop();
    m_mediaFrame = QImage();
    m_composedCache = QImage();
    if (had != overBackdrop())
        prepareLayers();
    update();
}

void SlideCanvasWidget::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    m_composedCache = QImage();
    update();
}

void SlideCanvasWidget::setDrawsAhead(bool drawsAhead)
{
    m_drawsAhead = drawsAhead;
}

void SlideCanvasWidget::setMotionEnabled(bool enabled)
{
    // Enabling takes effect with the next setSlide, which starts the clock. Disabling makes
    // motionRunning false at once, and the timer stops at its next tick.
    m_motionEnabled = enabled;
}

void SlideCanvasWidget::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    update();
}

void SlideCanvasWidget::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

qint64 SlideCanvasWidget::now() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

QRect SlideCanvasWidget::targetRect() const
{
    // A 1000 x 1000 widget gets a 1000 x 562 picture at y = 219; paintEvent fills the bars with
    // the background colour.
    const QSize scaled = kCanvas.scaled(size(), Qt::KeepAspectRatio);
    return {(width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled.width(), scaled.height()};
}

QSize SlideCanvasWidget::deviceSize(const QRectF& rect) const
{
    const qreal ratio = devicePixelRatioF();
    return {roundedDevicePixels(rect.width() * ratio), roundedDevicePixels(rect.height() * ratio)};
}

QSize SlideCanvasWidget::renderSize() const
{
    const QSize d = deviceSize(targetRect());
    // An 800 x 450 widget at a pixel ratio of 1.5 needs 1200 x 675 and is still rendered at 1920 x
    // 1080, then scaled down when drawn; 2560 x 1440 at a ratio of 2 is rendered at its full 5120
    // x 2880.
    return {std::clamp(d.width(), kCanvas.width(), kLargestRender.width()),
            std::clamp(d.height(), kCanvas.height(), kLargestRender.height())};
}

bool SlideCanvasWidget::motionRunning() const
{
    return m_motionEnabled && m_motionTimer && m_motionTimer->isActive();
}

// An empty slot leaves the held picture alone, so after two quick slide changes the last finished
// layer is still there to show.
void SlideCanvasWidget::dropTextLayers()
{
    // What was shown stays until the next slide's layers are drawn.
    if (!m_settledFrameCache.isNull())
        m_heldSettledFrame = m_settledFrameCache;
    if (!m_textLayerCache.isNull())
        m_heldTextLayer = m_textLayerCache;
    m_textLayerCache = QImage();
    m_settledFrameCache = QImage();
    ++m_layerGeneration;
}

SlideLayerParams SlideCanvasWidget::settledParams(QSize renderSize) const
{
    return {m_slide, m_theme, renderSize, true, QColor(Qt::transparent)};
}

SlideLayerParams SlideCanvasWidget::textLayerParams() const
{
    // Fixed at the canvas size and stretched when drawn, so resizing the widget does not call for
    // a new overlay.
    return {m_slide, m_theme, kCanvas, false, QColor(Qt::transparent)};
}

const QByteArray& SlideCanvasWidget::layerKey(const SlideLayerParams& params)
{
    // Each kind of layer has its own entry, so switching between them does not discard the other's
    // key. The returned reference is to that entry and changes with its next rebuild.
    LayerKey& kept = params.background ? m_settledFrameKey : m_textLayerKey;
    if (kept.key.isEmpty() || kept.generation != m_layerGeneration || kept.size != params.size)
        kept = {m_layerGeneration, params.size, slideLayerKey(params)};
    return kept.key;
}

bool SlideCanvasWidget::requestLayer(const SlideLayerParams& params, QImage& slot)
{
    const quint64 generation = m_layerGeneration;
    // The slot is remembered by address until the callback runs, so it has to be a member of this
    // widget, not a local.
    QImage* const target = &slot;
    const auto handOver = [this, generation, target](const QImage& image) {
        if (generation != m_layerGeneration)
            return; // a later slide is wanted now
        *target = image;
        // The flattened picture of a running crossfade may have been composed from the held layer
        // and has to be made again.
        m_composedCache = QImage();
        update();
    };
    const QImage drawn = requestSlideLayer(params, layerKey(params), this, handOver);
    if (drawn.isNull())
        return false;
    slot = drawn;
    return true;
}

const QImage& SlideCanvasWidget::keptLayer(const SlideLayerParams& params, QImage& slot, const QImage& held)
{
    // The size is checked because a hand-over compares only the generation: after a resize the
    // slot may hold a layer of the former size, which is asked for again here.
    if (!slot.isNull() && slot.size() == params.size)
        return slot;
    if (!m_drawsAhead) {
        // Shared with every other output and preview showing this slide at this size.
        slot = keptSlideLayer(params, layerKey(params));
        return slot;
    }
    if (requestLayer(params, slot))
        return slot;
    // The last whole picture, until the worker hands over the new one; not after the
    // slide's own builds have played, which showed the new slide already.
    const bool builds = m_motionEnabled && buildsEndMs(m_theme, m_slide);
    if (!held.isNull() && !builds)
        return held;
    slot = keptSlideLayer(params, layerKey(params)); // nothing shown yet to hold
    return slot;
}

const QImage& SlideCanvasWidget::settledSlideFrame(QSize renderSize)
{
    return keptLayer(settledParams(renderSize), m_settledFrameCache, m_heldSettledFrame);
}

bool SlideCanvasWidget::layersPending() const
{
    if (!m_drawsAhead)
        return false;
    // Looks only at whether the slot is filled, not at its size, so a resize alone does not count
    // as pending.
    return overBackdrop() ? m_textLayerCache.isNull() : m_settledFrameCache.isNull();
}

void SlideCanvasWidget::prepareLayers()
{
    // Drawn ahead in a worker, once for every output showing it; a slide with builds
    // plays them frame by frame meanwhile and rests on the layer drawn ahead.
    if (m_drawsAhead) {
        if (overBackdrop())
            requestLayer(textLayerParams(), m_textLayerCache);
        else
            requestLayer(settledParams(renderSize()), m_settledFrameCache);
        return;
    }
    // The same parameters and key that keptLayer uses at the next paint, so that paint asks for
    // the very layer prepared here.
    const SlideLayerParams params = overBackdrop() ? textLayerParams() : settledParams(renderSize());
    prepareSlideLayer(params, layerKey(params));
}

void SlideCanvasWidget::composeFrame(QPainter& painter, const QRectF& rect, qreal deviceScale)
{
    const bool haveBackground = !m_backgroundImage.isNull();
    // A background image takes precedence over the media frame; the two are not combined.
    const QImage& backdrop = haveBackground ? m_backgroundImage : m_mediaFrame;
    const MediaFit fit = haveBackground ? m_backgroundFit : m_mediaFit;
    const bool moving = motionRunning();

    if (backdrop.isNull()) {
        // Callers that draw into an image already measured in device pixels pass a scale of 1;
        // paintEvent passes the widget's pixel ratio. The clamp matches renderSize, so both ask
        // for the same layer.
        const QSize d(roundedDevicePixels(rect.width() * deviceScale), roundedDevicePixels(rect.height() * deviceScale));
        const QSize renderSize(std::clamp(d.width(), kCanvas.width(), kLargestRender.width()),
                               std::clamp(d.height(), kCanvas.height(), kLargestRender.height()));
        if (!moving) {
            painter.drawImage(rect, settledSlideFrame(renderSize));
            return;
        }
        QImage frame(renderSize, QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::transparent);
        {
            // The inner block ends this painter before the frame is drawn. The slide is laid out
            // in 1920 x 1080 units, so a 3840 x 2160 frame is painted at a scale of 2.
            QPainter p(&frame);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.scale(renderSize.width() / double(kCanvas.width()), renderSize.height() / double(kCanvas.height()));
            paintSlide(p, m_slide, m_theme, true, m_motionClock.elapsed());
        }
        painter.drawImage(rect, frame);
        return;
    }

    drawFitted(painter, rect.toRect(), backdrop, fit);
    if (moving && m_motionClock.elapsed() >= 0) {
        painter.drawImage(rect, renderSlideOverlay(m_slide, m_theme, m_motionClock.elapsed()));
        return;
    }
    painter.drawImage(rect, keptLayer(textLayerParams(), m_textLayerCache, m_heldTextLayer));
}

double SlideCanvasWidget::outgoingOpacity() const
{
    if (m_outgoing.isNull() || m_fadeDurationMs <= 0)
        return 0;
    // With a fade of 500 ms, 125 ms in gives p = 0.25 and an opacity of 0.9375, and 250 ms gives
    // 0.5. A start still in the future clamps to 0, so the old picture stays fully opaque until
    // then.
    const double p = std::clamp(double(now() - m_fadeStartMs) / m_fadeDurationMs, 0.0, 1.0);
    if (p >= 1)
        return 0;
    return 1 - easeInOutCubic(p);
}

bool SlideCanvasWidget::paintOpaqueFrame(QPainter& painter)
{
    // The slide at rest covering the whole widget one to one with an opaque background:
    // copied, not blended over a fill it hides anyway (the same pixels, a pass less).
    const QRect target = targetRect();
    if (target != rect() || overBackdrop() || m_highlighted || motionRunning() || outgoingOpacity() > 0)
        return false;
    const QSize size = renderSize();
    // Sizes differ when renderSize had to clamp, for instance for a 1280 x 720 widget; the frame
    // then needs scaling and takes the ordinary path.
    if (size != deviceSize(target) || !slideLayerIsOpaque(settledParams(size)))
        return false;
    const QImage& frame = settledSlideFrame(size);
    if (&frame != &m_settledFrameCache || frame.size() != size)
        return false; // the last picture, held while the new one is drawn: blended as ever
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(target, frame);
    return true;
}

void SlideCanvasWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (paintOpaqueFrame(painter))
        return;
    painter.fillRect(rect(), m_backgroundColor);
    const QRect target = targetRect();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double a = outgoingOpacity();

    // During a fade the incoming picture is flattened once into m_composedCache, so each tick
    // blends two finished images. Running builds change with every tick and are composed directly.
    if (a <= 0 || motionRunning()) {
        composeFrame(painter, target, devicePixelRatioF());
    } else {
        const QSize d = deviceSize(target);
        if (m_composedCache.size() != d && !d.isEmpty()) {
            m_composedCache = QImage(d, QImage::Format_ARGB32_Premultiplied);
            m_composedCache.fill(m_backgroundColor);
            QPainter p(&m_composedCache);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            composeFrame(p, QRectF(QPointF(0, 0), d), 1);
        }
        painter.drawImage(target, m_composedCache);
    }

    if (a > 0) {
        painter.save();
        painter.setOpacity(a);
        painter.drawImage(target, m_outgoing);
        painter.restore();
    }

    if (m_highlighted) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(200, 16, 46, 153), 1));
        painter.drawRoundedRect(QRectF(target).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
}

void SlideCanvasWidget::beginCrossfade(qint64 startMs, int durationMs)
{
    // A fade that is over already, such as one of 500 ms begun 600 ms ago, is not started; the
    // code below then also ends any fade in progress.
    if (durationMs > 0 && now() - startMs < durationMs) {
        QSize d = deviceSize(targetRect());
        if (d.isEmpty())
            d = kCanvas;
        QImage snapshot(d, QImage::Format_ARGB32_Premultiplied);
        snapshot.fill(m_backgroundColor);
        {
            QPainter p(&snapshot);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            const QRectF whole(QPointF(0, 0), d);
            composeFrame(p, whole, 1);
            // A fade interrupted by the next one continues from what was on screen.
            if (const double a = outgoingOpacity(); a > 0) {
                p.setOpacity(a);
                p.drawImage(whole, m_outgoing);
            }
        }
        // Replaced only after the block above, which still draws the previous outgoing picture
        // into the snapshot.
        m_outgoing = snapshot;
        m_composedCache = QImage();
        m_fadeStartMs = startMs;
        m_fadeDurationMs = durationMs;
        if (!m_fadeTimer) {
            m_fadeTimer = new QTimer(this);
            m_fadeTimer->setInterval(kTickMs);
            connect(m_fadeTimer, &QTimer::timeout, this, &SlideCanvasWidget::fadeTick);
        }
        m_fadeTimer->start();
        update();
        return;
    }
    m_outgoing = QImage();
    if (m_fadeTimer)
        m_fadeTimer->stop();
}

void SlideCanvasWidget::fadeTick()
{
    if (outgoingOpacity() <= 0) {
        m_fadeTimer->stop();
        m_outgoing = QImage();
        // Only fades use the flattened picture, so its memory is released with the outgoing one.
        m_composedCache = QImage();
    }
    update();
}


void SlideCanvasWidget::startMotion()
{
    m_motionClock.restart();
    if (!m_motionTimer) {
        m_motionTimer = new QTimer(this);
        m_motionTimer->setInterval(kTickMs);
        connect(m_motionTimer, &QTimer::timeout, this, &SlideCanvasWidget::motionTick);
    }
    // Tests for the presence of a build, not for its length: one ending at 0 ms starts the timer
    // too, and motionTick stops it.
    if (buildsEndMs(m_theme, m_slide))
        m_motionTimer->start();
    else
        m_motionTimer->stop();
}

void SlideCanvasWidget::motionTick()
{
    // Strictly later than the end, so builds lasting 800 ms are still drawn at 800 and stop at the
    // first tick after it. The update below then paints the slide at rest.
    if (!m_motionEnabled || buildsEndMs(m_theme, m_slide).value_or(0) < m_motionClock.elapsed())
        m_motionTimer->stop();
    update();
}

} // namespace ryx
