/*
 * Keeps dated backups of a database file, moves damaged files into a quarantine folder and puts a
 * backup back in the library's place. Backup names carry their own order: listBackups sorts by
 * them, and writing, pruning and restoring all rely on its newest-first list. Two small JSON
 * records in the quarantine folder, pending.json and restoring.json, say what is under way. A
 * database move or a restore writes its record before it touches the library, so
 * finishInterruptedWork can complete the work after a crash.
 */
#include "model/store/StoreSafety.h"

#include "model/Constants.h"
#include "model/store/LocalFileOps.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Hyphens stand in the clock part because Windows allows no colon in a file name. The width is
// fixed, so comparing two stamps as text also orders them by time.
const QString kTimestampFormat = u"yyyy-MM-dd'T'HH-mm-ss'Z'"_s;
const QStringList kSideSuffixes = {u"-wal"_s, u"-shm"_s, u"-journal"_s};
// A file under this name ends in .tmp, so parseBackupName rejects it and a half-written backup is
// not listed, pruned or restored.
const QString kWritingPrefix = u".writing-"_s;
const QString kWritingSuffix = u".tmp"_s;

// library-<20-character timestamp>[-N].db
struct BackupName {
    QString name;
    QString timestamp;
    // A name without a number counts as 1, which is why the second backup of one second is called
    // -2.
    int number = 1;
    QDateTime time;
};

// Empty for a name that is not a backup's, including one of the right shape with an impossible
// date such as 2024-02-31. The number has at most nine digits, so toInt cannot overflow.
std::optional<BackupName> parseBackupName(const QString& name)
{
    static const QRegularExpression pattern(
        u"^"_s + QRegularExpression::escape(kBackupFilePrefix)
        + u"(\\d{4}-\\d{2}-\\d{2}T\\d{2}-\\d{2}-\\d{2}Z)(?:-([1-9]\\d{0,8}))?\\.db$"_s);
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    BackupName backup;
    backup.name = name;
    backup.timestamp = match.captured(1);
    // Date and time are read apart: read as one local time, a stamp that falls into a
    // daylight-saving gap would not exist.
    const QDate date = QDate::fromString(backup.timestamp.left(10), u"yyyy-MM-dd"_s);
    const QTime clock = QTime::fromString(backup.timestamp.mid(11, 8), u"HH-mm-ss"_s);
    if (!date.isValid() || !clock.isValid())
        return std::nullopt;
    backup.time = QDateTime(date, clock, QTimeZone::utc());
    if (match.hasCaptured(2))
        backup.number = match.captured(2).toInt();
    return backup;
}

// Tries base.db, then base-2.db, base-3.db and so on. The path is only found free, not reserved,
// so the caller has to use it before asking for another.
QString uniquePath(const FileOps& files, const QString& folder, const QString& baseName,
                   const QString& suffix)
{
    QString path = folder + u'/' + baseName + u'.' + suffix;
    for (int n = 2; files.exists(path); ++n)
        path = folder + u'/' + baseName + u'-' + QString::number(n) + u'.' + suffix;
    return path;
}

QString folderOf(const QString& databasePath)
{
    return QFileInfo(databasePath).absolutePath();
}

// Sizes are compared first to spare reading both files whole. A file that cannot be measured or
// read counts as different, so in doubt writeBackup keeps the new copy.
bool sameContent(const FileOps& files, const QString& a, const QString& b)
{
    const qint64 sizeA = files.size(a);
    if (sizeA < 0 || sizeA != files.size(b))
        return false;
    const std::optional<QByteArray> bytesA = files.read(a);
    const std::optional<QByteArray> bytesB = files.read(b);
    return bytesA && bytesB && *bytesA == *bytesB;
}

} // namespace

QString backupsFolderFor(const QString& databasePath)
{
    return folderOf(databasePath) + u"/Library Backups"_s;
}

QString quarantineFolderFor(const QString& databasePath)
{
    return folderOf(databasePath) + u"/Quarantine"_s;
}

// Converting to UTC makes the literal Z true and keeps the order across daylight-saving changes.
// Fractions of a second are dropped, so two backups can share a stamp; their number then tells
// them apart.
QString backupTimestamp(const QDateTime& time)
{
    return time.toUTC().toString(kTimestampFormat);
}

QString uniqueFilePath(const QString& folder, const QString& baseName, const QString& suffix)
{
    return uniquePath(*LocalFileOps::shared(), folder, baseName, suffix);
}

