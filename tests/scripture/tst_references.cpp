/*
 * Tests how spoken and written Bible references become book, chapter and verse, from single number
 * words up to whole sentences and a lookup in a service plan. The tests climb in layers: the word
 * table and tokens, number phrases and runs, verse ranges, the chapter-and-verse forms, then
 * find() on full text and findInPlan() on cues. A slot ending in `_data` fills a table, and Qt
 * Test then calls the slot of the same name once per row, which reads the columns back by name
 * with QFETCH. Parsed references are mostly compared as text built by chapterVerseText() or
 * referencesText(), so a failing row prints something readable. The class has no data members, so
 * rows do not depend on one another.
 */
#include "scripture/ReferenceText.h"
#include "scripture/references/BookAliases.h"
#include "scripture/references/NumberWords.h"
#include "scripture/references/ScriptureReferenceFinder.h"

#include "model/service/Cue.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace ryx::test;

// Test columns are stored and fetched through Qt's meta-type system, so a type used in addColumn()
// or QFETCH must be known to it. Declaring Cue also covers the QList<Cue> column of
// findInPlan_data(), because Qt handles a QList of a declared type by itself.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(ryx::Cue)
Q_DECLARE_METATYPE(ryx::ScriptureReference)

namespace {

// A typed empty value for the optional columns. Qt Test checks the streamed type against the
// column's type, so a bare std::nullopt would not match std::optional<int>.
const std::optional<int> kNone;

// Builds the least a plan lookup needs: a cue kind, and for each pair a slide with a kind and a
// reference text. Other members keep their defaults. Slides stay in the order given, and an empty
// list makes a cue without slides.
Cue cueWith(CueKind kind, const QList<std::pair<SlideKind, QString>>& slides)
{
    Cue cue;
    cue.kind = kind;
    for (const auto& [slideKind, reference] : slides) {
        Slide slide;
        slide.kind = slideKind;
        slide.reference = reference;
        cue.slides.append(slide);
    }
    return cue;
}

// Leaving out verse and endVerse yields empty optionals, not zeros, so reference(u"John"_s, 3)
// means the whole chapter. referenceEquality() holds that this differs from verse 0.
ScriptureReference reference(const QString& book, int chapter, std::optional<int> verse = {},
                             std::optional<int> endVerse = {})
{
    return {book, chapter, verse, endVerse};
}

} // namespace

// Qt Test finds the tests through these private slots and runs them in the order declared. A table
// is tied to its test by name alone: foo_data() is run before foo(), so the two must be renamed
// together.
class ReferencesTest : public QObject {
    Q_OBJECT

private slots:
    void numberWordTable();
    void ordinalToCardinal_data();
    void ordinalToCardinal();
    void tokenizeWords_data();
    void tokenizeWords();
    void parseNumberPhrase_data();
    void parseNumberPhrase();
    void readNumberRun_data();
    void readNumberRun();
    void parseVerseRange_data();
    void parseVerseRange();
    void parseChapterAndVerse_data();
    void parseChapterAndVerse();
    void forms_data();
    void forms();
    void splitRunTogether_data();
    void splitRunTogether();
    void find_data();
    void find();
    void referenceEquality();
    void findInPlan_data();
    void findInPlan();
};

// Checks the table as a whole and then a few entries that are easy to lose. Tokens arrive
// lower-cased and split at spaces, as the tokenizeWords() rows show, so a key with a capital or a
// space could never be found by one.
void ReferencesTest::numberWordTable()
{
    const QHash<QString, int>& words = numberWords();
    // Pins the exact size, so adding or removing a word means changing this number too. That also
    // reveals two new entries that share a key, since a hash keeps one of them.
    QCOMPARE(words.size(), 75);
    for (auto it = words.cbegin(); it != words.cend(); ++it) {
        QCOMPARE(it.key(), it.key().toLower());
        QVERIFY(!it.key().contains(u'-') && !it.key().contains(u' '));
        // An accented letter can be one code point or a letter plus a combining mark, and QString
        // treats the two as different. Keys stay in the composed form so that "dieciséis" has one
        // spelling in the table.
        QCOMPARE(it.key(), it.key().normalized(QString::NormalizationForm_C));
    }
    QCOMPARE(words.value(u"dieciséis"_s), 16);
    QCOMPARE(words.value(u"veintiséis"_s), 26);
    QCOMPARE(words.value(u"ciento"_s), 100);
    QCOMPARE(words.value(u"second"_s), 2);
    // English compounds are added up from their parts, twenty + one = 21, and need no key. Spanish
    // writes 26 as the single word "veintiséis", which is why that one has its own.
    QVERIFY(!words.contains(u"twentyone"_s));
    // The two range word lists differ in size and are not interchangeable. The effect shows in the
    // rows below: "verse sixteen and seventeen" is verse 16 alone for parseVerseRange(), but 16-17
    // after a chapter in parseChapterAndVerse().
    QCOMPARE(kVerseRangeWords.size(), 9);
    QCOMPARE(kVersePhraseRangeWords.size(), 6);
}

// An empty expected string means the word is not taken as an ordinal. Plain removal of "th" would
// turn "fifth" into "fif", "eighth" into "eigh" and "twelfth" into "twelf", so these rows guard
// the irregular stems, and "thirtieth" guards the change from "ieth" to "y".
void ReferencesTest::ordinalToCardinal_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first") << u"first"_s << u"one"_s;
    QTest::newRow("fifth") << u"fifth"_s << u"five"_s;
    QTest::newRow("eighth") << u"eighth"_s << u"eight"_s;
    QTest::newRow("twelfth") << u"twelfth"_s << u"twelve"_s;
    QTest::newRow("seventh") << u"seventh"_s << u"seven"_s;
    QTest::newRow("tenth") << u"tenth"_s << u"ten"_s;
    QTest::newRow("sixteenth") << u"sixteenth"_s << u"sixteen"_s;
    QTest::newRow("hundredth") << u"hundredth"_s << u"hundred"_s;
    QTest::newRow("thirtieth") << u"thirtieth"_s << u"thirty"_s;
    QTest::newRow("ninetieth") << u"ninetieth"_s << u"ninety"_s;
    // The conversion works on the ending and does not ask whether the result is a number: "with"
    // gives "wi" and "both" gives "bo". A caller has to look the result up in the number table
    // before trusting it.
    QTest::newRow("with") << u"with"_s << u"wi"_s;
    QTest::newRow("both") << u"both"_s << u"bo"_s;
    QTest::newRow("ieth alone") << u"ieth"_s << u"y"_s;
    // Three letters are too short to convert even with the right ending, though the four letters
    // of "ieth" are enough. "4th" fails here as well; digits with an ordinal ending are read by
    // parseNumberPhrase() instead.
    QTest::newRow("three letters") << u"eth"_s << QString();
    QTest::newRow("the") << u"the"_s << QString();
    QTest::newRow("4th") << u"4th"_s << QString();
    QTest::newRow("primero") << u"primero"_s << QString();
    // Matching is case-sensitive, so text must be lower-cased before it gets here.
    QTest::newRow("capitals are not ordinals") << u"FIFTH"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void ReferencesTest::ordinalToCardinal()
{
    QFETCH(QString, word);
    QFETCH(QString, expected);
    QCOMPARE(ryx::ordinalToCardinal(word), expected);
}

