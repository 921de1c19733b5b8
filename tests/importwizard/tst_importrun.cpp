// The import wizard's run on a real engine: one mixed queue of every kind the wizard
// takes, each file made here (a .ppt and the failing .key through the real LibreOffice),
// with each line word for word and in queue order; the file work off the GUI thread while
// the event loop keeps running; cancelling during a LibreOffice conversion; and the media
// library telling when a deck's conversion has ended.
#include "common/MediaClips.h"
#include "common/ProgramCatalogue.h"
#include "documentio/RyxDocumentIO.h"
#include "engine/EngineTestSupport.h"
#include "engine/KelvaneEngine.h"
#include "import/ImportFixtures.h"
#include "import/LocalHeaderZip.h"
#include "import/OdpFixture.h"
#include "import/PlaylistWriter.h"
#include "import/PptxFixture.h"
#include "import/StandInScripts.h"
#include "import/PresentationWriter.h"
#include "import/Pro6Fixtures.h"
#include "import/PythonZip.h"
#include "inbox/LibraryPasses.h"
#include "inbox/SongFileImport.h"
#include "import/propresenter/Presentation.h"
#include "importwizard/ImportRun.h"
#include "model/store/LocalFileOps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSemaphore>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx::test;

namespace {

// Makes a PDF of blank 960 by 540 point pages, each with one blue square. The result is false when
// the painter could not start on the writer, for instance because the path can't be opened, since
// end() then has nothing to end.
bool writePdf(const QString& path, int pages)
{
    // QPdfWriter makes no folders, so the parent has to exist before the painter opens the file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QPdfWriter writer(path);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(QSizeF(960, 540), QPageSize::Point));
    QPainter painter(&writer);
    for (int i = 0; i < pages; ++i) {
        // The writer starts with its first page already open. newPage() is therefore called only
        // from the second one on: pages = 3 calls it twice, and pages = 0 would still give one
        // page.
        if (i > 0)
            writer.newPage();
        painter.fillRect(QRect(0, 0, 100, 100), Qt::blue);
    }
    return painter.end();
}

bool writePng(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(64, 36, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image.save(path, "PNG");
}

// A file that is large by its size only: a few bytes are written and resize() extends the rest
// with zeros, which most file systems store as a hole. Reading or copying it still handles the
// full length, so the import has real work to do.
bool sparseFile(const QString& path, qint64 bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("not really a video") > 0 && file.resize(bytes);
}

// Taken before and after a cancelled run. Comparing two lists instead of asking for an empty one
// keeps folders that were there beforehand from failing the test.
QStringList temporaryPlaylistFolders()
{
    return QDir(QDir::tempPath()).entryList({u"RYX-proPlaylist-*"_s}, QDir::Dirs | QDir::NoDotAndDotDot);
}

// One labelled verse and one chorus in the short {soc} form. The chords stand inside the lines,
// and mixedQueue expects them gone: "[G]Amazing [D]grace" arrives as "Amazing grace".
const QByteArray kChordPro = "{title: Grace}\n{start_of_verse: Verse 1}\n[G]Amazing [D]grace\nhow sweet\n"
                             "{end_of_verse}\n{soc}\nPraise [C]Him\n{eoc}\n";
// Title first, then sections under their headings, then the CCLI footer. The song expected from it
// has just the verse and the chorus, so a footer line that ends up among the lyrics fails the
// comparison.
const QByteArray kSongSelect = "Amazing Grace\n\nVerse 1\nAmazing grace how sweet the sound\nThat saved a wretch\n\n"
                               "Chorus\nMy chains are gone\n\nCCLI Song # 4768151\nJohn Newton | Chris Tomlin\n"
                               "For use solely with the SongSelect Terms of Use. All rights reserved.\n"
                               "CCLI License # 12345\n";

// Two groups of one line each. The RTF is Base64 encoded before it goes into the text attribute,
// and the title comes from the document's CCLISongTitle attribute.
QByteArray pro6Song()
{
    const auto rtf = [](const QStringList& lines) { return QString::fromLatin1(pro6Rtf(lines).toBase64()); };
    return pro6Document(pro6Group(u"Verse 1"_s, {pro6TextAttribute(rtf({u"Be Thou my vision"_s}))})
                            + pro6Group(u"Chorus"_s, {pro6TextAttribute(rtf({u"High King of heaven"_s}))}),
                        u"CCLISongTitle=\"Vision\""_s)
        .toUtf8();
}

// The absolute URL names a home folder these tests don't create. The relative part is the one that
// matches what writeProHome writes below its own root.
WireWriter libraryReference(const QString& relative)
{
    return fileReference(u"file:///Users/someone/Documents/ProPresenter/"_s + relative, 10, relative);
}

// One playlist node with an entry for each path, in the order given. An entry is named after its
// file without the last suffix, so "Libraries/Default/Hymn 000.pro" becomes "Hymn 000".
NodeWriter playlistOf(const QString& name, const QStringList& relatives)
{
    QList<EntryWriter> entries;
    for (const QString& relative : relatives)
        entries << EntryWriter().name(QFileInfo(relative).completeBaseName()).presentation(libraryReference(relative));
    return NodeWriter().name(name).entries(entries);
}

// A ProPresenter home of `count` presentations, all in one playlist.
void writeProHome(const QString& root, int count, const QString& prefix)
{
    QStringList relatives;
    for (int i = 0; i < count; ++i) {
        const QString relative = u"Libraries/Default/%1 %2.pro"_s.arg(prefix).arg(i, 3, 10, QLatin1Char('0'));
        QVERIFY(writeFile(root + u'/' + relative, presentation(u"%1 line %2"_s.arg(prefix).arg(i))));
        relatives << relative;
    }
    // Written after the loop because the playlist refers to all the presentations collected there,
    // in index order.
    QVERIFY(writeFile(root + u"/Playlists/Sunday"_s, playlistTreeDocument({playlistOf(prefix, relatives)}, 1)));
    QVERIFY(QDir().mkpath(root + u"/Media"_s));
}

// What the engine holds, without ids.
QStringList describe(const ryx::KelvaneEngine& engine)
{
    // Songs and themes are sorted, so their order in the engine doesn't matter. Cues, assets and
    // services keep the engine's order, so a comparison also checks that these were added in queue
    // order.
    QStringList out;
    QStringList songs;
    for (const ryx::Song& song : engine.songs) {
        QStringList sections;
        for (const ryx::SongSection& section : song.sections)
            sections << section.label + u": "_s + section.lines.join(u" / "_s);
        // Both values go into one arg() call, which replaces them in a single pass. With chained
        // calls a "%2" inside a title would be taken for a placeholder.
        songs << u"song “%1” [%2]"_s.arg(song.title, sections.join(u"; "_s));
    }
    // Whole lines are sorted, not just titles, so two songs of the same title get a fixed order
    // from their sections.
    songs.sort();
    out << songs;
    for (const ryx::Cue& cue : engine.runningOrder)
        out << u"cue “%1” kind %2, %3 slides"_s.arg(cue.title).arg(int(cue.kind)).arg(cue.slides.size());
    for (const ryx::MediaAsset& asset : engine.mediaLibrary.assets)
        out << u"asset %1 %2, %3 pages"_s.arg(asset.name, ryx::mediaAssetKindWord(asset.kind))
                   .arg(asset.slidePaths.size());
    QStringList themes;
    for (const ryx::Theme& theme : engine.themes)
        themes << u"theme “%1”"_s.arg(theme.name);
    themes.sort();
    out << themes;
    for (const ryx::ServiceTemplate& service : engine.serviceTemplates)
        out << u"service “%1”"_s.arg(service.name);
    return out;
}

// Every call records the thread it ran on.
class ThreadRecordingFileOps : public ryx::LocalFileOps {
public:
    // Mutable, like the two fields below, because the const overrides record their calls too.
    mutable QMutex mutex;
    // The pointers are only compared with the current thread and not followed, so it doesn't
    // matter whether a worker thread still exists when the test looks.
    mutable QSet<QThread*> threads;
    mutable int calls = 0;

    // Called at the start of each override, possibly from several threads at once, hence the lock
    // around both the set and the counter.
    void note() const
    {
        QMutexLocker lock(&mutex);
        threads.insert(QThread::currentThread());
        ++calls;
    }
    // The comma operator runs note() first and then returns the base class's result, so these
    // overrides record the call and leave the behaviour as it is.
    bool exists(const QString& path) const override { return note(), LocalFileOps::exists(path); }
    bool isFile(const QString& path) const override { return note(), LocalFileOps::isFile(path); }
    qint64 size(const QString& path) const override { return note(), LocalFileOps::size(path); }
    bool makeFolder(const QString& path) override { return note(), LocalFileOps::makeFolder(path); }
    QStringList fileNames(const QString& folder) const override { return note(), LocalFileOps::fileNames(folder); }
    bool remove(const QString& path) override { return note(), LocalFileOps::remove(path); }
    bool rename(const QString& from, const QString& to) override { return note(), LocalFileOps::rename(from, to); }
    bool copy(const QString& from, const QString& to) override { return note(), LocalFileOps::copy(from, to); }
    std::optional<QByteArray> read(const QString& path) const override { return note(), LocalFileOps::read(path); }
    bool write(const QString& path, const QByteArray& bytes) override { return note(), LocalFileOps::write(path, bytes); }
    // Notes the thread that opens the file. Reads made later through the returned device don't
    // pass through note(), and the same holds for writes after openSave.
    std::unique_ptr<QIODevice> openRead(const QString& path) const override
    {
        note();
        return LocalFileOps::openRead(path);
    }
    std::unique_ptr<ryx::SaveDevice> openSave(const QString& path) override
    {
        note();
        return LocalFileOps::openSave(path);
    }
};

} // namespace

// Each test writes its files below m_work, builds the engine, then lets an ImportRun take the
// queue and compares its lines and the engine's contents. The runs get a plain pointer to m_engine
// and live inside the test function, while init() and cleanup() control the engine's life around
// it.
class TestImportRun : public QObject {
    Q_OBJECT

