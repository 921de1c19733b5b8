#pragma once

#include "output/windows/LiveCanvasFeed.h"

#include "model/media/MediaFit.h"
#include "model/service/Slide.h"
#include "model/theme/Theme.h"

#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace ryx {

class AudioTransportBar;
class KelvaneEngine;
class OverlayCompositor;
class SlideCanvasWidget;
class VideoTransportRow;

// The PROGRAM tile of the output panel: a live preview of what the program screen shows
// (its theme and the audience's hidden layers, the live video and background media
// frames, lower thirds and the quick message over it), a LIVE / IDLE header, the live
// video's transport row, the cue-audio strip and the live cue's title.
//
// Labels follow every refresh at once; the canvas and overlay work of all refreshes in one
// event-loop pass runs once, in a queued pass, so a burst of engine signals paints the
// preview once. The canvas is given a slide or theme only when it differs from the one it
// shows, and the slide again on a new live change, so a refresh never replays the slide's
// entrance and a move of the live slide always does. GUI thread only.
class ProgramTile : public QWidget {
    Q_OBJECT

public:
    explicit ProgramTile(KelvaneEngine* engine, QWidget* parent = nullptr);

    // The tile's share of the panel's refreshProgram: writes the layout-spy record, updates
    // header, title, transport and, once per event-loop pass, canvas and overlay.
    void refreshProgram();
    SlideCanvasWidget* programCanvas() const;

    OverlayCompositor* programOverlay() const { return m_overlay; }
    VideoTransportRow* videoTransport() const { return m_transport; }
    QLabel* statusDot() const { return m_statusDot; }
    QLabel* statusCaption() const { return m_statusCaption; }
    QLabel* emptyHint() const { return m_emptyHint; }
    QLabel* liveTitle() const { return m_title; }

    // Frames of the live video (primary decoder) and of the background media (secondary).
    void showProgramVideoFrame(const QImage& frame, ryx::MediaFit fit);
    void showProgramMediaFrame(const QImage& frame, ryx::MediaFit fit);
    void refreshVideoTransport();
    // Queue the overlay's scene or message for the next pass.
    void refreshProgramOverlay();
    void refreshProgramMessage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader(QVBoxLayout* tileLayout);
    void syncProgramCrossfade();
    void schedulePass();
    void runPass();
    void updateCanvas();
    void applyOverlayObjects();
    void applyMessage();
    Slide previewedSlide(const QString& screenId) const;
    void giveBackgroundImage(const QImage& frame, MediaFit fit);
    void dropBackgroundImage();
    void giveMediaFrame(const QImage& frame, MediaFit fit);
    void dropMediaFrame();
    void updateLabels();
    void elideTitle();

    KelvaneEngine* m_engine = nullptr;
    SlideCanvasWidget* m_canvas = nullptr;
    OverlayCompositor* m_overlay = nullptr;
    int m_lastLiveChange = -1;
    QLabel* m_emptyHint = nullptr;
    QLabel* m_statusDot = nullptr;
    QLabel* m_statusCaption = nullptr;
    QLabel* m_title = nullptr;
    QString m_fullTitle;
    VideoTransportRow* m_transport = nullptr;
    AudioTransportBar* m_audioBar = nullptr;

    // What the canvas was given last, so that a refresh hands over only what changed.
    Slide m_emptySlide;
    LiveCanvasFeed m_feed;
    qint64 m_backgroundKey = 0; // cacheKey of the live video frame shown, 0 for none
    MediaFit m_backgroundFit = MediaFit::Fill;
    qint64 m_mediaKey = 0;      // the same for the background media frame
    MediaFit m_mediaFit = MediaFit::Fill;
    bool m_showingLiveVideo = false;

    bool m_passQueued = false;
    bool m_canvasDirty = false;
    bool m_overlayDirty = false;
    bool m_messageDirty = false;
};

} // namespace ryx
