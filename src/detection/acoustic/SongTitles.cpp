/*
 * Decides whether two song titles mean the same song and finds the first song cue that a title
 * fits. titlesMatch runs from the strictest test to the loosest and stops at the first that
 * settles it; its last test accepts small typos through boundedEditDistance. It compares its
 * arguments as given, so they must already be folded, which findSongCueByTitle does for both
 * sides. No state is kept between calls.
 */
#include "detection/acoustic/SongTitles.h"

#include "model/service/Cue.h"
#include "model/service/TitleFold.h"

#include <QSet>
#include <QVarLengthArray>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Containment as the rules mean it: an empty side contains nothing and is contained by
// nothing (QString::contains would find "" everywhere).
bool eitherContains(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    return a == b || a.contains(b) || b.contains(a);
}

bool hasPartner(const QString& word, const QStringList& others)
{
    for (const QString& other : others) {
        // An exact hit comes before the length test, so words under four characters can still
        // pair, but only when identical.
        if (other == word)
            return true;
        const qsizetype shorter = std::min(word.size(), other.size());
        if (shorter < 4)
            continue;
        // The shorter word sets the tolerance: "grace" and "grase" (five letters) may differ by
        // one edit, words of seven or more by two.
        const int limit = shorter < 7 ? 1 : 2;
        if (boundedEditDistance(other, word, limit) <= limit)
            return true;
    }
    return false;
}

} // namespace

bool titlesMatch(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (eitherContains(a, b))
        return true;
    // Without spaces, "every day" is found in "everyday one", which the spaced comparison misses.
    if (eitherContains(QString(a).remove(u' '), QString(b).remove(u' ')))
        return true;

    const QStringList wordsA = a.split(u' ', Qt::SkipEmptyParts);
    const QStringList wordsB = b.split(u' ', Qt::SkipEmptyParts);
    if (wordsA.isEmpty() || wordsB.isEmpty())
        return false;

    // Sets count a repeated word once, so "holy holy" on both sides shares one word, not two.
    QSet<QString> shared(wordsA.cbegin(), wordsA.cend());
    shared.intersect(QSet<QString>(wordsB.cbegin(), wordsB.cend()));
    if (shared.size() >= 2)
        return true;

    const bool aIsShort = wordsA.size() <= wordsB.size();
    const QStringList& shortList = aIsShort ? wordsA : wordsB;
    const QStringList& longList = aIsShort ? wordsB : wordsA;
    bool anySignificant = false;
    for (const QString& word : shortList) {
        // Words under three characters neither help nor block; a short side made only of them
        // fails through anySignificant.
        if (word.size() < 3)
            continue;
        anySignificant = true;
        if (!hasPartner(word, longList))
            return false;
    }
    return anySignificant;
}

int boundedEditDistance(const QString& s, const QString& t, int limit)
{
    // A limit at or beyond the longer length can never be exceeded; holding it there keeps
    // limit + 1 from overflowing.
    limit = int(std::min<qsizetype>(limit, std::max(s.size(), t.size())));
    // Each edit changes the length by at most one, so the length difference is a lower bound on
    // the distance.
    if (qAbs(s.size() - t.size()) > limit)
        return limit + 1;

    const qsizetype columns = t.size() + 1;
    QVarLengthArray<int, 128> previous(columns);
    QVarLengthArray<int, 128> current(columns);
    for (qsizetype j = 0; j < columns; ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= s.size(); ++i) {
        current[0] = int(i);
        int smallest = current[0];
        const QChar c = s.at(i - 1);
        for (qsizetype j = 1; j < columns; ++j) {
            const int substitution = previous[j - 1] + (c == t.at(j - 1) ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
            smallest = std::min(smallest, current[j]);
        }
        // A row's minimum never falls below that of the row before, so once it passes the limit
        // the final cell must too.
        if (smallest > limit)
            return limit + 1;
        std::swap(previous, current);
    }
    // After the swap the finished row is in previous; with an empty s it is still the initial row,
    // giving t's length.
    return previous[columns - 1];
}

int findSongCueByTitle(const QList<Cue>& cues, const QString& title)
{
    const QString wanted = normalizeTitle(title);
    if (wanted.isEmpty())
        return -1;
    for (qsizetype i = 0; i < cues.size(); ++i) {
        if (cues[i].kind == CueKind::Song && titlesMatch(normalizeTitle(cues[i].title), wanted))
            return int(i);
    }
    return -1;
}

} // namespace ryx
