// The verse index: its words and stop words as tables; its build and search on a small
// translation made here (gaps, CJK, accents, verses of stop words alone) and on the whole
// King James text; and the controller's index, built on its worker while listening starts
// and searched with each line that reaches the verse-search stage.
#include "detection/DetectionController.h"
#include "detection/DetectionControllerProbe.h"
#include "detection/ModelFreeSeams.h"
#include "detection/ScriptedTranscriber.h"
#include "detection/scripture/VerseIndex.h"
#include "engine/EngineTestSupport.h"
#include "scripture/BibleFixtures.h"

#include "detection/PowerStatus.h"
#include "engine/KelvaneEngine.h"
#include "scripture/bible/BibleService.h"
#include "scripture/bible/ExecutableFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

using Probe = DetectionControllerProbe;

QString name(const VerseHit& hit)
{
    return u"%1 %2:%3"_s.arg(hit.book).arg(hit.chapter).arg(hit.verse);
}

// Keeps the order of the hits, so comparing two such lists checks the ranking as well as the
// verses.
QStringList names(const QList<VerseHit>& hits)
{
    QStringList result;
    for (const VerseHit& hit : hits)
        result << name(hit);
    return result;
}

QString name(const VerseEntry& entry)
{
    return u"%1 %2:%3"_s.arg(entry.book).arg(entry.chapter).arg(entry.verse);
}

// Hits as comparable text: the verse and its score to full precision.
QStringList scored(const QList<VerseHit>& hits)
{
    QStringList result;
    // Seventeen significant digits tell any two different doubles apart, so this comparison is
    // exact, while QCOMPARE on doubles allows a small relative difference.
    for (const VerseHit& hit : hits)
        result << u"%1 %2"_s.arg(name(hit), QString::number(hit.score, 'g', 17));
    return result;
}

// The position in the index that produced the hit, or -1 when it is not there. Entries stand in
// canonical order, so positions can be compared to tell which verse comes first.
int entryNumber(const VerseIndex& index, const VerseHit& hit)
{
    for (qsizetype i = 0; i < index.entries.size(); ++i) {
        const VerseEntry& e = index.entries.at(i);
        if (e.book == hit.book && e.chapter == hit.chapter && e.verse == hit.verse)
            return int(i);
    }
    return -1;
}

// Writes the verses in the order given, which lets a test put its books out of canonical order.
QByteArray verseList(const QList<std::tuple<QString, int, int, QString>>& verses)
{
    QJsonArray list;
    for (const auto& [book, chapter, verse, text] : verses)
        list.append(QJsonObject{{u"book_name"_s, book}, {u"chapter"_s, chapter}, {u"verse"_s, verse}, {u"text"_s, text}});
    return test::json(QJsonObject{{u"verses"_s, list}});
}

QString logPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/detection.log"_s;
}

// The messages alone, cut after the first double space of each line. A log that cannot be opened
// reads as no lines, so a test may remove the file and then expect an empty list.
QStringList logLines()
{
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        lines << line.mid(line.indexOf(u"  "_s) + 2);
    return lines;
}

QStringList verseIndexLines()
{
    return logLines().filter(u"verse index: "_s);
}

} // namespace

// The index of the whole text is built once and shared. The small-translation tests lay out their
// own folders and build their own index, and the controller tests compare what the pipeline
// announces with a direct search of the shared one.
class VerseIndexTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void tokenize_data();
    void tokenize();
    void stopWords();

    void smallTranslation();
    void smallSearch_data();
    void smallSearch();

    void wholeTranslationEntries();
    void searchFindsNothing_data();
    void searchFindsNothing();
    void repeatsChangeNothing_data();
    void repeatsChangeNothing();
    void unknownWordLowersEveryScore();
    void floorIsInclusive();
    void bestFiveOfMore();
    void accentsFold();
    void tiesComeInCanonicalOrder();

    void controllerBuildsOffTheGuiThread();
    void controllerSearchFloor_data();
    void controllerSearchFloor();
    void controllerSkipsWhileSongHeld();
    void controllerSettingOff();

