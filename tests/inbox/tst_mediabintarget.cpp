// The media-bin receiver over a real engine with a fresh library in the test's home: how
// bin nodes map onto media playlists, which asset a file becomes (reused, copied, left
// where it is, or marked missing), and that one pass saves and announces once, counted
// through the store's save hook. Also the managed copies made ahead on a worker.
#include "engine/EngineTestSupport.h"
#include "engine/KelvaneEngine.h"
#include "engine/media/MediaCopies.h"
#include "engine/media/MediaFolders.h"
#include "inbox/EngineMediaBinTarget.h"
#include "model/media/MediaFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx::propresenter;
using ryx::KelvaneEngine;
using ryx::PlaylistKind;

namespace {

// AppDataLocation is built from the organisation and application names, so the answer is right for
// a test only after initTestCase has set those names.
QString mediaFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(u"media"_s);
}

// Sorted by name, so a result can be compared with a literal list. A folder that was never made
// lists as empty, which lets the checks for "nothing was copied" pass without the folder existing.
QStringList mediaFolderFiles()
{
    return QDir(mediaFolder()).entryList(QDir::Files, QDir::Name);
}

// Missing parent folders are made first, because QFile does not create them. A failed open or a
// short write gives false, so the QVERIFY around a call stops the setup early.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The painter has to finish before the file is complete, so its end() is called explicitly and its
// result becomes the answer. The writer is declared first and therefore outlives the painter that
// draws on it.
bool writePdf(const QString& path)
{
    QPdfWriter writer(path);
    QPainter painter(&writer);
    painter.drawText(QPointF(50, 50), u"Page 1"_s);
    return painter.end();
}

// Counts the store's saves of the media records by key.
struct SaveCounter
{
    // The hook keeps the address of this object, so a counter must not be copied or moved while
    // the engine may save. Saves made before it is constructed are not counted, which lets a test
    // prepare playlists and assets first.
    explicit SaveCounter(KelvaneEngine& engine)
    {
        engine.store.setMediaSaveHookForTest([this](const QString& key) { ++saves[key]; });
    }
    // A key appears here with its first save, so an empty hash means that nothing was saved under
    // any key, not just that the two media records were left alone.
    QHash<QString, int> saves;
    // value() answers 0 for an absent key without inserting it, so asking for a count does not
    // disturb a later check that saves is empty.
    int library() const { return saves.value(u"mediaLibrary"_s); }
    int playlists() const { return saves.value(u"mediaPlaylists"_s); }
};

} // namespace

// The generated files are made once and shared by the tests, while the library and the engine are
// replaced before each test or data row. A test may therefore change the engine freely, but must
// leave the files in m_files as they are.
class MediaBinTargetTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_files;
    // Held by pointer so that a test can close the engine and open another one over the same
    // store, as oneSaveForThePass does to read back what was saved.
    std::unique_ptr<KelvaneEngine> m_engine;

    QString file(const QString& name) const { return m_files.filePath(name); }
    KelvaneEngine& engine() { return *m_engine; }

    // Gives null when no asset has the url and also when two have it, so a non-null result proves
    // that there is exactly one. The comparison is by exact text, so callers pass the normalised
    // path. The pointer leads into the asset list and holds until that list changes.
    const ryx::MediaAsset* onlyAssetAt(const QString& url)
    {
        const ryx::MediaAsset* found = nullptr;
        for (const ryx::MediaAsset& asset : engine().mediaLibrary.assets) {
            if (asset.url == url) {
                if (found)
                    return nullptr;
                found = &asset;
            }
        }
        return found;
    }

