// The media library through the engine: files and managed copies, the save and signal
// rules of edit batches, the playlist tree (also on stored data with broken or cyclic
// parents), smart folders on a real directory, and removing an asset that is in use.
#include "EngineTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "engine/media/MediaFolders.h"
#include "engine/media/PlaylistTree.h"
#include "model/media/MediaFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace enginetest;

namespace {

// Missing parent folders are created first, so a test can name a path that does not exist yet.
// QVERIFY in a helper returns from the helper alone: a failed open marks the test as failed, but
// the calling test runs on without the file. The file is closed when the QFile goes out of scope,
// so the content is on disk once this returns.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Where the tests expect managed copies to land. The location is built from the application's
// names, so it means something only after initTestCase has set them.
QString mediaFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(u"media"_s);
}

// "id:kind[:parent]" with kind p (playlist), f (folder) or s (smart).
QList<MediaPlaylist> playlistsFrom(const QStringList& rows)
{
    // The rows become the flat stored list in the given order, with no check of parents. That is
    // how the tests get trees with missing, cyclic or self-referring parents.
    QList<MediaPlaylist> playlists;
    for (const QString& row : rows) {
        const QStringList parts = row.split(u':');
        MediaPlaylist playlist;
        playlist.id = parts.at(0);
        playlist.name = parts.at(0);
        // Any letter other than f and s gives a plain playlist, so a typing error in a row shows
        // up as a wrong kind, not as a failure here.
        playlist.kind = parts.at(1) == u"f"_s ? PlaylistKind::Folder
            : parts.at(1) == u"s"_s           ? PlaylistKind::Smart
                                              : PlaylistKind::Playlist;
        // Without a third part parentID stays empty, which puts the entry at the top level.
        // "B:p:A" gives a plain playlist B inside A.
        if (parts.size() > 2)
            playlist.parentID = parts.at(2);
        playlists.append(playlist);
    }
    return playlists;
}

// Joins the ids in list order, so one string comparison checks both which playlists are there and
// how they are sorted. An empty list gives an empty string, which compares equal to the QString()
// in the data rows.
QString idsOf(const QList<MediaPlaylist>& playlists)
{
    QStringList ids;
    for (const MediaPlaylist& playlist : playlists)
        ids.append(playlist.id);
    return ids.join(u' ');
}

Slide mediaSlide(const QString& source, SlideKind kind = SlideKind::Image)
{
    Slide slide;
    slide.kind = kind;
    slide.source = source;
    return slide;
}

Cue mediaCue(const QList<Slide>& slides)
{
    Cue cue;
    cue.kind = CueKind::Media;
    cue.title = u"media"_s;
    cue.slides = slides;
    return cue;
}

} // namespace

class MediaLibraryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useApplicationNames(); }
    // Qt Test runs this before each test function and again before each data row. The tests count
    // assets and playlists from zero and reopen the stored library in a second engine, so anything
    // left over from an earlier row would break those counts.
    void init() { resetLibrary(); }

    void addingAKnownFileReturnsItsId();
    void managedCopiesCompareContent();
    void fileKindsFromSuffix_data();
    void fileKindsFromSuffix();
    void batchDefersOnlyDeferredEdits();
    void libraryAndPlaylistsSurviveARestart();
    void treeQueries_data();
    void treeQueries();
    void playlistEdits_data();
    void playlistEdits();
    void deletingAFolderPrunesSmartAssets();
    void smartFolderMirrorsItsDirectory();
    void smartFolderReplacedAtOnce();
    void removingAnAssetOnAirTakesItOff();
    void perAssetEdits();
    void unsafeIdsNameNoPath_data();
    void unsafeIdsNameNoPath();
};

void MediaLibraryTest::addingAKnownFileReturnsItsId()
{
    QTemporaryDir source;
    const QString path = source.filePath(u"clip.mp4"_s);
    writeFile(path, "video");
    KelvaneEngine engine;
    QSignalSpy changed(&engine, &KelvaneEngine::mediaChanged);

    // With true the asset refers to a copy in the media folder, not to the path given. The checks
    // below therefore have two paths that must lead to one asset: the source and the copy.
    const QString id = engine.addMediaFile(path, true);
    QCOMPARE(changed.size(), 1);
    const QString copy = engine.mediaAssetById(id)->url;
    QCOMPARE(copy, QDir(mediaFolder()).filePath(u"clip.mp4"_s));
    QCOMPARE(engine.mediaAssetById(id)->name, u"clip.mp4"_s);

    // By the path it came from and by its copy's path: the same asset, nothing saved.
    QCOMPARE(engine.addMediaFile(path, true), id);
    QCOMPARE(engine.addMediaFile(copy, false), id);
    // The result has one id per given path, in the same order, with repeats kept: three paths give
    // three equal ids although there is one asset.
    QCOMPARE(engine.addMediaFiles({path, copy, path}), (QStringList{id, id, id}));
    QCOMPARE(engine.mediaLibrary.assets.size(), 1);
    QCOMPARE(changed.size(), 1);
}

