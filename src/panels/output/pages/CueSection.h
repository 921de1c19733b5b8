#pragma once

#include <QString>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QSlider;

namespace ryx {

class KelvaneEngine;
struct Cue;

// The CUE panel page: the live cue's title and, for a song, how its lyrics are
// presented (slide cuts or scrolling) and the engine's one scroll speed. The controls stay
// while the live cue and its mode stay, so the speed slider can be dragged although every
// step it takes comes back as a live change. GUI thread only.
class CueSection : public QWidget {
    Q_OBJECT

public:
    explicit CueSection(KelvaneEngine* engine, QWidget* parent = nullptr);

    // Brings the page up to date with the live cue and the scroll speed.
    void refresh();

private:
    // What the content box was last built for.
    struct Shape {
        bool built = false;
        bool live = false;
        QString cueId;
        bool song = false;
        bool scrolling = false;
        bool operator==(const Shape&) const = default;
    };

    static Shape shapeOf(const Cue* cue);
    void rebuild(const Cue* cue);
    void addModeRow(const Cue& cue);
    void addSpeedRows();
    // The built controls shown with the engine's values; the slider is left alone while held.
    void showValues(const Cue* cue);

    KelvaneEngine* m_engine = nullptr;
    QWidget* m_content = nullptr;
    Shape m_shape;
    QLabel* m_title = nullptr;
    QButtonGroup* m_modeGroup = nullptr;
    QSlider* m_speedSlider = nullptr;
    QLabel* m_speedLabel = nullptr;
};

// "auto" for a slider at 0, else its value in tenths as "%.1f l/s".
void setScrollSpeedLabel(const QSlider* slider, QLabel* label);

} // namespace ryx
