#pragma once

#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>

class QFrame;
class QGridLayout;
class QLabel;
class QToolButton;

namespace ryx {

class KelvaneEngine;
class ElidedLabel;
class SlideCanvasWidget;
struct Slide;

// The Cue Plan page of the centre stage: the service's controls (on air, hold, end), the
// previous, live and next slides, a sheet of the live cue's slides to mark and take live,
// the next thing coming up, and a pill that arms an automatic start. Everything it shows is
// read from the engine and redrawn on its signals; it keeps only the PVW mark. Every action
// is one engine call. Rebuilt widgets are hidden and deleted later, so a rebuild may start
// from a tile's own click, button or menu.
class CuePlanWorkspace : public QWidget {
    Q_OBJECT

public:
    explicit CuePlanWorkspace(KelvaneEngine* engine, QWidget* parent = nullptr);
    ~CuePlanWorkspace() override;

    // The local time the countdown and the schedule dialog read; replaceable so that a test
    // can drive time.
    std::function<QDateTime()> clock;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a slide step needs of one run-sheet tile to restyle it without a rebuild.
    struct TileView {
        QFrame* tile = nullptr;
        QFrame* accent = nullptr;
        QLabel* badge = nullptr;
        QString color; // the section colour, #AARRGGBB
    };

    void rebuild();
    void onLiveChanged();
    void updateItemCount();
    void updateStrip();
    void updateNextUp();
    void updateStatusPill();
    void updateServiceButtons();
    void updateScheduleButton();
    void openScheduleDialog();

    // The run sheet.
    void rebuildRunSheet();
    void restyleRunSheet();
    void addRunTile(QGridLayout* grid, int position, const Slide& slide, const QString& themeId);
    void styleTile(TileView& view, int position) const;
    void markPreview(int position);
    void takeLive(int position);
    void showSlideTriggerMenu(const QString& slideId, const QString& currentTrigger, const QPoint& globalPos);

    KelvaneEngine* engine = nullptr;
    int previewSlide = -1;
    QWidget* runSheetBody = nullptr;
    QLabel* statusDot = nullptr;
    QLabel* statusText = nullptr;
    QWidget* statusPill = nullptr;
    QLabel* itemCountLabel = nullptr;
    QWidget* nextUpBar = nullptr;
    QLabel* nextUpCaption = nullptr;
    ElidedLabel* nextUpText = nullptr;
    QWidget* slideStrip = nullptr;
    SlideCanvasWidget* prevCanvas = nullptr;
    SlideCanvasWidget* nowCanvas = nullptr;
    SlideCanvasWidget* nextCanvas = nullptr;
    QFrame* prevFrame = nullptr;
    QFrame* nextFrame = nullptr;
    QToolButton* goOnAirButton = nullptr;
    QToolButton* holdButton = nullptr;
    QToolButton* endButton = nullptr;
    QToolButton* schedulePill = nullptr;

    // What the run sheet was built from: a slide step within these keeps its tiles.
    int sheetCueIndex = -1;
    QString sheetCueId;
    QList<Slide> sheetSlides;
    QList<TileView> tiles;
};

// One tile of the PREV / NOW / NEXT strip: a 128 x 72 frame holding a slide canvas on the
// engine's active theme, with its title under it; NOW has the red border and a LIVE tag.
QWidget* makeSlideStripTile(KelvaneEngine* engine, const QString& title, bool isNow, SlideCanvasWidget** canvas,
                            QFrame** frame = nullptr);

} // namespace ryx
