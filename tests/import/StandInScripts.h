#pragma once

// The shell scripts that stand in for LibreOffice in the deck tests, and a look at which
// processes of a process group are left after a conversion ended or was stopped.
#include "import/ImportFixtures.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace ryx::test {

// An executable "#!/bin/sh" script at `path`; empty when it could not be written.
inline QString writeScript(const QString& path, const QByteArray& body)
{
    if (!writeFile(path, "#!/bin/sh\n" + body))
        return {};
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Processes whose process group is `group`, zombies included, as "pid state".
inline QStringList groupMembers(qint64 group)
{
    QStringList members;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        const QByteArray stat = readAll(QStringLiteral("/proc/%1/stat").arg(pid));
        const qsizetype close = stat.lastIndexOf(')');
        if (close < 0)
            continue;
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() > 2 && fields.at(2).toLongLong() == group)
            members << pid + QStringLiteral(" ") + QString::fromLatin1(fields.at(0));
    }
    return members;
}

} // namespace ryx::test
