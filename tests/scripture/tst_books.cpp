/*
 * Pins the contents and lookup rules of the Bible book tables, so a change to the book data or to
 * alias generation shows up as a failed count or row. The checks start from the canonical names
 * and chapter counts, go on to exact and forgiving name lookups, and end with the alias table and
 * the regular expressions built for finding books in heard text. Qt Test runs the slots, and a
 * slot with a "_data" twin runs once for each row that twin adds. The slots share no state of
 * their own, as each reads the tables through the library's functions, so their order does not
 * matter.
 */
#include "scripture/references/BibleBooks.h"
#include "scripture/references/BookAliases.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

class BooksTest : public QObject {
    Q_OBJECT

private slots:
    void bookTable();
    void bookCodes();
    void normalizeBookName_data();
    void normalizeBookName();
    void bookIndex_data();
    void bookIndex();
    void chapterCounts_data();
    void chapterCounts();
    void aliasTable();
    void aliasLookup();
    void ordinalForms_data();
    void ordinalForms();
    void matchers();
    void matcherFinds_data();
    void matcherFinds();
    void ambiguousAliases_data();
    void ambiguousAliases();
};

void BooksTest::bookTable()
{
    QCOMPARE(int(kBibleBooks.size()), 66);
    QCOMPARE(kBibleBooks[0].name, u"Genesis"_s);
    QCOMPARE(kBibleBooks[0].chapters, 50);
    QCOMPARE(kBibleBooks[18].name, u"Psalms"_s);
    QCOMPARE(kBibleBooks[39].name, u"Matthew"_s);
    QCOMPARE(kBibleBooks[42].name, u"John"_s);
    QCOMPARE(kBibleBooks[65].name, u"Revelation"_s);
    QCOMPARE(kBibleBooks[65].chapters, 22);
    int chapters = 0;
    for (const BibleBook& book : kBibleBooks)
        chapters += book.chapters;
    QCOMPARE(chapters, 1189);
    int oldTestament = 0;
    // Indexes 0 to 38 are the Old Testament, ending with Malachi, and Matthew starts the New at
    // 39. The two totals together fix the New Testament at 1189 - 929 = 260 chapters.
    for (int i = 0; i < 39; ++i)
        oldTestament += kBibleBooks[i].chapters;
    QCOMPARE(oldTestament, 929);

    // The recogniser's book vocabulary: the 66 books in canonical order, their chapters by name.
    const QStringList& names = canonicalBookNames();
    QCOMPARE(names.size(), 66);
    // A set drops duplicates, so a size of 66 here as well proves that no name occurs twice.
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), 66);
    QCOMPARE(names.first(), u"Genesis"_s);
    QCOMPARE(names[38], u"Malachi"_s);
    QCOMPARE(names[39], u"Matthew"_s);
    QCOMPARE(names.last(), u"Revelation"_s);
    const QHash<QString, int>& counts = bookChapterCounts();
    QCOMPARE(counts.size(), 66);
    QCOMPARE(counts.value(u"Psalms"_s), 150);
    QCOMPARE(counts.value(u"Isaiah"_s), 66);
    QCOMPARE(counts.value(u"Obadiah"_s), 1);
    QCOMPARE(counts.value(u"John"_s), 21);
    QCOMPARE(counts.value(u"3 John"_s), 1);
    int counted = 0;
    for (const int n : counts)
        counted += n;
    QCOMPARE(counted, 1189);
    for (const QString& name : names) {
        // split() keeps empty parts, so a leading, trailing or doubled space in a name would give
        // an empty word and fail below.
        const QStringList words = name.split(u' ');
        for (const QString& word : words)
            QVERIFY2(!word.isEmpty(), qPrintable(name));
    }
}

void BooksTest::bookCodes()
{
    // The codes must stand in the same order as kBibleBooks, since the loop pairs them by index.
    // The adjacent literals join into one string, so the space that ends each of the first three
    // lines is needed: without it "SNG" and "ISA" would merge into one entry.
    const QStringList expected =
        u"GEN EXO LEV NUM DEU JOS JDG RUT 1SA 2SA 1KI 2KI 1CH 2CH EZR NEH EST JOB PSA PRO ECC SNG "
        u"ISA JER LAM EZK DAN HOS JOL AMO OBA JON MIC NAM HAB ZEP HAG ZEC MAL MAT MRK LUK JHN ACT "
        u"ROM 1CO 2CO GAL EPH PHP COL 1TH 2TH 1TI 2TI TIT PHM HEB JAS 1PE 2PE 1JN 2JN 3JN JUD REV"_s
            .split(u' ');
    QCOMPARE(expected.size(), 66);
    for (int i = 0; i < 66; ++i)
        QCOMPARE(bookCode(kBibleBooks[i].name), expected[i]);
    // Codes are found by exact canonical name: a different case, an alias or a trailing space
    // gives an empty string, with no normalizing on the way.
    QCOMPARE(bookCode(u"song of solomon"_s), QString());
    QCOMPARE(bookCode(u"psalm"_s), QString());
    QCOMPARE(bookCode(u"John "_s), QString());
    QCOMPARE(bookCode(QString()), QString());
}

