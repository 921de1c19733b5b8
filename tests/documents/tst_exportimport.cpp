// Exporting to own documents and importing them back, on a real store in the test's home:
// playlist packages, theme packages, song documents and whole library folders.
#include "PackageFiles.h"
#include "common/ProgramCatalogue.h"

#include "documentio/RyxDocumentIO.h"
#include "documents/CueExchange.h"
#include "documents/packages/DocumentEnvelope.h"
#include "documents/packages/DocumentJson.h"
#include "documents/packages/DocumentsFolder.h"
#include "documents/packages/ExportText.h"
#include "engine/EngineTestSupport.h"
#include "engine/KelvaneEngine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace packagetest;

namespace {

// Exports songs, services and themes through RyxDocumentIO, imports the files into an engine and
// compares what arrives with what was sent. The service tests export from an engine in a block of
// its own, reset the library and then import into a fresh engine, so whatever it holds has come
// out of the package. Python and unzip look into the packages as well, which catches a mistake the
// exporter and importer would share. The helpers up here build songs and cues with known contents
// and flatten them into string lists for comparing. init() and cleanup() give each test an empty
// library and check that no staging folders are left.
Song arrangedSong()
{
    Song result = song(u"song-arranged"_s, u"Arranged"_s, {u"Verse line"_s});
    SongSection chorus;
    chorus.id = u"c"_s;
    chorus.label = u"Chorus"_s;
    chorus.lines = {u"Chorus line"_s};
    result.sections.append(chorus);
    // Both ids occur twice, so this order can't be rebuilt from the list of sections. An export
    // that lost it would show up in songShape().
    result.arrangement = {u"v1"_s, u"c"_s, u"v1"_s, u"c"_s};
    result.artist = u"Writer"_s;
    result.ccli = u"12345"_s;
    return result;
}

Cue scriptureCue()
{
    Cue cue;
    cue.id = u"cue-scripture"_s;
    // The colon can't stay in the name of the song file: the package holds "John 3-16.ryxsong"
    // while the item's name keeps the colon.
    cue.title = u"John 3:16"_s;
    cue.kind = CueKind::Scripture;
    Slide slide;
    slide.kind = SlideKind::Scripture;
    slide.reference = u"John 3:16"_s;
    slide.translation = u"LIC"_s;
    // Makes the export replace the verse. serviceRoundTrip() then looks for "LIC" in the
    // replacement and for "loved" to be gone.
    slide.isLicensed = true;
    slide.verses = {u"For God so loved the world"_s};
    cue.slides = {slide};
    return cue;
}

// The picture may be a plain path or a file URL; equalSizedPicturesStayApart() uses both. The
// image has to stay the first slide, because the tests read the source from slides.first().
Cue pictureCue(const QString& id, const QString& picture)
{
    Cue cue;
    cue.id = id;
    cue.title = u"Welcome"_s;
    cue.kind = CueKind::Custom;
    Slide slide;
    slide.kind = SlideKind::Image;
    slide.source = picture;
    Slide text;
    text.lines = {u"Welcome, all"_s};
    cue.slides = {slide, text};
    return cue;
}

// Flattens a song into texts, one per detail and one per section such as "c|Chorus|Chorus line",
// so a failed QCOMPARE names the index that differs. The revision isn't in it, as it counts saves
// in a library and says nothing about the contents.
QStringList songShape(const Song& song)
{
    QStringList shape{song.id, song.title, song.artist, song.ccli, song.copyright, song.sectionOrder().join(u',')};
    for (const SongSection& section : song.sections)
        shape.append(section.id + u'|' + section.label + u'|' + section.lines.join(u'/'));
    return shape;
}

// Takes only the file name of a slide's source, because an import moves pictures to the media
// folder and the paths differ on purpose.
QStringList cueShape(const Cue& cue)
{
    QStringList shape{cue.id, cue.title, QString::number(int(cue.kind)), cue.operatorNote};
    for (const Slide& slide : cue.slides)
        shape.append(u"%1|%2|%3|%4|%5"_s.arg(int(slide.kind))
                         .arg(slide.lines.join(u'/'), slide.verses.join(u'/'), slide.reference,
                              QFileInfo(slide.source).fileName()));
    return shape;
}

// The package's "data.json" and every song document in it, read by Python's zipfile and
// json modules: "name: kind/name" lines of the items and the song files it holds.
QStringList pythonView(const QString& zip)
{
    // testzip() reads the entries and checks their checksums, giving None when they are fine. A
    // failed assert ends Python with a nonzero code. An item without a file, such as a header,
    // prints "-" in its place.
    const char* script = R"(
import json, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    assert z.testzip() is None
    data = json.loads(z.read('data.json'))
    print(data['format'], data['name'])
    for item in data['items']:
        print(item['kind'], item['name'], item.get('file', '-'))
    for name in sorted(z.namelist()):
        if name.startswith('Songs/'):
            assert json.loads(z.read(name))['format'] == 'ryx.song'
        print('entry', name)
)";
    QByteArray output;
    // The single line returned here matches no expected list, so a failing script shows up in the
    // caller's QCOMPARE.
    if (python(QString::fromLatin1(script), {zip}, &output) != 0)
        return {u"python failed"_s};
    return QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts);
}

