#include "import/fonts/FontFileCheck.h"

#include <QSet>

namespace ryx {

namespace {

constexpr quint32 tag(const char (&text)[5])
{
    return quint32(quint8(text[0])) << 24 | quint32(quint8(text[1])) << 16 | quint32(quint8(text[2])) << 8
           | quint32(quint8(text[3]));
}

constexpr quint32 kTrueType = 0x00010000;
constexpr quint32 kOpenType = tag("OTTO");
constexpr quint32 kCollection = tag("ttcf");
// Far above any real font; keeps a crafted count from walking a huge directory.
constexpr quint64 kMaxTables = 4096;
constexpr quint64 kMaxFaces = 4096;

bool fits(quint64 offset, quint64 length, quint64 size)
{
    return offset <= size && length <= size - offset;
}

quint32 u32(QByteArrayView bytes, quint64 at)
{
    const auto* p = reinterpret_cast<const quint8*>(bytes.data()) + at;
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

quint16 u16(QByteArrayView bytes, quint64 at)
{
    const auto* p = reinterpret_cast<const quint8*>(bytes.data()) + at;
    return quint16(p[0] << 8 | p[1]);
}

bool validFace(QByteArrayView bytes, quint64 offset)
{
    const quint64 size = quint64(bytes.size());
    if (!fits(offset, 12, size))
        return false;
    const quint32 version = u32(bytes, offset);
    if (version != kTrueType && version != kOpenType)
        return false;
    const quint64 tables = u16(bytes, offset + 4);
    if (tables == 0 || tables > kMaxTables || !fits(offset + 12, tables * 16, size))
        return false;
    QSet<quint32> present;
    for (quint64 i = 0; i < tables; ++i) {
        const quint64 record = offset + 12 + i * 16;
        if (!fits(u32(bytes, record + 8), u32(bytes, record + 12), size))
            return false;
        present.insert(u32(bytes, record));
    }
    for (const quint32 required : {tag("cmap"), tag("head"), tag("hhea"), tag("hmtx"), tag("maxp"), tag("name")})
        if (!present.contains(required))
            return false;
    const bool trueTypeOutlines = present.contains(tag("glyf")) && present.contains(tag("loca"));
    const bool compactOutlines = present.contains(tag("CFF ")) || present.contains(tag("CFF2"));
    return trueTypeOutlines || compactOutlines;
}

} // namespace

bool isStructurallyValidFont(QByteArrayView bytes)
{
    const quint64 size = quint64(bytes.size());
    if (size < 12 || size > quint64(kMaxFontFileBytes))
        return false;
    if (u32(bytes, 0) != kCollection)
        return validFace(bytes, 0);
    const quint64 faces = u32(bytes, 8);
    if (faces == 0 || faces > kMaxFaces || !fits(12, faces * 4, size))
        return false;
    for (quint64 i = 0; i < faces; ++i)
        if (!validFace(bytes, u32(bytes, 12 + i * 4)))
            return false;
    return true;
}

} // namespace ryx
