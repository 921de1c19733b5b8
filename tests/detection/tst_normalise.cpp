// The checks every transcript passes before matching, the title fold and the test for a
// newly named reference.
#include "detection/DetectionFunctions.h"
#include "detection/TranscriptText.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Tells transcriptChecks() which function a row is meant for. The four functions share one table,
// so the value also decides how the text, number and lock columns are read.
enum class Check { Junk, Clean, Repeat, Words };

// Builds a transcript with an exact word count for the speaking-rate rows. A count of 0 gives an
// empty string.
QString words(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(u"grace"_s);
    return list.join(u' ');
}

} // namespace

// Test table cells are stored by metatype, which is how addColumn and QFETCH handle the enum. The
// macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Check)

class NormaliseTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: the one ending in _data fills the table, then its partner runs
    // once per row. Rename both together or the rows are lost.
    void transcriptChecks_data();
    void transcriptChecks();
    void fixedLists();
    void namesNewReference_data();
    void namesNewReference();
    void foldForMatch_data();
    void foldForMatch();
};

// One row per case: the function, its text arguments, seconds or threshold, the song lock,
// and the result ("junk"/"kept", "repeat"/"new", the cleaned text, or words joined by |).
void NormaliseTest::transcriptChecks_data()
{
    // The lambdas below stream their cells in this column order and with these exact types, which
    // is why unused text cells are written as QString().
    QTest::addColumn<Check>("check");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<double>("number");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("expected");

    // The length defaults to 4 seconds, so just the rate rows have to state one. The second text
    // is unused here.
    const auto junk = [](const char* name, const QString& text, bool locked, bool isJunk,
                         double seconds = 4.0) {
        QTest::newRow(name) << Check::Junk << text << QString() << seconds << locked
                            << (isJunk ? u"junk"_s : u"kept"_s);
    };
    junk("empty", QString(), false, true);
    junk("spaces only", u"   \t "_s, false, true);
    junk("annotation only", u"[Music]"_s, false, true);
    junk("parenthesis only", u"(applause)"_s, true, true);
    junk("starred only", u"*laughs*"_s, false, true);
    junk("note signs only", u"\u266A \u266B"_s, true, true);
    junk("annotations and notes", u"[Music] \u266A (applause) *laughs*"_s, true, true);
    junk("annotation then a word", u"(applause) amen"_s, false, false);
    // "oh" alone would be filler, but the bracketed word counts as a word too, so the line is not
    // filler throughout and is kept.
    junk("annotated words count against filler", u"[Music] oh"_s, false, false);
    junk("hallucination", u"Thanks for watching!"_s, false, true);
    junk("hallucination inside", u"Amen. Thanks for watching and God bless"_s, false, true);
    junk("hallucination with commas", u"Oh, Jesus, I sing for you"_s, true, true);
    junk("hallucination while locked", u"please subscribe"_s, true, true);
    junk("digits only", u"3 16"_s, false, true);
    junk("punctuation only", u"... !?"_s, false, true);
    // This row and the next differ in the lock alone: filler counts as junk until a song is
    // locked, then it may be sung text.
    junk("filler unlocked", u"Yeah, yeah, oh"_s, false, true);
    junk("filler locked", u"Yeah, yeah, oh"_s, true, false);
    junk("filler with a word", u"oh the glory"_s, false, false);
    // The limit is 12 words a second, and reaching it exactly is allowed: 48 / 4 = 12 is kept, 49
    // / 4 = 12.25 is junk. The 1 second rows expect the same 48-word limit, so a short segment is
    // not held to 12 words. At 6 seconds the limit is 72.
    junk("48 words in 4 s", words(48), false, false);
    junk("49 words in 4 s", words(49), false, true);
    junk("48 words in 1 s", words(48), false, false, 1.0);
    junk("49 words in 1 s", words(49), false, true, 1.0);
    junk("72 words in 6 s", words(72), false, false, 6.0);
    junk("73 words in 6 s", words(73), false, true, 6.0);
    // The annotation adds one word to the 48, and 49 words in 4 seconds is over the limit. The
    // rate is therefore taken before annotations are removed.
    junk("rate counts annotated words", u"[music] "_s + words(48), false, true);

    const auto clean = [](const char* name, const QString& text, const QString& cleaned) {
        QTest::newRow(name) << Check::Clean << text << QString() << 0.0 << false << cleaned;
    };
    // Removing the bracket leaves the spaces from both sides of it, so runs of spaces have to be
    // collapsed after the removal.
    clean("spacing, annotation and a note", u"  Holy  [inaudible] holy \u266A "_s, u"Holy holy"_s);
    clean("all three annotation kinds", u"(applause) Amen, *sigh* amen! [Music]"_s, u"Amen, amen!"_s);
    clean("case and punctuation stay", u"He is RISEN, indeed!"_s, u"He is RISEN, indeed!"_s);
    clean("unclosed bracket stays", u"[verse two begins"_s, u"[verse two begins"_s);
    // Whitespace runs become one space, while the next row shows that a single tab is left as it
    // is.
    clean("tab and newline runs", u"grace\t\n upon grace"_s, u"grace upon grace"_s);
    clean("a single tab stays", u"grace\tupon"_s, u"grace\tupon"_s);
    clean("nothing left", u"[Music] \u266B"_s, QString());

    const auto repeat = [](const char* name, const QString& previous, const QString& current,
                           double threshold, bool isRepeat) {
        QTest::newRow(name) << Check::Repeat << previous << current << threshold << false
                            << (isRepeat ? u"repeat"_s : u"new"_s);
    };
    // The score is the share of distinct current words already in the previous text, and it must
    // exceed the threshold. Here 3 of 4 gives 0.75, which is not above 0.75; the five-word row
    // gives 4 / 5 = 0.8 and is a repeat.
    repeat("one new word of four", u"amazing grace how sweet"_s, u"amazing grace how sound"_s, 0.75, false);
    repeat("every word known", u"amazing grace how sweet"_s, u"how sweet amazing grace"_s, 0.75, true);
    repeat("one new word of five", u"amazing grace how sweet"_s, u"amazing grace how sweet the"_s, 0.75, true);
    // Distinct words are "grace" and "sound", so the share is 1 / 2. Counting every occurrence
    // would give 5 / 6 and wrongly make this a repeat.
    repeat("distinct words are counted", u"grace"_s, u"grace grace grace grace grace sound"_s, 0.75, false);
    repeat("previous without words", u"[...] !"_s, u"amazing grace"_s, 0.75, false);
    repeat("current without words", u"amazing grace"_s, u"?!"_s, 0.75, false);
    repeat("case and punctuation blind", u"Lord, have mercy"_s, u"lord have mercy"_s, 0.75, true);
    repeat("accented capitals", u"ÉGLISE SAINTE"_s, u"église sainte"_s, 0.75, true);
    repeat("lower threshold lets one in four pass", u"amazing grace how sweet"_s, u"amazing grace how sound"_s, 0.5, true);

    const auto split = [](const char* name, const QString& text, const QString& joined) {
        QTest::newRow(name) << Check::Words << text << QString() << 0.0 << false << joined;
    };
    split("apostrophe separates", u"Let's sing"_s, u"let|s|sing"_s);
    split("annotation words count", u"(applause) amen"_s, u"applause|amen"_s);
    split("digits are words", u"Psalm 23:1"_s, u"psalm|23|1"_s);
    // This letter takes two UTF-16 units, so the splitter has to judge whole code points. The next
    // row holds half of such a pair, which acts as a separator.
    split("letters beyond the basic plane", u"\U0001D400b c"_s, u"\U0001D400b|c"_s);
    split("lone surrogate separates", u"ab"_s + QChar(0xD800) + u"cd"_s, u"ab|cd"_s);
    split("nothing", u" - "_s, QString());
}

