#pragma once

// Builds zip files byte by byte, so that tests can write what no well-behaved tool would:
// wrong sizes, odd names, short ZIP64 fields, shared local headers.
#include "documents/zip/Crc32.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QtEndian>

#include <optional>

#include <zlib.h>

namespace ryx::test {

inline void put16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}
inline void put32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}
inline void put64(QByteArray& out, quint64 v)
{
    char b[8];
    qToLittleEndian(v, b);
    out.append(b, 8);
}

// Raw DEFLATE through zlib, the reference encoder.
inline QByteArray zlibDeflate(const QByteArray& data, int level = 6, int windowBits = 15,
                              int strategy = Z_DEFAULT_STRATEGY)
{
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, -windowBits, 8, strategy) != Z_OK)
        qFatal("deflateInit2 failed");
    QByteArray out(qsizetype(deflateBound(&z, uLong(data.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    if (deflate(&z, Z_FINISH) != Z_STREAM_END)
        qFatal("deflate did not finish");
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

struct FixtureEntry {
    QByteArray name;
    QByteArray data;          // as stored in the archive (already compressed for method 8)
    quint16 method = 0;
    quint16 flags = 0x0800;
    std::optional<quint32> crc; // default: CRC of `data` (right for stored entries)
    std::optional<quint64> compressedSize;   // default: data size
    std::optional<quint64> uncompressedSize; // default: data size
    QByteArray centralExtra;  // written as given
    bool zip64Sizes = false;  // 0xFFFFFFFF in both 32-bit sizes, values in a ZIP64 block
    bool zip64Markers = false; // 0xFFFFFFFF in both 32-bit sizes, values only as centralExtra has them
    std::optional<quint64> localHeaderOffset; // default: where its local header lands
    bool writeLocal = true;   // false: only a central record (it then needs localHeaderOffset)
};

// A deflate entry of `plain`, compressed by zlib, with the plain data's CRC and size.
inline FixtureEntry deflatedEntry(const QByteArray& name, const QByteArray& plain)
{
    FixtureEntry e;
    e.name = name;
    e.method = 8;
    e.data = zlibDeflate(plain);
    e.crc = ryx::crc32(plain);
    e.uncompressedSize = quint64(plain.size());
    return e;
}

struct FixtureArchive {
    FixtureArchive(QList<FixtureEntry> list = {}) : entries(std::move(list)) {}

    QList<FixtureEntry> entries;
    QByteArray comment;
    QByteArray afterEnd;           // bytes after the end record's comment
    std::optional<quint64> count;  // total records in the end record
    std::optional<quint64> directoryOffset;
    std::optional<quint64> directorySize;
    bool zip64End = false;         // markers in the end record, values in ZIP64 records

    QByteArray bytes() const
    {
        QByteArray out;
        QByteArray directory;
        for (const FixtureEntry& e : entries) {
            const quint32 crc = e.crc.value_or(ryx::crc32(e.data));
            const quint64 csize = e.compressedSize.value_or(quint64(e.data.size()));
            const quint64 usize = e.uncompressedSize.value_or(quint64(e.data.size()));
            const quint64 offset = e.localHeaderOffset.value_or(quint64(out.size()));
            if (e.writeLocal) {
                put32(out, 0x04034B50);
                put16(out, 20);
                put16(out, e.flags);
                put16(out, e.method);
                put32(out, 0);
                put32(out, crc);
                put32(out, quint32(csize));
                put32(out, quint32(usize));
                put16(out, quint16(e.name.size()));
                put16(out, 0);
                out.append(e.name);
                out.append(e.data);
            }
            QByteArray extra = e.centralExtra;
            if (e.zip64Sizes) {
                put16(extra, 1);
                put16(extra, 16);
                put64(extra, usize);
                put64(extra, csize);
            }
            put32(directory, 0x02014B50);
            put16(directory, 20);
            put16(directory, 20);
            put16(directory, e.flags);
            put16(directory, e.method);
            put32(directory, 0);
            put32(directory, crc);
            const bool markers = e.zip64Sizes || e.zip64Markers;
            put32(directory, markers ? 0xFFFFFFFF : quint32(csize));
            put32(directory, markers ? 0xFFFFFFFF : quint32(usize));
            put16(directory, quint16(e.name.size()));
            put16(directory, quint16(extra.size()));
            put16(directory, 0);
            put16(directory, 0);
            put16(directory, 0);
            put32(directory, 0);
            put32(directory, quint32(offset));
            directory.append(e.name);
            directory.append(extra);
        }
        const quint64 dirOffset = directoryOffset.value_or(quint64(out.size()));
        const quint64 dirSize = directorySize.value_or(quint64(directory.size()));
        const quint64 records = count.value_or(quint64(entries.size()));
        const quint64 zip64At = quint64(out.size() + directory.size());
        out.append(directory);
        if (zip64End) {
            put32(out, 0x06064B50);
            put64(out, 44);
            put16(out, 45);
            put16(out, 45);
            put32(out, 0);
            put32(out, 0);
            put64(out, records);
            put64(out, records);
            put64(out, dirSize);
            put64(out, dirOffset);
            put32(out, 0x07064B50);
            put32(out, 0);
            put64(out, zip64At);
            put32(out, 1);
        }
        put32(out, 0x06054B50);
        put16(out, 0);
        put16(out, 0);
        put16(out, zip64End ? 0xFFFF : quint16(records));
        put16(out, zip64End ? 0xFFFF : quint16(records));
        put32(out, zip64End ? 0xFFFFFFFF : quint32(dirSize));
        put32(out, zip64End ? 0xFFFFFFFF : quint32(dirOffset));
        put16(out, quint16(comment.size()));
        out.append(comment);
        out.append(afterEnd);
        return out;
    }

    bool write(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes()) == bytes().size();
    }
};

} // namespace ryx::test
