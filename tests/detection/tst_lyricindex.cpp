// The lyric index: its words, the word and line scores with their qualifying rules and
// margins, which cues and slides it takes, and its slides numbered in play order as the
// engine shows them, rebuilt by the controller on every running-order change.
#include "detection/DetectionController.h"
#include "detection/DetectionControllerProbe.h"
#include "detection/ModelFreeSeams.h"
#include "detection/ScriptedTranscriber.h"
#include "detection/lyrics/LyricIndex.h"
#include "engine/EngineTestSupport.h"

#include "detection/PowerStatus.h"
#include "engine/KelvaneEngine.h"

#include <QSettings>
#include <QTest>
#include <QTimeZone>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// The label defaults to empty, as on the chorus's second slide in arrangedSong, which carries on
// under the label of the slide before it.
Slide textSlide(const QStringList& lines, const QString& label = QString())
{
    Slide slide;
    slide.kind = SlideKind::Text;
    slide.lines = lines;
    slide.sectionLabel = label;
    return slide;
}

// The text goes into verses and lines stays empty, so an entry for such a slide proves that the
// index reads the verses of scripture.
Slide verseSlide(const QStringList& verses)
{
    Slide slide;
    slide.kind = SlideKind::Scripture;
    slide.reference = u"John 3:16"_s;
    slide.verses = verses;
    return slide;
}

// The source path contains letters that would split into words, yet the slide has neither lines
// nor verses. If a path were ever indexed, the mixed-kinds row of indexedSlides_data would show an
// extra place.
Slide mediaSlide(SlideKind kind)
{
    Slide slide;
    slide.kind = kind;
    slide.source = u"/media/clip"_s;
    return slide;
}

Cue cueOf(CueKind kind, const QList<Slide>& slides, const QString& title = u"Cue"_s)
{
    Cue cue;
    cue.title = title;
    cue.kind = kind;
    cue.slides = slides;
    return cue;
}

// One cue of one-line text slides, in stored order.
Cue linesCue(CueKind kind, const QStringList& lines)
{
    QList<Slide> slides;
    for (const QString& line : lines)
        slides.append(textSlide({line}));
    return cueOf(kind, slides);
}

using Places = QList<QPair<int, int>>;

// Reduces matches to (cue, slide) pairs without sorting them, so a comparison against Places
// checks the ranking as well as the contents.
Places placesOf(const QList<LyricMatch>& matches)
{
    Places places;
    for (const LyricMatch& match : matches)
        places.append({match.cueIndex, match.slideIndex});
    return places;
}

// The same reduction for index entries, where the order compared is that of the running order and,
// within a cue, of play.
Places placesOf(const QList<LyricEntry>& entries)
{
    Places places;
    for (const LyricEntry& entry : entries)
        places.append({entry.cueIndex, entry.slideIndex});
    return places;
}

QList<double> scoresOf(const QList<LyricMatch>& matches)
{
    QList<double> scores;
    for (const LyricMatch& match : matches)
        scores.append(match.score);
    return scores;
}

// A song whose arrangement plays V1, C, (the chorus's second slide), V2, C, (second
// slide); a disabled tag is in the arrangement and stays out of play.
Cue arrangedSong()
{
    Cue cue = cueOf(CueKind::Song,
                    {textSlide({u"Morning rises over the valley"_s, u"Light along the river"_s}, u"Verse 1"_s),
                     textSlide({u"Sing out, sing out"_s, u"Holy is the name"_s}, u"Chorus"_s),
                     textSlide({u"Lift your voices high"_s, u"Forever and ever"_s}),
                     textSlide({u"Evening settles on the hills"_s, u"Stars above the water"_s}, u"Verse 2"_s),
                     textSlide({u"Quiet tag we never sing"_s}, u"Tag"_s)},
                    u"Morning Song"_s);
    // Slide 4 is switched off in the stored list while the arrangement below still names it, so
    // play has to skip it.
    cue.slides[4].disabled = true;
    Arrangement arrangement;
    arrangement.name = u"Sunday"_s;
    // These are stored slide numbers. Slides 1 and 2 play at positions 1 and 2 and again at 4 and
    // 5, verse 2 plays at position 3, and the disabled slide 4 drops out. Seven items therefore
    // give six play positions, 0 to 5.
    arrangement.order = {0, 1, 2, 3, 1, 2, 4};
    cue.arrangements = {arrangement};
    // The copy just placed in the list carries the same id, and this id is what selects it as the
    // active arrangement. Without it the arrangement would be present but not chosen.
    cue.activeArrangementId = arrangement.id;
    return cue;
}