// Four files with the same name compete for one name in the media folder. A copy is reused when
// the content is equal and gets the next free number when it is not.
void MediaLibraryTest::managedCopiesCompareContent()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QTemporaryDir third;
    QTemporaryDir fourth;
    writeFile(first.filePath(u"clip.mp4"_s), "aaaa");
    writeFile(second.filePath(u"clip.mp4"_s), "bbbbbb");
    writeFile(third.filePath(u"clip.mp4"_s), "aaaa"); // equal content: reused
    writeFile(fourth.filePath(u"clip.mp4"_s), "cccc"); // same size, other content
    KelvaneEngine engine;
    // Traced in order: "aaaa" takes clip.mp4; "bbbbbb" differs and becomes clip (2).mp4; the
    // second "aaaa" finds its content in clip.mp4 and adds no copy; "cccc" has the size of
    // clip.mp4 but other bytes, so it becomes clip (3).mp4.
    const QStringList ids = engine.addMediaFiles({first.filePath(u"clip.mp4"_s), second.filePath(u"clip.mp4"_s),
                                                  third.filePath(u"clip.mp4"_s), fourth.filePath(u"clip.mp4"_s)});
    QStringList names;
    for (const QString& id : ids)
        names.append(QFileInfo(engine.mediaAssetById(id)->url).fileName());
    QCOMPARE(names, (QStringList{u"clip.mp4"_s, u"clip (2).mp4"_s, u"clip.mp4"_s, u"clip (3).mp4"_s}));
    // A reused copy also means a reused asset, which is why four files leave three assets.
    QCOMPARE(ids.at(2), ids.at(0));
    QCOMPARE(engine.mediaLibrary.assets.size(), 3);
    // The copy is read back because its name alone does not prove that the right bytes were
    // written. Four bytes equal in size to clip.mp4 would slip through a comparison by size.
    QFile copy(QDir(mediaFolder()).filePath(u"clip (3).mp4"_s));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("cccc"));

    // Unmanaged: the file stays where it is.
    QSettings().setValue(u"prefs/manageMedia"_s, false);
    QTemporaryDir fifth;
    writeFile(fifth.filePath(u"clip.mp4"_s), "dddd");
    const QString id = engine.addMediaFiles({fifth.filePath(u"clip.mp4"_s)}).first();
    // The url is the source path itself, although the media folder already holds files of the same
    // name and size.
    QCOMPARE(engine.mediaAssetById(id)->url, fifth.filePath(u"clip.mp4"_s));
}

void MediaLibraryTest::fileKindsFromSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("hasAudio");
    // The upper-case suffix shows that matching ignores case. In these rows hasAudio is set for
    // the video alone; the audio file reports false, so the flag cannot be used to find audio
    // assets.
    QTest::newRow("video") << u"a.MKV"_s << int(MediaAssetKind::Video) << true;
    QTest::newRow("audio") << u"a.flac"_s << int(MediaAssetKind::Audio) << false;
    QTest::newRow("photo") << u"a.jpg"_s << int(MediaAssetKind::Photo) << false;
    // An unrecognised suffix does not fail: the file is still added, as a photo.
    QTest::newRow("unknown is a photo") << u"a.xyz"_s << int(MediaAssetKind::Photo) << false;
}

void MediaLibraryTest::fileKindsFromSuffix()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(bool, hasAudio);
    QTemporaryDir source;
    writeFile(source.filePath(name), "x");
    KelvaneEngine engine;
    // The file holds a single byte, "x", so the kind can come from the name alone and not from the
    // content.
    const MediaAsset* asset = engine.mediaAssetById(engine.addMediaFile(source.filePath(name), false));
    QCOMPARE(int(asset->kind), kind);
    QCOMPARE(asset->hasAudio, hasAudio);
    // Holds for each row: the scaling of a newly added file starts as Fit whatever its kind.
    QCOMPARE(asset->scaling, MediaFit::Fit);
}