// Gives the exit code of "unzip -t", where 0 means it found no errors in the archive, or -1 if
// unzip crashed. It doesn't unpack anything.
int unzipTest(const QString& zip)
{
    QProcess process;
    process.start(u"unzip"_s, {u"-t"_s, u"-qq"_s, zip});
    process.waitForFinished(60000);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

// Qt Test calls initTestCase() once, and init() and cleanup() around each test function, for a
// table around each row. Files written straight into m_tmp stay there until the test program ends,
// so tests that need their own files use different names.
class ExportImportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void serviceRoundTrip();
    void headersFollowNotes();
    void equalSizedPicturesStayApart();
    void failuresLeaveNoStaging();
    void themeRoundTrip();
    void songDocumentImports_data();
    void songDocumentImports();
    void songImportKeepsLibraryDetails();
    void songExportClearsOnlyItsOwnOlderFile();
    void missingMediaIsCounted();
    void libraryFolderImport();
    void countedNouns();
    void redactsOnlyLicensedVerses();

private:
    // A subfolder apart from the tests' own files, so that anything found in it after a test was
    // put there by the code being tested.
    QString tmp() const { return m_tmp.filePath(u"tmp"_s); }
    QTemporaryDir m_tmp;
};

void ExportImportTest::initTestCase()
{
    enginetest::useApplicationNames();
    // Qt takes its temporary folder from TMPDIR on Unix. Pointing it at tmp() makes staging
    // folders land where cleanup() looks for them, so it has to be set ahead of the first export.
    qputenv("TMPDIR", QFile::encodeName(tmp()));
    // Messages are compared as whole English texts, with "1 song" and "5 songs" told apart, so the
    // wording has to be installed first.
    QVERIFY(installEnglishCatalogue());
}

void ExportImportTest::init()
{
    enginetest::resetLibrary();
    // cleanup() removes this folder, so it has to be made again for each test.
    QDir().mkpath(tmp());
    // Media left from an earlier test or run could already hold a name such as "x.jpg" and shift
    // the numbered names the tests expect.
    QDir(documentsRoot()).removeRecursively();
}

void ExportImportTest::cleanup()
{
    // Has to look before the next line deletes the evidence.
    QCOMPARE(stagingLeftIn(tmp()), QStringList());
    QDir(tmp()).removeRecursively();
}