    QTemporaryDir m_work;
    // Null between tests. It has to be gone before the library is reset, and has to be built after
    // files or settings it is meant to find have been written.
    std::unique_ptr<ryx::KelvaneEngine> m_engine;
    QString m_ppt; // made once by LibreOffice

    QString at(const QString& relative) const { return m_work.filePath(relative); }

    // A .ppt written by LibreOffice from a generated OpenDocument deck of three slides.
    QString pptDeck()
    {
        // Only a successful conversion is kept. After a failure m_ppt is still empty, so the next
        // caller tries again.
        if (!m_ppt.isEmpty())
            return m_ppt;
        const QString folder = at(u"made-ppt"_s);
        QDir().mkpath(folder);
        const QString odp = folder + u"/Sunday.odp"_s;
        if (!writePythonZip(odp, odpDeck(3)))
            return {};
        // A profile of its own keeps this LibreOffice apart from one the user may have open. It is
        // declared before the process, so on an early return the QProcess is destroyed first and
        // the profile folder is removed after it.
        QTemporaryDir profile;
        QProcess soffice;
        soffice.start(u"soffice"_s, {u"-env:UserInstallation=%1"_s.arg(QUrl::fromLocalFile(profile.path()).toString()),
                                     u"--headless"_s, u"--convert-to"_s, u"ppt"_s, u"--outdir"_s, folder, odp});
        // False both when the program can't be started and when four minutes have passed. The
        // empty path returned then makes mixedQueue fail with its own message.
        if (!soffice.waitForFinished(240000))
            return {};
        // The output file decides, not the exit code, because a conversion can end without having
        // written anything.
        if (QFileInfo::exists(folder + u"/Sunday.ppt"_s))
            m_ppt = folder + u"/Sunday.ppt"_s;
        return m_ppt;
    }

