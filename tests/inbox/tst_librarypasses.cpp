// The library-folder and playlist-source passes on a real engine in the test's home, over
// a library generated here: presentations from the wire writer, playlists as a bare
// manifest, a stored archive and an unpacked folder, a theme, a media bin and an audio bin
// with planted references to /etc/passwd and to a private file, and a Media folder of
// QImage pictures and 2 s clips from the ffmpeg binary.
#include "common/MediaClips.h"
#include "engine/EngineTestSupport.h"
#include "engine/KelvaneEngine.h"
#include "import/ImportFixtures.h"
#include "import/LocalHeaderZip.h"
#include "import/PlaylistWriter.h"
#include "import/PresentationWriter.h"
#include "inbox/LibraryPassApply.h"
#include "inbox/LibraryPasses.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;
using namespace ryx::test;
namespace pp = ryx::propresenter;

namespace {

constexpr std::uint64_t kPresentations = 1;
constexpr std::uint64_t kMedia = 2;
constexpr std::uint64_t kAudio = 3;

QString appData()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString showMediaFolder()
{
    return QDir(appData()).filePath(u"media"_s);
}

// A reference as a library written on another computer carries it: a Mac URL that is not
// here, and the path relative to the library root (code 10).
WireWriter libraryReference(const QString& relative)
{
    return fileReference(u"file:///Users/someone/Documents/ProPresenter/"_s + relative, 10, relative);
}

WireWriter urlReference(const QString& path)
{
    return fileReference(u"file://"_s + path);
}

EntryWriter header(const QString& name)
{
    return EntryWriter().name(name).header(colourMessage(1.0f, 0.0f, 0.0f));
}

EntryWriter presentationEntry(const QString& name, const WireWriter& reference)
{
    return EntryWriter().name(name).presentation(reference);
}

// A media cue holds its reference one message down.
EntryWriter mediaEntry(const WireWriter& reference, const QString& name = {})
{
    EntryWriter entry;
    if (!name.isEmpty())
        entry.name(name);
    return entry.mediaCue(WireWriter().messageField(1, reference));
}

NodeWriter playlist(const QString& name, const QList<EntryWriter>& entries)
{
    return NodeWriter().name(name).entries(entries);
}

NodeWriter folder(const QString& name, const QList<NodeWriter>& children)
{
    return NodeWriter().name(name).children(children);
}

bool writePng(const QString& path, const QColor& colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(64, 36, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "PNG"); // the suffix is what the import looks at
}

QStringList filesIn(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

QStringList temporaryPlaylistFolders()
{
    return QDir(QDir::tempPath()).entryList({u"RYX-proPlaylist-*"_s}, QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

class TestLibraryPasses : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    std::unique_ptr<ryx::KelvaneEngine> m_engine;

    QString path(const QString& relative) const { return QDir(m_work.path()).filePath(relative); }
    QString library() const { return path(u"Library"_s); }
    QString privateFile() const { return path(u"private/secret-notes"_s); }

    // Where a url lies, without the test's folders: LIB/ the library, WORK/ the rest of the
    // work folder, SHOW/ the show's media folder.
    QString place(const QString& url) const
    {
        QString text = url;
        text.replace(showMediaFolder() + u'/', u"SHOW/"_s);
        text.replace(library() + u'/', u"LIB/"_s);
        text.replace(m_work.path() + u'/', u"WORK/"_s);
        return text;
    }

    void writeLibrary()
    {
        const QString root = library();
        QVERIFY(writeFile(root + u"/Libraries/Default/Grace.pro"_s, presentation(u"Amazing grace"_s)));
        QVERIFY(writeFile(root + u"/Libraries/Default/Holy.pro"_s, presentation(u"Holy holy holy"_s)));
        QVERIFY(writeFile(root + u"/Libraries/Default/Carol.pro"_s, presentation(u"Silent night"_s)));
        QVERIFY(writeFile(root + u"/Libraries/Default/Loose.pro"_s, presentation(u"Never in a playlist"_s)));
        QVERIFY(writeFile(root + u"/Libraries/Default/_Hidden.pro"_s, presentation(u"Kept by the program"_s)));
        // A presentation without a line of text: no sections, so missing.
        QVERIFY(writeFile(root + u"/Libraries/Default/Empty.pro"_s,
                          PresentationWriter().identifier(u"0F0F0F0F-0000-4000-8000-000000000000"_s).bytes()));
        QVERIFY(writeFile(privateFile(), "the operator's own notes\n"));

        const QList<NodeWriter> sunday{
            playlist(u"Sunday AM"_s,
                     {header(u"Opening"_s), presentationEntry(u"Grace"_s, libraryReference(u"Libraries/Default/Grace.pro"_s)),
                      header(u"Worship"_s), presentationEntry(u"Holy"_s, libraryReference(u"Libraries/Default/Holy.pro"_s)),
                      presentationEntry(u"Gone"_s, libraryReference(u"Libraries/Default/Gone.pro"_s)),
                      presentationEntry(u"Passwords"_s, urlReference(u"/etc/passwd"_s)),
                      presentationEntry(u"Notes"_s, urlReference(privateFile()))}),
            folder(u"Archive"_s,
                   {playlist(u"Evening"_s,
                             {header(u"Close"_s), presentationEntry(u"Holy"_s, libraryReference(u"Libraries/Default/Holy.pro"_s)),
                              presentationEntry(u"Hidden"_s, libraryReference(u"Libraries/Default/_Hidden.pro"_s))})}),
            playlist(u"Nothing"_s, {presentationEntry(u"Lost"_s, libraryReference(u"Libraries/Default/Lost.pro"_s))}),
            NodeWriter().name(u"Smart"_s).type(3).entries(
                {presentationEntry(u"Grace"_s, libraryReference(u"Libraries/Default/Grace.pro"_s))}),
        };
        QVERIFY(writeFile(root + u"/Playlists/Sunday"_s, playlistTreeDocument(sunday, kPresentations)));

        const QByteArray christmas = playlistTreeDocument(
            {playlist(u"Christmas"_s, {presentationEntry(u"Carol"_s, libraryReference(u"Libraries/Default/Carol.pro"_s)),
                                       presentationEntry(u"Empty"_s, libraryReference(u"Libraries/Default/Empty.pro"_s))})},
            kPresentations);
        QVERIFY(writeFile(root + u"/Playlists/Christmas.proPlaylist"_s, storedEntry("data", christmas)));

        // An unpacked source: the folder and its "data" are both sources of the same tree.
        QVERIFY(writeFile(root + u"/Playlists/Youth.proPlaylist/data"_s,
                          playlistTreeDocument({playlist(u"Youth"_s, {presentationEntry(u"Grace"_s,
                                                                                        libraryReference(u"Libraries/Default/Grace.pro"_s))})},
                                               kPresentations)));

        const QList<NodeWriter> media{
            folder(u"Backgrounds"_s,
                   {playlist(u"Loops"_s,
                             {mediaEntry(libraryReference(u"Media/Images/Sky.png"_s)),
                              mediaEntry(libraryReference(u"Media/Clips/Waves.mp4"_s)),
                              mediaEntry(libraryReference(u"Media/Gone.png"_s)), header(u"Between"_s),
                              presentationEntry(u"Grace"_s, libraryReference(u"Libraries/Default/Grace.pro"_s)),
                              mediaEntry(urlReference(u"/etc/passwd"_s), u"Passwords"_s),
                              mediaEntry(urlReference(privateFile()), u"Notes"_s)})}),
            playlist(u"Stills"_s, {mediaEntry(urlReference(root + u"/Media/./Images/../Images/Sky.png"_s))}),
            NodeWriter().name(u"Watched"_s).type(3).folderReference(urlReference(path(u"Watched"_s))),
        };
        QVERIFY(writeFile(root + u"/Playlists/Media"_s, playlistTreeDocument(media, kMedia)));
        QVERIFY(writeFile(root + u"/Playlists/Audio"_s,
                          playlistTreeDocument({playlist(u"Hymns"_s, {mediaEntry(libraryReference(u"Media/Audio/Hymn.mp3"_s))})},
                                               kAudio)));

        QVERIFY(writeFile(root + u"/Themes/Bold/Theme"_s,
                          themeDocument({themeElement(u"Lyrics"_s, {rtfDocument({u"Sample"_s}, "\\fs120")})})));

        QVERIFY(writePng(root + u"/Media/Images/Sky.png"_s, Qt::blue));
        QVERIFY(writePng(root + u"/Media/Images/Dawn.jpg"_s, Qt::yellow));
        QVERIFY(writePng(root + u"/Media/Images/Old.tif"_s, Qt::gray));
        QVERIFY(writePng(root + u"/Media/Images/.hidden.png"_s, Qt::black));
        QVERIFY(QDir().mkpath(root + u"/Media/Clips"_s) && QDir().mkpath(root + u"/Media/Audio"_s)
                && QDir().mkpath(path(u"Watched"_s)));
        makeVideo(root + u"/Media/Clips/Waves.mp4"_s, {160, 90, 15, 2.0, false});
        makeVideo(root + u"/Media/Clips/Intro.mov"_s, {160, 90, 15, 2.0, false});
        makeTone(root + u"/Media/Audio/Hymn.mp3"_s, 2.0);
        makeVideo(path(u"Watched/Loop.mp4"_s), {160, 90, 15, 2.0, false});
    }

    // The engine as a person would list it, ids left out.
    QStringList describeEngine() const
    {
        const ryx::KelvaneEngine& engine = *m_engine;
        QStringList out;
        for (const ryx::Song& song : engine.songs)
            out << u"song %1"_s.arg(song.title);
        for (const ryx::Cue& cue : engine.runningOrder)
            out << u"cue %1 “%2”"_s.arg(cue.title, cue.operatorNote);
        for (const ryx::ServiceTemplate& plan : engine.serviceTemplates) {
            QStringList titles;
            for (const QString& id : plan.cueIDs)
                titles << (engine.cueById(id) ? engine.cueById(id)->title : u"?"_s);
            out << u"template %1: %2"_s.arg(plan.name, titles.join(u", "_s));
        }
        for (const ryx::Theme& theme : engine.themes)
            out << u"theme %1"_s.arg(theme.name);
        for (const ryx::MediaAsset& asset : engine.mediaLibrary.assets)
            out << u"asset %1 kind %2 at %3"_s.arg(asset.name).arg(int(asset.kind)).arg(place(asset.url));
        for (const ryx::MediaPlaylist& list : engine.mediaLibrary.playlists) {
            const ryx::MediaPlaylist* parent = engine.mediaLibrary.findPlaylist(list.parentID);
            QStringList names;
            for (const QString& id : list.assetIds)
                names << (engine.mediaAssetById(id) ? engine.mediaAssetById(id)->name : u"?"_s);
            out << u"playlist %1 kind %2 in %3 [%4] %5"_s.arg(list.name)
                       .arg(int(list.kind))
                       .arg(parent ? parent->name : u"-"_s, names.join(u", "_s), place(list.smartDirectory));
        }
        for (const QString& file : filesIn(showMediaFolder()))
            out << u"show file "_s + file;
        return out;
    }

    struct Counts
    {
        qsizetype songs, cues, templates, themes, assets, playlists, showFiles;
        bool operator==(const Counts&) const = default;
    };

    Counts counts() const
    {
        return {m_engine->songs.size(),          m_engine->runningOrder.size(),
                m_engine->serviceTemplates.size(), m_engine->themes.size(),
                m_engine->mediaLibrary.assets.size(), m_engine->mediaLibrary.playlists.size(),
                filesIn(showMediaFolder()).size()};
    }

    void freshEngine()
    {
        m_engine.reset();
        enginetest::resetLibrary();
        m_engine = std::make_unique<ryx::KelvaneEngine>();
    }

private slots:
    void initTestCase()
    {
        enginetest::useApplicationNames();
        QVERIFY(m_work.isValid());
        writeLibrary();
    }

    void init() { freshEngine(); }
    void cleanup() { m_engine.reset(); }

    // The Media folder takes pictures and videos of its own list only.
    void mediaFolderSuffixes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        for (const char* suffix : {"jpg", "jpeg", "png", "heic", "heif", "gif", "tiff", "bmp", "webp", "mp4", "mov",
                                   "m4v", "avi", "mkv"})
            QTest::newRow(suffix) << u"Clip."_s + QLatin1StringView(suffix) << true;
        QTest::newRow("capitals") << u"SKY.JPG"_s << true;
        for (const char* suffix : {"tif", "webm", "mp3", "wav", "m4a", "aac", "flac", "ogg", "pptx", "ppt", "key", "odp",
                                   "pdf", "txt", "svg"})
            QTest::newRow(suffix) << u"Other."_s + QLatin1StringView(suffix) << false;
        QTest::newRow("hidden picture") << u".Sky.png"_s << false;
        QTest::newRow("no suffix") << u"png"_s << false;
    }

    void mediaFolderSuffixes()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        QCOMPARE(pp::isMediaFolderFile(name), taken);
    }

    // The whole library: the summary word for word, what it made, and a second import that
    // adds nothing while its summary reports the songs again.
    void libraryFolderTwice()
    {
        const QStringList themesBefore = [this] {
            QStringList names;
            for (const ryx::Theme& theme : m_engine->themes)
                names << theme.name;
            return names;
        }();
        bool changed = false;
        const QString first = pp::importLibraryFolder(*m_engine, library(), changed);
        // Youth.proPlaylist is read as a folder and as the "data" inside it: one service.
        QCOMPARE(first, u"Imported 4 songs · 4 playlists into the cue plan · 1 theme · 6 media files · 4 media "
                        "playlists in 2 folders · 1 missing media, marked for Relink — 1 went to the Library, not "
                        "the cue plan"_s);
        QVERIFY(changed);

        QStringList expected;
        expected << u"song Carol"_s << u"song Grace"_s << u"song Holy"_s << u"song Loose"_s;
        // Holy's note is the header of its last use; Grace's last use has none.
        expected << u"cue Carol “”"_s << u"cue Grace “”"_s << u"cue Holy “Close”"_s;
        expected << u"template Christmas: Carol"_s << u"template Sunday AM: Grace, Holy"_s
                 << u"template Evening: Holy"_s << u"template Youth: Grace"_s;
        for (const QString& name : themesBefore)
            expected << u"theme "_s + name;
        expected << u"theme Bold"_s;
        // Sky is one asset however the bins and the Media walk spell its path; the missing
        // Gone points at its first candidate and is not copied; the Media step takes neither
        // Old.tif nor the hidden picture, and the mp3 is already the audio bin's.
        expected << u"asset Sky kind 0 at SHOW/Sky.png"_s << u"asset Waves kind 1 at SHOW/Waves.mp4"_s
                 << u"asset Gone kind 0 at LIB/Media/Gone.png"_s << u"asset Hymn kind 3 at SHOW/Hymn.mp3"_s
                 << u"asset Loop kind 1 at WORK/Watched/Loop.mp4"_s << u"asset Intro.mov kind 1 at SHOW/Intro.mov"_s
                 << u"asset Dawn.jpg kind 0 at SHOW/Dawn.jpg"_s;
        expected << u"playlist Backgrounds kind 1 in - [] "_s << u"playlist Loops kind 0 in Backgrounds [Sky, Waves, Gone] "_s
                 << u"playlist Stills kind 0 in - [Sky] "_s << u"playlist Watched kind 2 in - [Loop] WORK/Watched"_s
                 << u"playlist Audio Bin kind 1 in - [] "_s << u"playlist Hymns kind 0 in Audio Bin [Hymn] "_s;
        expected << u"show file Dawn.jpg"_s << u"show file Hymn.mp3"_s << u"show file Intro.mov"_s
                 << u"show file Sky.png"_s << u"show file Waves.mp4"_s;
        const QStringList after = describeEngine();
        QCOMPARE(after, expected);

        const Counts before = counts();
        // The bins add nothing now, so every picture and video of the Media folder is counted
        // again (not its audio, which is the audio bin's).
        const QString second = pp::importLibraryFolder(*m_engine, library(), changed);
        QCOMPARE(second, u"Imported 4 songs · 4 playlists into the cue plan · 1 theme · 4 media files — 1 went to "
                         "the Library, not the cue plan"_s);
        QVERIFY(changed);
        QCOMPARE(counts(), before);
        QCOMPARE(describeEngine(), after);
    }

    // One playlist source, and the library pass on folders with nothing in them.
    void variants_data()
    {
        QTest::addColumn<QString>("entry"); // "playlist" or "library"
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QStringList>("songs");

        QTest::newRow("presentations manifest")
            << u"playlist"_s << u"Library/Playlists/Sunday"_s
            << u"services “Sunday AM”, “Evening”: 2 new, 1 already in Library · 4 missing"_s << true
            << QStringList{u"Grace"_s, u"Holy"_s};
        // Unpacked apart from its library, the archive finds none of the library's files.
        QTest::newRow("stored archive")
            << u"playlist"_s << u"Library/Playlists/Christmas.proPlaylist"_s
            << u"Nothing in “Christmas” could be resolved — it references 2 presentations but none of their files "
               "were found."_s
            << false << QStringList();
        QTest::newRow("nothing resolved")
            << u"playlist"_s << u"Lost/Lost"_s
            << u"Nothing in “Lost” could be resolved — it references 2 presentations but none of their files were "
               "found."_s
            << false << QStringList();
        QTest::newRow("media bin of one empty playlist")
            << u"playlist"_s << u"Blank/Blank"_s << u"“Blank” has no media playlists to bring across"_s << true
            << QStringList();
        QTest::newRow("no such source")
            << u"playlist"_s << u"Nowhere.proPlaylist"_s
            << u"No playlist manifest found — expected a `data` file inside the .proPlaylist."_s << false
            << QStringList();
        QTest::newRow("empty library") << u"library"_s << u"Empty"_s << u"Nothing importable found in Empty."_s
                                       << false << QStringList();
    }

    void variants()
    {
        QFETCH(QString, entry);
        QFETCH(QString, source);
        QFETCH(QString, summary);
        QFETCH(bool, changed);
        QFETCH(QStringList, songs);

        QVERIFY(writeFile(path(u"Lost/Lost"_s),
                          playlistTreeDocument({playlist(u"A"_s, {presentationEntry(u"x"_s, urlReference(path(u"Lost/x.pro"_s)))}),
                                                playlist(u"B"_s, {presentationEntry(u"y"_s, urlReference(u"/etc/passwd"_s))})},
                                               kPresentations)));
        QVERIFY(writeFile(path(u"Blank/Blank"_s), playlistTreeDocument({playlist(u"Playlist"_s, {})}, kMedia)));
        QVERIFY(QDir().mkpath(path(u"Empty/Playlists"_s)) && QDir().mkpath(path(u"Empty/Media"_s)));

        const QStringList tempBefore = temporaryPlaylistFolders();
        bool didChange = !changed;
        const QString text = entry == u"library"_s ? pp::importLibraryFolder(*m_engine, path(source), didChange)
                                                    : pp::importPlaylistFile(*m_engine, path(source), didChange);
        QCOMPARE(text, summary);
        QCOMPARE(didChange, changed);
        QStringList titles;
        for (const ryx::Song& song : m_engine->songs)
            titles << song.title;
        QCOMPARE(titles, songs);
        QCOMPARE(temporaryPlaylistFolders(), tempBefore);
    }

    // An archive's media is copied into the show's media folder even with managing off:
    // its folder goes when the pass ends.
    void mediaArchiveCopiedWithManagingOff()
    {
        QSettings().setValue(u"prefs/manageMedia"_s, false);
        const QByteArray document =
            playlistTreeDocument({playlist(u"Clips"_s, {mediaEntry(fileReference(u"file:///Users/someone/Clip.png"_s, 0,
                                                                                  u"Clip.png"_s))})},
                                 kMedia);
        QVERIFY(writePng(path(u"archive/Clip.png"_s), Qt::red));
        QFile png(path(u"archive/Clip.png"_s));
        QVERIFY(png.open(QIODevice::ReadOnly));
        QVERIFY(writeFile(path(u"Clips.proPlaylist"_s), storedEntry("data", document) + storedEntry("Clip.png", png.readAll())));

        const QStringList tempBefore = temporaryPlaylistFolders();
        bool changed = false;
        QCOMPARE(pp::importPlaylistFile(*m_engine, path(u"Clips.proPlaylist"_s), changed),
                 u"Media bin: 1 media playlist · 1 media file"_s);
        QVERIFY(changed);
        QCOMPARE(temporaryPlaylistFolders(), tempBefore);
        QCOMPARE(describeEngine().filter(u"asset"_s), QStringList{u"asset Clip kind 0 at SHOW/Clip.png"_s});
        QCOMPARE(filesIn(showMediaFolder()), QStringList{u"Clip.png"_s});

        // A library's own media stays where it is with managing off, and its folder, playlist
        // and file are saved and announced once.
        QStringList saves;
        m_engine->store.setMediaSaveHookForTest([&saves](const QString& key) { saves << key; });
        QSignalSpy announced(m_engine.get(), &ryx::KelvaneEngine::mediaChanged);
        QCOMPARE(pp::importPlaylistFile(*m_engine, path(u"Library/Playlists/Audio"_s), changed),
                 u"Media bin: 1 media playlist · 1 folder · 1 media file"_s);
        m_engine->store.setMediaSaveHookForTest({});
        QCOMPARE(saves, (QStringList{u"mediaLibrary"_s, u"mediaPlaylists"_s}));
        QCOMPARE(announced.size(), 1);
        QCOMPARE(describeEngine().filter(u"Hymn"_s).first(), u"asset Hymn kind 3 at LIB/Media/Audio/Hymn.mp3"_s);
    }

    // A reference to /etc/passwd or to a private file without a media suffix is missing to
    // the read half: never read as a presentation, never an asset, never copied.
    void outsideReferencesReadNothing()
    {
        const pp::LibraryPassRead read = pp::readLibraryFolderPass(library(), pp::LibrarySnapshot::of(*m_engine));
        QStringList missing;
        for (const pp::ResolvedPlaylist& list : read.playlists) {
            for (const ryx::propresenter::PlaylistItem& item : list.missing)
                missing << item.name;
        }
        QCOMPARE(missing, (QStringList{u"Gone"_s, u"Passwords"_s, u"Notes"_s, u"Lost"_s}));
        for (auto it = read.presentations.cbegin(); it != read.presentations.cend(); ++it)
            QVERIFY2(it.key().endsWith(u".pro"_s), qPrintable(it.key()));
        const QStringList binFiles = pp::foundBinFiles(read.bins);
        QVERIFY(!binFiles.isEmpty());
        for (const QString& file : binFiles) {
            QVERIFY(!file.contains(u"passwd"_s) && !file.contains(u"secret"_s));
            QVERIFY(file.startsWith(library()) || file.startsWith(path(u"Watched"_s)));
        }
        for (auto it = read.copies.kept.cbegin(); it != read.copies.kept.cend(); ++it)
            QVERIFY(!it.key().contains(u"passwd"_s) && !it.key().contains(u"secret"_s));

        pp::LibraryPassApply apply(*m_engine, read);
        apply.runAll();
        for (const QString& line : describeEngine()) {
            QVERIFY2(!line.contains(u"passwd"_s) && !line.contains(u"secret"_s) && !line.contains(u"Passwords"_s)
                         && !line.contains(u"Notes"_s),
                     qPrintable(line));
        }
    }

    // The read halves on a worker and the apply halves here, a turn at a time, leave the
    // engine and the summaries the entry points leave.
    void workerHalvesEqualEntryPoints()
    {
        bool changed = false;
        const QString partLibrary = pp::importLibraryFolder(*m_engine, library(), changed);
        const QString partPlaylist = pp::importPlaylistFile(*m_engine, path(u"Library/Playlists/Christmas.proPlaylist"_s), changed);
        const QStringList partState = describeEngine();

        freshEngine();
        QThread* gui = QThread::currentThread();
        const auto onWorker = [&](const QString& source, bool wholeLibrary) {
            const pp::LibrarySnapshot snapshot = pp::LibrarySnapshot::of(*m_engine);
            pp::LibraryPassRead read;
            bool elsewhere = false;
            std::unique_ptr<QThread> worker(QThread::create([&] {
                elsewhere = QThread::currentThread() != gui;
                read = wholeLibrary ? pp::readLibraryFolderPass(source, snapshot) : pp::readPlaylistFilePass(source, snapshot);
            }));
            worker->start();
            worker->wait();
            // The media library saves once for the bins, whatever the turns.
            pp::LibraryPassApply apply(*m_engine, std::move(read));
            int turns = 0;
            while (!apply.runTurn()) {
                ++turns;
                QCoreApplication::processEvents();
            }
            return std::tuple{apply.summary(), elsewhere, turns};
        };
        const auto [library, libraryElsewhere, libraryTurns] = onWorker(this->library(), true);
        const auto [list, listElsewhere, listTurns] = onWorker(path(u"Library/Playlists/Christmas.proPlaylist"_s), false);
        QVERIFY(libraryElsewhere && listElsewhere);
        // Themes, songs, library-only songs and bins a turn each before the Media turn that
        // also sums up; the archive's few presentations go in the one turn.
        QCOMPARE(libraryTurns, 4);
        QCOMPARE(listTurns, 0);
        QCOMPARE(library, partLibrary);
        QCOMPARE(list, partPlaylist);
        QCOMPARE(describeEngine(), partState);
    }

    // Songs go a bounded number a turn: 120 presentations of one playlist take three turns
    // of songs, and a stop between them keeps what was applied.
    void songsSpreadOverTurnsAndStop()
    {
        const QString root = path(u"Big"_s);
        QList<EntryWriter> entries;
        for (int i = 0; i < 120; ++i) {
            const QString name = u"Song %1"_s.arg(i, 3, 10, QChar(u'0'));
            QVERIFY(writeFile(root + u"/"_s + name + u".pro"_s, presentation(name)));
            entries << presentationEntry(name, fileReference({}, 0, name + u".pro"_s));
        }
        QVERIFY(writeFile(root + u"/Big"_s, playlistTreeDocument({playlist(u"Big"_s, entries)}, kPresentations)));

        std::atomic_bool stop = false;
        pp::LibraryPassApply apply(*m_engine, pp::readPlaylistFilePass(root + u"/Big"_s, pp::LibrarySnapshot::of(*m_engine)),
                                   &stop);
        QVERIFY(!apply.runTurn());
        QCOMPARE(m_engine->songs.size(), pp::LibraryPassApply::kPresentationsPerTurn);
        stop = true;
        QVERIFY(apply.runTurn());
        QVERIFY(apply.wasStopped());
        QCOMPARE(m_engine->songs.size(), pp::LibraryPassApply::kPresentationsPerTurn);
        QCOMPARE(m_engine->runningOrder.size(), pp::LibraryPassApply::kPresentationsPerTurn);
        QVERIFY(std::none_of(m_engine->serviceTemplates.cbegin(), m_engine->serviceTemplates.cend(),
                                [](const ryx::ServiceTemplate& t) { return t.name == u"Big"_s; }));
        QVERIFY(apply.changed());
        QCOMPARE(apply.summary(), QString());

        // Unstopped, the same source finishes in three turns of songs.
        freshEngine();
        pp::LibraryPassApply whole(*m_engine, pp::readPlaylistFilePass(root + u"/Big"_s, pp::LibrarySnapshot::of(*m_engine)));
        int turns = 1;
        while (!whole.runTurn())
            ++turns;
        QCOMPARE(turns, 3);
        QCOMPARE(whole.summary(), u"service “Big”: 120 new, 0 already in Library"_s);
    }

    // A stop asked before the read leaves nothing applied and no archive folder behind; one
    // asked between the library's steps keeps the steps done.
    void stopBetweenSteps()
    {
        std::atomic_bool stop = true;
        const QStringList tempBefore = temporaryPlaylistFolders();
        pp::LibraryPassRead read = pp::readPlaylistFilePass(path(u"Library/Playlists/Christmas.proPlaylist"_s),
                                                            pp::LibrarySnapshot::of(*m_engine), &stop);
        QVERIFY(read.stopped);
        QCOMPARE(temporaryPlaylistFolders(), tempBefore);
        pp::LibraryPassApply stopped(*m_engine, std::move(read));
        QVERIFY(stopped.runTurn());
        QCOMPARE(stopped.summary(), QString());
        QVERIFY(!stopped.changed());
        QVERIFY(m_engine->songs.isEmpty());

        stop = false;
        pp::LibraryPassApply apply(*m_engine, pp::readLibraryFolderPass(library(), pp::LibrarySnapshot::of(*m_engine)),
                                   &stop);
        QVERIFY(!apply.runTurn()); // the themes
        stop = true;
        QVERIFY(apply.runTurn());
        QCOMPARE(apply.summary(), u"Imported 1 theme"_s);
        QVERIFY(apply.changed());
        QVERIFY(m_engine->songs.isEmpty());
        QVERIFY(m_engine->mediaLibrary.assets.isEmpty());
    }
};

QTEST_MAIN(TestLibraryPasses)
#include "tst_librarypasses.moc"