void ExportImportTest::serviceRoundTrip()
{
    const QString picture = m_tmp.filePath(u"media/welcome.png"_s);
    QVERIFY(writeFile(picture, "png bytes"));
    const QString target = m_tmp.filePath(u"Sunday.ryxPlaylist"_s);
    // Declared outside the block, because these copies are compared after the exporting engine is
    // gone.
    QList<Song> songs;
    QList<Cue> cues;
    {
        KelvaneEngine engine;
        engine.upsertSong(song(u"song-a"_s, u"Alpha"_s, {u"A one"_s, u"A two"_s}));
        engine.upsertSong(song(u"song-b"_s, u"Beta"_s, {u"B one"_s}));
        engine.upsertSong(arrangedSong());
        // The three song cues go in first, which puts the scripture cue at index 3 and the picture
        // cue at index 4. The checks after the import use those numbers.
        for (const Song& s : std::as_const(engine.songs))
            engine.addSongCue(s.id);
        engine.appendCue(scriptureCue());
        engine.appendCue(pictureCue(u"cue-picture"_s, picture));
        // The exporter is handed cue ids, not song ids, and their order is the order of the items
        // in the package.
        QStringList ids;
        for (const Cue& cue : std::as_const(engine.runningOrder))
            ids.append(cue.id);
        QString error;
        QVERIFY2(RyxDocumentIO::exportPlaylistPackage(u"Sunday"_s, u"st-sunday"_s, u"Exported from Kelvane"_s, ids,
                                                      engine, target, &error),
                 qPrintable(error));
        songs = engine.songs;
        cues = engine.runningOrder;
    }
    QCOMPARE(unzipTest(target), 0);
    // Scripture and picture cues are listed as songs too, with a song document each. The entries
    // come sorted by character code, capitals first, which puts "data.json" last.
    QCOMPARE(pythonView(target), (QStringList{
        u"ryx.playlist Sunday"_s, u"song Alpha Songs/Alpha.ryxsong"_s, u"song Beta Songs/Beta.ryxsong"_s,
        u"song Arranged Songs/Arranged.ryxsong"_s, u"song John 3:16 Songs/John 3-16.ryxsong"_s,
        u"song Welcome Songs/Welcome.ryxsong"_s, u"entry Media/welcome.png"_s, u"entry Songs/Alpha.ryxsong"_s,
        u"entry Songs/Arranged.ryxsong"_s, u"entry Songs/Beta.ryxsong"_s, u"entry Songs/John 3-16.ryxsong"_s,
        u"entry Songs/Welcome.ryxsong"_s, u"entry data.json"_s}));

    // Without this the fresh engine would find the exported songs in the store, and the import
    // would prove nothing.
    enginetest::resetLibrary();
    KelvaneEngine fresh;
    QVERIFY(fresh.songs.isEmpty());
    QString message;
    QString templateId;
    QVERIFY(RyxDocumentIO::importPlaylistFile(target, fresh, &message, &templateId));
    // The five counts the service's items. Three of them are library songs, and all five end up in
    // the running order.
    QCOMPARE(message, u"Imported service “Sunday” · 5 songs"_s);
    QCOMPARE(templateId, u"st-sunday"_s);

    QCOMPARE(fresh.songs.size(), 3);
    for (int i = 0; i < songs.size(); ++i)
        QCOMPARE(songShape(fresh.songs.at(i)), songShape(songs.at(i)));
    QCOMPARE(fresh.runningOrder.size(), cues.size());
    const QString assets = documentsSubfolder(MediaAssetsFolder, documentsRoot());
    for (int i = 0; i < cues.size(); ++i) {
        Cue expected = cues.at(i);
        // The scripture slides can't come back as they were sent, so the expected cue gets the
        // same redaction.
        if (expected.kind == CueKind::Scripture)
            expected.slides = redactLicensedScripture(expected.slides);
        QCOMPARE(cueShape(fresh.runningOrder.at(i)), cueShape(expected));
    }
    const Slide& verse = fresh.runningOrder.at(3).slides.first();
    QCOMPARE(verse.verses.size(), 1);
    // The loop above used the redaction function for its expectation and would miss a mistake in
    // it. These checks look at the text itself: a bracketed note naming the translation, with none
    // of the verse.
    QVERIFY(verse.verses.first().startsWith(u'[') && verse.verses.first().contains(u"LIC"_s));
    QVERIFY(!verse.verses.first().contains(u"loved"_s));
    // The slide must point at the copy in the media folder, not at the picture it was exported
    // from.
    QCOMPARE(fresh.runningOrder.at(4).slides.first().source, assets + u"/welcome.png"_s);
    QCOMPARE(readFile(assets + u"/welcome.png"_s), "png bytes"_ba);
    QCOMPARE(fresh.serviceTemplates.size(), 1);
    QCOMPARE(fresh.serviceTemplates.first().name, u"Sunday"_s);
    QStringList cueIds;
    for (const Cue& cue : std::as_const(cues))
        cueIds.append(cue.id);
    // Cues keep their ids through the package. The template refers to them by id, so new ids would
    // leave it pointing at nothing.
    QCOMPARE(fresh.serviceTemplates.first().cueIDs, cueIds);

    // The same package again: nothing new but the template, replaced.
    QVERIFY(RyxDocumentIO::importPlaylistFile(target, fresh, &message));
    QCOMPARE(fresh.runningOrder.size(), 5);
    QCOMPARE(fresh.songs.size(), 3);
    QCOMPARE(fresh.serviceTemplates.size(), 1);
    // The picture is already there with the same bytes and is used again, so no "welcome 2.png"
    // appears.
    QCOMPARE(filesBelow(assets).keys(), QStringList{u"welcome.png"_s});

    // The store has it all after a restart.
    KelvaneEngine restarted;
    // The first engine is still alive here, so the import must have been written to the store
    // already and not wait for the engine to close.
    QCOMPARE(restarted.runningOrder.size(), 5);
    QCOMPARE(restarted.songs.size(), 3);
}