void BooksTest::normalizeBookName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // Outer whitespace and letter case are forgiven, and a few full titles are accepted as
    // aliases. Inner spacing is left as it is, so a doubled space makes the name unknown, and
    // unknown input gives an empty string.
    QTest::newRow("exact") << u"1 Corinthians"_s << u"1 Corinthians"_s;
    QTest::newRow("trimmed") << u"\t John \n"_s << u"John"_s;
    QTest::newRow("lower case") << u"john"_s << u"John"_s;
    QTest::newRow("capitals") << u"SONG OF SOLOMON"_s << u"Song of Solomon"_s;
    QTest::newRow("alias padded") << u"  psalm "_s << u"Psalms"_s;
    QTest::newRow("alias capitals") << u"SONG OF SONGS"_s << u"Song of Solomon"_s;
    QTest::newRow("alias capital first") << u"Canticles"_s << u"Song of Solomon"_s;
    QTest::newRow("alias title case") << u"The Revelation"_s << u"Revelation"_s;
    QTest::newRow("revelation of john") << u"Revelation of John"_s << u"Revelation"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("inner spaces stay") << u"song  of songs"_s << QString();
    QTest::newRow("abbreviation") << u"Gen"_s << QString();
    QTest::newRow("roman numeral") << u"I John"_s << QString();
    QTest::newRow("digit joined") << u"1John"_s << QString();
    QTest::newRow("chapter number") << u"John 3"_s << QString();
    // Rejected here although matcherFinds expects "revelations" in heard text to give Revelation:
    // this function accepts fewer forms than the matchers do.
    QTest::newRow("plural revelations") << u"Revelations"_s << QString();
}

void BooksTest::normalizeBookName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // The ryx:: prefix is needed because inside the class the bare name finds the test slot, which
    // takes no arguments.
    QCOMPARE(ryx::normalizeBookName(name), expected);
}

void BooksTest::bookIndex_data()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<int>("expected");
    QTest::newRow("first") << u"Genesis"_s << 0;
    QTest::newRow("psalms") << u"Psalms"_s << 18;
    QTest::newRow("last") << u"Revelation"_s << 65;
    // 999 is the answer for anything but an exact canonical name. It lies beyond the last real
    // index, 65, so callers must check for it before indexing kBibleBooks.
    QTest::newRow("lower case") << u"genesis"_s << 999;
    QTest::newRow("alias") << u"Psalm"_s << 999;
    QTest::newRow("empty") << QString() << 999;
}

void BooksTest::bookIndex()
{
    QFETCH(QString, book);
    QFETCH(int, expected);
    QCOMPARE(ryx::bookIndex(book), expected);
}

void BooksTest::chapterCounts_data()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<int>("expected"); // 0: not a canonical name
    QTest::newRow("psalms") << u"Psalms"_s << 150;
    QTest::newRow("obadiah") << u"Obadiah"_s << 1;
    QTest::newRow("philemon") << u"Philemon"_s << 1;
    QTest::newRow("2 john") << u"2 John"_s << 1;
    QTest::newRow("3 john") << u"3 John"_s << 1;
    QTest::newRow("jude") << u"Jude"_s << 1;
    QTest::newRow("song of solomon") << u"Song of Solomon"_s << 8;
    QTest::newRow("psalm") << u"Psalm"_s << 0;
    QTest::newRow("psalms lower case") << u"psalms"_s << 0;
}

void BooksTest::chapterCounts()
{
    QFETCH(QString, book);
    QFETCH(int, expected);
    // value() returns 0 for a missing key, so contains() is tested too, to tell an absent name
    // from one stored with a count of 0.
    QCOMPARE(bookChapterCounts().contains(book), expected != 0);
    QCOMPARE(bookChapterCounts().value(book), expected);
}