// At least one newest backup is kept whatever is asked, and pruneBackups relies on that. Zero
// daily days switches the one-per-day rule off. The byte limit is taken as it is: at zero, only
// the newest backup and the spared ones outlast pruning.
StoreSafety::StoreSafety(const QString& databasePath, int keepNewest, int dailyDays,
                         qint64 maxTotalBytes, std::shared_ptr<FileOps> files)
    : m_databasePath(databasePath)
    , m_keepNewest(std::max(keepNewest, 1))
    , m_dailyDays(std::max(dailyDays, 0))
    , m_maxTotalBytes(maxTotalBytes)
    , m_files(files ? std::move(files) : LocalFileOps::shared())
{
}

// The writer fills a temporary file that gets its backup name by a rename, so a listed backup is
// one whose writer reported success. The result is empty when writing or renaming fails, when
// nothing changed since the newest backup, or when pruning removed the new file at once.
QString StoreSafety::writeBackup(const BackupWriter& writer, const QDateTime& time,
                                 const BackupTest& holdsContent) const
{
    const QString folder = backupsFolderFor(m_databasePath);
    m_files->makeFolder(folder);

    // A backup cut short by a crash leaves its temporary file; none of them is ever a
    // backup, so they go before the next one is written.
    for (const QString& name : m_files->fileNames(folder)) {
        if (name.startsWith(kWritingPrefix) && name.endsWith(kWritingSuffix))
            m_files->remove(folder + u'/' + name);
    }

    const QString timestamp = backupTimestamp(time);
    const QString temporary = folder + u'/' + kWritingPrefix + timestamp + kWritingSuffix;
    if (!writer || !writer(temporary) || !m_files->exists(temporary)) {
        m_files->remove(temporary);
        return {};
    }

    const QStringList existing = listBackups();
    // Only the newest backup is compared: a library that goes from A to B and back to A gets a
    // third backup.
    if (!existing.isEmpty() && sameContent(*m_files, temporary, existing.first())) {
        m_files->remove(temporary);
        return {};
    }

    // Numbered above every kept backup of the same second, not merely the first free
    // number: pruning may have freed a lower one, and a new backup must sort as the newest.
    int number = 1;
    for (const QString& path : existing) {
        const std::optional<BackupName> backup = parseBackupName(QFileInfo(path).fileName());
        if (backup && backup->timestamp == timestamp)
            number = std::max(number, backup->number + 1);
    }
    const QString base = folder + u'/' + kBackupFilePrefix + timestamp;
    QString target;
    do {
        target = base + (number > 1 ? u'-' + QString::number(number) : QString()) + u".db"_s;
        ++number;
    } while (m_files->exists(target));
    if (!m_files->rename(temporary, target)) {
        m_files->remove(temporary);
        return {};
    }
    // A backup of an empty library (a fresh start, or a file lost) must not push out the
    // backups a restore needs.
    const bool empty = holdsContent && !holdsContent(target);
    // For an empty library the test goes along as the spare rule, so backups with content outlast
    // both the count and the byte limit. Otherwise an empty test is passed and the usual limits
    // apply to all.
    pruneBackups(time, empty ? holdsContent : BackupTest());
    // A clock set back can date the new backup below every retained one.
    return m_files->exists(target) ? target : QString();
}

// The order comes from the names, not from file dates, which copying a folder can change. Numbers
// are compared as integers, so -10 ranks above -9. Files with other names are ignored.
QStringList StoreSafety::listBackups() const
{
    QList<BackupName> backups;
    for (const QString& name : m_files->fileNames(backupsFolderFor(m_databasePath))) {
        if (std::optional<BackupName> backup = parseBackupName(name))
            backups.append(*backup);
    }
    std::sort(backups.begin(), backups.end(), [](const BackupName& a, const BackupName& b) {
        if (a.timestamp != b.timestamp)
            return a.timestamp > b.timestamp;
        return a.number > b.number;
    });
    const QString folder = backupsFolderFor(m_databasePath);
    QStringList paths;
    paths.reserve(backups.size());
    for (const BackupName& backup : backups)
        paths.append(folder + u'/' + backup.name);
    return paths;
}

