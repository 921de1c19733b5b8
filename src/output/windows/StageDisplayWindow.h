#pragma once

#include "model/media/MediaFit.h"
#include "model/screens/StageLayout.h"
#include "model/screens/StageObjectSource.h"
#include "model/service/Slide.h"
#include "render/slides/QuickMessageCard.h"
#include "render/stage/StageLayoutPainting.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>

class QScreen;

namespace ryx {

class KelvaneEngine;

// The confidence display for the people on stage: a frameless full-screen window that
// paints the stage layout with the live values, or the live media picture over the whole
// window, under the quick message and the countdown. Repaints on engine changes, on decoder
// frames while shown, and once a second for its clock. Holds a keep-awake reason while
// shown. GUI thread only.
class StageDisplayWindow : public QWidget {
    Q_OBJECT

public:
    explicit StageDisplayWindow(KelvaneEngine* engine, QWidget* parent = nullptr);
    ~StageDisplayWindow() override;

    // Places the window on the screen, or on the display the settings choose when null,
    // and shows it full screen.
    void showOnDisplay(QScreen* screen);
    void reloadLayout();
    bool isPlaced() const { return m_placed; }

    // What a linked element of the layout shows.
    QString textForSource(StageObjectSource source) const;
    QPixmap pixmapForSource(StageObjectSource source);

    const StageLayout& layout() const { return m_layout; }
    int thumbnailCacheSize() const { return int(m_slideMediaCache.size()); }
    int slidePictureCacheSize() const { return int(m_currentSlideCache.size()); }

signals:
    void assignedDisplayMissing(const QString& displayName);
    // The window closed itself (Escape) or was closed; it is no longer placed.
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void syncLiveVideo();
    void prepareProgramFrame();
    void dropProgramFrame();
    const QImage& programFrame();
    void clearCaches();
    QString keepAwakeReason() const;
    QString stageMessage() const;
    bool countdownOnStage() const;
    std::optional<Slide> nextSlide() const;
    // The live media slide's picture for this window size; empty for any other slide.
    QString currentSlideKey() const;
    QSize slidePictureBox() const;
    QPixmap currentSlidePixmap();
    // True while the live image slide's picture has not been read yet but is on its way.
    bool slidePictureAwaited() const;
    void rememberShown(const QPixmap& pixmap, const QImage& image, const QRectF& target);
    // True when a video frame or the live slide's picture, as last shown, is drawn over
    // the whole window.
    bool slideMediaCovers() const;
    StageLayoutSnapshot layoutSnapshot(const QSize& logical, qreal ratio);
    void prepareLayoutPicture();
    const QImage& layoutPicture(bool mayWait);

    KelvaneEngine* m_engine = nullptr;
    StageLayout m_layout;
    QImage m_liveVideoFrame;
    MediaFit m_liveVideoFit = MediaFit::Fill;
    QImage m_backgroundFrame;
    MediaFit m_backgroundFit = MediaFit::Fill;
    // What the window last showed whole under the message and the countdown, at the size
    // it was shown at: it stays up while the live image slide's picture is first read, so
    // the layout never flashes in between. Neither picture set: black.
    struct ShownPicture {
        bool valid = false;
        QSize window;
        QPixmap pixmap;
        QImage image;
        QRectF target;
    };
    ShownPicture m_shown;
    QImage m_heldProgramFrame; // the last one shown, up while the next is drawn
    quint64 m_programGeneration = 0;
    bool m_programPending = false; // drawn ahead, not handed over yet
    QImage m_programFrame; // the mirrored program, until the live slide or a theme changes
    QuickMessageCard m_messageCard;
    // The layout with its values as last drawn whole, and the key of what it shows; while
    // the next one is drawn in a worker this one stays up.
    QImage m_layoutPicture;
    QByteArray m_layoutKey;
    QByteArray m_wantedLayoutKey;
    quint64 m_layoutSerial = 0;
    QHash<QString, QPixmap> m_slideMediaCache;
    QHash<QString, QPixmap> m_currentSlideCache;
    QTimer m_clockTimer;
    bool m_placed = false;
};

} // namespace ryx