// The flag decides whether a hyphen belongs to a word. Kept, "16-18" stays one token and can still
// be read as a range; split, it becomes two neighbouring integers, which the number readers
// reject.
void ReferencesTest::tokenizeWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("keepHyphens");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("hyphens kept") << u"Verse 16-18, please"_s << true
                                  << QStringList{u"verse"_s, u"16-18"_s, u"please"_s};
    QTest::newRow("hyphens split") << u"Verse 16-18, please"_s << false
                                   << QStringList{u"verse"_s, u"16"_s, u"18"_s, u"please"_s};
    QTest::newRow("accents lower-cased") << u"GÉNESIS 1:1"_s << false
                                         << QStringList{u"génesis"_s, u"1"_s, u"1"_s};
    // With hyphens kept, leading and trailing runs stay on the word too: "--a--" is not trimmed.
    QTest::newRow("hyphen runs") << u"--a-- b"_s << true << QStringList{u"--a--"_s, u"b"_s};
    QTest::newRow("hyphen runs dropped") << u"--a-- b"_s << false << QStringList{u"a"_s, u"b"_s};
    // An underscore counts as a letter in the usual \w of regular expressions, so a pattern built
    // on \w alone would break this row.
    QTest::newRow("underscore separates") << u"twenty_one"_s << false
                                          << QStringList{u"twenty"_s, u"one"_s};
    // Text with nothing but separators gives an empty list, not a list holding an empty string.
    QTest::newRow("only separators") << u" ,.;: "_s << true << QStringList{};
    QTest::newRow("empty") << QString() << false << QStringList{};
}

void ReferencesTest::tokenizeWords()
{
    QFETCH(QString, text);
    QFETCH(bool, keepHyphens);
    QFETCH(QStringList, expected);
    QCOMPARE(ryx::tokenizeWords(text, keepHyphens), expected);
}

// Reads a whole phrase as one number, or gives nothing. It does not check for a sensible chapter
// or verse: 0 and -5 come back as they are, so limits are up to the code that uses the number.
void ReferencesTest::parseNumberPhrase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("expected");
    QTest::newRow("digits with full stop") << u" 16. "_s << std::optional(16);
    // Full stops are dropped wherever they stand, so "3.16" becomes 316 and not chapter 3, verse
    // 16. A written reference must therefore be recognised before its text is handed to this
    // function.
    QTest::newRow("full stop inside") << u"3.16"_s << std::optional(316);
    QTest::newRow("zero digit") << u"0"_s << std::optional(0);
    QTest::newRow("negative") << u"-5"_s << std::optional(-5);
    QTest::newRow("3rd") << u"3rd"_s << std::optional(3);
    QTest::newRow("21st") << u"21st"_s << std::optional(21);
    QTest::newRow("2ND") << u"2ND"_s << std::optional(2);
    QTest::newRow("twentieth") << u"twentieth"_s << std::optional(20);
    QTest::newRow("sixteenth") << u"sixteenth"_s << std::optional(16);
    QTest::newRow("fourth") << u"fourth"_s << std::optional(4);
    QTest::newRow("first is a word") << u"first"_s << std::optional(1);
    QTest::newRow("twenty three") << u"twenty three"_s << std::optional(23);
    QTest::newRow("capitals") << u"Twenty Three"_s << std::optional(23);
    // "hundred" multiplies what came before it and the rest is added: 1 x 100 + 19 = 119, with
    // "and" skipped. On its own it counts as 100.
    QTest::newRow("hundred and nineteen") << u"one hundred and nineteen"_s << std::optional(119);
    QTest::newRow("hundred") << u"hundred"_s << std::optional(100);
    QTest::newRow("two hundred five") << u"two hundred five"_s << std::optional(205);
    // "ciento" is a plain 100 in the table, so 100 + 20 = 120, and 100 + 2 = 102 with "y" skipped.
    QTest::newRow("ciento veinte") << u"ciento veinte"_s << std::optional(120);
    QTest::newRow("ciento y dos") << u"ciento y dos"_s << std::optional(102);
    QTest::newRow("veintidós") << u"veintidós"_s << std::optional(22);
    QTest::newRow("veintidos") << u"veintidos"_s << std::optional(22);
    // Words are simply summed, 3 + 16 = 19. Reading the same words as chapter 3, verse 16 is the
    // work of splitSpokenChapterVerse().
    QTest::newRow("words summed") << u"three sixteen"_s << std::optional(19);
    // Once number words are present, a digit token beside them is ignored and not added, so the
    // answer is 20 and not 23.
    QTest::newRow("digit dropped") << u"twenty 3"_s << std::optional(20);
    QTest::newRow("trailing connector") << u"one and"_s << std::optional(1);
    // One million is the largest value accepted: 100 x 100 x 100 passes, and one more fails. The
    // limit also keeps the sum inside an int, since five times "hundred" would be 10,000,000,000.
    QTest::newRow("a million") << u"hundred hundred hundred"_s << std::optional(1000000);
    QTest::newRow("past a million") << u"hundred hundred hundred one"_s << kNone;
    QTest::newRow("far past a million") << u"hundred hundred hundred hundred hundred"_s << kNone;
    QTest::newRow("digits past int") << u"99999999999"_s << kNone;
    QTest::newRow("ordinal digits past int") << u"99999999999th"_s << kNone;
    // Connectors alone are no number. The words "zero" and "cero" give nothing either, although
    // the digit "0" above gives 0.
    QTest::newRow("y") << u"y"_s << kNone;
    QTest::newRow("and") << u"and"_s << kNone;
    QTest::newRow("zero") << u"zero"_s << kNone;
    QTest::newRow("cero") << u"cero"_s << kNone;
    QTest::newRow("with") << u"with"_s << kNone;
    // The hyphen is not split here, so "twenty-one" is looked up as one word and is not in the
    // table.
    QTest::newRow("hyphenated") << u"twenty-one"_s << kNone;
    // One unknown word spoils the whole phrase, unlike the ignored digit in "twenty 3".
    QTest::newRow("unknown word") << u"twenty apples"_s << kNone;
    QTest::newRow("two integers") << u"16 18"_s << kNone;
    QTest::newRow("empty") << QString() << kNone;
}

void ReferencesTest::parseNumberPhrase()
{
    QFETCH(QString, text);
    QFETCH(std::optional<int>, expected);
    QCOMPARE(ryx::parseNumberPhrase(text), expected);
}

