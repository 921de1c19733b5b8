/*
 * Runs Store against real SQLite files and checks it from three sides: what its own load calls
 * return, what a separate RawDatabase connection finds in the file, and what StoreHealth reports.
 * Most tests save through one Store, change or damage the file behind its back, then open another
 * Store on the same path and look at the result. StoreHealth is one instance shared by the
 * process, so its listener and last failure are reset around each test. Faults that damaged bytes
 * cannot produce, such as a full disk or a failed rename, come from a FaultyFileOps handed to the
 * store.
 */
#include "StoreTestSupport.h"
#include "FaultyFileOps.h"

#include "model/service/Cue.h"
#include "model/media/MediaAsset.h"
#include "model/media/MediaPlaylist.h"
#include "model/service/ServiceTemplate.h"
#include "model/service/Song.h"
#include "model/store/Store.h"
#include "model/store/StoreHealth.h"
#include "model/theme/Theme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace ryx;

using Kind = StoreHealth::Kind;

namespace {

// One report as the listener received it. Reports are kept in order of arrival, so m_heard.back()
// is the latest one.
struct Heard {
    Kind kind;
    QString text;
};

// A folder that does not exist gives an empty list, the same as an empty folder, so a test can ask
// for a quarantine folder that may not have been created.
QStringList fileNames(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Reads the schema over its own connection, not through Store. Sorting by name fixes the order for
// comparisons, so kv comes before songs.
QStringList tables(const QString& path)
{
    RawDatabase raw(path);
    return raw.column(u"SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"_s);
}

// ReadWrite mode does not truncate, so bytes outside the given range keep their content. A failure
// aborts the whole run, because a damage test on an undamaged file would prove nothing.
void overwrite(const QString& path, qint64 offset, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(offset) || file.write(bytes) != bytes.size())
        qFatal("cannot damage %s", qPrintable(path));
}

// The id is left as Song's constructor made it. Tests that save several of these and count the
// rows rely on those ids being different.
Song songTitled(const QString& title)
{
    Song song;
    song.title = title;
    SongSection section;
    section.label = u"Verse 1"_s;
    section.lines = {u"Amazing grace"_s, u"How sweet the sound"_s};
    song.sections.append(section);
    return song;
}

} // namespace

class StoreTest : public QObject {
    Q_OBJECT

private:
    // Replacing the pointer in init() destroys the previous QTemporaryDir, which removes that
    // test's folder with its database, backups and quarantined files.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_db;
    std::vector<Heard> m_heard;