void NormaliseTest::transcriptChecks()
{
    QFETCH(Check, check);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(double, number);
    QFETCH(bool, locked);
    QFETCH(QString, expected);

    switch (check) {
    case Check::Junk:
        // The flag is turned into a word so that it fits the shared text column and a failure
        // prints readable values.
        QCOMPARE(isJunkTranscript(first, number, locked) ? u"junk"_s : u"kept"_s, expected);
        break;
    case Check::Clean:
        QCOMPARE(cleanTranscript(first), expected);
        break;
    case Check::Repeat:
        // The order matters because the share is taken over the second text. Swapped, the "grace"
        // row would score 1 / 1 instead of 1 / 2.
        QCOMPARE(isNearRepeat(first, second, number) ? u"repeat"_s : u"new"_s, expected);
        break;
    case Check::Words:
        QCOMPARE(transcriptWords(first).join(u'|'), expected);
        break;
    }
}

void NormaliseTest::fixedLists()
{
    // Pins the list sizes, so adding or dropping an entry has to be confirmed here as well.
    QCOMPARE(kFillerWords.size(), 14);
    QCOMPARE(kHallucinationPhrases.size(), 8);
    // Every entry works however the transcriber capitalises it: a filler word alone is junk
    // until a song is locked, a phrase inside other words is junk even then.
    for (const QString& word : kFillerWords) {
        // Gives the word in capitals and as listed, with punctuation around both, so one check
        // covers case and separators.
        const QString heard = word.toUpper() + u", "_s + word + u"!"_s;
        QVERIFY2(isJunkTranscript(heard, 4.0, false), qPrintable(heard));
        QVERIFY2(!isJunkTranscript(heard, 4.0, true), qPrintable(heard));
    }
    for (const QString& phrase : kHallucinationPhrases) {
        const QString heard = u"Amen. "_s + phrase.toUpper() + u" and amen"_s;
        QVERIFY2(isJunkTranscript(heard, 4.0, true), qPrintable(heard));
    }
}