// A fixed instant in UTC, so neither the wall clock nor the machine's time zone enters the
// controller test.
const QDateTime kBase = QDateTime(QDate(2026, 3, 1), QTime(10, 30), QTimeZone::utc());

} // namespace

// The "order" column of indexedSlides_data has this type, and Qt Test stores column values through
// the meta-type system. The macro has to stand outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(QList<ryx::Cue>)

class LyricIndexTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once per
    // row. The pairs below rely on the matching names.
    void words_data();
    void words();
    void strongWords();
    void indexedSlides_data();
    void indexedSlides();
    void wordScores_data();
    void wordScores();
    void bestWordMatch();
    void lineScore_data();
    void lineScore();
    void margins();
    void scriptureAndTies();
    void rebuildTakesEditsIn();
    void playOrder();
    void controllerFollowsTheRunningOrder();
};

// Runs once before the first test. A default-constructed QSettings, as used in
// controllerFollowsTheRunningOrder, finds its store through the application's names, so they have
// to be in place by then.
void LyricIndexTest::initTestCase()
{
    enginetest::useApplicationNames();
}

void LyricIndexTest::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("lower case, punctuation") << u"Amazing GRACE, how sweet!"_s
                                             << QStringList{u"amazing"_s, u"grace"_s, u"how"_s, u"sweet"_s};
    // The text has one curly and one straight apostrophe, and both must split. The single letters
    // left over, "t" and "s", remain words here; strongLyricWords is what leaves out such short
    // ones.
    QTest::newRow("apostrophes split") << u"Don’t you know it's Him"_s
                                       << QStringList{u"don"_s, u"t"_s, u"you"_s, u"know"_s, u"it"_s, u"s"_s, u"him"_s};
    QTest::newRow("chapter and verse") << u"John 3:16"_s << QStringList{u"john"_s, u"3"_s, u"16"_s};
    QTest::newRow("letters glued to digits") << u"psalm23a"_s << QStringList{u"psalm23a"_s};
    // Lowering must reach accented capitals too: "É" becomes "é" and is not reduced to "e".
    QTest::newRow("accents kept, folded to lower") << u"Ésaïe ÉLU"_s << QStringList{u"ésaïe"_s, u"élu"_s};
    QTest::newRow("duplicates kept") << u"holy, holy, holy"_s << QStringList{u"holy"_s, u"holy"_s, u"holy"_s};
    QTest::newRow("symbols and line breaks") << u"love\n&\tjoy — peace…"_s
                                             << QStringList{u"love"_s, u"joy"_s, u"peace"_s};
    QTest::newRow("only punctuation") << u"... !? —"_s << QStringList{};
    // The emoji takes two UTF-16 units, neither of which is a letter by itself, so it separates
    // "a" from "b" as punctuation would.
    QTest::newRow("a surrogate pair is no letter") << u"a😀b"_s << QStringList{u"a"_s, u"b"_s};
}

void LyricIndexTest::words()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(lyricWords(text), words);
}

