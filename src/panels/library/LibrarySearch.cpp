#include "panels/library/LibrarySearch.h"

#include "model/service/Song.h"

#include <QChar>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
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

// The whole rule, for any text.
QString foldAnyText(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QVarLengthArray<char16_t, 256> bare;
    bare.reserve(decomposed.size());
    const char16_t* units = reinterpret_cast<const char16_t*>(decomposed.constData());
    const qsizetype size = decomposed.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t c = units[i];
        if (c < 0x80) {
            bare.append(char16_t(c));
            continue;
        }
        qsizetype length = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
            c = QChar::surrogateToUcs4(char16_t(c), units[i + 1]);
            length = 2;
        } else if (QChar::isSurrogate(c)) {
            // A lone surrogate names no character. Case folding would turn it into U+FFFD
            // or not depending on what comes before it; here it always does.
            bare.append(char16_t(QChar::ReplacementCharacter));
            continue;
        }
        if (c < 0x300 || QChar::category(c) != QChar::Mark_NonSpacing) { // no marks below U+0300
            if (const char16_t* folded = fullFold(c)) {
                for (; *folded; ++folded)
                    bare.append(*folded);
            } else {
                bare.append(units + i, length);
            }
        }
        i += length - 1;
    }
    return QString(reinterpret_cast<const QChar*>(bare.constData()), bare.size()).toCaseFolded();
}

// Latin-1 holds no marks, so each of its characters folds on its own, the same as the
// whole rule folds it alone; none folds to more than two code units.
struct Latin1Fold {
    char16_t units[2] = {};
    qsizetype length = 0;
};

const std::array<Latin1Fold, 256>& latin1Folds()
{
    static const std::array<Latin1Fold, 256> table = [] {
        std::array<Latin1Fold, 256> folds;
        for (int c = 0; c < 256; ++c) {
            const QString folded = foldAnyText(QString(QChar(c)));
            Q_ASSERT(folded.size() <= 2);
            folds[c].length = std::min<qsizetype>(folded.size(), 2);
            for (qsizetype i = 0; i < folds[c].length; ++i)
                folds[c].units[i] = folded.at(i).unicode();
        }
        return folds;
    }();
    return table;
}

} // namespace

void appendFoldedForSearch(QString& out, const QString& text)
{
    char16_t widest = 0;
    for (const QChar c : text)
        widest = std::max(widest, c.unicode());
    if (widest > 0xFF) {
        out.append(foldAnyText(text));
        return;
    }
    // ASCII has nothing to decompose or strip and folds as it lower-cases; the rest of
    // Latin-1 comes from the table. Written in place: the library's lines are folded in
    // bulk when the cache fills.
    const std::array<Latin1Fold, 256>& folds = latin1Folds();
    const qsizetype at = out.size();
    out.resize(at + 2 * text.size());
    QChar* written = out.data() + at;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x80) {
            *written++ = QChar(unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit);
            continue;
        }
        const Latin1Fold& fold = folds[unit];
        for (qsizetype i = 0; i < fold.length; ++i)
            *written++ = QChar(fold.units[i]);
    }
    out.resize(written - out.constData());
}

QString foldForSearch(const QString& text)
{
    QString folded;
    folded.reserve(text.size());
    appendFoldedForSearch(folded, text);
    return folded;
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
