// Song title matching: the rules as a table of titles written the way operators and file
// names write them, the bounded edit distance against a plain Levenshtein on random
// strings, and the running-order lookup.
#include "detection/acoustic/SongTitles.h"
#include "model/service/Cue.h"
#include "model/service/TitleFold.h"

#include <QTest>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The textbook full table, nothing cut short.
int levenshtein(const QString& s, const QString& t)
{
    // Cell d[i][j] is the number of edits that turn the first i code units of s into the first j
    // of t. The extra row and column stand for the empty prefix, so two empty strings still give a
    // table of one cell, holding 0.
    std::vector<std::vector<int>> d(size_t(s.size() + 1), std::vector<int>(size_t(t.size() + 1)));
    // Against an empty prefix the only way is to delete or insert everything, so the borders count
    // up by one.
    for (qsizetype i = 0; i <= s.size(); ++i)
        d[i][0] = int(i);
    for (qsizetype j = 0; j <= t.size(); ++j)
        d[0][j] = int(j);
    // Each cell reads the ones above, to the left and diagonally before it, so rows and columns
    // must be filled upwards.
    for (qsizetype i = 1; i <= s.size(); ++i)
        for (qsizetype j = 1; j <= t.size(); ++j)
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (s[i - 1] == t[j - 1] ? 0 : 1)});
    return d[s.size()][t.size()];
}

// The kind defaults to Song, so a row names a kind only for cues the lookup has to pass over.
ryx::Cue cue(const QString& title, ryx::CueKind kind = ryx::CueKind::Song)
{
    ryx::Cue c;
    c.title = title;
    c.kind = kind;
    return c;
}

} // namespace

// Qt Test runs a slot once for each row of the slot that carries its name with _data added. The
// columns fetched must match the columns added there in name and type.
class TitlesTest : public QObject {
    Q_OBJECT

private slots:
    void titlesMatch_data();
    void titlesMatch();
    void spacesAloneMatchNothing();
    void boundedEditDistance_data();
    void boundedEditDistance();
    void boundedEditDistanceAgreesWithLevenshtein();
    void findSongCueByTitle_data();
    void findSongCueByTitle();
};

