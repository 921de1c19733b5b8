#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QScreen;

namespace ryx {

// A black full-screen card on one display with a big text, a subtitle and a detail line,
// centred one above the other. It never takes the keyboard focus and lets every mouse event
// pass, so the window that flashed it stays in control.
class IdentifyCard : public QWidget {
public:
    IdentifyCard(QScreen* screen, const QString& bigText, const QString& subtitle, const QString& detail,
                 const QColor& bigColour);
    ~IdentifyCard() override;
};

// What every flash card shares: a frameless tool window on top, on exactly that display's
// geometry, deleted on close, transparent for the mouse, shown without activation. It
// closes at once when its display goes, rather than move to another and mislabel it.
void prepareFlashCard(QWidget* card, QScreen* screen);
// Shows and raises the card and closes it (which deletes it) 3000 ms later.
void showCardBriefly(QWidget* card);

// A numbered card on every connected display, the primary's number in red.
void identifyScreens();
// "AUDIENCE" and "STAGE" cards on the displays those roles are assigned to; numbers on
// every display when neither is connected.
void identifyOutputs();

} // namespace ryx
