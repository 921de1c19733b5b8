/*
 * Builds small archives from lists of parts, reads them back with the .pptx reader and compares
 * the resulting slides, error text and copied pictures; path, number and relationship parsing are
 * also checked directly on strings. Each slot ending in _data fills a table, and Qt Test runs the
 * slot named without that ending once per row. initTestCase runs before the others and has to,
 * because it redirects the temporary folder that the escape cases depend on. The cases share two
 * temporary folders and one counter, which keeps the names of decks and media folders apart.
 */
#include "import/PptxFixture.h"
#include "import/PythonZip.h"
#include "import/decks/PptxDeck.h"
#include "import/decks/PptxParts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;
using ryx::test::ZipPart;
namespace pptx = ryx::test::pptx;

using Parts = QList<ZipPart>;
using Lines = QList<QStringList>;

namespace {

// Takes the list by value, so the base deck shared by the rows of slideText_data stays unchanged.
// The first part with this name gets new data in place and keeps its position and other fields; if
// there is none, a new part goes at the end.
QList<ZipPart> withPart(QList<ZipPart> parts, const QString& name, const QByteArray& data)
{
    for (ZipPart& part : parts) {
        if (part.name == name) {
            part.data = data;
            return parts;
        }
    }
    parts.append({name, data});
    return parts;
}

// Removes each part with this name, again from a copy. A name that isn't in the list leaves it as
// it was.
QList<ZipPart> withoutPart(QList<ZipPart> parts, const QString& name)
{
    parts.removeIf([&](const ZipPart& part) { return part.name == name; });
    return parts;
}

// Leaves out the picture paths, so a row can state the expected deck as one list of lines per
// slide: {{A}, {B}} is two slides, {{A, B}} is one slide with two lines.
Lines linesOf(const PptxDeck& deck)
{
    Lines lines;
    for (const PptxSlide& slide : deck.slides)
        lines.append(slide.lines);
    return lines;
}

// The names come sorted, which is QDir's default, so they compare directly with a literal list.
// Hidden files are included so that a leftover dot file would show up. A folder that doesn't exist
// also gives an empty list.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class TestPptx : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QTemporaryDir m_outside;
    // Counts decks and media folders together and is raised before each use, so no name comes back
    // during a run.
    int m_decks = 0;

    // Returns an empty path when the archive can't be written. QVERIFY can't be used here, since
    // on failure it returns without a value; the check is left to the calling slot.
    QString writeDeck(const Parts& parts)
    {
        const QString path = m_work.filePath(u"deck%1.pptx"_s.arg(++m_decks));
        if (!ryx::test::writePythonZip(path, parts))
            return {};
        return path;
    }

    // Only makes up a path and doesn't create the folder, which lets failures() check that a
    // failed read leaves none behind. Each call gives a different path, so keep the result if it
    // is needed after the read.
    QString mediaFolder() { return m_work.filePath(u"media%1"_s.arg(++m_decks)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid() && m_outside.isValid());
        // The reader's temporary folder goes two levels below m_outside, where the files
        // that escaping targets would reach are planted on every level up.
        const QString temp = m_outside.filePath(u"a/b"_s);
        QVERIFY(QDir().mkpath(temp));
        // On Unix QDir::tempPath() takes its value from TMPDIR. If the variable had no effect, the
        // planted files would lie in the wrong place and the escape cases would prove nothing, so
        // the comparison below fails, and Qt Test then runs none of the test slots.
        qputenv("TMPDIR", temp.toLocal8Bit());
        QCOMPARE(QDir::tempPath(), temp);
        // The levels are a/b, a and m_outside itself, so a target climbing zero, one or two levels
        // from the temporary folder meets a planted file, either directly or under x. The text
        // OUTSIDE would then appear among the slide's lines.
        for (const QString& level : {temp, m_outside.filePath(u"a"_s), m_outside.path()}) {
            QVERIFY(QDir().mkpath(level + u"/media"_s) && QDir().mkpath(level + u"/x/media"_s));
            for (const QString& name : {u"/x.xml"_s, u"/x/x.xml"_s}) {
                QFile file(level + name);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(pptx::textSlide(u"OUTSIDE"_s));
            }
            for (const QString& name : {u"/media/y.png"_s, u"/x/media/y.png"_s}) {
                QFile file(level + name);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(pptx::png());
            }
        }
    }