void ExportImportTest::headersFollowNotes()
{
    const QString target = m_tmp.filePath(u"Notes.ryxPlaylist"_s);
    {
        KelvaneEngine engine;
        // A header is written when a cue has a note that differs from the header in force. A,
        // empty, A, B therefore gives two headers: A before the first cue and B before the fourth.
        const QStringList notes{u"A"_s, QString(), u"A"_s, u"B"_s};
        // An id the running order doesn't know is skipped without failing the export.
        QStringList ids{u"not-in-the-running-order"_s};
        for (int i = 0; i < notes.size(); ++i) {
            Cue cue = enginetest::namedCue(i, 1);
            cue.title = u"Same: title"_s; // one safe name for all
            cue.operatorNote = notes.at(i);
            engine.appendCue(cue);
            ids.append(engine.runningOrder.last().id);
        }
        QVERIFY(RyxDocumentIO::exportPlaylistPackage(u"Notes"_s, QString(), QString(), ids, engine, target));
    }
    // The first seven lines are the heading, two headers and four songs; the zip entries after
    // them aren't of interest here. The equal titles give one file name, which is numbered from 2
    // on.
    QCOMPARE(pythonView(target).mid(0, 7), (QStringList{
        u"ryx.playlist Notes"_s, u"header A -"_s, u"song Same: title Songs/Same- title.ryxsong"_s,
        u"song Same: title Songs/Same- title 2.ryxsong"_s, u"song Same: title Songs/Same- title 3.ryxsong"_s,
        u"header B -"_s, u"song Same: title Songs/Same- title 4.ryxsong"_s}));

    enginetest::resetLibrary();
    KelvaneEngine fresh;
    QString templateId;
    // The message may be null. The package was exported with an empty id, so the import has to
    // find an id for the template itself.
    QVERIFY(RyxDocumentIO::importPlaylistFile(target, fresh, nullptr, &templateId));
    QVERIFY(!templateId.isEmpty());
    QStringList notes;
    QStringList lines;
    for (const Cue& cue : std::as_const(fresh.runningOrder)) {
        notes.append(cue.operatorNote);
        lines.append(cue.slides.first().lines.first());
    }
    // A cue without its own note takes the header before it.
    QCOMPARE(notes, (QStringList{u"A"_s, u"A"_s, u"A"_s, u"B"_s}));
    // The texts carry the cue's number: "c2s0" is slide 0 of cue 2. With four equal titles, this
    // shows that no item was given another one's file.
    QCOMPARE(lines, (QStringList{u"c0s0"_s, u"c1s0"_s, u"c2s0"_s, u"c3s0"_s}));

    // Only unknown ids: a package with no items, and an import that finds no songs.
    const QString empty = m_tmp.filePath(u"Empty.ryxPlaylist"_s);
    QVERIFY(RyxDocumentIO::exportPlaylistPackage(u"Empty"_s, QString(), QString(), {u"nope"_s}, fresh, empty));
    QCOMPARE(pythonView(empty), (QStringList{u"ryx.playlist Empty"_s, u"entry data.json"_s}));
    QString message;
    // An empty service isn't a failure: the import returns true, and the message alone tells that
    // nothing came in.
    QVERIFY(RyxDocumentIO::importPlaylistFile(empty, fresh, &message));
    QCOMPARE(message, u"“Empty” has no songs Kelvane could read"_s);
}

void ExportImportTest::equalSizedPicturesStayApart()
{
    // Same name and same size but other bytes, so neither name nor size is enough to treat the two
    // pictures as one.
    QVERIFY(writeFile(m_tmp.filePath(u"one/x.jpg"_s), "1111"));
    QVERIFY(writeFile(m_tmp.filePath(u"two/x.jpg"_s), "2222"));
    const QString target = m_tmp.filePath(u"Pictures.ryxPlaylist"_s);
    {
        KelvaneEngine engine;
        engine.appendCue(pictureCue(u"p1"_s, m_tmp.filePath(u"one/x.jpg"_s)));
        // The second picture is given as a file URL, which the exporter has to resolve like a
        // path.
        engine.appendCue(pictureCue(u"p2"_s, QUrl::fromLocalFile(m_tmp.filePath(u"two/x.jpg"_s)).toString()));
        QVERIFY(RyxDocumentIO::exportPlaylistPackage(u"Pictures"_s, u"st-p"_s, QString(), {u"p1"_s, u"p2"_s}, engine,
                                                     target));
    }
    enginetest::resetLibrary();
    KelvaneEngine fresh;
    QVERIFY(RyxDocumentIO::importPlaylistFile(target, fresh));
    // The second import must recognise both pictures by their contents. Otherwise the folder would
    // gain further numbered copies.
    QVERIFY(RyxDocumentIO::importPlaylistFile(target, fresh));
    const QString assets = documentsSubfolder(MediaAssetsFolder, documentsRoot());
    QCOMPARE(filesBelow(assets), (QMap<QString, QByteArray>{{u"x.jpg"_s, "1111"_ba}, {u"x 2.jpg"_s, "2222"_ba}}));
    QCOMPARE(readFile(fresh.cueById(u"p1"_s)->slides.first().source), "1111"_ba);
    // toLocalFile() gives empty text for a plain path, so this also checks that a source given as
    // a URL is a URL again after the import. The first picture's source is read as a plain path
    // above.
    QCOMPARE(QUrl(fresh.cueById(u"p2"_s)->slides.first().source).toLocalFile(), assets + u"/x 2.jpg"_s);
}