void LyricIndexTest::strongWords()
{
    // Words of three or more characters stay, digits included: "100" is kept while "3", "16",
    // "am", "it" and "s" go. "the" occurs twice but appears once, since the result is a set.
    QCOMPARE(strongLyricWords(u"Oh, I am the way: THE truth, it's 3:16 and 100"_s),
             (QSet<QString>{u"the"_s, u"way"_s, u"truth"_s, u"and"_s, u"100"_s}));
    QVERIFY(strongLyricWords(u"oh I am it's"_s).isEmpty());
}

void LyricIndexTest::indexedSlides_data()
{
    QTest::addColumn<QList<Cue>>("order");
    QTest::addColumn<Places>("places");

    // One cue per kind, each with the very text indexedSlides later searches for, so only the
    // cue's kind can keep it out.
    QList<Cue> unindexed;
    for (const CueKind kind : {CueKind::Media, CueKind::Announcement, CueKind::Sermon, CueKind::LowerThird,
                               CueKind::Prayer, CueKind::Offering, CueKind::Timer})
        unindexed.append(linesCue(kind, {u"words on a slide"_s}));
    QTest::newRow("kinds without lyrics") << unindexed << Places{};

    QList<Cue> indexed;
    for (const CueKind kind : {CueKind::Song, CueKind::Scripture, CueKind::Custom, CueKind::Presentation})
        indexed.append(linesCue(kind, {u"words on a slide"_s}));
    QTest::newRow("song, scripture, custom, presentation")
        << indexed << Places{{0, 0}, {1, 0}, {2, 0}, {3, 0}};

    // The media cue gets no entry but still occupies position 0, so the song is reported at cue 1.
    // Numbers counted over indexed cues alone would point at the wrong cue.
    QTest::newRow("a cue position counts every cue")
        << QList<Cue>{linesCue(CueKind::Media, {u"clip"_s}), linesCue(CueKind::Song, {u"sing"_s})} << Places{{1, 0}};

    // Slides without words take no entry but keep their place in the play order.
    QTest::newRow("image, video, blank, punctuation, empty")
        << QList<Cue>{cueOf(CueKind::Song,
                            {mediaSlide(SlideKind::Image), textSlide({u"first words"_s}),
                             mediaSlide(SlideKind::Video), mediaSlide(SlideKind::Blank), textSlide({u"...!"_s, u"—"_s}),
                             textSlide({}), verseSlide({u"For God so loved"_s}), verseSlide({}),
                             textSlide({u"last words"_s})})}
        << Places{{0, 1}, {0, 6}, {0, 8}};

    // With "two" disabled, "three" moves up to play position 1. The expected {0, 1} is therefore
    // the third stored slide, not the second.
    Cue disabled = linesCue(CueKind::Song, {u"one"_s, u"two"_s, u"three"_s});
    disabled.slides[1].disabled = true;
    QTest::newRow("a disabled slide is out of play") << QList<Cue>{disabled} << Places{{0, 0}, {0, 1}};

    // Positions 4 and 5 are the repeated chorus slides, which get entries of their own. The
    // disabled tag at the end gets none.
    QTest::newRow("the arrangement's play order") << QList<Cue>{arrangedSong()}
                                                  << Places{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}};
}

void LyricIndexTest::indexedSlides()
{
    QFETCH(QList<Cue>, order);
    QFETCH(Places, places);
    LyricIndex index;
    // An entry left over from earlier content. A rebuild must replace the list rather than add to
    // it, even when the new order yields no entries at all.
    index.entries.append(LyricEntry{7, 7, {u"stale"_s}, true, {}, {}});
    index.rebuild(order);
    QCOMPARE(placesOf(index.entries), places);
    if (places.isEmpty()) {
        // A margin of 1.0 is as wide as the scores go, so an empty result means that nothing
        // matched, not that the margin cut it off.
        QVERIFY(index.searchWords(u"words on a slide"_s, 1.0).isEmpty());
        QVERIFY(!index.bestWordMatch(u"words on a slide"_s).found());
        QVERIFY(index.searchLines(u"words on a slide"_s, 1.0).isEmpty());
        QVERIFY(!index.bestLineMatch(u"words on a slide"_s).found());
    }
}