    // The program's own four kinds, written by the program itself through an engine of
    // their own, which is gone again before the test's engine opens the library.
    void writeOwnDocuments(const QString& folder)
    {
        enginetest::resetLibrary();
        {
            // The engine lives in this inner block so that it is destroyed before the second
            // resetLibrary() below clears what it stored.
            ryx::KelvaneEngine source;
            ryx::Song song;
            song.title = u"Be Thou My Vision"_s;
            ryx::SongSection verse;
            verse.label = u"Verse 1"_s;
            verse.lines = {u"Be Thou my vision"_s, u"O Lord of my heart"_s};
            song.sections = {verse};
            // createSong returns the song as stored. The cue and the playlist package below refer
            // to it by that id.
            const ryx::Song stored = source.createSong(song);
            source.addSongCue(stored.id);
            const QString songFile = ryx::RyxDocumentIO::exportSongDocument(stored, folder);
            // The export picks the file name itself, so it is renamed to the one the queue and the
            // expected lines use. An empty path from a failed export makes the rename fail and is
            // caught here as well.
            QVERIFY(QFile::rename(songFile, folder + u"/Vision.ryxsong"_s));
            QVERIFY(ryx::RyxDocumentIO::exportPlaylistPackage(u"Evening"_s, u"st-evening"_s, QString(), {stored.id},
                                                              source, folder + u"/Evening.ryxPlaylist"_s));
            ryx::Theme theme;
            theme.id = u"theme-dark"_s;
            theme.name = u"Dark"_s;
            QVERIFY(ryx::RyxDocumentIO::exportThemePackage(theme, folder + u"/Dark.ryxTheme"_s));
            // An own library folder: the marker and one song document.
            QVERIFY(writeFile(folder + u"/OwnHome/.kelvane"_s, "Kelvane documents folder\n"));
            ryx::Song kept = stored;
            // Its own id and title make this a different song from the one in Vision.ryxsong,
            // which comes earlier in the queue. That is why OwnHome is expected to report one
            // imported song.
            kept.id = u"lib-0000beef"_s;
            kept.title = u"Kept Safe"_s;
            QVERIFY(!ryx::RyxDocumentIO::exportSongDocument(kept, folder + u"/OwnHome/Libraries/Default"_s).isEmpty());
        }
        enginetest::resetLibrary();
    }

    // Runs the queue to its end with the event loop turning. A failed check here leaves only this
    // helper, so the calling test goes on with its own comparisons.
    void waitForRun(ryx::ImportRun& run, int timeoutMs)
    {
        // The spy is in place before start(). wait() is satisfied only by a signal that comes
        // while it waits, so a finished() sent from inside start() would time out, even for an
        // empty queue.
        QSignalSpy finished(&run, &ryx::ImportRun::finished);
        run.start();
        QVERIFY(finished.wait(timeoutMs));
        QCOMPARE(finished.count(), 1);
        QVERIFY(!run.isRunning());
    }

private slots:
    // Runs once before the first test. The report lines are compared as English text, so the
    // catalogue has to be installed before any run produces one.
    void initTestCase()
    {
        enginetest::useApplicationNames();
        QVERIFY(m_work.isValid());
        QVERIFY(installEnglishCatalogue());
    }

    // Runs before each data row. The engine goes first so that it doesn't hold the library being
    // reset, and RYX_SOFFICE is cleared so that a script from one test doesn't convert the decks
    // of the next.
    void init()
    {
        m_engine.reset();
        qunsetenv("RYX_SOFFICE");
        enginetest::resetLibrary();
    }

    // Also runs after a check has ended the test early. Runs that are local to the test function
    // are already destroyed by then, so they go before the engine they point to.
    void cleanup() { m_engine.reset(); }

    // Every kind the wizard takes, in one queue, with and without a library.
    void mixedQueue_data()
    {
        QTest::addColumn<bool>("withEngine");
        QTest::newRow("engine") << true;
        QTest::newRow("no engine") << false;
    }