    void slideText_data()
    {
        QTest::addColumn<Parts>("parts");
        QTest::addColumn<Lines>("lines");

        const QByteArray one = pptx::textSlide(u"One"_s);
        const QByteArray two = pptx::textSlide(u"Two"_s);
        const QByteArray three = pptx::textSlide(u"Three"_s);
        const Parts base = pptx::deck({one, two, three});

        // The ids rId3 and rId1 give slides 3 and 1 in that order. Slide 2 is in the package but
        // not listed, so it is left out.
        QTest::newRow("listed order wins")
            << withPart(base, u"ppt/presentation.xml"_s, pptx::presentation({u"rId3"_s, u"rId1"_s}))
            << Lines{{u"Three"_s}, {u"One"_s}};
        QTest::newRow("listed twice, unknown id skipped")
            << withPart(base, u"ppt/presentation.xml"_s, pptx::presentation({u"rId2"_s, u"rId9"_s, u"rId2"_s}))
            << Lines{{u"Two"_s}, {u"Two"_s}};
        // Relative targets start at ppt, the folder of presentation.xml, so rId2 comes down to
        // ppt/slides/slide1.xml, while the leading slash of rId1 starts at the root. The missing
        // part behind rId3 is skipped without failing the deck.
        QTest::newRow("target from the package root")
            << withPart(base, u"ppt/_rels/presentation.xml.rels"_s,
                        pptx::relationships({{u"rId1"_s, u"/ppt/slides/slide2.xml"_s},
                                             {u"rId2"_s, u"./slides/../slides/slide1.xml"_s},
                                             {u"rId3"_s, u"slides/missing.xml"_s}}))
            << Lines{{u"Two"_s}, {u"One"_s}};
        QTest::newRow("repeated id keeps its last target")
            << withPart(base, u"ppt/_rels/presentation.xml.rels"_s,
                        pptx::relationships({{u"rId1"_s, u"slides/slide1.xml"_s}, {u"rId1"_s, u"slides/slide3.xml"_s}}))

            << Lines{{u"Three"_s}};

        Parts numbered = withoutPart(pptx::deck({}), u"ppt/presentation.xml"_s);
        numbered << ZipPart{u"ppt/slides/slide10.xml"_s, pptx::textSlide(u"Ten"_s)}
                 << ZipPart{u"ppt/slides/slide2.xml"_s, two} << ZipPart{u"ppt/slides/notes.XML"_s, three}
                 << ZipPart{u"ppt/slides/slide1.txt"_s, one} << ZipPart{u"ppt/slides/sub/slide1.xml"_s, one};
        QTest::newRow("no presentation part: by number") << numbered << Lines{{u"Three"_s}, {u"Two"_s}, {u"Ten"_s}};
        QTest::newRow("no presentation relationships: by number")
            << withoutPart(base, u"ppt/_rels/presentation.xml.rels"_s) << Lines{{u"One"_s}, {u"Two"_s}, {u"Three"_s}};

        // Each inner list is one paragraph and each string in it one run. "sec" and "ond" join
        // without a space, the ends of a line are trimmed, and paragraphs that are empty or blank
        // give no line.
        QTest::newRow("title and bullets, runs joined, empty dropped")
            << pptx::deck({pptx::slide({{u"Title"_s}, {u"  first "_s}, {}, {u"sec"_s, u"ond"_s}, {u"   "_s}, {u"third"_s}})})
            << Lines{{u"Title"_s, u"first"_s, u"second"_s, u"third"_s}};
        // The prefix b is bound to the same namespace as a, yet its text is ignored: elements are
        // matched by their prefixed name. The a:br adds nothing, so "Yes" and "!" become one line.
        QTest::newRow("only a:p and a:t count")
            << pptx::deck({R"(<p:sld xmlns:a="urn:a" xmlns:b="urn:a" xmlns:p="urn:p"><a:p><b:t>No</b:t><a:t>Yes</a:t><a:br/><a:t>!</a:t></a:p></p:sld>)"})
            << Lines{{u"Yes!"_s}};
        // The first paragraph is closed before the mismatched end tag and is kept. The second is
        // still open when parsing stops, so its text is dropped.
        QTest::newRow("malformed slide keeps what was read")
            << pptx::deck({R"(<p:sld xmlns:a="urn:a" xmlns:p="urn:p"><a:p><a:t>Kept</a:t></a:p><a:p><a:t>Lost</a:t></a:x>)"})
            << Lines{{u"Kept"_s}};
        QTest::newRow("slides without text or media left out")
            << pptx::deck({pptx::slide({}), two, QByteArray()}) << Lines{{u"Two"_s}};
    }

