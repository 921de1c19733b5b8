// Spoken references as a transcriber writes them down, worked out by hand: compound numbers
// read as one number, spoken verse ranges with every range word, readings a book's chapter
// and verse counts rule out, and the written and keyword forms that keep their results.
#include "scripture/ReferenceText.h"
#include "scripture/references/ScriptureReferenceFinder.h"
#include "scripture/references/VerseCounts.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace ryx::test;

// Runs a table of heard phrases through ScriptureReferenceFinder::find and compares the first
// reference found, turned to text by referencesText, with the text a person would write for it. A
// second test pins the chapter and verse counts that many of the table's expectations depend on,
// such as 6 verses in Psalm 23. The tests share no state, so they can run alone or in either
// order.
class SpokenRangesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with spokenReferences by the _data suffix and runs that test once
    // for each row added here, so the two names have to change together.
    void spokenReferences_data();
    void spokenReferences();
    void verseCounts();
};

void SpokenRangesTest::spokenReferences_data()
{
    // The column names are what QFETCH looks up in spokenReferences. An expected value of
    // QString() means that the phrase gives no reference.
    QTest::addColumn<QString>("heard");
    QTest::addColumn<QString>("expected");
    // A tens word and a units word are one number.
    QTest::newRow("twenty one") << u"psalm twenty one"_s << u"Psalms 21"_s;
    QTest::newRow("twenty three") << u"psalm twenty three"_s << u"Psalms 23"_s;
    QTest::newRow("ninety one") << u"psalm ninety one"_s << u"Psalms 91"_s;
    QTest::newRow("acts twenty seven") << u"acts twenty seven"_s << u"Acts 27"_s;
    QTest::newRow("fifty three") << u"isaiah fifty three"_s << u"Isaiah 53"_s;
    QTest::newRow("one hundred") << u"psalm one hundred"_s << u"Psalms 100"_s;
    // Here "and" sits inside a number: 100 and 3 make 103. Further down the same word between two
    // verses makes a range, so a change to one use has to be checked against the other.
    QTest::newRow("hundred and three") << u"psalm one hundred and three"_s << u"Psalms 103"_s;
    QTest::newRow("one hundred nineteen") << u"psalm one hundred nineteen"_s << u"Psalms 119"_s;
    QTest::newRow("one hundred twenty one") << u"psalm one hundred twenty one"_s << u"Psalms 121"_s;
    QTest::newRow("one hundred fifty") << u"psalm one hundred fifty"_s << u"Psalms 150"_s;
    // An ordinal can close a compound number, 20 + 3 = 23, and "y" joins tens and units in the
    // Spanish row below.
    QTest::newRow("ordinal ends it") << u"psalm twenty third"_s << u"Psalms 23"_s;
    QTest::newRow("spanish y") << u"salmo treinta y tres"_s << u"Psalms 33"_s;
    // Splits fall only between whole numbers.
    QTest::newRow("three sixteen") << u"john three sixteen"_s << u"John 3:16"_s;
    QTest::newRow("eight twenty eight") << u"romans eight twenty eight"_s << u"Romans 8:28"_s;
    // The number 119 is complete, so the next "one" starts a new one, and "one oh five" is read
    // digit by digit as 105.
    QTest::newRow("one nineteen one oh five") << u"psalm one hundred nineteen one oh five"_s << u"Psalms 119:105"_s;
    // Ninety takes one units word. The second "one" cannot join 91 and becomes the verse.
    QTest::newRow("ninety one one") << u"psalm ninety one one"_s << u"Psalms 91:1"_s;
    QTest::newRow("both compound") << u"acts twenty seven twenty five"_s << u"Acts 27:25"_s;
    QTest::newRow("twenty nine eleven") << u"jeremiah twenty nine eleven"_s << u"Jeremiah 29:11"_s;
    QTest::newRow("hundreds then teen") << u"psalm one hundred thirty nine fourteen"_s << u"Psalms 139:14"_s;
    // Thirty cannot join forty, so the split falls between the tens words: 40, then 31.
    QTest::newRow("forty thirty one") << u"isaiah forty thirty one"_s << u"Isaiah 40:31"_s;
    QTest::newRow("twenty four fifty three") << u"luke twenty four fifty three"_s << u"Luke 24:53"_s;
    // The "and" belongs to the chapter, 100 + 21 = 121, and the last "one" is left over as verse
    // 1.
    QTest::newRow("hundred and twenty one one") << u"psalm one hundred and twenty one one"_s << u"Psalms 121:1"_s;
    QTest::newRow("tres dieciséis") << u"juan tres dieciséis"_s << u"John 3:16"_s;
    // What the book's counts rule out gives way to the split.
    QTest::newRow("genesis has fifty") << u"genesis fifty one"_s << u"Genesis 50:1"_s;
    // John has 21 chapters, so 25 cannot be a chapter and the words are read apart as 20 and 5.
    // Acts has 28, which is why "acts twenty seven" above stays whole.
    QTest::newRow("john has twenty one") << u"john twenty five"_s << u"John 20:5"_s;
    QTest::newRow("john twenty three") << u"john twenty three"_s << u"John 20:3"_s;
    // Mark 16 ends at verse 20, so verse 21 is ruled out. The number falls back to its tens word,
    // 20, and the units word is dropped. Genesis 2 has 25 verses, so 26 becomes 20 in the same
    // way.
    QTest::newRow("mark sixteen has twenty") << u"mark sixteen twenty one"_s << u"Mark 16:20"_s;
    // The boundary case: 22 is the last verse of Ruth 4, so the compound number stands.
    QTest::newRow("ruth four has twenty two") << u"ruth four twenty two"_s << u"Ruth 4:22"_s;
    QTest::newRow("genesis two has twenty five") << u"genesis two twenty six"_s << u"Genesis 2:20"_s;
    // One-chapter books.
    QTest::newRow("jude twenty five") << u"jude twenty five"_s << u"Jude 1:25"_s;
    // With a single chapter in the book, a lone number is the verse and the chapter is filled in
    // as 1.
    QTest::newRow("obadiah twenty one") << u"obadiah twenty one"_s << u"Obadiah 1:21"_s;
    QTest::newRow("third john fourteen") << u"third john fourteen"_s << u"3 John 1:14"_s;
    QTest::newRow("philemon verse") << u"philemon verse twenty five"_s << u"Philemon 1:25"_s;
    QTest::newRow("jude range") << u"jude twenty to twenty five"_s << u"Jude 1:20-25"_s;
    // Jude has 25 verses. The end of 30 is dropped rather than cut back to 25, which leaves the
    // start verse alone.
    QTest::newRow("jude past the end") << u"jude twenty four to thirty"_s << u"Jude 1:24"_s;
    // Ranges, with each range word, with and without the verse word.
    QTest::newRow("to") << u"john fourteen one to six"_s << u"John 14:1-6"_s;
    QTest::newRow("through") << u"romans eight twenty eight through thirty"_s << u"Romans 8:28-30"_s;
    QTest::newRow("verses to") << u"psalm twenty three verses one to four"_s << u"Psalms 23:1-4"_s;
    QTest::newRow("verse to") << u"psalm twenty three verse one to four"_s << u"Psalms 23:1-4"_s;
    QTest::newRow("thru") << u"romans twelve one thru eight"_s << u"Romans 12:1-8"_s;
    QTest::newRow("till") << u"ephesians two eight till ten"_s << u"Ephesians 2:8-10"_s;
    QTest::newRow("until") << u"isaiah fifty three one until twelve"_s << u"Isaiah 53:1-12"_s;
    // Two verses joined by "and" come back as one range, 1-2, not as two references.
    QTest::newRow("and") << u"romans twelve one and two"_s << u"Romans 12:1-2"_s;
    QTest::newRow("and compound") << u"romans eight twenty eight and twenty nine"_s << u"Romans 8:28-29"_s;
    QTest::newRow("verse and") << u"john three verse sixteen and seventeen"_s << u"John 3:16-17"_s;
    QTest::newRow("verses through") << u"matthew five verses three through twelve"_s << u"Matthew 5:3-12"_s;
    QTest::newRow("verse thru") << u"matthew five verse three thru twelve"_s << u"Matthew 5:3-12"_s;
    QTest::newRow("verses till") << u"ephesians two verses eight till ten"_s << u"Ephesians 2:8-10"_s;
    QTest::newRow("verses until") << u"john fourteen verses one until six"_s << u"John 14:1-6"_s;
    QTest::newRow("numbered book") << u"first corinthians thirteen four to seven"_s << u"1 Corinthians 13:4-7"_s;
    // 39 is the last verse of Romans 8 and is accepted as an end; the row ending at forty, further
    // down, goes one past it.
    QTest::newRow("compound end") << u"romans eight verse twenty eight to thirty nine"_s << u"Romans 8:28-39"_s;
    // Both ends are compound numbers in the hundreds, 105 and 112, so the range word has to end
    // the first number before the second begins.
    QTest::newRow("hundreds range")
        << u"psalm one hundred nineteen verses one hundred five to one hundred twelve"_s << u"Psalms 119:105-112"_s;
    QTest::newRow("digits verses to") << u"john 14 verses 1 to 6"_s << u"John 14:1-6"_s;
    // A written start can take a spoken end: the digits give 14:1 and "to 6" extends it.
    QTest::newRow("written then to") << u"john 14:1 to 6"_s << u"John 14:1-6"_s;
    QTest::newRow("chapter keyword range") << u"john chapter three verses sixteen to eighteen"_s << u"John 3:16-18"_s;
    // An end below the start or past the chapter keeps the start.
    QTest::newRow("end below start") << u"john fourteen six to one"_s << u"John 14:6"_s;
    // Psalm 23 has 6 verses, so an end of 9 is dropped and verse 1 remains.
    QTest::newRow("past psalm 23") << u"psalm twenty three one to nine"_s << u"Psalms 23:1"_s;
    QTest::newRow("past romans 8") << u"romans eight verse twenty eight to forty"_s << u"Romans 8:28"_s;
    // The number after "and" has its own chapter, so it is not taken as a range end; otherwise
    // this would read 3:1-4.
    QTest::newRow("and a new reference") << u"john 3:1 and 4:1"_s << u"John 3:1"_s;
    QTest::newRow("written end below") << u"john 3:16 to 14"_s << u"John 3:16"_s;
    // The written and keyword forms, and the spoken ones that split no compound number,
    // read as before.
    QTest::newRow("kept: colon") << u"john 3:16"_s << u"John 3:16"_s;
    QTest::newRow("kept: full stop") << u"john 3.16"_s << u"John 3:16"_s;
    QTest::newRow("kept: slash") << u"john 3/16"_s << u"John 3:16"_s;
    QTest::newRow("kept: space") << u"john 3 16"_s << u"John 3:16"_s;
    QTest::newRow("kept: range") << u"john 3:16-18"_s << u"John 3:16-18"_s;
    QTest::newRow("kept: en dash") << u"john 3:16\u201318"_s << u"John 3:16-18"_s;
    // A falling range written with a hyphen is returned as it stands, unlike the spoken "six to
    // one" above, which loses its end.
    QTest::newRow("kept: falling as written") << u"john 3:18-16"_s << u"John 3:18-16"_s;
    QTest::newRow("kept: chapter alone") << u"john 3"_s << u"John 3"_s;
    // Three digits run together are split into chapter 3 and verse 16, while the five digits in
    // the next row give nothing.
    QTest::newRow("kept: run together") << u"john 316"_s << u"John 3:16"_s;
    QTest::newRow("kept: five digits") << u"john 12345"_s << QString();
    // A digit chapter followed by a number word keeps the chapter alone; the two styles do not
    // combine here.
    QTest::newRow("kept: word after digit lost") << u"john 3 sixteen"_s << u"John 3"_s;
    QTest::newRow("kept: chapter verse digits") << u"john chapter 3 verse 16"_s << u"John 3:16"_s;
    QTest::newRow("kept: chapter verse words") << u"john chapter three verse sixteen"_s << u"John 3:16"_s;
    QTest::newRow("kept: ch v") << u"john ch 3 v 16"_s << u"John 3:16"_s;
    QTest::newRow("kept: spoken through") << u"john chapter three verse sixteen through eighteen"_s << u"John 3:16-18"_s;
    QTest::newRow("kept: end below verse") << u"john three verse sixteen to fourteen"_s << u"John 3:16"_s;
    QTest::newRow("kept: hyphen range") << u"john 3 verse 16-18"_s << u"John 3:16-18"_s;
    // A verse without a chapter is not enough in a book of many chapters. In Jude, the next row,
    // chapter 1 is implied.
    QTest::newRow("kept: verse 16 john") << u"john verse 16"_s << QString();
    QTest::newRow("kept: verse 16 jude") << u"jude verse 16"_s << u"Jude 1:16"_s;
    QTest::newRow("kept: 5 john") << u"john 5"_s << u"John 5"_s;
    QTest::newRow("kept: 5 jude") << u"jude 5"_s << u"Jude 1:5"_s;
    QTest::newRow("kept: 1:5 jude") << u"jude 1:5"_s << u"Jude 1:5"_s;
    // The hundreds phrase holds together as 105 although John 3 has 36 verses, so this row fixes a
    // result that the verse counts do not change.
    QTest::newRow("kept: three one hundred five") << u"john three one hundred five"_s << u"John 3:105"_s;
    QTest::newRow("kept: chapter five") << u"john chapter five"_s << u"John 5"_s;
    QTest::newRow("kept: capítulo 5") << u"juan capítulo 5"_s << u"John 5"_s;
    QTest::newRow("kept: twenty") << u"john twenty"_s << u"John 20"_s;
    QTest::newRow("kept: hyphenated words") << u"john twenty-three"_s << QString();
    QTest::newRow("kept: chapter 200") << u"john chapter 200 verse 5"_s << QString();
    // Other words may stand between the book name and the chapter keyword.
    QTest::newRow("kept: verse word sixth") << u"john is read in chapter 3 verse 5"_s << u"John 3:5"_s;
    QTest::newRow("kept: nothing after") << u"john"_s << QString();
}

