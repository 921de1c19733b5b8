// Feeds arbitrary UTF-16 (lone surrogates, combining marks, long runs) to the title fold,
// the title match, the bounded edit distance and the running-order lookup, and checks what
// each promises: the fold is clean and stable, a title matches itself, the bounded
// distance is exact within its limit and above it beyond, and the lookup answers the first
// matching song cue.
#include "common/FuzzCheck.h"
#include "detection/acoustic/SongTitles.h"
#include "model/service/Cue.h"
#include "model/service/TitleFold.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <limits>

using namespace Qt::StringLiterals;
using namespace ryx;

using ryx::fuzz::check;

namespace {

void checkFold(const QString& text)
{
    const QString folded = normalizeTitle(text);
    check(folded.isEmpty() || (folded.front() != u' ' && folded.back() != u' '));
    check(!folded.contains(u"  "_s));
    for (const QChar c : folded)
        check(!c.isSurrogate() && c.combiningClass() == 0 && (c == u' ' || c.isLetterOrNumber()));
    check(normalizeTitle(folded) == folded);

    check(titlesMatch(folded, folded) == !folded.isEmpty());
    check(!titlesMatch(folded, QString()) && !titlesMatch(QString(), folded));
    if (!folded.isEmpty())
        check(titlesMatch(folded, u"x "_s + folded) && titlesMatch(u"x "_s + folded, folded));
}

// Lengths are cut so that the quadratic tables stay quick.
void checkDistance(QString s, QString t, int limit)
{
    s.truncate(300);
    t.truncate(300);
    const int exact = boundedEditDistance(s, t, std::numeric_limits<int>::max());
    check(exact == boundedEditDistance(t, s, std::numeric_limits<int>::max()));
    check(exact >= qAbs(s.size() - t.size()) && exact <= std::max(s.size(), t.size()));
    check((exact == 0) == (s == t));
    const int bounded = boundedEditDistance(s, t, limit);
    check(exact <= limit ? bounded == exact : bounded > limit);
}

void checkLookup(const QStringList& titles, const QString& wanted, uint8_t kinds)
{
    QList<Cue> cues;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        Cue cue;
        cue.title = titles[i];
        cue.kind = (kinds >> (i % 8)) & 1 ? CueKind::Song : CueKind::Announcement;
        cues.append(cue);
    }
    const int found = findSongCueByTitle(cues, wanted);
    const QString folded = normalizeTitle(wanted);
    const auto matches = [&](qsizetype i) {
        return cues[i].kind == CueKind::Song && titlesMatch(normalizeTitle(cues[i].title), folded);
    };
    if (folded.isEmpty()) {
        check(found == -1);
        return;
    }
    check(found >= -1 && found < cues.size());
    const qsizetype end = found < 0 ? cues.size() : found;
    for (qsizetype i = 0; i < end; ++i)
        check(!matches(i));
    if (found >= 0)
        check(matches(found));
}

} // namespace

// The first byte picks the distance limit and which cues are songs; the rest is UTF-16 as
// it comes, split into lines at U+2029: the first line is the wanted title, the others
// the cue titles.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    QString text(qsizetype((size - 1) / 2), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(data[1 + 2 * i] | (data[2 + 2 * i] << 8)));
    const QStringList lines = text.split(QChar(0x2029));
    for (const QString& line : lines)
        checkFold(line);

    const QString wanted = lines.first();
    const QString other = lines.size() > 1 ? lines[1] : QString();
    checkDistance(wanted, other, int(data[0] % 16) - 2);
    checkDistance(normalizeTitle(wanted), normalizeTitle(other), int(data[0] % 16) - 2);
    titlesMatch(wanted, other);
    titlesMatch(normalizeTitle(wanted), normalizeTitle(other));
    checkLookup(lines.mid(1), wanted, data[0]);
    return 0;
}