    // Puts 22 items into one run and checks the same result three ways: the lines, the signals
    // that carried them, and what the engine holds afterwards. The row without an engine passes a
    // null pointer to the run.
    void mixedQueue()
    {
        QFETCH(bool, withEngine);
        if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
            QSKIP("LibreOffice is not installed");
        // Both rows share m_work, so each gets its own folder. In a shared one the rename and copy
        // steps would meet the first row's files and fail, since neither overwrites.
        const QString folder = at(withEngine ? u"mixed"_s : u"mixed-bare"_s);
        writeOwnDocuments(folder);
        // A QVERIFY inside a helper returns from the helper alone, so the test has to ask whether
        // it failed and stop by itself.
        if (QTest::currentTestFailed())
            return;
        // The fixture turns one text into a verse of two lines, the text and the text with
        // "again", and a chorus of one. This gives the "2 sections, 3 lines" expected below.
        QVERIFY(writeFile(folder + u"/Grace.pro7"_s, presentation(u"Amazing grace"_s)));
        QVERIFY(writeFile(folder + u"/Vision.pro6"_s, pro6Song()));
        QVERIFY(writeFile(folder + u"/Grace.cho"_s, kChordPro));
        QVERIFY(writeFile(folder + u"/Amazing.txt"_s, kSongSelect));
        // No title, heading or footer: the expected result is one section without a label, under
        // the title "Imported Song".
        QVERIFY(writeFile(folder + u"/Notes.txt"_s, "Just a line\nAnd another\n"));
        QVERIFY(writePythonZip(folder + u"/Deck.pptx"_s,
                               pptx::deck({pptx::textSlide(u"One"_s), pptx::textSlide(u"Two"_s)})));
        const QString ppt = pptDeck();
        QVERIFY2(!ppt.isEmpty(), "LibreOffice wrote no .ppt");
        // Copied because the converted deck is made once and kept for both rows, while each queue
        // names files in its own folder.
        QVERIFY(QFile::copy(ppt, folder + u"/Sunday.ppt"_s));
        QVERIFY(writeFile(folder + u"/Talk.key"_s, "\x01\x02 no deck LibreOffice opens \xff"));
        QVERIFY(writePdf(folder + u"/Notice.pdf"_s, 2));
        QVERIFY(writePng(folder + u"/Sky.png"_s));
        QVERIFY(writeFile(folder + u"/Clip.mp4"_s, "not decoded by the import"));
        QVERIFY(writeFile(folder + u"/Hymn.mp3"_s, "not decoded by the import"));
        // This file is not queued itself. It comes in through the file URL in
        // Christmas.proPlaylist, whose only entry here is the playlist data.
        QVERIFY(writeFile(folder + u"/Carols/Silent.pro"_s, presentation(u"Silent night"_s)));
        const QByteArray christmas = playlistTreeDocument(
            {NodeWriter().name(u"Christmas"_s).entries({EntryWriter().name(u"Silent"_s).presentation(
                fileReference(u"file://"_s + folder + u"/Carols/Silent.pro"_s))})},
            1);
        QVERIFY(writeFile(folder + u"/Christmas.proPlaylist"_s, storedEntry("data", christmas)));
        writeProHome(folder + u"/ProHome"_s, 2, u"Hymn"_s);
        // The queue names the folder Blue, not the Theme file in it, and the imported theme is
        // expected to bear the folder's name.
        QVERIFY(writeFile(folder + u"/Blue/Theme"_s,
                          themeDocument({themeElement(u"Lyrics"_s, {rtfDocument({u"Sample"_s}, "\\fs120")})})));
        QVERIFY(writeFile(folder + u"/Broken.ryxsong"_s, "{ not json"));
        QVERIFY(writeFile(folder + u"/bible.xml"_s, "<bible/>"));
        QVERIFY(writeFile(folder + u"/show.json"_s, "{}"));
        // The order counts: it is the order of the expected lines, and the row without an engine
        // replaces entries by index, where 11 is Hymn.mp3, 20 is bible.xml and 21 is show.json.
        const QStringList names{u"Grace.pro7"_s,   u"Vision.pro6"_s,  u"Grace.cho"_s,      u"Amazing.txt"_s,
                                u"Notes.txt"_s,    u"Deck.pptx"_s,    u"Sunday.ppt"_s,     u"Talk.key"_s,
                                u"Notice.pdf"_s,   u"Sky.png"_s,      u"Clip.mp4"_s,       u"Hymn.mp3"_s,
                                u"Christmas.proPlaylist"_s, u"ProHome"_s, u"Blue"_s,       u"Vision.ryxsong"_s,
                                u"Evening.ryxPlaylist"_s,   u"Dark.ryxTheme"_s, u"OwnHome"_s, u"Broken.ryxsong"_s,
                                u"bible.xml"_s,    u"show.json"_s};
        QStringList queue;
        for (const QString& name : names)
            queue << folder + u'/' + name;

        QStringList before;
        if (withEngine) {
            // Built only now, because writeOwnDocuments resets the library and uses an engine of
            // its own while doing so.
            m_engine = std::make_unique<ryx::KelvaneEngine>();
            before = describe(*m_engine); // the built-in themes
        }
        ryx::ImportRun run(m_engine.get(), queue);
        // Both spies must exist before the run starts, since the first progress signal comes ahead
        // of any finished item.
        QSignalSpy items(&run, &ryx::ImportRun::itemFinished);
        QSignalSpy progress(&run, &ryx::ImportRun::progressChanged);
        waitForRun(run, 240000);

        QStringList expected;
        if (withEngine) {
            expected = {
                u"✓ Imported Grace.pro7 → Grace (2 sections, 3 lines) — Library"_s,
                u"✓ Vision.pro6 — Imported as ProPresenter cue"_s,
                u"✓ Grace.cho — Imported as song"_s,
                u"✓ Amazing.txt — Imported Amazing Grace from SongSelect."_s,
                u"✓ Notes.txt — Imported as song"_s,
                u"✓ Deck.pptx — Imported 2 slides (native)"_s,
                u"✓ Sunday.ppt — Imported 3 pages as “Sunday”"_s,
                u"⚠ Added Talk.key to Media, but no pages rendered (install LibreOffice for KEY)"_s,
                u"✓ Imported Notice.pdf → 2 pages (Media library)"_s,
                u"✓ Imported Sky.png (Media library)"_s,
                u"✓ Imported Clip.mp4 (Media library)"_s,
                u"• Skipped Hymn.mp3 — Kelvane can't import this kind of file"_s,
                u"✓ Christmas.proPlaylist → service “Christmas”: 1 new, 0 already in Library"_s,
                u"✓ ProHome → Imported 2 songs · 1 playlist into the cue plan"_s,
                u"✓ Blue → theme “Blue”"_s,
                u"✓ Vision.ryxsong — Imported “Be Thou My Vision” to the Library"_s,
                u"✓ Evening.ryxPlaylist — Imported service “Evening” · 1 song"_s,
                u"✓ Dark.ryxTheme — Imported theme “Dark”"_s,
                u"✓ OwnHome — Imported 1 song · 0 themes · 0 services from OwnHome"_s,
                u"✗ Broken.ryxsong — “Broken.ryxsong” isn't a Kelvane file."_s,
                u"• Skipped bible.xml — Kelvane can't import this kind of file"_s,
                u"• Skipped show.json — Kelvane can't import this kind of file"_s,
            };
        } else {
            // Without a library each item still gets its line. An unsupported kind is reported as
            // such even then, whereas Broken.ryxsong is skipped like the rest, without word of its
            // broken content.
            for (const QString& name : names)
                expected << u"• Skipped %1 — no library available"_s.arg(name);
            expected[11] = u"• Skipped Hymn.mp3 — Kelvane can't import this kind of file"_s;
            expected[20] = u"• Skipped bible.xml — Kelvane can't import this kind of file"_s;
            expected[21] = u"• Skipped show.json — Kelvane can't import this kind of file"_s;
        }
        QCOMPARE(run.lines(), expected);
        QCOMPARE(items.count(), expected.size());
        // The signal's index and text have to match lines() one for one, so a listener that only
        // follows the signals sees the same report.
        for (int i = 0; i < items.count(); ++i) {
            QCOMPARE(items.at(i).at(0).toInt(), i);
            QCOMPARE(items.at(i).at(1).toString(), expected.at(i));
        }
        // One signal before the first item and one after each: 22 items give 23 signals, from (0,
        // 22) to (22, 22).
        QCOMPARE(progress.count(), expected.size() + 1);
        for (int i = 0; i < progress.count(); ++i)
            QCOMPARE(progress.at(i), (QVariantList{i, int(queue.size())}));
        if (!withEngine)
            return;

        QStringList state = describe(*m_engine);
        // Takes away what the engine held before the run. The match is by text, so an imported
        // item described exactly like a built-in one would disappear too. Be Thou My Vision is
        // expected once, although both Vision.ryxsong and the Evening package carry it.
        state.removeIf([&before](const QString& line) { return before.contains(line); });
        // A ProPresenter 7 presentation goes to the library only; a ProPresenter 6 document,
        // ChordPro and text files and both decks read as cues add to the running order too;
        // the .pptx and .ppt are no media assets.
        QCOMPARE(state, (QStringList{
                            u"song “Amazing Grace” [Verse 1: Amazing grace how sweet the sound / That saved a wretch; "
                            u"Chorus: My chains are gone]"_s,
                            u"song “Be Thou My Vision” [Verse 1: Be Thou my vision / O Lord of my heart]"_s,
                            u"song “Grace” [Verse 1: Amazing grace / Amazing grace again; Chorus: Praise Him]"_s,
                            u"song “Grace” [Verse 1: Amazing grace / how sweet; Chorus: Praise Him]"_s,
                            u"song “Hymn 000” [Verse 1: Hymn line 0 / Hymn line 0 again; Chorus: Praise Him]"_s,
                            u"song “Hymn 001” [Verse 1: Hymn line 1 / Hymn line 1 again; Chorus: Praise Him]"_s,
                            u"song “Imported Song” [: Just a line / And another]"_s,
                            u"song “Kept Safe” [Verse 1: Be Thou my vision / O Lord of my heart]"_s,
                            u"song “Silent” [Verse 1: Silent night / Silent night again; Chorus: Praise Him]"_s,
                            u"song “Vision” [Verse 1: Be Thou my vision; Chorus: High King of heaven]"_s,
                            u"cue “Vision” kind 0, 2 slides"_s,
                            u"cue “Grace” kind 0, 2 slides"_s,
                            u"cue “Amazing Grace” kind 0, 2 slides"_s,
                            u"cue “Imported Song” kind 0, 1 slides"_s,
                            u"cue “Deck” kind 6, 2 slides"_s,
                            u"cue “Sunday” kind 6, 3 slides"_s,
                            u"cue “Silent” kind 0, 2 slides"_s,
                            u"cue “Hymn 000” kind 0, 2 slides"_s,
                            u"cue “Hymn 001” kind 0, 2 slides"_s,
                            u"cue “Be Thou My Vision” kind 0, 1 slides"_s,
                            u"asset Talk.key slides, 0 pages"_s,
                            u"asset Notice.pdf slides, 2 pages"_s,
                            u"asset Sky.png photo, 0 pages"_s,
                            u"asset Clip.mp4 video, 0 pages"_s,
                            u"theme “Blue”"_s,
                            u"theme “Dark”"_s,
                            u"service “Christmas”"_s,
                            u"service “Hymn”"_s,
                            u"service “Evening”"_s,
                        }));
    }

