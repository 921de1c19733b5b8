// ProPresenter 4 to 6 documents: told apart from other .pro files by their root marker, read
// into a title and one text slide per text element, refused whole when the file is no
// strict UTF-8, too large or no regular file, and never expanding what a document declares.
#include "import/Pro6Fixtures.h"
#include "import/propresenter/DocumentFile.h"
#include "import/propresenter/Pro6Document.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace ryx::propresenter;
using namespace ryx::test;

namespace {

using Lines = QList<QStringList>;

// A document without usable lyrics still succeeds, with one unlabelled slide holding this line, so
// a caller cannot tell it from real text by the ok flag.
const QString kEmptyLine = u"[Empty .pro6 \u2014 no lyric text extracted]"_s;
// Reported when a file was read and decoded but lacks the root marker; unreadable files get a
// message with their name instead.
const QString kNoRoot = u"Couldn't find <RVPresentationDocument> root element."_s;
const QString kDefaultTitle = u"Imported ProPresenter Song"_s;

// Base64 is pure ASCII, so the conversion from Latin-1 loses nothing.
QString b64(const QStringList& lines)
{
    return QString::fromLatin1(pro6Rtf(lines).toBase64());
}

QString attributeText(const QStringList& lines)
{
    // The two carriers differ in where the base64 sits: here in an attribute of the text element,
    // in the next helper in a child element.
    return pro6TextAttribute(b64(lines));
}

QString childText(const QStringList& lines)
{
    return pro6TextChild(b64(lines));
}

QStringList labelsOf(const Pro6Document& document)
{
    // Labels and lines are compared as separate lists, so a slide in the wrong place shows up in
    // both.
    QStringList labels;
    for (const ryx::Slide& slide : document.slides)
        labels.append(slide.sectionLabel);
    return labels;
}

Lines linesOf(const Pro6Document& document)
{
    Lines lines;
    for (const ryx::Slide& slide : document.slides)
        lines.append(slide.lines);
    return lines;
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write is reported as failure; closing on return makes the bytes visible to the
    // reader that opens the path next.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Every slide of a read is a text slide with a fresh id of its own and the defaults.
void checkSlides(const Pro6Document& document)
{
    // Accepts lower-case digits without braces, so an identifier in braces would fail. Being
    // static, the pattern is compiled once for all rows.
    static const QRegularExpression uuid(u"^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"_s);
    // The set drops duplicates, so the size comparison after the loop fails if two slides share an
    // identifier.
    QSet<QString> ids;
    for (const ryx::Slide& slide : document.slides) {
        // A failed check leaves this helper and not the calling test, which is why the call
        // belongs at the end of that test.
        QVERIFY2(uuid.match(slide.id).hasMatch(), qPrintable(slide.id));
        ids.insert(slide.id);
        QCOMPARE(slide.kind, ryx::SlideKind::Text);
        QVERIFY(slide.source.isEmpty() && slide.reference.isEmpty() && !slide.disabled);
    }
    QCOMPARE(ids.size(), document.slides.size());
}

} // namespace

// The slots are declared in pairs: QTest calls the one ending in _data first to build the rows,
// then its partner once per row.
class TestPro6 : public QObject
{
    Q_OBJECT

private slots:
    void isPro6Document_data();
    void isPro6Document();
    void parse_data();
    void parse();
    void encodings_data();
    void encodings();
    void declaredEntities_data();
    void declaredEntities();
    void deepNesting_data();
    void deepNesting();
    void refusedFiles_data();
    void refusedFiles();
};

void TestPro6::isPro6Document_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("document");
    // The opening tag alone is enough; the document need not be complete or closed to be
    // recognised.
    QTest::newRow("document") << QByteArray("<?xml version=\"1.0\"?>\n<RVPresentationDocument height=\"768\">")
                              << true;
    // Recognition is a plain search through the bytes, not a parse, so the marker counts wherever
    // it occurs.
    QTest::newRow("mentioned in other text") << QByteArray("notes: <RVPresentationDocument> is the root") << true;
    // The length 24 is one NUL plus the 23 bytes of the marker. Without it the literal would end
    // at the NUL, and the search must not stop there either.
    QTest::newRow("after a NUL") << QByteArray("\0<RVPresentationDocument", 24) << true;
    QTest::newRow("other case") << QByteArray("<rvpresentationdocument>") << false;
    QTest::newRow("without the bracket") << QByteArray("RVPresentationDocument") << false;
    // One letter short of the marker, so a match on a shorter prefix would be caught.
    QTest::newRow("cut short") << QByteArray("<RVPresentationDocumen") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestPro6::isPro6Document()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, document);
    // The full qualification is needed: inside the class the bare name means this test slot, which
    // hides the function under test.
    QCOMPARE(ryx::propresenter::isPro6Document(bytes), document);
}

