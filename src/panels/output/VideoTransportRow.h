#pragma once

#include <QString>
#include <QWidget>

class QBoxLayout;
class QLabel;
class QSlider;
class QToolButton;

namespace ryx {

class KelvaneEngine;

// One transport button: a 26 x 22 tile with a 13 px icon, appended to `row` unstretched.
QToolButton* makeTransportButton(QBoxLayout* row, const QString& iconName, const QString& toolTip);
// "m:ss" of whole seconds, minutes not wrapped into hours; negative reads as 0:00.
QString formatMinutesSeconds(qint64 ms);

// The row under the program preview that drives the live video: play/pause, elapsed time,
// scrub slider, remaining time, the output volume as five dots, loop and mute. It reads
// the engine's video state and asks the live-video playout through the engine's request
// signals; the slider works in thousandths of the duration. GUI thread only.
class VideoTransportRow : public QWidget {
    Q_OBJECT

public:
    explicit VideoTransportRow(KelvaneEngine* engine, QWidget* parent = nullptr);

    // Icons, position, times and dots from the engine; the position stays put while the
    // operator holds the slider.
    void refresh();

    QToolButton* playPauseButton() const { return m_playPause; }
    QToolButton* loopButton() const { return m_loop; }
    QToolButton* muteButton() const { return m_mute; }
    QSlider* scrubSlider() const { return m_slider; }
    QLabel* elapsedLabel() const { return m_elapsed; }
    QLabel* remainingLabel() const { return m_remaining; }
    QWidget* levelWidget() const { return m_level; }
    bool isScrubbing() const { return m_scrubbing; }

signals:
    // Loop or mute changed the live slide; the tile shows the result.
    void refreshRequested();

private:
    KelvaneEngine* m_engine = nullptr;
    QToolButton* m_playPause = nullptr;
    QToolButton* m_loop = nullptr;
    QToolButton* m_mute = nullptr;
    QWidget* m_level = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_elapsed = nullptr;
    QLabel* m_remaining = nullptr;
    bool m_scrubbing = false;
};

} // namespace ryx