void LyricIndexTest::wordScores_data()
{
    QTest::addColumn<QString>("slide");
    QTest::addColumn<QString>("heard");
    QTest::addColumn<double>("score"); // -1: the slide does not qualify

    // The score is 2·shared / (slide words + heard words), counted over distinct words. The slide
    // has holy, lord and god, three were heard and one is shared, which gives 2/6. One shared word
    // is enough here, whereas two of four are not in the next row.
    QTest::newRow("three distinct words, one heard") << u"holy holy holy lord god"_s << u"god of all"_s
                                                     << 2.0 * 1 / (3 + 3);
    QTest::newRow("four distinct words, two heard") << u"holy lord god almighty"_s << u"lord god"_s << -1.0;
    QTest::newRow("four distinct words, three heard") << u"holy lord god almighty"_s << u"lord god almighty"_s
                                                      << 2.0 * 3 / (4 + 3);
    // The repeated "holy" counts once, so the score is 2·1 / (2 + 1). The expected value is
    // rounded to four places, which is why wordScores compares with a tolerance of 5e-5.
    QTest::newRow("one word said twice") << u"holy spirit"_s << u"holy holy"_s << 0.6667;
    QTest::newRow("nothing shared") << u"holy"_s << u"grace"_s << -1.0;
    // "you're" splits into "you" and "re", so the slide has three words, of which "you" and "here"
    // are shared.
    QTest::newRow("words split at apostrophes") << u"you're here"_s << u"you are here"_s << 2.0 * 2 / (3 + 3);
}

void LyricIndexTest::wordScores()
{
    QFETCH(QString, slide);
    QFETCH(QString, heard);
    QFETCH(double, score);
    LyricIndex index;
    index.rebuild({linesCue(CueKind::Song, {slide})});
    // With a single slide a margin of 0.0 still returns it, because the best match lies exactly on
    // its own floor.
    const QList<LyricMatch> found = index.searchWords(heard, 0.0);
    const LyricMatch best = index.bestWordMatch(heard);
    if (score < 0) {
        QVERIFY(found.isEmpty());
        QVERIFY(!best.found());
        return;
    }
    QCOMPARE(found.size(), 1);
    QVERIFY(qAbs(found.first().score - score) < 5e-5);
    // The list search and the single-best search must agree on place and on the exact score.
    QCOMPARE(best, found.first());
}

void LyricIndexTest::bestWordMatch()
{
    LyricIndex index;
    index.rebuild({linesCue(CueKind::Song, {u"great is thy faithfulness"_s, u"morning by morning"_s}),
                   linesCue(CueKind::Custom, {u"great is thy faithfulness"_s}),
                   linesCue(CueKind::Presentation, {u"great is thy name"_s})});
    // Equal scores: the first in index order.
    QCOMPARE(index.bestWordMatch(u"great is thy faithfulness"_s), (LyricMatch{0, 0, 1.0}));
    // The last argument leaves the song out, so the equal match in the custom cue comes up. A cue
    // of -1 stands for no restriction to one cue.
    QCOMPARE(index.bestWordMatch(u"great is thy faithfulness"_s, -1, true), (LyricMatch{1, 0, 1.0}));
    // Restricted to cue 2, the search returns "great is thy name" at 2·3 / (4 + 4) = 0.75,
    // although both other cues hold perfect matches.
    QCOMPARE(index.bestWordMatch(u"great is thy faithfulness"_s, 2).cueIndex, 2);
    // The two restrictions combine: cue 0 is a song, so leaving songs out leaves nothing to
    // search.
    QVERIFY(!index.bestWordMatch(u"great is thy faithfulness"_s, 0, true).found());
    QVERIFY(!index.bestWordMatch(u"  ...  "_s).found());
    QCOMPARE(index.searchWords(u"great is thy faithfulness"_s, 0.0, 1), (QList<LyricMatch>{{1, 0, 1.0}}));
    QVERIFY(index.searchWords(u"!!"_s, 1.0).isEmpty());
}