    // Adds each comparison as 0 or 1. Tests use this instead of m_heard.size() when only one kind
    // of report matters and others may arrive beside it.
    int heardCount(Kind kind) const
    {
        int count = 0;
        for (const Heard& heard : m_heard)
            count += heard.kind == kind;
        return count;
    }

private slots:
    // Must run before a path is asked for: test mode moves the QStandardPaths locations to test
    // folders, and firstOpenCreatesTablesAndOneBackup deletes the database and backups it finds at
    // the default path.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
    }

    // Qt Test calls this before each test function and before each data row, so the rows of a
    // data-driven test do not see each other's files or reports.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_db = m_dir->path() + u"/ryx.db"_s;
        m_heard.clear();
        StoreHealth& health = StoreHealth::instance();
        health.lastFailure.clear();
        // The lambda captures this and appends to m_heard, so it must not outlive the test object;
        // cleanup() takes it out again.
        health.listener = [this](Kind kind, const QString& text) { m_heard.push_back({kind, text}); };
    }

    // Runs after a failed test too, so the shared StoreHealth is not left with a listener that
    // points into this object.
    void cleanup()
    {
        StoreHealth::instance().listener = nullptr;
    }

    void firstOpenCreatesTablesAndOneBackup()
    {
        const QString path = Store::defaultDatabasePath();
        QVERIFY(path.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
        QVERIFY(path.endsWith(u"/ryx.db"_s));
        // The parent folder has to exist before a Store is opened, since SQLite creates a missing
        // file but not a missing folder.
        QVERIFY(QFileInfo(QFileInfo(path).absolutePath()).isDir());
        // The default path lies outside m_dir and survives between runs. Without this clearing, an
        // old database or old backups would upset the counts below.
        QFile::remove(path);
        QDir(backupsFolderFor(path)).removeRecursively();
        {
            Store store(path, engineSafety(path));
            QVERIFY(store.open());
            QVERIFY(store.isOpen());
            QVERIFY(store.connectionName().startsWith(u"ryx-store-"_s));
            // The prefix "ryx-store-" has 10 characters, which leaves 8 for the part that follows
            // it.
            QCOMPARE(store.connectionName().size(), 18);
            QCOMPARE(tables(path), (QStringList{u"kv"_s, u"songs"_s}));
            QCOMPARE(store.safety().listBackups().size(), 1);
            store.close();
            QVERIFY(!store.isOpen());
            QVERIFY(store.connectionName().isEmpty());
        }
        {
            Store again(path, engineSafety(path));
            QVERIFY(again.open());
            // Still 1: opening an existing library again soon after the first backup does not add
            // another.
            QCOMPARE(again.safety().listBackups().size(), 1);
        }
        QVERIFY(m_heard.empty());
    }

    // SQLite accepts a file of zero bytes as an empty database, so the store has to treat it as a
    // new library and create its tables, not quarantine it as damaged.
    void zeroLengthFileGetsTables()
    {
        QFile file(m_db);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        Store store(m_db, engineSafety(m_db));
        QVERIFY(store.open());
        QCOMPARE(tables(m_db), (QStringList{u"kv"_s, u"songs"_s}));
        QVERIFY(!store.safety().hasPendingQuarantine());
    }

    void valuesRoundTrip()
    {
        Song second = songTitled(u"Be Thou My Vision"_s);
        Song first = songTitled(u"Amazing Grace"_s);
        // The revision is kept twice, in the JSON and in the rev column. The test checks both, so
        // a change that writes only one of them fails.
        first.rev = 4;
        Cue cue;
        cue.title = u"Welcome"_s;
        cue.kind = CueKind::Announcement;
        Slide slide;
        slide.lines = {u"Good morning"_s};
        cue.slides.append(slide);
        MediaAsset asset;
        asset.name = u"Loop"_s;
        asset.kind = MediaAssetKind::Video;
        MediaPlaylist playlist;
        playlist.name = u"Walk-in"_s;
        playlist.assetIds = {asset.id};
        ServiceTemplate serviceTemplate;
        serviceTemplate.name = u"Sunday"_s;
        serviceTemplate.cueIDs = {cue.id};
        Theme theme;
        // Starts with a brace on purpose, so a loader that took any text beginning like JSON for a
        // document would fail on it.
        theme.id = u"{8e1f0c2a-theme}"_s;
        theme.name = u"Evening"_s;
        {
            Store store(m_db, engineSafety(m_db));
            QVERIFY(store.open());
            store.saveSong(second);
            store.saveSong(first);
            store.saveRunningOrder({cue});
            store.saveMediaLibrary({asset});
            store.saveMediaPlaylists({playlist});
            store.saveServiceTemplates({serviceTemplate});
            store.saveThemes({theme});
            store.saveActiveThemeId(theme.id);
            // Deleting an id that is not stored counts as success; m_heard being empty at the end
            // shows that it raised no failure.
            store.deleteSong(u"no-such-song"_s);
        }
        // The first store has been destroyed, so what is read here comes from the file and not
        // from memory.
        Store store(m_db, engineSafety(m_db));
        QVERIFY(store.open());
        const QList<Song> songs = store.loadSongs();
        QCOMPARE(songs.size(), 2);
        RawDatabase raw(m_db);
        // In the order of their stored JSON texts.
        QCOMPARE(raw.column(u"SELECT id FROM songs ORDER BY json"_s), (QStringList{songs[0].id, songs[1].id}));
        // The position of a song depends on its JSON text, not on the order of saving, so the
        // wanted one is picked by id.
        const Song& loaded = songs[0].id == first.id ? songs[0] : songs[1];
        QCOMPARE(loaded.title, first.title);
        QCOMPARE(loaded.rev, 4);
        // value(0) gives a default section when the list is empty, so lost sections show up as a
        // failed comparison instead of an assertion in operator[].
        QCOMPARE(loaded.sections.value(0).lines, first.sections[0].lines);
        QCOMPARE(raw.column(u"SELECT rev FROM songs WHERE id=?"_s, {first.id}), QStringList{u"4"_s});

        const QList<Cue> cues = store.loadRunningOrder();
        QCOMPARE(cues.size(), 1);
        QCOMPARE(cues[0].id, cue.id);
        QCOMPARE(cues[0].kind, CueKind::Announcement);
        QCOMPARE(cues[0].slides.value(0).lines, slide.lines);
        QCOMPARE(store.loadMediaLibrary().value(0).kind, MediaAssetKind::Video);
        QCOMPARE(store.loadMediaPlaylists().value(0).assetIds, QStringList{asset.id});
        QCOMPARE(store.loadServiceTemplates().value(0).cueIDs, QStringList{cue.id});
        QCOMPARE(store.loadThemes().value(0).name, u"Evening"_s);
        // An id in braces is a plain text, not a JSON document.
        QCOMPARE(store.loadActiveThemeId(), theme.id);
        // The collection is stored as compact JSON: an array whose first object follows the
        // bracket with no space or line break.
        QCOMPARE(raw.column(u"SELECT json FROM kv WHERE key='runningOrder'"_s).value(0).left(2), u"[{"_s);

        store.deleteSong(first.id);
        QCOMPARE(store.loadSongs().size(), 1);
        QVERIFY(!store.safety().hasPendingQuarantine());
        QVERIFY(m_heard.empty());
    }

    // Song rows the store did not write itself load as they always did: the text form
    // SQLite gives back is what counts, whatever bytes or encoding the file keeps.
    void songRowsOfEveryStoredForm_data()
    {
        // Each row gives the database encoding, the statement that inserts the song, the bytes of
        // its JSON, and the title expected after loading.
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("title");
        // CAST takes the bound bytes as text in the database's encoding without checking them,
        // which is how text that is not valid UTF-8 can get into the column.
        const QString asText = u"INSERT INTO songs(id,rev,json) VALUES('odd',1,CAST(? AS TEXT))"_s;
        QTest::newRow("text of plain UTF-8") << u"UTF-8"_s << asText
                                             << u"{\"id\":\"odd\",\"title\":\"Gr\u00e2ce \u4e3b\"}"_s.toUtf8()
                                             << u"Gr\u00e2ce \u4e3b"_s;
        // The space after \xff ends the hex escape; without it the B would be read as another hex
        // digit. The invalid byte has to load as one U+FFFD, giving "A", the replacement
        // character, then " B".
        QTest::newRow("text with a byte that is no UTF-8")
            << u"UTF-8"_s << asText << QByteArray("{\"id\":\"odd\",\"title\":\"A\xff B\"}") << u"A\ufffd B"_s;
        // A column declared TEXT does not convert blobs, so this row keeps the blob type in the
        // file and must still load as a song.
        QTest::newRow("a blob") << u"UTF-8"_s << u"INSERT INTO songs(id,rev,json) VALUES('odd',1,?)"_s
                                << QByteArray("{\"id\":\"odd\",\"title\":\"Blob\"}") << u"Blob"_s;
        QTest::newRow("a UTF-16 database")
            << u"UTF-16le"_s << u"INSERT INTO songs(id,rev,json) VALUES('odd',1,?)"_s
            << u"{\"id\":\"odd\",\"title\":\"Gr\u00e2ce \u4e3b\"}"_s.toUtf8() << u"Gr\u00e2ce \u4e3b"_s;
    }

    void songRowsOfEveryStoredForm()
    {
        QFETCH(QString, encoding);
        QFETCH(QString, insert);
        QFETCH(QByteArray, json);
        QFETCH(QString, title);
        {
            RawDatabase raw(m_db);
            // SQLite fixes the encoding when the database is first written, so this has to come
            // before the tables are created.
            QVERIFY(raw.exec(u"PRAGMA encoding='%1'"_s.arg(encoding)));
            QVERIFY(raw.exec(u"CREATE TABLE songs (id TEXT PRIMARY KEY, rev INTEGER, json TEXT)"_s));
            QVERIFY(raw.exec(u"CREATE TABLE kv (key TEXT PRIMARY KEY, json TEXT)"_s));
            // A UTF-16 database keeps the text bound as text; the others are given bytes.
            QVERIFY(encoding == "UTF-8"_L1 ? raw.exec(insert, {json}) : raw.exec(insert, {QString::fromUtf8(json)}));
        }
        Store store(m_db, engineSafety(m_db));
        QVERIFY(store.open());
        const QList<Song> songs = store.loadSongs();
        QCOMPARE(songs.size(), 1);
        QCOMPARE(songs[0].id, u"odd"_s);
        QCOMPARE(songs[0].title, title);
        QVERIFY(!store.safety().hasPendingQuarantine());
        QCOMPARE(heardCount(Kind::Quarantined), 0);
    }

    // This store is never opened. Saves are dropped without a report, loads and the backup return
    // empty, and none of these calls may create the database file.
    void closedStoreIsHarmless()
    {
        Store store(m_db, engineSafety(m_db));
        store.putValue(u"activeThemeId"_s, u"x"_s);
        store.saveSong(songTitled(u"x"_s));
        store.saveRunningOrder({Cue()});
        QVERIFY(store.loadSongs().isEmpty());
        QVERIFY(store.loadRunningOrder().isEmpty());
        QVERIFY(store.loadValue(u"activeThemeId"_s).isEmpty());
        QVERIFY(store.backupNow().isEmpty());
        QVERIFY(!QFileInfo::exists(m_db));
        QVERIFY(m_heard.empty());
    }

    void plainTextsAndCollections()
    {
        Store store(m_db, engineSafety(m_db));
        QVERIFY(store.open());
        // Leading spaces, braces and a trailing newline must all come back: a plain value is
        // stored as given, not trimmed or parsed.
        const QString padded = u"  {theme id}\n"_s;
        store.putValue(u"activeThemeId"_s, padded);
        store.putValue(u"activeLookId"_s, u"[look]"_s);
        QCOMPARE(store.loadValue(u"activeThemeId"_s), padded);
        QCOMPARE(store.loadValue(u"activeLookId"_s), u"[look]"_s);
        QVERIFY(store.loadValue(u"missing"_s).isEmpty());

        // An object where an array belongs reads as empty, without pausing anything.
        store.putValue(u"themes"_s, uR"({"name":"x"})"_s);
        QVERIFY(store.loadThemes().isEmpty());
        QCOMPARE(store.loadValue(u"themes"_s), uR"({"name":"x"})"_s);
        QVERIFY(!store.safety().hasPendingQuarantine());
        QVERIFY(m_heard.empty());

        // Plain text under a collection key does not parse: saved aside, writes paused.
        store.putValue(u"runningOrder"_s, padded);
        QVERIFY(store.loadRunningOrder().isEmpty());
        QVERIFY(store.safety().hasPendingQuarantine());
        const StoreSafety::Quarantine pending = store.safety().pendingQuarantine();
        QVERIFY(pending.reason.startsWith(u"Saved runningOrder could not be read ("_s));
        // For a single bad value the original path is the database path, then # and the key, which
        // tells it apart from a quarantine of the whole file.
        QCOMPARE(pending.originalPath, m_db + u"#runningOrder"_s);
        QVERIFY(QFileInfo(pending.quarantinedPath).fileName().startsWith(u"runningOrder-"_s));
        QFile aside(pending.quarantinedPath);
        QVERIFY(aside.open(QIODevice::ReadOnly));
        // The copy must hold the stored text byte for byte, since it is what a user would recover
        // from.
        QCOMPARE(aside.readAll(), padded.toUtf8());
        QCOMPARE(heardCount(Kind::Quarantined), 1);
        QCOMPARE(m_heard.back().text, pending.reason);

        // While the quarantine is pending this save is dropped, so the next line still reads the
        // padded text. Backups are refused as well.
        store.putValue(u"activeThemeId"_s, u"changed"_s);
        QCOMPARE(store.loadValue(u"activeThemeId"_s), padded);
        QVERIFY(store.backupNow().isEmpty());
        // The unreadable text itself stays in the database.
        RawDatabase raw(m_db);
        QCOMPARE(raw.column(u"SELECT json FROM kv WHERE key='runningOrder'"_s), QStringList{padded});
    }

    void unreadableValuePausesEvenWithoutRecord()
    {
        // A full disk may refuse the pending record; the empty collection read in its
        // place must still not be saved over the stored text.
        auto files = std::make_shared<FaultyFileOps>();
        Store store(m_db, engineSafety(m_db, files));
        QVERIFY(store.open());
        // An array and an object are opened but not closed, so the text cannot be parsed. It is
        // stored before the space runs out.
        store.putValue(u"themes"_s, u"[{"_s);
        files->setSpaceLeft(0);
        QVERIFY(store.loadThemes().isEmpty());
        // The record could not be written, yet the listener still hears of the quarantine once.
        // The pause therefore cannot depend on the record alone.
        QVERIFY(!store.safety().hasPendingQuarantine());
        QCOMPARE(heardCount(Kind::Quarantined), 1);
        // Without the pause this would replace "[{" with "[]" and lose the stored text. The raw
        // read below shows that the row is unchanged.
        store.saveThemes({});
        files->heal();
        {
            RawDatabase raw(m_db);
            QCOMPARE(raw.column(u"SELECT json FROM kv WHERE key='themes'"_s), QStringList{u"[{"_s});
        }
        // Dismissing also ends a pause that has no record behind it; the same empty save now goes
        // through and stores "[]".
        StoreHealth::instance().dismissQuarantineHook();
        store.saveThemes({});
        QCOMPARE(store.loadValue(u"themes"_s), u"[]"_s);
    }

    void unreadableSongPausesUntilDismissed()
    {
        const Song good = songTitled(u"Good"_s);
        const Song bad = songTitled(u"Bad"_s);
        Store store(m_db, engineSafety(m_db));
        QVERIFY(store.open());
        store.saveSong(good);
        store.saveSong(bad);
        {
            RawDatabase raw(m_db);
            // Cuts the JSON off after the id key. The row keeps its id column, so the store can
            // still say which song is unreadable.
            QVERIFY(raw.exec(u"UPDATE songs SET json=? WHERE id=?"_s, {u"{\"id\":"_s, bad.id}));
        }
        const QList<Song> songs = store.loadSongs();
        // One unreadable row does not cost the others: the good song is still returned, although
        // writes are now paused.
        QCOMPARE(songs.size(), 1);
        QCOMPARE(songs[0].id, good.id);
        const StoreSafety::Quarantine pending = store.safety().pendingQuarantine();
        QCOMPARE(pending.originalPath, m_db + u"#song-"_s + bad.id);
        // The original path keeps the id as it is, but the file name replaces each hyphen with an
        // underscore. An id "ab-cd" gives "#song-ab-cd" in the path and a file name that starts
        // with "song_ab_cd".
        QVERIFY(QFileInfo(pending.quarantinedPath).fileName().startsWith(u"song_"_s + QString(bad.id).replace(u'-', u'_')));

        // Reopened while the record is pending: open for reading, writes refused.
        m_heard.clear();
        store.close();
        QVERIFY(store.open());
        QCOMPARE(heardCount(Kind::Quarantined), 1);
        QCOMPARE(m_heard.back().text, pending.reason);
        // This delete is refused. Had it gone through, the count would be 0, because the other row
        // cannot be read.
        store.deleteSong(good.id);
        QCOMPARE(store.loadSongs().size(), 1);

        StoreHealth::instance().dismissQuarantineHook();
        QVERIFY(!store.safety().hasPendingQuarantine());
        store.deleteSong(good.id);
        QVERIFY(store.loadSongs().isEmpty());
    }

    // A song made unreadable must not become the newest backup at the next start, and a
    // restore must pass over a backup that holds the damage.
    void restoreBringsBackTheUndamagedSong()
    {
        // This song is compared again at the end as JSON, which covers the fields songToJson
        // writes, not only the title.
        const Song song = songTitled(u"Be Thou My Vision"_s);
        QString good;
        {
            Store store(m_db, engineSafety(m_db));
            QVERIFY(store.open());
            store.saveSong(song);
            good = store.backupNow();
            QVERIFY(!good.isEmpty());
        }
        {
            RawDatabase raw(m_db);
            QVERIFY(raw.exec(u"UPDATE songs SET json=? WHERE id=?"_s, {u"{\"title\":"_s, song.id}));
        }

        Store store(m_db, engineSafety(m_db));
        QVERIFY(store.open());
        // The newest backup comes first in the list. If opening the damaged library had made
        // another one, it would stand here instead of the good one.
        QCOMPARE(store.safety().listBackups().first(), good);
        // One taken anyway (the hourly backup before the loads) holds the damage.
        const QString damaged = store.backupNow();
        QVERIFY(!damaged.isEmpty());
        // The load is what discovers the damage. It has to come after backupNow(), because a
        // pending quarantine makes backupNow() return empty.
        QVERIFY(store.loadSongs().isEmpty());
        QVERIFY(store.safety().hasPendingQuarantine());

        // The damaged backup is the newer of the two, so getting the good path back shows that the
        // restore looks at the songs inside a backup and not only at its age.
        QCOMPARE(store.restoreLatestBackup(), good);
        Store restarted(m_db, engineSafety(m_db));
        QVERIFY(restarted.open());
        const QList<Song> songs = restarted.loadSongs();
        QCOMPARE(songs.size(), 1);
        QCOMPARE(songToJson(songs[0]), songToJson(song));
    }

    void damagedFileIsQuarantined_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<int>("length");
        // SQLite's file header is the first 100 bytes. With pages of 4096 bytes, the second row
        // overwrites bytes 4096 to 8191, the second page, and leaves the header readable.
        QTest::newRow("header") << qint64(0) << 100;
        QTest::newRow("table page") << qint64(4096) << 4096;
    }

    void damagedFileIsQuarantined()
    {
        QFETCH(qint64, offset);
        QFETCH(int, length);
        {
            Store store(m_db, engineSafety(m_db));
            QVERIFY(store.open());
            for (int i = 0; i < 20; ++i)
                store.saveSong(songTitled(u"Song %1"_s.arg(i)));
            store.saveActiveThemeId(u"kept"_s);
            QVERIFY(!store.backupNow().isEmpty());
        }
        overwrite(m_db, offset, QByteArray(length, '\x5a'));
        QString why;
        // Must run before the store opens, since a refused open moves the file away. Its
        // explanation is compared with the quarantine reason below.
        QVERIFY(!checkDatabase(m_db, &why));
        QVERIFY(!why.isEmpty());

        Store store(m_db, engineSafety(m_db));
        QVERIFY(!store.open());
        QVERIFY(!store.isOpen());
        QVERIFY(!QFileInfo::exists(m_db));
        const StoreSafety::Quarantine pending = store.safety().pendingQuarantine();
        QCOMPARE(pending.reason, u"The library database is damaged (%1)"_s.arg(why));
        QVERIFY(QFileInfo(pending.quarantinedPath).fileName().startsWith(u"ryx-"_s));
        // Only the length is compared, as the time differs in each run: 4 characters for "ryx-",
        // 20 for the time stamp and 3 for ".db" make 27.
        QCOMPARE(QFileInfo(pending.quarantinedPath).fileName().size(), QStringLiteral("ryx-2025-03-09T14-05-00Z.db").size());
        QVERIFY(QFileInfo::exists(pending.quarantinedPath));
        QCOMPARE(heardCount(Kind::Quarantined), 1);
        QCOMPARE(m_heard.back().text, pending.reason);

        // The next start refuses with the same reason.
        m_heard.clear();
        // The database file is gone by now, and opening a missing file would normally create an
        // empty library. The pending record has to prevent that, so that the user learns of the
        // damage.
        Store next(m_db, engineSafety(m_db));
        QVERIFY(!next.open());
        QCOMPARE(m_heard.size(), size_t(1));
        QCOMPARE(m_heard.back().text, pending.reason);
        QCOMPARE(StoreHealth::instance().pendingQuarantineHook().reason, pending.reason);

        // Starting fresh: a new, empty library, backed up at once; the damaged file stays.
        const int backupsBefore = next.safety().listBackups().size();
        // The hook acts on the store that tried to open last, even though its open() returned
        // false. It clears the pending record and opens a new library in the same call.
        StoreHealth::instance().dismissQuarantineHook();
        QVERIFY(next.isOpen());
        QVERIFY(next.loadSongs().isEmpty());
        QCOMPARE(next.safety().listBackups().size(), backupsBefore + 1);
        QVERIFY(QFileInfo::exists(pending.quarantinedPath));
        next.saveActiveThemeId(u"fresh"_s);
        QCOMPARE(next.loadActiveThemeId(), u"fresh"_s);
    }

    // A database locked by another connection is busy, not damaged. Quarantining it would move a
    // healthy file away from whoever is using it.
    void lockedFileIsNotQuarantined()
    {
        {
            Store store(m_db, engineSafety(m_db));
            QVERIFY(store.open());
            store.saveActiveThemeId(u"kept"_s);
        }
        RawDatabase other(m_db);
        QVERIFY(other.exec(u"BEGIN EXCLUSIVE"_s));
        // This change is not committed and is rolled back below, so "kept" is the value to expect
        // once the lock is released.
        QVERIFY(other.exec(u"UPDATE kv SET json='other' WHERE key='activeThemeId'"_s));

        Store store(m_db, engineSafety(m_db));
        QVERIFY(!store.open());
        QVERIFY(QFileInfo::exists(m_db));
        QVERIFY(!store.safety().hasPendingQuarantine());
        QVERIFY(fileNames(quarantineFolderFor(m_db)).isEmpty());
        QCOMPARE(heardCount(Kind::Quarantined), 0);
        QCOMPARE(heardCount(Kind::WriteFailed), 1);
        QVERIFY(m_heard.back().text.startsWith(u"The library database could not be opened ("_s));

        QVERIFY(other.exec(u"ROLLBACK"_s));
        // A failed open leaves the Store usable: the same object opens normally when the lock is
        // gone.
        QVERIFY(store.open());
        QCOMPARE(store.loadActiveThemeId(), u"kept"_s);
    }

    // Reports follow changes of state, not single writes. Saves a and b both fail but give one
    // report; c succeeds and gives the second; d succeeds too and adds nothing, so the total stays
    // at 2.
    void writeFailuresReportedOnce()
    {
        Store store(m_db, engineSafety(m_db));
        QVERIFY(store.open());
        RawDatabase raw(m_db);
        // Dropped over a second connection while the store is open, so the store meets the missing
        // table only when it writes.
        QVERIFY(raw.exec(u"DROP TABLE kv"_s));
        store.putValue(u"activeThemeId"_s, u"a"_s);
        store.putValue(u"activeThemeId"_s, u"b"_s);
        QCOMPARE(m_heard.size(), size_t(1));
        QCOMPARE(m_heard[0].kind, Kind::WriteFailed);
        QVERIFY2(m_heard[0].text.contains(u"no such table"_s), qPrintable(m_heard[0].text));
        QCOMPARE(StoreHealth::instance().lastFailure, m_heard[0].text);

        QVERIFY(raw.exec(u"CREATE TABLE kv (key TEXT PRIMARY KEY, json TEXT)"_s));
        store.putValue(u"activeThemeId"_s, u"c"_s);
        store.putValue(u"activeThemeId"_s, u"d"_s);
        QCOMPARE(m_heard.size(), size_t(2));
        QCOMPARE(m_heard[1].kind, Kind::WriteSucceeded);
        QCOMPARE(store.loadActiveThemeId(), u"d"_s);
    }

    void apostropheBackupAndRestore()
    {
        // An apostrophe ends a string literal in SQL, so a path pasted unescaped into a statement
        // would break the backup or the restore.
        const QString folder = m_dir->path() + u"/O'Neil's church"_s;
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + u"/ryx.db"_s;
        Store store(path, engineSafety(path));
        QVERIFY(store.open());
        QCOMPARE(store.safety().listBackups().size(), 1);
        store.saveActiveThemeId(u"first"_s);
        const QString backup = store.backupNow();
        QVERIFY(!backup.isEmpty());
        store.saveActiveThemeId(u"second"_s);

        QCOMPARE(store.restoreLatestBackup(), backup);
        QVERIFY(store.restoredFromBackup());
        // A successful restore leaves the store closed, with the restored file in place at the
        // same path.
        QVERIFY(!store.isOpen());
        QCOMPARE(m_heard.back().kind, Kind::Restored);
        QCOMPARE(m_heard.back().text, backup);
        // The replaced file is in quarantine, not gone.
        const QStringList aside = fileNames(quarantineFolderFor(path));
        QCOMPARE(aside.size(), 1);
        {
            // The file set aside is still a readable database and holds "second", the value saved
            // after the backup was taken.
            RawDatabase old(quarantineFolderFor(path) + u'/' + aside[0]);
            QCOMPARE(old.column(u"SELECT json FROM kv WHERE key='activeThemeId'"_s), QStringList{u"second"_s});
        }

        // Nothing the process still holds may overwrite the restored file, also after
        // the dismiss hook opened the store again.
        StoreHealth::instance().dismissQuarantineHook();
        QVERIFY(store.isOpen());
        QCOMPARE(store.loadActiveThemeId(), u"first"_s);
        // Both saves are dropped although the store is open. Data loaded before the restore may
        // still be in memory, and saving it would undo the restore.
        store.saveActiveThemeId(u"third"_s);
        store.saveSong(songTitled(u"x"_s));
        QCOMPARE(store.loadActiveThemeId(), u"first"_s);
        QVERIFY(store.loadSongs().isEmpty());

        // The block on writing belongs to the Store object that did the restore, not to the file,
        // so a new object on the same path can save again.
        Store restarted(path, engineSafety(path));
        QVERIFY(restarted.open());
        QVERIFY(!restarted.restoredFromBackup());
        restarted.saveActiveThemeId(u"after restart"_s);
        QCOMPARE(restarted.loadActiveThemeId(), u"after restart"_s);
    }

    void failedRestoreKeepsTheLibraryOpen()
    {
        auto files = std::make_shared<FaultyFileOps>();
        Store store(m_db, engineSafety(m_db, files));
        QVERIFY(store.open());
        store.saveActiveThemeId(u"backed up"_s);
        QVERIFY(!store.backupNow().isEmpty());
        store.saveActiveThemeId(u"current"_s);
        // Makes the rename of the .restoring file fail, so the restore breaks off after it has
        // started work.
        files->fail(FaultyFileOps::Rename, u".restoring"_s);

        QVERIFY(store.restoreLatestBackup().isEmpty());
        QVERIFY(!store.restoredFromBackup());
        QVERIFY(store.isOpen());
        // "current" was saved after the backup, which holds "backed up", so reading it here shows
        // that the live library was put back and not the older copy.
        QCOMPARE(store.loadActiveThemeId(), u"current"_s);
        store.saveActiveThemeId(u"still saved"_s);
        QCOMPARE(store.loadActiveThemeId(), u"still saved"_s);
        QVERIFY(!QFileInfo::exists(m_db + u".restoring"_s));
        QCOMPARE(heardCount(Kind::Restored), 0);
    }

    void hooksBelongToTheStore()
    {
        StoreHealth& health = StoreHealth::instance();
        {
            Store store(m_db, engineSafety(m_db));
            QVERIFY(store.open());
            // Opening a store registers it as the owner of the StoreHealth hooks; they then act on
            // that store.
            QCOMPARE(health.hookOwner, &store);
            QCOMPARE(health.backupsFolderHook(), backupsFolderFor(m_db));
            QVERIFY(health.pendingQuarantineHook().reason.isEmpty());
            store.saveActiveThemeId(u"x"_s);
            QVERIFY(!health.backupNowHook().isEmpty());
            {
                Store other(m_db, engineSafety(m_db));
                QVERIFY(other.open());
                // The store opened last takes the hooks over, even while the earlier one is still
                // open.
                QCOMPARE(health.hookOwner, &other);
            }
            // Destroying the owner clears the hooks and does not hand them back to the first
            // store, which is still alive. A hook left behind would call into a destroyed object.
            QVERIFY(!health.hookOwner);
            QVERIFY(!health.backupNowHook && !health.restoreLatestBackupHook && !health.dismissQuarantineHook
                    && !health.pendingQuarantineHook && !health.backupsFolderHook);
            // Opening the first store again returns true. When it is destroyed in turn, the owner
            // must be null once more.
            QVERIFY(store.open());
        }
        QVERIFY(!health.hookOwner);
    }
};

// Creates a QCoreApplication, so the tests run without a display. The moc output is included after
// it because a class with Q_OBJECT defined in a source file needs its generated code in the same
// file.
QTEST_GUILESS_MAIN(StoreTest)
#include "tst_store.moc"