private:
    std::unique_ptr<DetectionController> makeController(KelvaneEngine& engine);

    // Built in initTestCase() and only read after that. A test that changed it would alter the
    // expected values of those that follow.
    VerseIndex whole;
};

// The application names and the test mode come before anything is deleted, because both decide
// where QStandardPaths points.
void VerseIndexTest::initTestCase()
{
    enginetest::useApplicationNames();
    QStandardPaths::setTestModeEnabled(true);
    QDir(test::BibleFolders::appData()).removeRecursively();
    overrideExecutableFolder(QStringLiteral(KELVANE_APP_DIR));
    BibleService bible;
    // Stops here if another translation was picked up. When initTestCase() fails, Qt Test does not
    // run the other tests, so none of them compares against an index of the wrong text.
    QCOMPARE(bible.currentTranslation(), u"kjv"_s);
    // The service goes away when this method returns, while the index is used until the last test,
    // so its entries must hold the verse texts themselves.
    whole.build(bible);
}

// The small translations lay out folders of their own; every other test reads the whole one.
void VerseIndexTest::init()
{
    // Runs before each test, and before each row of a test with data, so it clears folders but
    // leaves the costly index alone.
    QDir(test::BibleFolders::appData()).removeRecursively();
    overrideExecutableFolder(QStringLiteral(KELVANE_APP_DIR));
}

void VerseIndexTest::cleanupTestCase()
{
    overrideExecutableFolder({});
}

// The words come back in the order of the text, with repeats. Dropping the repeats is left to the
// index and its search.
void VerseIndexTest::tokenize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("stop words go") << u"In the beginning God created"_s
                                   << QStringList{u"beginning"_s, u"god"_s, u"created"_s};
    QTest::newRow("repeats kept, punctuation splits")
        << u"Holy, holy, HOLY!"_s << QStringList{u"holy"_s, u"holy"_s, u"holy"_s};
    // A token needs two characters: "3" and "x" go, "316" stays. Letters and digits that touch
    // form one word, as in "john3".
    QTest::newRow("single letters and digits are no words")
        << u"a b 3 x 316 John3"_s << QStringList{u"316"_s, u"john3"_s};
    QTest::newRow("accents go") << u"Jesús, Señor, Noël"_s << QStringList{u"jesus"_s, u"senor"_s, u"noel"_s};
    QTest::newRow("stop words of five languages")
        << u"el que les und mit auch nicht os"_s << QStringList{};
    // The apostrophe leaves "god" and "s", and the single letter is then dropped.
    QTest::newRow("apostrophe splits") << u"God's mercy"_s << QStringList{u"god"_s, u"mercy"_s};
    // A run of n ideographs gives n - 1 overlapping pairs, here three from four. Text written
    // without spaces can so be matched in part.
    QTest::newRow("four ideographs in pairs") << u"太初有道"_s << QStringList{u"太初"_s, u"初有"_s, u"有道"_s};
    // An ideograph with no neighbour to pair with stands alone, although a single Latin letter
    // would be dropped. It also ends the Latin word before it without a space.
    QTest::newRow("lone ideograph between words")
        << u"abc道def"_s << QStringList{u"abc"_s, u"道"_s, u"def"_s};
    QTest::newRow("ideographs of the extension block")
        << u"\u3400\u3401 \u4E00"_s << QStringList{u"\u3400\u3401"_s, u"\u4E00"_s};
    // Pairs do not reach across the space: the second and third ideographs form no word, and the
    // last two form the second token.
    QTest::newRow("space ends a run") << u"神爱 世人"_s << QStringList{u"神爱"_s, u"世"_s + u"人"_s};
    QTest::newRow("ideograph stop word lookalike kept") << u"的 a"_s << QStringList{u"的"_s};
    QTest::newRow("nothing") << QString() << QStringList{};
}

void VerseIndexTest::tokenize()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(tokenizeVerseText(text), words);
}