// Reads a number from the tokens beginning at `start` and returns it with the index of the first
// token after it, so a caller can go on from there. Unlike parseNumberPhrase(), it stops at a
// connector: from index 1 in "verse 16 and 17" it gives 16 and next index 2.
void ReferencesTest::readNumberRun_data()
{
    QTest::addColumn<QStringList>("tokens");
    QTest::addColumn<int>("start");
    // Plain int columns keep the rows short. In rows with -1 the `next` value is a filler that the
    // test does not compare.
    QTest::addColumn<int>("value"); // -1: no run
    QTest::addColumn<int>("next");
    QTest::newRow("connector ends the run") << QStringList{u"verse"_s, u"16"_s, u"and"_s, u"17"_s} << 1 << 16 << 2;
    QTest::newRow("words summed") << QStringList{u"sixteen"_s, u"seventeen"_s, u"please"_s} << 0 << 33 << 2;
    QTest::newRow("hundreds") << QStringList{u"one"_s, u"hundred"_s, u"nineteen"_s} << 0 << 119 << 3;
    // The run covers both tokens, so next is 2, but only the word counts: the value is 16.
    QTest::newRow("digit and word") << QStringList{u"3"_s, u"sixteen"_s} << 0 << 16 << 2;
    QTest::newRow("two integers") << QStringList{u"16"_s, u"18"_s} << 0 << -1 << 0;
    // Only words in the table count here; "fifth" is not converted to "five" as
    // parseNumberPhrase() would do for "fourth".
    QTest::newRow("ordinal outside table") << QStringList{u"fifth"_s} << 0 << -1 << 0;
    QTest::newRow("zero word") << QStringList{u"zero"_s} << 0 << -1 << 0;
    QTest::newRow("no number") << QStringList{u"please"_s} << 0 << -1 << 0;
    // A start equal to the list's size is allowed and means no run, so callers may step past the
    // last token without a check of their own.
    QTest::newRow("past the end") << QStringList{u"one"_s} << 1 << -1 << 0;
    QTest::newRow("empty") << QStringList{} << 0 << -1 << 0;
}

void ReferencesTest::readNumberRun()
{
    QFETCH(QStringList, tokens);
    QFETCH(int, start);
    QFETCH(int, value);
    QFETCH(int, next);
    const std::optional<std::pair<int, int>> run = ryx::readNumberRun(tokens, start);
    // Presence is checked first, because the pair may be read only when there is one.
    QCOMPARE(run.has_value(), value >= 0);
    if (run) {
        QCOMPARE(run->first, value);
        QCOMPARE(run->second, next);
    }
}

// Reads a verse or range that comes without a chapter, such as "verses three to five". A verse
// word is required, with its number as a token after it.
void ReferencesTest::parseVerseRange_data()
{
    QTest::addColumn<QString>("text");
    // Zero can stand for failure because it is not a valid verse, as the "verse 0" row shows.
    QTest::addColumn<int>("first"); // 0: fails
    QTest::addColumn<std::optional<int>>("last");
    QTest::newRow("verse 16") << u"verse 16"_s << 16 << kNone;
    QTest::newRow("capitals") << u"VERSE 16"_s << 16 << kNone;
    QTest::newRow("words with to") << u"verses three to five"_s << 3 << std::optional(5);
    QTest::newRow("v through") << u"v 3 through 7"_s << 3 << std::optional(7);
    QTest::newRow("versículo hasta") << u"versículo cinco hasta ocho"_s << 5 << std::optional(8);
    QTest::newRow("verso al") << u"verso 5 al 8"_s << 5 << std::optional(8);
    QTest::newRow("german vers") << u"vers 4 bis"_s << 4 << kNone;
    // A bad end costs only the end: 5 to 3 keeps verse 5, and 7 to 180 keeps verse 7 because 180
    // is over the limit of 176. An end equal to the start is kept. A first verse outside 1 to 176
    // fails the whole text.
    QTest::newRow("end below first") << u"verse 5 to 3"_s << 5 << kNone;
    QTest::newRow("end equal to first") << u"verse 10 to 10"_s << 10 << std::optional(10);
    QTest::newRow("end past 176") << u"ver 7 thru 180"_s << 7 << kNone;
    QTest::newRow("first 176") << u"verse 176"_s << 176 << kNone;
    // A second verse word works like a range word, so "verse 16 verse 18" is 16 to 18.
    QTest::newRow("second verse word") << u"verse 16 verse 18"_s << 16 << std::optional(18);
    QTest::newRow("connector stops") << u"verse sixteen and seventeen"_s << 16 << kNone;
    QTest::newRow("words summed") << u"verse sixteen seventeen"_s << 33 << kNone;
    QTest::newRow("words before") << u"now read verse 4"_s << 4 << kNone;
    // Text that contains a book's canonical name is refused, whatever its case. "psalm" is only an
    // alias, the canonical name being "Psalms", so this row still gives verse 3 while "john verse
    // 3" fails.
    QTest::newRow("alias is not a canonical name") << u"psalm verse 3"_s << 3 << kNone;
    QTest::newRow("verse 200") << u"verse 200"_s << 0 << kNone;
    QTest::newRow("verse 0") << u"verse 0"_s << 0 << kNone;
    QTest::newRow("two integers") << u"verses 16 18"_s << 0 << kNone;
    // The hyphen is split away, which leaves 3 and 5 side by side, and two integers in a row are
    // no number.
    QTest::newRow("hyphen split into two integers") << u"verses 3-5"_s << 0 << kNone;
    QTest::newRow("names a book") << u"john verse 3"_s << 0 << kNone;
    QTest::newRow("names a book in capitals") << u"Song of Solomon verse 2"_s << 0 << kNone;
    QTest::newRow("no verse word") << u"sixteen"_s << 0 << kNone;
    QTest::newRow("joined") << u"v16"_s << 0 << kNone;
    QTest::newRow("verse word last") << u"the verse"_s << 0 << kNone;
    QTest::newRow("empty") << QString() << 0 << kNone;
}

void ReferencesTest::parseVerseRange()
{
    QFETCH(QString, text);
    QFETCH(int, first);
    QFETCH(std::optional<int>, last);
    const std::optional<VerseRange> range = ScriptureReferenceFinder::parseVerseRange(text);
    QCOMPARE(range.has_value(), first != 0);
    if (range) {
        QCOMPARE(range->first, first);
        QCOMPARE(range->last, last);
    }
}

