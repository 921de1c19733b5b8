#pragma once

#include "model/store/FileOps.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace ryx {

// Folders beside the database file.
QString backupsFolderFor(const QString& databasePath);
QString quarantineFolderFor(const QString& databasePath);

// The time in UTC as "yyyy-MM-ddTHH-mm-ssZ" (20 characters), safe in file names.
QString backupTimestamp(const QDateTime& time);

// folder/base.suffix, or folder/base-N.suffix with the first free N from 2 on.
QString uniqueFilePath(const QString& folder, const QString& baseName, const QString& suffix);

// The file work that keeps the library database recoverable: backups with retention,
// restore, quarantine of a damaged database, values saved aside and the pending record
// that pauses saving. It never opens the database: the store hands in the functions that
// write a backup and that test one.
class StoreSafety {
public:
    struct Quarantine {
        QString originalPath;    // the database, or database + "#" + value name
        QString quarantinedPath;
        QString reason;          // shown to the user
        QDateTime date;
    };

    using BackupWriter = std::function<bool(const QString& targetPath)>;
    using BackupTest = std::function<bool(const QString& candidatePath)>;

    // The points between the file moves of a quarantine and of a restore; a crash at any
    // of them leaves files that the next finishInterruptedWork() completes.
    enum class Step {
        QuarantineRecorded,      // pending record written, nothing moved yet
        QuarantineMoved,         // the database is in quarantine, its side files not yet
        QuarantineSideFileMoved, // after each side file
        RestoreCopied,           // the ".restoring" copy is complete, nothing moved yet
        RestoreSideFilesMoved,   // the side files are in quarantine, the database not yet
        RestoreLibraryMoved,     // the database is in quarantine, the copy not yet in place
        RestoreRenamed,          // the copy is in place, the pending record not yet cleared
    };
    // Test-only: called at each step, so that a child process can be killed there.
    using StepHook = std::function<void(Step)>;

    StoreSafety(const QString& databasePath, int keepNewest, int dailyDays, qint64 maxTotalBytes,
                std::shared_ptr<FileOps> files = nullptr);

    const QString& databasePath() const { return m_databasePath; }
    int keepNewest() const { return m_keepNewest; }
    int dailyDays() const { return m_dailyDays; }
    qint64 maxTotalBytes() const { return m_maxTotalBytes; }
    FileOps& files() const { return *m_files; }

    void setStepHook(StepHook hook) { m_stepHook = std::move(hook); }

    // Path of the new backup; empty when the writer failed, the backup equals the newest
    // one, or it could not be put in place. When `holdsContent` is given and rejects the
    // new backup (an empty library), its pruning deletes no backup that holds content.
    QString writeBackup(const BackupWriter& writer, const QDateTime& time,
                        const BackupTest& holdsContent = {}) const;
    // Full paths of the backups, newest first. Only names of the form
    // library-<timestamp>[-N].db count.
    QStringList listBackups() const;
    // Backups that `spare` accepts are never deleted.
    void pruneBackups(const QDateTime& now, const BackupTest& spare = {}) const;
    // Puts back the newest backup that passes the test; the current database goes into
    // quarantine first. Empty when nothing was put back, and then nothing has changed.
    QString restoreNewestBackup(const BackupTest& test,
                                const QDateTime& now = QDateTime::currentDateTimeUtc()) const;

    // The pending record is written before the first file moves: without it nothing
    // would stop the next start from making an empty library in the file's place.
    Quarantine quarantineDatabase(const QString& reason, const QDateTime& time) const;
    // Moves a write-ahead log (with its index) beside the database into quarantine: the
    // store keeps a rollback journal, so such a log holds changes made by someone else,
    // which SQLite would otherwise merge in silently. Records it as pending unless a
    // record already is; empty when there was nothing to move.
    Quarantine quarantineStaleLog(const QString& reason, const QDateTime& time) const;
    // Completes what a crash cut short, before the database is looked at:
    // - a quarantine whose record names a target that the database has not reached yet
    //   finishes its moves;
    // - a ".restoring" copy beside a library is discarded (the restore had not yet moved
    //   the library, and the backup it copies is still there); beside a missing library it
    //   was complete before the library moved, so it goes into place when it passes
    //   `test`, and the pending record is cleared; otherwise it is discarded;
    // - a restore killed after its last rename (its record still names the backup, whose
    //   size the library has) clears the pending record it answered.
    // True when a restore was completed; `restoredFrom` then names its backup when known.
    bool finishInterruptedWork(const BackupTest& test, QString* restoredFrom = nullptr) const;
    Quarantine saveUnreadableValue(const QString& name, const QByteArray& bytes,
                                   const QString& message, const QDateTime& time) const;

    Quarantine pendingQuarantine() const;
    bool writePendingQuarantine(const Quarantine& record) const;
    void clearPendingQuarantine() const;
    bool hasPendingQuarantine() const;

private:
    struct Move {
        QString from;
        QString to;
    };
    bool moveAll(const QList<Move>& moves) const;
    // Renames the database to `target`, or copies it there when it cannot be renamed;
    // false when neither worked.
    bool moveDatabase(const QString& target) const;
    void moveSideFiles(const QString& target) const;
    void step(Step reached) const;
    void undoMoves(const QList<Move>& moves) const;
    QString quarantineTarget(const QDateTime& time) const;
    QString pendingPath() const;
    QString restoreRecordPath() const;

    QString m_databasePath;
    int m_keepNewest;
    int m_dailyDays;
    qint64 m_maxTotalBytes;
    std::shared_ptr<FileOps> m_files;
    StepHook m_stepHook;
};

} // namespace ryx
