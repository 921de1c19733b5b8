#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace ryx::test {

// Threads of this process with the given system name (Qt names its threads after their
// object name on Linux; std::threads carry what pthread_setname_np gave them).
inline int threadsNamed(const QByteArray& name)
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            ++count;
    }
    return count;
}

} // namespace ryx::test
