#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

namespace ryx {

// The hand-off request on the wire: a big-endian 32-bit count, then per path a 32-bit byte
// length and the path as big-endian UTF-16, the layout Qt's data stream gives a string
// list. Limits keep what a stranger can make the server buffer small.
inline constexpr quint32 kHandoffMaxPaths = 10000;
inline constexpr quint32 kHandoffMaxPathBytes = 2 * 32767;
inline constexpr qsizetype kHandoffMaxRequestBytes = 4 * 1024 * 1024;

struct HandoffParse
{
    enum Status { Incomplete, Complete, Corrupt };
    Status status = Incomplete;
    QStringList paths;
    qsizetype consumed = 0; // bytes of the buffer the complete request took
};

QByteArray encodeHandoffRequest(const QStringList& paths);

// Looks at the start of a connection's buffered bytes: a whole request, not yet a whole
// one, or bytes that no sender of ours writes (a count or length out of range, a null or
// empty path, an odd byte length).
HandoffParse parseHandoffRequest(QByteArrayView buffer);

} // namespace ryx
