#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QSlider;
class QTimer;
class QToolButton;

namespace ryx {

// The strip under the output panel that shows the playout's item: title, play/pause,
// elapsed time, position slider, remaining time and stop. It follows the playout by
// itself and is hidden while there is no item. GUI thread only.
class AudioTransportBar : public QWidget {
    Q_OBJECT

public:
    explicit AudioTransportBar(QWidget* parent = nullptr);

    // "m:ss" of whole seconds, minutes not wrapped into hours; negative reads as 0:00.
    static QString formatTime(double seconds);

private:
    QToolButton* makeButton(const QString& iconName, const QString& toolTip);
    void refresh();

    QLabel* m_title = nullptr;
    QToolButton* m_playPause = nullptr;
    QLabel* m_elapsed = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_remaining = nullptr;
    QToolButton* m_stop = nullptr;
    QTimer* m_timer = nullptr;
    bool m_dragging = false;
};

} // namespace ryx
