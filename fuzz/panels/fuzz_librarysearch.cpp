// Builds a small library of songs from the bytes (accents written both ways, combining
// marks alone, lone surrogates, "ß", long lines) and runs a sequence of edits of the query
// and of the songs on it. After each step the cached search, narrowed from the last one
// when it can, must list exactly the songs and hits the plain rule gives.
#include "common/FuzzCheck.h"
#include "model/service/Song.h"
#include "panels/library/LibrarySearch.h"
#include "panels/library/SongSearchCache.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <initializer_list>
#include <cstdlib>

using ryx::fuzz::check;

namespace {

// Characters chosen to meet each other under lower-casing, decomposition and folding, as
// UTF-16 code units, so that lone surrogates can be written.
const QList<QString>& pieces()
{
    static const QList<QString> list = [] {
        const std::initializer_list<std::initializer_list<char16_t>> units = {
            {'a'}, {'b'}, {'e'}, {'s'}, {'A'}, {'E'}, {'S'}, {' '}, {0x00E9}, {0x00C9}, {'e', 0x0301},
            {0x0301}, {0x0308}, {0x0327}, {0x00DF}, {0x1E9E}, {'s', 's'}, {0xFB01}, {'f', 'i'}, {0x0130},
            {'i'}, {0x03A3}, {0x03C3}, {0x03C2}, {0x0345}, {0xD800}, {0xDC00}, {0xD801, 0xDC00},
            {0xD801, 0xDC28}, {0xD801}, {0xAC00}, {0x1100, 0x1161}, {0x0149}, {0x212B}, {0x00C5}, {'\t'},
            {'\n'}, {0x00A0}, {0xD834, 0xDD65}, {0xD834, 0xDD67},
        };
        QList<QString> result;
        for (const auto& piece : units)
            result.append(QString(reinterpret_cast<const QChar*>(piece.begin()), qsizetype(piece.size())));
        return result;
    }();
    return list;
}

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool empty() const { return m_at >= m_size; }
    int next() { return m_at < m_size ? m_data[m_at++] : 0; }

    QString text(int maxPieces)
    {
        QString result;
        const int count = next() % (maxPieces + 1);
        for (int i = 0; i < count; ++i) {
            const int byte = next();
            if (byte >= 250 && !result.isEmpty()) {
                if (result.size() < 300)
                    result = result.repeated(2 + byte % 4); // long lines
                continue;
            }
            result.append(pieces().at(byte % pieces().size()));
        }
        return result;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

ryx::Song makeSong(Bytes& bytes, int number)
{
    ryx::Song song(QStringLiteral("song-%1").arg(number));
    song.title = bytes.text(6);
    song.artist = bytes.text(4);
    const int sections = bytes.next() % 3;
    for (int s = 0; s < sections; ++s) {
        ryx::SongSection section(QStringLiteral("sec-%1-%2").arg(number).arg(s));
        const int lines = bytes.next() % 4;
        for (int l = 0; l < lines; ++l)
            section.lines.append(bytes.text(8));
        song.sections.append(section);
    }
    return song;
}

// The fold on its own: no non-spacing mark is left, a letter after the text folds on its
// own (so the shortcuts for ASCII and Latin-1 agree with the general path), and the letters
// that fold to several fold as those several.
void checkFold(const QString& text)
{
    const QString folded = ryx::foldForSearch(text);
    for (qsizetype i = 0; i < folded.size(); ++i) {
        char32_t c = folded.at(i).unicode();
        if (folded.at(i).isHighSurrogate() && i + 1 < folded.size() && folded.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(folded.at(i), folded.at(++i));
        check(QChar::category(c) != QChar::Mark_NonSpacing);
    }
    check(ryx::foldForSearch(text + QChar(0x00E9)) == folded + u'e');
    // Beyond Latin-1 the text takes the general path, whatever it took before.
    check(ryx::foldForSearch(text + QChar(0x0100)) == folded + u'a');
    QString spelled = text;
    spelled.replace(QChar(0x00DF), QStringLiteral("ss")).replace(QChar(0x1E9E), QStringLiteral("SS"));
    spelled.replace(QChar(0xFB01), QStringLiteral("fi")).replace(QChar(0x0130), QStringLiteral("I"));
    check(ryx::foldForSearch(spelled) == folded);
}

void compare(ryx::SongSearchCache& cache, const QList<ryx::Song>& songs, const QString& query)
{
    checkFold(query);
    cache.sync(songs);
    const QList<ryx::LibraryMatch> plain = ryx::searchSongs(songs, query);
    const QList<ryx::SongSearchCache::Match> cached = cache.search(query);
    check(plain.size() == cached.size());
    for (qsizetype i = 0; i < plain.size(); ++i) {
        check(cache.entries().at(cached.at(i).entry).id == plain.at(i).songId);
        check(cached.at(i).hit == plain.at(i).hit);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Bytes bytes(data, size);
    QList<ryx::Song> songs;
    int made = 0;
    const int count = bytes.next() % 6;
    for (int i = 0; i < count; ++i)
        songs.append(makeSong(bytes, made++));

    ryx::SongSearchCache cache;
    QString query;
    compare(cache, songs, query);
    for (int step = 0; step < 64 && !bytes.empty(); ++step) {
        switch (bytes.next() % 8) {
        case 0: case 1: case 2: // typed on
            query.append(bytes.text(2));
            break;
        case 3: // erased
            query.chop(1 + bytes.next() % 2);
            break;
        case 4: // typed in front
            query.prepend(bytes.text(1));
            break;
        case 5: { // a song edited: a stored edit raises the revision
            if (songs.isEmpty())
                break;
            ryx::Song& song = songs[bytes.next() % songs.size()];
            ryx::Song edited = makeSong(bytes, 0);
            song.title = edited.title;
            song.artist = edited.artist;
            song.sections = edited.sections;
            ++song.rev;
            break;
        }
        case 6: { // a song removed, or one added; a removed id may come back at revision 1
            if (!songs.isEmpty() && bytes.next() % 2) {
                songs.removeAt(bytes.next() % songs.size());
                break;
            }
            int number = made;
            if (bytes.next() % 2 && made > 0) {
                // The library never holds one id twice.
                const QString id = QStringLiteral("song-%1").arg(bytes.next() % made);
                const bool taken = std::any_of(songs.cbegin(), songs.cend(), [&](const ryx::Song& s) { return s.id == id; });
                if (!taken)
                    number = id.mid(5).toInt();
            }
            if (number == made)
                ++made;
            songs.insert(songs.isEmpty() ? 0 : bytes.next() % (songs.size() + 1), makeSong(bytes, number));
            break;
        }
        case 7: // the library reordered
            if (songs.size() > 1)
                songs.move(bytes.next() % songs.size(), bytes.next() % songs.size());
            break;
        }
        compare(cache, songs, query);
    }
    return 0;
}