// The expected values have the form 2·L·H / (L + H). L is the weight of the matched words divided
// by the line's length, and H is the share of heard words found in the line. The last heard word
// weighs 1.0 and each earlier one 0.05 less, down to 0.1. Where H is 1 this shortens to 2·L / (L +
// 1), and -1 marks a row that must give no match.
void LyricIndexTest::lineScore_data()
{
    QTest::addColumn<QString>("heard");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<double>("score");

    // hits 0.85 + 0.9 + 0.95 + 1.0 = 3.7, lineCover 0.925, heardCover 1.
    QTest::newRow("four words, the line itself") << u"blessed be your name"_s << QStringList{u"Blessed be your name"_s}
                                                 << 2 * 0.925 / 1.925;
    // The longer line has more hits (3.7 against 1.95) and is chosen despite its lower F.
    QTest::newRow("chosen by hits, not by F")
        << u"blessed be your name"_s << QStringList{u"your name"_s, u"blessed be your name in the land that is"_s}
        << 2 * (3.7 / 9) / (3.7 / 9 + 1);
    // Both lines collect 1.95, so the first is kept at about 0.655, although the second alone
    // would score about 0.987.
    QTest::newRow("equal hits: the first line")
        << u"your name"_s << QStringList{u"your name is good"_s, u"your name"_s} << 2 * 0.4875 / 1.4875;
    // An empty line has no length to divide by, so it must be skipped before its cover is worked
    // out.
    QTest::newRow("an empty line is passed over") << u"your name"_s << QStringList{QString(), u"your name"_s}
                                                  << 2 * 0.975 / 1.975;
    // One word heard twenty-five words ago (weight 0.1): chosen, but F 0.057 is below 0.25.
    QTest::newRow("only words spoken long ago")
        << u"grace a b c d e f g h i j k l m n o p q r s t u v w x"_s << QStringList{u"grace"_s} << -1.0;
    // Each "holy" takes the weight of its own position: 0.9 + 0.95 + 1.0 = 2.85 over three words
    // gives 0.95. Using the latest weight for all three would give 1.
    QTest::newRow("a word heard at each occurrence") << u"holy holy holy"_s << QStringList{u"holy holy holy"_s}
                                                     << 2 * 0.95 / 1.95;
    // The long line collects 2.85 against 1.0 for "alone" and is chosen, though its score of about
    // 0.273 is below the 0.5 of the short line. It passes the 0.25 minimum only narrowly.
    QTest::newRow("a long line, words repeated")
        << u"grace grace alone"_s
        << QStringList{u"grace grace alone a b c d e f g h i j k l m n o"_s, u"alone"_s}
        << 2 * (2.85 / 18) / (2.85 / 18 + 1);
    QTest::newRow("nothing shared") << u"grace"_s << QStringList{u"your name"_s} << -1.0;
    QTest::newRow("no lines") << u"grace"_s << QStringList{} << -1.0;
}

void LyricIndexTest::lineScore()
{
    QFETCH(QString, heard);
    QFETCH(QStringList, lines);
    QFETCH(double, score);
    const QStringList words = lyricWords(heard);
    QList<QStringList> lineWords;
    for (const QString& line : lines)
        lineWords.append(lyricWords(line));
    // bestLineScore takes the heard words twice: as a list, whose order sets the weights, and as a
    // set for looking words up.
    const QSet<QString> set(words.cbegin(), words.cend());
    const double got = bestLineScore(words, set, lineWords);
    QVERIFY2(qAbs(got - score) < 1e-9, qPrintable(u"%1 instead of %2"_s.arg(got).arg(score)));

    // The index gives the same score through its own word sets.
    LyricIndex index;
    // All lines go onto one slide, so the index has to pick the best line itself and return one
    // score for the slide.
    index.rebuild({cueOf(CueKind::Song, {textSlide(lines)})});
    const QList<LyricMatch> scores = index.lineScores(heard);
    if (score < 0) {
        QVERIFY(scores.isEmpty());
        QVERIFY(!index.bestLineMatch(heard).found());
    } else {
        QCOMPARE(scores.size(), 1);
        QVERIFY(qAbs(scores.first().score - score) < 1e-9);
    }
}

