// SongSelect lyric text is recognised by its song-number line together with a SongSelect
// or licence mention, and read as a title, sections under canonical headings and a footer
// of number, authors and copyright.
#include "LyricChecks.h"
#include "import/SongSelectTextParser.h"

#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// A section as its label followed by its lines.
using Section = QStringList;

// Flattens a song so that one comparison covers the labels, the lines and their order.
QList<Section> sectionsOf(const ryx::Song& song)
{
    QList<Section> out;
    for (const ryx::SongSection& section : song.sections)
        out.append(Section{section.label} + section.lines);
    return out;
}

const QString footer = u"CCLI Song # 22025\n"
                       u"John Newton | Edwin Othello Excell\n"
                       u"\u00a9 Words: Public Domain\n"
                       u"For use solely with the SongSelect\u00ae Terms of Use. All rights reserved. www.ccli.com\n"
                       u"CCLI License # 12345\n"_s;

} // namespace

// Qt Test pairs each slot with the _data slot of the same name and runs it once per row, so the
// two must be renamed together.
class TestSongSelect : public QObject
{
    Q_OBJECT

private slots:
    void looksLikeSongSelect_data();
    void looksLikeSongSelect();
    void parse_data();
    void parse();
    void headingLines_data();
    void headingLines();
    void headingTable_data();
    void headingTable();
    void searchUrl_data();
    void searchUrl();
};

void TestSongSelect::looksLikeSongSelect_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("songSelect");
    // Has neither a number line nor a mention, so each row's result depends only on what is added
    // to it.
    const QString lyrics = u"Amazing Grace\n\nVerse 1\nAmazing grace how sweet the sound\n\n"_s;
    QTest::newRow("usual footer") << lyrics + u"CCLI Song # 22025\nJohn Newton\nFor use solely with the "
                                              u"SongSelect® Terms of Use.\n"_s
                                  << true;
    QTest::newRow("number and licence") << lyrics + u"CCLI Song Number: 22025\nCCLI License # 12345\n"_s << true;
    // Case does not matter, nor does a missing blank before the "#".
    QTest::newRow("licence, British spelling") << lyrics + u"ccli song#22025\nCCLI Licence No. 12345\n"_s << true;
    // The two signs may come in either order, and the blanks between the words may be doubled.
    QTest::newRow("mention before the number") << u"SongSelect\n"_s + lyrics + u"CCLI  Song #1\n"_s << true;
    QTest::newRow("number only") << lyrics + u"CCLI Song # 22025\nJohn Newton\n"_s << false;
    QTest::newRow("licence only") << lyrics + u"CCLI License # 12345\n"_s << false;
    QTest::newRow("SongSelect only") << lyrics + u"Copied from SongSelect\n"_s << false;
    // Run together, the words are no number line, and the SongSelect mention alone is not enough.
    QTest::newRow("no blank after CCLI") << lyrics + u"CCLISong # 22025\nSongSelect\n"_s << false;
    QTest::newRow("plain lyrics") << lyrics << false;
}

void TestSongSelect::looksLikeSongSelect()
{
    QFETCH(QString, text);
    QFETCH(bool, songSelect);
    QCOMPARE(ryx::SongSelectTextParser::looksLikeSongSelect(text), songSelect);
}