void TestPro6::parse_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<Lines>("lines");

    const QStringList verse{u"Amazing grace how sweet the sound"_s, u"That saved a wretch like me"_s};
    const QStringList verse2{u"I once was lost"_s};
    const QStringList chorus{u"My chains are gone"_s};
    const QString oneVerse = pro6Group(u"Verse 1"_s, {attributeText(verse)});
    // Sets both title attributes to different values, so the rows that use it reveal which one is
    // preferred.
    const QString titled = u"CCLISongTitle=\"Amazing Grace\" presentationName=\"Grace (choir)\""_s;

    QTest::newRow("song title wins") << pro6Document(oneVerse, titled) << u"Amazing Grace"_s
                                     << QStringList{u"Verse 1"_s} << Lines{verse};
    // An empty song title counts as absent and gives way to the presentation name.
    QTest::newRow("presentation name when no song title")
        << pro6Document(oneVerse, u"CCLISongTitle=\"\" presentationName=\"Grace (choir)\""_s) << u"Grace (choir)"_s
        << QStringList{u"Verse 1"_s} << Lines{verse};
    // Titles keep their outer spaces, while group names below lose theirs.
    QTest::newRow("titles untrimmed") << pro6Document(oneVerse, u"CCLISongTitle=\" Grace \""_s) << u" Grace "_s
                                      << QStringList{u"Verse 1"_s} << Lines{verse};
    QTest::newRow("neither title") << pro6Document(oneVerse, u"CCLISongTitle=\"\" presentationName=\"\""_s)
                                   << kDefaultTitle << QStringList{u"Verse 1"_s} << Lines{verse};
    QTest::newRow("no title attributes") << pro6Document(oneVerse) << kDefaultTitle << QStringList{u"Verse 1"_s}
                                         << Lines{verse};

    // Each text element becomes a slide of its own and repeats its group's label; slides of one
    // group are not merged. Attribute and child carriers are mixed to show that both feed the same
    // list.
    QTest::newRow("groups in document order")
        << pro6Document(pro6Group(u"Verse 1"_s, {attributeText(verse), attributeText(verse2)})
                        + pro6Group(u"Chorus"_s, {childText(chorus)}),
                        titled)
        << u"Amazing Grace"_s << QStringList{u"Verse 1"_s, u"Verse 1"_s, u"Chorus"_s} << Lines{verse, verse2, chorus};
    // Blank and null names fall back to "Section", and "Bridge" loses the space and tab around it.
    QTest::newRow("blank and padded names")
        << pro6Document(pro6Group(u"  "_s, {attributeText(verse)}) + pro6Group(QString(), {attributeText(verse2)})
                        + pro6Group(u" Bridge \t"_s, {attributeText(chorus)}))
        << kDefaultTitle << QStringList{u"Section"_s, u"Section"_s, u"Bridge"_s} << Lines{verse, verse2, chorus};

    // The same RTF however it is carried.
    const QByteArray rtf = pro6Rtf(verse);
    // All entries but the last hold the same base64 in different wrappings; the last adds stray
    // characters at offset 8. A width of 1 << 20 exceeds the text, so the first entry stays on one
    // line. In attributes XML turns literal line ends into spaces but keeps those written as
    // character references, so the decoder has to skip both kinds.
    const struct {
        const char* row;
        QString element;
    } carried[] = {
        {"child element", pro6TextChild(wrappedBase64(rtf, 1 << 20))},
        {"child wrapped at 76 with LF", pro6TextChild(wrappedBase64(rtf))},
        {"child wrapped at 76 with CR LF", pro6TextChild(wrappedBase64(rtf, 76, u"\r\n"_s))},
        {"child wrapped at 76 with lone CR", pro6TextChild(wrappedBase64(rtf, 76, u"\r"_s))},
        {"child wrapped and indented", pro6TextChild(u"\n\t\t"_s + wrappedBase64(rtf, 76, u"\n\t\t"_s))},
        {"attribute wrapped at 76", pro6TextAttribute(wrappedBase64(rtf))},
        {"attribute wrapped by references",
         pro6TextAttribute(wrappedBase64(rtf, 76, u"&#13;&#10;"_s))},
        {"child's text in a descendant",
         u"<RVTextElement><NSString rvXMLIvarName=\"RTFData\"><a>%1</a><b/></NSString></RVTextElement>"_s.arg(
             wrappedBase64(rtf))},
        {"child deeper in the element",
         u"<RVTextElement><x><y><NSData rvXMLIvarName=\"RTFData\">%1</NSData></y></x></RVTextElement>"_s.arg(
             b64(verse))},
        {"child in a CDATA section",
         u"<RVTextElement><NSString rvXMLIvarName=\"RTFData\"><![CDATA[%1]]></NSString></RVTextElement>"_s.arg(
             b64(verse))},
        {"namespaced elements",
         u"<p:RVTextElement xmlns:p=\"urn:x\"><p:NSString rvXMLIvarName=\"RTFData\">%1</p:NSString></p:RVTextElement>"_s
             .arg(b64(verse))},
        {"characters outside the alphabet skipped", pro6TextAttribute(b64(verse).insert(8, u"*\u00e9!"_s))},
    };
    // One expectation serves the whole list: whatever the wrapping, the result is a single slide
    // with the same two lines.
    for (const auto& c : carried)
        QTest::newRow(c.row) << pro6Document(pro6Group(u"Verse 1"_s, {c.element})) << kDefaultTitle
                             << QStringList{u"Verse 1"_s} << Lines{verse};

    // An attribute, even empty, means no child is read; without one only a child named
    // RTFData is, and only inside the text element.
    QTest::newRow("attribute wins over child")
        << pro6Document(pro6Group(u"V"_s, {u"<RVTextElement RTFData=\"%1\"><NSString rvXMLIvarName=\"RTFData\">%2"
                                           "</NSString></RVTextElement>"_s.arg(b64(verse), b64(chorus))}))
        << kDefaultTitle << QStringList{u"V"_s} << Lines{verse};
    // The presence of the attribute decides, not its content. The second element still produces
    // its slide, so the empty one is passed over without ending the group.
    QTest::newRow("empty attribute shuts out child")
        << pro6Document(pro6Group(u"V"_s, {u"<RVTextElement RTFData=\"\"><NSString rvXMLIvarName=\"RTFData\">%1"
                                           "</NSString></RVTextElement>"_s.arg(b64(chorus)),
                                           attributeText(verse)}))
        << kDefaultTitle << QStringList{u"V"_s} << Lines{verse};
    // The text element closes itself, which puts the NSString beside it and not inside it, so the
    // chorus must not be picked up.
    QTest::newRow("child after the text element ignored")
        << pro6Document(pro6Group(u"V"_s, {u"<RVTextElement/><NSString rvXMLIvarName=\"RTFData\">%1</NSString>"_s.arg(
                                               b64(chorus)),
                                           attributeText(verse)}))
        << kDefaultTitle << QStringList{u"V"_s} << Lines{verse};
    // The element type is right but its rvXMLIvarName is not "RTFData", so the content is left
    // alone although it would decode.
    QTest::newRow("other children not taken")
        << pro6Document(pro6Group(
               u"V"_s, {u"<RVTextElement><NSString rvXMLIvarName=\"PlainText\">%1</NSString></RVTextElement>"_s.arg(
                           b64(chorus)),
                        childText(verse)}))
        << kDefaultTitle << QStringList{u"V"_s} << Lines{verse};

    // Text before and after the group belongs to no group and is dropped. As the group itself is
    // empty, the placeholder slide takes over.
    QTest::newRow("text outside any group")
        << pro6Document(attributeText(verse) + pro6Group(u"Chorus"_s, {}) + childText(chorus)) << kDefaultTitle
        << QStringList{QString()} << Lines{{kEmptyLine}};
    // Here the group has text, so the outside text just disappears and no placeholder is added.
    QTest::newRow("text outside beside a group")
        << pro6Document(attributeText(verse) + pro6Group(u"Chorus"_s, {childText(chorus)})) << kDefaultTitle
        << QStringList{u"Chorus"_s} << Lines{chorus};
    // RTF with no lines, with spaces and with bare paragraph marks all yield no slide. The group
    // labels vanish with them, leaving the unlabelled placeholder.
    QTest::newRow("groups of RTF without text")
        << pro6Document(pro6Group(u"Verse 1"_s, {attributeText({}), childText({u"   "_s})})
                        + pro6Group(u"Chorus"_s, {pro6TextAttribute(QString::fromLatin1(
                                                     QByteArray("{\\rtf1 \\par\\par}").toBase64()))}))
        << kDefaultTitle << QStringList{QString()} << Lines{{kEmptyLine}};
    // An empty element is skipped by itself; its group and the slide that follows are unaffected.
    QTest::newRow("empty RTF beside text")
        << pro6Document(pro6Group(u"Verse 1"_s, {attributeText({}), attributeText(verse2)})) << kDefaultTitle
        << QStringList{u"Verse 1"_s} << Lines{verse2};
    // The first value consists of characters outside the base64 alphabet and the second of padding
    // alone, so both decode to nothing.
    QTest::newRow("undecodable base64")
        << pro6Document(pro6Group(u"V"_s, {pro6TextAttribute(u"!!!!***"_s), pro6TextAttribute(u"===="_s)}))
        << kDefaultTitle << QStringList{QString()} << Lines{{kEmptyLine}};
    // The title survives even though there are no lyrics, because it comes from the root element.
    QTest::newRow("no groups at all") << pro6Document(QString(), titled) << u"Amazing Grace"_s
                                      << QStringList{QString()} << Lines{{kEmptyLine}};

    // One group open at a time: a group opened inside another starts over.
    QTest::newRow("group restarted inside another")
        << pro6Document(u"<RVSlideGrouping name=\"Outer\">%1<RVSlideGrouping name=\"Inner\">%2</RVSlideGrouping>"
                        "%3</RVSlideGrouping>"_s
                            .arg(attributeText(verse), attributeText(verse2), attributeText(chorus)))
        << kDefaultTitle << QStringList{u"Inner"_s} << Lines{verse2};

    // Whatever was read before a fault counts; a group still open at the fault does not.
    QTest::newRow("malformed after a group")
        << pro6Document(pro6Group(u"Verse 1"_s, {attributeText(verse)})
                        + u"<RVSlideGrouping name=\"Chorus\">%1<broken </RVSlideGrouping>"_s.arg(attributeText(chorus)))
        << kDefaultTitle << QStringList{u"Verse 1"_s} << Lines{verse};
    // Cuts right before the group's closing tag. The verse was complete by then, but slides count
    // once their group closes, so the placeholder is what remains.
    QTest::newRow("cut short inside a group")
        << pro6Document(pro6Group(u"Verse 1"_s, {attributeText(verse)})).left(
               pro6Document(pro6Group(u"Verse 1"_s, {attributeText(verse)})).indexOf(u"</RVSlideGrouping>"))
        << kDefaultTitle << QStringList{QString()} << Lines{{kEmptyLine}};
    // The fault sits in the name of the second group, so the title and the first group, both read
    // earlier, are kept.
    QTest::newRow("undeclared entity ends the scan")
        << pro6Document(pro6Group(u"Verse 1"_s, {attributeText(verse)})
                        + u"<RVSlideGrouping name=\"Chorus &nope;\">%1</RVSlideGrouping>"_s.arg(attributeText(chorus)),
                        titled)
        << u"Amazing Grace"_s << QStringList{u"Verse 1"_s} << Lines{verse};
    // The group name is passed in plain and must come back unchanged, so the fixture has to escape
    // it. The title is escaped by hand: the reference &#x2014; returns as a dash.
    QTest::newRow("escaped characters in names")
        << pro6Document(pro6Group(u"Verse & \"Tag\" <1>"_s, {attributeText(verse)}),
                        u"CCLISongTitle=\"Grace &amp; Peace &#x2014; &lt;live&gt;\""_s)
        << u"Grace & Peace \u2014 <live>"_s << QStringList{u"Verse & \"Tag\" <1>"_s} << Lines{verse};
    // A document type as such does not stop the reading; the rows on declared entities below show
    // what does.
    QTest::newRow("document type without entities")
        << pro6Document(oneVerse, titled,
                        u"<!DOCTYPE RVPresentationDocument [<!ELEMENT RVPresentationDocument ANY>]>\n"_s)
        << u"Amazing Grace"_s << QStringList{u"Verse 1"_s} << Lines{verse};
    // Text that is not XML at all still gives a successful result with the placeholder, as long as
    // the parser is called directly.
    QTest::newRow("marker mentioned in plain text")
        << u"Notes: older documents start with <RVPresentationDocument> and hold groups."_s << kDefaultTitle
        << QStringList{QString()} << Lines{{kEmptyLine}};
    // The real root is "notes", yet the group is read: the parser looks for groups without
    // insisting on the name of the root.
    QTest::newRow("marker in a comment")
        << u"<notes><!-- <RVPresentationDocument> --><RVSlideGrouping name=\"V\">%1</RVSlideGrouping></notes>"_s.arg(
               attributeText(verse))
        << kDefaultTitle << QStringList{u"V"_s} << Lines{verse};
}