void SpokenRangesTest::spokenReferences()
{
    QFETCH(QString, heard);
    QFETCH(QString, expected);
    const QList<ScriptureReference> found = ScriptureReferenceFinder::find(heard);
    // Taking mid(0, 1) instead of the first element keeps an empty result valid: it compares as
    // empty text with the QString() rows. Any later references in the phrase are not compared.
    QCOMPARE(referencesText(found.mid(0, 1)), expected);
}

void SpokenRangesTest::verseCounts()
{
    // The table the ranges are held to: a few chapters known by heart, its ends, and the total.
    QCOMPARE(versesInChapter(u"Psalms"_s, 23), 6);
    QCOMPARE(versesInChapter(u"Psalms"_s, 119), 176);
    QCOMPARE(versesInChapter(u"Psalms"_s, 117), 2);
    QCOMPARE(versesInChapter(u"John"_s, 3), 36);
    QCOMPARE(versesInChapter(u"Genesis"_s, 1), 31);
    QCOMPARE(versesInChapter(u"Revelation"_s, 22), 21);
    QCOMPARE(versesInChapter(u"Jude"_s, 1), 25);
    // A chapter past the end counts 0 verses, as does an unknown book name. The loop below relies
    // on that 0 to stop.
    QCOMPARE(versesInChapter(u"Jude"_s, 2), 0);
    QCOMPARE(versesInChapter(u"Hezekiah"_s, 1), 0);
    int total = 0;
    for (const QString book : {u"Genesis"_s, u"Psalms"_s, u"Matthew"_s, u"Revelation"_s}) {
        // Walks from chapter 1 until the count is 0, so a chapter wrongly counted as 0 would cut
        // the book short and show up in the total.
        for (int chapter = 1; versesInChapter(book, chapter) > 0; ++chapter)
            total += versesInChapter(book, chapter);
    }
    // One verse total per book in the order of the loop, 5469 together. Errors that cancel out
    // between chapters would pass.
    QCOMPARE(total, 1533 + 2461 + 1071 + 404);
}

// The guiless main creates no widget application, so tests added here cannot use widgets.
QTEST_GUILESS_MAIN(SpokenRangesTest)
#include "tst_spokenranges.moc"