void TestSongSelect::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title"); // empty: the read fails with "no lyrics in it"
    QTest::addColumn<QList<Section>>("sections");
    QTest::addColumn<QString>("ccli");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QStringList>("copyright");

    const QStringList publicDomain{u"\u00a9 Words: Public Domain"_s};
    const QString newton = u"John Newton | Edwin Othello Excell"_s;
    QTest::newRow("usual text")
        << u"Amazing Grace\n\nVerse 1\nAmazing grace how sweet the sound\nThat saved a wretch like me\n\n"
           u"Chorus\nMy chains are gone\n\n"_s + footer
        << u"Amazing Grace"_s
        << QList<Section>{{u"Verse 1"_s, u"Amazing grace how sweet the sound"_s, u"That saved a wretch like me"_s},
                          {u"Chorus"_s, u"My chains are gone"_s}}
        << u"22025"_s << newton << publicDomain;
    // A blank line neither ends a section nor becomes a lyric line, and a trailing no-break space
    // is trimmed like any other blank. The footer is copied first because replace() edits the
    // string it is called on.
    QTest::newRow("CR LF, blanks trimmed, blank lines inside a section")
        << u"  Amazing Grace \r\n\r\n Verse 1 \r\n\tAmazing grace\u00a0\r\n\r\nhow sweet\r\n"_s
               + QString(footer).replace(u"\n"_s, u"\r\n"_s)
        << u"Amazing Grace"_s << QList<Section>{{u"Verse 1"_s, u"Amazing grace"_s, u"how sweet"_s}} << u"22025"_s
        << newton << publicDomain;
    // The smallest text that reads well, one title and one verse, so the rows that add to it
    // differ only in their footer.
    const QString body = u"T\nVerse\nla\n"_s;
    // In the last entry the second number replaces the first, and the empty artist shows that a
    // repeated number line is not taken for an author.
    for (const auto& [name, line] : {std::pair{"number with #", u"CCLI Song # 1234567"_s},
                                     std::pair{"Number and colon", u"CCLI Song Number: 1234567"_s},
                                     std::pair{"lower case, no blank", u"  ccli song #1234567"_s},
                                     std::pair{"later number wins", u"CCLI Song # 1\nCCLI Song # 1234567"_s}}) {
        QTest::addRow("%s", name) << body + line + u"\n"_s << u"T"_s << QList<Section>{{u"Verse"_s, u"la"_s}}
                                  << u"1234567"_s << QString() << QStringList();
    }
    QTest::newRow("copyright continued, notices ignored")
        << body + u"CCLI Song # 7\nAuthor One\n\u00a9 2004 Some Publisher\n(Admin. by Another)\n"
                  u"For use solely with the SongSelect Terms of Use.\nCCLI Licence No. 12345\n"
                  u"Note: Reproduce only with a licence\nAll rights reserved\nwww.ccli.com\n"_s
        << u"T"_s << QList<Section>{{u"Verse"_s, u"la"_s}} << u"7"_s << u"Author One"_s
        << QStringList{u"\u00a9 2004 Some Publisher"_s, u"(Admin. by Another)"_s};
    QTest::newRow("authors after the copyright continue it")
        << body + u"CCLI Song # 7\nCopyright 2004 Some Publisher\nAuthor One\ncopyright \u00a9 2010 Two\n"_s
        << u"T"_s << QList<Section>{{u"Verse"_s, u"la"_s}} << u"7"_s << QString()
        << QStringList{u"Copyright 2004 Some Publisher"_s, u"Author One"_s, u"copyright \u00a9 2010 Two"_s};
    QTest::newRow("only the first line before a copyright is the artist")
        << body + u"CCLI Song # 7\nAuthor One\nAuthor Two\n"_s << u"T"_s << QList<Section>{{u"Verse"_s, u"la"_s}}
        << u"7"_s << u"Author One"_s << QStringList();
    // Leading blank lines are skipped. A heading met where the title should be is not used up as
    // one, so the title falls back to "Imported Song" and the section keeps its label.
    QTest::newRow("heading first: no title line")
        << u"\n  \nVerse 1\nla\n"_s + footer << u"Imported Song"_s << QList<Section>{{u"Verse 1"_s, u"la"_s}}
        << u"22025"_s << newton << publicDomain;
    QTest::newRow("lyrics before any heading")
        << u"T\nla\nlo\nChorus\nli\n"_s << u"T"_s
        << QList<Section>{{u"Verse 1"_s, u"la"_s, u"lo"_s}, {u"Chorus"_s, u"li"_s}} << QString() << QString()
        << QStringList();
    // Sections without lines are left out: "Verse 1" is followed at once by "Chorus", and "Bridge"
    // ends the text.
    QTest::newRow("two headings in a row") << u"T\nVerse 1\nChorus\nla\nBridge\n"_s << u"T"_s
                                           << QList<Section>{{u"Chorus"_s, u"la"_s}} << QString() << QString()
                                           << QStringList();
    // "C" is short enough to pass for a title, but it is a known heading and is read as Chorus.
    QTest::newRow("a heading in the title's place is a heading, later lines too")
        << u"C\nla\nBridge\nlo"_s << u"Imported Song"_s
        << QList<Section>{{u"Chorus"_s, u"la"_s}, {u"Bridge"_s, u"lo"_s}} << QString() << QString() << QStringList();
    QTest::newRow("title and footer only") << u"Amazing Grace\n\n"_s + footer << QString() << QList<Section>()
                                           << u"22025"_s << newton << publicDomain;
    QTest::newRow("empty text") << QString() << QString() << QList<Section>() << QString() << QString()
                                << QStringList();
    QTest::newRow("footer first: nothing before it")
        << footer + u"Verse 1\nla\n"_s << QString() << QList<Section>() << u"22025"_s << newton
        << QStringList{u"\u00a9 Words: Public Domain"_s, u"Verse 1"_s, u"la"_s};
    QTest::newRow("no number line: all after the title is body")
        << u"T\nVerse 1\nla\nJohn Newton\n\u00a9 Public Domain\nCCLI License # 1\n"_s << u"T"_s
        << QList<Section>{{u"Verse 1"_s, u"la"_s, u"John Newton"_s, u"\u00a9 Public Domain"_s, u"CCLI License # 1"_s}}
        << QString() << QString() << QStringList();
}