// Keeps the newest few, the newest of each recent UTC day and whatever `spare` accepts, then
// applies the byte limit to those. With 2 newest and 3 days, backups from today at 12, 11 and 10,
// yesterday at 9 and 8, and four days ago leave today's 12 and 11 and yesterday's 9.
void StoreSafety::pruneBackups(const QDateTime& now, const BackupTest& spare) const
{
    const QStringList backups = listBackups();
    if (backups.isEmpty())
        return;

    QList<bool> retained(backups.size(), false);
    for (qsizetype i = 0; i < backups.size() && i < m_keepNewest; ++i)
        retained[i] = true;

    const QDate today = now.toUTC().date();
    QSet<QDate> daysKept;
    for (qsizetype i = 0; i < backups.size(); ++i) {
        const std::optional<BackupName> backup = parseBackupName(QFileInfo(backups[i]).fileName());
        if (!backup)
            continue;
        const QDate day = backup->time.date();
        const qint64 age = day.daysTo(today);
        // The list runs newest first, so the first backup met for a day is that day's newest. A
        // backup dated in the future has a negative age and can stay only by the other rules.
        if (age < 0 || age >= m_dailyDays || daysKept.contains(day))
            continue;
        retained[i] = true;
        daysKept.insert(day);
    }

    QStringList kept;
    QList<bool> spared;
    for (qsizetype i = 0; i < backups.size(); ++i) {
        // Asked for retained backups as well, because the byte limit below must also pass over the
        // spared ones.
        const bool keep = spare && spare(backups[i]);
        if (retained[i] || keep) {
            kept.append(backups[i]);
            spared.append(keep);
        } else {
            m_files->remove(backups[i]);
        }
    }

    qint64 total = 0;
    QList<qint64> sizes;
    for (const QString& path : kept) {
        sizes.append(std::max<qint64>(m_files->size(path), 0));
        total += sizes.last();
    }
    // Oldest first; the newest retained backup always stays.
    for (qsizetype i = kept.size() - 1; i > 0 && total > m_maxTotalBytes; --i) {
        if (spared[i])
            continue;
        m_files->remove(kept[i]);
        total -= sizes[i];
    }
}

// ryx.db becomes ryx-<timestamp>.db. Side files get their suffix after this whole name, so SQLite
// still finds them beside the quarantined database.
QString StoreSafety::quarantineTarget(const QDateTime& time) const
{
    const QFileInfo info(m_databasePath);
    const QString suffix = info.suffix().isEmpty() ? u"db"_s : info.suffix();
    return uniquePath(*m_files, quarantineFolderFor(m_databasePath),
                      info.completeBaseName() + u'-' + backupTimestamp(time), suffix);
}

// All or nothing: when move i fails, the i moves before it are taken back, last one first.
bool StoreSafety::moveAll(const QList<Move>& moves) const
{
    for (qsizetype i = 0; i < moves.size(); ++i) {
        if (!m_files->rename(moves[i].from, moves[i].to)) {
            undoMoves(moves.first(i));
            return false;
        }
    }
    return true;
}

void StoreSafety::undoMoves(const QList<Move>& moves) const
{
    for (qsizetype i = moves.size() - 1; i >= 0; --i)
        m_files->rename(moves[i].to, moves[i].from);
}

// Walks the backups from the newest and returns the one put back. A backup that fails its test,
// its copy or the final rename gives way to the next older one. When the record cannot be written
// or the old files cannot be moved aside, the search ends with an empty answer, as those steps do
// not depend on the candidate.
QString StoreSafety::restoreNewestBackup(const BackupTest& test, const QDateTime& now) const
{
    const QString restoring = m_databasePath + u".restoring"_s;
    for (const QString& candidate : listBackups()) {
        if (test && !test(candidate))
            continue;
        m_files->remove(restoring);
        // The copy is made beside the library, so putting it in place later is a single rename
        // within one folder. The size check catches a copy that was cut short.
        if (!m_files->copy(candidate, restoring)
            || m_files->size(restoring) != m_files->size(candidate)) {
            m_files->remove(restoring);
            continue;
        }
        // Which backup is being put back, kept until the restore ends either way: a start
        // after a crash past the last rename finds the library restored and says so, in
        // place of the reason the restore answered.
        m_files->makeFolder(quarantineFolderFor(m_databasePath));
        if (!m_files->write(restoreRecordPath(), QJsonDocument(QJsonObject{{"backup"_L1, candidate}}).toJson())) {
            m_files->remove(restoring);
            return {};
        }
        step(Step::RestoreCopied);

        // The current file and its side files go into quarantine instead of being
        // deleted; side files first, so that no journal of the old database is ever left
        // beside the restored one. Any failure puts everything back as it was. From here
        // on a crash leaves either the old library in place or the complete copy beside
        // a missing one, which the next start puts in place (finishInterruptedWork).
        m_files->makeFolder(quarantineFolderFor(m_databasePath));
        const QString target = quarantineTarget(now);
        QList<Move> aside;
        for (const QString& side : kSideSuffixes) {
            if (m_files->exists(m_databasePath + side))
                aside.append({m_databasePath + side, target + side});
        }
        if (!moveAll(aside)) {
            m_files->remove(restoring);
            m_files->remove(restoreRecordPath());
            return {};
        }
        step(Step::RestoreSideFilesMoved);
        if (m_files->exists(m_databasePath)) {
            if (!m_files->rename(m_databasePath, target)) {
                undoMoves(aside);
                m_files->remove(restoring);
                m_files->remove(restoreRecordPath());
                return {};
            }
            aside.append({m_databasePath, target});
        }
        step(Step::RestoreLibraryMoved);
        if (!m_files->rename(restoring, m_databasePath)) {
            undoMoves(aside);
            m_files->remove(restoring);
            m_files->remove(restoreRecordPath());
            continue;
        }
        step(Step::RestoreRenamed);
        // The pending record goes first and the restore record last. After a crash between the
        // two, finishInterruptedWork still finds the restore record and completes the restore; in
        // the other order, a pending record could outlive a finished restore.
        m_files->remove(pendingPath());
        m_files->remove(restoreRecordPath());
        return candidate;
    }
    return {};
}

