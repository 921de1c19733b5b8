// The per-file imports on a real engine with a fresh library in the test's home: each
// entry point's outcomes as a table of what the engine holds afterwards, the same file
// imported twice, and the read halves on a worker with the apply halves here leaving the
// engine the entry points leave. pptx decks come from Python's zip writer, PDFs from
// QPdfWriter, a .ppt from LibreOffice itself; LibreOffice's absence and failures are
// staged through RYX_SOFFICE and PATH.
#include "engine/EngineTestSupport.h"
#include "engine/KelvaneEngine.h"
#include "import/ImportFixtures.h"
#include "import/StandInScripts.h"
#include "import/OdpFixture.h"
#include "import/PptxFixture.h"
#include "import/PresentationWriter.h"
#include "import/Pro6Fixtures.h"
#include "import/PythonZip.h"
#include "inbox/SongFileImport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <functional>
#include <memory>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
namespace SongFileImport = ryx::SongFileImport;
using ryx::test::writeFile;
using ryx::test::writeScript;

namespace {

// Looks the folder up on each call instead of keeping it in a constant, because the answer depends
// on the application names that initTestCase sets first.
QString appData()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// The whole text has to match, not a part of it. The anchors are joined on by plain concatenation,
// so a pattern with a top-level "|" needs its own group: "a|b" would become "^a|b$".
bool matches(const QString& pattern, const QString& text)
{
    return QRegularExpression(u'^' + pattern + u'$').match(text).hasMatch();
}

// "lib-", "cue-", "slide-" or "pptx-" with eight lower-case hex digits; "song" the result's
// song id; "uuid" a whole UUID; "" nothing.
QString idShape(const QString& id, const QString& songId = {})
{
    if (id.isEmpty())
        return {};
    // Has to come before the prefix loop. A song cue carries the id of its song, so "lib-1234abcd"
    // is reported as "song" when that song's id is passed in, and as "lib" when it is not.
    if (!songId.isEmpty() && id == songId)
        return u"song"_s;
    // Exactly eight digits are accepted, so an id that is longer, shorter or in capitals falls
    // through to the last line.
    for (const QString& prefix : {u"lib"_s, u"cue"_s, u"slide"_s, u"pptx"_s}) {
        if (matches(prefix + u"-[0-9a-f]{8}"_s, id))
            return prefix;
    }
    if (matches(u"[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"_s, id))
        return u"uuid"_s;
    // Keeps the raw id, so that a failed comparison prints what came instead, and no expected
    // shape in the tables can equal it.
    return u"other: "_s + id;
}

// Draws something on every page so that none is blank. The painter is ended here, which finishes
// the document before the caller reads the file.
bool writePdf(const QString& path, int pages)
{
    QPdfWriter writer(path);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(QSizeF(960, 540), QPageSize::Point));
    QPainter painter(&writer);
    for (int i = 0; i < pages; ++i) {
        // A PDF writer begins on its first page, so a new one is started only between pages: two
        // pages take one newPage() call.
        if (i > 0)
            writer.newPage();
        painter.fillRect(QRect(0, 0, 100, 100), Qt::blue);
        painter.drawText(QPointF(50, 50), u"Page %1"_s.arg(i + 1));
    }
    return painter.end();
}

// Texts written from the formats' own descriptions.
const QByteArray kChordPro = "{title: Grace}\n{c: Slowly}\n{start_of_verse: Verse 1}\n[G]Amazing [D]grace\nhow sweet\n"
                             "{end_of_verse}\n{soc}\nPraise [C]Him\n{eoc}\n{sov: Verse 2}\nThrough many dangers\n{eov}\n"
                             "{soc}\nPraise [C]Him\n{eoc}\n";

const QByteArray kSongSelect = "Amazing Grace\n\nVerse 1\nAmazing grace how sweet the sound\nThat saved a wretch\n\n"
                               "Chorus\nMy chains are gone\n\nCCLI Song # 4768151\nJohn Newton | Chris Tomlin\n"
                               "\xc2\xa9 2006 Some Publisher\n(Admin. by Another)\n"
                               "For use solely with the SongSelect Terms of Use. All rights reserved.\n"
                               "CCLI License # 12345\n";

// Passes the SongSelect test, but holds no section for its parser.
const QByteArray kSongSelectWithoutLyrics = "Amazing Grace\nCCLI Song # 4768151\nCCLI License # 12345\n";

QString base64Rtf(const QStringList& lines)
{
    // Base64 is plain ASCII, so going through Latin-1 loses nothing.
    return QString::fromLatin1(ryx::test::pro6Rtf(lines).toBase64());
}

// Two verse texts in attributes, the chorus in a child element wrapped at 76 columns.
QByteArray pro6Song()
{
    using namespace ryx::test;
    // The two names differ on purpose: the import must take "Amazing Grace" from CCLISongTitle and
    // not "Grace (choir)". The first group holds two slides, which come out as two sections that
    // are both labelled "Verse 1".
    return pro6Document(pro6Group(u"Verse 1"_s, {pro6TextAttribute(base64Rtf({u"Amazing grace"_s, u"how sweet"_s})),
                                                 pro6TextAttribute(base64Rtf({u"I once was lost"_s}))})
                            + pro6Group(u"Chorus"_s, {pro6TextChild(wrappedBase64(pro6Rtf({u"Praise Him"_s})))}),
                        u"CCLISongTitle=\"Amazing Grace\" presentationName=\"Grace (choir)\""_s)
        .toUtf8();
}

struct Staged {
    QString path;
    QString office; // "real", "absent", "failing" or "converting"
};

} // namespace