void TestSongSelect::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QList<Section>, sections);
    QFETCH(QString, ccli);
    QFETCH(QString, artist);
    QFETCH(QStringList, copyright);
    const ryx::SongSelectTextParser::Result result = ryx::SongSelectTextParser::parse(text);
    // An empty title in the row stands for a failed read, so it decides the expected ok flag and
    // the error text as well.
    QCOMPARE(result.ok, !title.isEmpty());
    QCOMPARE(result.error, title.isEmpty() ? u"no lyrics in it"_s : QString());
    // After a failure the title is compared with itself, which leaves its value open.
    QCOMPARE(result.song.title, title.isEmpty() ? result.song.title : title);
    QCOMPARE(sectionsOf(result.song), sections);
    QCOMPARE(result.song.ccli, ccli);
    QCOMPARE(result.song.artist, artist);
    QCOMPARE(result.copyrightLines, copyright);
    // The song holds the same lines joined by single blanks, such as "© 2004 Some Publisher
    // (Admin. by Another)".
    QCOMPARE(result.song.copyright, copyright.join(u' '));
    // Holds for failed reads too, as does the revision of 1.
    QVERIFY(result.song.arrangement.isEmpty());
    QCOMPARE(result.song.rev, 1);
    // An empty string means nothing was found broken; otherwise the text becomes the failure
    // message.
    const QString broken = ryx::test::songSelectBroken(result);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

// A line under the title: a heading opens a section with its label, anything else is a
// lyric line of the "Verse 1" that lyrics before any heading open.
void TestSongSelect::headingLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("label"); // empty: a lyric line
    QTest::newRow("CHORUS 2") << u"CHORUS 2"_s << u"Chorus 2"_s;
    // Between "Pre" and "Chorus" a dash, a blank or nothing at all is accepted, and all three give
    // the same label.
    QTest::newRow("Pre-Chorus") << u"Pre-Chorus"_s << u"Pre-Chorus"_s;
    QTest::newRow("pre chorus") << u"pre chorus"_s << u"Pre-Chorus"_s;
    QTest::newRow("PreChorus 3") << u"PreChorus 3"_s << u"Pre-Chorus 3"_s;
    QTest::newRow("Vamp") << u"Vamp"_s << u"Tag"_s;
    QTest::newRow("Refrain") << u"Refrain"_s << u"Chorus"_s;
    QTest::newRow("Ending") << u"Ending"_s << u"Outro"_s;
    QTest::newRow("C alone") << u"C"_s << u"Chorus"_s;
    QTest::newRow("Bridge alone") << u"Bridge"_s << u"Bridge"_s;
    // Blanks around the word and the number are dropped and one is put back between them, giving
    // "Pre-Chorus 12".
    QTest::newRow("pc with blanks around the number") << u"\tpc \t 12 "_s << u"Pre-Chorus 12"_s;
    // The whole line has to be a known word with at most one number, so the colon makes this a
    // lyric line.
    QTest::newRow("Verse 1: with a colon") << u"Verse 1:"_s << QString();
    // The number must be set off by a blank, although the word alone would be a heading.
    QTest::newRow("Verse1") << u"Verse1"_s << QString();
    QTest::newRow("Pre--Chorus") << u"Pre--Chorus"_s << QString();
    QTest::newRow("Verse 1 2") << u"Verse 1 2"_s << QString();
    QTest::newRow("Choruses") << u"Choruses"_s << QString();
    QTest::newRow("Hook") << u"Hook"_s << QString();
}

void TestSongSelect::headingLines()
{
    QFETCH(QString, line);
    QFETCH(QString, label);
    // The "T" takes the title's place so that the tested line is read as body, and "la" gives an
    // opened section a line, without which it would be left out.
    const ryx::SongSelectTextParser::Result result = ryx::SongSelectTextParser::parse(u"T\n"_s + line + u"\nla"_s);
    QVERIFY(result.ok);
    // For a lyric line the expected text is trimmed, since parse stores lines without their outer
    // blanks.
    const QList<Section> expected = label.isEmpty()
                                        ? QList<Section>{{u"Verse 1"_s, line.trimmed(), u"la"_s}}
                                        : QList<Section>{{label, u"la"_s}};
    QCOMPARE(sectionsOf(result.song), expected);
}

