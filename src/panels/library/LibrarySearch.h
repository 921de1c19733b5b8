#pragma once

#include <QList>
#include <QString>

namespace ryx {

struct Song;

// The text as the lyric search compares it: decomposed, without its non-spacing marks and
// fully case-folded, so "Cafe" and "café" and "STRASSE" and "straße" meet.
QString foldForSearch(const QString& text);
// The same, appended to out.
void appendFoldedForSearch(QString& out, const QString& text);

// The first lyric line, sections in stored order and lines in order, whose folded text
// holds the folded, trimmed query; returned trimmed. Empty when the folded query is empty
// or no line holds it.
QString findLyricHit(const Song& song, const QString& query);

// One song the LIBRARY search lists, with the lyric line shown under it (empty: none).
struct LibraryMatch {
    QString songId;
    QString hit;

    friend bool operator==(const LibraryMatch&, const LibraryMatch&) = default;
};

// The search rule itself on the songs as they stand, in library order. The query is
// trimmed and lower-cased; a song matches on its lower-cased title, then its lower-cased
// artist, then a lyric hit. A title match shows no hit; an empty query lists every song.
QList<LibraryMatch> searchSongs(const QList<Song>& songs, const QString& text);

// The query as titles and artists are compared with it: trimmed, lower-cased.
QString libraryQuery(const QString& text);

} // namespace ryx