// The titles are written raw here and folded by titlesMatch() before the call. The start of a
// row's label names the rule that decides it.
void TitlesTest::titlesMatch_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("match");

    QTest::newRow("empty: no title") << QString() << u"Amazing Grace"_s << false;
    // The title is not empty as typed, but folding leaves nothing of it. The empty string is
    // contained in every title, so this needs a refusal of its own.
    QTest::newRow("empty: punctuation only folds to empty") << u"Amazing Grace"_s << u"?! — ?!"_s << false;
    QTest::newRow("contained: case and punctuation") << u"AMAZING GRACE!"_s << u"amazing, grace"_s << true;
    QTest::newRow("contained: accents") << u"Ça Plaît à Dieu"_s << u"Ca plait a Dieu"_s << true;
    QTest::newRow("contained: a version note added") << u"It Is Well (Live 2019)"_s << u"It Is Well"_s << true;
    QTest::newRow("contained: one letter") << u"A"_s << u"Amazing Grace"_s << true;
    QTest::newRow("contained: one letter not contained") << u"Z"_s << u"Holy Holy Holy"_s << false;
    // As separate words only "praise" is shared. With the spaces removed both sides read
    // "everybodypraise".
    QTest::newRow("without spaces: run together") << u"Every Body Praise"_s << u"Everybody Praise"_s << true;
    QTest::newRow("without spaces: run together inside a longer title")
        << u"Hereiam"_s << u"Here I Am to Worship"_s << true;
    // "holy" and "come" are shared, which is enough: "spirit" and "fire" have no partner and need
    // none.
    QTest::newRow("shared words: two shared words in any order")
        << u"Holy Spirit Come"_s << u"Come Holy Fire"_s << true;
    // "holy" stands twice on both sides but counts as one shared word, so "sun" would still need a
    // partner and has none.
    QTest::newRow("shared words: a repeated word counts once")
        << u"Holy Holy Sun"_s << u"Holy Moon Holy Day"_s << false;
    QTest::newRow("partners: one shared word, the other a typo")
        << u"Blessed Assurance"_s << u"Blessed Assurence Hymn"_s << true;
    QTest::newRow("partners: one shared word, the other missing")
        << u"Blessed Assurance"_s << u"Blessed Redeemer"_s << false;
    // Beside the shared "soul" only "o" and "my" are left, and words that short are not asked for
    // a partner.
    QTest::newRow("partners: short words need no partner") << u"O My Soul"_s << u"Soul Of Mine"_s << true;
    QTest::newRow("shorter title: only short words in the shorter title") << u"O My"_s << u"Oh My God"_s << false;
    // Both titles have two words, so the first one is the short list. Its "ab" is too short to
    // need a partner. In the next row "fire" is on the short list and finds none, so the result
    // depends on the order of the arguments.
    QTest::newRow("shorter title: a tie takes the first as the short list") << u"Holy Ab"_s << u"Holy Fire"_s << true;
    QTest::newRow("shorter title: the tie the other way round") << u"Holy Fire"_s << u"Holy Ab"_s << false;
    // The second title has fewer words, so its words look for partners: "fyre" is one edit from
    // "fire", and "burning" and "bright" are never asked.
    QTest::newRow("shorter title: the fewer words are the short list, either side")
        << u"Holy Fire Burning Bright"_s << u"Holy Fyre"_s << true;
    // The allowance follows the shorter word of the pair. The rows below mark its steps: none at
    // three letters, one at four to six, two at seven.
    QTest::newRow("partners: four letters, one edit") << u"Jesus"_s << u"Jesu Loves"_s << true;
    QTest::newRow("partners: five letters, two edits") << u"Jesus"_s << u"Jeuss Loves"_s << false;
    // "redemr" has six letters and is two edits from "redeemer", one more than six letters allow,
    // although the longer word has eight.
    QTest::newRow("partners: shorter word of six letters, two edits") << u"Redeemer"_s << u"Redemr Song"_s << false;
    QTest::newRow("partners: seven letters, two edits") << u"Majesty"_s << u"Majsety Worship"_s << true;
    QTest::newRow("partners: seven letters, three edits") << u"Majesty"_s << u"Maxxxty Worship"_s << false;
    QTest::newRow("partners: three letters must be equal") << u"Joy"_s << u"Jay Of Heaven"_s << false;
    // "bells" and "bell" are one edit apart and pair up, but "joy" against "joys" allows no edit
    // at all.
    QTest::newRow("partners: three letters against a longer word") << u"Joy Bells"_s << u"Joys Bell"_s << false;
    QTest::newRow("partners: every significant word has a partner")
        << u"Shout Lourd"_s << u"Shout To The Lord Almighty"_s << true;
    // "mighty" is two edits from "almighty", and its six letters allow one.
    QTest::newRow("partners: one significant word without a partner")
        << u"Shout Lourd Mighty"_s << u"Shout To The Lord Almighty"_s << false;
}

// The matcher takes folded titles, so both sides go through normalizeTitle() first.
void TitlesTest::titlesMatch()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, match);
    QCOMPARE(ryx::titlesMatch(ryx::normalizeTitle(a), ryx::normalizeTitle(b)), match);
}

// Not a folded title, but with its spaces removed nothing is left, and an empty string
// must not count as contained in every other one.
void TitlesTest::spacesAloneMatchNothing()
{
    QVERIFY(!ryx::titlesMatch(u" "_s, u"amazing"_s));
    QVERIFY(!ryx::titlesMatch(u"grace"_s, u"  "_s));
}

// Where the true distance is above the limit, the expected value is the limit plus one, not the
// distance: "ab" and "abcdef" are four edits apart, but with limit 2 the answer is 3.
void TitlesTest::boundedEditDistance_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("t");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("distance");

    QTest::newRow("equal") << u"grace"_s << u"grace"_s << 0 << 0;
    QTest::newRow("lengths apart by more than the limit") << u"ab"_s << u"abcdef"_s << 2 << 3;
    QTest::newRow("lengths apart by the limit") << u"ab"_s << u"abcd"_s << 2 << 2;
    QTest::newRow("empty s within the limit") << QString() << u"abc"_s << 3 << 3;
    QTest::newRow("empty s beyond the limit") << QString() << u"abc"_s << 2 << 3;
    QTest::newRow("both empty") << QString() << QString() << 0 << 0;
    QTest::newRow("transposition is two edits") << u"jeuss"_s << u"jesus"_s << 2 << 2;
    QTest::newRow("a row above the limit stops") << u"abcd"_s << u"wxyz"_s << 1 << 2;
    // An e with a combining accent is two code units and the composed letter is one: one replaced
    // and one removed.
    QTest::newRow("code units, not characters") << u"e\u0301"_s << u"\u00e9"_s << 2 << 2;
    QTest::newRow("negative limit") << u"same"_s << u"same"_s << -1 << 0;
    // Adding one to this limit would overflow an int, yet the plain distance of 3 has to come
    // back.
    QTest::newRow("the largest limit") << u"kitten"_s << u"sitting"_s << std::numeric_limits<int>::max() << 3;
}

