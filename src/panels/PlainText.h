#pragma once

#include <QString>

class QLabel;

// Outside text (titles, artists, lyrics, notes, plan, lower-third, preset and scene names)
// is shown as typed: never read as markup, never losing an "&" to a shortcut letter.
namespace ryx {

// Shows the text on the label as plain text; a label otherwise guesses markup from "<".
void setPlainLabelText(QLabel* label, const QString& text);
// The text as a tooltip, which Qt reads as markup when it looks like some: escaped and
// marked as markup, so it shows literally either way. Empty stays empty (no tooltip).
QString plainToolTip(const QString& text);
// The same where the tip is read back as it was written (an item's tooltip role): the text
// itself unless Qt would take it for markup, then as plainToolTip.
QString literalToolTip(const QString& text);
// The text as a button, menu entry or tab label, where "&" marks the shortcut letter:
// every "&" doubled, so "Tea & Coffee" shows as typed and binds no Alt key.
QString mnemonicSafe(const QString& text);
// The first `length` characters of the text on one line, breaks and tabs as spaces, an
// ellipsis marking a cut: what a one-line label elides, without shaping a pasted page.
QString oneLinePrefix(const QString& text, qsizetype length);

} // namespace ryx