void TestPro6::parse()
{
    QFETCH(QString, xml);
    QFETCH(QString, title);
    QFETCH(QStringList, labels);
    QFETCH(Lines, lines);
    // Takes a string directly, which leaves file access and decoding to the encoding and refusal
    // tests.
    const Pro6Document document = parsePro6Xml(xml);
    // Holds for damaged rows too: a fault shortens the result but does not turn it into an error.
    QVERIFY(document.ok);
    QCOMPARE(document.error, QString());
    QCOMPARE(document.title, title);
    QCOMPARE(labelsOf(document), labels);
    QCOMPARE(linesOf(document), lines);
    checkSlides(document);
}

void TestPro6::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("title");

    // The lyric spells its accented letter as an RTF escape, 226 being U+00E2 with "?" as the
    // fallback, so it is ASCII in the file. The title holds real non-ASCII letters and is the part
    // that depends on the encoding.
    const QString xml = pro6Document(pro6Group(u"Verse"_s, {attributeText({u"Gr\\u226?ce"_s})}),
                                     u"CCLISongTitle=\"Gr\u00e2ce \u00e9ternelle\""_s);
    const QByteArray utf8 = xml.toUtf8();
    QByteArray utf16le("\xFF\xFE");
    // Copies the string's own code units, two bytes each, in the byte order of the machine.
    utf16le += QByteArray(reinterpret_cast<const char*>(xml.utf16()), xml.size() * 2);
    QByteArray utf16be("\xFE\xFF");
    // Writes the high byte first by hand, so the result does not depend on the machine.
    for (QChar c : xml)
        utf16be += char(c.unicode() >> 8), utf16be += char(c.unicode() & 0xFF);

    QTest::newRow("UTF-8") << utf8 << true << u"Gr\u00e2ce \u00e9ternelle"_s;
    // The mark is accepted and must not disturb the title or the lyrics.
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF") + utf8 << true << u"Gr\u00e2ce \u00e9ternelle"_s;
    // In Latin-1 the first accented letter is the single byte E2, which in UTF-8 announces a
    // three-byte sequence. The "c" after it cannot continue one, so decoding fails.
    QTest::newRow("Latin-1") << xml.toLatin1() << false << QString();
    // The bytes FF and FE never occur in UTF-8, so both UTF-16 files fail at their first byte.
    QTest::newRow("UTF-16 LE with its mark") << utf16le << false << QString();
    QTest::newRow("UTF-16 BE with its mark") << utf16be << false << QString();
    // A continuation byte with no lead byte before it. One such byte refuses the whole file; it is
    // not replaced or skipped.
    QTest::newRow("one invalid byte") << QByteArray(utf8).insert(utf8.indexOf("Verse"), '\x80') << false << QString();
    // C3 opens a two-byte sequence that never completes, so the decoder must also check its state
    // at the end of the input.
    QTest::newRow("sequence cut short at the end") << utf8 + "\xC3" << false << QString();
    // These three bytes would encode U+D800, a surrogate, which strict UTF-8 forbids.
    QTest::newRow("encoded surrogate") << QByteArray(utf8).insert(utf8.indexOf("Verse"), "\xED\xA0\x80") << false
                                       << QString();
    // C0 AF spells "/" in two bytes where one is enough, a form strict UTF-8 rejects.
    QTest::newRow("overlong slash") << QByteArray(utf8).insert(utf8.indexOf("Verse"), "\xC0\xAF") << false << QString();
    // The declared encoding has no effect; if it were honoured, each accented letter would turn
    // into two characters. The replacement needs the fixture to spell its declaration exactly like
    // this, or the row changes nothing.
    QTest::newRow("declared Latin-1 still read as UTF-8")
        << QByteArray(utf8).replace("encoding=\"utf-8\"", "encoding=\"ISO-8859-1\"") << true
        << u"Gr\u00e2ce \u00e9ternelle"_s;
}