// Each test function and each table row runs on a new engine over an emptied library, while the
// work folder, the saved PATH and the converted .ppt are shared by the whole run. The office
// setting lives in the process environment, so it has to be put back after every row.
class PerFileTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ryx::KelvaneEngine> m_engine;
    QTemporaryDir m_work;
    // Read when the object is built, before a row can change PATH. It is the value that
    // stageOffice restores.
    QByteArray m_path = qgetenv("PATH");
    QString m_ppt; // made once by LibreOffice

    // LibreOffice as the row wants it: the real one, none at all, a stand-in that exits
    // without a PDF, or one that "converts" by copying a two-page PDF.
    void stageOffice(const QString& office)
    {
        // Both variables go back to their starting state first, so a row does not depend on the
        // one before it. "real" matches none of the branches below and so means just this reset.
        qputenv("PATH", m_path);
        qunsetenv("RYX_SOFFICE");
        // Closes both ways to an office program: the variable names a file that does not exist,
        // and PATH holds a single empty folder. Programs started by bare name are out of reach as
        // well, so fixtures that need one must be made before this.
        if (office == u"absent"_s) {
            qputenv("RYX_SOFFICE", m_work.filePath(u"no-such-soffice"_s).toLocal8Bit());
            qputenv("PATH", m_work.filePath(u"empty-bin"_s).toLocal8Bit());
            QDir().mkpath(m_work.filePath(u"empty-bin"_s));
        } else if (office == u"failing"_s) {
            // The script reports success but writes nothing, so the importer can notice the
            // failure only by the PDF that is not there.
            qputenv("RYX_SOFFICE", writeScript(m_work.filePath(u"failing/soffice"_s), "exit 0\n").toLocal8Bit());
        } else if (office == u"converting"_s) {
            // Made on first use and then copied for every deck, so a "converted" deck has two
            // pages whatever is in it.
            const QString pdf = m_work.filePath(u"converted.pdf"_s);
            if (!QFileInfo::exists(pdf))
                writePdf(pdf, 2);
            // The last two arguments are the output folder and the deck.
            const QByteArray body = "while [ $# -gt 2 ]; do shift; done\nbase=$(basename \"$2\")\n"
                                    "cp \""
                                    + pdf.toUtf8() + "\" \"$1/${base%.*}.pdf\"\n";
            qputenv("RYX_SOFFICE", writeScript(m_work.filePath(u"converting/soffice"_s), body).toLocal8Bit());
        }
    }

    // A .ppt written by LibreOffice from the generated OpenDocument deck of three slides.
    QString pptDeck()
    {
        // An empty path means not made yet. A failed attempt leaves it empty, so the next row that
        // needs the deck tries again.
        if (!m_ppt.isEmpty())
            return m_ppt;
        const QString folder = m_work.filePath(u"ppt"_s);
        QDir().mkpath(folder);
        // The name matters: LibreOffice names its output after the input, so Sunday.odp becomes
        // the Sunday.ppt looked for below.
        const QString odp = folder + u"/Sunday.odp"_s;
        if (!ryx::test::writePythonZip(odp, ryx::test::odpDeck(3)))
            return {};
        // A profile of its own keeps this run apart from a LibreOffice that is already open under
        // the user's profile. It is declared before the process, so on every return the process is
        // destroyed first and its profile folder after it.
        QTemporaryDir profile;
        QProcess soffice;
        soffice.start(u"soffice"_s, {u"-env:UserInstallation=%1"_s.arg(QUrl::fromLocalFile(profile.path()).toString()),
                                     u"--headless"_s, u"--convert-to"_s, u"ppt"_s, u"--outdir"_s, folder, odp});
        // Waits up to four minutes, since a first start with an empty profile is slow. The call
        // also returns false when soffice cannot be started at all.
        if (!soffice.waitForFinished(240000))
            return {};
        // The file decides, not the exit code.
        if (QFileInfo::exists(folder + u"/Sunday.ppt"_s))
            m_ppt = folder + u"/Sunday.ppt"_s;
        return m_ppt;
    }

    // The file a row names, in a folder of its own.
    QString makeFixture(const QString& fixture, const QString& fileName)
    {
        // Counts over the whole run, so two rows may use the same file name without meeting.
        // "missing" and "pipe" depend on it too: the first needs a path with nothing there, and
        // mkfifo fails on a path that exists.
        static int rows = 0;
        const QString folder = m_work.filePath(u"row%1"_s.arg(++rows));
        QDir().mkpath(folder);
        const QString path = folder + u'/' + fileName;
        namespace pptx = ryx::test::pptx;
        // Some literals are split after \xe9 because a hex escape takes in every hex digit that
        // follows, and the "ce" of "grace" would be swallowed. The UTF-16 text is 14 characters of
        // two bytes, hence 28, with the little-endian mark in front. "cut short" ends after two
        // bytes of a three-byte character, and "garbage" contains \xff, which UTF-8 does not have.
        const QHash<QString, QByteArray> texts{
            {u"chordpro"_s, kChordPro},
            {u"chordpro with a mark"_s, "\xef\xbb\xbf" + kChordPro},
            {u"latin-1"_s, "{title: Gr\xe9"
                           "ce}\nAmazing gr\xe9"
                           "ce\n"},
            {u"utf-16"_s, QByteArray("\xff\xfe") + QByteArray::fromRawData(
                                                       reinterpret_cast<const char*>(u"Amazing grace\n"), 28)},
            {u"cut short"_s, "Amazing grace \xe2\x80"},
            {u"no lyrics"_s, "{title: Nothing}\n# a comment\n{c: only directives}\n[G] [C]\n"},
            {u"songselect"_s, kSongSelect},
            {u"songselect without lyrics"_s, kSongSelectWithoutLyrics},
            {u"plain with headings"_s, "Amazing Grace\r\n\r\nVerse 1\r\nAmazing grace\r\nhow sweet\r\n  \r\n"
                                       "Chorus:\r\nPraise Him\r\n\r\n[Verse 2]\r\nThrough many dangers\r\n\r\n"
                                       "Chorus\r\n"},
            {u"plain headings, no title line"_s, "Verse 1\nAmazing grace\nhow sweet\n\n\nChorus\nPraise Him\n"},
            {u"plain without headings"_s, "Amazing grace\nhow sweet\n\nI once was lost\n"},
            {u"pp6"_s, pro6Song()},
            {u"pp6 without text"_s,
             ryx::test::pro6Document(ryx::test::pro6Group(u"Verse"_s, {ryx::test::pro6TextAttribute(base64Rtf({}))}),
                                     u"CCLISongTitle=\"Empty\""_s)
                 .toUtf8()},
            {u"pp6 latin-1"_s,
             ryx::test::pro6Document(ryx::test::pro6Group(u"V"_s, {ryx::test::pro6TextAttribute(base64Rtf({u"x"_s}))}),
                                     u"CCLISongTitle=\"Caf\u00e9\""_s)
                 .toUtf8()
                 .replace("Caf\xc3\xa9", "Caf\xe9")},
            {u"pp7"_s, ryx::test::presentation(u"Amazing grace"_s)},
            {u"pp7 without text"_s,
             ryx::test::PresentationWriter().group(u"V"_s, {u"a"_s}).cue(u"a"_s, {}).bytes()},
            {u"garbage"_s, "\x01\x02 not a document \xff"},
            {u"text"_s, "just some text\n"},
        };
        // Fixtures that are plain bytes come from the table; those below need a tool, a special
        // kind of file or a number from their name.
        if (texts.contains(fixture)) {
            writeFile(path, texts.value(fixture));
        } else if (fixture == u"pptx"_s) {
            ryx::test::writePythonZip(path, pptx::deck({pptx::textSlide(u"One"_s), pptx::textSlide(u"Two"_s)}));
        } else if (fixture == u"odp"_s) {
            ryx::test::writePythonZip(path, ryx::test::odpDeck(2));
        } else if (fixture == u"ppt"_s) {
            // Needs the real LibreOffice, so this has to run before the row stages another one.
            // Each row gets a copy under its own name, and the shared deck stays as it is.
            const QString ppt = pptDeck();
            if (ppt.isEmpty() || !QFile::copy(ppt, path))
                return {};
        } else if (fixture.startsWith(u"pdf "_s)) {
            // The page count follows the four characters of the prefix: "pdf 2" gives 2.
            writePdf(path, fixture.mid(4).toInt());
        } else if (fixture == u"over the cap"_s) {
            // Sparse: one byte more than a lyric file may have, and never read.
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || !file.resize(SongFileImport::kMaxLyricFileBytes + 1))
                return {};
        } else if (fixture == u"pipe"_s) {
            // Nobody opens the other end, so an importer that simply opened this path for reading
            // would block there for good.
            if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
                return {};
        } else if (fixture == u"folder"_s) {
            QDir().mkpath(path);
        } // "missing": nothing there
        // An empty return means the fixture could not be made; a path with nothing behind it is a
        // valid result. A fixture name that matches no branch also ends here and behaves like
        // "missing", so check the spelling when adding a row.
        return path;
    }

    // Turns the table's entry name into a call on the engine. Any name not listed goes to the deck
    // importer. The ProPresenter 6 call takes its failure message from the caller, and "the
    // fallback" is what the rows look for.
    SongFileImport::Result runEntry(const QString& entry, const QString& path)
    {
        if (entry == u"lyrics"_s)
            return SongFileImport::importLyricsFile(*m_engine, path);
        if (entry == u"pptx"_s)
            return SongFileImport::importPptxFile(*m_engine, path);
        if (entry == u"propresenter"_s)
            return SongFileImport::importProPresenterFile(*m_engine, path);
        if (entry == u"pro6"_s)
            return SongFileImport::importProPresenter6File(*m_engine, path, u"the fallback"_s);
        return SongFileImport::importDeckFile(*m_engine, path);
    }

    // The counterpart of runEntry without an engine, which is why it can be static and run on a
    // worker. Its branches and the fallback text have to stay in step with runEntry, or the
    // comparison of the two ways fails.
    static SongFileImport::Read readHalf(const QString& entry, const QString& path)
    {
        if (entry == u"lyrics"_s)
            return SongFileImport::readLyricsFile(path);
        if (entry == u"pptx"_s)
            return SongFileImport::readPptxFile(path);
        if (entry == u"propresenter"_s)
            return SongFileImport::readProPresenterFile(path);
        if (entry == u"pro6"_s)
            return SongFileImport::readProPresenter6File(path, u"the fallback"_s);
        return SongFileImport::readDeckFile(path);
    }

    // Leaves the id out, as ids differ from run to run; callers put its shape in front. A slide
    // without a section label gives ": One", so a native pptx slide reads "pptx : One" in the
    // table.
    static QString describeSlide(const ryx::Slide& slide)
    {
        // Only the file name is used because the folder is new for each import. The last number is
        // the enum value of the fit, as in "image page-001.png 1".
        if (slide.kind == ryx::SlideKind::Image)
            return u"image %1 %2"_s.arg(QFileInfo(slide.source).fileName()).arg(int(slide.fit));
        // Both values go into a single arg() call, so a percent sign followed by a digit in the
        // label is not taken for a placeholder.
        return u"%1: %2"_s.arg(slide.sectionLabel, slide.lines.join(u" / "_s));
    }

    // One entry per stored section in stored order, without a label as ": line / line". Repeats in
    // the song do not show here but in arrangementOf.
    static QStringList sectionsOf(const ryx::Song& song)
    {
        QStringList out;
        for (const ryx::SongSection& section : song.sections)
            out << u"%1: %2"_s.arg(section.label, section.lines.join(u" / "_s));
        return out;
    }

    // Translates the section ids of the arrangement into labels that a table can hold. A song
    // without an arrangement gives an empty list, which the rows write as none.
    static QStringList arrangementOf(const ryx::Song& song)
    {
        QHash<QString, QString> labels;
        for (const ryx::SongSection& section : song.sections)
            labels.insert(section.id, section.label);
        QStringList out;
        // An id that belongs to no section becomes "?", so a broken reference shows up as a
        // mismatch and is not dropped.
        for (const QString& id : song.arrangement)
            out << labels.value(id, u"?"_s);
        return out;
    }

    // Everything the imports put into the engine, ids by their shape only.
    QStringList describeEngine() const
    {
        // Songs come first and the running order after them, each in the engine's own order, so
        // two engines compare equal only if the imports also arrived in the same sequence.
        QStringList out;
        for (const ryx::Song& song : m_engine->songs) {
            out << u"song %1 “%2” rev %3 [%4|%5|%6] %7 (%8)"_s.arg(idShape(song.id), song.title)
                       .arg(song.rev)
                       .arg(song.artist, song.ccli, song.copyright, sectionsOf(song).join(u"; "_s),
                            arrangementOf(song).join(u", "_s));
        }
        // The song id is not passed to idShape here, so a song's cue is shown as "lib" and not as
        // "song".
        for (const ryx::Cue& cue : m_engine->runningOrder) {
            QStringList slides;
            for (const ryx::Slide& slide : cue.slides)
                slides << idShape(slide.id) + u' ' + describeSlide(slide);
            out << u"cue %1 “%2” kind %3: %4"_s.arg(idShape(cue.id), cue.title)
                       .arg(int(cue.kind))
                       .arg(slides.join(u"; "_s));
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        // Has to happen before the first look at the data folder, since the standard paths are
        // built from these names.
        enginetest::useApplicationNames();
        QVERIFY(m_work.isValid());
    }

    void init()
    {
        // The old engine goes before its library is cleared, and the new one is built only
        // afterwards, so that no engine is alive while the files change under it.
        m_engine.reset();
        enginetest::resetLibrary();
        m_engine = std::make_unique<ryx::KelvaneEngine>();
        // Fixtures are made under this setting; a row stages its own office later.
        stageOffice(u"real"_s);
    }

    // Qt Test calls this after a failed row too. A check that returns early therefore cannot leave
    // an emptied PATH behind for the next row.
    void cleanup()
    {
        m_engine.reset();
        stageOffice(u"real"_s);
    }

    // Each row lists its values in the order of the columns below, and entryPoints fetches them by
    // name. Rows that commit nothing have -1 as cue kind and leave everything after it empty.
    void entryPoints_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("office");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("songId");  // its shape; "" none
        QTest::addColumn<QString>("cueId");   // its shape; "song" the song's id
        QTest::addColumn<int>("cueKind");     // -1: nothing committed
        QTest::addColumn<QString>("title");   // the song's, else the cue's
        QTest::addColumn<QString>("credits"); // "artist|ccli|copyright"
        QTest::addColumn<QStringList>("sections");
        QTest::addColumn<QStringList>("arrangement");
        QTest::addColumn<QStringList>("slides"); // of the cue, "<id shape> <slide>"

        // The enum values are copied into plain ints because a row's value must have exactly the
        // type of its column, and the column is int.
        const int imported = SongFileImport::Imported;
        const int skipped = SongFileImport::Skipped;
        const int failed = SongFileImport::Failed;
        const int song = int(ryx::CueKind::Song);
        const int presentation = int(ryx::CueKind::Presentation);
        // The one message for every lyric file that cannot be used, whether the cause is its
        // encoding, its size, its kind or its absence.
        const QString unparsed = u"Couldn't parse as ChordPro / text"_s;
        const QString noOffice = u"LibreOffice not installed (get it free from https://www.libreoffice.org/download/)"_s;
        const QString conversionFailed = u"LibreOffice conversion failed"_s;
        // Shared by the ChordPro and the plain text rows, which hold the same song. Chords and the
        // "Slowly" remark are gone from the lines, and the chorus, though written twice, is stored
        // once.
        const QStringList graceSections{u"Verse 1: Amazing grace / how sweet"_s, u"Chorus: Praise Him"_s,
                                        u"Verse 2: Through many dangers"_s};
        // Three sections but four entries: the second chorus returns as a repeat of the same
        // section.
        const QStringList graceArrangement{u"Verse 1"_s, u"Chorus"_s, u"Verse 2"_s, u"Chorus"_s};
        // Slides with the same label but different lines stay separate sections, so "Verse 1"
        // appears twice.
        const QStringList pro6Sections{u"Verse 1: Amazing grace / how sweet"_s, u"Verse 1: I once was lost"_s,
                                       u"Chorus: Praise Him"_s};
        const QStringList none;

        // Lyric texts.
        QTest::newRow("ChordPro")
            << u"lyrics"_s << u"chordpro"_s << u"grace.cho"_s << u"real"_s << imported << u"Imported as song"_s
            << u"lib"_s << u"song"_s << song << u"Grace"_s << u"||"_s << graceSections << graceArrangement
            << QStringList();
        // The same outcome as without the mark, which must not get in the way of the title
        // directive on the first line.
        QTest::newRow("ChordPro with a byte-order mark")
            << u"lyrics"_s << u"chordpro with a mark"_s << u"grace.cho"_s << u"real"_s << imported
            << u"Imported as song"_s << u"lib"_s << u"song"_s << song << u"Grace"_s << u"||"_s << graceSections
            << graceArrangement << QStringList();
        // The byte \xe9 announces a three-byte character in UTF-8, and the "c" after it cannot
        // continue one. The text is refused and not guessed at.
        QTest::newRow("Latin-1") << u"lyrics"_s << u"latin-1"_s << u"grace.txt"_s << u"real"_s << failed << unparsed
                                 << QString() << QString() << -1 << QString() << QString() << none << none << none;
        // Refused although the mark states the encoding: lyric files are read as UTF-8 only.
        QTest::newRow("UTF-16 with its mark")
            << u"lyrics"_s << u"utf-16"_s << u"grace.txt"_s << u"real"_s << failed << unparsed << QString()
            << QString() << -1 << QString() << QString() << none << none << none;
        QTest::newRow("UTF-8 cut short") << u"lyrics"_s << u"cut short"_s << u"grace.txt"_s << u"real"_s << failed
                                         << unparsed << QString() << QString() << -1 << QString() << QString() << none
                                         << none << none;
        // Skipped and not failed, since the file could be read. Once the chords are taken out of
        // "[G] [C]" only blanks remain, and a song without lyrics is not committed.
        QTest::newRow("nothing but directives and chords")
            << u"lyrics"_s << u"no lyrics"_s << u"empty.cho"_s << u"real"_s << skipped << u"No lyrics in it"_s
            << QString() << QString() << -1 << QString() << QString() << none << none << none;
        // The message names the song, unlike the other lyric imports. Each section occurs once, so
        // there is no arrangement.
        QTest::newRow("SongSelect")
            << u"lyrics"_s << u"songselect"_s << u"grace.txt"_s << u"real"_s << imported
            << u"Imported Amazing Grace from SongSelect."_s << u"lib"_s << u"song"_s << song << u"Amazing Grace"_s
            << u"John Newton | Chris Tomlin|4768151|© 2006 Some Publisher (Admin. by Another)"_s
            << QStringList{u"Verse 1: Amazing grace how sweet the sound / That saved a wretch"_s,
                           u"Chorus: My chains are gone"_s}
            << none << QStringList();
        // When the SongSelect parser finds no section the file is not lost but read again as plain
        // text. All three lines become one section without a label, and the title is the stock
        // "Imported Song", not the first line.
        QTest::newRow("SongSelect test passed, parser refused: plain text")
            << u"lyrics"_s << u"songselect without lyrics"_s << u"grace.txt"_s << u"real"_s << imported
            << u"Imported as song"_s << u"lib"_s << u"song"_s << song << u"Imported Song"_s << u"||"_s
            << QStringList{u": Amazing Grace / CCLI Song # 4768151 / CCLI License # 12345"_s} << none
            << QStringList();
        // Plain text with section headings reads as the song dialog reads it, its title from
        // its title line or else the file's name; without headings it stays one slide.
        QTest::newRow("plain text with headings and a title line")
            << u"lyrics"_s << u"plain with headings"_s << u"grace.txt"_s << u"real"_s << imported
            << u"Imported as song"_s << u"lib"_s << u"song"_s << song << u"Amazing Grace"_s << u"||"_s
            << graceSections << graceArrangement << QStringList();
        // With no title line the name comes from the file without its suffix, so "Grace Song.txt"
        // gives "Grace Song". The doubled blank line adds no empty section.
        QTest::newRow("plain text with headings, no title line")
            << u"lyrics"_s << u"plain headings, no title line"_s << u"Grace Song.txt"_s << u"real"_s << imported
            << u"Imported as song"_s << u"lib"_s << u"song"_s << song << u"Grace Song"_s << u"||"_s
            << QStringList{u"Verse 1: Amazing grace / how sweet"_s, u"Chorus: Praise Him"_s} << none
            << QStringList();
        // The blank line in the text does not split it: all three lines end up in one unlabelled
        // section. The file's name is not used for the title here.
        QTest::newRow("plain text without headings")
            << u"lyrics"_s << u"plain without headings"_s << u"grace.txt"_s << u"real"_s << imported
            << u"Imported as song"_s << u"lib"_s << u"song"_s << song << u"Imported Song"_s << u"||"_s
            << QStringList{u": Amazing grace / how sweet / I once was lost"_s} << none << QStringList();
        // Together with the clock in entryPoints this checks that the size is looked at before the
        // content is read.
        QTest::newRow("over 16 MiB") << u"lyrics"_s << u"over the cap"_s << u"big.txt"_s << u"real"_s << failed
                                     << unparsed << QString() << QString() << -1 << QString() << QString() << none
                                     << none << none;
        // A lyric file must be a regular file. A pipe has to be turned away before anything waits
        // for data from it.
        QTest::newRow("a pipe") << u"lyrics"_s << u"pipe"_s << u"x.cho"_s << u"real"_s << failed << unparsed
                                << QString() << QString() << -1 << QString() << QString() << none << none << none;
        QTest::newRow("a folder") << u"lyrics"_s << u"folder"_s << u"x.txt"_s << u"real"_s << failed << unparsed
                                  << QString() << QString() << -1 << QString() << QString() << none << none << none;
        QTest::newRow("missing") << u"lyrics"_s << u"missing"_s << u"x.txt"_s << u"real"_s << failed << unparsed
                                 << QString() << QString() << -1 << QString() << QString() << none << none << none;

        // pptx and other decks through importPptxFile.
        const QStringList nativeSlides{u"pptx : One"_s, u"pptx : Two"_s};
        // Runs with no LibreOffice in reach, which shows that the native reader does not need one.
        // The result is a cue without a library song.
        QTest::newRow("pptx") << u"pptx"_s << u"pptx"_s << u"Welcome.pptx"_s << u"absent"_s << imported
                              << u"Imported 2 slides (native)"_s << QString() << u"pptx"_s << presentation
                              << u"Welcome"_s << QString() << none << none << nativeSlides;
        // The suffix is recognised in any case, and only the last one is cut from the title:
        // "Welcome.final.PPTX" becomes "Welcome.final".
        QTest::newRow("PPTX in capitals") << u"pptx"_s << u"pptx"_s << u"Welcome.final.PPTX"_s << u"absent"_s
                                          << imported << u"Imported 2 slides (native)"_s << QString() << u"pptx"_s
                                          << presentation << u"Welcome.final"_s << QString() << none << none
                                          << nativeSlides;
        const QStringList twoPages{u"slide image page-001.png 1"_s, u"slide image page-002.png 1"_s};
        // An OpenDocument deck under a .pptx name is a sound zip without the parts of a pptx, so
        // the native reader gives it up and the LibreOffice route takes over. The ids change from
        // "pptx" to "cue" with it.
        QTest::newRow("pptx refused natively, LibreOffice converts")
            << u"pptx"_s << u"odp"_s << u"Notices.pptx"_s << u"converting"_s << imported
            << u"Imported 2 pages as “Notices”"_s << QString() << u"cue"_s << presentation << u"Notices"_s
            << QString() << none << none << twoPages;
        // The message is about the missing LibreOffice and not about the damaged deck, because the
        // conversion was the last thing tried.
        QTest::newRow("pptx refused natively, no LibreOffice")
            << u"pptx"_s << u"garbage"_s << u"Broken.pptx"_s << u"absent"_s << failed << noOffice << QString()
            << QString() << -1 << QString() << QString() << none << none << none;
        QTest::newRow("pptx refused natively, conversion fails")
            << u"pptx"_s << u"garbage"_s << u"Broken.pptx"_s << u"failing"_s << failed << conversionFailed
            << QString() << QString() << -1 << QString() << QString() << none << none << none;
        // Here the installed LibreOffice does the import itself. The three pages are the three
        // slides of the generated deck.
        QTest::newRow(".ppt through LibreOffice")
            << u"pptx"_s << u"ppt"_s << u"Sunday.ppt"_s << u"real"_s << imported << u"Imported 3 pages as “Sunday”"_s
            << QString() << u"cue"_s << presentation << u"Sunday"_s << QString() << none << none
            << QStringList{u"slide image page-001.png 1"_s, u"slide image page-002.png 1"_s,
                           u"slide image page-003.png 1"_s};
        // Still needs LibreOffice on the machine, since the .ppt is made by it before "absent" is
        // staged. Without it the row stops at the fixture check.
        QTest::newRow(".ppt without LibreOffice")
            << u"pptx"_s << u"ppt"_s << u"Sunday.ppt"_s << u"absent"_s << failed << noOffice << QString() << QString()
            << -1 << QString() << QString() << none << none << none;

        // ProPresenter documents, the older reader first.
        QTest::newRow("ProPresenter 6") << u"propresenter"_s << u"pp6"_s << u"Grace.pro6"_s << u"real"_s << imported
                                        << u"Imported as ProPresenter cue"_s << u"lib"_s << u"song"_s << song
                                        << u"Amazing Grace"_s << u"||"_s << pro6Sections << none << QStringList();
        // The ProPresenter 6 reader puts a placeholder line into a document without lyrics, so
        // there is a section and the song is committed. The version 7 row below is skipped in the
        // same situation.
        QTest::newRow("ProPresenter 6 without text: committed")
            << u"propresenter"_s << u"pp6 without text"_s << u"Empty.pro"_s << u"real"_s << imported
            << u"Imported as ProPresenter cue"_s << u"lib"_s << u"song"_s << song << u"Empty"_s << u"||"_s
            << QStringList{u": [Empty .pro6 — no lyric text extracted]"_s} << none << QStringList();
        QTest::newRow("ProPresenter 7") << u"propresenter"_s << u"pp7"_s << u"Grace.pro"_s << u"real"_s << imported
                                        << u"Imported “Grace”"_s << u"lib"_s << u"song"_s << song << u"Grace"_s
                                        << u"||"_s
                                        << QStringList{u"Verse 1: Amazing grace / Amazing grace again"_s,
                                                       u"Chorus: Praise Him"_s}
                                        << none << QStringList();
        // The cue in this document has no text, and nothing reaches the engine, not even an empty
        // song.
        QTest::newRow("ProPresenter 7 without text: skipped")
            << u"propresenter"_s << u"pp7 without text"_s << u"Blank.pro"_s << u"real"_s << skipped
            << u"No lyric text in this presentation"_s << QString() << QString() << -1 << QString() << QString()
            << none << none << none;
        // The bytes are not valid UTF-8, so the import stops at decoding and the message names the
        // file.
        QTest::newRow("neither, not text") << u"propresenter"_s << u"garbage"_s << u"Odd.pro"_s << u"real"_s
                                           << failed << u"Couldn't read Odd.pro as text."_s << QString() << QString()
                                           << -1 << QString() << QString() << none << none << none;
        // This one decodes, so it gets one step further than the row above and fails on the
        // missing root element.
        QTest::newRow("neither, text") << u"propresenter"_s << u"text"_s << u"Odd.pro"_s << u"real"_s << failed
                                       << u"Couldn't find <RVPresentationDocument> root element."_s << QString()
                                       << QString() << -1 << QString() << QString() << none << none << none;

        // Gives the same message as undecodable bytes, and has to do so without waiting on the
        // pipe.
        QTest::newRow("a pipe named .pro") << u"propresenter"_s << u"pipe"_s << u"x.pro"_s << u"real"_s << failed
                                           << u"Couldn't read x.pro as text."_s << QString() << QString() << -1
                                           << QString() << QString() << none << none << none;

        // ProPresenter 6 only, with the caller's message for every failure.
        QTest::newRow("ProPresenter 6 only") << u"pro6"_s << u"pp6"_s << u"Grace.pro"_s << u"real"_s << imported
                                             << u"Imported as ProPresenter 6 cue"_s << u"lib"_s << u"song"_s << song
                                             << u"Amazing Grace"_s << u"||"_s << pro6Sections << none
                                             << QStringList();
        // The same document is imported by the "propresenter" entry above. This entry does not go
        // on to the version 7 reader, and reports the caller's text.
        QTest::newRow("ProPresenter 6 only, no marker")
            << u"pro6"_s << u"pp7"_s << u"Grace.pro"_s << u"real"_s << failed << u"the fallback"_s << QString()
            << QString() << -1 << QString() << QString() << none << none << none;
        // The title's é is the single byte \xe9 here, which makes the whole document invalid as
        // UTF-8 although the markup is intact.
        QTest::newRow("ProPresenter 6 only, Latin-1")
            << u"pro6"_s << u"pp6 latin-1"_s << u"Cafe.pro"_s << u"real"_s << failed << u"the fallback"_s << QString()
            << QString() << -1 << QString() << QString() << none << none << none;
        QTest::newRow("ProPresenter 6 only, a pipe")
            << u"pro6"_s << u"pipe"_s << u"x.pro6"_s << u"real"_s << failed << u"the fallback"_s << QString()
            << QString() << -1 << QString() << QString() << none << none << none;
        QTest::newRow("ProPresenter 6 only, missing")
            << u"pro6"_s << u"missing"_s << u"x.pro6"_s << u"real"_s << failed << u"the fallback"_s << QString()
            << QString() << -1 << QString() << QString() << none << none << none;

        // Decks and PDFs.
        QTest::newRow("one-page PDF without LibreOffice")
            << u"deck"_s << u"pdf 1"_s << u"Notice.pdf"_s << u"absent"_s << imported << u"Imported 1 page as “Notice”"_s
            << QString() << u"cue"_s << presentation << u"Notice"_s << QString() << none << none
            << QStringList{u"slide image page-001.png 1"_s};
        // A PDF goes straight to page images, so no LibreOffice is needed. As with decks, only the
        // last suffix is removed from the title.
        QTest::newRow("PDF in capitals") << u"deck"_s << u"pdf 2"_s << u"Order.of.service.PDF"_s << u"absent"_s
                                         << imported << u"Imported 2 pages as “Order.of.service”"_s << QString()
                                         << u"cue"_s << presentation << u"Order.of.service"_s << QString() << none
                                         << none << twoPages;
        // The message is the one for a failed conversion and not the one for a missing
        // LibreOffice, even though none can be found: a PDF does not ask for it.
        QTest::newRow("unreadable PDF") << u"deck"_s << u"garbage"_s << u"Broken.pdf"_s << u"absent"_s << failed
                                        << conversionFailed << QString() << QString() << -1 << QString() << QString()
                                        << none << none << none;
        QTest::newRow("deck without LibreOffice") << u"deck"_s << u"odp"_s << u"Notices.odp"_s << u"absent"_s
                                                  << failed << noOffice << QString() << QString() << -1 << QString()
                                                  << QString() << none << none << none;
        QTest::newRow("deck LibreOffice fails on") << u"deck"_s << u"odp"_s << u"Notices.odp"_s << u"failing"_s
                                                   << failed << conversionFailed << QString() << QString() << -1
                                                   << QString() << QString() << none << none << none;
        QTest::newRow("deck LibreOffice converts") << u"deck"_s << u"odp"_s << u"Notices.odp"_s << u"converting"_s
                                                   << imported << u"Imported 2 pages as “Notices”"_s << QString()
                                                   << u"cue"_s << presentation << u"Notices"_s << QString() << none
                                                   << none << twoPages;
    }

    // Checks the returned result first and then the engine, along one of three paths: nothing
    // committed, a presentation cue alone, or a library song with its cue.
    void entryPoints()
    {
        QFETCH(QString, entry);
        QFETCH(QString, fixture);
        QFETCH(QString, fileName);
        QFETCH(QString, office);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(QString, songId);
        QFETCH(QString, cueId);
        QFETCH(int, cueKind);
        QFETCH(QString, title);
        QFETCH(QString, credits);
        QFETCH(QStringList, sections);
        QFETCH(QStringList, arrangement);
        QFETCH(QStringList, slides);

        // Fails instead of skipping, so a machine without LibreOffice cannot pass with this row
        // left out.
        if (office == u"real"_s && fixture == u"ppt"_s && QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
            QFAIL("LibreOffice (libreoffice-impress-nogui) is not installed");
        // The fixture comes before the staging. Making it may need Python or LibreOffice, and
        // "absent" takes both out of PATH.
        const QString path = makeFixture(fixture, fileName);
        QVERIFY2(!path.isEmpty(), "the fixture could not be made");
        stageOffice(office);

        // Started only now, so the time spent on making the fixture does not count.
        QElapsedTimer clock;
        clock.start();
        const SongFileImport::Result result = runEntry(entry, path);
        // Five seconds is far more than a refusal needs, and is there to catch an import that
        // waits for a writer or reads the large file through.
        if (fixture == u"pipe"_s || fixture == u"over the cap"_s)
            QVERIFY2(clock.elapsed() < 5000, "refused only after waiting or reading");

        QCOMPARE(int(result.status), status);
        QCOMPARE(result.message, message);
        QCOMPARE(idShape(result.songId), songId);
        // With the song's id passed in, "song" stands for a cue that has the very id of the song,
        // which is stricter than having the same shape.
        QCOMPARE(idShape(result.cueId, result.songId), cueId);

        if (cueKind < 0) {
            // Nothing is committed on a failure or a skip.
            QVERIFY(m_engine->songs.isEmpty());
            QVERIFY(m_engine->runningOrder.isEmpty());
            return;
        }
        QCOMPARE(m_engine->runningOrder.size(), 1);
        const ryx::Cue& cue = m_engine->runningOrder.first();
        QCOMPARE(cue.id, result.cueId);
        QCOMPARE(int(cue.kind), cueKind);
        // An import without a song id is a presentation: it must leave the library empty and keep
        // its slides in the cue itself.
        if (songId.isEmpty()) {
            QVERIFY(m_engine->songs.isEmpty());
            QCOMPARE(cue.title, title);
            QStringList got;
            for (const ryx::Slide& slide : cue.slides)
                got << idShape(slide.id) + u' ' + describeSlide(slide);
            QCOMPARE(got, slides);
            // A set drops duplicates, so the two sizes agree only if every slide has an id of its
            // own.
            QSet<QString> ids;
            for (const ryx::Slide& slide : cue.slides)
                ids.insert(slide.id);
            QCOMPARE(ids.size(), cue.slides.size());
            for (const ryx::Slide& slide : cue.slides) {
                if (slide.kind == ryx::SlideKind::Image) {
                    // Pages lie in a fresh imported-deck folder of eight hex digits.
                    QVERIFY2(QFileInfo::exists(slide.source), qPrintable(slide.source));
                    // The data folder is escaped because a path may hold characters, such as dots,
                    // that mean something else in a pattern.
                    QVERIFY2(matches(QRegularExpression::escape(appData()) + u"/ImportedDecks/[0-9a-f]{8}/page-\\d{3}\\.png"_s,
                                     slide.source),
                             qPrintable(slide.source));
                }
            }
            return;
        }

        QCOMPARE(m_engine->songs.size(), 1);
        // Looked up by the id the import returned, which shows that the caller can find the song
        // with it. The pointer is checked before the lines below use it.
        const ryx::Song* stored = m_engine->songById(result.songId);
        QVERIFY(stored);
        QCOMPARE(stored->title, title);
        // A newly imported song starts at revision 1.
        QCOMPARE(stored->rev, 1);
        QCOMPARE(u"%1|%2|%3"_s.arg(stored->artist, stored->ccli, stored->copyright), credits);
        QCOMPARE(sectionsOf(*stored), sections);
        QCOMPARE(arrangementOf(*stored), arrangement);
        // The song cue plays the song's sections in its order.
        QCOMPARE(cue.title, title);
        const ryx::Song& songRef = *stored;
        QStringList expected;
        // Builds the expected slides from the stored song by following its section order. For the
        // Grace rows the chorus id comes twice, so three sections give four slides.
        for (const QString& id : songRef.sectionOrder()) {
            for (const ryx::SongSection& section : songRef.sections) {
                if (section.id == id)
                    expected << u"%1: %2"_s.arg(section.label, section.lines.join(u" / "_s));
            }
        }
        QStringList got;
        // The engine is asked for the slides, not the cue's own list, since a song cue takes them
        // from the song. Each section has to come out as one slide with its label and lines.
        for (const ryx::Slide& slide : m_engine->slidesForCue(cue))
            got << describeSlide(slide);
        QCOMPARE(got, expected);
    }

    // Every committed import is a new library song with a song cue of its own.
    void sameLyricsTwiceMakesTwoSongs()
    {
        const QString path = makeFixture(u"chordpro"_s, u"grace.cho"_s);
        const SongFileImport::Result first = SongFileImport::importLyricsFile(*m_engine, path);
        const SongFileImport::Result second = SongFileImport::importLyricsFile(*m_engine, path);
        QCOMPARE(int(first.status), int(SongFileImport::Imported));
        QCOMPARE(int(second.status), int(SongFileImport::Imported));
        // The content is identical, so differing ids show that nothing is matched against songs
        // already in the library.
        QVERIFY(first.songId != second.songId);
        for (const SongFileImport::Result& result : {first, second}) {
            QCOMPARE(idShape(result.songId), u"lib"_s);
            QCOMPARE(result.cueId, result.songId);
        }
        QCOMPARE(m_engine->songs.size(), 2);
        QCOMPARE(m_engine->runningOrder.size(), 2);
        // The running order keeps the order of the imports, the second cue after the first.
        QCOMPARE(m_engine->runningOrder.at(0).id, first.songId);
        QCOMPARE(m_engine->runningOrder.at(1).id, second.songId);
    }

    // The library song's cue already in the running order is found, not added twice, and
    // a taken "lib-" id never reaches createSong.
    void addedSongKeepsItsIds()
    {
        ryx::Song song;
        song.title = u"Grace"_s;
        ryx::SongSection verse;
        verse.label = u"Verse"_s;
        verse.lines = {u"Amazing grace"_s};
        song.sections = {verse};
        // An id of the right shape that the song brings along. The checks below want another one
        // in the result, so an id set by the caller is not what the song ends up with.
        song.id = u"lib-00000000"_s;
        // The caller sets status and message beforehand; addImportedSong fills in the two ids and
        // must leave the message alone.
        SongFileImport::Result result{SongFileImport::Imported, u"Imported as song"_s, {}, {}};
        ryx::addImportedSong(*m_engine, song, result);
        QCOMPARE(result.message, u"Imported as song"_s);
        QCOMPARE(idShape(result.songId), u"lib"_s);
        QVERIFY(result.songId != u"lib-00000000"_s);
        QCOMPARE(result.cueId, result.songId);
        QCOMPARE(m_engine->songById(result.songId)->title, u"Grace"_s);

        // Both helpers carry the text through and leave the ids empty, which is how a result
        // without a commit looks to the caller.
        const SongFileImport::Result failed = ryx::failedImport(u"why"_s);
        const SongFileImport::Result skipped = ryx::skippedImport(u"why not"_s);
        QCOMPARE(int(failed.status), int(SongFileImport::Failed));
        QCOMPARE(int(skipped.status), int(SongFileImport::Skipped));
        QCOMPARE(failed.message, u"why"_s);
        QCOMPARE(skipped.message, u"why not"_s);
        QVERIFY(failed.songId.isEmpty() && failed.cueId.isEmpty() && skipped.songId.isEmpty()
                && skipped.cueId.isEmpty());
    }

    // Slides become one section per label and lines, repeats in the arrangement; slides
    // without an id get one.
    void songFromSlidesGroups()
    {
        QList<ryx::Slide> slides;
        // The first element spells out the pair type and the braces after it follow. The second
        // and the fourth slide are equal in label and line, which is the case that has to be
        // merged.
        for (const auto& [label, line] : {std::pair{u"Verse 1"_s, u"a"_s}, {u"Chorus"_s, u"b"_s},
                                          {u"Verse 2"_s, u"c"_s}, {u"Chorus"_s, u"b"_s}}) {
            ryx::Slide slide;
            // Makes sure the id is empty whatever a new slide starts with, so the section ids
            // checked below must come from songFromSlides.
            slide.id.clear();
            slide.sectionLabel = label;
            slide.lines = {line};
            slides << slide;
        }
        const ryx::Song song = SongFileImport::songFromSlides(u"Grace"_s, slides);
        QCOMPARE(song.title, u"Grace"_s);
        QCOMPARE(song.rev, 1);
        QVERIFY(!song.id.isEmpty());
        QCOMPARE(sectionsOf(song), (QStringList{u"Verse 1: a"_s, u"Chorus: b"_s, u"Verse 2: c"_s}));
        // The fourth slide adds no section, only a second "Chorus" entry that refers to the stored
        // one.
        QCOMPARE(arrangementOf(song), (QStringList{u"Verse 1"_s, u"Chorus"_s, u"Verse 2"_s, u"Chorus"_s}));
        for (const ryx::SongSection& section : song.sections)
            QVERIFY(!section.id.isEmpty());

        // A blank slide has nothing to sing and gives no section, yet the song is still returned
        // with its title and revision. Whether to import it is left to the caller.
        ryx::Slide blank;
        blank.kind = ryx::SlideKind::Blank;
        const ryx::Song empty = SongFileImport::songFromSlides(u"Nothing"_s, {blank});
        QCOMPARE(empty.title, u"Nothing"_s);
        QVERIFY(empty.sections.isEmpty());
        QCOMPARE(empty.rev, 1);
    }

    void readsUtf8Strictly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QByteArray("Grace \xc3\xa9") << true << u"Grace é"_s;
        QTest::newRow("with the mark") << QByteArray("\xef\xbb\xbfGrace") << true << u"Grace"_s;
        // A file with only the mark is a successful read of an empty text, the same as an empty
        // file. Emptiness is not an error at this level.
        QTest::newRow("mark alone") << QByteArray("\xef\xbb\xbf") << true << QString();
        QTest::newRow("empty") << QByteArray() << true << QString();
        QTest::newRow("Latin-1") << QByteArray("Gr\xe9") << false << QString();
        // The length is given because the bytes contain zeros; without it the array would end at
        // the first one, after three bytes.
        QTest::newRow("UTF-16 with its mark") << QByteArray("\xff\xfeG\0r\0", 6) << false << QString();
        // These two bytes would spell "/" (0x2F), which fits in one byte. UTF-8 allows only the
        // shortest form, so a strict reader refuses them.
        QTest::newRow("overlong") << QByteArray("\xc0\xaf") << false << QString();
        // Decodes to U+D800, half of a UTF-16 pair, which is not a character by itself and is not
        // allowed in UTF-8.
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false << QString();
        // The valid "ab" in front must not be enough: two bytes of a three-byte character are left
        // over when the input ends.
        QTest::newRow("cut short at the end") << QByteArray("ab\xe2\x82") << false << QString();
    }

    void readsUtf8Strictly()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFETCH(QString, text);
        // Named after the row, so each row reads a file of its own.
        const QString path = m_work.filePath(u"utf8/%1.txt"_s.arg(QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(writeFile(path, bytes));
        // A marker value that tells both outcomes apart: a failed read must leave it standing,
        // while a successful read of an empty file must replace it with an empty text.
        QString read = u"untouched"_s;
        QCOMPARE(SongFileImport::readUtf8File(path, read), ok);
        QCOMPARE(read, ok ? text : u"untouched"_s);
    }

    void newDeckFoldersAreFresh()
    {
        const QRegularExpression shape(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(appData()) + u"/ImportedDecks/[0-9a-f]{8}"_s));
        QSet<QString> seen;
        // No folder is created between the calls, so a check of what exists on disk could not keep
        // the names apart. They have to differ by themselves.
        for (int i = 0; i < 50; ++i) {
            const QString folder = SongFileImport::newImportedDeckFolder();
            QVERIFY2(shape.match(folder).hasMatch(), qPrintable(folder));
            QVERIFY(!QFileInfo::exists(folder)); // not made here
            seen.insert(folder);
        }
        QCOMPARE(seen.size(), 50);
    }

    // The read halves on a worker and the apply halves here leave the engine the entry
    // points leave, result by result.
    void halvesApartMatchTheEntryPoints()
    {
        // The files are made once, while the real PATH is in place, and both passes read the same
        // paths, so messages and titles can be compared directly. The list mixes imports, failures
        // and a skip.
        const QList<std::pair<QString, QString>> imports{
            {u"lyrics"_s, makeFixture(u"chordpro"_s, u"grace.cho"_s)},
            {u"lyrics"_s, makeFixture(u"songselect"_s, u"grace.txt"_s)},
            {u"lyrics"_s, makeFixture(u"latin-1"_s, u"broken.txt"_s)},
            {u"pptx"_s, makeFixture(u"pptx"_s, u"Welcome.pptx"_s)},
            {u"pptx"_s, makeFixture(u"odp"_s, u"Notices.pptx"_s)},
            {u"propresenter"_s, makeFixture(u"pp6"_s, u"Grace.pro6"_s)},
            {u"propresenter"_s, makeFixture(u"pp7"_s, u"Grace.pro"_s)},
            {u"propresenter"_s, makeFixture(u"pp7 without text"_s, u"Blank.pro"_s)},
            {u"pro6"_s, makeFixture(u"pp6"_s, u"Again.pro"_s)},
            {u"deck"_s, makeFixture(u"pdf 2"_s, u"Order.pdf"_s)},
            {u"deck"_s, makeFixture(u"garbage"_s, u"Broken.pdf"_s)},
        };
        stageOffice(u"converting"_s);

        QStringList direct;
        for (const auto& [entry, path] : imports) {
            const SongFileImport::Result result = runEntry(entry, path);
            // Ids are reduced to their shapes, since the second pass draws new ones. Status and
            // message are compared as they are.
            direct << u"%1 %2 %3 %4"_s.arg(int(result.status))
                          .arg(result.message, idShape(result.songId), idShape(result.cueId, result.songId));
        }
        direct << describeEngine();

        // The second pass needs the same empty starting point, so engine and library are replaced
        // in the order that init uses.
        m_engine.reset();
        enginetest::resetLibrary();
        m_engine = std::make_unique<ryx::KelvaneEngine>();
        QList<SongFileImport::Read> reads;
        bool onWorker = false;
        QThread* gui = QThread::currentThread();
        // Everything is captured by reference, which works because this function waits for the
        // thread before it goes on. The reads need no lock: only the worker touches them until
        // then.
        std::unique_ptr<QThread> worker(QThread::create([&] {
            // Recorded on the worker and checked afterwards, since the point of the test is that
            // reading works away from the main thread.
            onWorker = QThread::currentThread() != gui;
            for (const auto& [entry, path] : imports)
                reads << readHalf(entry, path);
        }));
        worker->start();
        // Allows five minutes for all files together. Only after this wait may the list of reads
        // be used here.
        QVERIFY(worker->wait(300000));
        QVERIFY(onWorker);
        // With every file read the engine is still empty; songs and cues appear only when the
        // reads are applied.
        QVERIFY(m_engine->songs.isEmpty());
        QVERIFY(m_engine->runningOrder.isEmpty());

        QStringList apart;
        // The const view keeps the loop from detaching the list and copying it.
        for (const SongFileImport::Read& read : std::as_const(reads)) {
            // Applied on the thread that owns the engine, in the order of reading, so the running
            // order can match the first pass.
            const SongFileImport::Result result = SongFileImport::applyRead(*m_engine, read);
            apart << u"%1 %2 %3 %4"_s.arg(int(result.status))
                         .arg(result.message, idShape(result.songId), idShape(result.cueId, result.songId));
        }
        apart << describeEngine();
        QCOMPARE(apart, direct);
        // Of the eleven files, five become songs: two lyric texts and three ProPresenter
        // documents, the same version 6 song counting twice. Two pptx files and a PDF add three
        // cues without a song, which makes eight. The Latin-1 text, the damaged PDF and the blank
        // presentation add nothing.
        QCOMPARE(m_engine->songs.size(), 5);
        QCOMPARE(m_engine->runningOrder.size(), 8);
    }
};

QTEST_MAIN(PerFileTest)
#include "tst_perfile.moc"
