#pragma once

#include <QByteArray>
#include <QtEndian>

#include <algorithm>

namespace ryx {

// Little-endian fields of a record read into memory. A field that lies beyond the bytes
// reads as 0 and a slice is cut at their end, so damaged records never read out of bounds.
class ZipBytes {
public:
    explicit ZipBytes(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    quint64 size() const { return quint64(m_bytes.size()); }
    quint16 u16(quint64 at) const { return quint16(field(at, 2)); }
    quint32 u32(quint64 at) const { return quint32(field(at, 4)); }
    quint64 u64(quint64 at) const { return field(at, 8); }
    QByteArray slice(quint64 at, quint64 length) const
    {
        if (at >= size())
            return {};
        return m_bytes.mid(qsizetype(at), qsizetype(std::min(length, size() - at)));
    }

private:
    quint64 field(quint64 at, int width) const
    {
        if (at > size() || quint64(width) > size() - at)
            return 0;
        quint64 value = 0;
        for (int i = width - 1; i >= 0; --i)
            value = (value << 8) | quint8(m_bytes[qsizetype(at) + i]);
        return value;
    }

    QByteArray m_bytes;
};

} // namespace ryx