void VerseIndexTest::stopWords()
{
    const QSet<QString>& stop = verseStopWords();
    QCOMPARE(stop.size(), 93);
    for (const QString& word : {u"the"_s, u"unto"_s, u"shall"_s, u"as"_s, u"un"_s, u"auch"_s, u"vous"_s, u"para"_s})
        QVERIFY2(stop.contains(word), qPrintable(word));
    // Content words that look like function words stay words.
    for (const QString& word : {u"god"_s, u"lord"_s, u"dios"_s, u"gott"_s})
        QVERIFY2(!stop.contains(word), qPrintable(word));
    // Each call must hand out the same set, so a reference to it stays usable and nothing is
    // rebuilt for each verse or line.
    QCOMPARE(&verseStopWords(), &stop);
}

// A small translation whose file lists John before Genesis, has a gap at John 1:2, a verse
// of stop words alone, an empty verse, CJK and accented text.
void VerseIndexTest::smallTranslation()
{
    // The folders and the file must be in place before the service is made, which then has to
    // report this translation as its current one.
    test::BibleFolders folders;
    test::BibleFolders::write(folders.appBibles(), u"tiny.json"_s,
                              verseList({{u"John"_s, 1, 1, u"太初有道"_s},
                                         {u"John"_s, 1, 3, u"In the beginning was the Word"_s},
                                         {u"John"_s, 1, 4, u"and it is a I of the"_s},
                                         {u"John"_s, 1, 5, QString()},
                                         {u"John"_s, 1, 6, u"Señor Jesús abc 道 def"_s},
                                         {u"Genesis"_s, 2, 1, u"senor jesus lord mercy"_s}}));
    BibleService bible;
    QCOMPARE(bible.currentTranslation(), u"tiny"_s);
    // The count is the highest verse number, not the number of verses: five are listed, but the
    // last is 6. A walk from 1 to the count therefore meets the gap at verse 2.
    QCOMPARE(bible.verseCount(u"John"_s, 1), 6);

    VerseIndex index;
    index.build(bible);
    QCOMPARE(index.translationId, u"tiny"_s);
    QStringList built;
    for (const VerseEntry& entry : std::as_const(index.entries))
        built << name(entry);
    // Genesis moves to the front although the file lists it last. John 1:4 has no word left after
    // the stop words and single letters, 1:5 has no text and 1:2 does not exist, so none of them
    // takes an entry number.
    QCOMPARE(built, (QStringList{u"Genesis 2:1"_s, u"John 1:1"_s, u"John 1:3"_s, u"John 1:6"_s}));
    // The entry keeps the verse as written. Only the words used as keys of the postings are
    // folded.
    QCOMPARE(index.entries.at(3).text, u"Señor Jesús abc 道 def"_s);
    // Postings hold positions in the entries: "senor" is in Genesis 2:1, entry 0, and in John 1:6,
    // entry 3.
    QCOMPARE(index.postings.value(u"senor"_s), (QList<int>{0, 3}));
    QCOMPARE(index.postings.value(u"有道"_s), QList<int>{1});
    QCOMPARE(index.postings.value(u"道"_s), QList<int>{3});
    QVERIFY(!index.postings.contains(u"the"_s));

    // Building again replaces, never adds.
    index.build(bible);
    // Four again, not eight, and the posting list below does not name an entry twice.
    QCOMPARE(index.entries.size(), 4);
    QCOMPARE(index.postings.value(u"jesus"_s), (QList<int>{0, 3}));
}

