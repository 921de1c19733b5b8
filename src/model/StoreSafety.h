#pragma once

#include "model/FileOps.h"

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

    StoreSafety(const QString& databasePath, int keepNewest, int dailyDays, qint64 maxTotalBytes,
                std::shared_ptr<FileOps> files = nullptr);

    const QString& databasePath() const { return m_databasePath; }
    int keepNewest() const { return m_keepNewest; }
    int dailyDays() const { return m_dailyDays; }
    qint64 maxTotalBytes() const { return m_maxTotalBytes; }
    FileOps& files() const { return *m_files; }

    // Path of the new backup; empty when the writer failed, the backup equals the newest
    // one, or it could not be put in place.
    QString writeBackup(const BackupWriter& writer, const QDateTime& time) const;
    // Full paths of the backups, newest first. Only names of the form
    // library-<timestamp>[-N].db count.
    QStringList listBackups() const;
    void pruneBackups(const QDateTime& now) const;
    // Puts back the newest backup that passes the test; the current database goes into
    // quarantine first. Empty when nothing was put back, and then nothing has changed.
    QString restoreNewestBackup(const BackupTest& test,
                                const QDateTime& now = QDateTime::currentDateTimeUtc()) const;

    Quarantine quarantineDatabase(const QString& reason, const QDateTime& time) const;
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
    void undoMoves(const QList<Move>& moves) const;
    QString quarantineTarget(const QDateTime& time) const;
    QString pendingPath() const;

    QString m_databasePath;
    int m_keepNewest;
    int m_dailyDays;
    qint64 m_maxTotalBytes;
    std::shared_ptr<FileOps> m_files;
};

} // namespace ryx
