#pragma once

#include "model/media/MediaFit.h"
#include "model/service/Slide.h"
#include "model/theme/Theme.h"
#include "render/slides/SlideLayerCache.h"

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include <functional>

class QTimer;

namespace ryx {

// One slide with its theme as a 16:9 picture centred in the widget, optionally over a
// backdrop picture (a video or background-media frame), with a crossfade from the picture
// shown before, the theme objects' build animations and a highlight frame. Its owner feeds
// it everything; it reads no engine state.
class SlideCanvasWidget : public QWidget
{
    Q_OBJECT

public:
    using Clock = std::function<qint64()>;

    explicit SlideCanvasWidget(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    int heightForWidth(int w) const override;
    bool hasHeightForWidth() const override;

    void setSlide(const Slide& slide);
    void setTheme(const Theme& theme);
    void setBackgroundImage(const QImage& image, MediaFit fit);
    void clearBackgroundImage();
    void setMediaFrame(const QImage& image, MediaFit fit);
    void clearMediaFrame();
    void setBackgroundColor(const QColor& color);
    void setMotionEnabled(bool enabled);
    // Slide layers drawn in a worker: until a new slide's layers are drawn the canvas
    // shows the last whole picture and repaints once they are; a canvas with nothing
    // shown yet draws at once. Off by default: every paint shows the present slide.
    void setDrawsAhead(bool drawsAhead);
    void setHighlighted(bool highlighted);
    // Time source of crossfades in ms since the epoch; empty means the system clock.
    void setClock(Clock clock);

    // Fades from the picture shown now; call before changing slide, theme or pictures.
    void beginCrossfade(qint64 startMs, int durationMs);

    // Opacity of the picture being faded out at the clock's present time, 0..1.
    double outgoingOpacity() const;
    // The 16:9 picture's place in the widget.
    QRect targetRect() const;
    // Device pixels of the full-slide render for the present size and pixel ratio: never
    // below the 1920 x 1080 canvas, never above four times it.
    QSize renderSize() const;
    // True while drawing ahead and the present slide's layers are not handed over yet.
    bool layersPending() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 now() const;
    QSize deviceSize(const QRectF& rect) const;
    // The current picture into rect; deviceScale is the target's device pixels per unit.
    void composeFrame(QPainter& painter, const QRectF& rect, qreal deviceScale);
    const QImage& settledSlideFrame(QSize renderSize);
    SlideLayerParams settledParams(QSize renderSize) const;
    SlideLayerParams textLayerParams() const;
    // The kept layer into `slot`; drawing ahead, `held` while it is drawn elsewhere.
    const QImage& keptLayer(const SlideLayerParams& params, QImage& slot, const QImage& held);
    // Asks the worker for the layer, handed into `slot`; true when it was drawn already.
    bool requestLayer(const SlideLayerParams& params, QImage& slot);
    // The layer's key, built once per slide or theme change and size: while a layer is
    // drawn, every paint asks for it again.
    const QByteArray& layerKey(const SlideLayerParams& params);
    bool motionRunning() const;
    void startMotion();
    void motionTick();
    void fadeTick();
    void dropTextLayers();
    void prepareLayers();
    bool overBackdrop() const;
    bool paintOpaqueFrame(QPainter& painter);

    Slide m_slide;
    Theme m_theme;
    QColor m_backgroundColor{0, 0, 0};
    QImage m_backgroundImage;
    MediaFit m_backgroundFit = MediaFit::Fit;
    QImage m_mediaFrame;
    MediaFit m_mediaFit = MediaFit::Fill;
    QImage m_textLayerCache;
    // The whole slide at rest, rendered at one device size; dropped with the text layer.
    QImage m_settledFrameCache;
    // The layers last shown, kept on screen while the next ones are drawn ahead.
    QImage m_heldTextLayer;
    QImage m_heldSettledFrame;
    quint64 m_layerGeneration = 0;
    struct LayerKey {
        quint64 generation = 0;
        QSize size;
        QByteArray key; // empty: none built yet
    };
    LayerKey m_textLayerKey;   // the text layer's
    LayerKey m_settledFrameKey; // the whole slide's
    bool m_drawsAhead = false;
    QImage m_outgoing;
    QImage m_composedCache;
    qint64 m_fadeStartMs = 0;
    int m_fadeDurationMs = 0;
    QTimer* m_fadeTimer = nullptr;
    bool m_motionEnabled = false;
    QElapsedTimer m_motionClock;
    QTimer* m_motionTimer = nullptr;
    Clock m_clock;
    bool m_highlighted = false;
};

} // namespace ryx
