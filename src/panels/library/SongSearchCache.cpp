#include "panels/library/SongSearchCache.h"

#include "model/service/Song.h"
#include "panels/library/LibrarySearch.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace ryx {

SongSearchCache::Entry SongSearchCache::makeEntry(const Song& song)
{
    Entry entry;
    entry.id = song.id;
    entry.rev = song.rev;
    entry.title = song.title;
    entry.artist = song.artist;
    entry.titleLower = song.title.toLower();
    entry.artistLower = song.artist.toLower();
    qsizetype lines = 0, units = 0;
    for (const SongSection& section : song.sections) {
        lines += section.lines.size();
        for (const QString& line : section.lines)
            units += line.size() + 1;
    }
    entry.starts.reserve(lines);
    entry.ends.reserve(lines);
    entry.lines.reserve(lines);
    entry.folded.reserve(units);
    for (const SongSection& section : song.sections) {
        for (const QString& line : section.lines) {
            entry.starts.append(entry.folded.size());
            appendFoldedForSearch(entry.folded, line);
            entry.ends.append(entry.folded.size());
            // The separator only keeps lines apart for reading; a hit is checked against
            // its line's bounds, so no query can join two lines whatever it holds.
            entry.folded.append(u'\n');
            entry.lines.append(line.trimmed());
        }
    }
    entry.folded.squeeze();
    return entry;
}

bool SongSearchCache::sync(const QList<Song>& songs)
{
    const qsizetype count = songs.size();
    bool same = count == m_entries.size();
    for (qsizetype i = 0; same && i < count; ++i)
        same = m_entries.at(i).id == songs.at(i).id && m_entries.at(i).rev == songs.at(i).rev;
    if (same)
        return false;

    // An id held twice keeps no entry: which copy an entry came from is not known.
    QHash<QString, qsizetype> old;
    QSet<QString> twice;
    old.reserve(m_entries.size());
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (old.contains(m_entries.at(i).id))
            twice.insert(m_entries.at(i).id);
        old.insert(m_entries.at(i).id, i);
    }
    for (const QString& id : std::as_const(twice))
        old.remove(id);
    QList<Entry> entries;
    entries.reserve(count);
    for (const Song& song : songs) {
        const auto found = old.constFind(song.id);
        if (found != old.cend() && m_entries.at(*found).rev == song.rev)
            entries.append(std::move(m_entries[*found]));
        else
            entries.append(makeEntry(song));
        // A library holding one id twice reuses the entry once and makes the next.
        if (found != old.cend())
            old.erase(found);
    }
    m_entries = std::move(entries);
    m_results.clear();
    return true;
}

QString SongSearchCache::lyricHit(const Entry& entry, const QString& needle)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype at = entry.folded.indexOf(needle, from);
        if (at < 0)
            return {};
        const auto line = std::upper_bound(entry.starts.cbegin(), entry.starts.cend(), at) - entry.starts.cbegin() - 1;
        if (at + needle.size() <= entry.ends.at(line))
            return entry.lines.at(line);
        // Any later start in this line runs past its end as well.
        if (line + 1 >= entry.starts.size())
            return {};
        from = entry.starts.at(line + 1);
    }
}

QList<SongSearchCache::Match> SongSearchCache::search(const QString& text)
{
    const QString query = libraryQuery(text);
    QList<Match> matches;
    if (query.isEmpty()) {
        matches.reserve(m_entries.size());
        for (int i = 0; i < int(m_entries.size()); ++i)
            matches.append(Match{i, {}});
        return matches;
    }
    for (qsizetype i = 0; i < m_results.size(); ++i) {
        if (m_results.at(i).query == query) {
            m_results.move(i, 0);
            return m_results.first().matches;
        }
    }

    // Whatever holds this query holds an earlier one too, so only that one's matches can
    // match; with an empty folded query there were no lyric matches to narrow from.
    const QString needle = foldForSearch(query.trimmed());
    const Result* narrower = nullptr;
    for (const Result& result : std::as_const(m_results)) {
        if (!result.needle.isEmpty() && query.contains(result.query) && needle.contains(result.needle)
            && (!narrower || result.matches.size() < narrower->matches.size()))
            narrower = &result;
    }
    const auto test = [&](int i) {
        const Entry& entry = m_entries.at(i);
        if (entry.titleLower.contains(query)) {
            matches.append(Match{i, {}});
            return;
        }
        QString hit = needle.isEmpty() ? QString() : lyricHit(entry, needle);
        if (!hit.isEmpty() || entry.artistLower.contains(query))
            matches.append(Match{i, std::move(hit)});
    };
    if (narrower) {
        for (const Match& earlier : narrower->matches)
            test(earlier.entry);
    } else {
        for (int i = 0; i < int(m_entries.size()); ++i)
            test(i);
    }
    if (m_results.size() >= kKeptResults)
        m_results.removeLast();
    m_results.prepend(Result{query, needle, matches});
    return matches;
}

} // namespace ryx