// The best column is the score of the first hit. A verse's score is the weight of the line's words
// it holds, divided by the weight of all the line's words.
void VerseIndexTest::smallSearch_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("hits");
    QTest::addColumn<double>("best");

    // A word weighs ln(N / n), with N entries in the index and n of them holding the word. With
    // four entries, a word found in one weighs ln 4 and a word found in two weighs ln 2.
    const double ln4 = std::log(4.0);
    const double ln2 = std::log(2.0);
    QTest::newRow("CJK line by its pairs") << u"太初有道"_s << QStringList{u"John 1:1"_s} << 1.0;
    QTest::newRow("lone ideograph as a word") << u"abc 道 def"_s << QStringList{u"John 1:6"_s} << 1.0;
    // senor and jesus are in two of four entries (ln 2 each), abc in one (ln 4).
    QTest::newRow("accents fold on both sides")
        << u"SEÑOR Jesús abc"_s << QStringList{u"John 1:6"_s, u"Genesis 2:1"_s} << 1.0;
    QTest::newRow("accented line meets plain verse")
        << u"señor jésus mercy"_s << QStringList{u"Genesis 2:1"_s, u"John 1:6"_s} << 1.0;
    // "senor" weighs ln 2, "lord" and "abc" ln 4 each, which is twice as much. Genesis 2:1 holds
    // "senor" and "lord", so it scores (1 + 2) / (1 + 2 + 2) = 0.6. John 1:6 holds "senor" and
    // "abc" and scores the same, so canonical order puts Genesis first.
    QTest::newRow("partial match scores its weight share")
        << u"senor lord abc"_s << QStringList{u"Genesis 2:1"_s, u"John 1:6"_s}
        << (ln2 + ln4) / (ln2 + ln4 + ln4);
    // At most "beginning" and "word" are known to this index, one short of the three different
    // known words a search needs. The 0.0 is not compared, as there is no hit.
    QTest::newRow("a verse missing from the numbering is never found")
        << u"beginning word verse two"_s << QStringList{} << 0.0;
}

void VerseIndexTest::smallSearch()
{
    QFETCH(QString, line);
    QFETCH(QStringList, hits);
    QFETCH(double, best);

    test::BibleFolders folders;
    // Leaves out the two verses that smallTranslation() shows to give no entry, so the same four
    // entries remain.
    test::BibleFolders::write(folders.appBibles(), u"tiny.json"_s,
                              verseList({{u"John"_s, 1, 1, u"太初有道"_s},
                                         {u"John"_s, 1, 3, u"In the beginning was the Word"_s},
                                         {u"John"_s, 1, 6, u"Señor Jesús abc 道 def"_s},
                                         {u"Genesis"_s, 2, 1, u"senor jesus lord mercy"_s}}));
    BibleService bible;
    VerseIndex index;
    index.build(bible);
    // The expected scores are worked out for exactly four entries. With another count the
    // logarithms would no longer fit.
    QCOMPARE(index.entries.size(), 4);

    const QList<VerseHit> found = index.search(line, 5, 0.0);
    QCOMPARE(names(found), hits);
    if (!found.isEmpty()) {
        QCOMPARE(found.first().score, best);
        QCOMPARE(found.first().text, index.entries.at(entryNumber(index, found.first())).text);
    }
}

// Counts the verses through the service, apart from the index, and then compares the two.
void VerseIndexTest::wholeTranslationEntries()
{
    BibleService bible;
    int verses = 0;
    for (const BibleBook& book : bible.books()) {
        for (int chapter = 1; chapter <= book.chapters; ++chapter) {
            for (int verse = 1; verse <= bible.verseCount(book.name, chapter); ++verse) {
                // Verse numbers may have gaps, so a verse must exist before its text is asked for.
                if (bible.hasVerse(book.name, chapter, verse) && !bible.verseText(book.name, chapter, verse).isEmpty())
                    ++verses;
            }
        }
    }
    QCOMPARE(whole.translationId, u"kjv"_s);
    // Equal counts also show that no verse of this text is made of stop words alone, since such a
    // verse would get no entry.
    QCOMPARE(whole.entries.size(), verses);
    QCOMPARE(verses, 31102);
    QCOMPARE(name(whole.entries.first()), u"Genesis 1:1"_s);
    QCOMPARE(name(whole.entries.last()), u"Revelation 22:21"_s);
    QCOMPARE(whole.entries.first().text, bible.verseText(u"Genesis"_s, 1, 1));

    // Every posting list strictly increasing, and every entry holding each of its words.
    for (auto it = whole.postings.cbegin(); it != whole.postings.cend(); ++it) {
        const QList<int>& list = it.value();
        // The length of a list is the divisor in a word's weight, so an empty list must not be
        // stored.
        QVERIFY(!list.isEmpty());
        // Strictly rising also means that a verse repeating a word is listed once, so the length
        // of a list is the number of verses holding the word.
        for (qsizetype i = 1; i < list.size(); ++i)
            QVERIFY2(list[i - 1] < list[i], qPrintable(it.key()));
    }
    // Genesis 1:1 is entry 0 and the lists rise, so the list of each of its words must begin with
    // 0.
    const QStringList words = tokenizeVerseText(whole.entries.at(0).text);
    for (const QString& word : words)
        QCOMPARE(whole.postings.value(word).first(), 0);
    QVERIFY(!whole.postings.contains(u"the"_s));
    QVERIFY(!whole.postings.contains(u"a"_s));
}