void LyricIndexTest::margins()
{
    // Word scores are 2·shared / (|E| + |Q|): twenty heard words against three slides of
    // twenty words that share 18, 17 and 16 of them give 0.90, 0.85 and 0.80.
    QStringList heard;
    for (int i = 0; i < 20; ++i)
        heard.append(u"w%1"_s.arg(i));
    // Builds twenty distinct words: the first ones from the heard text, the rest "x" words that
    // are never heard. slideSharing(18) is w0 to w17 followed by x18 and x19.
    const auto slideSharing = [&heard](int shared) {
        QStringList words = heard.mid(0, shared);
        for (int i = shared; i < 20; ++i)
            words.append(u"x%1"_s.arg(i));
        return words.join(u' ');
    };
    LyricIndex byWords;
    // The best slide is stored in the middle, so the expected order below can only come from
    // sorting by score.
    byWords.rebuild({linesCue(CueKind::Song, {slideSharing(16), slideSharing(18), slideSharing(17)})});
    const QList<LyricMatch> words = byWords.searchWords(heard.join(u' '), 0.08);
    QCOMPARE(placesOf(words), (Places{{0, 1}, {0, 2}}));
    QVERIFY(qAbs(words.at(0).score - 0.90) < 1e-9 && qAbs(words.at(1).score - 0.85) < 1e-9);
    // A margin of 0.1 puts the floor at 0.80, exactly the score of the third slide, so a match on
    // the floor is kept.
    QCOMPARE(byWords.searchWords(heard.join(u' '), 0.1).size(), 3);

    // Lines: six heard words; the whole line scores 0.933, leaving out the third word
    // 0.856 (kept, the floor is 0.853) and the fourth 0.851 (dropped).
    LyricIndex byLines;
    // The weights run from 0.75 for "a" to 1.0 for "f", 5.25 in all. Without "c" (0.85) a line has
    // 4.4/5 = 0.88 and hears 5 of 6 words, which gives 0.856. Without "d" (0.9) it has 0.87, which
    // gives 0.851. Slides 0 and 3 are identical to test a tie.
    byLines.rebuild({linesCue(CueKind::Song, {u"a b d e f"_s, u"a b c d e f"_s, u"a b c e f"_s, u"a b d e f"_s})});
    const QList<LyricMatch> lines = byLines.searchLines(u"a b c d e f"_s, 0.08);
    QCOMPARE(placesOf(lines), (Places{{0, 1}, {0, 0}, {0, 3}}));
    QVERIFY(qAbs(lines.at(0).score - 0.9333) < 1e-4 && qAbs(lines.at(1).score - 0.8560) < 1e-4);
    QCOMPARE(lines.at(1).score, lines.at(2).score);
    // lineScores applies no margin, so the slide dropped above is still listed.
    QCOMPARE(scoresOf(byLines.lineScores(u"a b c d e f"_s)).size(), 4);
    QCOMPARE(byLines.bestLineMatch(u"a b c d e f"_s), lines.first());
    QVERIFY(byLines.searchLines(u"zzz"_s, 1.0).isEmpty());
}

