#pragma once

#include <QList>
#include <QWidget>

class QToolButton;

namespace ryx {

// FOLLOW / SUGGEST / HOLD in the top status bar. It shows the detection controller's follow
// mode (0 follow, 1 suggest, 2 hold) and asks for a new one; it never changes the mode itself.
class DetectionFollowControl : public QWidget {
    Q_OBJECT

public:
    explicit DetectionFollowControl(QWidget* parent = nullptr);

    // Checks that segment alone without emitting; outside 0..2 leaves all three unchecked.
    void setMode(int mode);

signals:
    // A segment was clicked; it is checked already. The checked one emits again.
    void modeRequested(int mode);

private:
    QList<QToolButton*> m_segments; // index = mode
};

} // namespace ryx