void BooksTest::aliasTable()
{
    const QMap<QString, QStringList>& table = bookAliasTable();
    QCOMPARE(table.size(), 66);
    // Maps each alias seen so far to its book, which catches an alias shared by two books as well
    // as one repeated within a list.
    QHash<QString, QString> owner;
    qsizetype aliases = 0;
    for (const QString& book : canonicalBookNames()) {
        QVERIFY2(table.contains(book), qPrintable(book));
        const QStringList& list = table[book];
        // Each list opens with the canonical name in lower case, so every book can be found by its
        // own name.
        QCOMPARE(list.first(), book.toLower());
        for (const QString& alias : list) {
            QCOMPARE(alias, alias.toLower());
            QVERIFY2(!alias.contains(u"  "_s) && alias.trimmed() == alias, qPrintable(alias));
            // Accented letters must be in composed form: "è" as one code point and as "e" plus a
            // combining accent are different strings, and a hash lookup would not equate them.
            QCOMPARE(alias, alias.normalized(QString::NormalizationForm_C));
            QVERIFY2(!owner.contains(alias), qPrintable(alias));
            owner.insert(alias, book);
        }
        aliases += list.size();
    }
    // Adding or removing an alias changes this total, and also the 1997 expected in aliasLookup
    // and matchers, possibly by more than one because of the generated ordinal forms.
    QCOMPARE(aliases, 287);
    QCOMPARE(table[u"Job"_s], QStringList{u"job"_s});
    QCOMPARE(table[u"Matthew"_s].size(), 8);
}

void BooksTest::aliasLookup()
{
    const QHash<QString, QString>& lookup = bookAliasLookup();
    // The 287 table aliases are all distinct and all keys here, which leaves 1997 - 287 = 1710
    // further keys, among them the ordinal forms checked in ordinalForms.
    QCOMPARE(lookup.size(), 1997);
    // The two iterators come from separate calls, so this relies on canonicalBookNames() returning
    // a reference to one lasting list, not a fresh copy each time.
    const QSet<QString> names(canonicalBookNames().cbegin(), canonicalBookNames().cend());
    for (auto it = lookup.cbegin(); it != lookup.cend(); ++it)
        QVERIFY2(names.contains(it.value()), qPrintable(it.key()));
    // Every alias of the table is a key, with its own book.
    const QMap<QString, QStringList>& table = bookAliasTable();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        for (const QString& alias : it.value())
            QCOMPARE(lookup.value(alias), it.key());
    }
}

void BooksTest::ordinalForms_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("book"); // empty: not a key
    // A spoken ordinal, alone or followed by "de" or "of", can stand where a numbered alias has
    // its digit. Languages mix freely: "primera of corintios" is a key just as "first of
    // corintios" is.
    QTest::newRow("primera") << u"primera corintios"_s << u"1 Corinthians"_s;
    QTest::newRow("primera de") << u"primera de corintios"_s << u"1 Corinthians"_s;
    QTest::newRow("primera of") << u"primera of corintios"_s << u"1 Corinthians"_s;
    QTest::newRow("first of") << u"first of corintios"_s << u"1 Corinthians"_s;
    QTest::newRow("third") << u"third john"_s << u"3 John"_s;
    QTest::newRow("iii") << u"iii john"_s << u"3 John"_s;
    QTest::newRow("troisième de") << u"troisième de john"_s << u"3 John"_s;
    QTest::newRow("dritte of") << u"dritte of john"_s << u"3 John"_s;
    QTest::newRow("deux") << u"deux kings"_s << u"2 Kings"_s;
    QTest::newRow("segunda de reyes") << u"segunda de reyes"_s << u"2 Kings"_s;
    QTest::newRow("san form") << u"primera de san juan"_s << u"1 John"_s;
    QTest::newRow("longest") << u"primeira de tesalonicenses"_s << u"1 Thessalonians"_s;
    QTest::newRow("1st of samuel") << u"1st of samuel"_s << u"1 Samuel"_s;
    // Accents count: "troisième de john" is a key, but an ordinal stripped of its accent is not.
    QTest::newRow("no plain twin of accent") << u"premiere john"_s << QString();
    // An alias with the digit joined on, or one that already begins with an ordinal word, does not
    // get a second ordinal in front.
    QTest::newRow("joined digit gives none") << u"first 1john"_s << QString();
    QTest::newRow("word alias gives none") << u"first of first samuel"_s << QString();
    QTest::newRow("digit itself not repeated") << u"1 de john"_s << QString();
    QTest::newRow("no 3 san pedro") << u"third peter"_s << QString();
}

void BooksTest::ordinalForms()
{
    QFETCH(QString, key);
    QFETCH(QString, book);
    // Checked apart from the value, since value() would give an empty string both for a missing
    // key and for a key stored with no book.
    QCOMPARE(bookAliasLookup().contains(key), !book.isEmpty());
    QCOMPARE(bookAliasLookup().value(key), book);
}