void LyricIndexTest::scriptureAndTies()
{
    LyricIndex index;
    index.rebuild({cueOf(CueKind::Scripture, {verseSlide({u"For God so loved the world"_s, u"that he gave"_s})}),
                   linesCue(CueKind::Song, {u"For God so loved the world"_s, u"For God so loved the world"_s})});
    // Scripture keeps no words per line, which is what keeps it out of line searches. Its verses
    // are joined into one list of nine words.
    QCOMPARE(index.entries.first().lineWords, QList<QStringList>{});
    QCOMPARE(index.entries.first().words.size(), 9);

    const QString heard = u"for god so loved the world"_s;
    // The scripture slide is found by words, never by lines.
    QVERIFY(placesOf(index.searchWords(heard, 1.0)).contains(qMakePair(0, 0)));
    // Six of the nine words are heard, giving 12/15 = 0.8. The songs in cue 1 score 1.0, so the
    // search has to be limited to cue 0 for the verse to win.
    const LyricMatch verse = index.bestWordMatch(heard, 0);
    QCOMPARE(qMakePair(verse.cueIndex, verse.slideIndex), qMakePair(0, 0));
    QVERIFY(qAbs(verse.score - 2.0 * 6 / (9 + 6)) < 1e-9);
    QVERIFY(!placesOf(index.lineScores(heard)).contains(qMakePair(0, 0)));
    QVERIFY(index.searchLines(heard, 1.0, 0).isEmpty());
    QVERIFY(!index.bestLineMatch(heard, 0).found());

    // Two slides of one song with the same text: equal scores, the earlier returned.
    const QList<LyricMatch> lines = index.searchLines(heard, 0.0);
    QCOMPARE(placesOf(lines), (Places{{1, 0}, {1, 1}}));
    QCOMPARE(lines.at(0).score, lines.at(1).score);
    QCOMPARE(index.bestLineMatch(heard), lines.first());
    QCOMPARE(index.bestWordMatch(heard, 1), (LyricMatch{1, 0, 1.0}));
}

// A rebuild takes over the words of texts it split before; an edited line, a slide
// turned into scripture over the very same list, and a text shared by two slides of
// different kinds must each still read as they are now.
void LyricIndexTest::rebuildTakesEditsIn()
{
    QList<Cue> order{linesCue(CueKind::Song, {u"Holy is the Lord"_s, u"Worthy is the Lamb"_s})};
    LyricIndex index;
    index.rebuild(order);
    QCOMPARE(index.bestWordMatch(u"worthy is the lamb"_s).slideIndex, 1);

    // The line is changed in place within the same cue and slide, so a rebuild that recognised
    // slides by position would keep the old words.
    order[0].slides[1].lines[0] = u"Glory to the King"_s;
    index.rebuild(order);
    // Neither word is on any slide now, so a match could only come from words kept from before the
    // edit.
    QVERIFY(!index.bestWordMatch(u"worthy lamb"_s).found());
    QCOMPARE(index.entries.at(1).words, (QStringList{u"glory"_s, u"to"_s, u"the"_s, u"king"_s}));

    Slide& first = order[0].slides[0];
    // Both members now share one list, as Qt containers copy only on writing. Only the slide's
    // kind tells which reading is right.
    first.verses = first.lines;
    first.kind = SlideKind::Scripture;
    // The copy has to be made before the append: growing the list can move its slides, after which
    // the reference "first" must not be used.
    Slide sameText = first;
    sameText.kind = SlideKind::Text;
    order[0].slides.append(sameText);
    index.rebuild(order);
    QCOMPARE(index.entries.size(), 3);
    QVERIFY(index.entries.at(0).lineWords.isEmpty());
    // The text slide has a single line, so its only line list equals the whole word list of the
    // scripture slide with the same text.
    QCOMPARE(index.entries.at(2).lineWords, QList<QStringList>{index.entries.at(0).words});
    // The edited slide shares only "the" with the heard words: 0.95/4 = 0.2375 and 1/4 give about
    // 0.244, just under the 0.25 minimum. The scripture slide has no lines, so slide 2 alone
    // remains.
    QCOMPARE(placesOf(index.lineScores(u"holy is the lord"_s)), (Places{{0, 2}}));
}