void TestPro6::encodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(QString, title);
    QTemporaryDir dir;
    // The accents in the file name check that it reaches the error message intact.
    const QString path = dir.filePath(u"Grâce éternelle.pro6"_s);
    QVERIFY(writeBytes(path, bytes));
    const Pro6Document document = readPro6File(path);
    QCOMPARE(document.ok, ok);
    QCOMPARE(document.title, title);
    if (ok) {
        QCOMPARE(document.error, QString());
        QCOMPARE(linesOf(document), Lines{{u"Gr\u00e2ce"_s}});
    } else {
        // The message gives the bare file name, without its folder.
        QCOMPARE(document.error, u"Couldn't read Grâce éternelle.pro6 as text."_s);
        QVERIFY(document.slides.isEmpty());
    }
}

void TestPro6::declaredEntities_data()
{
    QTest::addColumn<QString>("prolog");
    QTest::addColumn<QString>("reference");

    // Nine levels of ten references each make 10 to the 9th copies of "lol", about three billion
    // characters if expanded.
    QString laughs = u"<!ENTITY lol \"lol\">"_s;
    for (int level = 1; level <= 9; ++level) {
        QString value;
        // Level 1 refers to the base entity, which has no number; level 2 refers to lol1, and so
        // on up to lol9.
        for (int i = 0; i < 10; ++i)
            value += u"&lol%1;"_s.arg(level == 1 ? QString() : QString::number(level - 1));
        laughs += u"<!ENTITY lol%1 \"%2\">"_s.arg(level).arg(value);
    }
    // The same growth with parameter entities, which expand inside the document type itself.
    // Numbering from p0 spares the special case for the first level.
    QString parameterLaughs = u"<!ENTITY % p0 \"lol\">"_s;
    for (int level = 1; level <= 9; ++level)
        parameterLaughs += u"<!ENTITY % p%1 \"%2\">"_s.arg(level).arg(u"%p%1;"_s.arg(level - 1).repeated(10));
    QTest::newRow("billion laughs") << laughs << u"&lol9;"_s;
    // The call to p9 sits in the prolog, and the body uses plain "lol". The title is still
    // expected to be the default, so reading must end at the prolog and not go on past it.
    QTest::newRow("parameter laughs") << parameterLaughs + u"%p9;"_s << u"lol"_s;
    // MARKERFILE is swapped for the path of a real file at run time, so a parser that resolved the
    // entity would find something to load.
    QTest::newRow("external entity") << u"<!ENTITY planted SYSTEM \"MARKERFILE\">"_s << u"&planted;"_s;
    QTest::newRow("external entity by URL") << u"<!ENTITY planted SYSTEM \"file://MARKERFILE\">"_s << u"&planted;"_s;
    QTest::newRow("external parameter entity") << u"<!ENTITY % planted SYSTEM \"MARKERFILE\"> %planted;"_s
                                               << u"lol"_s;
    QTest::newRow("public external entity")
        << u"<!ENTITY planted PUBLIC \"-//x//y\" \"MARKERFILE\">"_s << u"&planted;"_s;
}