void MediaLibraryTest::batchDefersOnlyDeferredEdits()
{
    KelvaneEngine engine;
    // Created before the log starts, so its own signals do not count in the totals below.
    const QString playlist = engine.createPlaylist(u"Mine"_s, PlaylistKind::Playlist, QString(), QString());
    SignalLog log(engine);
    // Opened twice on purpose. Batches nest, and the inner end further down must neither save nor
    // signal.
    engine.beginMediaBatch();
    engine.beginMediaBatch();
    // Each pass makes two deferred edits, adding an asset and listing it in the playlist, so the
    // batch collects 100 edits that must stay silent.
    for (int i = 0; i < 50; ++i) {
        MediaAsset asset;
        asset.url = u"/media/%1.jpg"_s.arg(i);
        engine.addAssetToPlaylist(playlist, engine.addMediaAsset(asset));
    }
    QVERIFY(log.names.isEmpty());
    // Nothing is written until the outermost batch ends.
    QCOMPARE(engine.store.loadMediaLibrary().size(), 0);

    // Edits marked immediate emit one each, inside the batch too.
    engine.setMediaAssetFavorite(engine.mediaLibrary.assets.first().id, true);
    engine.renamePlaylist(playlist, u"Ours"_s);
    // Two immediate edits, two signals. The 100 deferred edits before them must not add a signal
    // of their own at this point.
    QCOMPARE(log.names, (QStringList{u"mediaChanged"_s, u"mediaChanged"_s}));

    engine.endMediaBatch();
    // The inner end lowers the depth from two to one, so the count stays at two.
    QCOMPARE(log.names.size(), 2);
    engine.endMediaBatch();
    // The outer end emits one signal for the whole batch, however many edits it held: two
    // immediate ones plus this one make three.
    QCOMPARE(log.names.size(), 3);
    // Read from the store and not from the engine's memory, so this proves that ending the batch
    // also wrote both the assets and the playlist entries.
    QCOMPARE(engine.store.loadMediaLibrary().size(), 50);
    QCOMPARE(engine.store.loadMediaPlaylists().first().assetIds.size(), 50);
    engine.endMediaBatch(); // unbalanced: nothing
    QCOMPARE(log.names.size(), 3);
}

void MediaLibraryTest::libraryAndPlaylistsSurviveARestart()
{
    QString folder;
    QString inner;
    {
        // The first engine lives in its own scope and is destroyed before the second one is built.
        // What the second engine finds can therefore come from the stored data alone.
        KelvaneEngine engine;
        MediaAsset asset;
        asset.url = u"/media/a.jpg"_s;
        const QString id = engine.addMediaAsset(asset);
        folder = engine.createPlaylist(u"Folder"_s, PlaylistKind::Folder, QString(), QString());
        inner = engine.createPlaylist(u"Inner"_s, PlaylistKind::Playlist, folder, QString());
        engine.addAssetToPlaylist(inner, id);
        engine.setPlaylistPlayThrough(inner, PlayThrough{PlayOrder::Shuffle, true, 3});
    }
    KelvaneEngine reopened;
    QCOMPARE(reopened.mediaLibrary.assets.size(), 1);
    QCOMPARE(idsOf(reopened.mediaLibrary.playlists), folder + u' ' + inner);
    const MediaPlaylist* stored = reopened.mediaLibrary.findPlaylist(inner);
    QCOMPARE(stored->parentID, folder);
    // The entry is compared with the id of the reloaded asset, so the link between playlist and
    // asset must survive, not just the two lists by themselves.
    QCOMPARE(stored->assetIds, QStringList{reopened.mediaLibrary.assets.first().id});
    QCOMPARE(stored->playThrough, (PlayThrough{PlayOrder::Shuffle, true, 3}));
    // A playlist id is "pl-" followed by eight characters, 11 in all.
    QVERIFY(folder.startsWith(u"pl-"_s) && folder.size() == 11);
}