// `after` is the text that follows a book name, with its leading space, and `book` is the
// canonical name, which settles how many chapters there are. The forms are tried in turn, so a row
// shows which one wins, not merely that one matches.
void ReferencesTest::parseChapterAndVerse_data()
{
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("book");
    QTest::addColumn<QString>("expected");
    const QString john = u"John"_s;
    const QString jude = u"Jude"_s;
    // Written forms.
    QTest::newRow("colon") << u" 3:16"_s << john << u"3:16"_s;
    QTest::newRow("full stop") << u" 3.16"_s << john << u"3:16"_s;
    QTest::newRow("slash") << u" 3/16"_s << john << u"3:16"_s;
    QTest::newRow("space") << u" 3 16"_s << john << u"3:16"_s;
    QTest::newRow("spaces around colon") << u" 3 : 16"_s << john << u"3:16"_s;
    QTest::newRow("range") << u" 3:16-18"_s << john << u"3:16-18"_s;
    QTest::newRow("en dash range") << u" 3:16\u201318"_s << john << u"3:16-18"_s;
    // Written references are passed on without a range check, so 3:18-16 and 0:5 come back as
    // typed. The spoken form is stricter: "sixteen to fourteen" below loses its end.
    QTest::newRow("falling range") << u" 3:18-16"_s << john << u"3:18-16"_s;
    QTest::newRow("chapter zero as written") << u" 0:5"_s << john << u"0:5"_s;
    QTest::newRow("only the first reference") << u" 3:16 and 4:1"_s << john << u"3:16"_s;
    // At most three spaces may stand between book and number; a fourth ends the link between them.
    QTest::newRow("three spaces") << u"   3:16"_s << john << u"3:16"_s;
    QTest::newRow("four spaces") << u"    3:16"_s << john << u"none"_s;
    QTest::newRow("chapter alone") << u" 3"_s << john << u"3"_s;
    // The digits come back as chapter 316. Splitting them into 3:16 is a later step, seen in
    // splitRunTogether_data() and in the "John 316" row of find_data().
    QTest::newRow("run together") << u" 316"_s << john << u"316"_s;
    QTest::newRow("five digits") << u" 12345"_s << john << u"none"_s;
    QTest::newRow("four digits before a verse") << u" 1000:1"_s << john << u"none"_s;
    // Mixed digits and words do not combine: the digit is taken as the chapter and "sixteen" is
    // dropped.
    QTest::newRow("word after digit is lost") << u" 3 sixteen"_s << john << u"3"_s;
    QTest::newRow("ordinal digits") << u" 16th"_s << john << u"none"_s;
    // Keywords.
    QTest::newRow("chapter verse digits") << u" chapter 3 verse 16"_s << john << u"3:16"_s;
    QTest::newRow("chapter verse words") << u" chapter three verse sixteen"_s << john << u"3:16"_s;
    QTest::newRow("ch v") << u" ch 3 v 16"_s << john << u"3:16"_s;
    QTest::newRow("v with full stop") << u" 3 v. 16"_s << john << u"3:16"_s;
    QTest::newRow("and verse") << u" chapter 3 and verse 5"_s << john << u"3:5"_s;
    QTest::newRow("spanish keywords") << u" capítulo tres versículo dieciséis"_s << john << u"3:16"_s;
    QTest::newRow("french keywords") << u" chapitre 3 verset 16"_s << john << u"3:16"_s;
    QTest::newRow("german keywords") << u" kapitel 3 vers 16"_s << john << u"3:16"_s;
    QTest::newRow("italian keywords") << u" capitolo 3 versetto 16"_s << john << u"3:16"_s;
    QTest::newRow("spoken range") << u" chapter three verse sixteen through eighteen"_s << john << u"3:16-18"_s;
    QTest::newRow("comma before verse") << u" three, verse sixteen through eighteen"_s << john << u"3:16-18"_s;
    QTest::newRow("range below verse") << u" three verse sixteen to fourteen"_s << john << u"3:16"_s;
    QTest::newRow("hyphen range") << u" 3 verse 16-18"_s << john << u"3:16-18"_s;
    // The end is a valid int but far above the verse limit, so it is dropped and verse 16 stays.
    QTest::newRow("range word, end past every chapter") << u" 3 verse 16 to 2000000000"_s << john << u"3:16"_s;
    QTest::newRow("spanish a") << u" 3 verse 16 a 18"_s << john << u"3:16-18"_s;
    QTest::newRow("german bis") << u" 3 verse 16 bis 18"_s << john << u"3:16-18"_s;
    QTest::newRow("and after a verse is a range") << u" 3 verse sixteen and seventeen"_s << john << u"3:16-17"_s;
    // A malformed range defeats the verse keyword form altogether. The cascade then goes on to a
    // form that needs just a chapter, so the result is 3 and not 3:16.
    QTest::newRow("trailing hyphen") << u" 3 verse 16-"_s << john << u"3"_s;
    QTest::newRow("two hyphens") << u" 3 verse 16-18-20"_s << john << u"3"_s;
    // Above 150 the verse is lost and the bare chapter 151 is left. find_data() shows what follows
    // from it: "psalm 151 verse 3" ends up as Psalms 1:51.
    QTest::newRow("chapter past 150") << u" 151 verse 3"_s << john << u"151"_s;
    // With the word "chapter" in front, numbers above 150 do pass. find() then refuses the result,
    // since Psalms has no chapter 200.
    QTest::newRow("keyword form takes 200") << u" chapter 200 verse 5"_s << john << u"200:5"_s;
    QTest::newRow("verse word sixth") << u" is read in chapter 3 verse 5"_s << john << u"3:5"_s;
    // "verse" is the twelfth word here, beyond the eight words the verse keyword form looks at, so
    // this result comes from another form of the cascade.
    QTest::newRow("keywords far away")
        << u" as we read long ago in the sermon, chapter three and verse sixteen"_s << john << u"3:16"_s;
    // The lazy chapter group takes "3 and" before it gives up its trailing space.
    QTest::newRow("keywords far away, digits")
        << u" as we read long ago in the sermon, chapter 3 and verse 16"_s << john << u"none"_s;
    QTest::newRow("verse without chapter") << u" verse 16"_s << john << u"none"_s;
    QTest::newRow("chapter five") << u" chapter five"_s << john << u"5"_s;
    QTest::newRow("chapter 5") << u" chapter 5"_s << john << u"5"_s;
    QTest::newRow("capítulo 5") << u" capítulo 5"_s << john << u"5"_s;
    // The chapter keyword form stops at 150, and no later form picks the number up.
    QTest::newRow("chapter 151") << u" chapter 151"_s << john << u"none"_s;
    // Single-chapter books.
    QTest::newRow("jude verse 16") << u" verse 16"_s << jude << u"1:16"_s;
    // A book with one chapter needs no chapter number, so a lone number is a verse of chapter 1:
    // Jude 5 is 1:5 while John 5 is chapter 5. An explicit "1:5" is left alone.
    QTest::newRow("jude verse three") << u" verse three"_s << jude << u"1:3"_s;
    QTest::newRow("jude 5") << u" 5"_s << jude << u"1:5"_s;
    QTest::newRow("john 5") << u" 5"_s << john << u"5"_s;
    QTest::newRow("jude 1:5") << u" 1:5"_s << jude << u"1:5"_s;
    QTest::newRow("john 1:5") << u" 1:5"_s << john << u"1:5"_s;
    // 200 is above the verse limit of 176, so it cannot be a verse of chapter 1 and stays a
    // chapter number.
    QTest::newRow("jude 200") << u" 200"_s << jude << u"200"_s;
    QTest::newRow("philemon word") << u" four"_s << u"Philemon"_s << u"1:4"_s;
    // Number words.
    QTest::newRow("three sixteen") << u" three sixteen"_s << john << u"3:16"_s;
    QTest::newRow("tres dieciséis") << u" tres dieciséis"_s << john << u"3:16"_s;
    // John has no chapter 23, so the compound gives way to the split.
    QTest::newRow("compound past the chapters") << u" twenty three"_s << john << u"20:3"_s;
    // The split has taken 20 and 3 by then, and the leftover "four" is ignored.
    QTest::newRow("compound past the chapters, verse") << u" twenty three four"_s << john << u"20:3"_s;
    QTest::newRow("hundreds in the verse") << u" three one hundred five"_s << john << u"3:105"_s;
    // The chapter is not held to John's 21 chapters here; 119:105 is returned although the book is
    // John.
    QTest::newRow("whole numbers") << u" one hundred nineteen one hundred five"_s << john << u"119:105"_s;
    QTest::newRow("chapter word alone") << u" twenty"_s << john << u"20"_s;
    QTest::newRow("spanish word") << u" tres"_s << john << u"3"_s;
    QTest::newRow("ordinal word") << u" fourth"_s << john << u"4"_s;
    QTest::newRow("hyphenated words") << u" twenty-three"_s << john << u"none"_s;
    // The number has to come first; a word such as "the" in front ends the attempt when there is
    // no keyword.
    QTest::newRow("other word first") << u" the fourth"_s << john << u"none"_s;
    QTest::newRow("no number") << u" is love"_s << john << u"none"_s;
    QTest::newRow("empty") << QString() << john << u"none"_s;
}