void TestPro6::declaredEntities()
{
    QFETCH(QString, prolog);
    QFETCH(QString, reference);
    QTemporaryDir dir;
    const QByteArray marker = "PLANTED-7c1e9d-MARKER";
    const QString markerPath = dir.filePath(u"planted.txt"_s);
    QVERIFY(writeBytes(markerPath, marker));
    // Has to happen before the document is assembled from the prolog; rows without the placeholder
    // pass through unchanged.
    prolog.replace(u"MARKERFILE"_s, markerPath);

    // The entity stands for a title, a group name and the lyric text itself.
    const QString lol = u"lol"_s;
    // Valid base64 precedes the reference in the text element, so a slide would appear if the
    // parser merely skipped the entity and carried on.
    const QString body =
        u"<RVSlideGrouping name=\"%1\"><RVTextElement><NSString rvXMLIvarName=\"RTFData\">%2%1</NSString>"
        "</RVTextElement></RVSlideGrouping>"_s.arg(reference, b64({lol}));
    const QString xml = pro6Document(body, u"CCLISongTitle=\"%1\""_s.arg(reference),
                                     u"<!DOCTYPE RVPresentationDocument [%1]>\n"_s.arg(prolog));
    QVERIFY(writeBytes(dir.filePath(u"x.pro6"_s), xml.toUtf8()));

    // The string parser and the file reader must agree, so neither can treat entities differently
    // from the other.
    for (const Pro6Document& document : {parsePro6Xml(xml), readPro6File(dir.filePath(u"x.pro6"_s))}) {
        QVERIFY(document.ok);
        // The root's title attribute holds the reference or plain "lol", yet neither may show up:
        // the outcome equals that of a document with nothing in it.
        QCOMPARE(document.title, kDefaultTitle);
        QCOMPARE(labelsOf(document), QStringList{QString()});
        QCOMPARE(linesOf(document), Lines{{kEmptyLine}});
        QVERIFY(!document.title.contains(QString::fromLatin1(marker)));
    }
}