// A line needs three different words that the index knows. Each row falls short of that in its own
// way: too few words, only stop words, words in no verse, or repeats of the same two.
void VerseIndexTest::searchFindsNothing_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("two words") << u"for God"_s;
    QTest::newRow("two content words") << u"loved world"_s;
    QTest::newRow("stop words and single letters") << u"and the of a I x y z in that is"_s;
    QTest::newRow("two of three known") << u"begotten world quetzalcoatl"_s;
    QTest::newRow("two known however often") << u"begotten begotten world world quetzalcoatl"_s;
    QTest::newRow("nothing known") << u"television telephone internet"_s;
    QTest::newRow("empty") << QString();
}

void VerseIndexTest::searchFindsNothing()
{
    QFETCH(QString, line);
    // With a floor of 0.0 no verse is dropped for its score, so an empty result comes from the
    // rule on words alone.
    QCOMPARE(names(whole.search(line, 5, 0.0)), QStringList{});
}

void VerseIndexTest::repeatsChangeNothing_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("repeated");
    QTest::newRow("word repeated in the line")
        << u"God so loved the world"_s << u"God God God so loved the world"_s;
    // The second copy breaks off early, but it adds no word that the first does not have.
    QTest::newRow("whole line twice")
        << u"the lord is my shepherd I shall not want"_s
        << u"the lord is my shepherd I shall not want the lord is my shepherd"_s;
    // Psalm 136 repeats "his mercy endureth for ever" in every verse.
    QTest::newRow("repeated in the verse") << u"mercy endureth ever"_s << u"ever mercy endureth mercy"_s;
}

void VerseIndexTest::repeatsChangeNothing()
{
    QFETCH(QString, plain);
    QFETCH(QString, repeated);
    const QList<VerseHit> expected = whole.search(plain, 50, 0.3);
    // Without this check two empty lists would agree and the test would prove nothing.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(scored(whole.search(repeated, 50, 0.3)), scored(expected));
}

void VerseIndexTest::unknownWordLowersEveryScore()
{
    const QString known = u"god so loved the world that he gave his only begotten son"_s;
    const QList<VerseHit> before = whole.search(known, 20, 0.0);
    QCOMPARE(name(before.first()), u"John 3:16"_s);
    // John 3:16 holds all the words of the line, so the weight found equals the total weight.
    QCOMPARE(before.first().score, 1.0);

    // The added word is in no verse, so it can only raise the total. All scores shrink alike, and
    // the order stays as it was.
    const QList<VerseHit> after = whole.search(known + u" quetzalcoatl"_s, 20, 0.0);
    QCOMPARE(names(after), names(before));
    // The missing word enters the total as ln N: every score shrinks by the same factor.
    double total = 0.0;
    QSet<QString> seen;
    // Works out the total weight of the line again, each different word once, as the search counts
    // them. All of them are in John 3:16, so no posting list is empty and the division holds. With
    // 31102 entries the unknown word then adds about 10.35.
    for (const QString& word : tokenizeVerseText(known)) {
        if (!seen.contains(word))
            total += std::log(double(whole.entries.size()) / double(whole.postings.value(word).size()));
        seen.insert(word);
    }
    const double factor = total / (total + std::log(double(whole.entries.size())));
    for (qsizetype i = 0; i < after.size(); ++i) {
        QVERIFY(after[i].score < before[i].score);
        // The factor is computed along another path than the search takes, so the last digits may
        // differ.
        QVERIFY(std::abs(after[i].score - before[i].score * factor) < 1e-12);
    }
}