void MediaLibraryTest::treeQueries_data()
{
    QTest::addColumn<QStringList>("playlists");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("children");
    QTest::addColumn<QString>("descendants");
    QTest::addColumn<int>("insertAt");

    // A holds B, C and F, C holds D, and E stands at the top. F is stored after E, so the subtree
    // of A is not one unbroken run in the list. Code that stops at the first outsider would miss
    // F.
    const QStringList tree{u"A:f"_s, u"B:p:A"_s, u"C:f:A"_s, u"D:p:C"_s, u"E:p"_s, u"F:p:A"_s};
    // An empty folder id means the top level. It has children, A and E, but no descendants are
    // reported for it, and new entries go to the end of the list, index 6.
    QTest::newRow("top level") << tree << QString() << u"A E"_s << QString() << 6;
    // The last descendant of A is F at index 5, so the insertion point is 6. Stopping at E would
    // give 4.
    QTest::newRow("folder") << tree << u"A"_s << u"B C F"_s << u"B C D F"_s << 6;
    // D is the one descendant of C and sits at index 3, so a new entry goes to index 4, in front
    // of E.
    QTest::newRow("nested folder") << tree << u"C"_s << u"D"_s << u"D"_s << 4;
    // With no descendants the folder itself is the last one counted: A is at index 0, so the
    // answer is 1 and not the end of the list.
    QTest::newRow("empty folder right after itself") << QStringList{u"A:f"_s, u"B:p"_s} << u"A"_s << QString()
                                                     << QString() << 1;
    // The parent of A is not in the list. A is then treated as top level instead of vanishing from
    // every query.
    QTest::newRow("dangling parent is top level")
        << QStringList{u"A:p:gone"_s, u"B:f"_s, u"C:p:B"_s} << QString() << u"A B"_s << QString() << 3;
    QTest::newRow("unknown folder") << tree << u"gone"_s << QString() << QString() << 6;
    // A and B are each other's parent. Starting from A, the walk takes B and C and must stop on
    // coming back to A, so A is not its own descendant and the query ends.
    QTest::newRow("cycle") << QStringList{u"A:f:B"_s, u"B:f:A"_s, u"C:p:A"_s} << u"A"_s << u"B C"_s << u"B C"_s
                           << 3;
    // The two queries differ here: A names itself as parent, so it is among its own direct
    // children, but the descendants leave out the folder that was asked for.
    QTest::newRow("self parent") << QStringList{u"A:f:A"_s, u"B:p:A"_s} << u"A"_s << u"A B"_s << u"B"_s << 2;
}

void MediaLibraryTest::treeQueries()
{
    QFETCH(QStringList, playlists);
    QFETCH(QString, folder);
    QFETCH(QString, children);
    QFETCH(QString, descendants);
    QFETCH(int, insertAt);
    MediaLibrary library;
    library.playlists = playlistsFrom(playlists);
    QCOMPARE(idsOf(library.childPlaylists(folder)), children);
    QCOMPARE(idsOf(descendantPlaylists(library, folder)), descendants);
    QCOMPARE(insertionIndexAfterSubtree(library.playlists, folder), insertAt);
    // Checks the upward walk against the downward one: whatever is listed as a descendant must
    // also count as lying within the folder. In the cyclic rows this also shows that following
    // parents comes to an end.
    for (const MediaPlaylist& descendant : descendantPlaylists(library, folder))
        QVERIFY(playlistIsWithin(library, descendant.id, folder));
}

void MediaLibraryTest::playlistEdits_data()
{
    QTest::addColumn<QStringList>("playlists");
    QTest::addColumn<QString>("edit"); // "move id parent before"
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("parentOfMoved"); // "-": the move is refused

    // A holds B and C, C holds D; E and G are at the top. In the edits "-" stands for no parent or
    // no sibling, and in the last column it marks a refused move, while an empty string there
    // means the top level.
    const QStringList tree{u"A:f"_s, u"B:p:A"_s, u"C:f:A"_s, u"D:p:C"_s, u"E:p"_s, u"G:f"_s};
    QTest::newRow("into a folder") << tree << u"move E G -"_s << u"A B C D G E"_s << u"G"_s;
    // D moves along with C and stays behind it. If C moved alone, D would be left in front of its
    // own parent.
    QTest::newRow("folder with its subtree") << tree << u"move C G -"_s << u"A B E G C D"_s << u"G"_s;
    QTest::newRow("in front of a sibling") << tree << u"move E A B"_s << u"A E B C D G"_s << u"A"_s;
    // G is not a child of A, so it cannot mark a place there. E goes to the end of the subtree of
    // A, after D. The order stays as it was and only the parent changes.
    QTest::newRow("sibling of another parent") << tree << u"move E A G"_s << u"A B C D E G"_s << u"A"_s;
    QTest::newRow("to the top") << tree << u"move D - A"_s << u"D A B C E G"_s << QString();
    // C lies inside A, so this move would close a cycle and cut both off from the top level. The
    // list must be left untouched.
    QTest::newRow("into its own descendant") << tree << u"move A C -"_s << u"A B C D E G"_s << u"-"_s;
    QTest::newRow("into itself") << tree << u"move A A -"_s << u"A B C D E G"_s << u"-"_s;
    QTest::newRow("into a plain playlist") << tree << u"move E B -"_s << u"A B C D E G"_s << u"-"_s;
    QTest::newRow("in front of itself") << tree << u"move E - E"_s << u"A B C D E G"_s << u"-"_s;
    // A and B are already cyclic in the stored data, yet the move into A must finish. C lands
    // after the subtree A B, which is where it was, so only its parent changes.
    QTest::newRow("cyclic stored tree") << QStringList{u"A:f:B"_s, u"B:f:A"_s, u"C:p"_s} << u"move C A -"_s
                                        << u"A B C"_s << u"A"_s;
}

