/*
 * Drives the presentation importer with documents built in memory as raw wire fields, and with
 * real files in temporary folders. Each slot ending in _data fills a table of rows, and the slot
 * with the same name without that ending runs once per row, so inputs and expectations sit apart
 * from the checks. Results are flattened to strings with bars and slashes, which keeps the
 * expected values readable and makes a mismatch print in full. The tests share no state beyond the
 * constants, so they can run alone or in any order.
 */
#include "import/PresentationWriter.h"
#include "import/propresenter/DocumentFile.h"
#include "import/propresenter/Presentation.h"
#include "import/propresenter/PresentationFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <cmath>
#include <limits>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace ryx::propresenter;
using ryx::test::colourMessage;
using ryx::test::cueMessage;
using ryx::test::cueWithRtf;
using ryx::test::PresentationWriter;
using ryx::test::rtfDocument;
using ryx::test::WireWriter;

namespace {

// Compared as a whole string, so a change to the importer's wording must be made here too. It
// covers wrong formats, damaged data and empty input alike.
const QString kNotPresentation = u"Not a ProPresenter 7 document — Kelvane can't read what is inside this file."_s;
// Expected when the bytes are a valid presentation but no slide text survives, which is a
// different outcome from an unrecognised document.
const QString kNoLyrics = u"No lyric text found — every slide in this document is empty (a media-only or "
                          u"blank-template presentation)."_s;
// Exactly 36 characters long; the recognition rows chop or append one character to land on 35 and
// 37.
const QString kUuid = u"9A1F2C3D-4B5E-4F60-8172-93A4B5C6D7E8"_s;

// "label|colour|line/line" per slide.
QStringList describeSlides(const QList<ryx::Slide>& slides)
{
    // A slide without a colour leaves two bars side by side, as in "V||One/Two", so a missing
    // colour still shows in the comparison.
    QStringList out;
    for (const ryx::Slide& slide : slides)
        out.append(slide.sectionLabel + u'|' + slide.labelColor + u'|' + slide.lines.join(u'/'));
    return out;
}

// "label|line/line" per section.
QStringList describeSections(const QList<ryx::SongSection>& sections)
{
    // A coloured section would gain a trailing "!". No expected value has one, so these rows also
    // demand that section colours stay empty even where the slides carry one.
    QStringList out;
    for (const ryx::SongSection& section : sections)
        out.append(section.label + u'|' + section.lines.join(u'/') + (section.labelColor.isEmpty() ? u""_s : u"!"_s));
    return out;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // A short write counts as failure. The file closes when the function returns, before the
    // importer opens the path.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// QTest finds the private slots through the meta-object and pairs them by name, so renaming a test
// without renaming its _data partner leaves it with no rows.
class TestPresentation : public QObject
{
    Q_OBJECT

private slots:
    void read_data()
    {
        // Values must be streamed in the order of these columns and with exactly these types; the
        // test fetches them by column name.
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("slides");
        QTest::addColumn<QStringList>("sections");

        // The half in the green slot is deliberate: 0.5 times 255 is 127.5, which rounds to 128
        // and gives the 80 in #FF8000.
        const auto orange = colourMessage(1.0f, 0.5f, 0.0f);
        const auto red = colourMessage(1.0f, 0.0f, 0.0f);
        const auto blue = colourMessage(0.0f, 0.0f, 1.0f);

        // With a limit of two lines, the first two cues fill one slide and the third opens
        // another. The section ignores the limit and joins all three lines under one label.
        QTest::newRow("A, B and C in one group")
            << PresentationWriter().identifier(kUuid).group(u"Verse 1"_s, {u"a"_s, u"b"_s, u"c"_s})
                   .cue(u"a"_s, {u"Amazing grace"_s}).cue(u"b"_s, {u"How sweet"_s}).cue(u"c"_s, {u"The sound"_s}).bytes()
            << u"Grace"_s << 2 << QString() << u"Grace"_s
            << QStringList{u"Verse 1||Amazing grace/How sweet"_s, u"Verse 1||The sound"_s}
            << QStringList{u"Verse 1|Amazing grace/How sweet/The sound"_s};
        // Both names trim to "Chorus", so neighbouring groups form one run and their cues can
        // share a slide.
        QTest::newRow("equal names across groups, trimmed")
            << PresentationWriter().group(u"Chorus "_s, {u"a"_s}).group(u" Chorus"_s, {u"b"_s})
                   .cue(u"a"_s, {u"One"_s}).cue(u"b"_s, {u"Two"_s}).bytes()
            << u"T"_s << 2 << QString() << u"T"_s << QStringList{u"Chorus||One/Two"_s}
            << QStringList{u"Chorus|One/Two"_s};
        // Two one-line cues would fit the limit of two, but labels differing in case start a new
        // slide and a new section.
        QTest::newRow("labels compared with case")
            << PresentationWriter().group(u"Chorus"_s, {u"a"_s}).group(u"chorus"_s, {u"b"_s})
                   .cue(u"a"_s, {u"One"_s}).cue(u"b"_s, {u"Two"_s}).bytes()
            << u"T"_s << 2 << QString() << u"T"_s << QStringList{u"Chorus||One"_s, u"chorus||Two"_s}
            << QStringList{u"Chorus|One"_s, u"chorus|Two"_s};
        // The limit governs merging, not cutting: a cue of three lines stays whole under a limit
        // of two, and the next cue starts its own slide.
        QTest::newRow("a long cue is not split")
            << PresentationWriter().group(u"V"_s, {u"a"_s, u"b"_s})
                   .cue(u"a"_s, {u"1 one"_s, u"2 two"_s, u"3 three"_s}).cue(u"b"_s, {u"4 four"_s}).bytes()
            << u"T"_s << 2 << QString() << u"T"_s << QStringList{u"V||1 one/2 two/3 three"_s, u"V||4 four"_s}
            << QStringList{u"V|1 one/2 two/3 three/4 four"_s};
        // "Loose one" is added before the grouped cue yet comes out after it. Cues that no group
        // names are gathered at the end under an empty label, where they merge like any other run.
        QTest::newRow("ungrouped cues last, merged")
            << PresentationWriter().cue(u"b"_s, {u"Loose one"_s}).group(u"V"_s, {u"a"_s})
                   .cue(u"a"_s, {u"Grouped"_s}).cue(u"c"_s, {u"Loose two"_s}).bytes()
            << u"T"_s << 2 << QString() << u"T"_s << QStringList{u"V||Grouped"_s, u"||Loose one/Loose two"_s}
            << QStringList{u"V|Grouped"_s, u"|Loose one/Loose two"_s};
        // Membership does not use a cue up: each group that names it gets its own copy of the
        // text.
        QTest::newRow("a cue in two groups")
            << PresentationWriter().group(u"Verse"_s, {u"a"_s}).group(u"Tag"_s, {u"a"_s})
                   .cue(u"a"_s, {u"Twice"_s}).bytes()
            << u"T"_s << 2 << QString() << u"T"_s << QStringList{u"Verse||Twice"_s, u"Tag||Twice"_s}
            << QStringList{u"Verse|Twice"_s, u"Tag|Twice"_s};
        // A member naming no cue is skipped. An empty member does not pick up the cue whose
        // identifier is empty, and cues with an empty or absent identifier do not reappear among
        // the ungrouped ones either.
        QTest::newRow("unmatched member, empty and missing identifiers")
            << PresentationWriter().group(u"V"_s, {u"missing"_s, u"a"_s, u""_s})
                   .cue(cueMessage(u""_s, {u"Ghost"_s}))
                   .cue(cueWithRtf(std::nullopt, {rtfDocument({u"No identifier"_s})}))
                   .cue(u"a"_s, {u"Real"_s}).bytes()
            << u"T"_s << 2 << QString() << u"T"_s << QStringList{u"V||Real"_s} << QStringList{u"V|Real"_s};
        // A limit of one keeps the cues on separate slides, so the order shows: "New" stands
        // first, in the place "Old" had, and "Old" is gone.
        QTest::newRow("a repeated identifier keeps its place, the later text")
            << PresentationWriter().cue(u"a"_s, {u"Old"_s}).cue(u"b"_s, {u"Bee"_s}).cue(u"a"_s, {u"New"_s}).bytes()
            << u"T"_s << 1 << QString() << u"T"_s << QStringList{u"||New"_s, u"||Bee"_s}
            << QStringList{u"|New/Bee"_s};
        // A line needs a letter or a digit to survive. The second cue has neither, so it adds no
        // line at all despite the roomy limit of four.
        QTest::newRow("punctuation-only lines dropped")
            << PresentationWriter().group(u"V"_s, {u"a"_s, u"b"_s})
                   .cue(u"a"_s, {u"—"_s, u"Grace 2"_s, u"!!"_s}).cue(u"b"_s, {u"—"_s, u"..."_s, u"♪ ♫"_s}).bytes()
            << u"T"_s << 4 << QString() << u"T"_s << QStringList{u"V||Grace 2"_s} << QStringList{u"V|Grace 2"_s};
        // The second line is a lone digit from a non-Latin script, so the test for letters and
        // digits must go by Unicode category and not by ASCII ranges.
        QTest::newRow("letters of any script")
            << PresentationWriter().cue(u"a"_s, {u"Ἀμήν"_s, u"٣"_s}).bytes()
            << u"T"_s << 2 << QString() << u"T"_s << QStringList{u"||Ἀμήν/٣"_s} << QStringList{u"|Ἀμήν/٣"_s};
        // Letters outside the basic plane arrive as surrogate pairs.
        QTest::newRow("a line of letters beyond the basic plane")
            << PresentationWriter().cue(u"a"_s, {u"𠀀𝐀"_s, u"…"_s}).bytes()
            << u"T"_s << 2 << QString() << u"T"_s << QStringList{u"||𠀀𝐀"_s} << QStringList{u"|𠀀𝐀"_s};
        // The lines of a cue's RTF documents are joined in the order they are stored.
        QTest::newRow("text in several RTF documents of one cue")
            << PresentationWriter().cue(cueWithRtf(u"a"_s, {rtfDocument({u"One"_s}), rtfDocument({u"Two"_s})})).bytes()
            << u"T"_s << 2 << QString() << u"T"_s << QStringList{u"||One/Two"_s} << QStringList{u"|One/Two"_s};
        // The two "V" groups merge although their colours differ, and the first one's red wins
        // over blue. Black in the last group counts as no colour, hence the empty field in "K||d".
        QTest::newRow("colour of the first entry of a run")
            << PresentationWriter().group(u"V"_s, {u"a"_s}, red).group(u"V"_s, {u"b"_s}, blue)
                   .group(u"C"_s, {u"c"_s}, orange).group(u"K"_s, {u"d"_s}, colourMessage(0.0f, 0.0f, 0.0f))
                   .cue(u"a"_s, {u"a"_s}).cue(u"b"_s, {u"b"_s}).cue(u"c"_s, {u"c"_s}).cue(u"d"_s, {u"d"_s}).bytes()
            << u"T"_s << 2 << QString() << u"T"_s
            << QStringList{u"V|#FF0000|a/b"_s, u"C|#FF8000|c"_s, u"K||d"_s}
            << QStringList{u"V|a/b"_s, u"C|c"_s, u"K|d"_s};

        // One cue has no RTF and the other only spaces. On this failure the title stays empty too,
        // although a fallback was supplied.
        QTest::newRow("cues without text")
            << PresentationWriter().group(u"V"_s, {u"a"_s}).cue(cueWithRtf(u"a"_s, {}))
                   .cue(u"b"_s, {u"   "_s}).bytes()
            << u"T"_s << 2 << kNoLyrics << QString() << QStringList{} << QStringList{};
        QTest::newRow("an XML presentation")
            << QByteArray(R"(<?xml version="1.0" encoding="utf-8"?><RVPresentationDocument height="1080"/>)")
            << u"T"_s << 2 << kNotPresentation << QString() << QStringList{} << QStringList{};
        // Well-formed fields alone are not enough: this has neither a field 13 nor an identifier
        // of the right length in field 2.
        QTest::newRow("a message that is no presentation")
            << WireWriter().bytesField(3, "Name").bytesField(12, "").bytes()
            << u"T"_s << 2 << kNotPresentation << QString() << QStringList{} << QStringList{};
        // Losing a single byte at the end refuses the whole document; nothing is salvaged from the
        // part before it.
        QTest::newRow("a presentation cut short")
            << PresentationWriter().cue(u"a"_s, {u"Line"_s}).bytes().chopped(1)
            << u"T"_s << 2 << kNotPresentation << QString() << QStringList{} << QStringList{};
        QTest::newRow("no bytes") << QByteArray() << u"T"_s << 2 << kNotPresentation << QString() << QStringList{}
                                  << QStringList{};

        // Carries three names, the last of them empty, to show which one is used when the caller's
        // title is blank.
        const QByteArray named = PresentationWriter().name(u"First"_s).name(u" Second "_s).name(u""_s)
                                     .cue(u"a"_s, {u"Line"_s}).bytes();
        // A fallback with visible text beats the name inside the document, and loses its outer
        // spaces.
        QTest::newRow("fallback title trimmed") << named << u"  Grace  "_s << 2 << QString() << u"Grace"_s
                                                << QStringList{u"||Line"_s} << QStringList{u"|Line"_s};
        // The trailing empty name does not displace " Second ", and unlike the fallback this title
        // keeps its spaces.
        QTest::newRow("blank fallback: the last name, as read")
            << named << u"   "_s << 2 << QString() << u" Second "_s << QStringList{u"||Line"_s}
            << QStringList{u"|Line"_s};
        // With no usable fallback and no name in the document, a fixed title fills in.
        QTest::newRow("neither")
            << PresentationWriter().cue(u"a"_s, {u"Line"_s}).bytes() << QString() << 2 << QString()
            << u"Imported ProPresenter Song"_s << QStringList{u"||Line"_s} << QStringList{u"|Line"_s};
    }

    void read()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, fallback);
        QFETCH(int, maxLines);
        QFETCH(QString, error);
        QFETCH(QString, title);
        QFETCH(QStringList, slides);
        QFETCH(QStringList, sections);

        const PresentationImport result = readPresentation(document, fallback, maxLines);
        // Compared before the flag, so a failing row prints the reason for the refusal and not
        // just a false.
        QCOMPARE(result.error, error);
        QCOMPARE(result.ok, error.isEmpty());
        QCOMPARE(result.title, title);
        QCOMPARE(result.cue.title, title);
        // Checked ahead of the early return below, so a refused import must still carry a valid,
        // non-null identifier.
        QVERIFY(!QUuid::fromString(result.cue.id).isNull());
        // A refusal leaves the cue as Custom; it becomes a Song when the import succeeds.
        QCOMPARE(result.cue.kind, error.isEmpty() ? ryx::CueKind::Song : ryx::CueKind::Custom);
        QCOMPARE(describeSlides(result.cue.slides), slides);
        for (const ryx::Slide& slide : result.cue.slides) {
            QCOMPARE(slide.kind, ryx::SlideKind::Text);
            QVERIFY(!slide.id.isEmpty());
        }
        // Refused rows stop here, since the conversion to a song is tested for successful imports
        // alone.
        if (!result.ok)
            return;
        const ryx::Song song = songFromPresentation(result);
        QCOMPARE(song.title, title);
        // The song needs an identifier of its own; reusing the cue's would make the two records
        // indistinguishable by id.
        QVERIFY(!song.id.isEmpty() && song.id != result.cue.id);
        QCOMPARE(song.rev, 1);
        // These fields have to be left blank, not filled with guesses from the document.
        QVERIFY(song.artist.isEmpty() && song.ccli.isEmpty() && song.copyright.isEmpty() && song.arrangement.isEmpty());
        QCOMPARE(describeSections(song.sections), sections);
    }