// Judges 5:31 ties with Luke 6:27 and 6:35 for the third place.
void VerseIndexTest::floorIsInclusive()
{
    const QString line = u"love your enemies and pray for them which persecute you"_s;
    // A floor of 0.0 and a high limit give the full ranking, from which the test takes a real
    // score to use as the floor.
    const QList<VerseHit> all = whole.search(line, 1000, 0.0);
    QVERIFY(all.size() > 5);
    const VerseHit& third = all.at(2);
    QVERIFY(third.score < all.at(1).score || third.score == all.at(1).score);

    // A floor equal to a score keeps that verse; the next double above it drops it.
    const QList<VerseHit> atFloor = whole.search(line, 1000, third.score);
    QVERIFY(names(atFloor).contains(name(third)));
    for (const VerseHit& hit : atFloor)
        QVERIFY(hit.score >= third.score);
    // std::nextafter gives the smallest double above the score. The verses tied with the third one
    // drop out together with it.
    const QList<VerseHit> above = whole.search(line, 1000, std::nextafter(third.score, 2.0));
    QVERIFY(!names(above).contains(name(third)));
    for (const VerseHit& hit : above)
        QVERIFY(hit.score > third.score);
}

void VerseIndexTest::bestFiveOfMore()
{
    const QString line = u"love your enemies and pray for them which persecute you"_s;
    // The floor is the same for the long and the short search, so only the limit differs between
    // them.
    const QList<VerseHit> all = whole.search(line, 1000, 0.439);
    // There must be clearly more than five hits above the floor, or the limit of five would cut
    // nothing.
    QVERIFY2(all.size() >= 8, qPrintable(QString::number(all.size())));
    const QList<VerseHit> five = whole.search(line, 5, 0.439);
    QCOMPARE(scored(five), scored(all.mid(0, 5)));
    // The last three have the same score and come in canonical order: Judges before Luke, then
    // verse 27 before verse 35.
    QCOMPARE(names(five), (QStringList{u"Matthew 5:44"_s, u"Psalms 31:15"_s, u"Judges 5:31"_s, u"Luke 6:27"_s,
                                       u"Luke 6:35"_s}));
    for (qsizetype i = 1; i < all.size(); ++i)
        QVERIFY(all[i - 1].score >= all[i].score);
    // A limit of zero gives an empty list even where many verses pass the floor.
    QVERIFY(whole.search(line, 0, 0.0).isEmpty());
}

void VerseIndexTest::accentsFold()
{
    // Three content words are just enough for a search. Losing one to its accent would leave two
    // and no hits at all.
    const QList<VerseHit> plain = whole.search(u"jesus wept lazarus"_s, 5, 0.0);
    QVERIFY(!plain.isEmpty());
    QCOMPARE(scored(whole.search(u"Jésus WEPT Lázarus"_s, 5, 0.0)), scored(plain));
}

// "And God said, Let there be" opens many verses alike: their scores tie, and they come in
// the order of the book table, chapter and verse.
void VerseIndexTest::tiesComeInCanonicalOrder()
{
    const QList<VerseHit> hits = whole.search(u"and god said let there be"_s, 1000, 0.0);
    int ties = 0;
    // Only neighbours need comparing: the list is sorted by score, so equal scores stand side by
    // side.
    for (qsizetype i = 1; i < hits.size(); ++i) {
        if (hits[i - 1].score != hits[i].score)
            continue;
        ++ties;
        QVERIFY2(entryNumber(whole, hits[i - 1]) < entryNumber(whole, hits[i]),
                 qPrintable(name(hits[i - 1]) + u" before "_s + name(hits[i])));
    }
    // Makes sure that the loop compared a good number of tied pairs and did not pass for lack of
    // them.
    QVERIFY(ties > 20);
    // The same line gives the same list every time.
    QCOMPARE(scored(whole.search(u"and god said let there be"_s, 1000, 0.0)), scored(hits));
}