void MediaLibraryTest::playlistEdits()
{
    QFETCH(QStringList, playlists);
    QFETCH(QString, edit);
    QFETCH(QString, order);
    QFETCH(QString, parentOfMoved);
    KelvaneEngine engine;
    // Set directly and not through createPlaylist, which lets a row start from a tree that the
    // engine's own edits would refuse to build.
    engine.mediaLibrary.playlists = playlistsFrom(playlists);
    const QStringList parts = edit.split(u' ');
    const auto arg = [&](int i) { return parts.at(i) == u"-"_s ? QString() : parts.at(i); };
    const bool refused = parentOfMoved == u"-"_s;
    // Copied before the move, because a refused move must leave the parent at this value.
    const QString parentBefore = engine.mediaLibrary.findPlaylist(arg(1))->parentID;
    QSignalSpy changed(&engine, &KelvaneEngine::mediaChanged);
    engine.movePlaylist(arg(1), arg(2), arg(3));
    QCOMPARE(idsOf(engine.mediaLibrary.playlists), order);
    // A successful move gives exactly one signal, also when a whole subtree goes along; a refused
    // one gives none.
    QCOMPARE(changed.size(), refused ? 0 : 1);
    QCOMPARE(engine.mediaLibrary.findPlaylist(arg(1))->parentID, refused ? parentBefore : parentOfMoved);
    // The receiving folder must be expanded after the move. A move to the top level has no folder
    // to look at.
    if (!refused && !parentOfMoved.isEmpty())
        QVERIFY(engine.mediaLibrary.findPlaylist(parentOfMoved)->isExpanded);
}

void MediaLibraryTest::deletingAFolderPrunesSmartAssets()
{
    QTemporaryDir directory;
    writeFile(directory.filePath(u"a.jpg"_s), "a");
    KelvaneEngine engine;
    const QString folder = engine.createPlaylist(u"F"_s, PlaylistKind::Folder, QString(), QString());
    const QString plain = engine.createPlaylist(u"P"_s, PlaylistKind::Playlist, folder, QString());
    const QString smart = engine.createPlaylist(u"S"_s, PlaylistKind::Smart, folder, directory.path());
    // Two corrections in one call: a blank name becomes "Playlist", and since the given parent is
    // a plain playlist, the new one is placed at the top level. That is why it outlives the folder
    // deleted below.
    const QString top = engine.createPlaylist(u"  "_s, PlaylistKind::Playlist, plain, QString());
    QCOMPARE(engine.mediaLibrary.findPlaylist(top)->name, u"Playlist"_s);
    QCOMPARE(engine.mediaLibrary.findPlaylist(top)->parentID, QString()); // not inside a plain playlist
    QCOMPARE(engine.mediaLibrary.findPlaylist(plain)->smartDirectory, QString());

    MediaAsset byHand;
    byHand.url = u"/media/hand.jpg"_s;
    // This asset is added by hand and does not come from the smart folder, so it is the one that
    // has to stay when its playlist is deleted.
    engine.addAssetToPlaylist(plain, engine.addMediaAsset(byHand));
    engine.syncSmartPlaylists();
    QCOMPARE(engine.mediaLibrary.assets.size(), 2);
    const QString smartAsset = engine.mediaLibrary.findPlaylist(smart)->assetIds.first();
    engine.appendCue(mediaCue({mediaSlide(engine.mediaAssetById(smartAsset)->url)}));

    // Renaming differs from creating: a blank name is trimmed to an empty one and not replaced by
    // the default.
    engine.renamePlaylist(top, u"   "_s);
    QCOMPARE(engine.mediaLibrary.findPlaylist(top)->name, QString());

    QSignalSpy changed(&engine, &KelvaneEngine::mediaChanged);
    // Deletes the folder with both playlists in it. The smart folder's asset goes too, along with
    // the cue that shows nothing else; the hand-added asset loses its playlist but stays in the
    // library.
    engine.deleteMediaPlaylist(folder);
    QCOMPARE(idsOf(engine.mediaLibrary.playlists), top);
    QCOMPARE(engine.mediaLibrary.assets.size(), 1);
    QCOMPARE(engine.mediaLibrary.assets.first().url, u"/media/hand.jpg"_s);
    QVERIFY(engine.runningOrder.isEmpty());
    QVERIFY(changed.size() >= 1);
    // Opened while the first engine still exists, so the deletion must already have been saved and
    // cannot depend on a save at shutdown.
    KelvaneEngine reopened;
    QCOMPARE(reopened.mediaLibrary.assets.size(), 1);
    QCOMPARE(idsOf(reopened.mediaLibrary.playlists), top);
}