    // A generated library of 500 presentations and 200 MB of media beside single files:
    // no queued file is read or copied on the GUI thread, the event loop runs while a read
    // is held, and the engine ends as the blocking entry points leave it.
    void staysResponsive()
    {
        const QString folder = at(u"generated"_s);
        writeProHome(folder + u"/Big"_s, 500, u"Song"_s);
        if (QTest::currentTestFailed())
            return;
        QStringList clips;
        for (int i = 0; i < 4; ++i) {
            clips << folder + u"/clip%1.mp4"_s.arg(i);
            // Four clips of 50 MB make the 200 MB of media. Each has its own name, by which its
            // asset is found again later.
            QVERIFY(sparseFile(clips.last(), 50 * 1024 * 1024));
        }
        ryx::Song own;
        own.title = u"Own Song"_s;
        ryx::SongSection verse;
        verse.label = u"Verse 1"_s;
        verse.lines = {u"Our own words"_s};
        own.sections = {verse};
        const QString ownSong = ryx::RyxDocumentIO::exportSongDocument(own, folder);
        QVERIFY(!ownSong.isEmpty());
        // The file whose read will be held. It stands seventh in the queue, behind the library
        // folder, the four clips and the own song, and one more file follows it.
        const QString held = folder + u"/One.pro7"_s;
        QVERIFY(writeFile(held, presentation(u"Held a while"_s)));
        QVERIFY(writeFile(folder + u"/Two.cho"_s, kChordPro));
        const QStringList queue = QStringList{folder + u"/Big"_s} + clips
                                  + QStringList{ownSong, held, folder + u"/Two.cho"_s};

        m_engine = std::make_unique<ryx::KelvaneEngine>();
        const QStringList before = describe(*m_engine);
        ryx::ImportRun run(m_engine.get(), queue);
        // Shared, so that the test can still look at the recorded threads after handing the object
        // to the run. It has to be set before start() for the file work to go through it.
        const auto files = std::make_shared<ThreadRecordingFileOps>();
        run.setFileOps(files);
        // Guards readThreads and readsOf, which the hook fills on a worker thread and the test
        // reads later.
        QMutex mutex;
        QSet<QThread*> readThreads;
        QHash<QString, int> readsOf;
        // Atomic because the worker sets it while the GUI thread polls it.
        std::atomic_bool reached = false;
        // Starts at zero, so acquire() in the hook blocks the worker until the test calls
        // release().
        QSemaphore gate;
        run.setReadHook([&](const QString& path) {
            int seen = 0;
            {
                // The lock ends with this inner block, so the worker doesn't keep the mutex while
                // it waits at the gate.
                QMutexLocker lock(&mutex);
                readThreads.insert(QThread::currentThread());
                seen = ++readsOf[path];
            }
            // The first call sorts the queue; the second is the item's own read half.
            if (path == held && seen == 2) {
                reached = true;
                gate.acquire();
            }
        });
        QSignalSpy finished(&run, &ryx::ImportRun::finished);
        run.start();
        // Polls with the event loop running. The six items before the held one have to be finished
        // first, 500 presentations and 200 MB of copies among them, hence the long limit.
        QTRY_VERIFY_WITH_TIMEOUT(reached.load(), 120000);
        bool posted = false;
        bool timedOut = false;
        // A queued call and a zero timer both need a turn of the event loop. Since the worker
        // stands at the gate meanwhile, their arrival shows that the GUI thread isn't waiting for
        // the read.
        QMetaObject::invokeMethod(this, [&posted] { posted = true; }, Qt::QueuedConnection);
        QTimer::singleShot(0, this, [&timedOut] { timedOut = true; });
        QTRY_VERIFY(posted && timedOut);
        // Still running with six lines: the held item can't have a line until its read is let go,
        // and the one behind it doesn't overtake it.
        QVERIFY(run.isRunning());
        QCOMPARE(run.lines().size(), 6); // the library, the clips and the own song
        gate.release();
        QVERIFY(finished.wait(120000));

        {
            QMutexLocker lock(&mutex);
            QVERIFY(!readThreads.contains(QThread::currentThread()));
            // The hook saw each of the eight queued paths, counted by distinct path, so the thread
            // check above covers the whole queue.
            QCOMPARE(readsOf.size(), queue.size());
        }
        {
            QMutexLocker lock(&files->mutex);
            // Without this the next check would also pass if the run had not used the file
            // operations at all.
            QVERIFY(files->calls > 0);
            QVERIFY(!files->threads.contains(QThread::currentThread()));
        }
        QStringList state = describe(*m_engine);
        state.removeIf([&before](const QString& line) { return before.contains(line); });
        QCOMPARE(state.filter(u"asset clip"_s).size(), 4);
        for (const QString& clip : clips) {
            // Looks the asset up by file name, because the URL is just what is expected to differ
            // from the source.
            const auto copied = std::find_if(m_engine->mediaLibrary.assets.cbegin(), m_engine->mediaLibrary.assets.cend(),
                                             [&clip](const ryx::MediaAsset& asset) {
                                                 return asset.name == QFileInfo(clip).fileName();
                                             });
            QVERIFY(copied != m_engine->mediaLibrary.assets.cend());
            QVERIFY2(copied->url != clip, "a managed copy"); // prefs/manageMedia is on by default
            // Equal size shows that the copy has the full 50 MB and not only the few bytes written
            // at the start.
            QCOMPARE(QFileInfo(copied->url).size(), QFileInfo(clip).size());
        }
        const QStringList lines = run.lines();

        // The same queue through the blocking entry points, on a fresh library.
        m_engine.reset();
        // The library is reset with no engine alive, so the second pass starts from the same state
        // as the first and the earlier baseline fits both.
        enginetest::resetLibrary();
        m_engine = std::make_unique<ryx::KelvaneEngine>();
        ryx::KelvaneEngine& engine = *m_engine;
        // The clips may go in ahead of the folder although the queue has them after it: describe()
        // lists songs, cues and assets in separate groups. The lines in direct are still put
        // together in queue order.
        engine.addMediaFiles(clips);
        QStringList direct;
        bool changed = false;
        const QString summary = ryx::propresenter::importLibraryFolder(engine, folder + u"/Big"_s, changed);
        QVERIFY(changed);
        direct << u"✓ Big → "_s + summary;
        for (const QString& clip : clips)
            direct << u"✓ Imported %1 (Media library)"_s.arg(QFileInfo(clip).fileName());
        QString message;
        QVERIFY(ryx::RyxDocumentIO::importSongFile(ownSong, engine, &message));
        direct << u"✓ %1 — %2"_s.arg(QFileInfo(ownSong).fileName(), message);
        // The steps for a single presentation: read it, turn it into a song, store it. No cue is
        // added, which is why the line ends in "Library" only.
        const ryx::Song song =
            engine.createSong(ryx::propresenter::songFromPresentation(ryx::propresenter::readPresentationFile(held, 2)));
        direct << u"✓ Imported One.pro7 → %1 (2 sections, 3 lines) — Library"_s.arg(song.title);
        direct << u"✓ Two.cho — "_s + ryx::SongFileImport::importLyricsFile(engine, folder + u"/Two.cho"_s).message;
        QCOMPARE(lines, direct);
        QStringList directState = describe(engine);
        directState.removeIf([&before](const QString& line) { return before.contains(line); });
        QCOMPARE(state, directState);
        // Guards against both ways having lost the same songs. The text matches "Song 000" to
        // "Song 499" but not "Own Song", where another word follows the quotation mark.
        QCOMPARE(state.filter(u"song “Song "_s).size(), 500);
    }

