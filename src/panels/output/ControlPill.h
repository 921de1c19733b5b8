#pragma once

#include <QSize>
#include <QString>

class QFont;
class QToolButton;

namespace ryx {

// The size of a small pill: the text's advance rounded up plus twice padX, by the font's
// height rounded up plus twice padY, with the font's fractional metrics.
QSize pillSize(const QFont& font, const QString& text, int padX, int padY);

// A parentless pill button "CtlPill" (the application style sheet draws it) in monoFont
// at the pixel size with the letter spacing, of fixed pillSize; not checkable.
QToolButton* ctlPill(const QString& text, int pixelSize, double letterSpacing, int padX, int padY);

} // namespace ryx
