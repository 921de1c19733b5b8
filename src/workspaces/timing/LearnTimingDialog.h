#pragma once

#include "model/service/Slide.h"
#include "workspaces/timing/TimingClip.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace ryx {

class KelvaneEngine;
class SongRecognizer;
class TimelineCanvas;
struct Cue;

// Captures when each slide of a song's recording starts: Space drops a clip for the next
// unplaced slide at the recogniser's playhead, the timeline moves and trims them, and Save
// stores them in start order as the song's learned timing. Cancel stores nothing.
class LearnTimingDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHistoryLimit = 100;
    static constexpr double kZoomStep = 1.4;

    // The recogniser may be null: marks are then spaced a second after the latest clip.
    LearnTimingDialog(KelvaneEngine* engine, SongRecognizer* recognizer, const QString& cueId,
                      QWidget* parent = nullptr);
    ~LearnTimingDialog() override;

    void markNextSlide();
    void deleteSelectedClip();
    void reset();
    void undo();
    void redo();
    void zoomOut();
    void zoomIn();
    void save();
    // Records the clip list before a change; keeps at most kHistoryLimit lists and empties redo.
    void pushUndo();
    void refresh();
    // The lowest slide position without a clip, or -1.
    int nextUnplacedSlide() const;
    QString slideText(int position) const;
    TimingClips sortedClips() const;
    // The 100-ms status tick: dot, status text and the canvas's playhead.
    void updatePlayhead();

    // Seconds into the recording now, or -1 without a playhead. Built from the recogniser;
    // tests replace it.
    double playheadPosition() const;
    void setPositionFunction(std::function<double()> position);

    // The canvas reads and edits these directly.
    TimingClips& clips() { return m_clips; }
    const TimingClips& clips() const { return m_clips; }
    qint64 selectedClipId() const { return m_selectedClipId; }
    void setSelectedClipId(qint64 id) { m_selectedClipId = id; }

    QString timingKey() const { return m_timingKey; }
    qsizetype undoDepth() const { return m_undoStack.size(); }
    qsizetype redoDepth() const { return m_redoStack.size(); }
    TimelineCanvas* canvas() const { return m_canvas; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The last cue with the id in the running order now, or null: looked up at every use,
    // so a cue removed meanwhile simply has no slides.
    const Cue* findCue() const;
    QList<Slide> cueSlides() const;
    void applyZoom(double pixelsPerSecond);
    void rebuildSlideList(const QList<Slide>& slides, int next);
    // A cue changed elsewhere while open (a song saved from a phone or another window gets
    // new slides): each mark moves to its slide's new position, found by id or content;
    // marks whose slide is gone drop out, with a notice.
    void followCue();

    KelvaneEngine* m_engine = nullptr;
    SongRecognizer* m_recognizer = nullptr;
    QString m_cueId;
    QList<Slide> m_seenSlides; // the cue's slides the marks' positions count over
    QString m_timingKey;
    TimingClips m_clips;
    QList<TimingClips> m_undoStack;
    QList<TimingClips> m_redoStack;
    qint64 m_nextClipId = 1;
    qint64 m_selectedClipId = -1;
    std::function<double()> m_position;

    TimelineCanvas* m_canvas = nullptr;
    QScrollArea* m_slideScroll = nullptr;
    QWidget* m_slideList = nullptr;
    QVBoxLayout* m_slideLayout = nullptr;
    QLabel* m_countCaption = nullptr;
    QLabel* m_statusDot = nullptr;
    QLabel* m_statusText = nullptr;
    QLabel* m_zoomCaption = nullptr;
    QLabel* m_notice = nullptr;
    QPushButton* m_markButton = nullptr;
    QToolButton* m_undoButton = nullptr;
    QToolButton* m_redoButton = nullptr;
    QPushButton* m_zoomOutButton = nullptr;
    QPushButton* m_zoomInButton = nullptr;
    QPushButton* m_resetButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QTimer* m_tick = nullptr;
};

} // namespace ryx