// True means that `target` holds the database, not that the original is gone: when the rename
// fails and the copy succeeds, the original stays. A partial copy is removed, so that a file at
// `target` can count as a finished move.
bool StoreSafety::moveDatabase(const QString& target) const
{
    if (m_files->rename(m_databasePath, target))
        return true;
    if (m_files->copy(m_databasePath, target))
        return true;
    m_files->remove(target);
    return false;
}

// A side file already at the target is not overwritten, so this can run again after a crash and
// move just what is left.
void StoreSafety::moveSideFiles(const QString& target) const
{
    for (const QString& side : kSideSuffixes) {
        if (m_files->exists(m_databasePath + side) && !m_files->exists(target + side)
            && m_files->rename(m_databasePath + side, target + side))
            step(Step::QuarantineSideFileMoved);
    }
}

void StoreSafety::step(Step reached) const
{
    if (m_stepHook)
        m_stepHook(reached);
}

// The record is written before the move, so a crash in between leaves the target's name for the
// next start. A missing database is recorded too, although there is nothing to move.
StoreSafety::Quarantine StoreSafety::quarantineDatabase(const QString& reason,
                                                         const QDateTime& time) const
{
    m_files->makeFolder(quarantineFolderFor(m_databasePath));
    Quarantine record{m_databasePath, quarantineTarget(time), reason, time};
    if (!m_files->exists(m_databasePath)) {
        writePendingQuarantine(record);
        return record;
    }
    if (!writePendingQuarantine(record)) {
        record.quarantinedPath = m_databasePath; // nothing moves without the record
        return record;
    }
    step(Step::QuarantineRecorded);
    if (!moveDatabase(record.quarantinedPath)) {
        // Equal paths in a record mean that the database stayed where it was;
        // finishInterruptedWork then moves nothing.
        record.quarantinedPath = m_databasePath;
        writePendingQuarantine(record);
        return record;
    }
    step(Step::QuarantineMoved);
    moveSideFiles(record.quarantinedPath);
    return record;
}

// Moves the write-ahead log and its index aside and leaves the database in place. The answer is an
// empty record when there is no log.
StoreSafety::Quarantine StoreSafety::quarantineStaleLog(const QString& reason,
                                                         const QDateTime& time) const
{
    // A lone index holds no change and SQLite ignores it without its log.
    if (!m_files->exists(m_databasePath + u"-wal"_s))
        return {};
    const QString target = quarantineTarget(time);
    QList<Move> moves{{m_databasePath + u"-wal"_s, target + u"-wal"_s}};
    if (m_files->exists(m_databasePath + u"-shm"_s))
        moves.append({m_databasePath + u"-shm"_s, target + u"-shm"_s});
    m_files->makeFolder(quarantineFolderFor(m_databasePath));
    // The original path names the log, not the database, so finishInterruptedWork does not take
    // this record for an unfinished move of the library.
    const Quarantine record{moves.first().from, moves.first().to, reason, time};
    if (!hasPendingQuarantine())
        writePendingQuarantine(record);
    for (const Move& move : moves) {
        // Left in place, SQLite would merge it into the library at the first read.
        if (!m_files->rename(move.from, move.to) && m_files->copy(move.from, move.to))
            m_files->remove(move.from);
    }
    return record;
}

