/*
 * Puts something unexpected at the library path or beside it, opens Store there and checks what it
 * reports, sets aside and keeps. A data row names the oddity, the expected result of the open, the
 * report, the active theme and the operator's next action. The test first builds a normal library
 * with a song, a theme and a backup, then brings about the oddity, opens the store and carries out
 * that action. Two helpers use SQLite itself to produce genuine log and journal bytes, and a
 * listener on the shared StoreHealth collects the quarantine texts.
 */
#include "StoreTestSupport.h"

#include "model/service/Song.h"
#include "model/store/Store.h"
#include "model/store/StoreHealth.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace ryx;

using Kind = StoreHealth::Kind;

namespace {

// What lies at the library path when the store opens.
enum class Oddity {
    // ZeroLength and Missing also have their backups removed, which makes them look like a first
    // start; the variants named WithBackups keep the backup that holds content.
    ZeroLength,
    ZeroLengthWithBackups,
    Missing,
    MissingWithBackups,
    MissingWithEmptyBackup,
    Folder,
    StaleWal,
    StaleJournal,
};
// What the operator does next from the banner.
enum class FollowUp { None, Restore, StartFresh };

Song hymn()
{
    Song song;
    song.id = u"hymn"_s;
    song.title = u"Amazing Grace"_s;
    return song;
}

// A write-ahead log that another program, working on a copy of the library in WAL mode,
// left beside it: it changes the active theme to "foreign".
QByteArray foreignWal(const QString& db)
{
    // The change is made in a copy, so the library itself keeps its journal mode and its theme.
    const QString copy = db + u".foreign"_s;
    QFile::copy(db, copy);
    QByteArray wal;
    {
        RawDatabase raw(copy);
        raw.exec(u"PRAGMA journal_mode=WAL"_s);
        // Zero turns automatic checkpoints off, so the update stays in the log and is not moved
        // into the copy.
        raw.exec(u"PRAGMA wal_autocheckpoint=0"_s);
        raw.exec(u"UPDATE kv SET json='foreign' WHERE key='activeThemeId'"_s);
        // The log must be read while the connection is open, because SQLite checkpoints and
        // deletes it when the last connection closes.
        wal = readFile(copy + u"-wal"_s);
    }
    QFile::remove(copy);
    return wal;
}

// A hot journal whose pages are the library's current ones: a write cut off by a crash,
// its journal copied, the write rolled back and the copy put back.
QByteArray journalOfTheSameState(const QString& db)
{
    QByteArray journal;
    RawDatabase raw(db);
    raw.exec(u"PRAGMA cache_size=1"_s); // spills the changed pages into the file
    raw.exec(u"BEGIN"_s);
    // Without a WHERE clause the update touches every row, and 300000 characters are far more than
    // a cache of one page holds, so SQLite has to write to the file before the commit.
    raw.exec(u"UPDATE kv SET json=?"_s, {QString(300000, u'z')});
    // The journal holds the pages as they were before the update and has to be read before the
    // rollback ends it. Since the rollback restores those same pages, playing the copied journal
    // back later changes nothing.
    journal = readFile(db + u"-journal"_s);
    raw.exec(u"ROLLBACK"_s);
    return journal;
}

} // namespace

Q_DECLARE_METATYPE(Oddity)
Q_DECLARE_METATYPE(FollowUp)

class StoreOddFilesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_db;
    std::vector<QString> m_reports;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_db = m_dir->path() + u"/ryx.db"_s;
        m_reports.clear();
        StoreHealth::instance().listener = [this](Kind kind, const QString& text) {
            if (kind == Kind::Quarantined)
                m_reports.push_back(text);
        };
    }

    void cleanup()
    {
        StoreHealth::instance().listener = nullptr;
    }

    void oddLibraryPath_data()
    {
        QTest::addColumn<Oddity>("oddity");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("report"); // empty: none
        QTest::addColumn<QString>("theme");  // the active theme the open library holds
        QTest::addColumn<FollowUp>("followUp");

        const QString damaged = u"The library database is damaged (%1)"_s;
        // An empty theme also means that no song is expected: the store opened as a new library.
        QTest::newRow("zero-length, no backups") << Oddity::ZeroLength << true << QString() << QString() << FollowUp::None;
        QTest::newRow("zero-length, backups with content") << Oddity::ZeroLengthWithBackups << false << damaged.arg(u"empty file"_s) << QString() << FollowUp::Restore;
        QTest::newRow("missing, no backups") << Oddity::Missing << true << QString() << QString() << FollowUp::None;
        QTest::newRow("missing, backups with content") << Oddity::MissingWithBackups << false << damaged.arg(u"missing"_s) << QString() << FollowUp::Restore;
        QTest::newRow("missing, only a backup of an empty library") << Oddity::MissingWithEmptyBackup << true << QString() << QString() << FollowUp::None;
        QTest::newRow("folder") << Oddity::Folder << false << damaged.arg(u"not a file"_s) << QString() << FollowUp::StartFresh;
        // This row both opens and reports: the library is usable, but the log set aside beside it
        // still has to be acknowledged. StartFresh here dismisses that notice.
        QTest::newRow("stale -wal with a change") << Oddity::StaleWal << true
            << u"Changes left beside the library database were set aside (ryx.db-wal)"_s << u"kept"_s << FollowUp::StartFresh;
        QTest::newRow("stale -journal of the same state") << Oddity::StaleJournal << true << QString() << u"kept"_s << FollowUp::None;
    }

    void oddLibraryPath()
    {
        QFETCH(Oddity, oddity);
        QFETCH(bool, opens);
        QFETCH(QString, report);
        QFETCH(QString, theme);
        QFETCH(FollowUp, followUp);

        {
            // The block closes the store before its files are removed or replaced below.
            Store store(m_db, engineSafety(m_db));
            QVERIFY(store.open());
            store.saveSong(hymn());
            store.saveActiveThemeId(u"kept"_s);
            QVERIFY(!store.backupNow().isEmpty());
        }
        const QString backups = backupsFolderFor(m_db);
        QByteArray aside; // what must reach the quarantine unchanged
        switch (oddity) {
        case Oddity::ZeroLength:
            // Without backups the case differs from the next one only in this step, so it falls
            // through to share the rest.
            QDir(backups).removeRecursively();
            [[fallthrough]];
        case Oddity::ZeroLengthWithBackups:
            writeFile(m_db, {});
            break;
        case Oddity::Missing:
            QDir(backups).removeRecursively();
            [[fallthrough]];
        case Oddity::MissingWithBackups:
            QVERIFY(QFile::remove(m_db));
            break;
        case Oddity::MissingWithEmptyBackup:
            QDir(backups).removeRecursively();
            QVERIFY(QFile::remove(m_db));
            {
                // A new library is opened and closed just to obtain a backup without content. The
                // count below confirms that it exists, so the later open does see a backup and has
                // to judge what is in it.
                Store fresh(m_db, engineSafety(m_db));
                QVERIFY(fresh.open());
            }
            QCOMPARE(engineSafety(m_db).listBackups().size(), 1);
            QVERIFY(QFile::remove(m_db));
            break;
        case Oddity::Folder:
            QVERIFY(QFile::remove(m_db));
            // A folder takes the database's name, and the file inside it lets the test prove later
            // that the folder was moved whole.
            QVERIFY(QDir().mkpath(m_db));
            writeFile(m_db + u"/inside.txt"_s, "left here");
            break;
        case Oddity::StaleWal: {
            aside = foreignWal(m_db);
            QVERIFY(!aside.isEmpty());
            // Proof of the fault: beside the library, SQLite merges it in.
            const QString probe = m_dir->path() + u"/probe.db"_s;
            // The proof runs on a second copy because opening it merges the log, which would spoil
            // the library under test.
            QVERIFY(QFile::copy(m_db, probe));
            writeFile(probe + u"-wal"_s, aside);
            QCOMPARE(activeThemeIn(probe), u"foreign"_s);
            writeFile(m_db + u"-wal"_s, aside);
            break;
        }
        case Oddity::StaleJournal:
            // The argument is evaluated first, so the helper has finished with the database and
            // its own journal before the copy is written under that name.
            writeFile(m_db + u"-journal"_s, journalOfTheSameState(m_db));
            // A hot journal: a read-only look cannot roll it back.
            QVERIFY(!checkDatabase(m_db));
            break;
        }

        // Taken before the open, so that a backup the open might add is not mistaken for one that
        // had to be kept.
        const QStringList backupsBefore = engineSafety(m_db).listBackups();
        Store store(m_db, engineSafety(m_db));
        QCOMPARE(store.open(), opens);
        const StoreSafety::Quarantine pending = store.safety().pendingQuarantine();
        if (report.isEmpty()) {
            QVERIFY(m_reports.empty());
            QVERIFY(!store.safety().hasPendingQuarantine());
        } else {
            // A single report is expected, and its text must equal the reason in the record, so
            // listener and record tell the same story.
            QCOMPARE(m_reports.size(), size_t(1));
            QCOMPARE(m_reports.back(), report);
            QCOMPARE(pending.reason, report);
        }
        // Neither side file may remain, whether it was rolled back or moved, since SQLite would
        // apply it at a later open.
        QVERIFY(!QFileInfo::exists(m_db + u"-wal"_s));
        QVERIFY(!QFileInfo::exists(m_db + u"-journal"_s));
        if (opens) {
            QCOMPARE(store.loadActiveThemeId(), theme);
            // The theme decides the count: an empty one means a new library with 0 songs, while
            // "kept" means the original with its 1 song.
            QCOMPARE(store.loadSongs().size(), theme.isEmpty() ? 0 : 1);
        }
        switch (oddity) {
        case Oddity::ZeroLengthWithBackups:
            QVERIFY(!QFileInfo::exists(m_db));
            QVERIFY(QFileInfo(pending.quarantinedPath).isFile());
            QCOMPARE(QFileInfo(pending.quarantinedPath).size(), 0);
            break;
        case Oddity::Folder:
            QVERIFY(!QFileInfo::exists(m_db));
            QCOMPARE(readFile(pending.quarantinedPath + u"/inside.txt"_s), QByteArray("left here"));
            break;
        case Oddity::StaleWal:
            // The record names the log and not the database, because the database stayed in its
            // place.
            QCOMPARE(pending.originalPath, m_db + u"-wal"_s);
            QCOMPARE(readFile(pending.quarantinedPath), aside);
            // The store stays paused until the operator has seen it.
            store.saveActiveThemeId(u"edited"_s);
            // The save above had no effect while the record is pending, so the old theme is still
            // read.
            QCOMPARE(store.loadActiveThemeId(), u"kept"_s);
            break;
        default:
            break;
        }
        // No start, whatever it found, lets a backup go that a restore would need.
        for (const QString& backup : backupsBefore)
            QVERIFY2(QFileInfo::exists(backup), qPrintable(backup));

        if (followUp == FollowUp::Restore) {
            // The list is newest first, so the backup that is restored must be its first entry.
            QCOMPARE(store.restoreLatestBackup(), backupsBefore.first());
            // The result is read through a new Store, as it would be after a restart.
            Store restarted(m_db, engineSafety(m_db));
            QVERIFY(restarted.open());
            QCOMPARE(restarted.loadActiveThemeId(), u"kept"_s);
            QCOMPARE(restarted.loadSongs().size(), 1);
        }
        if (followUp == FollowUp::StartFresh) {
            // Dismissing through StoreHealth has to reach this store: it clears the record and
            // leaves the store open, even in the folder row, where the open had failed. The save
            // that follows must then take effect.
            StoreHealth::instance().dismissQuarantineHook();
            QVERIFY(store.isOpen());
            QVERIFY(!store.safety().hasPendingQuarantine());
            store.saveActiveThemeId(u"fresh"_s);
            QCOMPARE(store.loadActiveThemeId(), u"fresh"_s);
            // The fresh library's backup kept the ones with content.
            for (const QString& backup : backupsBefore)
                QVERIFY2(QFileInfo::exists(backup), qPrintable(backup));
        }
    }
};

QTEST_GUILESS_MAIN(StoreOddFilesTest)
#include "tst_storeoddfiles.moc"
