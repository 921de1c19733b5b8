#pragma once

#include <QString>
#include <QStringList>

namespace ryx {

// What a reader's words ask of the live passage.
enum class VerseNavIntent { None = 0, Next = 1, Previous = 2 };

// Lower case, U+0027 for apostrophes, everything else but letters and digits a space,
// "lets " written "let's ", white space collapsed and trimmed.
QString normalizeVerseNavText(const QString& text);

// The fixed phrase lists, lower case with U+0027 apostrophes; built once, never changed.
const QStringList& nextVersePhrases();
const QStringList& previousVersePhrases();
// Words about the verse being read; they outrank both step lists.
const QStringList& sameVersePhrases();

// Plain substring search of the normalised text: same-verse phrases first, then previous,
// then next; the first hit decides.
VerseNavIntent verseNavIntent(const QString& text);

} // namespace ryx
