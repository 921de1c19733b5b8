// The inbox watcher on a real file-system watcher and a real engine with a fresh library in
// the test's home, with short intervals: what settles is imported once, what is written
// meanwhile is never imported torn, renames take over what they made, and the GUI thread
// only applies.
#include "documents/Fingerprint.h"
#include "engine/EngineTestSupport.h"
#include "engine/KelvaneEngine.h"
#include "import/ImportFixtures.h"
#include "import/LocalHeaderZip.h"
#include "import/PlaylistWriter.h"
#include "import/WireWriter.h"
#include "inbox/SourceMappingStore.h"
#include "inbox/WorkspaceWatcher.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>
#include <mutex>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using ryx::SourceMapping;
using ryx::SourceMappingStore;
using ryx::WorkspaceWatcher;
using ryx::test::presentation;
using ryx::test::writeFile;

namespace {

QString appData()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Top-level fields the presentation reader passes over: appended, the file stays readable.
QByteArray filler(qsizetype bytes)
{
    return ryx::test::WireWriter().bytesField(999, QByteArray(bytes, 'x')).bytes();
}

bool appendFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size();
}

// Holds the first presentation read of a path ending in `suffix` until released.
struct PauseSeam {
    QString suffix;
    std::shared_ptr<QSemaphore> entered = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> release = std::make_shared<QSemaphore>();
    std::shared_ptr<std::atomic<bool>> used = std::make_shared<std::atomic<bool>>(false);

    ryx::ProPresenterAdapter::Readers readers() const
    {
        ryx::ProPresenterAdapter::Readers readers = ryx::ProPresenterAdapter::Readers::standard();
        readers.fromFile = [standard = readers.fromFile, seam = *this](const QString& path, int lines) {
            if (path.endsWith(seam.suffix) && !seam.used->exchange(true)) {
                seam.entered->release();
                seam.release->acquire();
            }
            return standard(path, lines);
        };
        return readers;
    }
};

// Records whatever the worker's side did on the GUI thread.
struct ThreadCheck {
    QThread* gui = QThread::currentThread();
    std::shared_ptr<std::mutex> mutex = std::make_shared<std::mutex>();
    std::shared_ptr<QStringList> onGui = std::make_shared<QStringList>();
    std::shared_ptr<std::atomic<int>> calls = std::make_shared<std::atomic<int>>(0);

    void note(const QString& what) const
    {
        ++*calls;
        if (QThread::currentThread() == gui) {
            const std::lock_guard lock(*mutex);
            onGui->append(what);
        }
    }

    WorkspaceWatcher::Seams seams(ryx::ProPresenterAdapter::Readers readers) const
    {
        const ThreadCheck check = *this;
        readers.fromFile = [check, inner = readers.fromFile](const QString& path, int lines) {
            check.note(u"read "_s + path);
            return inner(path, lines);
        };
        readers.fromBytes = [check, inner = readers.fromBytes](QByteArrayView bytes, const QString& title, int lines) {
            check.note(u"read bytes "_s + title);
            return inner(bytes, title, lines);
        };
        readers.fileFingerprint = [check, inner = readers.fileFingerprint](const QString& path) {
            check.note(u"fingerprint "_s + path);
            return inner(path);
        };
        return {readers, [check](const QString& path) { check.note(u"walk "_s + path); }};
    }
};

} // namespace

class InboxTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ryx::KelvaneEngine> m_engine;
    std::unique_ptr<SourceMappingStore> m_store;
    std::unique_ptr<WorkspaceWatcher> m_watcher;
    std::unique_ptr<QSignalSpy> m_taken;
    QString m_inbox;
    int m_round = 0;
    QList<std::shared_ptr<QSemaphore>> m_holds; // released at cleanup, should a test fail while held

    PauseSeam pauseOn(const QString& suffix)
    {
        PauseSeam pause{suffix};
        m_holds.append(pause.release);
        return pause;
    }

    static constexpr WorkspaceWatcher::Intervals kShort{80, 60, 60};

    WorkspaceWatcher& watcher(const WorkspaceWatcher::Seams& seams = {},
                              const WorkspaceWatcher::Intervals& intervals = kShort)
    {
        m_watcher = std::make_unique<WorkspaceWatcher>();
        m_watcher->setIntervals(intervals);
        m_watcher->setSeams(seams);
        m_taken = std::make_unique<QSignalSpy>(m_watcher.get(), &WorkspaceWatcher::taken);
        m_watcher->start(m_engine.get(), m_inbox, m_store.get(), true);
        return *m_watcher;
    }

    // Lets every event, scan, tick and job run out.
    void quiet(int ms = 1200) { QTest::qWait(ms); }

    QStringList lines() const
    {
        QStringList out;
        for (const QList<QVariant>& call : *m_taken)
            out << call.at(0).toString();
        return out;
    }

    QStringList mappedSources() const
    {
        QStringList sources = m_store->mappings().keys();
        sources.sort();
        return sources;
    }

    QString source(const QString& name) const { return ryx::sourceKey(m_inbox + u'/' + name); }

