#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace ryx {

struct Song;

// What the LIBRARY search compares, kept per song by id and revision so that a keystroke
// folds nothing but the query: the lower-cased title and artist and the folded lyric
// lines. A query that holds the last one (typed on from it) only looks again at the last
// matches, and the last few results are kept, so erasing back to one costs nothing.
// Matches, order and hits are exactly those of searchSongs. GUI thread only.
class SongSearchCache {
public:
    struct Entry {
        QString id;
        int rev = 0;
        QString title;
        QString artist;
        QString titleLower;
        QString artistLower;
        QStringList lines;       // trimmed, sections in order
        QString folded;          // the folded lines, one after the other
        QList<qsizetype> starts; // where each folded line begins in `folded`
        QList<qsizetype> ends;   // and where it ends
    };
    struct Match {
        int entry = -1; // index into entries()
        QString hit;
    };

    // Brings the cache to the songs as they stand, in their order: an entry whose id and
    // revision are unchanged is kept, any other is made anew, a song gone is dropped.
    // Returns true when anything changed.
    bool sync(const QList<Song>& songs);
    // The songs the text finds, in library order, as of the last sync.
    QList<Match> search(const QString& text);

    const QList<Entry>& entries() const { return m_entries; }

private:
    static Entry makeEntry(const Song& song);
    static QString lyricHit(const Entry& entry, const QString& needle);

    QList<Entry> m_entries;
    struct Result {
        QString query;
        QString needle;
        QList<Match> matches;
    };
    static constexpr qsizetype kKeptResults = 8;

    // The last results, the latest first; emptied by every change of the songs.
    QList<Result> m_results;
};

} // namespace ryx
