#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QToolButton;
class QWidget;

namespace ryx {

// What sets one detection banner's strip apart from the other's. Texts come translated by
// the banner, in its own context.
struct SuggestionStripLook {
    QString name; // the banner's object name, which its style sheet addresses
    QString bottomRule; // the CSS border along the bottom
    int verticalMargin = 8;
    QString caption;
    QString captionColor;
    QString textName;
    bool wrapText = false;
    QString actionName;
    QString actionText;
    QFont actionFont;
    QString dismissName;
    QString dismissTip;
    // Clicking a button leaves the keyboard focus where it was.
    bool keepFocus = false;
};

// The parts a banner wires up; the strip owns none of their behaviour.
struct SuggestionStrip {
    QLabel* text = nullptr;
    QToolButton* action = nullptr;
    QToolButton* dismiss = nullptr;
};

// Lays the banner out as the dark strip both detection banners share: a music note, the
// spaced caption over the text, the action pill and the dismiss cross.
SuggestionStrip buildSuggestionStrip(QWidget* banner, const SuggestionStripLook& look);

} // namespace ryx
