#pragma once

#include <QFrame>

#include <functional>

class QMouseEvent;

namespace ryx::detail {

// A frame that acts on a left-button release inside itself, as a button does: pressing,
// dragging off and letting go cancels. Other buttons, press, double click and keys do
// nothing. The handler may rebuild the grid the card sits in: the card is then only
// scheduled for deletion, so it outlives the call.
class ClickCard : public QFrame {
public:
    using QFrame::QFrame;
    ~ClickCard() override;

    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace ryx::detail
