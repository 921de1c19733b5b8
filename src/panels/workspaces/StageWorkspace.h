#pragma once

#include "model/service/Slide.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QPixmap>
#include <QWidget>

#include <optional>

class QLabel;
class QListWidget;
class QStackedLayout;

namespace ryx {

class KelvaneEngine;
class SlideCanvasWidget;
struct Theme;

// The "Stage" page: what is on air. A header names the live cue, its section and the
// place in the cue; the canvas shows the live slide over the live video and background
// media; the NEXT bar says what follows; a strip of every slide of the live cue takes a
// clicked slide live. Keeps no state beyond its widgets and what they last showed.
class StageWorkspace : public QWidget
{
    Q_OBJECT

public:
    explicit StageWorkspace(KelvaneEngine* engine, QWidget* parent = nullptr);
    ~StageWorkspace() override;

private:
    void refresh();
    void refreshCanvas();
    void refreshTexts();
    void rebuildSlideStrip();
    void applyLiveVideoFrame(const QImage& frame, MediaFit fit);
    void clearLiveVideoFrame();
    // Once per event-loop pass however many pictures arrive.
    void scheduleStripRebuild();

    KelvaneEngine* m_engine = nullptr;
    SlideCanvasWidget* m_canvas = nullptr;
    QStackedLayout* m_stack = nullptr;
    QWidget* m_placeholder = nullptr;
    QListWidget* m_slideStrip = nullptr;
    QLabel* m_kindIcon = nullptr;
    QLabel* m_cueTitle = nullptr;
    QLabel* m_sectionCaption = nullptr;
    QLabel* m_counter = nullptr;
    QLabel* m_nextText = nullptr;
    QLabel* m_nextCue = nullptr;
    QString m_idleCounterStyle;

    // What the canvas was last given, so that a refresh for an unrelated change restarts
    // no entrance animation.
    std::optional<Slide> m_shownSlide;
    std::optional<QJsonObject> m_shownTheme;
    bool m_liveFrameShown = false;
    // The strip's pictures of the last rebuild, for the theme and pixel ratio they were
    // drawn with: a slide step redraws only the two tiles whose live state changed.
    QHash<QByteArray, QPixmap> m_stripPixmaps;
    QJsonObject m_stripTheme;
    qreal m_stripRatio = 0;
    bool m_stripRebuildPending = false;
};

} // namespace ryx