    // Closing the wizard during a .ppt whose LibreOffice stand-in sleeps: the stand-in's
    // whole group goes, and nothing of the queue reaches the engine.
    void cancelDuringConversion_data()
    {
        QTest::addColumn<bool>("deleteRun");
        QTest::newRow("cancel") << false;
        QTest::newRow("run deleted") << true;
    }

    // Starts a run whose first item hangs in the conversion, stops it there, and checks that no
    // process, line, signal, engine change or temporary folder is left from it.
    void cancelDuringConversion()
    {
        QFETCH(bool, deleteRun);
        const QString folder = at(deleteRun ? u"cancel-deleted"_s : u"cancel"_s);
        const QString log = folder + u"/log"_s;
        QVERIFY(QDir().mkpath(log));
        // The shell writes its own process id, starts one sleep in the background and waits in
        // another. Ending the shell alone would leave the sleeps behind, which the group check
        // below would notice.
        const QString script = writeScript(folder + u"/soffice"_s, R"(
echo $$ > ")" + log.toUtf8() + R"(/pid"
sleep 60 &
sleep 60
)");
        // Has to be set before the run starts its conversion. init() removes it again before the
        // next row.
        qputenv("RYX_SOFFICE", script.toLocal8Bit());
        QVERIFY(writeFile(folder + u"/Sunday.ppt"_s, "a deck only LibreOffice reads"));
        QVERIFY(writeFile(folder + u"/Carols/Silent.pro"_s, presentation(u"Silent night"_s)));
        const QByteArray christmas = playlistTreeDocument(
            {NodeWriter().name(u"Christmas"_s).entries({EntryWriter().name(u"Silent"_s).presentation(
                fileReference(u"file://"_s + folder + u"/Carols/Silent.pro"_s))})},
            1);
        // Queued behind the deck, as is Grace.pro, so that there is work left which must not reach
        // the engine once the run is cancelled.
        QVERIFY(writeFile(folder + u"/Christmas.proPlaylist"_s, storedEntry("data", christmas)));
        QVERIFY(writeFile(folder + u"/Grace.pro"_s, presentation(u"Amazing grace"_s)));
        const QStringList temporaries = temporaryPlaylistFolders();

        m_engine = std::make_unique<ryx::KelvaneEngine>();
        const QStringList before = describe(*m_engine);
        // Held by pointer so that one row can delete the run in the middle of its work.
        auto run = std::make_unique<ryx::ImportRun>(
            m_engine.get(),
            QStringList{folder + u"/Sunday.ppt"_s, folder + u"/Christmas.proPlaylist"_s, folder + u"/Grace.pro"_s});
        QSignalSpy items(run.get(), &ryx::ImportRun::itemFinished);
        QSignalSpy finished(run.get(), &ryx::ImportRun::finished);
        run->start();
        // The script writes this file as its first step, so once it exists the conversion is known
        // to be under way.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(log + u"/pid"_s), 30000);
        const qint64 group = readAll(log + u"/pid"_s).trimmed().toLongLong();
        // An empty or unreadable file gives 0 here, which would make the check on the group's
        // members meaningless. The id is used as a group id, so the script is expected to lead a
        // process group of its own.
        QVERIFY(group > 1);
        if (deleteRun) {
            run.reset();
        } else {
            run->cancel();
            // Checked straight after the call with no event loop turn between: cancel() has to
            // change both states at once.
            QVERIFY(run->isCancelled());
            QVERIFY(!run->isRunning());
        }
        // Ten seconds is well below the sixty the sleeps take, so the group can't become empty
        // just because they ran out.
        QTRY_COMPARE_WITH_TIMEOUT(groupMembers(group), QStringList(), 10000);
        // Whatever the worker still posts arrives within a few turns; none may apply.
        QTest::qWait(200);
        QCOMPARE(items.count(), 0);
        // A cancelled run ends without finished(), so code that waits for that signal alone would
        // not hear of a cancel.
        QCOMPARE(finished.count(), 0);
        // The pointer is null in the row that deleted the run, so its lines can be asked for only
        // in the other one.
        if (run)
            QCOMPARE(run->lines(), QStringList());
        QCOMPARE(describe(*m_engine), before);
        QCOMPARE(temporaryPlaylistFolders(), temporaries);
    }