// The controller keeps working with the engine it is given, so the engine must outlive it. The
// tests declare the engine first, which destroys the controller before it.
std::unique_ptr<DetectionController> VerseIndexTest::makeController(KelvaneEngine& engine)
{
    DetectionController::Seams seams = test::modelFreeSeams();
    return std::make_unique<DetectionController>(&engine, seams);
}

// Listening starts at once; the index lands later from its worker, with its log line, and
// only then do lines find verses. A second start on the same translation builds nothing.
void VerseIndexTest::controllerBuildsOffTheGuiThread()
{
    enginetest::resetLibrary();
    QSettings().setValue(u"detection/verseSuggestions"_s, true);
    // The log is a file that outlasts a test. Removing it means that the lines read below were
    // written by this controller.
    QFile::remove(logPath());
    KelvaneEngine engine;
    auto controller = makeController(engine);
    QSignalSpy suggestions(controller.get(), &DetectionController::verseSuggestions);

    // Holds the worker inside the hook, so the state before the index lands lasts as long as the
    // checks need it.
    QSemaphore release;
    // A plain pointer is enough: the worker writes it before the build ends, and this thread reads
    // it only after the signal of the finished build has arrived.
    QThread* worker = nullptr;
    Probe::verseIndexBuilder(*controller).onWorker = [&] {
        worker = QThread::currentThread();
        release.acquire();
    };
    // Hook and spy are both in place before start(), which sets the build going.
    QSignalSpy built(&Probe::verseIndexBuilder(*controller), &VerseIndexBuilder::built);
    controller->start();
    QVERIFY(controller->isListening());
    QVERIFY(Probe::verseIndex(*controller).postings.isEmpty());
    QVERIFY(Probe::verseIndexBuilder(*controller).isBusy());

    const QString quote = u"for god so loved the world that he gave his only begotten son"_s;
    // The worker is still held, so the line finds an empty index. It must pass without a
    // suggestion and without waiting for the build.
    controller->ingest(quote);
    QCOMPARE(suggestions.count(), 0);
    QCOMPARE(verseIndexLines(), QStringList{});

    release.release();
    // The wait runs the event loop, through which the result reaches this thread. The long timeout
    // leaves room for indexing the whole text.
    QVERIFY(built.wait(60000));
    QVERIFY(worker && worker != QThread::currentThread());
    QCOMPARE(Probe::verseIndex(*controller).entries.size(), whole.entries.size());
    QCOMPARE(Probe::verseIndex(*controller).translationId, u"kjv"_s);
    QCOMPARE(verseIndexLines(), QStringList{u"verse index: 31102 verses of kjv"_s});

    controller->ingest(u"whosoever believeth in him should not perish but have everlasting life"_s);
    QCOMPARE(suggestions.count(), 1);
    const auto hits = suggestions.takeFirst().at(0).value<QList<VerseHit>>();
    QCOMPARE(name(hits.first()), u"John 3:16"_s);
    // The controller announces what a direct search gives with at most five hits and a floor of
    // 0.45, the floor for a line with no sign of scripture before it.
    QCOMPARE(scored(hits),
             scored(whole.search(u"whosoever believeth in him should not perish but have everlasting life"_s, 5, 0.45)));

    controller->stop();
    // The semaphore has no permit left. With the hook still set, an unwanted second build would
    // hang in it and never signal, and the check on the signal would pass for the wrong reason.
    Probe::verseIndexBuilder(*controller).onWorker = nullptr;
    controller->start();
    QVERIFY(!Probe::verseIndexBuilder(*controller).isBusy());
    QVERIFY(!built.wait(200));
    // Still the one line of the first build.
    QCOMPARE(verseIndexLines().size(), 1);
    controller->stop();
}

// The first column is a line spoken just before the one under test. The second is a book set
// directly in the controller, left empty where the row needs none.
void VerseIndexTest::controllerSearchFloor_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("book");
    QTest::addColumn<double>("floor");

    QTest::newRow("plain line") << u"good morning everyone"_s << QString() << 0.45;
    QTest::newRow("reading announced on the line before") << u"the bible says"_s << QString() << 0.38;
    QTest::newRow("a book held from a reference") << u"good morning everyone"_s << u"John"_s << 0.38;
}