void ExportImportTest::failuresLeaveNoStaging()
{
    KelvaneEngine engine;
    engine.appendCue(enginetest::namedCue(1, 1));
    QString error;
    // The parent folder doesn't exist and the export doesn't create it, so writing the package has
    // to fail.
    const QString unwritable = m_tmp.filePath(u"no/such/folder/x.ryxPlaylist"_s);
    QVERIFY(!RyxDocumentIO::exportPlaylistPackage(u"X"_s, QString(), QString(), {engine.runningOrder.first().id},
                                                  engine, unwritable, &error));
    QVERIFY2(error.startsWith(u"Couldn't read or write the package: "_s), qPrintable(error));
    QVERIFY(!RyxDocumentIO::exportThemePackage(Theme(), unwritable, &error));
    QVERIFY(error.startsWith(u"Couldn't read or write the package: "_s));
    // cleanup() makes the same check at the end, but here it covers the two failed exports by
    // themselves.
    QCOMPARE(stagingLeftIn(tmp()), QStringList());

    QVERIFY(RyxDocumentIO::exportThemePackage(Theme(), m_tmp.filePath(u"ok.ryxTheme"_s), &error));

    const QString broken = m_tmp.filePath(u"broken.ryxTheme"_s);
    // Starts with the signature of a zip file and then breaks off. It is therefore reported as a
    // package that can't be read, not as a foreign file.
    QVERIFY(writeFile(broken, "PK\3\4 not really"));
    QString message;
    QVERIFY(!RyxDocumentIO::importThemeFile(broken, engine, &message));
    QVERIFY(message.startsWith(u"Couldn't read or write the package: "_s));
    QVERIFY(!RyxDocumentIO::importPlaylistFile(broken, engine, &message));
    QVERIFY(!RyxDocumentIO::importThemeFile(m_tmp.filePath(u"missing.ryxTheme"_s), engine, &message));
    // A file that doesn't exist gets the same message as one of another kind.
    QCOMPARE(message, u"“missing.ryxTheme” isn't a Kelvane file."_s);

    // A playlist package handed to the theme import is not a theme.
    const QString playlist = m_tmp.filePath(u"p.ryxPlaylist"_s);
    // Without ids this is still a readable package, so the refusal below comes from the format in
    // its data.json.
    QVERIFY(RyxDocumentIO::exportPlaylistPackage(u"P"_s, QString(), QString(), {}, engine, playlist));
    QVERIFY(!RyxDocumentIO::importThemeFile(playlist, engine, &message));
    QCOMPARE(message, u"“p.ryxPlaylist” isn't a Kelvane file."_s);
}

void ExportImportTest::themeRoundTrip()
{
    // The space in the name has to survive the package and the copy into the media folder.
    const QString picture = m_tmp.filePath(u"art/Back drop.jpg"_s);
    QVERIFY(writeFile(picture, "backdrop"));
    Theme theme;
    theme.id = u"theme-night"_s;
    theme.name = u"Night"_s;
    theme.backgroundMode = BackgroundMode::Image;
    theme.backgroundImagePath = picture;
    const QString target = m_tmp.filePath(u"Night.ryxTheme"_s);
    QString error;
    QVERIFY2(RyxDocumentIO::exportThemePackage(theme, target, &error), qPrintable(error));
    QCOMPARE(unzipTest(target), 0);

    KelvaneEngine engine;
    // Importing a theme adds it to the list but mustn't switch the theme in use.
    const QString active = engine.activeTheme.id;
    // The engine may come with themes of its own, so the test counts from here instead of
    // expecting a fixed number.
    const qsizetype before = engine.themes.size();
    QString message;
    QString themeId;
    QVERIFY(RyxDocumentIO::importThemeFile(target, engine, &message, &themeId));
    QCOMPARE(message, u"Imported theme “Night”"_s);
    QCOMPARE(themeId, u"theme-night"_s);
    QCOMPARE(engine.themes.size(), before + 1);
    QCOMPARE(engine.activeTheme.id, active);
    const QString assets = documentsSubfolder(MediaAssetsFolder, documentsRoot());
    QCOMPARE(engine.themes.last().backgroundImagePath, assets + u"/Back drop.jpg"_s);
    // A theme with a known id is replaced, and its picture is found again instead of copied twice.
    QVERIFY(RyxDocumentIO::importThemeFile(target, engine, &message));
    QCOMPARE(engine.themes.size(), before + 1);
    QCOMPARE(filesBelow(assets).size(), 1);
}