void NormaliseTest::namesNewReference_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("isNew");

    QTest::newRow("next verse") << u"Romans 8:28"_s << u"Romans 8:29"_s << true;
    QTest::newRow("same verse again") << u"Romans 8:28"_s << u"read Romans 8:28 again"_s << false;
    QTest::newRow("nothing before") << QString() << u"Romans 8"_s << true;
    QTest::newRow("no reference before") << u"let us pray"_s << u"turn to John 3:16"_s << true;
    QTest::newRow("same chapter, no verses") << u"Romans 8"_s << u"Romans 8"_s << false;
    QTest::newRow("other book") << u"John 3:16"_s << u"Romans 3:16"_s << true;
    QTest::newRow("other chapter") << u"Romans 8:28"_s << u"Romans 9:28"_s << true;
    // Gaining or losing the verse counts as a new reference in both directions, even though book
    // and chapter agree.
    QTest::newRow("verse added") << u"Romans 8"_s << u"Romans 8:28"_s << true;
    QTest::newRow("verse dropped") << u"Romans 8:28"_s << u"Romans 8"_s << true;
    // The answer depends on the current text naming something: without a reference there, nothing
    // is new, whatever came before.
    QTest::newRow("none now") << u"Romans 8:28"_s << u"all things work together"_s << false;
    QTest::newRow("none at all") << QString() << QString() << false;
}

void NormaliseTest::namesNewReference()
{
    QFETCH(QString, previous);
    QFETCH(QString, current);
    QFETCH(bool, isNew);
    // The ryx:: prefix is needed because the slot of the same name hides the free function inside
    // this class.
    QCOMPARE(ryx::namesNewReference(previous, current), isNew);
}

void NormaliseTest::foldForMatch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");

    QTest::newRow("spaces and punctuation") << u"Amazing  Grace!"_s << u"amazing grace"_s;
    QTest::newRow("accents") << u"Café Olé"_s << u"cafe ole"_s;
    QTest::newRow("decomposed accent") << u"Cafe\u0301"_s << u"cafe"_s;
    QTest::newRow("ring and umlaut") << u"Ångström"_s << u"angstrom"_s;
    QTest::newRow("brackets and ends") << u"  It Is Well (With My Soul) "_s << u"it is well with my soul"_s;
    // The comma becomes a space instead of vanishing, so the number folds to two words.
    QTest::newRow("digits kept, separators spaced") << u"10,000 Reasons"_s << u"10 000 reasons"_s;
    QTest::newRow("apostrophe") << u"Nothing But the Blood / Jesus' Name"_s << u"nothing but the blood jesus name"_s;
    QTest::newRow("non-Latin letters") << u"Ἀμήν Σ"_s << u"αμην σ"_s;
    QTest::newRow("nothing usable") << u" -!- "_s << QString();
    // A combining mark disappears without leaving a gap, unlike the lone surrogate two rows down,
    // which turns into a space.
    QTest::newRow("combining mark alone") << u"a\u0301b"_s << u"ab"_s;
    // Accents are split off by canonical decomposition. A compatibility decomposition would turn
    // this mathematical letter into a plain "a" and fail the row.
    QTest::newRow("letters beyond the basic plane") << u"\U0001D400x"_s << u"\U0001D400x"_s;
    QTest::newRow("lone surrogate is a space") << (u"a"_s + QChar(0xD800) + u"b"_s) << u"a b"_s;
    QTest::newRow("tabs and line breaks") << u"How\tGreat\nThou Art"_s << u"how great thou art"_s;
}

void NormaliseTest::foldForMatch()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(ryx::foldForMatch(text), folded);
}

QTEST_GUILESS_MAIN(NormaliseTest)
#include "tst_normalise.moc"