void MediaLibraryTest::smartFolderMirrorsItsDirectory()
{
    QTemporaryDir directory;
    for (const QString& name : {u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s})
        writeFile(directory.filePath(name), name.toUtf8());
    KelvaneEngine engine;
    const QString smart = engine.createPlaylist(u"S"_s, PlaylistKind::Smart, QString(), directory.path());
    engine.syncSmartPlaylists();
    // The ids follow the file names, so 0, 1 and 2 stand for a, b and c in all the checks below.
    const QStringList ids = engine.mediaLibrary.findPlaylist(smart)->assetIds;
    QCOMPARE(ids.size(), 3);
    QCOMPARE(engine.mediaAssetById(ids.first())->smartSource, smart);

    // Builds the result of a scan by hand, which lets the test choose an order the directory
    // itself would not give. The assets are made afresh each time, so the engine has to recognise
    // known files by their path.
    const auto found = [&](const QStringList& names) {
        QList<MediaAsset> assets;
        for (const QString& name : names)
            assets.append(makeMediaAsset(directory.filePath(name)));
        return assets;
    };
    QSignalSpy changed(&engine, &KelvaneEngine::mediaChanged);
    // The same files in the same order: the return value is false and there is no signal, even
    // though the assets handed in are new objects.
    QVERIFY(!engine.syncSmartPlaylist(smart, found({u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s})));
    QCOMPARE(changed.size(), 0);

    QVERIFY(engine.syncSmartPlaylist(smart, found({u"c.jpg"_s, u"a.jpg"_s, u"b.jpg"_s})));
    QCOMPARE(changed.size(), 1);
    // Reordering reuses the existing assets. The files c, a, b give the ids 2, 0, 1, and the next
    // check finds the same order in the store.
    QCOMPARE(engine.mediaLibrary.findPlaylist(smart)->assetIds, (QStringList{ids.at(2), ids.at(0), ids.at(1)}));
    QCOMPARE(engine.store.loadMediaPlaylists().first().assetIds, (QStringList{ids.at(2), ids.at(0), ids.at(1)}));

    // A file leaves the directory: its asset goes, with the cue made only of it; a cue that
    // also shows another file stays.
    const QString urlB = engine.mediaAssetById(ids.at(1))->url;
    const QString urlA = engine.mediaAssetById(ids.at(0))->url;
    // The slide is marked as a video although the file is a picture, so the cue must be found by
    // its source and not by the kind of its slide.
    engine.appendCue(mediaCue({mediaSlide(urlB, SlideKind::Video)}));
    engine.appendCue(mediaCue({mediaSlide(urlB), mediaSlide(urlA)}));
    QFile::remove(directory.filePath(u"b.jpg"_s));
    engine.syncSmartPlaylists();
    // The rescan also puts the entries back into directory order: a and c, the ids 0 and 2, after
    // the hand-made order c, a, b.
    QCOMPARE(engine.mediaLibrary.findPlaylist(smart)->assetIds, (QStringList{ids.at(0), ids.at(2)}));
    QVERIFY(!engine.mediaAssetById(ids.at(1)));
    QCOMPARE(engine.runningOrder.size(), 1);
    // The cue that stays keeps both slides, including the one whose file has just been removed.
    QCOMPARE(engine.runningOrder.first().slides.size(), 2);
    QCOMPARE(engine.store.loadMediaLibrary().size(), 2);

    // Not a smart folder, or a missing directory: nothing.
    const QString plain = engine.createPlaylist(u"P"_s, PlaylistKind::Playlist, QString(), QString());
    QVERIFY(!engine.syncSmartPlaylist(plain, found({u"a.jpg"_s})));
    engine.setSmartPlaylistDirectory(smart, directory.filePath(u"gone"_s));
    engine.syncSmartPlaylists();
    // A directory that cannot be found is not the same as an empty one: the two known assets stay
    // listed, so a drive that is briefly away does not empty the playlist.
    QCOMPARE(engine.mediaLibrary.findPlaylist(smart)->assetIds.size(), 2);
}

