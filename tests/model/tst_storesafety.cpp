/*
 * Exercises the file handling of StoreSafety: writing, listing and pruning backups, restoring one,
 * quarantining the database or a single value, and finishing work that was interrupted.
 * StoreSafety gets its backup writer and its test of a backup as functions, so short byte strings
 * can stand for databases and a wrong file shows at once. Times are passed in, which makes the
 * file names exact. Tests that need a failing disk hand in a FaultyFileOps and keep a pointer to
 * it, so that faults can be set and healed while the object is in use.
 */
#include "FaultyFileOps.h"
#include "StoreTestSupport.h"

#include "model/store/StoreSafety.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <limits>
#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// A fixed UTC time gives the stamp 2025-03-09T14-05-00Z on a machine in any time zone.
const QDateTime kTime(QDate(2025, 3, 9), QTime(14, 5, 0), QTimeZone::utc());

QStringList names(const QString& folder)
{
    // Hidden files are included so that a leftover ".writing-" temporary shows up where a leading
    // dot hides a file; folders are left out.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList fileNamesOf(const QStringList& paths)
{
    QStringList result;
    for (const QString& path : paths)
        result.append(QFileInfo(path).fileName());
    return result;
}

StoreSafety::BackupWriter writerOf(const QByteArray& bytes)
{
    // The bytes are captured by value because the returned function outlives the argument. It
    // writes to whatever path it is handed, which need not be the final backup name.
    return [bytes](const QString& target) {
        writeFile(target, bytes);
        return true;
    };
}

} // namespace

class StoreSafetyTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_db;

    QString backups() const { return backupsFolderFor(m_db); }
    QString quarantine() const { return quarantineFolderFor(m_db); }
    // The largest count and byte limit mean that writing a backup prunes nothing, so tests can
    // build up a set first and prune it with a second object that has real limits.
    StoreSafety keepAll(std::shared_ptr<FileOps> files = nullptr) const
    {
        return StoreSafety(m_db, std::numeric_limits<int>::max(), 0, std::numeric_limits<qint64>::max(),
                           std::move(files));
    }