    // Skipped ids, missing parts and malformed slides must still give an ok deck with no error
    // text. None of these decks holds a picture, so each path must be empty.
    void slideText()
    {
        QFETCH(Parts, parts);
        QFETCH(Lines, lines);
        const QString path = writeDeck(parts);
        QVERIFY(!path.isEmpty());
        const PptxDeck deck = readPptxDeck(path, mediaFolder());
        QVERIFY2(deck.ok, qPrintable(deck.error));
        QCOMPARE(deck.error, QString());
        QCOMPARE(linesOf(deck), lines);
        for (const PptxSlide& slide : deck.slides)
            QCOMPARE(slide.imagePath, QString());
    }

    // The file column holds either the raw bytes of the file or a marker beginning with "deck:",
    // for which failures() builds an archive.
    void failures_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("error");

        QTest::newRow("not a zip") << QByteArray("hello, not a deck") << u"Couldn't open the .pptx: not a zip archive"_s;
        QTest::newRow("empty file") << QByteArray() << u"Couldn't open the .pptx: not a zip archive"_s;
        QTest::newRow("only empty slides") << QByteArray("deck:empty") << u"No slides found in the .pptx."_s;
        QTest::newRow("no slides at all") << QByteArray("deck:none") << u"No slides found in the .pptx."_s;
        // The ending ": " tells failures() to treat this text as a prefix, because the detail
        // after it is not fixed here.
        QTest::newRow("damaged archive") << QByteArray("deck:cut") << u"Couldn't open the .pptx: "_s;
    }

    void failures()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, error);
        QString path;
        if (file == "deck:empty") {
            // One slide has no paragraphs and the other a single blank one. Both are dropped,
            // which leaves the deck without slides.
            path = writeDeck(pptx::deck({pptx::slide({}), pptx::slide({{u" "_s}})}));
        } else if (file == "deck:none") {
            path = writeDeck({{u"ppt/other.xml"_s, "x"}});
        } else if (file == "deck:cut") {
            path = writeDeck(pptx::deck({pptx::textSlide(u"One"_s)}));
            QFile zip(path);
            QVERIFY(zip.open(QIODevice::ReadWrite));
            // The end record of a zip without a comment takes 22 bytes, so cutting 30 removes it
            // along with the last bytes of the directory before it. The file still begins like a
            // zip.
            QVERIFY(zip.resize(zip.size() - 30));
        } else {
            path = m_work.filePath(u"plain%1.pptx"_s.arg(++m_decks));
            QFile plain(path);
            QVERIFY(plain.open(QIODevice::WriteOnly));
            plain.write(file);
        }
        const QString media = mediaFolder();
        const PptxDeck deck = readPptxDeck(path, media);
        QVERIFY(!deck.ok);
        QVERIFY(deck.slides.isEmpty());
        // Some detail must follow the prefix, and it must not be the "not a zip archive" text, so
        // that a damaged archive is told apart from a file of another kind.
        if (error.endsWith(u": "_s)) {
            QVERIFY2(deck.error.startsWith(error) && deck.error.size() > error.size()
                         && !deck.error.endsWith(u"not a zip archive"_s),
                     qPrintable(deck.error));
        } else {
            QCOMPARE(deck.error, error);
        }
        // A failed read must not leave even an empty media folder.
        QVERIFY(!QFileInfo::exists(media));
    }

    // Follows pictures from the archive through the copies in the media folder to the cue made
    // from the slides.
    void pictures()
    {
        // 1: picture only, 2: text and picture, 3: picture only sharing slide 1's file,
        // 4: another picture (its relationship to a slide layout comes first).
        Parts parts = pptx::deck({pptx::slide({}), pptx::textSlide(u"Words"_s), pptx::slide({}), pptx::slide({})});
        const auto picture = [](const QString& target) {
            return pptx::relationships({{u"rId1"_s, u"../slideLayouts/slideLayout1.xml"_s}, {u"rId2"_s, target}});
        };
        // Slides 1 and 3 reach the same part, one by a relative target and one from the root, so
        // they must share one copy. Slide 4 uses an upper-case MEDIA folder, which must count as
        // media too.
        parts << ZipPart{u"ppt/slides/_rels/slide1.xml.rels"_s, picture(u"../media/image1.png"_s)}
              << ZipPart{u"ppt/slides/_rels/slide2.xml.rels"_s, picture(u"../media/image2.png"_s)}
              << ZipPart{u"ppt/slides/_rels/slide3.xml.rels"_s, picture(u"/ppt/media/image1.png"_s)}
              << ZipPart{u"ppt/slides/_rels/slide4.xml.rels"_s, picture(u"../MEDIA/image3.png"_s)}
              << ZipPart{u"ppt/media/image1.png"_s, pptx::png()} << ZipPart{u"ppt/media/image2.png"_s, pptx::png()}
              << ZipPart{u"ppt/MEDIA/image3.png"_s, pptx::png(), -1, true};
        const QString path = writeDeck(parts);
        const QString media = mediaFolder();
        const PptxDeck deck = readPptxDeck(path, media);
        QVERIFY2(deck.ok, qPrintable(deck.error));
        QCOMPARE(deck.slides.size(), 4);
        const QString copy1 = QDir(media).absoluteFilePath(u"image1.png"_s);
        QCOMPARE(deck.slides.at(0).imagePath, copy1);
        QCOMPARE(deck.slides.at(1).lines, QStringList{u"Words"_s});
        QCOMPARE(deck.slides.at(1).imagePath, QString());
        QCOMPARE(deck.slides.at(2).imagePath, copy1);
        QCOMPARE(deck.slides.at(3).imagePath, QDir(media).absoluteFilePath(u"image3.png"_s));
        // Four slides leave two files: image1.png is copied once for slides 1 and 3, and
        // image2.png is not copied because slide 2 has text.
        QCOMPARE(filesIn(media), (QStringList{u"image1.png"_s, u"image3.png"_s}));
        QFile copied(copy1);
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), pptx::png());

        const Cue cue = makeCueFromPptx(deck.slides, u"Deck"_s);
        QCOMPARE(cue.kind, CueKind::Presentation);
        QCOMPARE(cue.title, u"Deck"_s);
        QCOMPARE(cue.slides.size(), 4);
        QCOMPARE(cue.slides.at(0).kind, SlideKind::Image);
        QCOMPARE(cue.slides.at(0).source, copy1);
        QCOMPARE(cue.slides.at(0).fit, MediaFit::Fit);
        QCOMPARE(cue.slides.at(1).kind, SlideKind::Text);
        QCOMPARE(cue.slides.at(1).lines, QStringList{u"Words"_s});
        QCOMPARE(cue.slides.at(1).source, QString());
        QCOMPARE(cue.slides.at(1).sectionLabel, QString());
        // A text slide keeps the default fit of Slide, while picture slides are set to
        // MediaFit::Fit.
        QCOMPARE(cue.slides.at(1).fit, Slide().fit);
        const QRegularExpression id(u"^pptx-[0-9a-f]{8}$"_s);
        QSet<QString> ids{cue.id};
        QVERIFY(id.match(cue.id).hasMatch());
        for (const Slide& slide : cue.slides) {
            QVERIFY2(id.match(slide.id).hasMatch(), qPrintable(slide.id));
            ids.insert(slide.id);
        }
        // The cue's id and the four slide ids must all differ; a repeated id would make the set
        // smaller than 5.
        QCOMPARE(ids.size(), 5);
    }

    void defaultMediaFolder()
    {
        Parts parts = pptx::deck({pptx::slide({})});
        parts << ZipPart{u"ppt/slides/_rels/slide1.xml.rels"_s, pptx::relationships({{u"rId1"_s, u"../media/p.png"_s}})}
              << ZipPart{u"ppt/media/p.png"_s, pptx::png()};
        // An empty folder argument makes the reader choose its own place, a new folder named with
        // eight hex digits under ImportedDecks in the application data location.
        const PptxDeck deck = readPptxDeck(writeDeck(parts), QString());
        QVERIFY2(deck.ok, qPrintable(deck.error));
        const QString root = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/ImportedDecks/"_s;
        // value(0) gives an empty slide if the list is empty, so the check below fails with a
        // message instead of reading past the end.
        const QString image = deck.slides.value(0).imagePath;
        QVERIFY2(image.startsWith(root), qPrintable(image));
        QVERIFY(QRegularExpression(u"^[0-9a-f]{8}/p\\.png$"_s).match(image.mid(root.size())).hasMatch());
        QVERIFY(QFileInfo(image).isFile());

        // A deck whose slides all have text makes no folder.
        const QStringList before = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY(readPptxDeck(writeDeck(pptx::deck({pptx::textSlide(u"t"_s)})), QString()).ok);
        // The listing is compared with the earlier one because the first deck has already made a
        // folder under this root.
        QCOMPARE(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot), before);
    }

    void escapes_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("external");
        QTest::addColumn<bool>("media");

        // These are read relative to ppt, so the first climbs two levels above the package root.
        // Deleting "../" once from "....//" leaves "../" again, so "....//....//x/x.xml" would
        // turn into "../../x/x.xml"; such a target has to be refused or left unmatched, not
        // cleaned up.
        const QStringList slideTargets = {u"../../../x.xml"_s, u"../../../../x.xml"_s, u"/../x.xml"_s,
                                          u"/../../x/x.xml"_s, u"C:/x.xml"_s, u"....//....//x/x.xml"_s,
                                          u"..\\..\\..\\x.xml"_s, u"file:///x.xml"_s};
        for (const QString& target : slideTargets)
            QTest::addRow("slide %s", qPrintable(target)) << target << false << false;
        // The target names a slide that is in the package, so only its External mode can keep it
        // out.
        QTest::newRow("slide External") << u"slides/slide1.xml"_s << true << false;

        // These are read relative to ppt/slides, one folder deeper than the slide targets, so
        // three steps up are needed to leave the package.
        const QStringList mediaTargets = {u"../../../media/y.png"_s, u"../../../../media/y.png"_s,
                                          u"/../media/y.png"_s, u"C:/media/y.png"_s,
                                          u"....//....//x/media/y.png"_s, u"....//....//....//x/media/y.png"_s,
                                          u"..\\..\\media\\y.png"_s, u"..\\..\\..\\media\\y.png"_s,
                                          u"../../../x/media/y.png"_s};
        for (const QString& target : mediaTargets)
            QTest::addRow("media %s", qPrintable(target)) << target << false << true;
        QTest::newRow("media External") << u"../media/y.png"_s << true << true;
    }

    void escapes()
    {
        QFETCH(QString, target);
        QFETCH(bool, external);
        QFETCH(bool, media);
        Parts parts;
        if (media) {
            // A picture-only slide pointing out of the package; the package's own y.png is
            // reachable only through the External relationship.
            parts = pptx::deck({pptx::slide({})});
            parts << ZipPart{u"ppt/slides/_rels/slide1.xml.rels"_s,
                             pptx::relationships({{u"rId1"_s, target, external}})}
                  << ZipPart{u"ppt/media/y.png"_s, pptx::png()};
        } else {
            parts = withPart(pptx::deck({pptx::textSlide(u"Inside"_s)}), u"ppt/_rels/presentation.xml.rels"_s,
                             pptx::relationships({{u"rId1"_s, u"slides/slide1.xml"_s}, {u"rId2"_s, target, external}}));
            // The tested id is listed before and after the good slide. Followed, it would add a
            // slide on both sides of Inside; refused, it leaves Inside alone and the deck still
            // reads.
            parts = withPart(parts, u"ppt/presentation.xml"_s, pptx::presentation({u"rId2"_s, u"rId1"_s, u"rId2"_s}));
        }
        const QString folder = mediaFolder();
        const PptxDeck deck = readPptxDeck(writeDeck(parts), folder);
        if (media) {
            // The slide has no text and its only picture is refused, so it is dropped and no
            // slides remain.
            QVERIFY(!deck.ok);
            QCOMPARE(deck.error, u"No slides found in the .pptx."_s);
            QVERIFY(filesIn(folder).isEmpty());
        } else {
            QVERIFY2(deck.ok, qPrintable(deck.error));
            QCOMPARE(linesOf(deck), Lines{{u"Inside"_s}});
        }
    }

    void unreadMediaIsNeverInflated()
    {
        // A text slide pointing at 2 GiB of zeros, over the reader's whole budget: only
        // media of slides without text is unpacked, so the deck still reads.
        Parts parts = pptx::deck({pptx::textSlide(u"Words"_s), pptx::slide({})});
        // The shift is done in qint64 because 2 << 30 is 2147483648, one more than a 32-bit int
        // can hold. small.png belongs to a slide without text and shows that pictures are still
        // unpacked in this deck.
        parts << ZipPart{u"ppt/slides/_rels/slide1.xml.rels"_s, pptx::relationships({{u"rId1"_s, u"../media/big.png"_s}})}
              << ZipPart{u"ppt/slides/_rels/slide2.xml.rels"_s, pptx::relationships({{u"rId1"_s, u"../media/small.png"_s}})}
              << ZipPart{u"ppt/media/big.png"_s, {}, qint64(2) << 30} << ZipPart{u"ppt/media/small.png"_s, pptx::png()};
        const QString path = writeDeck(parts);
        QVERIFY(!path.isEmpty());
        const QString folder = mediaFolder();
        const PptxDeck deck = readPptxDeck(path, folder);
        QVERIFY2(deck.ok, qPrintable(deck.error));
        QCOMPARE(deck.slides.size(), 2);
        QCOMPARE(deck.slides.at(0).lines, QStringList{u"Words"_s});
        QCOMPARE(filesIn(folder), QStringList{u"small.png"_s});
        QFile::remove(path);
    }

    // Zero stands for no usable number. Digits count only directly before the extension, a second
    // dot in the name rules them out, and 99999999999 is above the int limit of 2147483647.
    void slideNumber_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("number");
        QTest::newRow("plain") << u"/p/slide12.xml"_s << 12;
        QTest::newRow("letter after") << u"slide12a.xml"_s << 0;
        QTest::newRow("no digit") << u"notes.xml"_s << 0;
        QTest::newRow("two dots") << u"s3.v2.xml"_s << 0;
        QTest::newRow("leading zeros") << u"slide007.xml"_s << 7;
        QTest::newRow("too large") << u"slide99999999999.xml"_s << 0;
    }

    void slideNumber()
    {
        QFETCH(QString, path);
        QFETCH(int, number);
        QCOMPARE(pptxSlideNumber(path), number);
    }

    // An empty part means the target is refused. From ppt/slides, "../../a.png" uses up both
    // folders and gives a.png at the root; one more step up has nowhere to go and is refused
    // rather than stopped at the root.
    void resolveTarget_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("part");
        const QString slide = u"ppt/slides/slide1.xml"_s;
        QTest::newRow("sibling folder") << slide << u"../media/a.png"_s << u"ppt/media/a.png"_s;
        QTest::newRow("same folder") << slide << u"slide2.xml"_s << u"ppt/slides/slide2.xml"_s;
        QTest::newRow("root") << slide << u"/ppt/media/a.png"_s << u"ppt/media/a.png"_s;
        QTest::newRow("presentation") << u"ppt/presentation.xml"_s << u"slides/s.xml"_s << u"ppt/slides/s.xml"_s;
        QTest::newRow("up to the root") << slide << u"../../a.png"_s << u"a.png"_s;
        QTest::newRow("past the root") << slide << u"../../../a.png"_s << QString();
        QTest::newRow("root then up") << slide << u"/../a.png"_s << QString();
        QTest::newRow("drive") << slide << u"C:/a.png"_s << QString();
        QTest::newRow("scheme") << slide << u"http://h/a.png"_s << QString();
        QTest::newRow("backslash") << slide << u"..\\media\\a.png"_s << QString();
        QTest::newRow("empty") << slide << QString() << QString();
        QTest::newRow("root only") << slide << u"/"_s << QString();
    }

    void resolveTarget()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, part);
        QCOMPARE(pptxResolveTarget(source, target), part);
    }

    void relationships()
    {
        const QByteArray xml = R"(<Relationships xmlns="urn:r"><Relationship Id="a" Target="t1"/>)"
                               R"(<Relationship Id="b"/><Relationship Id="c" Target="t3" TargetMode="External"/>)"
                               R"(<x:Relationship xmlns:x="urn:r" Id="d" Target="t4"/><Relationship Target="t5"/>)"
                               R"(<Relationship Id="e" Target="t6"><broken></Relationship><Relationship Id="f" Target="t7"/>)";
        // Entries keep their document order. b has no target, c is External and d has a prefix, so
        // these are left out, while an entry without an id is kept with an empty one. e is
        // recorded at its start tag, before the mismatched end tag stops parsing, so f is never
        // reached.
        const QList<QPair<QString, QString>> expected = {{u"a"_s, u"t1"_s}, {QString(), u"t5"_s}, {u"e"_s, u"t6"_s}};
        QCOMPARE(readPptxRelationships(xml), expected);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The class is declared in a
// .cpp file, so the moc output has to be included after it.
QTEST_GUILESS_MAIN(TestPptx)
#include "tst_pptx.moc"
