#pragma once

#include <QColor>
#include <QString>

class QFrame;
class QLabel;
class QLayout;
class QWidget;

// The caption, hairline and icon label the main-window panels share, and the emptier they
// rebuild their rows with. Each factory returns a widget without a parent; the layout it
// goes into takes ownership. GUI thread only.
namespace ryx {

// monoFont at the pixel size, letter spacing in absolute pixels except for right-to-left
// languages, the colour written alpha first. The text is shown as plain text: captions
// carry titles and section names from outside.
QLabel* makePanelCaption(const QString& text, int pixelSize, double letterSpacing, const QColor& color,
                         bool wordWrap);
// A 1 px high rule in #2a2a2a that stretches with its layout.
QFrame* makePanelRule();
// A label showing the tinted symbol icon; an unknown name shows nothing.
QLabel* makeIconLabel(const QString& iconName, const QColor& color, int logicalSize);

// Sets the style sheet only when it differs: setting one restyles the widget, even when
// the text is the same.
void setStyleSheetIfChanged(QWidget* widget, const QString& style);

// Empties the layout, nested layouts included, and leaves it ready to refill. Widgets are
// hidden at once but deleted later, so a row may call this from its own click handler.
void clearLayout(QLayout* layout);

} // namespace ryx