// Every slide number of the index is the engine's live numbering: going live on an
// entry's place shows that entry's words, and the chorus sung after the second verse is
// found at both places it plays.
void LyricIndexTest::playOrder()
{
    enginetest::resetLibrary();
    KelvaneEngine engine;
    // The custom cue comes first so that the song sits at cue 1, and a mix-up of cue and slide
    // numbers would show.
    engine.appendCue(linesCue(CueKind::Custom, {u"Welcome to worship"_s}));
    engine.appendCue(arrangedSong());
    LyricIndex index;
    index.rebuild(engine.runningOrder);
    QCOMPARE(placesOf(index.entries), (Places{{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}));
    for (const LyricEntry& entry : std::as_const(index.entries)) {
        engine.goLive(entry.cueIndex, entry.slideIndex);
        // Joining with a space keeps the last word of one line from running into the first word of
        // the next.
        QCOMPARE(lyricWords(engine.rawLiveSlide().lines.join(u' ')), entry.words);
    }
    // Entry 0 is the welcome cue, so entries 2 and 5 are the song's play positions 1 and 4, the
    // same chorus slide.
    QCOMPARE(index.entries.at(5).lineWords, index.entries.at(2).lineWords);

    const QList<LyricMatch> chorus = index.searchLines(u"sing out sing out holy is the name"_s, 0.08, 1);
    QCOMPARE(placesOf(chorus), (Places{{1, 1}, {1, 4}}));
    const QList<LyricMatch> second = index.searchLines(u"lift your voices high forever"_s, 0.08);
    QCOMPARE(placesOf(second), (Places{{1, 2}, {1, 5}}));
    // Position 5 exists only in play order, since the stored slides end at 4. Going live on it
    // shows that the match can be handed to the engine unchanged.
    engine.goLive(1, second.last().slideIndex);
    QCOMPARE(engine.rawLiveSlide().lines.first(), u"Lift your voices high"_s);
    QVERIFY(index.lineScores(u"quiet tag we never"_s).isEmpty());
    QVERIFY(index.searchWords(u"quiet tag we never"_s, 1.0).isEmpty());
}

// Built in the constructor and again, before any event runs, on every presentationChanged:
// a cue just added is searched by the very next line.
void LyricIndexTest::controllerFollowsTheRunningOrder()
{
    enginetest::resetLibrary();
    QSettings().setValue(u"detection/verseSuggestions"_s, false);
    KelvaneEngine engine;
    // The cue is added before the controller exists, so the first check below can pass only if the
    // constructor builds the index.
    engine.appendCue(linesCue(CueKind::Song, {u"Great is thy faithfulness"_s}));
    DetectionController::Seams seams = test::modelFreeSeams();
    DetectionController controller(&engine, seams);
    controller.clock = [] { return kBase; };
    // Held by reference, so the later checks see each rebuild without fetching the index again.
    const LyricIndex& index = DetectionControllerProbe::lyricIndex(controller);
    QCOMPARE(placesOf(index.entries), (Places{{0, 0}}));

    engine.appendCue(arrangedSong());
    // One entry for the first song and six for the play positions of the arranged one. No event
    // loop runs between the two lines.
    QCOMPARE(index.entries.size(), 7);
    const LyricMatch verse2 = index.bestLineMatch(u"evening settles on the hills"_s);
    QCOMPARE(qMakePair(verse2.cueIndex, verse2.slideIndex), qMakePair(1, 3));

    // Moving the arranged song to the front changes no text, only cue numbers, so the index must
    // be rebuilt for a move as well.
    engine.moveCue(1, 0);
    QCOMPARE(index.bestLineMatch(u"evening settles on the hills"_s).cueIndex, 0);
    // Once the front song is gone, the remaining one moves back to cue 0. An index left as it was
    // would still list seven entries.
    engine.removeCue(engine.runningOrder.at(0).id);
    QCOMPARE(placesOf(index.entries), (Places{{0, 0}}));
}

// Runs the tests on a QCoreApplication, without a GUI. The moc file is included after it because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(LyricIndexTest)
#include "tst_lyricindex.moc"