void TestPro6::deepNesting_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<Lines>("lines");

    // Deep enough that a parser calling itself once per element would be likely to exhaust the
    // stack.
    const int depth = 100000;
    const QString open = u"<a>"_s.repeated(depth);
    const QString close = u"</a>"_s.repeated(depth);
    const QStringList verse{u"Deep in the text"_s};
    QTest::newRow("group below nested elements")
        << pro6Document(open + pro6Group(u"Deep"_s, {attributeText(verse)}) + close) << Lines{verse};
    // Puts the nesting inside the RTF child, so gathering text from descendants must cope with the
    // depth as well.
    QTest::newRow("RTF text below nested elements")
        << pro6Document(pro6Group(u"Deep"_s, {u"<RVTextElement><NSString rvXMLIvarName=\"RTFData\">%1%2%3</NSString>"
                                              "</RVTextElement>"_s.arg(open, b64(verse), close)}))
        << Lines{verse};
    // The group closed before the open elements began, so its slide is kept although the document
    // never ends properly.
    QTest::newRow("nesting never closed")
        << pro6Document(pro6Group(u"Deep"_s, {attributeText(verse)}) + open) << Lines{verse};
    // The second group is still open when the input ends and adds nothing; the first one stands.
    QTest::newRow("RTF text never closed")
        << pro6Document(pro6Group(u"Deep"_s, {attributeText(verse)})
                        + u"<RVSlideGrouping name=\"Open\"><RVTextElement><NSString rvXMLIvarName=\"RTFData\">"_s
                        + open)
        << Lines{verse};
}