private slots:
    // The application names come first because the settings and the app data folder are found
    // through them.
    void initTestCase()
    {
        enginetest::useApplicationNames();
        QVERIFY(m_files.isValid());
        // Each clip has its own content, "clip 0" to "clip 299". This matters where files are
        // copied: a copy with the same content is reused, so equal files would end up as one in
        // the media folder.
        for (int i = 0; i < 300; ++i)
            QVERIFY(writeBytes(file(u"many/clip %1.mp4"_s.arg(i)), "clip " + QByteArray::number(i)));
        // One byte is enough for the pictures, since the tests look at paths, names and copies and
        // not at decoded images. The deck below is a real PDF because a found deck goes through
        // the engine's deck import.
        QVERIFY(writeBytes(file(u"Walk/a.jpg"_s), "a"));
        QVERIFY(writeBytes(file(u"Walk/b.png"_s), "b"));
        QVERIFY(writePdf(file(u"deck.pdf"_s)));
    }

    // The old engine is released before the library is reset, so the reset does not happen
    // underneath an open engine. The new one is built last and starts from the emptied library.
    // addMediaFilesMatches also calls this in the middle of a test to start over.
    void init()
    {
        m_engine.reset();
        enginetest::resetLibrary();
        m_engine = std::make_unique<KelvaneEngine>();
        QVERIFY(engine().store.isOpen());
    }

    // Runs after a failed test too, so no engine stays open between tests or past the last one.
    void cleanup() { m_engine.reset(); }

    // The type codes are those of the bin nodes: 0 is a folder, 2 a smart folder, and 1 or another
    // number a playlist. Parent and found are keys into the nodes that the test makes, so
    // "playlist Hymns" stands for the id of that node.
    void findChildPlaylist_data()
    {
        QTest::addColumn<QString>("parent"); // "" top, else the name of a made folder
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("found"); // the name of the node found, "" none

        QTest::newRow("folder, trimmed") << QString() << u"  Hymns "_s << 0 << u"folder Hymns"_s;
        QTest::newRow("playlist") << QString() << u"Hymns"_s << 1 << u"playlist Hymns"_s;
        QTest::newRow("smart") << QString() << u"Hymns"_s << 2 << u"smart Hymns"_s;
        QTest::newRow("case counts") << QString() << u"hymns"_s << 0 << QString();
        // A name that is empty after trimming is looked up as "Playlist", so both this row and the
        // blank one find the node of that name.
        QTest::newRow("empty name") << QString() << QString() << 1 << u"playlist Playlist"_s;
        QTest::newRow("blank name") << QString() << u"   "_s << 1 << u"playlist Playlist"_s;
        QTest::newRow("other types are playlists") << QString() << u"Hymns"_s << 7 << u"playlist Hymns"_s;
        QTest::newRow("not below another parent") << u"folder Hymns"_s << u"Hymns"_s << 1 << QString();
        QTest::newRow("below its folder") << u"folder Hymns"_s << u"Inner"_s << 1 << u"playlist Inner"_s;
        // A playlist whose parent id belongs to no playlist is treated as top level, so a search
        // with an empty parent finds it.
        QTest::newRow("orphans are top level") << QString() << u"Orphan"_s << 1 << u"playlist Orphan"_s;
    }

    void findChildPlaylist()
    {
        QFETCH(QString, parent);
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QString, found);
        QHash<QString, QString> ids; // "kind name" -> id
        // The key does double duty: section() from the first space on gives the playlist name, so
        // "folder Hymns" creates a folder called "Hymns" and files its id under the full key.
        const auto make = [&](const QString& key, PlaylistKind kind, const QString& parentId) {
            ids.insert(key, engine().createPlaylist(key.section(u' ', 1), kind, parentId, {}));
        };
        // Three top-level nodes share the name "Hymns", so the name alone cannot decide and the
        // kind must. A lookup that ignored the type would fail at least two of the three rows that
        // ask for them.
        make(u"playlist Hymns"_s, PlaylistKind::Playlist, {});
        make(u"smart Hymns"_s, PlaylistKind::Smart, {});
        make(u"folder Hymns"_s, PlaylistKind::Folder, {});
        make(u"playlist Playlist"_s, PlaylistKind::Playlist, {});
        make(u"playlist Inner"_s, PlaylistKind::Playlist, ids.value(u"folder Hymns"_s));
        make(u"playlist Orphan"_s, PlaylistKind::Playlist, {});
        // The parent is overwritten in the record itself, which leaves the playlist pointing at an
        // id that the library does not hold.
        engine().mediaLibrary.findPlaylist(ids.value(u"playlist Orphan"_s))->parentID = u"pl-gone"_s;

        EngineMediaBinTarget target(engine(), false);
        // An empty key is not in ids and so yields an empty id. For parent that means top level,
        // and for found it means that no node is expected.
        QCOMPARE(target.findChildPlaylist(ids.value(parent), name, type), ids.value(found));
    }

    // Every row passes the same directory to the target. The directory column is what should
    // remain of it: the path for a smart folder, nothing for a folder or a playlist.
    void createPlaylist_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("underFolder");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("keepsParent");
        QTest::addColumn<QString>("directory");

        QTest::newRow("folder") << 0 << false << int(PlaylistKind::Folder) << false << QString();
        QTest::newRow("playlist in a folder") << 1 << true << int(PlaylistKind::Playlist) << true << QString();
        QTest::newRow("smart keeps its directory") << 2 << true << int(PlaylistKind::Smart) << true << u"/srv/loops"_s;
        QTest::newRow("other type, directory dropped") << 5 << false << int(PlaylistKind::Playlist) << false << QString();
    }

    void createPlaylist()
    {
        QFETCH(int, type);
        QFETCH(bool, underFolder);
        QFETCH(int, kind);
        QFETCH(bool, keepsParent);
        QFETCH(QString, directory);
        const QString folder = engine().createPlaylist(u"Top"_s, PlaylistKind::Folder, {}, {});
        EngineMediaBinTarget target(engine(), false);
        // The name is padded on purpose, and the check below expects it trimmed to "Made", the
        // same trimming that findChildPlaylist applies when it looks a name up.
        const QString id = target.createPlaylist(underFolder ? folder : QString(), u"  Made "_s, type, u"/srv/loops"_s);
        QVERIFY(id.startsWith(u"pl-"_s));
        const ryx::MediaPlaylist* made = engine().mediaLibrary.findPlaylist(id);
        QVERIFY(made);
        QCOMPARE(made->name, u"Made"_s);
        QCOMPARE(int(made->kind), kind);
        QCOMPARE(made->parentID, keepsParent ? folder : QString());
        QCOMPARE(made->smartDirectory, directory);
        // A later change of directory follows the same rule as creation: a smart folder takes the
        // new path, another kind keeps its empty one. The made pointer is still good here because
        // no playlist is added in between.
        target.setSmartDirectory(id, u"/srv/other"_s);
        QCOMPARE(made->smartDirectory, kind == int(PlaylistKind::Smart) ? u"/srv/other"_s : QString());
    }

    // One pass: the same path twice is one asset in both playlists, a file the library
    // holds under an equivalent path is reused, and a file is refused by a folder, a smart
    // folder or an unknown id.
    void assetsAndPlaylists()
    {
        // With managing off an asset keeps the path of the original file, so the urls below can be
        // compared with the test's own files.
        QSettings().setValue(u"prefs/manageMedia"_s, false);
        const QString a = file(u"Walk/a.jpg"_s);
        const QString existing = engine().addMediaAsset(ryx::makeMediaAsset(a));
        const QString folder = engine().createPlaylist(u"F"_s, PlaylistKind::Folder, {}, {});
        const QString smart = engine().createPlaylist(u"S"_s, PlaylistKind::Smart, {}, {});
        const QString one = engine().createPlaylist(u"One"_s, PlaylistKind::Playlist, {}, {});
        const QString two = engine().createPlaylist(u"Two"_s, PlaylistKind::Playlist, {}, {});
        const qsizetype before = engine().mediaLibrary.assets.size();

        EngineMediaBinTarget target(engine(), false);
        // The refusal has to come before an asset is made for the file. Otherwise three refused
        // calls would leave b.png in the library without a playlist, and the size check after them
        // would fail.
        QVERIFY(!target.addFileToPlaylist(folder, file(u"Walk/b.png"_s), u"B"_s, true));
        QVERIFY(!target.addFileToPlaylist(smart, file(u"Walk/b.png"_s), u"B"_s, true));
        QVERIFY(!target.addFileToPlaylist(u"pl-none"_s, file(u"Walk/b.png"_s), u"B"_s, true));
        QCOMPARE(engine().mediaLibrary.assets.size(), before);

        // The first name given to a file stays. The second call finds the asset already there and
        // only lists it in the other playlist, so "Other name" is dropped. The third path
        // normalises to Walk/a.jpg, which is the existing asset, so three calls add one asset.
        QVERIFY(target.addFileToPlaylist(one, file(u"Walk/b.png"_s), u"Bee"_s, true));
        QVERIFY(target.addFileToPlaylist(two, file(u"Walk/b.png"_s), u"Other name"_s, true));
        QVERIFY(target.addFileToPlaylist(one, file(u"Walk/../Walk/./a.jpg"_s), u"A"_s, true));
        QCOMPARE(engine().mediaLibrary.assets.size(), before + 1);
        const ryx::MediaAsset& bee = engine().mediaLibrary.assets.last();
        QCOMPARE(bee.name, u"Bee"_s);
        QCOMPARE(bee.url, file(u"Walk/b.png"_s));
        QCOMPARE(engine().mediaLibrary.findPlaylist(one)->assetIds, (QStringList{bee.id, existing}));
        QCOMPARE(engine().mediaLibrary.findPlaylist(two)->assetIds, QStringList{bee.id});
        // The second name is "a", the one makeMediaAsset took from the file, because a reused
        // asset is not renamed to the "A" passed with it.
        QCOMPARE(target.playlistAssetNames(one), (QStringList{u"Bee"_s, u"a"_s}));
        // Adding again leaves the playlist as it is.
        QVERIFY(target.addFileToPlaylist(one, file(u"Walk/b.png"_s), u"Bee"_s, true));
        QCOMPARE(engine().mediaLibrary.findPlaylist(one)->assetIds.size(), 2);
    }

    void findAssetByPath_data()
    {
        QTest::addColumn<QString>("url");  // of the second asset; the first is at /srv/a/x.png
        QTest::addColumn<QString>("path"); // "@" the test's current folder
        QTest::addColumn<int>("found");    // index of the asset, -1 none

        QTest::newRow("exact") << u"/srv/b/y.png"_s << u"/srv/b/y.png"_s << 1;
        QTest::newRow("dot segments") << u"/srv/b/y.png"_s << u"/srv/b/./c/../y.png"_s << 1;
        QTest::newRow("doubled separator") << u"/srv/b/y.png"_s << u"/srv//b/y.png"_s << 1;
        // Here the stored url is the untidy one, so normalising just the path that is asked for
        // would not find it. Both sides have to be normalised.
        QTest::newRow("stored unnormalised") << u"/srv/b/../b/y.png"_s << u"/srv/b/y.png"_s << 1;
        QTest::newRow("relative to the current folder") << u"@/rel/z.png"_s << u"rel/z.png"_s << 1;
        // Both assets normalise to /srv/a/x.png and so does the path asked for. The answer is
        // index 0, so an index keyed by path must keep the earlier asset when a later one has the
        // same key.
        QTest::newRow("first in library order") << u"/srv/a/./x.png"_s << u"/srv/a/../a/x.png"_s << 0;
        QTest::newRow("case counts") << u"/srv/b/y.png"_s << u"/srv/b/Y.png"_s << -1;
        QTest::newRow("none") << u"/srv/b/y.png"_s << u"/srv/b/z.png"_s << -1;
    }

    // The plain scan and the target's index give the same answers.
    void findAssetByPath()
    {
        QFETCH(QString, url);
        QFETCH(QString, path);
        QFETCH(int, found);
        // The current folder is known only at run time, so the row stores "@" and the real path is
        // put in here. "@/rel/z.png" then equals what the relative "rel/z.png" resolves to.
        url.replace(u"@"_s, QDir::currentPath());
        ryx::MediaAsset first;
        first.id = u"ma-first"_s;
        first.url = u"/srv/a/x.png"_s;
        ryx::MediaAsset second;
        second.id = u"ma-second"_s;
        second.url = url;
        // The list is assigned directly, so the urls stay spelled as the row gives them and the
        // order that decides between equals is fixed.
        engine().mediaLibrary.assets = {first, second};
        const QString expected = found < 0 ? QString() : engine().mediaLibrary.assets.at(found).id;
        // The plain scan has to run before the target is asked. When nothing matches, assetForFile
        // adds an asset for the path, and a scan made after that would find it. This is also why a
        // miss is checked by the count going from two to three.
        QCOMPARE(ryx::propresenter::findAssetByPath(engine(), path), expected);
        EngineMediaBinTarget target(engine(), false);
        const QString id = target.assetForFile(path, {}, false);
        if (found >= 0)
            QCOMPARE(id, expected);
        else
            QCOMPARE(engine().mediaLibrary.assets.size(), 3);
    }

    void manageMedia_data()
    {
        QTest::addColumn<QVariant>("setting"); // invalid: not set
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("copied");

        QTest::newRow("default setting") << QVariant() << false << true;
        QTest::newRow("setting on") << QVariant(true) << false << true;
        QTest::newRow("setting off") << QVariant(false) << false << false;
        QTest::newRow("forced past the setting") << QVariant(false) << true << true;
    }

    void manageMedia()
    {
        QFETCH(QVariant, setting);
        QFETCH(bool, force);
        QFETCH(bool, copied);
        // An invalid value writes nothing, so the default row depends on no setting being left
        // over from an earlier test. assetsAndPlaylists, for one, stores false.
        if (setting.isValid())
            QSettings().setValue(u"prefs/manageMedia"_s, setting);
        const QString playlist = engine().createPlaylist(u"P"_s, PlaylistKind::Playlist, {}, {});
        EngineMediaBinTarget target(engine(), force);
        QCOMPARE(target.manageMedia(), copied);
        // Read once, when the target is made.
        QSettings().setValue(u"prefs/manageMedia"_s, !copied);
        QVERIFY(target.addFileToPlaylist(playlist, file(u"Walk/a.jpg"_s), u"A"_s, true));
        QVERIFY(target.addFileToPlaylist(playlist, file(u"gone/lost.mov"_s), u"Lost"_s, false));
        // The two files were added in this order, so index 0 is the found picture and index 1 the
        // missing clip. The folder listing then shows that the clip left no copy even where
        // managing is on.
        const ryx::MediaAsset& asset = engine().mediaLibrary.assets.at(0);
        QCOMPARE(asset.name, u"A"_s);
        QCOMPARE(asset.url, copied ? QDir(mediaFolder()).filePath(u"a.jpg"_s) : file(u"Walk/a.jpg"_s));
        QCOMPARE(mediaFolderFiles(), copied ? QStringList{u"a.jpg"_s} : QStringList());
        // A missing file is never copied: its asset points at the normalised given path.
        const ryx::MediaAsset& lost = engine().mediaLibrary.assets.at(1);
        QCOMPARE(lost.url, file(u"gone/lost.mov"_s));
        QCOMPARE(lost.name, u"Lost"_s);
    }

    // Managing is forced on here, so the empty media folder at the end shows that being missing
    // outweighs it. The given path normalises to gone/lost.pdf. With no name passed the asset is
    // called "lost", without the suffix, while the suffix still makes it a Slides asset.
    void missingFileAtItsCandidate()
    {
        const QString playlist = engine().createPlaylist(u"P"_s, PlaylistKind::Playlist, {}, {});
        EngineMediaBinTarget target(engine(), true);
        const QString given = file(u"gone/./deeper/../lost.pdf"_s);
        QVERIFY(target.addFileToPlaylist(playlist, given, {}, false));
        const ryx::MediaAsset* asset = onlyAssetAt(file(u"gone/lost.pdf"_s));
        QVERIFY(asset);
        // Not a deck either: nothing tries to open it.
        QCOMPARE(asset->name, u"lost"_s);
        QCOMPARE(asset->kind, ryx::MediaAssetKind::Slides);
        QVERIFY(mediaFolderFiles().isEmpty());
        QVERIFY(!QFileInfo::exists(ryx::deckFolderFor(asset->id)));
    }

    // A found deck goes through the engine's deck import, under the file's own name.
    void foundDeck()
    {
        QSettings().setValue(u"prefs/manageMedia"_s, false);
        const QString playlist = engine().createPlaylist(u"P"_s, PlaylistKind::Playlist, {}, {});
        {
            EngineMediaBinTarget target(engine(), false);
            QVERIFY(target.addFileToPlaylist(playlist, file(u"deck.pdf"_s), u"Sermon"_s, true));
            // The second spelling normalises to the same path, so the deck is imported once and
            // the asset count stays at one. Neither "Sermon" nor "Again" is used, as the deck
            // keeps the name "deck.pdf".
            QVERIFY(target.addFileToPlaylist(playlist, file(u"./deck.pdf"_s), u"Again"_s, true));
        }
        QCOMPARE(engine().mediaLibrary.assets.size(), 1);
        const ryx::MediaAsset& deck = engine().mediaLibrary.assets.first();
        QCOMPARE(deck.kind, ryx::MediaAssetKind::Slides);
        QCOMPARE(deck.name, u"deck.pdf"_s);
        QCOMPARE(deck.url, file(u"deck.pdf"_s));
    }

    void namesSkipVanishedAssets()
    {
        const QString a = engine().addMediaAsset(ryx::makeMediaAsset(file(u"Walk/a.jpg"_s)));
        const QString b = engine().addMediaAsset(ryx::makeMediaAsset(file(u"Walk/b.png"_s)));
        const QString playlist = engine().createPlaylist(u"P"_s, PlaylistKind::Playlist, {}, {});
        // The vanished id is placed between two real ones, so the result shows that it is skipped
        // without leaving a gap or cutting the list short.
        engine().mediaLibrary.findPlaylist(playlist)->assetIds = {a, u"ma-gone"_s, b};
        EngineMediaBinTarget target(engine(), false);
        QCOMPARE(target.playlistAssetNames(playlist), (QStringList{u"a"_s, u"b"_s}));
        QCOMPARE(target.playlistAssetNames(u"pl-none"_s), QStringList());
    }

    // However many files and playlists a pass adds, the library and the playlists are saved
    // once each and mediaChanged comes once, when the target goes; nested targets wait for
    // the outermost.
    void oneSaveForThePass()
    {
        QSettings().setValue(u"prefs/manageMedia"_s, false);
        SaveCounter counter(engine());
        QSignalSpy changed(&engine(), &KelvaneEngine::mediaChanged);
        {
            EngineMediaBinTarget outer(engine(), false);
            {
                // When this inner target goes, the outer one is still alive, so all the work is
                // done but nothing has been saved or announced yet. The two checks after the block
                // hold that moment fast.
                EngineMediaBinTarget target(engine(), false);
                const QString folder = target.createPlaylist({}, u"Bin"_s, 0, {});
                QString playlist;
                for (int i = 0; i < 300; ++i) {
                    // A new playlist starts at 0, 50, 100, 150, 200 and 250, which makes six. With
                    // the folder "Bin" and the smart folder "Loops" that gives the 8 playlists
                    // counted after reopening.
                    if (i % 50 == 0)
                        playlist = target.createPlaylist(folder, u"P%1"_s.arg(i / 50), 1, {});
                    QVERIFY(target.addFileToPlaylist(playlist, file(u"many/clip %1.mp4"_s.arg(i)), {}, true));
                }
                target.setSmartDirectory(target.createPlaylist(folder, u"Loops"_s, 2, {}), file(u"many"_s));
            }
            QCOMPARE(changed.count(), 0);
            QCOMPARE(counter.saves.size(), 0);
        }
        QCOMPARE(changed.count(), 1);
        QCOMPARE(counter.library(), 1);
        QCOMPARE(counter.playlists(), 1);
        QCOMPARE(engine().mediaLibrary.assets.size(), 300);
        QCOMPARE(engine().mediaBatchDepth, 0);

        // What was saved is what the engine holds.
        m_engine.reset();
        m_engine = std::make_unique<KelvaneEngine>();
        QCOMPARE(engine().mediaLibrary.assets.size(), 300);
        QCOMPARE(engine().mediaLibrary.playlists.size(), 8);
    }

    // Looking up a playlist changes nothing, so the end of the target must neither save nor
    // announce. The target has to know whether something changed, not just that a pass has ended.
    void passWithNothingSavesNothing()
    {
        SaveCounter counter(engine());
        QSignalSpy changed(&engine(), &KelvaneEngine::mediaChanged);
        {
            EngineMediaBinTarget target(engine(), false);
            QCOMPARE(target.findChildPlaylist({}, u"Hymns"_s, 1), QString());
        }
        QCOMPARE(changed.count(), 0);
        QVERIFY(counter.saves.isEmpty());
    }

    // Copies made on a worker ahead of the engine: the target and addMediaFiles take the
    // kept paths, copy nothing more, and give the ids, names and saves they give alone.
    void copiesMadeAhead()
    {
        const QString playlist = engine().createPlaylist(u"P"_s, PlaylistKind::Playlist, {}, {});
        const QString known = engine().addMediaAsset(ryx::makeMediaAsset(file(u"Walk/b.png"_s)));
        // The known paths are taken here, before the worker starts, so the worker can tell which
        // files the library already has without touching the engine.
        const QSet<QString> snapshot = ryx::normalizedAssetUrls(engine().mediaLibrary.assets);
        // Four paths lead to two copies: b.png is already in the library once its path is
        // normalised, and the second a.jpg repeats the first. That leaves a.jpg and clip 1.mp4.
        const QStringList paths{file(u"Walk/a.jpg"_s), file(u"Walk/./b.png"_s), file(u"many/clip 1.mp4"_s),
                                file(u"Walk/a.jpg"_s)};
        ryx::MediaCopies copies;
        // The lambda works on this function's own variables by reference, so copies may be read
        // only after wait() has returned true.
        QThread* worker = QThread::create([&] { copies = ryx::keepMediaCopies(paths, true, snapshot); });
        worker->start();
        QVERIFY(worker->wait(30000));
        delete worker;
        QCOMPARE(copies.kept.size(), 2);
        QCOMPARE(copies.keptPathFor(file(u"Walk/a.jpg"_s)), QDir(mediaFolder()).filePath(u"a.jpg"_s));
        QCOMPARE(mediaFolderFiles(), (QStringList{u"a.jpg"_s, u"clip 1.mp4"_s}));

        SaveCounter counter(engine());
        {
            EngineMediaBinTarget target(engine(), copies);
            QVERIFY(target.manageMedia());
            QVERIFY(target.addFileToPlaylist(playlist, paths[0], u"A"_s, true));
            QVERIFY(target.addFileToPlaylist(playlist, paths[1], u"B"_s, true));
        }
        QCOMPARE(counter.library(), 1);
        // b.png had no copy made ahead, yet the playlist gets the asset that was there before,
        // with its original path.
        QCOMPARE(engine().mediaLibrary.findPlaylist(playlist)->assetIds.at(1), known);
        QCOMPARE(engine().mediaLibrary.assets.last().url, QDir(mediaFolder()).filePath(u"a.jpg"_s));

        // A kept path is taken as it stands: nothing is copied again on this thread.
        ryx::MediaCopies elsewhere{true, {{file(u"many/clip 2.mp4"_s), file(u"many/clip 3.mp4"_s)}}};
        const QStringList ids = engine().addMediaFiles({file(u"many/clip 2.mp4"_s), file(u"many/clip 1.mp4"_s)}, elsewhere);
        // The count goes from 1 to 2, so the two files added by this call share one save.
        QCOMPARE(counter.library(), 2);
        // Without a kept copy the file is still copied; the same content reuses the copy.
        QCOMPARE(mediaFolderFiles(), (QStringList{u"a.jpg"_s, u"clip 1.mp4"_s}));
        QCOMPARE(engine().mediaAssetById(ids.at(1))->url, QDir(mediaFolder()).filePath(u"clip 1.mp4"_s));
        const ryx::MediaAsset* kept = engine().mediaAssetById(ids.at(0));
        QVERIFY(kept);
        QCOMPARE(kept->url, file(u"many/clip 3.mp4"_s));
        QCOMPARE(kept->name, u"clip 2.mp4"_s);
    }

    // addMediaFiles with copies made ahead ends as addMediaFiles alone: the same names,
    // kept paths and kinds, one save.
    void addMediaFilesMatches()
    {
        const QStringList paths{file(u"Walk/a.jpg"_s), file(u"many/clip 7.mp4"_s), file(u"Walk/a.jpg"_s)};
        // Ids are left out because two runs need not give the same ones. Each asset becomes
        // "name|url|kind|hasAudio", in the order of the ids, and "-" stands for an id without an
        // asset.
        const auto shape = [this](const QStringList& ids) {
            QStringList out;
            for (const QString& id : ids) {
                const ryx::MediaAsset* asset = engine().mediaAssetById(id);
                out.append(asset ? u"%1|%2|%3|%4"_s.arg(asset->name, asset->url).arg(int(asset->kind)).arg(asset->hasAudio)
                                 : u"-"_s);
            }
            return out;
        };
        QStringList alone;
        {
            SaveCounter counter(engine());
            alone = shape(engine().addMediaFiles(paths));
            QCOMPARE(counter.library(), 1);
        }
        const QStringList folderAlone = mediaFolderFiles();
        // The second run needs an empty library and media folder. With the first run's copies
        // still there, the folder would match even if the second run had copied nothing. This also
        // replaces the engine, so a new counter has to be attached to it.
        init();
        QSettings().setValue(u"prefs/manageMedia"_s, true);
        ryx::MediaCopies copies = ryx::keepMediaCopies(paths, true, ryx::normalizedAssetUrls(engine().mediaLibrary.assets));
        SaveCounter counter(engine());
        QCOMPARE(shape(engine().addMediaFiles(paths, copies)), alone);
        QCOMPARE(counter.library(), 1);
        QCOMPARE(mediaFolderFiles(), folderAlone);

        // Unmanaged copies copy nothing and keep the paths given.
        init();
        // The choice not to manage travels inside the copies. The setting is on or unset at this
        // point, and both mean copying, yet addMediaFiles leaves the files where they are.
        const ryx::MediaCopies none = ryx::keepMediaCopies(paths, false, {});
        QVERIFY(none.kept.isEmpty());
        const QStringList ids = engine().addMediaFiles(paths, none);
        QCOMPARE(engine().mediaAssetById(ids.at(0))->url, file(u"Walk/a.jpg"_s));
        QVERIFY(mediaFolderFiles().isEmpty());
    }
};

// This supplies main() with an application object, which the text drawn into the PDF needs for its
// fonts. The moc output is included after it because the Q_OBJECT class is declared in a source
// file and not in a header.
QTEST_MAIN(MediaBinTargetTest)
#include "tst_mediabintarget.moc"