private slots:
    void init()
    {
        // Replacing the pointer deletes the folder before it. retentionProperty relies on this
        // when it calls init to start a round with an empty folder.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_db = m_dir->path() + u"/ryx.db"_s;
    }

    void namesAndFolders()
    {
        QCOMPARE(backupsFolderFor(m_db), m_dir->path() + u"/Library Backups"_s);
        QCOMPARE(quarantineFolderFor(m_db), m_dir->path() + u"/Quarantine"_s);
        QCOMPARE(backupTimestamp(kTime), u"2025-03-09T14-05-00Z"_s);
        // 16:05 at two hours ahead of UTC is 14:05 UTC, so the stamp must match the one above;
        // local time in it would upset the order of the names.
        const QDateTime local(QDate(2025, 3, 9), QTime(16, 5, 0), QTimeZone(2 * 3600));
        QCOMPARE(backupTimestamp(local), u"2025-03-09T14-05-00Z"_s);

        const QString folder = m_dir->path();
        // The first free name has no number and the next one gets 2, not 1.
        QCOMPARE(uniqueFilePath(folder, u"a"_s, u"db"_s), folder + u"/a.db"_s);
        writeFile(folder + u"/a.db"_s, "1");
        QCOMPARE(uniqueFilePath(folder, u"a"_s, u"db"_s), folder + u"/a-2.db"_s);
        writeFile(folder + u"/a-2.db"_s, "2");
        QCOMPARE(uniqueFilePath(folder, u"a"_s, u"db"_s), folder + u"/a-3.db"_s);
    }

    void constructorClamps()
    {
        // A count of 0 is raised to 1, so one backup is kept at least, and -4 days become 0. The
        // byte limit of -1 is passed through unchanged.
        const StoreSafety low(m_db, 0, -4, -1);
        QCOMPARE(low.keepNewest(), 1);
        QCOMPARE(low.dailyDays(), 0);
        QCOMPARE(low.maxTotalBytes(), qint64(-1));
        const StoreSafety engine(m_db, 10, 14, 524288000);
        QCOMPARE(engine.keepNewest(), 10);
        QCOMPARE(engine.dailyDays(), 14);
    }

    void sameSecondBackupsAndDuplicates()
    {
        const StoreSafety safety = keepAll();
        const QString first = safety.writeBackup(writerOf("one"), kTime);
        const QString second = safety.writeBackup(writerOf("two"), kTime);
        const QString third = safety.writeBackup(writerOf("three"), kTime);
        QCOMPARE(QFileInfo(first).fileName(), u"library-2025-03-09T14-05-00Z.db"_s);
        QCOMPARE(QFileInfo(second).fileName(), u"library-2025-03-09T14-05-00Z-2.db"_s);
        QCOMPARE(QFileInfo(third).fileName(), u"library-2025-03-09T14-05-00Z-3.db"_s);
        // The list runs newest first, and within one second the higher number counts as newer,
        // with the unnumbered name as the oldest.
        QCOMPARE(safety.listBackups(), (QStringList{third, second, first}));
        QCOMPARE(readFile(third), QByteArray("three"));

        // Equal to the newest: not kept, folder unchanged.
        const QStringList before = names(backups());
        // An empty path means that nothing was kept. The comparison is with the newest backup
        // alone, here "three", although the time has moved on by a minute.
        QVERIFY(safety.writeBackup(writerOf("three"), kTime.addSecs(60)).isEmpty());
        QCOMPARE(names(backups()), before);
        // Equal to an older one only: kept.
        QVERIFY(!safety.writeBackup(writerOf("one"), kTime.addSecs(60)).isEmpty());
    }

    void sameSecondAfterPruningStillSortsNewest()
    {
        // With the plain "-2" before it pruned away, the first free name would be the
        // unnumbered one, which sorts as older than "-2".
        const StoreSafety safety(m_db, 1, 0, std::numeric_limits<qint64>::max());
        // With room for one backup, "one" gets the plain name, "two" gets "-2" and pushes "one"
        // out. The third must then become "-3" even though the plain name is free again.
        safety.writeBackup(writerOf("one"), kTime);
        safety.writeBackup(writerOf("two"), kTime);
        const QString third = safety.writeBackup(writerOf("three"), kTime);
        QCOMPARE(QFileInfo(third).fileName(), u"library-2025-03-09T14-05-00Z-3.db"_s);
        QCOMPARE(safety.listBackups(), QStringList{third});
        QCOMPARE(readFile(third), QByteArray("three"));
    }

    // Backups of an empty library, however many, never push out one that holds content;
    // the next backup with content prunes as always.
    void emptyBackupsKeepTheOnesWithContent()
    {
        // The limits are one backup, no daily ones and 10 bytes. "songs" and "empty0" come to 5 +
        // 6 = 11 bytes and two files, so both the count and the size would let the older one go if
        // its content did not protect it.
        const StoreSafety safety(m_db, 1, 0, 10);
        const auto holdsContent = [](const QString& path) { return !readFile(path).startsWith("empty"); };
        const QString content = safety.writeBackup(writerOf("songs"), kTime, holdsContent);
        QStringList expected{content};
        for (int i = 0; i < 3; ++i) {
            const QString empty = safety.writeBackup(writerOf("empty" + QByteArray::number(i)),
                                                     kTime.addSecs(1 + i), holdsContent);
            QVERIFY(!empty.isEmpty());
            // The empty backup from the pass before is gone, so the empty ones do replace each
            // other; the one with content stays in second place.
            expected = QStringList{empty, content};
            QCOMPARE(safety.listBackups(), expected);
        }
        // "more songs" has exactly 10 bytes and fits the limit. As it holds content itself, the
        // older backup with content is no longer protected and goes too.
        const QString later = safety.writeBackup(writerOf("more songs"), kTime.addSecs(10), holdsContent);
        QCOMPARE(safety.listBackups(), QStringList{later});
    }

    void failedBackupLeavesNothing_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("writer fails") << 0;
        QTest::newRow("writer fails after a partial file") << 1;
        QTest::newRow("writer claims success without a file") << 2;
        QTest::newRow("rename into place fails") << 3;
    }

    void failedBackupLeavesNothing()
    {
        QFETCH(int, fault);
        auto files = std::make_shared<FaultyFileOps>();
        const StoreSafety safety = keepAll(files);
        // This backup is made before the fault is set, and it must come through unchanged.
        const QString kept = safety.writeBackup(writerOf("kept"), kTime);
        QVERIFY(!kept.isEmpty());

        StoreSafety::BackupWriter writer = writerOf("new");
        if (fault == 0)
            writer = [](const QString&) { return false; };
        if (fault == 1)
            writer = [](const QString& target) {
                writeFile(target, "half");
                return false;
            };
        // The writer's word is not enough: if no file is there after it returns true, the backup
        // counts as failed.
        if (fault == 2)
            writer = [](const QString&) { return true; };
        // A backup is first written under a ".writing-" name and renamed when complete, so this
        // fault strikes after the content has been written.
        if (fault == 3)
            files->fail(FaultyFileOps::Rename, u".writing-"_s);

        QVERIFY(safety.writeBackup(writer, kTime.addSecs(1)).isEmpty());
        // The listing includes hidden files, so a partial file or a temporary left by the failed
        // attempt would make this fail.
        QCOMPARE(names(backups()), QStringList{QFileInfo(kept).fileName()});
        QCOMPARE(readFile(kept), QByteArray("kept"));
    }

    void crashedBackupTemporaryIsCleared()
    {
        const StoreSafety safety = keepAll();
        // The name carries an older stamp, as a crash in an earlier run would leave it; the next
        // backup that succeeds must clear it.
        writeFile(backups() + u"/.writing-2025-01-01T00-00-00Z.tmp"_s, QByteArray(1000, 'x'));
        QVERIFY(!safety.writeBackup(writerOf("a"), kTime).isEmpty());
        QCOMPARE(names(backups()), QStringList{u"library-2025-03-09T14-05-00Z.db"_s});
    }

    void onlyOwnBackupNamesCount()
    {
        const StoreSafety safety = keepAll();
        const QString real = backups() + u"/library-2025-03-09T14-05-00Z.db"_s;
        writeFile(real, "real");
        // The strays come close to the pattern but break it with a missing stamp, an extra ending,
        // a day that does not exist, a letter or a zero as the number, or the wrong case. The last
        // is unrelated.
        const QStringList strays = {
            u"library-x.db"_s,
            u"library-2025-03-09T14-05-00Z.db.bak"_s,
            u"library-2025-02-30T10-00-00Z.db"_s,
            u"library-2025-03-09T14-05-00Z-a.db"_s,
            u"library-2025-03-09T14-05-00Z-0.db"_s,
            u"library-2025-03-09t14-05-00z.db"_s,
            u"Library-2025-03-10T14-05-00Z.db"_s,
            u"notes.txt"_s,
        };
        for (const QString& stray : strays)
            writeFile(backups() + u'/' + stray, "stray");
        // A folder whose name is valid must not count as a backup either.
        QDir(backups()).mkdir(u"library-2025-03-11T00-00-00Z.db"_s);

        QCOMPARE(safety.listBackups(), QStringList{real});
        // A stray is never the one a new backup is compared with, nor the one restored.
        QVERIFY(!safety.writeBackup(writerOf("stray"), kTime.addSecs(1)).isEmpty());
        // The backup just written holds "stray" and fails this test, so the restore has to go on
        // to the older one. Had a stray been compared with it, that backup would have been dropped
        // as a duplicate above.
        QCOMPARE(safety.restoreNewestBackup([](const QString& path) { return readFile(path) == "real"; }), real);
        QCOMPARE(readFile(m_db), QByteArray("real"));
        for (const QString& stray : strays)
            QVERIFY(QFileInfo::exists(backups() + u'/' + stray));
    }

    // Random backup sets over 30 days: every pruning keeps the newest N, the newest of
    // each of the last days and the size limit, and never the newest backup goes.
    void retentionProperty()
    {
        // The seed is fixed, so a failing round comes up again in the next run.
        QRandomGenerator random(20250309);
        const QDateTime start(QDate(2025, 2, 20), QTime(6, 0, 0), QTimeZone::utc());
        const QStringList strays = {u"library-x.db"_s, u"library-2025-03-01T00-00-00Z-b.db"_s,
                                    u"library-2025-13-01T00-00-00Z.db"_s, u"backup.db"_s};
        for (int round = 0; round < 60; ++round) {
            init();
            // The set is written without pruning, so that the limits chosen below are applied
            // once, to the whole set.
            const StoreSafety writer = keepAll();
            for (const QString& stray : strays)
                writeFile(backups() + u'/' + stray, QByteArray(int(random.bounded(1, 5000)), 's'));

            // Backups in time order, often several in one second.
            QDateTime time = start;
            const int count = int(random.bounded(0, 45));
            QString lastStamp;
            int inSecond = 0;
            for (int i = 0; i < count; ++i) {
                // Of the four values, 0 stays in the same second, 1 moves on by less than an hour,
                // and 2 and 3 move on by an hour up to three days.
                const int step = int(random.bounded(4));
                if (step == 1)
                    time = time.addSecs(random.bounded(1, 3600));
                else if (step >= 2)
                    time = time.addSecs(random.bounded(3600, 3 * 86400));
                if (time > start.addDays(30))
                    break;
                // The leading number makes neighbouring backups differ; two equal ones in a row
                // would leave the second unwritten and upset the expected names.
                const QByteArray bytes = QByteArray::number(i) + QByteArray(int(random.bounded(1, 6000)), 'b');
                const QString path = writer.writeBackup(writerOf(bytes), time);
                const QString stamp = backupTimestamp(time);
                // The second backup within one second gets 2, which matches the "-2" ending; a new
                // second starts again at 1, which is not written.
                inSecond = stamp == lastStamp ? inSecond + 1 : 1;
                lastStamp = stamp;
                const QString expected = u"library-"_s + stamp
                    + (inSecond > 1 ? u"-"_s + QString::number(inSecond) : QString()) + u".db"_s;
                QCOMPARE(QFileInfo(path).fileName(), expected);
            }

            const int keepNewest = int(random.bounded(1, 12));
            const int dailyDays = int(random.bounded(0, 20));
            // About one round in five has a limit of 0, which leaves nothing but the newest
            // backup.
            const qint64 limit = random.bounded(5) == 0 ? 0 : random.bounded(1, 80000);
            // The clock may be up to two days past the last backup, so the daily window can begin
            // with days that have none.
            const QDateTime now = time.addSecs(random.bounded(0, 2 * 86400));
            const StoreSafety safety(m_db, keepNewest, dailyDays, limit);

            const QStringList before = safety.listBackups();
            // What the rules allow: the newest N and the newest of each recent day.
            QStringList allowed;
            QSet<QDate> days;
            for (qsizetype i = 0; i < before.size(); ++i) {
                const QString name = QFileInfo(before[i]).fileName();
                // "library-" takes 8 characters, so the date fills positions 8 to 17, the T stands
                // at 18 and the time starts at 19.
                const QDateTime stamp(QDate::fromString(name.mid(8, 10), u"yyyy-MM-dd"_s),
                                      QTime::fromString(name.mid(19, 8), u"HH-mm-ss"_s), QTimeZone::utc());
                QVERIFY2(stamp.isValid(), qPrintable(name));
                const qint64 age = stamp.date().daysTo(now.date());
                // Age 0 is today, so 14 days cover the ages 0 to 13. As the list is newest first,
                // the first backup met for a date is the newest of that date.
                const bool daily = age >= 0 && age < dailyDays && !days.contains(stamp.date());
                // The day is marked even if the backup is also among the newest N. The day is
                // served by it, and no older backup of that day is allowed in its place.
                if (daily)
                    days.insert(stamp.date());
                if (i < keepNewest || daily)
                    allowed.append(before[i]);
            }

            // Sizes are taken before pruning, since a deleted file can no longer be measured.
            QHash<QString, qint64> sizes;
            for (const QString& path : before)
                sizes.insert(path, QFileInfo(path).size());
            safety.pruneBackups(now);
            const QStringList after = safety.listBackups();
            const QString context = u"round %1: N=%2 days=%3 limit=%4"_s.arg(round).arg(keepNewest).arg(dailyDays).arg(limit);
            if (!before.isEmpty())
                QVERIFY2(!after.isEmpty() && after.first() == before.first(), qPrintable(context));
            // Survivors are the allowed backups, cut only from the oldest end.
            QVERIFY2(after.size() <= allowed.size(), qPrintable(context));
            // Comparing with the first part of the allowed list proves two things: nothing outside
            // the rules survived, and the size limit removed the oldest without leaving gaps.
            QVERIFY2(after == allowed.first(after.size()), qPrintable(context));
            qint64 total = 0;
            for (const QString& path : after)
                total += sizes.value(path);
            // The total may exceed the limit only if the newest backup alone is already too large.
            QVERIFY2(total <= limit || after.size() == 1 || after.isEmpty(), qPrintable(context));
            // Pruning must not go too far either: the next older allowed backup would have broken
            // the limit if it had stayed.
            if (after.size() < allowed.size())
                QVERIFY2(total + sizes.value(allowed[after.size()]) > limit, qPrintable(context));
            for (const QString& stray : strays)
                QVERIFY(QFileInfo::exists(backups() + u'/' + stray));
        }
    }

    void dailyRetentionExample()
    {
        // 30 backups over 20 days, 11 of them today: the 10 newest stay, plus the newest of
        // each of the 13 earlier days within the last 14.
        const StoreSafety writer = keepAll();
        const QDateTime today(QDate(2025, 3, 20), QTime(8, 0, 0), QTimeZone::utc());
        // Counting down writes the oldest first, giving 19 backups, one for each of the days 1 to
        // 19 before today.
        for (int day = 19; day >= 1; --day)
            writer.writeBackup(writerOf(QByteArray::number(day)), today.addDays(-day));
        for (int k = 0; k < 11; ++k)
            writer.writeBackup(writerOf("today" + QByteArray::number(k)), today.addSecs(60 * k));
        QCOMPARE(writer.listBackups().size(), 30);
        const StoreSafety safety(m_db, 10, 14, 524288000);
        // Today's daily place goes to its newest backup, which is among the 10 newest anyway, so
        // the oldest of the 11 is dropped. Ages 1 to 13 add 13 more, and the days 14 to 19 before
        // today fall outside the window.
        safety.pruneBackups(today.addSecs(3600));
        const QStringList kept = fileNamesOf(safety.listBackups());
        QCOMPARE(kept.size(), 10 + 13);
        // The oldest survivor has age 13, and 13 days before 20 March is 7 March.
        QCOMPARE(kept.last(), u"library-2025-03-07T08-00-00Z.db"_s);
    }

    void sizeLimitBelowOneBackupKeepsTheNewest()
    {
        const StoreSafety writer = keepAll();
        for (int i = 0; i < 4; ++i)
            writer.writeBackup(writerOf(QByteArray(100 + i, 'a')), kTime.addSecs(i));
        // The backups have 100 to 103 bytes, so not even one fits into 50, and the count and daily
        // rules would have kept them all.
        const StoreSafety safety(m_db, 10, 14, 50);
        const QString newest = safety.listBackups().first();
        safety.pruneBackups(kTime);
        QCOMPARE(safety.listBackups(), QStringList{newest});
    }

    void restorePicksNewestThatPasses()
    {
        const StoreSafety safety = keepAll();
        const QString good = safety.writeBackup(writerOf("good"), kTime);
        safety.writeBackup(writerOf("bad"), kTime.addSecs(10));
        writeFile(m_db, "current");
        writeFile(m_db + u"-journal"_s, "journal of current");
        safety.writePendingQuarantine({m_db, m_db, u"damaged"_s, kTime});

        const QDateTime now = kTime.addSecs(20);
        // "bad" is ten seconds newer and is tried first; when it fails the test, the restore falls
        // back to "good".
        const QString restored =
            safety.restoreNewestBackup([](const QString& path) { return readFile(path) != "bad"; }, now);
        QCOMPARE(restored, good);
        QCOMPARE(readFile(m_db), QByteArray("good"));
        // The journal belongs to the replaced file. Left here, SQLite could play it back into the
        // restored database.
        QVERIFY(!QFileInfo::exists(m_db + u"-journal"_s));
        QVERIFY(!QFileInfo::exists(m_db + u".restoring"_s));
        QVERIFY(!safety.hasPendingQuarantine());
        // The file it replaced went into quarantine with its journal.
        const QString aside = quarantine() + u"/ryx-"_s + backupTimestamp(now) + u".db"_s;
        QCOMPARE(readFile(aside), QByteArray("current"));
        QCOMPARE(readFile(aside + u"-journal"_s), QByteArray("journal of current"));
    }

    void failedRestoreChangesNothing_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("disk full on copy") << 0;
        QTest::newRow("database locked") << 1;
        QTest::newRow("side file locked") << 2;
        QTest::newRow("rename into place fails") << 3;
        QTest::newRow("every backup fails the test") << 4;
    }

    void failedRestoreChangesNothing()
    {
        QFETCH(int, fault);
        auto files = std::make_shared<FaultyFileOps>();
        // Two backups are written, so the first four faults have to hold for the fallback to the
        // older one as well.
        const StoreSafety safety = keepAll(files);
        safety.writeBackup(writerOf("older"), kTime);
        safety.writeBackup(writerOf("newer"), kTime.addSecs(1));
        writeFile(m_db, "current");
        writeFile(m_db + u"-wal"_s, "wal");
        writeFile(m_db + u"-journal"_s, "journal");
        // The pending record has to outlast a failed restore, because the damage it tells of has
        // not been dealt with.
        safety.writePendingQuarantine({m_db, m_db, u"damaged"_s, kTime});

        if (fault == 0)
            files->setSpaceLeft(3);
        if (fault == 1)
            files->lock(m_db);
        if (fault == 2)
            files->lock(m_db + u"-journal"_s);
        if (fault == 3)
            files->fail(FaultyFileOps::Rename, u".restoring"_s);
        const auto test = [fault](const QString&) { return fault != 4; };

        QVERIFY(safety.restoreNewestBackup(test, kTime.addSecs(5)).isEmpty());
        // This guards against a row that passes because its fault was never reached. The last row
        // injects none, as there the test function does the refusing.
        QVERIFY(fault == 4 || files->injected() > 0);
        QCOMPARE(readFile(m_db), QByteArray("current"));
        QCOMPARE(readFile(m_db + u"-wal"_s), QByteArray("wal"));
        QCOMPARE(readFile(m_db + u"-journal"_s), QByteArray("journal"));
        QVERIFY(!QFileInfo::exists(m_db + u".restoring"_s));
        QVERIFY(safety.hasPendingQuarantine());
        // Nothing but the record may be in the folder; a database or side file left here would
        // show that the move was not undone.
        QCOMPARE(names(quarantine()), QStringList{u"pending.json"_s});
        QCOMPARE(safety.listBackups().size(), 2);
    }

    void restoreWithoutDatabaseFile()
    {
        const StoreSafety safety = keepAll();
        const QString backup = safety.writeBackup(writerOf("saved"), kTime);
        // With no database present there is nothing to set aside first. The backup is copied and
        // not moved, since it must still exist afterwards.
        QCOMPARE(safety.restoreNewestBackup([](const QString&) { return true; }), backup);
        QCOMPARE(readFile(m_db), QByteArray("saved"));
        QVERIFY(QFileInfo::exists(backup));
    }

    void quarantineMovesDatabaseAndSideFiles()
    {
        const StoreSafety safety = keepAll();
        writeFile(m_db, "damaged");
        writeFile(m_db + u"-wal"_s, "wal");
        // The returned record and the one read back from disk further down must agree, because the
        // next start knows only the stored one.
        const StoreSafety::Quarantine record = safety.quarantineDatabase(u"The library database is damaged (x)"_s, kTime);
        const QString target = quarantine() + u"/ryx-2025-03-09T14-05-00Z.db"_s;
        QCOMPARE(record.originalPath, m_db);
        QCOMPARE(record.quarantinedPath, target);
        QCOMPARE(record.reason, u"The library database is damaged (x)"_s);
        QCOMPARE(record.date, kTime);
        QVERIFY(!QFileInfo::exists(m_db));
        QCOMPARE(readFile(target), QByteArray("damaged"));
        // The side file keeps its ending after the new database name, so the pair still fits
        // together when the quarantined database is opened.
        QCOMPARE(readFile(target + u"-wal"_s), QByteArray("wal"));

        const StoreSafety::Quarantine pending = safety.pendingQuarantine();
        QCOMPARE(pending.originalPath, m_db);
        QCOMPARE(pending.quarantinedPath, target);
        QCOMPARE(pending.reason, record.reason);
        QCOMPARE(pending.date, kTime);
        const QByteArray json = readFile(quarantine() + u"/pending.json"_s);
        // The stored date uses colons, unlike the stamp in file names, where dashes take their
        // place.
        QVERIFY(json.contains("\"date\": \"2025-03-09T14:05:00Z\""));

        writeFile(m_db, "again");
        // A second quarantine within the same second gets "-2" and does not overwrite the first
        // damaged file.
        QCOMPARE(safety.quarantineDatabase(u"r"_s, kTime).quarantinedPath,
                 quarantine() + u"/ryx-2025-03-09T14-05-00Z-2.db"_s);
    }

    // Only a record of a database quarantine whose file has not reached its target moves
    // the library; a value saved aside or a file that could not be moved leaves it alone.
    void interruptedQuarantineIsFinished_data()
    {
        QTest::addColumn<QString>("original");    // the record's originalPath after m_db
        QTest::addColumn<QString>("quarantined"); // its quarantinedPath: "target" or "db"
        QTest::addColumn<bool>("moves");
        QTest::newRow("database, target not reached") << QString() << u"target"_s << true;
        QTest::newRow("database that could not be moved") << QString() << u"db"_s << false;
        QTest::newRow("value saved aside") << u"#song-1"_s << u"target"_s << false;
    }

    void interruptedQuarantineIsFinished()
    {
        QFETCH(QString, original);
        QFETCH(QString, quarantined);
        QFETCH(bool, moves);
        const StoreSafety safety = keepAll();
        writeFile(m_db, "damaged");
        writeFile(m_db + u"-journal"_s, "journal");
        const QString target = quarantine() + u"/ryx-2025-03-09T14-05-00Z.db"_s;
        // The record is written by hand while the files are still in place, which is the state a
        // kill leaves between writing the record and moving the database. An original path with
        // "#song-1" after it names a value inside the library and not its file.
        safety.writePendingQuarantine({m_db + original, quarantined == "db"_L1 ? m_db : target, u"r"_s, kTime});

        // The result is false even when the files are moved: true stands for a completed restore.
        // No test function is needed, as there is no ".restoring" copy to judge.
        QVERIFY(!safety.finishInterruptedWork({}));
        QCOMPARE(QFileInfo::exists(m_db), !moves);
        QCOMPARE(readFile(moves ? target : m_db), QByteArray("damaged"));
        // The journal goes wherever its database is, moved with it or left beside it.
        QCOMPARE(readFile(moves ? target + u"-journal"_s : m_db + u"-journal"_s), QByteArray("journal"));
        QVERIFY(safety.hasPendingQuarantine());
    }

    void leftoverRestoringCopy_data()
    {
        QTest::addColumn<bool>("library");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QByteArray>("result"); // at the database path afterwards
        QTest::newRow("beside the library: discarded") << true << true << QByteArray("current");
        QTest::newRow("library gone: put in place") << false << true << QByteArray("backup");
        QTest::newRow("library gone, copy fails the test: discarded") << false << false << QByteArray();
    }

    void leftoverRestoringCopy()
    {
        QFETCH(bool, library);
        QFETCH(bool, passes);
        QFETCH(QByteArray, result);
        const StoreSafety safety = keepAll();
        if (library)
            writeFile(m_db, "current");
        writeFile(m_db + u".restoring"_s, "backup");
        // This record is about a value, so it does not itself move the library, and the outcome
        // depends on the copy alone.
        safety.writePendingQuarantine({m_db + u"#themes"_s, quarantine() + u"/themes.json"_s, u"r"_s, kTime});

        const bool completed = safety.finishInterruptedWork([passes](const QString&) { return passes; });
        // The copy is used only if the library is gone and the copy passes. Beside an existing
        // library it is discarded even though it would pass.
        QCOMPARE(completed, !library && passes);
        QVERIFY(!QFileInfo::exists(m_db + u".restoring"_s));
        // In the last row an empty result stands for no file at the database path.
        QCOMPARE(readFile(m_db), result);
        // A completed restore clears the record, while discarding the copy leaves it for the
        // operator.
        QCOMPARE(safety.hasPendingQuarantine(), !completed);
    }

    void quarantineFallbacks()
    {
        auto files = std::make_shared<FaultyFileOps>();
        const StoreSafety safety = keepAll(files);
        writeFile(m_db, "damaged");
        writeFile(m_db + u"-journal"_s, "journal");

        // Rename refused: copied, the original stays in place.
        files->fail(FaultyFileOps::Rename, u"ryx.db"_s);
        // The copy secures the damaged bytes, and the record is pending although the original
        // could not be taken away.
        StoreSafety::Quarantine record = safety.quarantineDatabase(u"r"_s, kTime);
        QCOMPARE(readFile(record.quarantinedPath), QByteArray("damaged"));
        QCOMPARE(readFile(m_db), QByteArray("damaged"));
        QVERIFY(safety.hasPendingQuarantine());
        safety.clearPendingQuarantine();

        // Neither rename nor copy: the record names the database itself.
        files->heal();
        // The rename fault has been healed, so the lock alone now prevents both the move and the
        // copy.
        files->lock(m_db);
        record = safety.quarantineDatabase(u"r"_s, kTime.addSecs(1));
        QCOMPARE(record.quarantinedPath, m_db);
        // The journal stays with the database that could not be moved; parted from it, a later
        // rollback would be impossible.
        QCOMPARE(readFile(m_db + u"-journal"_s), QByteArray("journal"));
        QCOMPARE(safety.pendingQuarantine().quarantinedPath, m_db);
    }

    void quarantineWithoutRecordPutsFilesBack()
    {
        // Without a pending record the next start would make a fresh library in the
        // moved file's place.
        auto files = std::make_shared<FaultyFileOps>();
        const StoreSafety safety = keepAll(files);
        writeFile(m_db, "damaged");
        writeFile(m_db + u"-journal"_s, "journal");
        // Only the write of the record fails, so moving the files would have worked by itself.
        files->fail(FaultyFileOps::Write, u"pending.json"_s);
        const StoreSafety::Quarantine record = safety.quarantineDatabase(u"r"_s, kTime);
        // A quarantined path equal to the database path is how the caller learns that the file is
        // still in its place.
        QCOMPARE(record.quarantinedPath, m_db);
        QCOMPARE(readFile(m_db), QByteArray("damaged"));
        QCOMPARE(readFile(m_db + u"-journal"_s), QByteArray("journal"));
        QVERIFY(!safety.hasPendingQuarantine());
        QVERIFY(names(quarantine()).isEmpty());
    }

    void unreadableValues()
    {
        auto files = std::make_shared<FaultyFileOps>();
        const StoreSafety safety = keepAll(files);
        const StoreSafety::Quarantine first =
            safety.saveUnreadableValue(u"song-4f2a"_s, "{broken", u"Saved song-4f2a could not be read (x)"_s, kTime);
        // The file name has the dash of the key replaced by an underscore, while the original path
        // keeps the exact key after the "#", so the value can still be identified.
        QCOMPARE(first.quarantinedPath, quarantine() + u"/song_4f2a-2025-03-09T14-05-00Z.json"_s);
        QVERIFY(first.originalPath.endsWith(u"#song-4f2a"_s));
        QCOMPARE(first.originalPath, m_db + u"#song-4f2a"_s);
        QCOMPARE(readFile(first.quarantinedPath), QByteArray("{broken"));
        QCOMPARE(safety.pendingQuarantine().originalPath, first.originalPath);

        // A second one writes its file but the first stays pending.
        const StoreSafety::Quarantine second =
            safety.saveUnreadableValue(u"../themes"_s, "[", u"Saved themes could not be read (y)"_s, kTime);
        // Both dots and the slash become underscores, which gives three in a row and keeps the
        // file inside the quarantine folder whatever the key contains.
        QCOMPARE(second.quarantinedPath, quarantine() + u"/___themes-2025-03-09T14-05-00Z.json"_s);
        QCOMPARE(readFile(second.quarantinedPath), QByteArray("["));
        // The record still gives the first reason; a later value does not replace a notice that
        // nobody has dismissed yet.
        QCOMPARE(safety.pendingQuarantine().reason, first.reason);

        // A value file that cannot be written is passed over; the record still pauses.
        safety.clearPendingQuarantine();
        // The match is on the value file's name, so the write of pending.json still works.
        files->fail(FaultyFileOps::Write, u"looks-"_s);
        const StoreSafety::Quarantine third = safety.saveUnreadableValue(u"looks"_s, "[", u"m"_s, kTime);
        QVERIFY(!QFileInfo::exists(third.quarantinedPath));
        QCOMPARE(safety.pendingQuarantine().reason, u"m"_s);
    }

    void pendingRecordReading()
    {
        const StoreSafety safety = keepAll();
        StoreSafety::Quarantine none = safety.pendingQuarantine();
        // With no record file the answer is a blank record with an invalid date, so callers have
        // to ask hasPendingQuarantine and not judge by the fields.
        QVERIFY(!safety.hasPendingQuarantine());
        QVERIFY(none.reason.isEmpty() && none.originalPath.isEmpty() && !none.date.isValid());

        writeFile(quarantine() + u"/pending.json"_s, "not json");
        // The presence of the file decides, not whether it can be parsed; otherwise a damaged
        // record would let the store carry on as if nothing had happened.
        QVERIFY(safety.hasPendingQuarantine());
        QCOMPARE(safety.pendingQuarantine().reason, u"unknown"_s);
        writeFile(quarantine() + u"/pending.json"_s, R"({"originalPath":"/a","reason":""})");
        // An empty reason is replaced by "unknown" too, so there is text to show, while the path
        // beside it is still read.
        QCOMPARE(safety.pendingQuarantine().reason, u"unknown"_s);
        QCOMPARE(safety.pendingQuarantine().originalPath, u"/a"_s);

        // An unreadable record still counts as pending when a value is saved aside.
        safety.saveUnreadableValue(u"themes"_s, "[", u"m"_s, kTime);
        QCOMPARE(safety.pendingQuarantine().originalPath, u"/a"_s);

        safety.clearPendingQuarantine();
        QVERIFY(!safety.hasPendingQuarantine());
    }
};

QTEST_GUILESS_MAIN(StoreSafetyTest)
#include "tst_storesafety.moc"
