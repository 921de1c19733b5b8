#include "panels/library/LibrarySearch.h"

#include "model/service/Song.h"

#include <QChar>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The full case foldings that outgrow one character and survive decomposition (the others
// are letters with marks, which decomposition has split off already). QString folds one
// character to one, so these are applied first.
struct FullFold {
    char32_t from;
    const char16_t* to;
};
constexpr FullFold kFullFolds[] = {
    {0x00DF, u"ss"},           {0x0149, u"\u02BCn"},      {0x0587, u"\u0565\u0582"},
    {0x1E9A, u"a\u02BE"},      {0x1E9E, u"ss"},           {0xFB00, u"ff"},
    {0xFB01, u"fi"},           {0xFB02, u"fl"},           {0xFB03, u"ffi"},
    {0xFB04, u"ffl"},          {0xFB05, u"st"},           {0xFB06, u"st"},
    {0xFB13, u"\u0574\u0576"}, {0xFB14, u"\u0574\u0565"}, {0xFB15, u"\u0574\u056B"},
    {0xFB16, u"\u057E\u0576"}, {0xFB17, u"\u0574\u056D"},
};

const char16_t* fullFold(char32_t c)
{
    const auto* end = std::end(kFullFolds);
    const auto* found = std::lower_bound(std::begin(kFullFolds), end, c,
                                         [](const FullFold& fold, char32_t key) { return fold.from < key; });
    return found != end && found->from == c ? found->to : nullptr;
}

} // namespace

QString foldForSearch(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    const qsizetype size = decomposed.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t c = decomposed.at(i).unicode();
        qsizetype length = 1;
        // A lone surrogate stays as it is; only a whole pair names a character.
        if (QChar::isHighSurrogate(c) && i + 1 < size && decomposed.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), decomposed.at(i + 1).unicode());
            length = 2;
        }
        if (QChar::category(c) != QChar::Mark_NonSpacing) {
            if (const char16_t* folded = fullFold(c))
                bare.append(QString::fromUtf16(folded));
            else
                bare.append(decomposed.constData() + i, length);
        }
        i += length - 1;
    }
    return bare.toCaseFolded();
}

QString findLyricHit(const Song& song, const QString& query)
{
    const QString needle = foldForSearch(query.trimmed());
    if (needle.isEmpty())
        return {};
    for (const SongSection& section : song.sections) {
        for (const QString& line : section.lines) {
            if (foldForSearch(line).contains(needle))
                return line.trimmed();
        }
    }
    return {};
}

QString libraryQuery(const QString& text)
{
    return text.trimmed().toLower();
}

QList<LibraryMatch> searchSongs(const QList<Song>& songs, const QString& text)
{
    const QString query = libraryQuery(text);
    QList<LibraryMatch> matches;
    for (const Song& song : songs) {
        if (query.isEmpty() || song.title.toLower().contains(query)) {
            matches.append({song.id, {}});
            continue;
        }
        // Found by the artist or not, a listed song shows its first lyric line that holds
        // the query.
        const QString hit = findLyricHit(song, query);
        if (!hit.isEmpty() || song.artist.toLower().contains(query))
            matches.append({song.id, hit});
    }
    return matches;
}

} // namespace ryx