// Every file of a smart folder replaced: one rescan takes the new files in and the old ones
// out in one save and one announcement, with what showed only the old files.
void MediaLibraryTest::smartFolderReplacedAtOnce()
{
    KelvaneEngine engine;
    // The directory need not exist, since the test passes the files to syncSmartPlaylist itself
    // and never scans the disk.
    const QString smart = engine.createPlaylist(u"S"_s, PlaylistKind::Smart, QString(), u"/shows/smart"_s);
    const auto found = [](const QString& stem) {
        QList<MediaAsset> assets;
        for (int i = 0; i < 500; ++i)
            assets.append(makeMediaAsset(u"/shows/smart/%1 %2.jpg"_s.arg(stem).arg(i)));
        return assets;
    };
    QVERIFY(engine.syncSmartPlaylist(smart, found(u"old"_s)));
    const QString oldA = engine.mediaLibrary.assets.at(0).url;
    const QString oldB = engine.mediaLibrary.assets.at(1).url;
    engine.appendCue(mediaCue({mediaSlide(oldA), mediaSlide(u"file://"_s + oldB)}));
    engine.appendCue(mediaCue({mediaSlide(oldA), mediaSlide(u"/shows/other.jpg"_s)}));
    // Assigned directly, before the spies exist, so the one background signal counted below comes
    // from the sync.
    engine.backgroundMedia.url = engine.mediaLibrary.assets.at(2).url;

    QSignalSpy changed(&engine, &KelvaneEngine::mediaChanged);
    QSignalSpy background(&engine, &KelvaneEngine::backgroundMediaChanged);
    QVERIFY(engine.syncSmartPlaylist(smart, found(u"new"_s)));
    QCOMPARE(changed.size(), 2); // the old ones out, then the new ones in
    QCOMPARE(background.size(), 1);
    QCOMPARE(engine.backgroundMedia.url, QString());
    QCOMPARE(engine.mediaLibrary.assets.size(), 500);
    // The new files take over the library in the order they were given, starting with "new 0".
    QVERIFY(engine.mediaLibrary.assets.first().url.contains(u"new 0"_s));
    QCOMPARE(engine.mediaLibrary.findPlaylist(smart)->assetIds.size(), 500);
    // The cue made only of old files goes, also when its files left together.
    QCOMPARE(engine.runningOrder.size(), 1);
    QCOMPARE(engine.runningOrder.first().slides.at(1).source, u"/shows/other.jpg"_s);
    QCOMPARE(engine.store.loadMediaLibrary().size(), 500);
}

void MediaLibraryTest::removingAnAssetOnAirTakesItOff()
{
    KelvaneEngine engine;
    MediaAsset picture;
    picture.url = u"/media/p.jpg"_s;
    const QString pictureId = engine.addMediaAsset(picture);
    MediaAsset song;
    song.url = u"/media/s.mp3"_s;
    song.kind = MediaAssetKind::Audio;
    const QString songId = engine.addMediaAsset(song);
    const QString playlist = engine.createPlaylist(u"P"_s, PlaylistKind::Playlist, QString(), QString());
    engine.addAssetToPlaylist(playlist, pictureId);
    engine.setPlaylistForegroundAsset(playlist, pictureId, true);

    // The cue shows a blank slide and its one use of media is the song, so removing the song
    // leaves nothing to keep it for.
    Cue audioOnly;
    audioOnly.slides = {Slide()};
    audioOnly.slides.first().kind = SlideKind::Blank;
    audioOnly.audioTrigger = AudioTrigger();
    audioOnly.audioTrigger->mediaAssetID = songId;
    engine.appendCue(audioOnly);
    engine.appendCue(mediaCue({mediaSlide(u"file:///media/p.jpg"_s), mediaSlide(u"/media/q.jpg"_s)}));
    ServiceTemplate plan;
    // The ids are read back from the running order after both cues were added, so the plan refers
    // to them as the engine holds them.
    plan.cueIDs = {engine.runningOrder.at(0).id, engine.runningOrder.at(1).id};
    engine.serviceTemplates = {plan};
    engine.goLiveAt(1, 0);
    engine.backgroundMedia.url = u"/media/p.jpg"_s;

    SignalLog log(engine);
    // The cue with the song is at index 0 and the one on air at index 1. Taking out the first
    // shifts the second, so the live index must drop to 0 or it would point past the end.
    engine.removeMediaAsset(songId);
    QCOMPARE(engine.runningOrder.size(), 1);
    QCOMPARE(engine.liveCueIndex, 0); // follows the cue on air
    QCOMPARE(engine.serviceTemplates.first().cueIDs, QStringList{engine.runningOrder.first().id});
    // There is no liveChanged, because the slide on air is the same one as before; only its index
    // moved.
    QCOMPARE(log.names, (QStringList{u"mediaChanged"_s, u"presentationChanged"_s}));

    log.names.clear();
    engine.removeMediaAsset(pictureId);
    QCOMPARE(engine.runningOrder.size(), 1); // its other slide shows other media
    // The slide on air showed the removed picture, so the output is cleared although the cue
    // itself stays in the running order.
    QVERIFY(!engine.liveCue());
    QCOMPARE(engine.backgroundMedia.url, QString());
    QVERIFY(engine.mediaLibrary.findPlaylist(playlist)->assetIds.isEmpty());
    QVERIFY(engine.mediaLibrary.findPlaylist(playlist)->foregroundAssetIds.isEmpty());
    // Compared as a list, so the order of the signals counts too. presentationChanged is missing
    // because no cue was removed this time.
    QCOMPARE(log.names, (QStringList{u"mediaChanged"_s, u"liveChanged"_s, u"backgroundMediaChanged"_s}));

    log.names.clear();
    engine.removeMediaAsset(u"none"_s);
    QVERIFY(log.names.isEmpty());
}