void ReferencesTest::parseChapterAndVerse()
{
    QFETCH(QString, after);
    QFETCH(QString, book);
    QFETCH(QString, expected);
    QCOMPARE(chapterVerseText(ScriptureReferenceFinder::parseChapterAndVerse(after, book)), expected);
}

void ReferencesTest::forms_data()
{
    // Each form on its own, where the cascade would hide what it does.
    QTest::addColumn<QString>("form");
    // Same meaning as in the table above, but there is no book column, because the single forms do
    // not take a book.
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("expected");
    const QString verseKeyword = u"verse keyword"_s;
    const QString spoken = u"spoken chapter and verse"_s;
    const QString chapterKeyword = u"chapter keyword"_s;
    const QString spokenChapter = u"spoken chapter"_s;
    QTest::newRow("vk keywords") << verseKeyword << u" chapter 3 verse 16"_s << u"3:16"_s;
    QTest::newRow("vk digits only") << verseKeyword << u" 3:16"_s << u"none"_s;
    QTest::newRow("vk verse word first") << verseKeyword << u" verse 16"_s << u"none"_s;
    QTest::newRow("vk verse word last") << verseKeyword << u" 3 verse"_s << u"none"_s;
    // A chapter word without a number before "verse" is not enough, even though a number follows.
    QTest::newRow("vk only a chapter word") << verseKeyword << u" chapter verse 3"_s << u"none"_s;
    // The verse word may be at most the eighth word: six letters, then 3, then "verse" is eight.
    // One more letter puts it out of reach.
    QTest::newRow("vk verse word eighth") << verseKeyword << u" a b c d e f 3 verse 4"_s << u"3:4"_s;
    QTest::newRow("vk verse word ninth") << verseKeyword << u" a b c d e f g 3 verse 4"_s << u"none"_s;
    QTest::newRow("vk connectors skipped") << verseKeyword << u" 3 verse and and 5"_s << u"3:5"_s;
    // "with" has the ending of an ordinal but no value, so it cannot serve as the chapter.
    QTest::newRow("vk with is number-like") << verseKeyword << u" with verse 3"_s << u"none"_s;
    QTest::newRow("vk ordinal digits") << verseKeyword << u" 4th verse 2"_s << u"4:2"_s;
    QTest::newRow("vk verse 176") << verseKeyword << u" 3 verse 176"_s << u"3:176"_s;
    // The verse must lie between 1 and 176.
    QTest::newRow("vk verse 177") << verseKeyword << u" 3 verse 177"_s << u"none"_s;
    QTest::newRow("vk verse 0") << verseKeyword << u" 3 verse 0"_s << u"none"_s;
    // The limit applies to the first verse; an end joined by a hyphen is passed on as written, so
    // 200 survives here.
    QTest::newRow("vk hyphen end unchecked") << verseKeyword << u" 3 verse 16-200"_s << u"3:16-200"_s;
    QTest::newRow("sp three sixteen") << spoken << u" three sixteen"_s << u"3:16"_s;
    QTest::newRow("sp one word") << spoken << u" three"_s << u"none"_s;
    QTest::newRow("sp connector") << spoken << u" three and sixteen"_s << u"3:16"_s;
    QTest::newRow("sp digits dropped") << spoken << u" 3 16"_s << u"none"_s;
    // The chapter takes as many words as it can without passing 150. "one hundred fifty one" would
    // be 151, so the last word is left over and becomes verse 1.
    QTest::newRow("sp past the last chapter") << spoken << u" one hundred fifty one"_s << u"150:1"_s;
    // Each part is one whole number, so the split is 1 and 2, and the remaining words are dropped.
    QTest::newRow("sp whole numbers") << spoken << u" one two three four five six"_s << u"1:2"_s;
    QTest::newRow("sp zero") << spoken << u" zero five"_s << u"none"_s;
    QTest::newRow("sp ordinal") << spoken << u" twentieth one"_s << u"20:1"_s;
    // The chapter word must be among the first three words; in the next row it is the fifth.
    QTest::newRow("ck third token") << chapterKeyword << u" the chapter 5"_s << u"5"_s;
    QTest::newRow("ck fourth token") << chapterKeyword << u" a b c chapter 5"_s << u"none"_s;
    QTest::newRow("ck connector") << chapterKeyword << u" chapter and 5"_s << u"5"_s;
    QTest::newRow("ck three integers") << chapterKeyword << u" chapter 1 2 3 4"_s << u"none"_s;
    QTest::newRow("ck word and digit") << chapterKeyword << u" chapter five 5"_s << u"5"_s;
    QTest::newRow("ck nothing after") << chapterKeyword << u" chapter"_s << u"none"_s;
    QTest::newRow("sc twenty") << spokenChapter << u" twenty"_s << u"20"_s;
    // This form reads one number from all the words it meets: 20 + 1 = 21, with the connector
    // skipped.
    QTest::newRow("sc summed") << spokenChapter << u" twenty and one"_s << u"21"_s;
    QTest::newRow("sc past 150") << spokenChapter << u" one hundred fifty one"_s << u"none"_s;
    QTest::newRow("sc digits") << spokenChapter << u" 5"_s << u"none"_s;
    // Reading stops at the first word that is not a number, and what was gathered before it
    // counts.
    QTest::newRow("sc stops at a word") << spokenChapter << u" three blind mice"_s << u"3"_s;
}