    // A deck's line waits for its conversion on the media library's worker: a slow one
    // still gets its pages, and "no pages rendered" means that none came, with or without
    // managed copies.
    void deckLineWaitsForConversion_data()
    {
        QTest::addColumn<bool>("manageMedia");
        QTest::newRow("managed copies") << true;
        QTest::newRow("files where they are") << false;
    }

    // The second of delay makes each conversion outlast the step that adds the deck. A line
    // written without waiting would report the .odp without its two pages.
    void deckLineWaitsForConversion()
    {
        QFETCH(bool, manageMedia);
        const QString folder = at(manageMedia ? u"slow-managed"_s : u"slow-in-place"_s);
        const QString pdf = folder + u"/converted.pdf"_s;
        QVERIFY(writePdf(pdf, 2));
        // The last two arguments are the output folder and the deck; a .key gives no PDF.
        const QByteArray body = "while [ $# -gt 2 ]; do shift; done\nsleep 1\ncase \"$2\" in *.key) exit 0;; esac\n"
                                "base=$(basename \"$2\")\ncp \""
                                + pdf.toUtf8() + "\" \"$1/${base%.*}.pdf\"\n";
        qputenv("RYX_SOFFICE", writeScript(folder + u"/soffice"_s, body).toLocal8Bit());
        QVERIFY(writeFile(folder + u"/Slow.odp"_s, "the stand-in reads no deck"));
        QVERIFY(writeFile(folder + u"/Talk.key"_s, "no deck"));
        QVERIFY(writePng(folder + u"/Sky.png"_s));
        // Stored before the engine is built, so that the setting is in place whenever the engine
        // reads it.
        QSettings().setValue(u"prefs/manageMedia"_s, manageMedia);

        m_engine = std::make_unique<ryx::KelvaneEngine>();
        ryx::ImportRun run(m_engine.get(),
                           {folder + u"/Slow.odp"_s, folder + u"/Talk.key"_s, folder + u"/Sky.png"_s});
        waitForRun(run, 60000);
        // Sky.png needs no conversion and still comes last, because the lines keep the queue's
        // order however long a deck takes.
        QCOMPARE(run.lines(),
                 (QStringList{u"✓ Imported Slow.odp → 2 pages (Media library)"_s,
                              u"⚠ Added Talk.key to Media, but no pages rendered (install LibreOffice for KEY)"_s,
                              u"✓ Imported Sky.png (Media library)"_s}));
        // With managed copies no asset may point into the source folder, and without them each one
        // must.
        for (const ryx::MediaAsset& asset : m_engine->mediaLibrary.assets)
            QCOMPARE(asset.url.startsWith(folder + u'/'), !manageMedia);
    }