void ExportImportTest::songDocumentImports_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored"); // "song:<id>", "cue:<id>" or "-"

    // Shared by the rows below, each of which ends its JSON just before the slides and closes it
    // with "}}" after them.
    const QByteArray slides = R"([{"id":"s1","content":{"kind":"text","lines":["Line"]}}])";
    QTest::newRow("entry") << R"({"format":"ryx.song","entry":{"id":"e1","title":"Entry","kind":"song","slides":)"_ba
            + slides + "}}" << true << u"Imported “Entry” to the Library"_s << u"song:e1"_s;
    // A cue of kind song goes to the library, not to the running order. Its song id is made from
    // the cue's: "c1" becomes "lib-c1".
    QTest::newRow("cue of kind song") << R"({"format":"ryx.song","cue":{"id":"c1","title":"Cue","kind":"song","slides":)"_ba
            + slides + "}}" << true << u"Imported “Cue” to the Library"_s << u"song:lib-c1"_s;
    QTest::newRow("cue of another kind") << R"({"format":"ryx.song","cue":{"id":"c2","title":"Talk","kind":"sermon","slides":)"_ba
            + slides + "}}" << true << u"Imported “Talk” to the running order"_s << u"cue:c2"_s;
    // The kind decides where a document goes, not the part that holds it: this entry is no song
    // and lands in the running order under its own id.
    QTest::newRow("entry of another kind") << R"({"format":"ryx.song","entry":{"id":"e3","title":"Note","kind":"announcement","slides":)"_ba
            + slides + "}}" << true << u"Imported “Note” to the running order"_s << u"cue:e3"_s;
    // The reader accepts this document. The import refuses it, because there are no slides to make
    // a song or cue from.
    QTest::newRow("empty entry, no cue") << R"({"format":"ryx.song","entry":{}})"_ba << false
                                         << u"“doc.ryxsong” isn't a Kelvane file."_s << u"-"_s;
    QTest::newRow("cue without slides") << R"({"format":"ryx.song","cue":{"id":"c4","kind":"custom"}})"_ba << false
                                        << u"“doc.ryxsong” isn't a Kelvane file."_s << u"-"_s;
    QTest::newRow("newer") << R"({"format":"ryx.song","version":2})"_ba << false
                           << u"This file was made by a newer Kelvane (format 2). Update Kelvane to open it."_s << u"-"_s;
    QTest::newRow("not a document") << "hello"_ba << false << u"“doc.ryxsong” isn't a Kelvane file."_s << u"-"_s;
}

void ExportImportTest::songDocumentImports()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(QString, stored);

    const QString path = m_tmp.filePath(u"doc.ryxsong"_s);
    QVERIFY(writeFile(path, document));
    KelvaneEngine engine;
    QString said;
    CommittedSong created;
    QCOMPARE(RyxDocumentIO::importSongFile(path, engine, &said, &created), ok);
    QCOMPARE(said, message);
    // An import sets the song id or the cue id, and neither when it fails. This turns them into
    // the form used by the table.
    const QString what = !created.songId.isEmpty() ? u"song:"_s + created.songId
                       : !created.cueId.isEmpty()  ? u"cue:"_s + created.cueId
                                                   : u"-"_s;
    QCOMPARE(what, stored);
    QCOMPARE(engine.songs.size(), stored.startsWith(u"song"_s) ? 1 : 0);
    QCOMPARE(engine.runningOrder.size(), stored.startsWith(u"cue"_s) ? 1 : 0); // a song document adds no cue

    if (!ok)
        return;
    // Twice: the same song or cue, replaced.
    QVERIFY(RyxDocumentIO::importSongFile(path, engine, &said));
    QCOMPARE(said, message);
    QCOMPARE(engine.songs.size() + engine.runningOrder.size(), 1);
    if (!engine.songs.isEmpty())
        QCOMPARE(engine.songs.first().rev, 2);
}

void ExportImportTest::songImportKeepsLibraryDetails()
{
    KelvaneEngine engine;
    Song known = song(u"known"_s, u"Known"_s, {u"old"_s});
    known.artist = u"Kept Artist"_s;
    known.copyright = u"Kept"_s;
    engine.upsertSong(known);

    Song changed = song(u"known"_s, u"Known"_s, {u"new"_s});
    changed.copyright = u"New"_s;
    const QString path = m_tmp.filePath(u"k.ryxsong"_s);
    QVERIFY(writeFile(path, songDocumentBytes(changed)));
    QVERIFY(RyxDocumentIO::importSongFile(path, engine));
    QCOMPARE(engine.songs.size(), 1);
    QCOMPARE(engine.songs.first().artist, u"Kept Artist"_s);
    QCOMPARE(engine.songs.first().copyright, u"New"_s);
    QCOMPARE(engine.songs.first().sections.first().lines, QStringList{u"new"_s});

    // Without an id, every import is a new song.
    QVERIFY(writeFile(path, R"({"format":"ryx.song","entry":{"title":"Anon","kind":"song","slides":[{"content":{"kind":"text","lines":["x"]}}]}})"_ba));
    QVERIFY(RyxDocumentIO::importSongFile(path, engine));
    QVERIFY(RyxDocumentIO::importSongFile(path, engine));
    // One known song and two from the same file: with no id to match by, an equal title doesn't
    // make them one song.
    QCOMPARE(engine.songs.size(), 3);
    QVERIFY(engine.songs.at(1).id != engine.songs.at(2).id);
}

