#pragma once

#include "model/service/Slide.h"

#include <QList>
#include <QString>

#include <optional>

// ChordPro and plain lyric text: directive lines in curly braces, inline chords in square
// brackets, or plain lines. Never fails: every text gives a title and at least one slide.
// Pure and safe on any thread.
namespace ryx {

struct ChordProSong {
    // The last title directive's value, or "Imported Song" when the text has none.
    QString title;
    // One text slide per stanza in text order, or a single blank slide; never empty.
    QList<Slide> slides;
};

// One recognised directive line.
struct ChordProDirective {
    enum class Kind { Title = 0, SectionStart = 1, SectionEnd = 2, Other = 3 };

    Kind kind = Kind::Other;
    // Title: the trimmed text after the first colon; SectionStart: the section word;
    // empty otherwise.
    QString value;
    // SectionStart only, when the directive carries a non-empty text after its colon.
    std::optional<QString> label;
};

// Only section directives cut stanzas; blank lines, comments and other directives do not.
// Chords are always removed.
ChordProSong parseChordPro(const QString& text);

// `line` is already trimmed. Empty when the line is no directive ("{...}" whole).
std::optional<ChordProDirective> parseChordProDirective(const QString& line);

// Upper-cases the first character and every one that follows neither a letter nor an
// apostrophe; lower-cases the rest ("pre-chorus" gives "Pre-Chorus").
QString titleCaseWords(const QString& text);

// Removes spaces, tabs and every Space Separator (Zs, such as U+00A0 and U+3000) from both
// ends; other characters, control characters included, stay.
QString trimLyricSpace(const QString& text);

} // namespace ryx