void TestSongSelect::headingTable_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("name");
    // Keys are in lower case with a blank for the dash. The loop below also tries each in
    // capitals, so case must not change the name.
    const QList<std::pair<QString, QString>> table{
        {u"verse"_s, u"Verse"_s},          {u"v"_s, u"Verse"_s},      {u"chorus"_s, u"Chorus"_s},
        {u"ch"_s, u"Chorus"_s},            {u"c"_s, u"Chorus"_s},     {u"refrain"_s, u"Chorus"_s},
        {u"bridge"_s, u"Bridge"_s},        {u"br"_s, u"Bridge"_s},    {u"b"_s, u"Bridge"_s},
        {u"pre chorus"_s, u"Pre-Chorus"_s}, {u"prechorus"_s, u"Pre-Chorus"_s}, {u"pc"_s, u"Pre-Chorus"_s},
        {u"tag"_s, u"Tag"_s},              {u"vamp"_s, u"Tag"_s},     {u"intro"_s, u"Intro"_s},
        {u"interlude"_s, u"Interlude"_s},  {u"outro"_s, u"Outro"_s},  {u"ending"_s, u"Outro"_s}};
    for (const auto& [key, name] : table) {
        QTest::addRow("%s", qPrintable(key)) << key << name;
        QTest::addRow("%s in capitals", qPrintable(key)) << key.toUpper() << name;
    }
    QTest::newRow("dash for the blank") << u"Pre-chorus"_s << u"Pre-Chorus"_s;
    // An unknown word is not refused: it is put in lower case with a capital first letter.
    QTest::newRow("outside the table") << u"HOOK"_s << u"Hook"_s;
    // The dash turns into a blank here as well, and only the first letter is raised, so "Chorus"
    // loses its capital.
    QTest::newRow("outside, with a dash") << u"post-Chorus"_s << u"Post chorus"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestSongSelect::headingTable()
{
    QFETCH(QString, word);
    QFETCH(QString, name);
    // Covers every row. The check through parse is skipped for the empty word and for words the
    // pattern does not match, as parse would keep those as lyrics.
    QCOMPARE(ryx::SongSelectTextParser::canonicalSectionName(word), name);
    // Every word of the table is a heading line of its own, so parse gives it that name.
    if (!word.isEmpty() && ryx::SongSelectTextParser::sectionLabelPattern().match(word).hasMatch())
        QCOMPARE(ryx::SongSelectTextParser::parse(u"T\n"_s + word + u"\nla"_s).song.sections.value(0).label, name);
}

void TestSongSelect::searchUrl_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("tail");
    QTest::newRow("blank as %20") << u"Amazing Grace"_s << u"/search/results?search=Amazing%20Grace"_s;
    // Each non-ASCII letter becomes two escaped bytes: ö is C3 B6 and ß is C3 9F.
    QTest::newRow("non-ASCII as UTF-8") << u"Größer"_s << u"/search/results?search=Gr%C3%B6%C3%9Fer"_s;
    // A raw "&" would end the value after "Rock " and turn the rest into another parameter.
    QTest::newRow("delimiters stay in the value") << u"Rock & Roll = Joy"_s
                                                  << u"/search/results?search=Rock%20%26%20Roll%20%3D%20Joy"_s;
    // A raw "+" reads as a blank to a form decoder.
    QTest::newRow("plus and percent encoded") << u"C++ 100%"_s << u"/search/results?search=C%2B%2B%20100%25"_s;
    // A raw "#" would start the fragment, so the search would lose everything after "a/b".
    QTest::newRow("slash, hash and question mark") << u"a/b#c?d"_s << u"/search/results?search=a%2Fb%23c%3Fd"_s;
}

void TestSongSelect::searchUrl()
{
    QFETCH(QString, query);
    QFETCH(QString, tail);
    const QString url = ryx::songSelectSearchUrl(query);
    QVERIFY2(url.startsWith(u"https://"_s) && url.endsWith(tail), qPrintable(url));
    // The check above looks only at the two ends of the address, so the host between them is
    // parsed out and compared exactly.
    QCOMPARE(QUrl(url).host(), u"songselect.ccli.com"_s);
}

QTEST_GUILESS_MAIN(TestSongSelect)
#include "tst_songselect.moc"