void TitlesTest::boundedEditDistance()
{
    QFETCH(QString, s);
    QFETCH(QString, t);
    QFETCH(int, limit);
    QFETCH(int, distance);
    QCOMPARE(ryx::boundedEditDistance(s, t, limit), distance);
}

void TitlesTest::boundedEditDistanceAgreesWithLevenshtein()
{
    // A three-letter alphabet keeps the distances small enough to fall on both sides of
    // the limits tried.
    std::mt19937 random(58);
    // Lengths run from 0 to 11, so empty strings turn up as well. The fixed seed repeats the same
    // words on each run, so a failing round can be reproduced.
    const auto word = [&random] {
        QString text(qsizetype(random() % 12), Qt::Uninitialized);
        for (QChar& c : text)
            c = QChar(u'a' + char16_t(random() % 3));
        return text;
    };
    int within = 0;
    int beyond = 0;
    for (int round = 0; round < 4000; ++round) {
        const QString s = word();
        const QString t = word();
        const int limit = int(random() % 6);
        const int plain = levenshtein(s, t);
        const int bounded = ryx::boundedEditDistance(s, t, limit);
        // Within the limit the result must be exact. Beyond it the only demand is a value above
        // the limit, since the bounded version may stop early.
        if (plain <= limit) {
            ++within;
            QVERIFY2(bounded == plain,
                     qPrintable(u"%1 / %2 limit %3: %4, not %5"_s.arg(s, t).arg(limit).arg(bounded).arg(plain)));
        } else {
            ++beyond;
            QVERIFY2(bounded > limit, qPrintable(u"%1 / %2 limit %3: %4"_s.arg(s, t).arg(limit).arg(bounded)));
        }
    }
    // Both branches must have been taken often, or the agreement would say little about one of
    // them.
    QVERIFY(within > 500 && beyond > 500);
}

void TitlesTest::findSongCueByTitle_data()
{
    using ryx::CueKind;
    QTest::addColumn<QList<ryx::Cue>>("cues");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("index");

    // Positions 0 and 1 are not songs, 2 and 3 both match "Amazing Grace", and 5 has no title. The
    // expected indexes count all cues, not just the songs.
    const QList<ryx::Cue> order{cue(u"Amazing Grace"_s, CueKind::Scripture), cue(u"Welcome"_s, CueKind::Announcement),
                                cue(u"Amazing Grace (My Chains Are Gone)"_s), cue(u"Amazing Grace"_s),
                                cue(u"How Great Thou Art"_s), cue(QString())};
    // Cue 0 has the exact title but the wrong kind. Cue 3 is an exact match too, yet cue 2 comes
    // first and contains the title, so position wins over closeness.
    QTest::newRow("the earlier of two matching song cues") << order << u"amazing_grace"_s << 2;
    QTest::newRow("the cue's title inside the wanted one") << order << u"How Great Thou Art (Live)"_s << 4;
    QTest::newRow("a matching cue that is not a song") << order << u"Welcome"_s << -1;
    QTest::newRow("nothing matches") << order << u"Zebra Crossing"_s << -1;
    // Both this title and that of cue 5 are empty once folded, and two empty titles are still no
    // match.
    QTest::newRow("the wanted title folds to nothing") << order << u"***"_s << -1;
    QTest::newRow("no song cues") << QList<ryx::Cue>{cue(u"Amazing Grace"_s, CueKind::Media),
                                                     cue(u"Amazing Grace"_s, CueKind::Custom)}
                                  << u"Amazing Grace"_s << -1;
    QTest::newRow("an empty running order") << QList<ryx::Cue>() << u"Amazing Grace"_s << -1;
}

void TitlesTest::findSongCueByTitle()
{
    QFETCH(QList<ryx::Cue>, cues);
    QFETCH(QString, title);
    QFETCH(int, index);
    QCOMPARE(ryx::findSongCueByTitle(cues, title), index);
}

QTEST_GUILESS_MAIN(TitlesTest)
#include "tst_titles.moc"