void TestPro6::deepNesting()
{
    QFETCH(QString, xml);
    QFETCH(Lines, lines);
    const Pro6Document document = parsePro6Xml(xml);
    QVERIFY(document.ok);
    QCOMPARE(linesOf(document), lines);
}

void TestPro6::refusedFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    // The name appears in the expected message, and the kind selects what is created under it.
    QTest::newRow("one byte over the cap") << u"big.pro6"_s << u"sparse"_s;
    QTest::newRow("pipe") << u"x.pro6"_s << u"pipe"_s;
    QTest::newRow("folder") << u"folder.pro6"_s << u"folder"_s;
    QTest::newRow("missing") << u"gone.pro6"_s << u"missing"_s;
    QTest::newRow("no root") << u"notes.pro6"_s << u"plain"_s;
}

void TestPro6::refusedFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // Four of the five kinds share this message; the plain text file replaces it below.
    QString expected = u"Couldn't read %1 as text."_s.arg(name);
    if (kind == u"sparse") {
        // Holes only: the marker at the start would be found if the file were read.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<RVPresentationDocument/>");
        // Extending the file keeps the marker at its start, so a missing root cannot be what
        // causes the refusal.
        QVERIFY(file.resize(kMaxDocumentBytes + 1));
    } else if (kind == u"pipe") {
        // A reader that opened it plainly would wait here for a writer that never comes.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"folder") {
        // The suffix is right but the path is a folder, so the name alone must not be trusted.
        QVERIFY(QDir().mkdir(path));
    } else if (kind == u"plain") {
        QVERIFY(writeBytes(path, "Verse 1\nAmazing grace\n"));
        // This file is readable text, so the complaint is about its content and not about reading
        // it.
        expected = kNoRoot;
    }
    const Pro6Document document = readPro6File(path);
    QVERIFY(!document.ok);
    QCOMPARE(document.error, expected);
    // A refusal leaves the title empty and does not fall back to the default title, unlike a
    // document that merely lacks one.
    QCOMPARE(document.title, QString());
    QVERIFY(document.slides.isEmpty());
}

// No test here needs a GUI, so a core application is enough and the suite runs without a display.
QTEST_GUILESS_MAIN(TestPro6)
#include "tst_pro6.moc"