    void recognise_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("presentation");

        // The presence of field 13 decides, whatever its wire type, as the varint in the next row
        // confirms.
        QTest::newRow("field 13 as bytes") << WireWriter().bytesField(13, "").bytes() << true;
        QTest::newRow("field 13 as a varint") << WireWriter().varintField(13, 1).bytes() << true;
        QTest::newRow("a 36-character identifier")
            << WireWriter().bytesField(3, "x").messageField(2, ryx::test::identifierMessage(kUuid)).bytes() << true;
        // An identifier that fails the length test must not end the search, because a later field
        // 2 may still qualify.
        QTest::newRow("a later field 2 holds it")
            << WireWriter().messageField(2, ryx::test::identifierMessage(u"short"_s))
                   .messageField(2, ryx::test::identifierMessage(kUuid)).bytes()
            << true;
        // The length must be exactly 36; this row and the next sit one character to either side.
        QTest::newRow("35 characters")
            << WireWriter().messageField(2, ryx::test::identifierMessage(kUuid.chopped(1))).bytes() << false;
        QTest::newRow("37 characters")
            << WireWriter().messageField(2, ryx::test::identifierMessage(kUuid + u'0')).bytes() << false;
        // Field 2 has to contain a message that holds the identifier; the bare text in its place
        // does not count.
        QTest::newRow("identifier not in a message") << WireWriter().bytesField(2, kUuid.toUtf8()).bytes() << false;
        // The byte 0x0f is 1 * 8 + 7: field 1 with wire type 7, which does not exist. A recogniser
        // that stopped at field 13 would wrongly answer true, so the rest must be walked as well.
        QTest::newRow("field 13 then a fault") << WireWriter().varintField(13, 1).raw("\x0f").bytes() << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("XML") << QByteArray("<?xml version=\"1.0\"?><RVPresentationDocument/>") << false;
    }

    void recognise()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, presentation);
        QCOMPARE(isPresentation(bytes), presentation);
    }

    void colour_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("text");

        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("orange") << colourMessage(1.0f, 0.5f, 0.0f).bytes() << u"#FF8000"_s;
        // Values are clamped to the range 0 to 1 first: 1.2 becomes FF, -0.5 becomes 00, and 0.5
        // becomes 80.
        QTest::newRow("clamped") << colourMessage(1.2f, -0.5f, 0.5f).bytes() << u"#FF0080"_s;
        // Black yields an empty string, the same as no colour at all.
        QTest::newRow("black") << colourMessage(0.0f, 0.0f, 0.0f).bytes() << QString();
        QTest::newRow("only alpha") << colourMessage(std::nullopt, std::nullopt, std::nullopt, 1.0f).bytes()
                                    << QString();
        QTest::newRow("no components") << WireWriter().varintField(1, 1).bytesField(2, "x").bytes() << QString();
        // Red and blue are absent and count as 0, but one present component is enough to produce a
        // colour.
        QTest::newRow("missing slots are 0") << colourMessage(std::nullopt, 1.0f, std::nullopt).bytes()
                                             << u"#00FF00"_s;
        QTest::newRow("NaN counts as 0") << colourMessage(nan, 1.0f, 0.0f).bytes() << u"#00FF00"_s;
        // Infinity is treated as 0 and not clamped to 1; clamping would have given FF in the red
        // slot.
        QTest::newRow("infinity counts as 0") << colourMessage(inf, -inf, 1.0f).bytes() << u"#0000FF"_s;
        QTest::newRow("all NaN") << colourMessage(nan, nan, nan).bytes() << QString();
        QTest::newRow("a half rounds up, not down")
            << colourMessage(0.5f, 0.5f, 0.5f).bytes() << u"#808080"_s;
        // Scaled by 255 this red is 0.49, which rounds to 0; rounding up would show 01.
        QTest::newRow("below a half rounds down") << colourMessage(0.49f / 255.0f, 0.0f, 1.0f).bytes()
                                                  << u"#0000FF"_s;
        // Two messages joined end to end read as one: the later red of 0 replaces the 1, leaving
        // black and so no text.
        QTest::newRow("later components replace earlier")
            << colourMessage(1.0f, 0.0f, 0.0f).raw(colourMessage(0.0f, std::nullopt, std::nullopt).bytes()).bytes()
            << QString();
        // Field 1 arrives as fixed64 and field 2 as a varint, so neither is accepted as a
        // component, and the float in field 5 is ignored.
        QTest::newRow("components of another kind")
            << WireWriter().fixed64Field(1, 0x3ff0000000000000).varintField(2, 1).fixed32Field(5, 0x3f800000).bytes()
            << QString();
        // The key 0x0d, 1 * 8 + 5, promises four bytes for field 1 but two follow. The explicit
        // length 3 matters because the literal contains zero bytes.
        QTest::newRow("not a message") << QByteArray("\x0d\x00\x00", 3) << QString();
    }

    void colour()
    {
        QFETCH(QByteArray, message);
        QFETCH(QString, text);
        QCOMPARE(colorText(message), text);
    }

    void readFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("title");

        // The title comes from the file name and wins over the name inside the document. Only the
        // last suffix is removed, so ".v2" stays.
        QTest::newRow("a presentation") << u"good"_s << QString() << u"Amazing Grace.v2"_s;
        // The title follows the name of the link, not that of the file it points to.
        QTest::newRow("through a link") << u"link"_s << QString() << u"Amazing Grace.v2"_s;
        QTest::newRow("missing") << u"missing"_s << u"Couldn't read Amazing Grace.v2.pro."_s << QString();
        QTest::newRow("a folder") << u"folder"_s << u"Couldn't read Amazing Grace.v2.pro."_s << QString();
        QTest::newRow("a pipe") << u"fifo"_s << u"Couldn't read Amazing Grace.v2.pro."_s << QString();
        QTest::newRow("one byte over the cap") << u"large"_s << u"Couldn't read Amazing Grace.v2.pro."_s
                                               << QString();
        // The different error is the proof: at the exact limit the content is read and then
        // judged, while one byte more is refused unread.
        QTest::newRow("exactly the cap is read") << u"cap"_s << kNotPresentation << QString();
    }

    void readFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        QFETCH(QString, title);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"Amazing Grace.v2.pro"_s);
        const QByteArray good = PresentationWriter().name(u"Inner name"_s).cue(u"a"_s, {u"Line"_s}).bytes();
        // The "missing" kind matches no branch, so the path is left without a file.
        if (kind == u"good") {
            QVERIFY(writeFile(path, good));
        } else if (kind == u"link") {
            QVERIFY(writeFile(dir.filePath(u"target.bin"_s), good));
            QVERIFY(QFile::link(dir.filePath(u"target.bin"_s), path));
        } else if (kind == u"folder") {
            QVERIFY(QDir(dir.path()).mkdir(u"Amazing Grace.v2.pro"_s));
        } else if (kind == u"fifo") {
            // Opening a pipe for reading would wait for a writer that never comes.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == u"large" || kind == u"cap") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Extending an empty file fills it with zeros, which reaches the limit without
            // building that much data in memory.
            QVERIFY(file.resize(kMaxDocumentBytes + (kind == u"large" ? 1 : 0)));
        }
        const PresentationImport result = readPresentationFile(path, 2);
        QCOMPARE(result.error, error);
        QCOMPARE(result.ok, error.isEmpty());
        QCOMPARE(result.title, title);
    }

    void findFiles()
    {
        // The second folder lies outside the searched tree, so its file could only be found by
        // following a link.
        QTemporaryDir dir, outside;
        QVERIFY(dir.isValid() && outside.isValid());
        const QDir root(dir.path());
        for (const QString& folder : {u"Sub"_s, u"sub2/deeper"_s, u"_Private"_s})
            QVERIFY(root.mkpath(folder));
        // Mixes suffixes in several cases with near misses such as ".pro6" and ".pro.bak", and
        // puts underscores on files as well as on a folder.
        for (const QString& file : {u"a.pro"_s, u"_x.pro"_s, u"Sub/B.PRO7"_s, u"sub2/deeper/c.Pro"_s,
                                    u"_Private/d.pro"_s, u"notes.txt"_s, u"e.pro.bak"_s, u"f.pro6"_s,
                                    u"Sub/_y.PRO7"_s})
            QVERIFY(writeFile(root.filePath(file), "x"));
        QVERIFY(writeFile(QDir(outside.path()).filePath(u"linked.pro"_s), "x"));
        QVERIFY(QFile::link(outside.path(), root.filePath(u"Linked folder"_s)));
        QVERIFY(QFile::link(QDir(outside.path()).filePath(u"linked.pro"_s), root.filePath(u"link.pro"_s)));
        // A pipe with a matching suffix must be left out, since it is no regular file.
        QCOMPARE(::mkfifo(QFile::encodeName(root.filePath(u"pipe.pro"_s)).constData(), 0600), 0);

        // The order ignores case: by raw character codes "Sub" would come first, as "S" is 0x53
        // and "_" is 0x5F. An underscore excludes a file, but a folder with one is still searched.
        const QStringList expected{root.filePath(u"_Private/d.pro"_s), root.filePath(u"a.pro"_s),
                                   root.filePath(u"Sub/B.PRO7"_s), root.filePath(u"sub2/deeper/c.Pro"_s)};
        QCOMPARE(findPresentationFiles(dir.path()), expected);
        QVERIFY(findPresentationFiles(root.filePath(u"missing"_s)).isEmpty());
        // A link is refused even as the starting folder, not just when met during the search.
        QVERIFY(findPresentationFiles(root.filePath(u"Linked folder"_s)).isEmpty());
    }

    void underscorePrefix_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("prefixed");

        // These paths need not exist; the answer depends on the text alone.
        QTest::newRow("prefixed") << u"/lib/_x.pro"_s << true;
        QTest::newRow("only an underscore") << u"_.pro"_s << true;
        // The last path component is what counts, so a folder's underscore does not mark the files
        // inside it.
        QTest::newRow("in a prefixed folder") << u"/lib/_old/x.pro"_s << false;
        // The name is not trimmed, so a leading space hides the underscore.
        QTest::newRow("space first") << u" _x.pro"_s << false;
        QTest::newRow("underscore later") << u"x_.pro"_s << false;
        QTest::newRow("no suffix") << u"_x"_s << true;
    }

    void underscorePrefix()
    {
        QFETCH(QString, path);
        QFETCH(bool, prefixed);
        QCOMPARE(hasUnderscorePrefix(path), prefixed);
    }
};

// Runs on a core application without a GUI, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestPresentation)
#include "tst_presentation.moc"
