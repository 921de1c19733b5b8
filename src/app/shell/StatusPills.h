#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

// The small rounded status pills of the main window's top bar and what makes some of them
// buttons.
namespace ryx {

// A plain widget of height 18 with a horizontal row of small labels; its look comes from
// the style sheet by object name.
QWidget* makePill(const QString& objectName);

// Turns a widget into a button without making it one: a release over the widget runs
// onClick, a double click runs onDoubleClick. An event is consumed only when the callback
// it would run exists, so the press and everything else reach the widget as before.
class PillClick : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    std::function<void()> onClick;
    std::function<void()> onDoubleClick;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Installs a PillClick owned by the widget, gives the widget the pointing hand and returns
// the filter for its callbacks.
PillClick* installPillClick(QWidget* widget);

// The dot in the colour (alpha first) and the text label in white at the opacity (0..1).
void setPillTint(QLabel* dot, QLabel* text, const QColor& colour, double textOpacity);

} // namespace ryx
