/*
 * Gives tests direct access to a store's file, as SQL through RawDatabase or as raw bytes through
 * readFile and writeFile. activeThemeIn opens a short-lived RawDatabase for one query. Failed
 * reads and queries come back as false or empty, whereas a failed writeFile ends the test program.
 */
#pragma once

// A plain SQLite connection of the test's own beside the store's, to look at or tamper
// with the file the store keeps.
#include "model/store/StoreSafety.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class RawDatabase {
public:
    // Qt keeps connections by name, so a counter makes names such as raw-1 and raw-2, and several
    // objects can be open at once.
    explicit RawDatabase(const QString& path)
        : m_name(QStringLiteral("raw-%1").arg(++counter()))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    // The inner block destroys the QSqlDatabase handle before removeDatabase runs. Qt warns that
    // the connection is still in use if a handle remains.
    ~RawDatabase()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    bool exec(const QString& sql, const QVariantList& values = {})
    {
        // Passing false fetches the connection without opening it again.
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        query.prepare(sql);
        for (const QVariant& value : values)
            query.addBindValue(value);
        return query.exec();
    }

    // Returns the first column of each row. A failed query and one without rows both give an empty
    // list.
    QStringList column(const QString& sql, const QVariantList& values = {})
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        query.prepare(sql);
        for (const QVariant& value : values)
            query.addBindValue(value);
        QStringList result;
        if (query.exec()) {
            while (query.next())
                result.append(query.value(0).toString());
        }
        return result;
    }

    // The first column of the first row as the bytes stored, without a text conversion.
    QByteArray bytes(const QString& sql, const QVariantList& values = {})
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        query.prepare(sql);
        for (const QVariant& value : values)
            query.addBindValue(value);
        // A query starts before its first row, so next() must succeed before value() can be read.
        return query.exec() && query.next() ? query.value(0).toByteArray() : QByteArray();
    }

private:
    static int& counter()
    {
        static int value = 0;
        return value;
    }
    QString m_name;
};

// The retention the engine opens the store with: 10 backups, 14 days, 500 MiB.
inline ryx::StoreSafety engineSafety(const QString& path, std::shared_ptr<ryx::FileOps> files = nullptr)
{
    // 500 MiB is 500 * 1024 * 1024 = 524288000 bytes.
    return ryx::StoreSafety(path, 10, 14, 524288000, std::move(files));
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    // Creates missing parent folders first, since opening a file for writing does not.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

inline QString activeThemeIn(const QString& path)
{
    RawDatabase raw(path);
    // value(0) gives an empty string when the key has no row, where indexing an empty list would
    // be out of range.
    return raw.column(QStringLiteral("SELECT json FROM kv WHERE key='activeThemeId'")).value(0);
}
