#pragma once

#include <QByteArray>
#include <QList>

// Builds the outer structure of sfnt fonts and collections (headers, table directories,
// table bytes) for the structural check, with no real glyph data.
namespace ryx::test {

struct FontTable {
    QByteArray tag;
    quint32 offset = 0; // 0: placed after the directory
    quint32 length = 4;
};

inline void putU32(QByteArray& bytes, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xff));
}

inline void putU16(QByteArray& bytes, quint16 value)
{
    bytes.append(char(value >> 8)).append(char(value & 0xff));
}

// One face whose directory starts at `base` in the final file; the tables follow it.
inline QByteArray fontFace(const QList<FontTable>& tables, QByteArray version = QByteArray("\0\1\0\0", 4),
                           quint32 base = 0, int tableCount = -1)
{
    QByteArray bytes = version;
    putU16(bytes, quint16(tableCount < 0 ? tables.size() : tableCount));
    putU16(bytes, 0);
    putU16(bytes, 0);
    putU16(bytes, 0);
    quint32 data = base + 12 + 16 * quint32(tables.size());
    QByteArray body;
    for (const FontTable& table : tables) {
        bytes += table.tag;
        putU32(bytes, 0);
        putU32(bytes, table.offset ? table.offset : data + quint32(body.size()));
        putU32(bytes, table.length);
        if (!table.offset)
            body += QByteArray(int(table.length), '\0');
    }
    return bytes + body;
}

inline QList<FontTable> trueTypeTables()
{
    return {{"cmap"}, {"glyf"}, {"head"}, {"hhea"}, {"hmtx"}, {"loca"}, {"maxp"}, {"name"}, {"post"}};
}

inline QList<FontTable> cffTables()
{
    return {{"CFF "}, {"cmap"}, {"head"}, {"hhea"}, {"hmtx"}, {"maxp"}, {"name"}};
}

// A collection of `faces` copies of the TrueType face; `count` claims another number of
// faces, `badOffset` points the last face elsewhere.
inline QByteArray fontCollection(int faces, qint64 count = -1, qint64 badOffset = -1)
{
    const quint32 header = 12 + 4 * quint32(faces);
    QByteArray bytes("ttcf\0\1\0\0", 8);
    putU32(bytes, quint32(count < 0 ? faces : count));
    QByteArray body;
    for (int i = 0; i < faces; ++i) {
        putU32(bytes, badOffset >= 0 && i == faces - 1 ? quint32(badOffset) : header + quint32(body.size()));
        body += fontFace(trueTypeTables(), QByteArray("\0\1\0\0", 4), header + quint32(body.size()));
    }
    return bytes + body;
}

} // namespace ryx::test
