#pragma once

#include <QWidget>

class QScreen;

namespace ryx {

// A full-screen card of seven colour bars over 70 % of the height, and grey, black and grey
// blocks below, for checking a display's colours and edges. Behaves as every flash card
// (IdentifyCard.h): on top, never focused, transparent for the mouse.
class TestPatternCard : public QWidget {
public:
    explicit TestPatternCard(QScreen* screen);
    ~TestPatternCard() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A test-pattern card on that display for 3 s, or on every connected display for null.
void showTestPatterns(QScreen* screen);

} // namespace ryx
