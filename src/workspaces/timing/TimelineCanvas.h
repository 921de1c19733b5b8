#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class QMouseEvent;
class QPaintEvent;

namespace ryx {

class LearnTimingDialog;

// "m:ss" of the seconds rounded to whole seconds, minutes not wrapped into hours: 0:00, 3:07,
// 12:45. Negative and non-finite inputs read as 0:00.
QString formatTimelineTime(double seconds);

// The learn-timing dialog's timeline: a ruler, one clip per mark laid out by its start, and the
// recogniser's playhead. A click selects a clip, a drag moves it, and a drag on a clip's right
// edge moves the start of the clip after it. It holds no clips of its own: it reads and edits
// the dialog's clips, selection and history, and keeps no cached geometry, so undo and redo
// need no notification.
class TimelineCanvas : public QWidget {
public:
    static constexpr double kMinPixelsPerSecond = 4.0;
    static constexpr double kMaxPixelsPerSecond = 48.0;
    static constexpr double kInitialPixelsPerSecond = 12.0;

    // Geometry, y downwards.
    static constexpr int kRulerBaseline = 14;
    static constexpr int kRulerTop = 26;
    static constexpr int kRulerHeight = 140;
    static constexpr int kBandTop = 34;
    static constexpr int kBandBottom = 166;
    static constexpr int kClipTop = 40;
    static constexpr int kClipHeight = 120;
    static constexpr int kPlayheadHeight = 166;
    static constexpr int kMinClipWidth = 4;
    static constexpr int kTrimHandleWidth = 6;
    static constexpr int kEdgeGrabWidth = 7;
    static constexpr int kWidthBeyondTimeline = 40;
    // Clips wider than this show their slide's text.
    static constexpr double kTextWiderThan = 46.0;

    // Built with mouse tracking, a minimum height of 186 and a transparent background.
    explicit TimelineCanvas(LearnTimingDialog* dialog, QWidget* parent = nullptr);
    ~TimelineCanvas() override;

    double pixelsPerSecond() const { return m_pixelsPerSecond; }
    // Kept within kMinPixelsPerSecond..kMaxPixelsPerSecond; applies the minimum width and
    // repaints.
    void setPixelsPerSecond(double pixelsPerSecond);

    // The greater of 360 s and the latest clip start, plus 30 s.
    double timelineSeconds() const;
    // int(timelineSeconds × pixelsPerSecond) + 40.
    int minimumCanvasWidth() const;
    // Sets minimumCanvasWidth as the minimum width; the dialog calls it after every refresh.
    void applyMinimumWidth();

    // The index in start order of the clip under a point, or -1. *onRightEdge (may be null) is
    // true on the last 7 pixels of a clip that is not the last one.
    int clipAt(QPoint point, bool* onRightEdge = nullptr) const;

    // The 100-ms tick: reads the dialog's playhead once and repaints only the strips of the old
    // and the new playhead.
    void updatePlayhead();
    // The playhead read by the last tick, -1 when none is drawn.
    double playheadSeconds() const { return m_playheadSeconds; }
    // The area the playhead at x pixels paints, line and knob with antialiasing.
    static QRect playheadStrip(int x);

    qint64 dragClipId() const { return m_dragClipId; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int playheadX() const;

    LearnTimingDialog* m_dialog = nullptr;
    double m_pixelsPerSecond = kInitialPixelsPerSecond;
    qint64 m_dragClipId = -1;
    double m_pressStart = 0.0;
    int m_pressX = 0;
    bool m_dragMoved = false;
    double m_playheadSeconds = -1.0;
};

} // namespace ryx
