/*
 * Checks how Bible passages become slides, from cutting and labelling verse text up to placing a
 * cue in the engine's running order. Data-driven tests pin the text helpers first: break finding,
 * trimming, splitting, and references written and read back. Later tests build whole decks from a
 * fixture Bible and compare them as flat strings, so one failing row shows the entire deck.
 * Display choices travel through QSettings rather than arguments, so they must be stored before
 * slides are built, and they are cleared before every test and row. Two tests use random input
 * with fixed seeds to check properties instead of exact results.
 */
#include "PassageFixture.h"

#include "engine/KelvaneEngine.h"
#include "render/slides/SlideRenderer.h"
#include "scripture/bible/BibleService.h"
#include "scripture/slides/PassageSlides.h"
#include "scripture/slides/ScriptureSettings.h"
#include "scripture/slides/ScriptureText.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSettings>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace ryx;
using ryx::test::PassageFixture;
using ryx::test::sentence;

// Lets a test table hold an optional passage: columns are stored by Qt meta type and fetched back
// by QFETCH.
Q_DECLARE_METATYPE(std::optional<ryx::ParsedPassage>)

namespace {

// Filler with no space or punctuation, so a splitter finds no natural break in it and has to cut
// at the limit.
QString xs(int n)
{
    return QString(n, u'x');
}

// A text of `length` characters of x with the given characters placed at their positions.
QString placed(int length, const QList<std::pair<int, QString>>& marks)
{
    // Each mark overwrites as many characters as it has, so the total stays at `length` while
    // marks end inside the text. With length 200 and ". " at 99, the full stop is at index 99, the
    // space at 100, and 99 filler characters follow.
    QString text = xs(length);
    for (const auto& [at, mark] : marks)
        text.replace(at, mark.size(), mark);
    return text;
}

// Splitting drops spaces and tabs around its cuts, so source and pieces can only be compared once
// white space is taken out of both.
QString withoutSpace(const QString& text)
{
    QString kept;
    for (const QChar c : text) {
        if (!c.isSpace())
            kept += c;
    }
    return kept;
}

// One slide as "reference | line / line | translation", licensed slides marked with "$".
QString described(const Slide& slide)
{
    QString text = slide.reference + u" | "_s + slide.verses.join(u" / "_s) + u" | "_s
        + slide.translation;
    // The marks for a licensed slide and for a wrong kind appear only when they apply. An expected
    // string without them therefore also asserts that the slide is unlicensed and is scripture.
    if (slide.isLicensed)
        text += u" $"_s;
    if (slide.kind != SlideKind::Scripture)
        text += u" (not scripture)"_s;
    return text;
}

// Turns a deck into strings so that one QCOMPARE covers the slide count, order and content
// together.
QStringList described(const QList<Slide>& slides)
{
    QStringList texts;
    for (const Slide& slide : slides)
        texts.append(described(slide));
    return texts;
}

// One row's display choices. The defaults match what the settings return when nothing is stored,
// so a row names only what it changes. Designated initializers must follow the order of the fields
// here.
struct Settings {
    QString mode = u"each"_s;
    bool reference = true;
    bool translation = true;
    bool breakOnVerse = true;
    bool split = false;
    // A QVariant rather than an int, so that "never stored" stays distinct from every number.
    QVariant length = QVariant(); // unset: nothing stored
};

void store(const Settings& s)
{
    // Starts from nothing, so a length left by earlier code cannot survive a row that leaves its
    // own length unset.
    QSettings().clear();
    setReferenceMode(s.mode);
    setShowsReference(s.reference);
    setShowsTranslation(s.translation);
    setBreaksOnVerse(s.breakOnVerse);
    setSplitsLongVerses(s.split);
    // Written straight to the key, not through setSplitLength, so a row decides exactly what is
    // stored, even a value such as 200 that reads back as 160.
    if (s.length.isValid())
        QSettings().setValue(u"bible/splitLength"_s, s.length);
}

// Fills in only the code, by which the tests select the translation, and the name, which appears
// on the slides.
OnlineTranslation online(const QString& code, const QString& name)
{
    OnlineTranslation record;
    record.code = code;
    record.name = name;
    return record;
}

} // namespace

// Must stand at global scope, because the macro specializes a Qt template. The unnamed namespace
// above still lets the name Settings be found here.
Q_DECLARE_METATYPE(Settings)

class SlidesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no setting
    // leaks from one case into the next.
    void init() { QSettings().clear(); }

    // The number is set off from the text by two spaces, a form that the expected slides further
    // down rely on.
    void verseLines()
    {
        QCOMPARE(verseLine(28, u"And we know"_s, true), u"28  And we know"_s);
        QCOMPARE(verseLine(28, u"And we know"_s, false), u"And we know"_s);
    }

    void splitting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QStringList>("pieces");

        // The limit has a floor: 20 is raised to 40, so 60 characters give 40 and 20 instead of
        // three pieces of 20.
        QTest::newRow("below 40 reads as 40") << xs(60) << 20 << QStringList{xs(40), xs(20)};
        QTest::newRow("fits, trimmed") << u"  In the beginning.  "_s << 160
                                       << QStringList{u"In the beginning."_s};
        // Empty text still yields one piece, so a caller can count on a non-empty list.
        QTest::newRow("empty") << QString() << 160 << QStringList{QString()};
        // Text of white space alone comes back untouched, although other text is trimmed.
        QTest::newRow("white space only") << u" \n\t "_s << 160 << QStringList{u" \n\t "_s};
        QTest::newRow("hard cuts, tail of 20 stands alone")
            << xs(100) << 40 << QStringList{xs(40), xs(40), xs(20)};
        // The text is 171 characters and would be cut after the full stop at 150. The 20 left over
        // are fewer than 160 / 5 = 32, so they rejoin the piece, which then exceeds the limit and
        // keeps its inner space.
        QTest::newRow("short tail joins the last piece")
            << xs(149) + u". "_s + xs(20) << 160 << QStringList{xs(149) + u". "_s + xs(20)};
        // The boundary of the same rule: a tail of exactly 32 is not below 160 / 5, so it stays a
        // piece of its own, and the space at the cut is dropped.
        QTest::newRow("tail of N/5 stands alone")
            << xs(149) + u". "_s + xs(32) << 160 << QStringList{xs(149) + u'.', xs(32)};
        // The kind of mark outranks its position. The cut falls after the full stop at index 99
        // although the comma at 149 would fill the piece better. The 99 characters left fit whole,
        // comma included.
        QTest::newRow("sentence end beats a later comma")
            << placed(200, {{99, u". "_s}, {149, u", "_s}}) << 160
            << QStringList{xs(99) + u'.', xs(48) + u", "_s + xs(49)};
        // A third of 160 is about 53, so the full stop at 30 would leave too short a piece and is
        // passed over. The cut after the semicolon at 120 gives 121 characters, and 78 remain once
        // the space is dropped.
        QTest::newRow("full stop in the first third: the clause mark")
            << placed(200, {{30, u". "_s}, {120, u"; "_s}}) << 160
            << QStringList{placed(121, {{30, u". "_s}, {120, u";"_s}}), xs(78)};
        QTest::newRow("full stop in the first third: the comma")
            << placed(200, {{30, u". "_s}, {120, u", "_s}}) << 160
            << QStringList{placed(121, {{30, u". "_s}, {120, u","_s}}), xs(78)};
        // With no usable mark, the last space decides. The cut at 140 leaves out the space itself,
        // so 59 of the 200 characters remain.
        QTest::newRow("full stop in the first third: the last space")
            << placed(200, {{30, u". "_s}, {140, u" "_s}}) << 160
            << QStringList{placed(140, {{30, u". "_s}}), xs(59)};
        // The point at index 36 has a digit after it and does not count, so the space at 10 is
        // used, even though it lies in the first third: that limit applies to marks, not to
        // spaces. Of the 89 characters left, two hard cuts of 40 leave 9, just enough to stand
        // alone since 40 / 5 = 8.
        QTest::newRow("a decimal point is no break")
            << placed(100, {{10, u" "_s}, {35, u"3.14"_s}}) << 40
            << QStringList{xs(10), placed(40, {{24, u"3.14"_s}}), xs(40), xs(9)};
        // Index 39 is the last place in a window of 40. The mark counts there although an x
        // follows it in the full text, because only the window is looked at.
        QTest::newRow("a full stop ending the window is")
            << placed(100, {{10, u" "_s}, {39, u"."_s}}) << 40
            << QStringList{placed(40, {{10, u" "_s}, {39, u"."_s}}), xs(40), xs(20)};
        QTest::newRow("a line break inside survives")
            << u"first line\nsecond line"_s << 160 << QStringList{u"first line\nsecond line"_s};
        // Trimming at a cut spares line breaks: the newline at index 39 ends the first piece of 40
        // and neither vanishes nor moves to the next piece.
        QTest::newRow("a line break at a piece's edge stays there")
            << xs(38) + u".\n"_s + xs(30) << 40 << QStringList{xs(38) + u".\n"_s, xs(30)};
    }

    void splitting()
    {
        QFETCH(QString, text);
        QFETCH(int, maxLength);
        QFETCH(QStringList, pieces);
        QCOMPARE(splitVerseText(text, maxLength), pieces);
    }

    // The result is the length of the piece to keep, or -1 when the caller has to cut at the
    // limit. For a mark it is the index just after it, for a space the index of the space.
    void breaks_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("cut");
        QTest::newRow("no space, no mark") << xs(30) << -1;
        // A break at index 0 would produce an empty piece, so a leading space does not count.
        QTest::newRow("only a leading space") << u" "_s + xs(30) << -1;
        QTest::newRow("the last space") << u"ab cd ef"_s << 5;
        // Both full stops qualify, at 8 and 13. The later one wins, and 13 + 1 gives 14.
        QTest::newRow("rightmost of a class") << u"Hi there. You. Me"_s << 14;
        QTest::newRow("question and exclamation end sentences") << u"who goes there? you"_s << 15;
        // Colon and semicolon rank above the comma: the colon at 7 gives 8, where the comma would
        // have given 15.
        QTest::newRow("a colon before a later comma") << u"one two: three, four"_s << 8;
        // The window has 12 characters, so the full stop at 1 falls in the first third, and the
        // last space, at 10, is taken instead.
        QTest::newRow("nothing in the first third counts") << u"a. b c d e f"_s << 10;
        // A mark needs white space or the window's end right after it. Here a quote follows, so
        // the space at 7 is used rather than 6, just after the full stop.
        QTest::newRow("punctuation before a quote is no break") << u"xxxxx.\" yyy"_s << 7;
    }

    void breaks()
    {
        QFETCH(QString, window);
        QFETCH(int, cut);
        QCOMPARE(findVerseBreak(window), cut);
    }

    // Spaces and tabs are removed from both ends only up to the first line break met. White space
    // beyond it, such as the space between the newline and the "a", is kept.
    void trimming_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("plain") << u"  a b  "_s << u"a b"_s;
        QTest::newRow("stops at line breaks") << u" \n a \r "_s << u"\n a \r"_s;
        QTest::newRow("tabs go") << u"\t\r\nx\t"_s << u"\r\nx"_s;
        QTest::newRow("empty") << QString() << QString();
    }

    void trimming()
    {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(trimKeepingLineBreaks(text), trimmed);
    }

    void chunks()
    {
        const QString text = xs(100);
        // With default options a verse stays whole whatever its length; the length has an effect
        // only once splitting is switched on.
        QCOMPARE(verseChunks(text, {}), QStringList{text});
        // The expected list is wrapped in parentheses because the preprocessor would otherwise
        // take its commas as separators of macro arguments.
        QCOMPARE(verseChunks(text, {.splitLongVerses = true, .splitLength = 40}),
                 (QStringList{xs(40), xs(40), xs(20)}));
    }

    // A run grows only while each verse is exactly one more than the verse before. The function
    // neither sorts nor removes repeats, so 1, 2, 2, 3 becomes two runs; passageReference tidies
    // the list first.
    void ranges_data()
    {
        QTest::addColumn<QList<int>>("verses");
        QTest::addColumn<QString>("text");
        QTest::newRow("runs and a single") << QList<int>{28, 29, 30, 32} << u"28-30,32"_s;
        QTest::newRow("one") << QList<int>{5} << u"5"_s;
        QTest::newRow("descending is not a run") << QList<int>{3, 2, 1} << u"3,2,1"_s;
        QTest::newRow("empty") << QList<int>{} << QString();
        QTest::newRow("a repeat breaks a run") << QList<int>{1, 2, 2, 3} << u"1-2,2-3"_s;
    }

    void ranges()
    {
        QFETCH(QList<int>, verses);
        QFETCH(QString, text);
        QCOMPARE(formatVerseRanges(verses), text);
    }

    void references()
    {
        QCOMPARE(verseReference(u"Romans"_s, 8, 28), u"Romans 8:28"_s);
        // The verses are sorted and repeats dropped before ranges are formed: 30, 28, 29, 32, 29
        // becomes 28, 29, 30, 32.
        QCOMPARE(passageReference(u"Romans"_s, 8, {30, 28, 29, 32, 29}), u"Romans 8:28-30,32"_s);
        // A book as read from a slide may hold anything; it is written back as it was.
        QCOMPARE(verseReference(u"Odd %1"_s, 8, 28), u"Odd %1 8:28"_s);
        QCOMPARE(passageReference(u"Odd %1"_s, 8, {2, 1}), u"Odd %1 8:1-2"_s);
        // Verse text gets the same treatment: a "%1" inside it must not be taken for a placeholder
        // and replaced by the number.
        QCOMPARE(verseLine(3, u"100%1 sure"_s, true), u"3  100%1 sure"_s);
    }

    void parsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<ParsedPassage>>("passage");
        // Wraps the passage in the column's exact optional type; QTest rejects a cell whose type
        // differs from the declared one.
        const auto in = [](const QString& book, int chapter, const QList<int>& verses) {
            return std::optional<ParsedPassage>(ParsedPassage{book, chapter, verses});
        };
        const std::optional<ParsedPassage> none;
        QTest::newRow("numbered book, range and single")
            << u"1 Corinthians 13:4-7,13"_s << in(u"1 Corinthians"_s, 13, {4, 5, 6, 7, 13});
        QTest::newRow("book of several words") << u"Song of Solomon 2:1"_s
                                               << in(u"Song of Solomon"_s, 2, {1});
        // A range that runs backwards is neither reversed nor refused; only its start, 30, is
        // kept.
        QTest::newRow("descending range: its first") << u"Romans 8:30-28"_s
                                                     << in(u"Romans"_s, 8, {30});
        QTest::newRow("three numbers: the first") << u"Romans 8:16-17-18"_s
                                                  << in(u"Romans"_s, 8, {16});
        QTest::newRow("pieces that are no number are ignored") << u"Romans 8:a-5"_s
                                                              << in(u"Romans"_s, 8, {5});
        // Unlike the writing side, reading does not sort: 5 stays ahead of 3 and 4. The doubled
        // colon and the stray commas only produce empty parts, which are skipped.
        QTest::newRow("order kept, empty parts dropped") << u"Romans 8::5,,3-4,"_s
                                                         << in(u"Romans"_s, 8, {5, 3, 4});
        QTest::newRow("verse 0 is read") << u"Romans 8:0"_s << in(u"Romans"_s, 8, {0});
        // An enormous range must not be expanded into two billion verses, so it falls back to its
        // first number.
        QTest::newRow("a range no chapter holds: its first")
            << u"Romans 8:1-2000000000"_s << in(u"Romans"_s, 8, {1});
        QTest::newRow("no verse number") << u"Romans 8:x"_s << none;
        QTest::newRow("chapter only") << u"Romans 8"_s << none;
        QTest::newRow("chapter and colon") << u"Romans 8:"_s << none;
        QTest::newRow("book joined to chapter") << u"Romans8:28"_s << none;
        QTest::newRow("followed by a translation") << u"Romans 8:28 KJV"_s << none;
        QTest::newRow("no book") << u" 8:28"_s << none;
        QTest::newRow("chapter not a number") << u"Romans x:28"_s << none;
        // Empty parts between colons are skipped, but a third part with content makes the whole
        // reference invalid.
        QTest::newRow("two colons with parts") << u"Romans 8:28:1"_s << none;
        QTest::newRow("empty") << QString() << none;
    }

    void parsing()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<ParsedPassage>, passage);
        const std::optional<ParsedPassage> read = parseReferenceText(text);
        // Compared first, since QCOMPARE leaves the function on a mismatch. Inside the branch
        // below, `read` is therefore known to hold a value.
        QCOMPARE(read.has_value(), passage.has_value());
        if (passage) {
            QCOMPARE(read->book, passage->book);
            QCOMPARE(read->chapter, passage->chapter);
            QCOMPARE(read->verses, passage->verses);
        }
    }

    // Random texts of words, punctuation, numbers and line breaks, cut at every N.
    void splittingProperties()
    {
        // The fixed seed repeats the same texts on every run, so a failure can be reproduced.
        QRandomGenerator random(47);
        static const QStringList marks{u"."_s, u","_s, u";"_s, u":"_s, u"!"_s, u"?"_s,
                                       u"3.14"_s, u"\""_s, u"\n"_s};
        for (int round = 0; round < 400; ++round) {
            QString text;
            const int words = random.bounded(0, 120);
            for (int w = 0; w < words; ++w) {
                // About one word in ten has 40 to 399 letters, often more than the limit, which
                // forces hard cuts beside the natural breaks.
                const int length = random.bounded(10) == 0 ? random.bounded(40, 400)
                                                           : random.bounded(1, 12);
                text += QString(length, QChar(u'a' + random.bounded(26)));
                if (random.bounded(4) == 0)
                    text += marks.at(random.bounded(int(marks.size())));
                text += random.bounded(8) == 0 ? u"  "_s : u" "_s;
            }
            // Starts at 40 because smaller limits are raised to it, which would make the size
            // checks below wrong. The upper bound is exclusive, so 300 is the largest.
            const int n = random.bounded(40, 301);
            const QStringList pieces = splitVerseText(text, n);
            QVERIFY(!pieces.isEmpty());
            // Every piece but the last must respect the limit strictly.
            for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
                QVERIFY2(pieces.at(i).size() <= n, qPrintable(u"N %1, piece %2"_s.arg(n).arg(i)));
            // The last piece may have absorbed a tail shorter than a fifth of the limit; for 160
            // that allows up to 192 characters.
            QVERIFY2(pieces.last().size() <= n + n / 5, qPrintable(u"N %1"_s.arg(n)));
            // White space aside, the joined pieces must give back the source, so no character is
            // lost, doubled or moved.
            QCOMPARE(withoutSpace(pieces.join(QString())), withoutSpace(text));
        }
    }

    // Writing a reference and reading it back must return the same passage. The book names include
    // one with a leading digit and one of several words, where telling book from chapter is
    // hardest.
    void referenceRoundTrip()
    {
        QRandomGenerator random(1113);
        static const QStringList books{u"Romans"_s, u"1 Corinthians"_s, u"Song of Solomon"_s};
        for (int round = 0; round < 300; ++round) {
            QList<int> verses;
            const int count = random.bounded(1, 30);
            for (int i = 0; i < count; ++i)
                verses.append(random.bounded(0, 60));
            const QString book = books.at(random.bounded(int(books.size())));
            const int chapter = random.bounded(1, 151);
            const std::optional<ParsedPassage> read =
                parseReferenceText(passageReference(book, chapter, verses));
            QVERIFY(read);
            // The written reference is sorted and free of repeats, so the random list is brought
            // to that form before comparing. Sorting comes first because std::unique removes only
            // neighbouring repeats.
            std::sort(verses.begin(), verses.end());
            verses.erase(std::unique(verses.begin(), verses.end()), verses.end());
            QCOMPARE(read->book, book);
            QCOMPARE(read->chapter, chapter);
            QCOMPARE(read->verses, verses);
        }
    }

    void settingsRead_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("mode");
        // An empty key tells the test to store nothing, so this row checks the defaults.
        QTest::newRow("nothing stored") << QString() << QVariant() << 160 << u"each"_s;
        QTest::newRow("short") << u"splitLength"_s << QVariant(110) << 110 << u"each"_s;
        QTest::newRow("long") << u"splitLength"_s << QVariant(240) << 240 << u"each"_s;
        // An unsupported length is not rounded to its nearest neighbour; like stored text, it
        // falls back to the default of 160.
        QTest::newRow("200 reads as 160") << u"splitLength"_s << QVariant(200) << 160 << u"each"_s;
        QTest::newRow("text reads as 160") << u"splitLength"_s << QVariant(u"long"_s) << 160
                                           << u"each"_s;
        QTest::newRow("mode last") << u"referenceMode"_s << QVariant(u"last"_s) << 160 << u"last"_s;
        // Modes are not checked on reading: an unknown one is returned as it is, and the slide
        // builder then treats it as showing no reference.
        QTest::newRow("unknown mode as stored") << u"referenceMode"_s << QVariant(u"top"_s) << 160
                                                << u"top"_s;
    }

    void settingsRead()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(int, length);
        QFETCH(QString, mode);
        if (!key.isEmpty())
            QSettings().setValue(u"bible/"_s + key, stored);
        QCOMPARE(splitLength(), length);
        QCOMPARE(referenceMode(), mode);
        // None of the rows stores these settings, so the checks pin their defaults: everything
        // shown, a slide for each verse, and no splitting.
        QVERIFY(showsVerseNumbers());
        QVERIFY(showsReference());
        QVERIFY(showsTranslation());
        QVERIFY(breaksOnVerse());
        QVERIFY(!splitsLongVerses());
        QVERIFY(splitState().isEmpty());
    }

    // The reference option combines two settings. Mode "none" hides it although the switch is on,
    // and the switch hides it although the mode is "last".
    void slideOptions()
    {
        QCOMPARE(scriptureSlideOptions().showReference, true);
        setReferenceMode(u"none"_s);
        QCOMPARE(scriptureSlideOptions().showReference, false);
        setReferenceMode(u"last"_s);
        setShowsVerseNumbers(false);
        setSplitsLongVerses(true);
        setSplitLength(240);
        const ScriptureSlideOptions options = scriptureSlideOptions();
        QVERIFY(options.showReference);
        QVERIFY(!options.showVerseNumbers);
        QVERIFY(options.splitLongVerses);
        QCOMPARE(options.splitLength, 240);
        setShowsReference(false);
        QVERIFY(!scriptureSlideOptions().showReference);
    }

    // In the fixture, verse 38 of Romans 8 is the long one, made of three sentences, verse 35 has
    // no text, and the chapter ends at 39. The other verses used here read like "V8:28.".
    void passageSlides_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<QList<int>>("verses");
        QTest::addColumn<bool>("singleGroup");
        QTest::addColumn<QStringList>("slides");

        const QString a = sentence(u'a'), b = sentence(u'b'), c = sentence(u'c');
        QTest::newRow("each") << Settings{} << QList<int>{28, 29, 30} << false
                              << QStringList{u"Romans 8:28 | 28  V8:28. | FIX"_s,
                                             u"Romans 8:29 | 29  V8:29. | FIX"_s,
                                             u"Romans 8:30 | 30  V8:30. | FIX"_s};
        // Only the closing slide carries a reference, and it names the whole passage; earlier
        // slides leave theirs empty.
        QTest::newRow("last") << Settings{.mode = u"last"_s} << QList<int>{28, 29, 30} << false
                              << QStringList{u" | 28  V8:28. | FIX"_s, u" | 29  V8:29. | FIX"_s,
                                             u"Romans 8:28-30 | 30  V8:30. | FIX"_s};
        QTest::newRow("none") << Settings{.mode = u"none"_s} << QList<int>{28, 29} << false
                              << QStringList{u" | 28  V8:28. | FIX"_s, u" | 29  V8:29. | FIX"_s};
        QTest::newRow("an unknown mode shows none") << Settings{.mode = u"top"_s}
                                                    << QList<int>{28} << false
                                                    << QStringList{u" | 28  V8:28. | FIX"_s};
        QTest::newRow("reference off") << Settings{.reference = false} << QList<int>{28, 29}
                                       << false
                                       << QStringList{u" | 28  V8:28. | FIX"_s,
                                                      u" | 29  V8:29. | FIX"_s};
        QTest::newRow("no break: one slide of lines")
            << Settings{.breakOnVerse = false} << QList<int>{28, 29, 30} << false
            << QStringList{u"Romans 8:28-30 | 28  V8:28. / 29  V8:29. / 30  V8:30. | FIX"_s};
        QTest::newRow("no break, mode last: the passage too")
            << Settings{.mode = u"last"_s, .breakOnVerse = false} << QList<int>{28, 29} << false
            << QStringList{u"Romans 8:28-29 | 28  V8:28. / 29  V8:29. | FIX"_s};
        QTest::newRow("no break, mode none")
            << Settings{.mode = u"none"_s, .breakOnVerse = false} << QList<int>{28, 29} << false
            << QStringList{u" | 28  V8:28. / 29  V8:29. | FIX"_s};
        // Verses are joined with a space and then cut as one text, so a number appears only where
        // its verse begins. The second and third slides continue verse 38 without one.
        QTest::newRow("no break, split: lines joined and cut")
            << Settings{.breakOnVerse = false, .split = true, .length = 110}
            << QList<int>{37, 38} << false
            << QStringList{u"Romans 8:37-38 | 37  V8:37. 38  "_s + a + u" | FIX"_s,
                           u"Romans 8:37-38 | "_s + b + u" | FIX"_s,
                           u"Romans 8:37-38 | "_s + c + u" | FIX"_s};
        // No length is stored, so 160 applies: two sentences of verse 38 fit on the first slide
        // and the third moves on. The pieces repeat the reference but not the verse number.
        QTest::newRow("split, each: number on the first piece, reference on all")
            << Settings{.split = true} << QList<int>{38, 39} << false
            << QStringList{u"Romans 8:38 | 38  "_s + a + u' ' + b + u" | FIX"_s,
                           u"Romans 8:38 | "_s + c + u" | FIX"_s,
                           u"Romans 8:39 | 39  V8:39. | FIX"_s};
        // "Last" refers to the last verse, not the last slide, so all three pieces of verse 38
        // name the passage.
        QTest::newRow("split, last: the last verse's pieces carry the passage")
            << Settings{.mode = u"last"_s, .split = true, .length = 110} << QList<int>{37, 38}
            << false
            << QStringList{u" | 37  V8:37. | FIX"_s, u"Romans 8:37-38 | 38  "_s + a + u" | FIX"_s,
                           u"Romans 8:37-38 | "_s + b + u" | FIX"_s,
                           u"Romans 8:37-38 | "_s + c + u" | FIX"_s};
        QTest::newRow("long length keeps the verse whole")
            << Settings{.split = true, .length = 240} << QList<int>{38} << false
            << QStringList{u"Romans 8:38 | 38  "_s + a + u' ' + b + u' ' + c + u" | FIX"_s};
        QTest::newRow("a stored 200 cuts at 160")
            << Settings{.split = true, .length = 200} << QList<int>{38} << false
            << QStringList{u"Romans 8:38 | 38  "_s + a + u' ' + b + u" | FIX"_s,
                           u"Romans 8:38 | "_s + c + u" | FIX"_s};
        QTest::newRow("splitting off leaves a long verse whole")
            << Settings{} << QList<int>{38} << false
            << QStringList{u"Romans 8:38 | 38  "_s + a + u' ' + b + u' ' + c + u" | FIX"_s};
        // The singleGroup argument overrides the stored break setting, which is on here.
        QTest::newRow("single group despite the break")
            << Settings{} << QList<int>{28, 30} << true
            << QStringList{u"Romans 8:28,30 | 28  V8:28. / 30  V8:30. | FIX"_s};
        QTest::newRow("verse 0 and verses past the chapter dropped")
            << Settings{} << QList<int>{0, 39, 40, -1} << false
            << QStringList{u"Romans 8:39 | 39  V8:39. | FIX"_s};
        // The reference is built from the verses actually shown, so 35 disappears from it and
        // leaves "34,36" rather than "34-36".
        QTest::newRow("a verse without text left out, mode last")
            << Settings{.mode = u"last"_s} << QList<int>{34, 35, 36} << false
            << QStringList{u" | 34  V8:34. | FIX"_s, u"Romans 8:34,36 | 36  V8:36. | FIX"_s};
        QTest::newRow("only verses that cannot be shown") << Settings{} << QList<int>{0, 35, 40}
                                                          << false << QStringList{};
        QTest::newRow("no verses") << Settings{} << QList<int>{} << true << QStringList{};
        QTest::newRow("translation off") << Settings{.translation = false} << QList<int>{28}
                                         << false << QStringList{u"Romans 8:28 | 28  V8:28. | "_s};
        // The lines follow the order asked for, 30 before 28, while the reference is still written
        // in ascending order.
        QTest::newRow("requested order kept") << Settings{.breakOnVerse = false}
                                              << QList<int>{30, 28} << false
                                              << QStringList{u"Romans 8:28,30 | 30  V8:30. / 28  V8:28. | FIX"_s};
    }

    void passageSlides()
    {
        QFETCH(Settings, settings);
        QFETCH(QList<int>, verses);
        QFETCH(bool, singleGroup);
        QFETCH(QStringList, slides);
        PassageFixture fixture;
        const auto bible = fixture.service();
        // The builder takes no display settings as arguments, so the row's choices must be in
        // QSettings before the call below.
        store(settings);
        QCOMPARE(described(buildPassageSlides(*bible, u"Romans"_s, 8, verses, singleGroup)),
                 slides);
    }

    void noBookNoSlides()
    {
        PassageFixture fixture;
        const auto bible = fixture.service();
        QVERIFY(buildPassageSlides(*bible, QString(), 8, {28}, false).isEmpty());
    }

    void onlineTranslationIsLicensed()
    {
        PassageFixture fixture;
        const auto bible = fixture.service();
        bible->setOnlineTranslations({online(u"esv"_s, u"ESV"_s)});
        // The list is positional: its first text is verse 1.
        bible->storeOnlineChapter(u"esv"_s, u"Romans"_s, 8, {u"one"_s, u"two"_s});
        QVERIFY(bible->setCurrentTranslation(u"esv"_s));
        QCOMPARE(described(buildPassageSlides(*bible, u"Romans"_s, 8, {1, 2}, false)),
                 (QStringList{u"Romans 8:1 | 1  one | ESV $"_s, u"Romans 8:2 | 2  two | ESV $"_s}));
        // A chapter not fetched yet has no text to show.
        QVERIFY(buildPassageSlides(*bible, u"Romans"_s, 9, {1}, false).isEmpty());
    }

    void presenting()
    {
        PassageFixture fixture;
        const auto bible = fixture.service();
        KelvaneEngine engine;
        // Connected before the first call so that the signal count covers it.
        QSignalSpy changes(&engine, &KelvaneEngine::presentationChanged);

        // The first flag puts the cue live, the second puts all verses in one group. With both
        // off, the cue is queued with a slide for each verse and nothing goes live.
        presentPassage(&engine, *bible, u"Romans"_s, 8, {28, 29, 40}, false, false);
        QCOMPARE(engine.runningOrder.size(), 1);
        // A copy, so the later comparison is made with the slides as they were first built, not
        // with whatever the running order holds by then.
        const Cue first = engine.runningOrder.first();
        QCOMPARE(first.kind, CueKind::Scripture);
        QCOMPARE(first.title, u"Romans 8:28-29"_s); // the verses kept, not those asked for
        QCOMPARE(first.slides.size(), 2);
        // The id is compared against a leading brace because QUuid's default text form has one.
        QVERIFY(!first.id.isEmpty() && !first.id.startsWith(u'{'));
        QCOMPARE(engine.liveCueIndex, -1);
        QCOMPARE(changes.size(), 1);

        // Asked again, live this time: the cue in the running order, its slides unchanged.
        setShowsVerseNumbers(false);
        // The verses come in reverse, yet both orders give the title "Romans 8:28-29" and so find
        // the cue already queued.
        presentPassage(&engine, *bible, u"Romans"_s, 8, {29, 28}, true, false);
        presentPassage(&engine, *bible, u"Romans"_s, 8, {28, 29}, true, false);
        QCOMPARE(engine.runningOrder.size(), 1);
        // Verse numbers were switched off in between, so slides built anew would lack the leading
        // "28  ". Equal text shows that the existing slides were kept.
        QCOMPARE(engine.runningOrder.first().slides.first().verses, first.slides.first().verses);
        QCOMPARE(engine.liveCueIndex, 0);
        QCOMPARE(engine.liveSlideIndex, 0);

        // Another passage goes to the end and live.
        presentPassage(&engine, *bible, u"Romans"_s, 9, {1}, true, false);
        QCOMPARE(engine.runningOrder.size(), 2);
        QCOMPARE(engine.runningOrder.last().title, u"Romans 9:1"_s);
        QCOMPARE(engine.liveCueIndex, 1);

        // Nothing to show: nothing changes.
        changes.clear();
        // Verses 0 and 41 lie outside the chapter and 35 has no text, so no slide results. The
        // live cue must stay where it was and no signal may be sent.
        presentPassage(&engine, *bible, u"Romans"_s, 8, {0, 35, 41}, true, false);
        presentPassage(&engine, *bible, QString(), 8, {28}, true, false);
        QCOMPARE(engine.runningOrder.size(), 2);
        QCOMPARE(engine.liveCueIndex, 1);
        QCOMPARE(changes.size(), 0);
    }

    // A whole chapter picked at once does not fit one slide even at the smallest size: it
    // goes on as runs of whole verses, in order, each slide fitting and carrying the
    // passage; a short passage stays one slide.
    void passageSplitsWhereItCannotFit()
    {
        PassageFixture fixture;
        const auto bible = fixture.service();
        KelvaneEngine engine;
        QList<int> chapter;
        for (int verse = 1; verse <= 39; ++verse)
            chapter.append(verse);

        presentPassage(&engine, *bible, u"Romans"_s, 8, chapter, false, true);
        QCOMPARE(engine.runningOrder.size(), 1);
        const QList<Slide> slides = engine.runningOrder.first().slides;
        QVERIFY2(slides.size() >= 2, qPrintable(QString::number(slides.size())));
        QStringList shown;
        QSet<QString> ids;
        for (const Slide& slide : slides) {
            // Checked against the engine's own theme, since whether verses fit depends on the
            // theme they are drawn with.
            QVERIFY(scriptureVersesFit(slide, engine.activeTheme));
            // Each slide names the whole passage rather than its own run, and verse 35 is missing
            // because it has no text.
            QCOMPARE(slide.reference, u"Romans 8:1-34,36-39"_s);
            QCOMPARE(slide.translation, u"FIX"_s);
            ids.insert(slide.id);
            shown += slide.verses;
        }
        // A set drops repeats, so equal sizes mean that every slide has its own id.
        QCOMPARE(ids.size(), slides.size());
        // Calling the builder directly gives one slide with all the verse lines. The lines
        // gathered from the split slides must equal it, so no verse is lost, repeated, reordered
        // or cut in two.
        QCOMPARE(shown, buildPassageSlides(*bible, u"Romans"_s, 8, chapter, true).first().verses);

        presentPassage(&engine, *bible, u"Romans"_s, 9, {1, 2, 3}, false, true);
        QCOMPARE(engine.runningOrder.last().slides.size(), 1);
        QCOMPARE(engine.runningOrder.last().slides.first().verses.size(), 3);
    }

    // Without the label the identity key is the title alone, so another translation's
    // passage finds the cue; with the label it is a cue of its own.
    void presentingInAnotherTranslation()
    {
        PassageFixture fixture;
        const auto bible = fixture.service();
        bible->setOnlineTranslations({online(u"esv"_s, u"ESV"_s)});
        // Gives all 39 verses the same short text, which differs from the fixture's and so reveals
        // below which translation a slide was built from.
        bible->storeOnlineChapter(u"esv"_s, u"Romans"_s, 8, QStringList(39, u"text"_s));
        KelvaneEngine engine;

        presentPassage(&engine, *bible, u"Romans"_s, 8, {28}, true, false);
        QVERIFY(bible->setCurrentTranslation(u"esv"_s));
        presentPassage(&engine, *bible, u"Romans"_s, 8, {28}, true, false);
        // Same verse, other translation: with the label shown this adds a second cue, which goes
        // live in place of the first.
        QCOMPARE(engine.runningOrder.size(), 2);
        QCOMPARE(engine.liveCueIndex, 1);

        setShowsTranslation(false);
        presentPassage(&engine, *bible, u"Romans"_s, 8, {30}, true, false);
        QVERIFY(bible->setCurrentTranslation(u"fix"_s));
        presentPassage(&engine, *bible, u"Romans"_s, 8, {30}, true, false);
        QCOMPARE(engine.runningOrder.size(), 3);
        QCOMPARE(engine.liveCueIndex, 2);
        // The cue still holds the text of the translation it was first built with, although the
        // current one had changed before the second request: the cue was found, not rebuilt.
        QCOMPARE(engine.runningOrder.at(2).slides.first().verses, QStringList{u"30  text"_s});
    }
};

// Supplies main() with an application object. The class is declared in a .cpp file, so its moc
// output has to be included after it, or its meta-object code would be missing at link time.
QTEST_MAIN(SlidesTest)
#include "tst_slides.moc"