void ExportImportTest::songExportClearsOnlyItsOwnOlderFile()
{
    const QString folder = m_tmp.filePath(u"songs"_s);
    const Song hymn = song(u"hymn"_s, u"Hymn"_s, {u"line"_s});
    // Same song id as the one exported below, under the older suffix. This is the one file the
    // export may remove.
    QVERIFY(writeFile(folder + u"/Hymn.ryx"_s, songDocumentBytes(hymn)));
    // Would clash by file name, but holds another song's id.
    QVERIFY(writeFile(folder + u"/Other.ryx"_s, songDocumentBytes(song(u"someone-else"_s, u"Other"_s, {u"x"_s}))));
    // Can't be read as a song document, so it can't be shown to be an older copy and has to stay.
    QVERIFY(writeFile(folder + u"/Notes.ryx"_s, "not a song document"));

    QString error;
    // Success returns the full path of the file written; failure returns empty text and fills the
    // error, as the last check here shows.
    QCOMPARE(RyxDocumentIO::exportSongDocument(hymn, folder, &error), folder + u"/Hymn.ryxsong"_s);
    QVERIFY(!QFileInfo::exists(folder + u"/Hymn.ryx"_s));
    QCOMPARE(RyxDocumentIO::exportSongDocument(song(u"other"_s, u"Other"_s, {u"y"_s}), folder),
             folder + u"/Other.ryxsong"_s);
    QVERIFY(QFileInfo::exists(folder + u"/Other.ryx"_s)); // another song's file
    QCOMPARE(RyxDocumentIO::exportSongDocument(song(u"n"_s, u"Notes"_s, {u"z"_s}), folder), folder + u"/Notes.ryxsong"_s);
    QCOMPARE(readFile(folder + u"/Notes.ryx"_s), "not a song document"_ba);

    // A plain file stands where the folder should be, so nothing can be written below it. The
    // message names the song file without its path.
    const QString blocked = m_tmp.filePath(u"file-not-folder"_s);
    QVERIFY(writeFile(blocked, "x"));
    QCOMPARE(RyxDocumentIO::exportSongDocument(hymn, blocked, &error), QString());
    QCOMPARE(error, u"Couldn't write Hymn.ryxsong"_s);
}

void ExportImportTest::missingMediaIsCounted()
{
    // A package naming a media entry it does not hold, and one the documents folder
    // cannot take.
    SongDocument document;
    // The prefix "ryx-package-path:" marks a source as the name of a zip entry. The zip made below
    // has no "Media/gone.jpg".
    document.cue = QJsonObject{{"id"_L1, u"m"_s}, {"title"_L1, u"M"_s}, {"kind"_L1, u"custom"_s},
                               {"slides"_L1, QJsonArray{QJsonObject{{"id"_L1, u"s"_s},
                                                                    {"content"_L1, QJsonObject{{"kind"_L1, u"image"_s},
                                                                                               {"source"_L1, u"ryx-package-path:Media/gone.jpg"_s}}}}}}};
    PlaylistDocument playlist{u"t"_s, u"st-m"_s, u"Missing"_s, QString(), {{false, u"M"_s, u"Songs/M.ryxsong"_s}}};
    const QString zip = m_tmp.filePath(u"Missing.ryxPlaylist"_s);
    QVERIFY(pythonZip(zip, {{u"data.json"_s, writePlaylistDocument(playlist)}, {u"Songs/M.ryxsong"_s, writeSongDocument(document)}}));
    KelvaneEngine engine;
    QString message;
    // A lost picture doesn't fail the import. The song comes in, and the message counts what is
    // missing.
    QVERIFY(RyxDocumentIO::importPlaylistFile(zip, engine, &message));
    QCOMPARE(message, u"Imported service “Missing” · 1 song — 1 media file couldn't be restored"_s);
}

