#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// Where wrapped text breaks. The fit decides the size and so the number of lines; which
// blanks a paragraph breaks at is left open, and a greedy fill leaves a lone word on the
// last line far too often for a lyric sung from the screen.
namespace ryx {

// The lines the platform's word-wrapping layout breaks the text into (after blanks and
// after hyphens), trailing blanks dropped.
QStringList platformLines(const QFont& font, const QString& text, double width);

// The text with every paragraph that the platform wraps at `width` broken by hand into the
// same number of lines, at the blanks that make those lines the most even. A paragraph that
// fits on one line, has more than a few dozen words, or cannot be evened out at blanks alone
// stays as it is.
QString balanceLineBreaks(const QFont& font, const QString& text, double width);

} // namespace ryx