// Picks the parser by the name in the `form` column. The last branch serves "spoken chapter", so a
// further form needs a branch of its own before it.
void ReferencesTest::forms()
{
    QFETCH(QString, form);
    QFETCH(QString, after);
    QFETCH(QString, expected);
    std::optional<ChapterVerse> parsed;
    if (form == u"verse keyword"_s)
        parsed = ScriptureReferenceFinder::parseVerseKeywordForm(after);
    else if (form == u"spoken chapter and verse"_s)
        parsed = ScriptureReferenceFinder::splitSpokenChapterVerse(after);
    else if (form == u"chapter keyword"_s)
        parsed = ScriptureReferenceFinder::parseChapterKeywordForm(after);
    else
        parsed = ScriptureReferenceFinder::parseSpokenChapter(after);
    QCOMPARE(chapterVerseText(parsed), expected);
}

// Splits digits heard without a pause, such as "316" for 3:16. It applies only when the number is
// above the book's chapter count, because otherwise it is already a chapter.
void ReferencesTest::splitRunTogether_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("book");
    QTest::addColumn<QString>("expected"); // empty: the split fails
    QTest::newRow("316") << 316 << u"John"_s << u"3:16"_s;
    // Two digits for the verse would leave no chapter, so one digit is used: 2 and 2. John has 21
    // chapters, which makes 22 the smallest number that is split.
    QTest::newRow("22") << 22 << u"John"_s << u"2:2"_s;
    // A two-digit verse is preferred: 21 and 77, not 217 and 7.
    QTest::newRow("two digit verse first") << 2177 << u"John"_s << u"21:77"_s;
    // Read as 10 and 01, giving 10:1. Psalm 100:1 would fit the digits too, so the order of the
    // attempts decides the result, as it does for 1195 below, which gives 11:95 and not 119:5.
    QTest::newRow("one digit verse next") << 1001 << u"Psalms"_s << u"10:1"_s;
    QTest::newRow("1195") << 1195 << u"Psalms"_s << u"11:95"_s;
    QTest::newRow("jude 12") << 12 << u"Jude"_s << u"1:2"_s;
    QTest::newRow("not above the count") << 21 << u"John"_s << QString();
    QTest::newRow("one digit") << 5 << u"Jude"_s << QString();
    // Both ways to cut 100, 1 and 00 or 10 and 0, end in verse zero.
    QTest::newRow("verse zero") << 100 << u"John"_s << QString();
    // 211 and 77 or 2117 and 7 exceed John's chapters, and 21 and 177 exceeds the verse limit.
    QTest::newRow("chapter too big") << 21177 << u"John"_s << QString();
    QTest::newRow("jude 200") << 200 << u"Jude"_s << QString();
    QTest::newRow("verse past 176") << 1177 << u"Jude"_s << QString();
    QTest::newRow("zero") << 0 << u"John"_s << QString();
    QTest::newRow("negative") << -316 << u"John"_s << QString();
    // The book is looked up by its exact canonical name, so lower case finds nothing.
    QTest::newRow("no such book") << 316 << u"john"_s << QString();
}

void ReferencesTest::splitRunTogether()
{
    QFETCH(int, number);
    QFETCH(QString, book);
    QFETCH(QString, expected);
    const std::optional<std::pair<int, int>> split =
        ScriptureReferenceFinder::splitRunTogetherChapterVerse(number, book);
    // A failed split is compared as an empty string, which lets one column describe both outcomes.
    QCOMPARE(split ? chapterVerseText(split->first, split->second, std::nullopt) : QString(), expected);
}