private slots:
    void initTestCase() { enginetest::useApplicationNames(); }

    void init()
    {
        m_watcher.reset();
        m_store.reset();
        m_engine.reset();
        enginetest::resetLibrary();
        m_engine = std::make_unique<ryx::KelvaneEngine>();
        m_store = std::make_unique<SourceMappingStore>(appData() + u"/source-mappings.json"_s);
        m_inbox = QDir::cleanPath(appData() + u"/inbox-%1"_s.arg(++m_round));
        QVERIFY(QDir().mkpath(m_inbox));
    }

    void cleanup()
    {
        for (const std::shared_ptr<QSemaphore>& hold : std::as_const(m_holds))
            hold->release(16);
        m_holds.clear();
        m_taken.reset();
        m_watcher.reset();
        m_store.reset();
        m_engine.reset();
    }

    void startsByTheSetting_data()
    {
        QTest::addColumn<QVariant>("enabled");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("watching");
        QTest::newRow("default") << QVariant() << false << true;
        QTest::newRow("off") << QVariant(false) << false << false;
        QTest::newRow("off, forced") << QVariant(false) << true << true;
    }

    void startsByTheSetting()
    {
        QFETCH(QVariant, enabled);
        QFETCH(bool, force);
        QFETCH(bool, watching);
        if (enabled.isValid())
            QSettings().setValue(u"inbox/enabled"_s, enabled);
        QVERIFY(writeFile(m_inbox + u"/song.pro7"_s, presentation(u"Grace"_s)));
        WorkspaceWatcher w;
        w.setIntervals(kShort);
        QSignalSpy taken(&w, &WorkspaceWatcher::taken);
        w.start(m_engine.get(), m_inbox, m_store.get(), force);
        QCOMPARE(w.isStarted(), watching);
        if (watching) {
            QTRY_COMPARE(taken.count(), 1);
            QVERIFY(w.watchedPaths().contains(m_inbox));
        } else {
            quiet(500);
            QVERIFY(w.watchedPaths().isEmpty());
            QCOMPARE(taken.count(), 0);
        }
    }

    // One file arriving: what is imported and the line it gives, or nothing at all.
    void importsWhatSettles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("line"); // empty: no report
        const QByteArray song = presentation(u"Amazing grace"_s);
        QTest::newRow("presentation") << u"grace.pro7"_s << song << u"grace.pro7: “grace” in the Library"_s;
        QTest::newRow("in a plain folder") << u"songs/grace.pro7"_s << song
                                           << u"grace.pro7: “grace” in the Library"_s;
        QTest::newRow("image") << u"loop.png"_s << QByteArray("png") << u"loop.png: loop.png"_s;
        QTest::newRow("no lyrics") << u"empty.pro7"_s << QByteArray() << u"empty.pro7: no lyrics in it"_s;
        QTest::newRow("hidden") << u".grace.pro7"_s << song << QString();
        QTest::newRow("office lock") << u"~$grace.pro7"_s << song << QString();
        QTest::newRow("in a hidden folder") << u".cache/grace.pro7"_s << song << QString();
        QTest::newRow("download") << u"grace.pro7.crdownload"_s << song << QString();
        QTest::newRow("partial copy") << u"grace.pro7.part"_s << song << QString();
        QTest::newRow("ChordPro") << u"grace.cho"_s << QByteArray("{title: Grace}") << QString();
        QTest::newRow("plain text") << u"grace.txt"_s << QByteArray("Grace") << QString();
    }

    void importsWhatSettles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, line);
        watcher();
        QTRY_VERIFY(m_watcher->watchedPaths().contains(m_inbox));
        QVERIFY(writeFile(m_inbox + u'/' + name, bytes));
        if (line.isEmpty()) {
            quiet();
            QCOMPARE(lines(), QStringList());
            QVERIFY(m_store->mappings().isEmpty());
            return;
        }
        QTRY_COMPARE(lines(), QStringList{line});
        QCOMPARE(m_watcher->recentLines(), QStringList{line});
        if (name.endsWith(u".png"_s)) {
            // Media lands in the "Inbox" playlist, made on first use and found again.
            const QString playlist = m_watcher->inboxPlaylistId();
            const int index = m_engine->indexOfPlaylist(playlist);
            QVERIFY(index >= 0);
            QCOMPARE(m_engine->mediaLibrary.playlists.at(index).name, u"Inbox"_s);
            QCOMPARE(m_engine->mediaLibrary.playlists.at(index).assetIds.size(), 1);
            m_engine->deleteMediaPlaylist(playlist);
            QVERIFY(writeFile(m_inbox + u"/second.png"_s, "png2"));
            QTRY_COMPARE(m_taken->count(), 2);
            QVERIFY(m_watcher->inboxPlaylistId() != playlist);
        }
        quiet(400);
        QCOMPARE(m_taken->count(), name.endsWith(u".png"_s) ? 2 : 1);
    }

    // A download's final name is seen through its folder's event.
    void downloadTakesItsFinalName()
    {
        watcher();
        QTRY_VERIFY(m_watcher->watchedPaths().contains(m_inbox));
        QVERIFY(writeFile(m_inbox + u"/song.pro7.crdownload"_s, presentation(u"Grace"_s)));
        quiet(500);
        QCOMPARE(m_taken->count(), 0);
        QVERIFY(QFile::rename(m_inbox + u"/song.pro7.crdownload"_s, m_inbox + u"/song.pro7"_s));
        QTRY_COMPARE(lines(), QStringList{u"song.pro7: “song” in the Library"_s});
    }

    // Unchanged content under its name is skipped, also after a restart; under another
    // name it is another source and imported again onto the same song.
    void sameContentOnceAName()
    {
        const QByteArray song = presentation(u"Grace"_s);
        watcher();
        QTRY_VERIFY(m_watcher->watchedPaths().contains(m_inbox));
        QVERIFY(writeFile(m_inbox + u"/a.pro7"_s, song));
        QTRY_COMPARE(m_taken->count(), 1);
        QVERIFY(writeFile(m_inbox + u"/a.pro7"_s, song));
        quiet();
        QCOMPARE(m_taken->count(), 1);
        QVERIFY(QFile::copy(m_inbox + u"/a.pro7"_s, m_inbox + u"/b.pro7"_s));
        QTRY_COMPARE(m_taken->count(), 2);
        // Its title comes from its name: another song.
        QCOMPARE(m_engine->songs.size(), 2);
        QCOMPARE(mappedSources(), (QStringList{source(u"a.pro7"_s), source(u"b.pro7"_s)}));

        m_watcher->stop();
        m_watcher->start(m_engine.get(), m_inbox, m_store.get(), true);
        quiet();
        QCOMPARE(m_taken->count(), 2);
        // Changed while stopped: looked at again and imported.
        m_watcher->stop();
        QVERIFY(writeFile(m_inbox + u"/a.pro7"_s, presentation(u"Grace, changed"_s)));
        m_watcher->start(m_engine.get(), m_inbox, m_store.get(), true);
        QTRY_COMPARE(m_taken->count(), 3);
        QCOMPARE(m_store->find(source(u"a.pro7"_s))->fingerprint, ryx::fileFingerprint(m_inbox + u"/a.pro7"_s));
    }

    // The system drops the watch of a deleted file: made again under its name, it is
    // watched again, and a change of it in place is seen.
    void aFileMadeAgainIsWatchedAgain()
    {
        watcher();
        QTRY_VERIFY(m_watcher->watchedPaths().contains(m_inbox));
        const QString path = m_inbox + u"/a.pro7"_s;
        QVERIFY(writeFile(path, presentation(u"First"_s)));
        QTRY_COMPARE(m_taken->count(), 1);
        QTRY_VERIFY(m_watcher->watchedPaths().contains(path));
        QVERIFY(QFile::remove(path));
        QTRY_VERIFY(!m_watcher->watchedPaths().contains(path));
        quiet(300);
        QVERIFY(writeFile(path, presentation(u"Second"_s)));
        QTRY_COMPARE(m_taken->count(), 2);
        QTRY_VERIFY(m_watcher->watchedPaths().contains(path));
        QVERIFY(appendFile(path, filler(64)));
        QTRY_COMPARE(m_taken->count(), 3);
        QCOMPARE(m_store->find(source(u"a.pro7"_s))->fingerprint, ryx::fileFingerprint(path));
    }

    // Appends in bursts with pauses shorter than a tick: one import, of the final content.
    void burstsGiveOneImport()
    {
        watcher();
        QTRY_VERIFY(m_watcher->watchedPaths().contains(m_inbox));
        const QString path = m_inbox + u"/growing.pro7"_s;
        QVERIFY(writeFile(path, presentation(u"Grace"_s)));
        for (int burst = 0; burst < 15; ++burst) {
            QTest::qWait(25);
            QVERIFY(appendFile(path, filler(4096)));
        }
        QTRY_COMPARE(m_taken->count(), 1);
        quiet(600);
        QCOMPARE(m_taken->count(), 1);
        QCOMPARE(m_store->find(source(u"growing.pro7"_s))->fingerprint, ryx::fileFingerprint(path));
    }

    // Rewritten while its read half runs: the read is not applied and the new content is
    // imported once it settles. The GUI thread goes on meanwhile.
    void neverImportsATornWrite()
    {
        PauseSeam pause = pauseOn(u"torn.pro7"_s);
        watcher({pause.readers(), {}});
        QTRY_VERIFY(m_watcher->watchedPaths().contains(m_inbox));
        const QString path = m_inbox + u"/torn.pro7"_s;
        QVERIFY(writeFile(path, presentation(u"First words"_s)));
        QTRY_COMPARE(pause.entered->available(), 1);

        bool posted = false;
        bool timer = false;
        QMetaObject::invokeMethod(this, [&posted] { posted = true; }, Qt::QueuedConnection);
        QTimer::singleShot(0, this, [&timer] { timer = true; });
        QTRY_VERIFY(posted && timer);

        QVERIFY(writeFile(path, presentation(u"Second words, longer"_s)));
        pause.release->release();
        QTRY_COMPARE(m_taken->count(), 1);
        quiet(500);
        QCOMPARE(m_taken->count(), 1);
        QCOMPARE(m_engine->songs.size(), 1);
        QVERIFY(m_engine->songs.first().sections.first().lines.contains(u"Second words, longer"_s));
        QCOMPARE(m_store->find(source(u"torn.pro7"_s))->fingerprint, ryx::fileFingerprint(path));
    }

    // One file written for long holds no other import back; a file changing on every tick is
    // given up. Its writes come further apart than the debounce, closer than a tick.
    void aWriterHoldsOnlyItsOwnFile()
    {
        watcher({}, {30, 150, 8});
        QTRY_VERIFY(m_watcher->watchedPaths().contains(m_inbox));
        const QString slow = m_inbox + u"/slow.pro7"_s;
        QVERIFY(writeFile(slow, presentation(u"Slow"_s)));
        QTimer writer;
        connect(&writer, &QTimer::timeout, this, [&] { QVERIFY(appendFile(slow, filler(64))); });
        writer.start(60);
        QTest::qWait(200);
        QVERIFY(writeFile(m_inbox + u"/quick.pro7"_s, presentation(u"Quick"_s)));
        QTRY_VERIFY(lines().contains(u"quick.pro7: “quick” in the Library"_s));
        QTRY_VERIFY_WITH_TIMEOUT(lines().contains(u"slow.pro7: still changing after a minute — skipped"_s), 10000);
        writer.stop();
        QCOMPARE(m_engine->songs.size(), 1);
    }

    // The library holds an entry for the file that lost its id, so adding the file gives
    // none: a failure, with nothing recorded, and the file is tried again once the library
    // is mended, even with the same content.
    void mediaWithoutAnAssetIsTriedAgain()
    {
        const QString path = m_inbox + u"/clip.png"_s;
        ryx::MediaAsset idless;
        idless.id.clear();
        idless.name = u"clip.png"_s;
        idless.url = path;
        QVERIFY(m_engine->addMediaAsset(idless).isEmpty());
        watcher();
        QTRY_VERIFY(m_watcher->watchedPaths().contains(m_inbox));
        QVERIFY(writeFile(path, "clip bytes"));
        QTRY_COMPARE(lines(), QStringList{u"clip.png: couldn't be added to the media library"_s});
        quiet(400);
        QCOMPARE(m_taken->count(), 1);
        QVERIFY(m_store->mappings().isEmpty());
        for (const ryx::MediaPlaylist& playlist : m_engine->mediaLibrary.playlists)
            QVERIFY(!playlist.assetIds.contains(QString()));

        m_engine->removeMediaAsset(QString());
        QVERIFY(writeFile(path, "clip bytes"));
        QTRY_COMPARE(lines(), (QStringList{u"clip.png: couldn't be added to the media library"_s,
                                           u"clip.png: clip.png"_s}));
        const std::optional<SourceMapping> mapping = m_store->find(source(u"clip.png"_s));
        QVERIFY(mapping);
        QCOMPARE(mapping->fingerprint, ryx::fileFingerprint(path));
        QVERIFY(!mapping->target.id.isEmpty());
        QCOMPARE(m_engine->mediaAssetById(mapping->target.id)->url, path);
    }

    // A playlist, as an archive file or as a folder whose files arrive one after another in
    // bursts, is imported once as a whole when it has settled: the files in the folder are
    // never candidates of their own. Its import maps only its items and its template, so
    // the path gets a mapping of its own onto the first target, and the same content
    // arriving again is skipped.
    void playlistsImportOnceAsAWhole_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("archive") << false;
        QTest::newRow("folder") << true;
    }

    void playlistsImportOnceAsAWhole()
    {
        QFETCH(bool, folder);
        watcher();
        QTRY_VERIFY(m_watcher->watchedPaths().contains(m_inbox));
        const QString name = u"Easter.proplaylist"_s;
        const QString path = m_inbox + u'/' + name;
        ryx::test::PlaylistWriter playlist(u"Easter"_s);
        playlist.item(ryx::test::playlistHeaderItem(u"Worship"_s))
            .item(ryx::test::playlistItem(u"Grace"_s, u"Grace.pro"_s));
        const QByteArray song = presentation(u"Amazing grace"_s);
        const QByteArray archive =
            ryx::test::storedEntry("data", playlist.document()) + ryx::test::storedEntry("Grace.pro", song);
        QStringList sources;
        if (folder) {
            QVERIFY(QDir().mkpath(path));
            QVERIFY(writeFile(path + u"/data"_s, playlist.document()));
            QVERIFY(writeFile(path + u"/Grace.pro"_s, song));
            for (int burst = 0; burst < 10; ++burst) {
                QTest::qWait(25);
                QVERIFY(appendFile(path + u"/Grace.pro"_s, filler(4096)));
            }
            QCOMPARE(m_watcher->candidatePath(path + u"/Grace.pro"_s), path);
            QCOMPARE(m_watcher->candidatePath(path + u"/data"_s), path);
            sources << ryx::sourceKey(path + u"/Grace.pro"_s);
        } else {
            QVERIFY(writeFile(path, archive));
            sources << ryx::sourceKey(path, u"Grace"_s);
        }
        sources << ryx::sourceKey(path, u"playlist:Easter"_s) << ryx::sourceKey(path);
        sources.sort();

        QTRY_COMPARE(lines(), QStringList{name + u": service “Easter”"_s});
        quiet(400);
        QCOMPARE(m_taken->count(), 1);
        QCOMPARE(m_engine->songs.size(), 1);
        QCOMPARE(m_engine->runningOrder.size(), 1);
        QCOMPARE(mappedSources(), sources);
        const SourceMapping own = *m_store->find(ryx::sourceKey(path));
        QCOMPARE(own.fingerprint, folder ? ryx::folderFingerprint(path) : ryx::fileFingerprint(path));
        QCOMPARE(own.target.kind, int(SourceMapping::Target::libraryEntry));
        QCOMPARE(own.target.id, m_engine->songs.first().id);

        // The same bytes written again: seen, and skipped as imported.
        QVERIFY(folder ? writeFile(path + u"/data"_s, playlist.document()) : writeFile(path, archive));
        quiet();
        QCOMPARE(m_taken->count(), 1);
        QCOMPARE(m_engine->serviceTemplates.size(), 1);
    }

    void renamedClipKeepsItsAsset()
    {
        watcher();
        QTRY_VERIFY(m_watcher->watchedPaths().contains(m_inbox));
        QVERIFY(writeFile(m_inbox + u"/clip.png"_s, "clip bytes"));
        QTRY_COMPARE(m_taken->count(), 1);
        const QString assetId = m_store->find(source(u"clip.png"_s))->target.id;
        m_engine->setMediaAssetThumbnail(assetId, appData() + u"/thumb.png"_s, 0);
        const qsizetype assets = m_engine->mediaLibrary.assets.size();

        QVERIFY(QFile::rename(m_inbox + u"/clip.png"_s, m_inbox + u"/renamed.png"_s));
        QTRY_COMPARE(lines().last(), u"renamed.png: renamed.png"_s);
        QCOMPARE(m_engine->mediaLibrary.assets.size(), assets);
        const ryx::MediaAsset* asset = m_engine->mediaAssetById(assetId);
        QVERIFY(asset);
        QCOMPARE(asset->url, m_inbox + u"/renamed.png"_s);
        QVERIFY(asset->thumbnailPath.isEmpty());
        QCOMPARE(mappedSources(), QStringList{source(u"renamed.png"_s)});
    }

    void renamedPresentationKeepsOneSong()
    {
        watcher();
        QTRY_VERIFY(m_watcher->watchedPaths().contains(m_inbox));
        QVERIFY(writeFile(m_inbox + u"/a.pro7"_s, presentation(u"Grace"_s)));
        QTRY_COMPARE(m_taken->count(), 1);
        const QString songId = m_store->find(source(u"a.pro7"_s))->target.id;

        QVERIFY(QFile::rename(m_inbox + u"/a.pro7"_s, m_inbox + u"/b.pro7"_s));
        QTRY_COMPARE(m_taken->count(), 2);
        QCOMPARE(m_engine->songs.size(), 1);
        QCOMPARE(mappedSources(), QStringList{source(u"b.pro7"_s)});
        QCOMPARE(m_store->find(source(u"b.pro7"_s))->target.id, songId);

        // A copy under a second name, the first still there: imported as its own source.
        QVERIFY(QFile::copy(m_inbox + u"/b.pro7"_s, m_inbox + u"/c.pro7"_s));
        QTRY_COMPARE(m_taken->count(), 3);
        QCOMPARE(mappedSources(), (QStringList{source(u"b.pro7"_s), source(u"c.pro7"_s)}));
        QCOMPARE(m_engine->songs.size(), 2);
    }

    // Removed with a file pending: no report. Made again with a new file: imported.
    void survivesAVanishedInbox()
    {
        watcher({}, {400, 60, 60});
        QTRY_VERIFY(m_watcher->watchedPaths().contains(m_inbox));
        QVERIFY(writeFile(m_inbox + u"/gone.pro7"_s, presentation(u"Gone"_s)));
        QTest::qWait(100);
        QVERIFY(QDir(m_inbox).removeRecursively());
        quiet(1200);
        QCOMPARE(m_taken->count(), 0);
        QVERIFY(!m_watcher->watchedPaths().contains(m_inbox));

        QVERIFY(QDir().mkpath(m_inbox));
        QTRY_VERIFY(m_watcher->watchedPaths().contains(m_inbox));
        QVERIFY(writeFile(m_inbox + u"/back.pro7"_s, presentation(u"Back"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(lines(), QStringList{u"back.pro7: “back” in the Library"_s}, 8000);
    }

    // Links lead nowhere and pipes are never opened.
    void ignoresLinksAndSpecialFiles()
    {
        const QString outside = appData() + u"/outside-%1"_s.arg(m_round);
        QVERIFY(writeFile(outside + u"/x.pro7"_s, presentation(u"Outside"_s)));
        QVERIFY(QFile::link(outside, m_inbox + u"/linked"_s));
        QVERIFY(::mkfifo(QFile::encodeName(m_inbox + u"/pipe.pro7"_s).constData(), 0600) == 0);
        watcher();
        QTRY_VERIFY(m_watcher->watchedPaths().contains(m_inbox));
        QVERIFY(QFile::link(outside + u"/x.pro7"_s, m_inbox + u"/y.pro7"_s));
        quiet();
        QCOMPARE(lines(), QStringList());
        QVERIFY(m_engine->songs.isEmpty());
        for (const QString& watched : m_watcher->watchedPaths())
            QVERIFY2(!watched.contains(u"linked"_s) && !watched.contains(u"pipe"_s), qPrintable(watched));
    }

    // Many files at once: one report and one mapping each, and nothing again after a restart.
    void importsManyFilesOnce()
    {
        watcher();
        QTRY_VERIFY(m_watcher->watchedPaths().contains(m_inbox));
        constexpr int count = 500;
        for (int i = 0; i < count; ++i)
            QVERIFY(writeFile(m_inbox + u"/song-%1.pro7"_s.arg(i, 3, 10, u'0'), presentation(u"Song %1"_s.arg(i))));
        QTRY_COMPARE_WITH_TIMEOUT(m_taken->count(), count, 60000);
        quiet(500);
        QCOMPARE(m_taken->count(), count);
        QCOMPARE(m_store->mappings().size(), count);
        for (int i = 0; i < count; ++i)
            QVERIFY(m_store->find(source(u"song-%1.pro7"_s.arg(i, 3, 10, u'0'))));

        m_watcher->stop();
        m_watcher->start(m_engine.get(), m_inbox, m_store.get(), true);
        QTRY_VERIFY(m_watcher->watchedPaths().size() > count);
        quiet(2000);
        QCOMPARE(m_taken->count(), count);
    }

    // Stopped while a read half runs: its result is dropped.
    void stopDropsTheRunningJob()
    {
        PauseSeam pause = pauseOn(u"held.pro7"_s);
        watcher({pause.readers(), {}});
        QTRY_VERIFY(m_watcher->watchedPaths().contains(m_inbox));
        QVERIFY(writeFile(m_inbox + u"/held.pro7"_s, presentation(u"Held"_s)));
        QTRY_COMPARE(pause.entered->available(), 1);
        m_watcher->stop();
        pause.release->release();
        quiet(600);
        QCOMPARE(m_taken->count(), 0);
        QVERIFY(m_engine->songs.isEmpty());
        QVERIFY(m_store->mappings().isEmpty());
        QVERIFY(m_watcher->watchedPaths().isEmpty());
    }

    // A 60 MiB presentation and a folder of 2,000 files: every read, walk and fingerprint
    // happens on the worker, and the GUI thread runs while a read half is held.
    void readsOnlyOnTheWorker()
    {
        const QString folder = m_inbox + u"/many"_s;
        QVERIFY(QDir().mkpath(folder));
        for (int i = 0; i < 2000; ++i)
            QVERIFY(writeFile(folder + u"/line-%1.txt"_s.arg(i), "a line"));
        QVERIFY(writeFile(folder + u"/inside.pro7"_s, presentation(u"Inside"_s)));
        PauseSeam pause = pauseOn(u"big.pro7"_s);
        const ThreadCheck check;
        watcher(check.seams(pause.readers()));
        QTRY_VERIFY(m_watcher->watchedPaths().contains(m_inbox));

        QByteArray big = presentation(u"Big"_s);
        big += filler(60 * 1024 * 1024);
        QVERIFY(writeFile(m_inbox + u"/big.pro7"_s, big));
        big.clear();
        QTRY_COMPARE_WITH_TIMEOUT(pause.entered->available(), 1, 20000);
        bool posted = false;
        bool timer = false;
        QMetaObject::invokeMethod(this, [&posted] { posted = true; }, Qt::QueuedConnection);
        QTimer::singleShot(0, this, [&timer] { timer = true; });
        QTRY_VERIFY(posted && timer);
        pause.release->release();

        QTRY_COMPARE_WITH_TIMEOUT(m_taken->count(), 2, 30000);
        QVERIFY(lines().contains(u"big.pro7: “big” in the Library"_s));
        QVERIFY(lines().contains(u"inside.pro7: “inside” in the Library"_s));
        quiet(600);
        QCOMPARE(m_taken->count(), 2);
        QVERIFY(*check.calls > 3);
        const std::lock_guard lock(*check.mutex);
        QCOMPARE(*check.onGui, QStringList());
    }
};

QTEST_GUILESS_MAIN(InboxTest)
#include "tst_inbox.moc"
