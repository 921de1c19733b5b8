#include "app/HandoffRequest.h"

#include <QtEndian>

namespace ryx {

namespace {

void appendWord(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

QByteArray encodeHandoffRequest(const QStringList& paths)
{
    QByteArray out;
    appendWord(out, quint32(paths.size()));
    for (const QString& path : paths) {
        appendWord(out, quint32(path.size() * 2));
        for (QChar unit : path) {
            char bytes[2];
            qToBigEndian(unit.unicode(), bytes);
            out.append(bytes, 2);
        }
    }
    return out;
}

HandoffParse parseHandoffRequest(QByteArrayView buffer)
{
    HandoffParse result;
    const auto* data = reinterpret_cast<const uchar*>(buffer.data());
    const qsizetype size = buffer.size();
    if (size < 4)
        return result;
    const quint32 count = qFromBigEndian<quint32>(data);
    if (count > kHandoffMaxPaths) {
        result.status = HandoffParse::Corrupt;
        return result;
    }
    qsizetype at = 4;
    QStringList paths;
    for (quint32 i = 0; i < count; ++i) {
        if (size - at < 4)
            return result;
        const quint32 length = qFromBigEndian<quint32>(data + at);
        at += 4;
        if (length == 0 || length % 2 != 0 || length > kHandoffMaxPathBytes
            || at + qsizetype(length) > kHandoffMaxRequestBytes) {
            result.status = HandoffParse::Corrupt;
            return result;
        }
        if (size - at < qsizetype(length))
            return result;
        QString path(qsizetype(length / 2), Qt::Uninitialized);
        for (qsizetype unit = 0; unit < path.size(); ++unit)
            path[unit] = QChar(qFromBigEndian<quint16>(data + at + 2 * unit));
        paths.append(path);
        at += length;
    }
    result.status = HandoffParse::Complete;
    result.paths = std::move(paths);
    result.consumed = at;
    return result;
}

} // namespace ryx