    // The media library tells when a deck's conversion has ended, with pages or without,
    // and the pages are in the asset by then.
    void deckConversionEnds()
    {
        const QString folder = at(u"decks"_s);
        QVERIFY(writePdf(folder + u"/Good.pdf"_s, 3));
        QVERIFY(writeFile(folder + u"/Broken.pdf"_s, "\x01 not a PDF"));
        m_engine = std::make_unique<ryx::KelvaneEngine>();
        QHash<QString, int> pagesWhenEnded;
        // Connected before the files are added, so that an early end isn't missed. The page count
        // is taken inside the handler, which proves that the pages are in the asset when the
        // signal comes and not just some time after it.
        connect(m_engine.get(), &ryx::KelvaneEngine::deckConversionEnded, this, [this, &pagesWhenEnded](const QString& id) {
            QVERIFY(!m_engine->isDeckConversionPending(id));
            pagesWhenEnded.insert(id, int(m_engine->mediaAssetById(id)->slidePaths.size()));
        });
        const QStringList ids = m_engine->addMediaFiles({folder + u"/Good.pdf"_s, folder + u"/Broken.pdf"_s});
        QCOMPARE(ids.size(), 2);
        // Both decks have to be pending as soon as addMediaFiles returns, even the broken one,
        // whose failure shows only when its conversion ends.
        QVERIFY(m_engine->isDeckConversionPending(ids.at(0)));
        QVERIFY(m_engine->isDeckConversionPending(ids.at(1)));
        // The hash is keyed by asset id, so a size of two means that both decks have ended.
        QTRY_COMPARE_WITH_TIMEOUT(pagesWhenEnded.size(), 2, 60000);
        QCOMPARE(pagesWhenEnded.value(ids.at(0)), 3);
        // value() would also give 0 for an id that isn't in the hash. The size check above is what
        // makes this mean "ended without pages".
        QCOMPARE(pagesWhenEnded.value(ids.at(1)), 0);
        // An unknown id counts as not pending, so a caller may ask without first checking that the
        // asset exists.
        QVERIFY(!m_engine->isDeckConversionPending(u"no such asset"_s));
    }

    // An empty queue is a regular run: it still reports through the event loop, gives one line,
    // and follows the rule of one progress signal more than there are items, here the single (0,
    // 0).
    void emptyQueue()
    {
        m_engine = std::make_unique<ryx::KelvaneEngine>();
        ryx::ImportRun run(m_engine.get(), {});
        QSignalSpy progress(&run, &ryx::ImportRun::progressChanged);
        waitForRun(run, 5000);
        QCOMPARE(run.lines(), QStringList{u"Nothing to import."_s});
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.at(0), (QVariantList{0, 0}));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included below, after
// the definition, for its slots to be found.
QTEST_MAIN(TestImportRun)
#include "tst_importrun.moc"