void BooksTest::matchers()
{
    const QList<BookAliasMatcher>& matchers = bookAliasMatchers();
    QCOMPARE(matchers.size(), 1997);
    // 26 is the length of "primeira de tesalonicenses": 8 + 1 + 2 + 1 + 14. At the other end,
    // "job" is one of the aliases with 3 letters.
    QCOMPARE(matchers.first().alias.size(), 26);
    QCOMPARE(matchers.last().alias.size(), 3);
    QSet<QString> seen;
    for (qsizetype i = 0; i < matchers.size(); ++i) {
        const BookAliasMatcher& matcher = matchers[i];
        // Lengths may repeat but never grow. A search that stops at the first hit depends on this:
        // "first john" (10) has to be tried before "john" (4), or 1 John would be taken for John.
        if (i > 0)
            QVERIFY2(matchers[i - 1].alias.size() >= matcher.alias.size(), qPrintable(matcher.alias));
        QVERIFY(!seen.contains(matcher.alias));
        seen.insert(matcher.alias);
        QVERIFY2(matcher.pattern.isValid(), qPrintable(matcher.alias));
        // Unicode properties let word characters and boundaries take in accented letters.
        // Case-insensitive matching is not among the options, so the heard rows in matcherFinds
        // are in lower case.
        QCOMPARE(matcher.pattern.patternOptions(), QRegularExpression::UseUnicodePropertiesOption);
        // Each pattern must cover its whole alias, not just a part of it.
        const QRegularExpressionMatch whole = matcher.pattern.match(matcher.alias);
        QVERIFY2(whole.hasMatch() && whole.capturedLength() == matcher.alias.size(), qPrintable(matcher.alias));
    }
}

void BooksTest::matcherFinds_data()
{
    QTest::addColumn<QString>("heard");
    QTest::addColumn<QString>("book"); // empty: no book
    QTest::newRow("longest alias first") << u"turn with me to first john"_s << u"1 John"_s;
    QTest::newRow("digit form") << u"open 1 john three"_s << u"1 John"_s;
    QTest::newRow("words of a title") << u"song of songs chapter two"_s << u"Song of Solomon"_s;
    QTest::newRow("singular") << u"read psalm twenty three"_s << u"Psalms"_s;
    QTest::newRow("plural heard") << u"in revelations we read"_s << u"Revelation"_s;
    QTest::newRow("misheard") << u"philippines four thirteen"_s << u"Philippians"_s;
    QTest::newRow("Spanish") << u"leemos en apocalipsis"_s << u"Revelation"_s;
    // "johnson" contains "john", but an alias counts only as a whole word, so no book is found.
    QTest::newRow("inside a word") << u"mr johnson welcomed everyone"_s << QString();
}

// The first matcher, longest alias first, that finds its alias as a word of what was heard.
void BooksTest::matcherFinds()
{
    QFETCH(QString, heard);
    QFETCH(QString, book);
    // Stays empty when no matcher hits, which is what a row without a book expects.
    QString found;
    for (const BookAliasMatcher& matcher : bookAliasMatchers()) {
        if (matcher.pattern.match(heard).hasMatch()) {
            found = matcher.book;
            break;
        }
    }
    QCOMPARE(found, book);
}

void BooksTest::ambiguousAliases_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<bool>("ambiguous");
    // Everyday words that can also be heard in place of a book name, such as "act" beside "acts".
    // The check is exact, so the capitalized and padded rows below are not flagged, and callers
    // must pass the alias trimmed and in lower case.
    for (const QString& word : {u"march"_s, u"act"_s, u"number"_s, u"judge"_s, u"isaac"_s, u"root"_s})
        QTest::newRow(qPrintable(word)) << word << true;
    QTest::newRow("mark") << u"mark"_s << false;
    QTest::newRow("acts") << u"acts"_s << false;
    QTest::newRow("capital Root") << u"Root"_s << false;
    QTest::newRow("padded") << u" root"_s << false;
}

void BooksTest::ambiguousAliases()
{
    QFETCH(QString, alias);
    QFETCH(bool, ambiguous);
    QCOMPARE(isAmbiguousBookAlias(alias), ambiguous);
}

// Runs the tests under a QCoreApplication, as nothing here needs a GUI. The moc output is included
// below because the Q_OBJECT class is declared in a source file, and without it the class's
// meta-object code would be missing at link time.
QTEST_GUILESS_MAIN(BooksTest)
#include "tst_books.moc"
