#pragma once

// What this process holds in memory, for tests that flood it and check what it keeps.
#include <QFile>
#include <QtGlobal>

namespace ryx::test {

// Resident bytes of this process (Linux: the second field of /proc/self/statm, in pages).
inline qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * 4096;
}

} // namespace ryx::test