// Expected text lists the references with canonical book names, joined by "; ", in the order
// find() returns them. An empty string means none was found.
void ReferencesTest::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("no book") << u"hello world, be blessed"_s << QString();
    QTest::newRow("john 3:16") << u"John 3:16"_s << u"John 3:16"_s;
    QTest::newRow("capitals") << u"JOHN 3:16"_s << u"John 3:16"_s;
    QTest::newRow("in brackets") << u"(John 3:16)"_s << u"John 3:16"_s;
    QTest::newRow("range") << u"John 3:16-18"_s << u"John 3:16-18"_s;
    QTest::newRow("en dash range") << u"John 3:16\u201318"_s << u"John 3:16-18"_s;
    QTest::newRow("space between") << u"John 3 16"_s << u"John 3:16"_s;
    // Longer aliases first, then text order.
    QTest::newRow("1 john claims john") << u"1 John 3:16"_s << u"1 John 3:16"_s;
    QTest::newRow("repeat") << u"John 3:16 and John 3:16"_s << u"John 3:16"_s;
    QTest::newRow("two verses") << u"John 3:16 and John 3:17"_s << u"John 3:16; John 3:17"_s;
    // Genesis comes first although John stands earlier in the text, because the longer alias
    // "genesis" is searched before "john". Anything that needs text order has to sort the result
    // itself.
    QTest::newRow("discovery order") << u"John 3:16 and Genesis 1:1"_s << u"Genesis 1:1; John 3:16"_s;
    QTest::newRow("numbered book first") << u"john 3:16 and 1 john 3:16"_s << u"1 John 3:16; John 3:16"_s;
    // Repeats are judged by the reference and not by the words, so two aliases for the same verse
    // yield one entry.
    QTest::newRow("same reference by two aliases") << u"Revelation 1:1 and rev 1:1"_s << u"Revelation 1:1"_s;
    QTest::newRow("sermon line") << u"Turn with me to Romans 8:28, then Psalm 23."_s
                                 << u"Romans 8:28; Psalms 23"_s;
    QTest::newRow("longer alias claims shorter")
        << u"song of songs 1:1 song 2:2"_s << u"Song of Solomon 1:1; Song of Solomon 2:2"_s;
    QTest::newRow("los actos") << u"los actos 2:1"_s << u"Acts 2:1"_s;
    // Book names without a chapter.
    QTest::newRow("john alone") << u"John"_s << QString();
    QTest::newRow("john is love") << u"John is love"_s << QString();
    QTest::newRow("2 john alone") << u"2 John"_s << QString();
    QTest::newRow("i john saw") << u"and I John saw the holy city"_s << QString();
    // Chapters the book does not have.
    QTest::newRow("run together") << u"John 316"_s << u"John 3:16"_s;
    QTest::newRow("run together 22") << u"John 22"_s << u"John 2:2"_s;
    // A chapter written with a verse is never split, so a chapter the book lacks drops the
    // reference. Only a bare number such as 22 or 316 gets a second chance as run-together digits.
    QTest::newRow("verse in missing chapter") << u"John 22:1"_s << QString();
    // Acts has 28 chapters, so 29 is taken as chapter 2, verse 9.
    QTest::newRow("acts 29") << u"acts 29"_s << u"Acts 2:9"_s;
    QTest::newRow("romans 828") << u"Romans 828"_s << u"Romans 8:28"_s;
    QTest::newRow("psalm 1195") << u"psalm 1195"_s << u"Psalms 11:95"_s;
    QTest::newRow("chapter past 150 split") << u"psalm 151 verse 3"_s << u"Psalms 1:51"_s;
    QTest::newRow("five digits") << u"psalm 11910"_s << QString();
    QTest::newRow("keyword chapter 200") << u"psalm chapter 200 verse 5"_s << QString();
    // Sound-alikes and ambiguous aliases.
    QTest::newRow("march 3") << u"march 3"_s << QString();
    // Words that are also everyday speech count only when a verse follows, so "root 2" is nothing
    // while "root 2:3" is Ruth.
    QTest::newRow("root 2") << u"root 2"_s << QString();
    QTest::newRow("march 3:5") << u"march 3:5"_s << u"Matthew 3:5"_s;
    QTest::newRow("root 2:3") << u"root 2:3"_s << u"Ruth 2:3"_s;
    // The first "march" is used up without a result and does not stop the search, so the second
    // one is still found.
    QTest::newRow("ambiguous hit consumed") << u"march 3 and march 4:1"_s << u"Matthew 4:1"_s;
    QTest::newRow("act beside acts") << u"act 2 in acts 2:1"_s << u"Acts 2:1"_s;
    QTest::newRow("act with verse") << u"act 2:4"_s << u"Acts 2:4"_s;
    QTest::newRow("isaac") << u"isaac 53"_s << QString();
    QTest::newRow("isaac with verse") << u"isaac 53:5"_s << u"Isaiah 53:5"_s;
    QTest::newRow("number with verse") << u"number 6:24"_s << u"Numbers 6:24"_s;
    QTest::newRow("judge spoken verse") << u"judge chapter 3 verse 1"_s << u"Judges 3:1"_s;
    QTest::newRow("judges") << u"judges 3"_s << u"Judges 3"_s;
    QTest::newRow("song") << u"song 2"_s << u"Song of Solomon 2"_s;
    // Not every sound-alike needs a verse: "song 2" and "matthews 5" pass with a chapter alone,
    // unlike "march 3" or "isaac 53".
    QTest::newRow("philippines") << u"philippines 4 13"_s << u"Philippians 4:13"_s;
    QTest::newRow("mathew") << u"mathew 5:3"_s << u"Matthew 5:3"_s;
    QTest::newRow("matthews") << u"matthews 5"_s << u"Matthew 5"_s;
    // Word boundaries and spaces.
    QTest::newRow("joined chapter") << u"John3:16"_s << QString();
    // An alias must end at a word boundary, so "mark" is not found inside "marked", nor "rev"
    // inside "reverend".
    QTest::newRow("marked") << u"marked 3:1"_s << QString();
    QTest::newRow("songs") << u"songs 3:1"_s << QString();
    QTest::newRow("reverend") << u"the reverend 2:1"_s << QString();
    QTest::newRow("mark before marked") << u"Mark 16:15 marked"_s << u"Mark 16:15"_s;
    // The number and name of a numbered book must be joined or have exactly one space between
    // them. With two spaces, a tab or a hyphen the numbered alias fails, and plain "john" matches
    // in its place.
    QTest::newRow("two spaces") << u"1  john 3"_s << u"John 3"_s;
    QTest::newRow("tab") << u"1\tjohn 3"_s << u"John 3"_s;
    QTest::newRow("hyphen") << u"1-john 3"_s << u"John 3"_s;
    QTest::newRow("digit joined") << u"1cor 13"_s << u"1 Corinthians 13"_s;
    // "1john" is not found inside "21john", and "john" cannot match either, because a digit stands
    // directly before it.
    QTest::newRow("digit before joined") << u"21john 3"_s << QString();
    QTest::newRow("digit after joined") << u"1john3"_s << QString();
    QTest::newRow("unknown abbreviation") << u"Jn 3:16"_s << QString();
    QTest::newRow("comma after the book") << u"John, 3:16"_s << QString();
    QTest::newRow("four spaces after the book") << u"John    3:16"_s << QString();
    // Ordinals in six languages.
    QTest::newRow("first john") << u"First John 3:16"_s << u"1 John 3:16"_s;
    QTest::newRow("1st peter") << u"1st peter 5:7"_s << u"1 Peter 5:7"_s;
    QTest::newRow("2nd timothy") << u"2nd Timothy 3:16"_s << u"2 Timothy 3:16"_s;
    QTest::newRow("ii kings") << u"ii kings 5"_s << u"2 Kings 5"_s;
    QTest::newRow("i samuel") << u"I Samuel 17"_s << u"1 Samuel 17"_s;
    QTest::newRow("iii john") << u"iii john 1"_s << u"3 John 1:1"_s;
    QTest::newRow("primera de") << u"primera de corintios 13"_s << u"1 Corinthians 13"_s;
    QTest::newRow("primera de keyword") << u"primera de corintios capítulo trece"_s << u"1 Corinthians 13"_s;
    QTest::newRow("segunda de reyes") << u"segunda de reyes 2"_s << u"2 Kings 2"_s;
    QTest::newRow("segunda de san pedro") << u"segunda de san pedro 3:9"_s << u"2 Peter 3:9"_s;
    QTest::newRow("primera de san juan") << u"primera de san juan 4:8"_s << u"1 John 4:8"_s;
    // "tercera de juan" is not an alias, so "juan" matches alone and the result is John, not 3
    // John.
    QTest::newRow("tercera de juan") << u"tercera de juan 1"_s << u"John 1"_s;
    QTest::newRow("primeira de") << u"primeira de corintios 13:4"_s << u"1 Corinthians 13:4"_s;
    QTest::newRow("deuxième") << u"deuxième corinthians 5:17"_s << u"2 Corinthians 5:17"_s;
    QTest::newRow("premier") << u"premier john 1:1"_s << u"1 John 1:1"_s;
    QTest::newRow("troisième") << u"troisième john 1"_s << u"3 John 1:1"_s;
    // French ordinals need their accent. Without it the ordinal is ignored and the plain book is
    // found.
    QTest::newRow("troisieme without accent") << u"troisieme john 1"_s << u"John 1"_s;
    QTest::newRow("premiere without accent") << u"premiere john 3"_s << u"John 3"_s;
    QTest::newRow("zweite of") << u"zweite of kings 2:11"_s << u"2 Kings 2:11"_s;
    QTest::newRow("prima of") << u"prima of peter 5:7"_s << u"1 Peter 5:7"_s;
    QTest::newRow("terza") << u"terza john 4"_s << u"3 John 1:4"_s;
    // Spanish, with and without accents.
    QTest::newRow("genesis") << u"genesis 1"_s << u"Genesis 1"_s;
    // Spanish book names are accepted with and without accents, unlike the French ordinals above,
    // and upper-case accented letters match as well.
    QTest::newRow("génesis") << u"génesis 1"_s << u"Genesis 1"_s;
    QTest::newRow("GÉNESIS") << u"GÉNESIS 1"_s << u"Genesis 1"_s;
    QTest::newRow("Éxodo") << u"Éxodo 20:3"_s << u"Exodus 20:3"_s;
    QTest::newRow("isaías") << u"Isaías 53:5"_s << u"Isaiah 53:5"_s;
    QTest::newRow("isaias") << u"isaias 53:5"_s << u"Isaiah 53:5"_s;
    QTest::newRow("san juan") << u"San Juan 3:16"_s << u"John 3:16"_s;
    QTest::newRow("1 san juan") << u"1 san juan 4:8"_s << u"1 John 4:8"_s;
    QTest::newRow("apocalipsis") << u"apocalipsis 21:4"_s << u"Revelation 21:4"_s;
    QTest::newRow("revelación") << u"revelación 1:8 y revelacion 1:8"_s << u"Revelation 1:8"_s;
    QTest::newRow("salmo words") << u"Salmo veintitrés"_s << u"Psalms 23"_s;
    QTest::newRow("juan words") << u"Juan tres dieciséis"_s << u"John 3:16"_s;
    // Spoken forms.
    QTest::newRow("three sixteen") << u"john three sixteen"_s << u"John 3:16"_s;
    QTest::newRow("twenty three") << u"john twenty three"_s << u"John 20:3"_s;
    QTest::newRow("digit then word") << u"john 3 sixteen"_s << u"John 3"_s;
    QTest::newRow("spoken keywords") << u"first john chapter one verse nine"_s << u"1 John 1:9"_s;
    QTest::newRow("hundreds with keywords")
        << u"psalm one hundred nineteen verse one hundred five"_s << u"Psalms 119:105"_s;
    QTest::newRow("hundreds without keywords")
        << u"psalm one hundred nineteen one hundred five"_s << u"Psalms 119:105"_s;
    // The text after the book is searched for keywords, not just its first word. "verse" is the
    // seventh word after "John", inside the limit of eight.
    QTest::newRow("keywords later in the text")
        << u"John wrote this, later in chapter 3 verse 16"_s << u"John 3:16"_s;
    // Single-chapter books.
    QTest::newRow("obadiah 1") << u"Obadiah 1"_s << u"Obadiah 1:1"_s;
    QTest::newRow("jude 5") << u"Jude 5"_s << u"Jude 1:5"_s;
    // Jude has one chapter, so an explicit chapter 3 is refused.
    QTest::newRow("jude 3:1") << u"Jude 3:1"_s << QString();
    QTest::newRow("philemon verse") << u"Philemon verse 4"_s << u"Philemon 1:4"_s;
    QTest::newRow("3 john 2") << u"3 John 2"_s << u"3 John 1:2"_s;
}

