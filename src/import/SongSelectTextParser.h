#pragma once

#include "model/service/Song.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace ryx {

// Lyric text as copied from SongSelect: a title, section headings, lyric lines and a
// footer that starts at a "CCLI Song #" line. Pure; safe on any thread.
class SongSelectTextParser
{
public:
    struct Result {
        // False until a song with at least one section was read.
        bool ok = false;
        // "no lyrics in it" when the text held no section, else empty.
        QString error;
        // Title, artist, ccli, copyright and sections filled; arrangement left empty.
        Song song;
        // The footer's copyright lines in order; their join is the song's copyright.
        QStringList copyrightLines;
    };

    // A CCLI song-number line and a SongSelect or CCLI licence mention somewhere in the
    // text (case-insensitive, unanchored).
    static bool looksLikeSongSelect(const QString& text);

    static Result parse(const QString& text);

    // The heading table's name for a heading word (case and dashes ignored); other words
    // lower-cased, dashes as spaces, first character upper-cased.
    static QString canonicalSectionName(const QString& word);

    // A whole trimmed line that is a heading: group 1 the word, group 2 the optional number.
    static const QRegularExpression& sectionLabelPattern();
    // A line starting a footer: group 1 the song's CCLI number.
    static const QRegularExpression& ccliSongNumberPattern();
};

// The SongSelect search-results address for a query, fully encoded.
QString songSelectSearchUrl(const QString& query);

} // namespace ryx
