#pragma once

#include "output/windows/LiveCanvasFeed.h"

#include "model/media/MediaFit.h"
#include "model/service/Slide.h"
#include "model/screens/Layer.h"
#include "output/grade/WallSlice.h"

#include <QImage>
#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QAudioOutput;
class QScreen;

namespace ryx {

class KelvaneEngine;
class OutputGradeEffect;
class OverlayCompositor;
class SlideCanvasWidget;
struct Theme;

// The audience-facing picture of one output: the live slide with the live video or the
// background media behind it in a slide canvas, the screen's scene, the quick message and
// the branding layer stacked above, all under the output's grade, corner pin and wall
// slice. It follows the engine and the setting buses, picks its display from the
// settings, keeps the machine awake while it is full screen and takes the operator's
// transport keys. Created hidden; closing hides it. GUI thread only.
class LiveOutputWindow : public QWidget {
    Q_OBJECT

public:
    explicit LiveOutputWindow(KelvaneEngine* engine, QWidget* parent = nullptr,
                              const QString& outputId = QStringLiteral("audience"));
    ~LiveOutputWindow() override;

    // On `screen`, or on the display the settings choose when it is null.
    void showOnDisplay(QScreen* screen);
    void setWallSlice(const WallSlice& slice);
    WallSlice wallSlice() const { return m_wallSlice; } // as last handed, valid or not
    bool isPlaced() const { return m_placed; }

    QString outputId() const { return m_outputId; }
    // The screen whose picture this output carries; a mirror carries its origin's screen.
    QString screenIdForOutput() const;
    // "output:<output id>:<this window in hex>".
    QString keepAwakeReason() const;

public slots:
    void refreshFromEngine();

signals:
    void assignedDisplayMissing(const QString& displayName);
    // The window closed itself (Escape) or was closed; it is no longer placed.
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    LayerSet visibleLayers(const QString& screenId) const;
    bool mediaHidden(LayerSet layers) const;
    void onLiveVideoFrame(const QImage& image, MediaFit fit);
    void onBackgroundFrame(const QImage& image, MediaFit fit);
    void syncCrossfade();
    // Hand the canvas what it does not show already.
    void refreshOverlayObjects();
    void refreshLaneMessages();
    void applyOutputConfig();
    void applyAudioRoute();
    void raiseLayers();
    void setKeepAwakeHeld(bool held);

    KelvaneEngine* m_engine = nullptr;
    QString m_outputId;
    QWidget* m_container = nullptr;
    SlideCanvasWidget* m_canvas = nullptr;
    OutputGradeEffect* m_gradeEffect = nullptr;
    OverlayCompositor* m_sceneLayer = nullptr;
    OverlayCompositor* m_messageLayer = nullptr;
    OverlayCompositor* m_brandingLayer = nullptr;
    QPointer<QAudioOutput> m_liveVideoAudio;
    int m_lastChangeSerial = 0;
    LiveCanvasFeed m_feed;
    bool m_showingLiveVideo = false;
    bool m_placed = false;
    // Whether the settings asked for a window when this window was last placed: a change
    // of the setting switches the window, a settings save that keeps it leaves the window
    // as the operator left it.
    bool m_shownWindowed = false;
    WallSlice m_wallSlice;
    bool m_holdsKeepAwake = false;
};

} // namespace ryx