// Because the whole list is compared as one string, a change in order fails a row just as a
// missing reference does.
void ReferencesTest::find()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(referencesText(ScriptureReferenceFinder::find(text)), expected);
}

// All four fields take part in equality. A missing verse is not verse 0, and a missing end is not
// an end equal to the first verse, so John 3:16 and John 3:16-16 count as different references.
void ReferencesTest::referenceEquality()
{
    QCOMPARE(reference(u"John"_s, 3, 16), reference(u"John"_s, 3, 16));
    QVERIFY(reference(u"John"_s, 3) != reference(u"John"_s, 3, 0));
    QVERIFY(reference(u"John"_s, 3, 16) != reference(u"John"_s, 3, 16, 16));
    QVERIFY(reference(u"John"_s, 3, 16) != reference(u"1 John"_s, 3, 16));
}

// The result is the index of the first matching cue in the plan, or -1. The index counts every
// cue, including kinds that can never match.
void ReferencesTest::findInPlan_data()
{
    QTest::addColumn<QList<Cue>>("cues");
    QTest::addColumn<ScriptureReference>("needle");
    QTest::addColumn<int>("expected");

    // Only scripture slides of scripture cues count; the one shown is at index 4.
    const QList<Cue> plan = {
        cueWith(CueKind::Song, {{SlideKind::Scripture, u"John 3:17"_s}}),
        cueWith(CueKind::Scripture, {{SlideKind::Text, u"John 3:17"_s}}),
        cueWith(CueKind::Scripture, {}),
        cueWith(CueKind::Announcement, {{SlideKind::Text, u"Welcome"_s}}),
        cueWith(CueKind::Scripture, {{SlideKind::Scripture, u"John 3:16-18"_s}}),
    };
    // A needle without a verse matches a slide from any verse of that chapter.
    QTest::newRow("chapter") << plan << reference(u"John"_s, 3) << 4;
    QTest::newRow("first verse") << plan << reference(u"John"_s, 3, 16) << 4;
    // Only where the slide starts matters. The needle's end verse is ignored, and verse 17 below
    // is not found although the slide covers 16 to 18.
    QTest::newRow("end verse plays no part") << plan << reference(u"John"_s, 3, 16, 20) << 4;
    QTest::newRow("later verse") << plan << reference(u"John"_s, 3, 17) << -1;
    QTest::newRow("other book") << plan << reference(u"1 John"_s, 3, 16) << -1;
    QTest::newRow("other chapter") << plan << reference(u"John"_s, 4) << -1;
    QTest::newRow("empty plan") << QList<Cue>{} << reference(u"John"_s, 3) << -1;

    // A verse that only begins like the slide's, or a book inside the slide's book.
    const QList<Cue> lookalikes = {
        cueWith(CueKind::Scripture, {{SlideKind::Scripture, u"1 John 3:1"_s}}),
        cueWith(CueKind::Scripture, {{SlideKind::Scripture, u"John 3:16"_s}}),
        cueWith(CueKind::Scripture, {{SlideKind::Scripture, u"Psalm 23:1"_s}, {SlideKind::Scripture, u"Psalm 23:2"_s}}),
    };
    // "John 3:1" is contained in both "1 John 3:1" and "John 3:16", so a plain text search would
    // wrongly report a hit. Book, chapter and verse have to be compared as parsed values.
    QTest::newRow("verse prefix") << lookalikes << reference(u"John"_s, 3, 1) << -1;
    QTest::newRow("numbered book") << lookalikes << reference(u"1 John"_s, 3, 1) << 0;
    QTest::newRow("after a numbered book") << lookalikes << reference(u"John"_s, 3) << 1;
    // The slide says "Psalm" and the needle "Psalms", so slide text must be resolved through the
    // book aliases. It also shows that later slides of a cue are searched, while the result stays
    // the index of the cue.
    QTest::newRow("second slide") << lookalikes << reference(u"Psalms"_s, 23, 2) << 2;
}

void ReferencesTest::findInPlan()
{
    QFETCH(QList<Cue>, cues);
    QFETCH(ScriptureReference, needle);
    QFETCH(int, expected);
    QCOMPARE(needle.findInPlan(cues), expected);
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file has to be
// included after it because a Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(ReferencesTest)
#include "tst_references.moc"