// First completes a quarantine, then a restore. True only for a completed restore; a completed
// quarantine is not reported. `restoredFrom` is written only in that case and may be empty when
// the record could not be read.
bool StoreSafety::finishInterruptedWork(const BackupTest& test, QString* restoredFrom) const
{
    if (hasPendingQuarantine()) {
        const Quarantine pending = pendingQuarantine();
        const QString& target = pending.quarantinedPath;
        if (pending.originalPath == m_databasePath && !target.isEmpty() && target != m_databasePath) {
            if (m_files->exists(m_databasePath) && !m_files->exists(target))
                moveDatabase(target);
            // Side files follow only once the database is gone, since those beside an existing
            // database may belong to it.
            if (!m_files->exists(m_databasePath))
                moveSideFiles(target);
        }
    }

    const std::optional<QByteArray> record = m_files->read(restoreRecordPath());
    const QString backup = record ? QJsonDocument::fromJson(*record).object().value("backup"_L1).toString() : QString();
    const QString restoring = m_databasePath + u".restoring"_s;
    bool completed = false;
    if (m_files->exists(restoring)) {
        // A missing library means the crash came after the old one was moved away, so the copy
        // takes its place if it passes the test. With a library present, the copy is dropped and
        // the present file stays.
        if (!m_files->exists(m_databasePath) && (!test || test(restoring))
            && m_files->rename(restoring, m_databasePath))
            completed = true;
        else
            m_files->remove(restoring);
    } else if (!backup.isEmpty() && m_files->exists(m_databasePath) && m_files->exists(backup)
               && m_files->size(m_databasePath) == m_files->size(backup)) {
        // Killed after the last rename: the copy is in place, only the records are left.
        completed = true;
    }
    if (completed) {
        m_files->remove(pendingPath());
        if (restoredFrom)
            *restoredFrom = backup;
    }
    // Removed whatever the outcome, so that the next start does not judge the same restore again.
    if (record)
        m_files->remove(restoreRecordPath());
    return completed;
}

StoreSafety::Quarantine StoreSafety::saveUnreadableValue(const QString& name, const QByteArray& bytes,
                                                          const QString& message,
                                                          const QDateTime& time) const
{
    const QString folder = quarantineFolderFor(m_databasePath);
    m_files->makeFolder(folder);
    QString base = name;
    for (QChar& ch : base) {
        // Replaces whatever could be a path separator or a reserved character: "a/b:1" becomes
        // "a_b_1".
        if (!ch.isLetter() && !ch.isDigit())
            ch = u'_';
    }
    const QString path = uniquePath(*m_files, folder, base + u'-' + backupTimestamp(time), u"json"_s);
    m_files->write(path, bytes);

    // The "#" and the name keep this path different from the database's, so the next start does
    // not move the whole library because of one value.
    const Quarantine record{m_databasePath + u'#' + name, path, message, time};
    const Quarantine pending = pendingQuarantine();
    // An earlier pending record stands, so a bad value cannot replace the record of a database
    // move. An empty reason means there was no record to read.
    writePendingQuarantine(pending.reason.isEmpty() ? record : pending);
    return record;
}

QString StoreSafety::pendingPath() const
{
    return quarantineFolderFor(m_databasePath) + u"/pending.json"_s;
}

QString StoreSafety::restoreRecordPath() const
{
    return quarantineFolderFor(m_databasePath) + u"/restoring.json"_s;
}

StoreSafety::Quarantine StoreSafety::pendingQuarantine() const
{
    const std::optional<QByteArray> bytes = m_files->read(pendingPath());
    if (!bytes)
        return {};
    const QJsonObject object = QJsonDocument::fromJson(*bytes).object();
    Quarantine record;
    record.originalPath = object.value("originalPath"_L1).toString();
    record.quarantinedPath = object.value("quarantinedPath"_L1).toString();
    record.reason = object.value("reason"_L1).toString();
    // Gives a damaged record a reason too, so that callers can tell it from no record at all. Its
    // paths stay empty, and finishInterruptedWork leaves the files alone.
    if (record.reason.isEmpty())
        record.reason = u"unknown"_s;
    record.date = QDateTime::fromString(object.value("date"_L1).toString(), Qt::ISODate);
    return record;
}

bool StoreSafety::writePendingQuarantine(const Quarantine& record) const
{
    m_files->makeFolder(quarantineFolderFor(m_databasePath));
    const QJsonObject object{
        {"originalPath"_L1, record.originalPath},
        {"quarantinedPath"_L1, record.quarantinedPath},
        {"reason"_L1, record.reason},
        {"date"_L1, record.date.toUTC().toString(Qt::ISODate)},
    };
    return m_files->write(pendingPath(), QJsonDocument(object).toJson(QJsonDocument::Indented));
}

// Ends only the pending state; the files in quarantine stay there.
void StoreSafety::clearPendingQuarantine() const
{
    m_files->remove(pendingPath());
}

// Looks at the file's presence, not its content, so a record that no longer parses still counts as
// pending.
bool StoreSafety::hasPendingQuarantine() const
{
    return m_files->exists(pendingPath());
}

} // namespace ryx