void ExportImportTest::libraryFolderImport()
{
    const QString root = m_tmp.filePath(u"Copied Library"_s);
    const QString songs = documentsSubfolder(LibrarySongsFolder, root);
    // Together with "2.ryxsong" this checks that numbers in names are sorted by value, as plain
    // text order would put 10 before 2.
    QVERIFY(writeFile(songs + u"/10.ryxsong"_s, songDocumentBytes(song(u"s10"_s, u"Ten"_s, {u"x"_s}))));
    QVERIFY(writeFile(songs + u"/2.ryxsong"_s, songDocumentBytes(song(u"s2"_s, u"Two"_s, {u"x"_s}))));
    // Found in a subfolder, and with the suffix in capitals.
    QVERIFY(writeFile(songs + u"/deeper/3.RYX"_s, songDocumentBytes(song(u"s3"_s, u"Three"_s, {u"x"_s}))));
    QVERIFY(writeFile(songs + u"/.hidden.ryxsong"_s, songDocumentBytes(song(u"h"_s, u"Hidden"_s, {u"x"_s}))));
    QVERIFY(writeFile(songs + u"/broken.ryxsong"_s, "nope"));
    // A folder with a song's suffix. The isFile() test in the filter below keeps it out of the
    // list.
    QVERIFY(QDir().mkpath(songs + u"/folder.ryxsong"_s));

    // A theme as an unpacked folder package, holding a file that looks like a theme too.
    const QString themeFolder = documentsSubfolder(ThemesFolder, root) + u"/Open.ryxTheme"_s;
    Theme theme;
    theme.id = u"theme-open"_s;
    theme.name = u"Open"_s;
    QVERIFY(RyxDocumentIO::exportThemePackage(theme, m_tmp.filePath(u"t.ryxTheme"_s)));
    QVERIFY(unzipTest(m_tmp.filePath(u"t.ryxTheme"_s)) == 0);
    QVERIFY(QDir().mkpath(themeFolder));
    QProcess unzip;
    unzip.start(u"unzip"_s, {u"-qq"_s, m_tmp.filePath(u"t.ryxTheme"_s), u"-d"_s, themeFolder});
    QVERIFY(unzip.waitForFinished() && unzip.exitCode() == 0);
    // Lies inside a theme package and has a theme's name. The listing has to treat the package as
    // one document and not look into it.
    QVERIFY(writeFile(themeFolder + u"/inner.ryxTheme"_s, "inner"));

    // A service naming song s2 again: it replaces that song.
    KelvaneEngine engine;
    // Same id as in "2.ryxsong" but with other lines, so the text shows later which of the two was
    // stored last.
    engine.upsertSong(song(u"s2"_s, u"Two"_s, {u"from the service"_s}));
    engine.addSongCue(u"s2"_s);
    QVERIFY(QDir().mkpath(documentsSubfolder(PlaylistsFolder, root)));
    QVERIFY(RyxDocumentIO::exportPlaylistPackage(u"Svc"_s, u"st-svc"_s, QString(), {u"s2"_s}, engine,
                                                 documentsSubfolder(PlaylistsFolder, root) + u"/Svc.ryxPlaylist"_s));
    enginetest::resetLibrary();

    const auto isSong = [](const QFileInfo& info) { return info.isFile() && isSongFile(info.fileName()); };
    // The listing goes by names, so the broken song is in it; the hidden one isn't. Files of the
    // folder come before those in its subfolders.
    QCOMPARE(RyxDocumentIO::listDocuments(root, LibrarySongsFolder, isSong),
             (QStringList{songs + u"/2.ryxsong"_s, songs + u"/10.ryxsong"_s, songs + u"/broken.ryxsong"_s,
                          songs + u"/deeper/3.RYX"_s}));
    QCOMPARE(RyxDocumentIO::listDocuments(root, ThemesFolder,
                                          [](const QFileInfo& info) { return isThemePackageFile(info.fileName()); }),
             QStringList{themeFolder});

    KelvaneEngine fresh;
    // Four song files were listed, but the broken one isn't counted and doesn't stop the rest. The
    // service's copy of s2 isn't counted as a fourth song either. The name at the end is the last
    // part of the root path.
    QCOMPARE(RyxDocumentIO::importHome(root, fresh), u"Imported 3 songs · 1 theme · 1 service from Copied Library"_s);
    QStringList ids;
    for (const Song& s : std::as_const(fresh.songs))
        ids.append(s.id);
    // Songs keep the order of the listing, and s2 stays in first place although the service
    // replaced it.
    QCOMPARE(ids, (QStringList{u"s2"_s, u"s10"_s, u"s3"_s}));
    // Holds because services are imported after the song files; the other way round "2.ryxsong"
    // would win with its "x".
    QCOMPARE(fresh.songById(u"s2"_s)->sections.first().lines, QStringList{u"from the service"_s});
    QVERIFY(std::any_of(fresh.themes.cbegin(), fresh.themes.cend(),
                        [](const Theme& t) { return t.id == u"theme-open"_s; }));
    // The import reads an unpacked package where it lies and mustn't move or delete it.
    QVERIFY(QFileInfo(themeFolder + u"/data.json"_s).isFile());
}

void ExportImportTest::countedNouns()
{
    QCOMPARE(countedNoun(1, u"service"_s), u"1 service"_s);
    // Zero takes the plural, as in English.
    QCOMPARE(countedNoun(0, u"service"_s), u"0 services"_s);
    QCOMPARE(countedNoun(2, u"song"_s), u"2 songs"_s);
}

void ExportImportTest::redactsOnlyLicensedVerses()
{
    Slide licensed = scriptureCue().slides.first();
    // With no translation to name, the note has to fall back on "a licensed translation".
    licensed.translation.clear();
    Slide open = licensed;
    open.isLicensed = false;
    Slide text;
    text.lines = {u"licensed"_s};
    // Licensed, but not a scripture slide. Both conditions are needed before a text is replaced,
    // so these lines must survive.
    text.isLicensed = true;
    const QList<Slide> out = redactLicensedScripture({licensed, open, text});
    QCOMPARE(out.size(), 3);
    QCOMPARE(out.at(0).verses.size(), 1);
    QVERIFY(out.at(0).verses.first().startsWith(u'[') && out.at(0).verses.first().endsWith(u']'));
    QVERIFY(out.at(0).verses.first().contains(u"a licensed translation"_s));
    // The reference stays, so the slide still tells which passage belongs there.
    QCOMPARE(out.at(0).reference, licensed.reference);
    QCOMPARE(out.at(1).verses, open.verses);
    QCOMPARE(out.at(2).lines, text.lines);
}

QTEST_MAIN(ExportImportTest)
#include "tst_exportimport.moc"