void MediaLibraryTest::perAssetEdits()
{
    KelvaneEngine engine;
    MediaAsset clip;
    clip.url = u"/media/c.mp4"_s;
    clip.kind = MediaAssetKind::Video;
    clip.durationSeconds = 12;
    const QString id = engine.addMediaAsset(clip);
    engine.appendCue(mediaCue({mediaSlide(u"/media/c.mp4"_s, SlideKind::Video)}));
    engine.goLiveAt(0, 0);

    SignalLog log(engine);
    // A duration of 0 means it is not known and must not overwrite the 12 seconds already stored.
    // The next call passes 4500 milliseconds, which are stored as 4.5 seconds.
    engine.setMediaAssetThumbnail(id, u"/t.png"_s, 0);
    QCOMPARE(engine.mediaAssetById(id)->durationSeconds, 12.0);
    engine.setMediaAssetThumbnail(id, u"/t.png"_s, 4500);
    QCOMPARE(engine.mediaAssetById(id)->durationSeconds, 4.5);
    engine.setMediaAssetSource(id, u"/media/c.mp4"_s); // unchanged: nothing
    // Three calls, two signals: one for each thumbnail edit and none for setting the source to the
    // value it already has.
    QCOMPARE(log.names.size(), 2);

    // The edit reaches beyond the library: the slide already in the running order takes over the
    // new scaling, and the asset records that it was chosen.
    engine.setMediaAssetScaling(id, MediaFit::Stretch);
    QCOMPARE(engine.runningOrder.first().slides.first().fit, MediaFit::Stretch);
    QVERIFY(engine.mediaAssetById(id)->scalingChosen);
    engine.setMediaAssetLoopMode(id, LoopMode::Once);
    QVERIFY(!engine.runningOrder.first().slides.first().loops);
    // mid(2) skips the two thumbnail signals. Each of the two edits changes the slide on air, so
    // each gives mediaChanged followed by liveChanged.
    QCOMPARE(log.names.mid(2), (QStringList{u"mediaChanged"_s, u"liveChanged"_s, u"mediaChanged"_s,
                                            u"liveChanged"_s}));

    engine.setMediaAssetSourceAndClearThumbnail(id, u"/moved/c.mp4"_s);
    QCOMPARE(engine.mediaAssetById(id)->thumbnailPath, QString());
    engine.markMediaAssetUsed(id);
    QVERIFY(engine.mediaAssetById(id)->lastUsedAt > 0);
    // The first engine is still open, so these edits must have been saved as they were made.
    KelvaneEngine reopened;
    QCOMPARE(reopened.mediaLibrary.assets.first().url, u"/moved/c.mp4"_s);
    QCOMPARE(reopened.mediaLibrary.assets.first().scaling, MediaFit::Stretch);
}

void MediaLibraryTest::unsafeIdsNameNoPath_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("accepted");
    // Letters, digits, hyphen and underscore pass. The id becomes part of a path, so separators
    // and parent steps such as "../x" would lead out of the folder meant for it.
    QTest::newRow("uuid") << u"3f2a-9b_c"_s << true;
    QTest::newRow("parent") << u"../x"_s << false;
    QTest::newRow("slash") << u"a/b"_s << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blank") << u"a b"_s << false;
}

void MediaLibraryTest::unsafeIdsNameNoPath()
{
    QFETCH(QString, id);
    QFETCH(bool, accepted);
    // An empty result is the refusal. Both helpers must agree on it, because callers build file
    // names from the same ids.
    QCOMPARE(!thumbnailPathFor(id).isEmpty(), accepted);
    QCOMPARE(!deckFolderFor(id).isEmpty(), accepted);
    if (accepted)
        QVERIFY(thumbnailPathFor(id).endsWith(u"/thumbs/"_s + id + u".png"_s));
}

// Runs on a QCoreApplication without a display. The include below it is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(MediaLibraryTest)
#include "tst_medialibrary.moc"