// The line's hits are exactly the index's own at the stage's floor: 0.38 once the speaker
// sounds like scripture or a book was named, 0.45 otherwise.
void VerseIndexTest::controllerSearchFloor()
{
    QFETCH(QString, before);
    QFETCH(QString, book);
    QFETCH(double, floor);

    const QString line = u"blessed are the poor in spirit for theirs is the kingdom of heaven"_s;
    // The lower list may hold verses scoring from 0.38 up to 0.45 that the higher one leaves out,
    // and that difference shows which floor the controller used.
    const QList<VerseHit> low = whole.search(line, 5, 0.38);
    const QList<VerseHit> high = whole.search(line, 5, 0.45);
    // The line tells the floors apart.
    QVERIFY(scored(low) != scored(high));

    enginetest::resetLibrary();
    QSettings().setValue(u"detection/verseSuggestions"_s, true);
    KelvaneEngine engine;
    auto controller = makeController(engine);
    QSignalSpy built(&Probe::verseIndexBuilder(*controller), &VerseIndexBuilder::built);
    controller->start();
    // Until the index has landed no line finds a verse, so the lines are sent only after this.
    QVERIFY(built.wait(60000));
    Probe::setLastBook(*controller, book);
    QSignalSpy suggestions(controller.get(), &DetectionController::verseSuggestions);
    controller->ingest(before);
    // The line before may bring suggestions of its own. Clearing the spy leaves only those of the
    // line under test to be counted.
    suggestions.clear();
    controller->ingest(line);
    QCOMPARE(suggestions.count(), 1);
    // Comparing doubles with == works here because the column holds the very same literal.
    QCOMPARE(scored(suggestions.at(0).at(0).value<QList<VerseHit>>()), scored(floor == 0.38 ? low : high));
    controller->stop();
}

void VerseIndexTest::controllerSkipsWhileSongHeld()
{
    enginetest::resetLibrary();
    QSettings().setValue(u"detection/verseSuggestions"_s, true);
    KelvaneEngine engine;
    // The running order needs a song at position 0, since the lock set below refers to the cue by
    // its index.
    engine.appendCue(enginetest::namedCue(0, 2, CueKind::Song));
    auto controller = makeController(engine);
    QSignalSpy built(&Probe::verseIndexBuilder(*controller), &VerseIndexBuilder::built);
    controller->start();
    // The index must be ready first, or the silence checked below could come from its absence and
    // not from the held song.
    QVERIFY(built.wait(60000));
    Probe::setLockedCue(*controller, 0);
    QSignalSpy suggestions(controller.get(), &DetectionController::verseSuggestions);
    // John 3:16 holds all the words of this line, so without the lock it would be well above
    // either floor.
    controller->ingest(u"for god so loved the world that he gave his only begotten son"_s);
    QCOMPARE(suggestions.count(), 0);
    controller->stop();
}

void VerseIndexTest::controllerSettingOff()
{
    enginetest::resetLibrary();
    QSettings().setValue(u"detection/verseSuggestions"_s, false);
    QFile::remove(logPath());
    KelvaneEngine engine;
    auto controller = makeController(engine);
    QSignalSpy suggestions(controller.get(), &DetectionController::verseSuggestions);
    controller->start();
    // With the setting on, the builder is busy as soon as start() returns. Here it must not have
    // been asked at all.
    QVERIFY(!Probe::verseIndexBuilder(*controller).isBusy());
    controller->ingest(u"for god so loved the world that he gave his only begotten son"_s);
    QCOMPARE(suggestions.count(), 0);
    // No build leaves no log line. The file was removed at the start, so a line of an earlier test
    // cannot be mistaken for one of this controller.
    QCOMPARE(verseIndexLines(), QStringList{});
    controller->stop();
}

QTEST_GUILESS_MAIN(VerseIndexTest)
#include "tst_verseindex.moc"
