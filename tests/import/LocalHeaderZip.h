#pragma once

#include <QByteArray>

#include <cstdint>

// Zip local headers written by hand, for the archives no ordinary writer makes: odd size
// fields, ZIP64 extras, data descriptors. Only local headers; no central directory.
namespace ryx::test {

inline void appendLittleEndian(QByteArray& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

struct LocalHeader
{
    QByteArray name;
    std::uint16_t method = 0;
    std::uint16_t flags = 0;
    std::uint32_t sizeField = 0; // the uncompressed-size field as written
    QByteArray extra;
};

inline QByteArray localHeaderBytes(const LocalHeader& header)
{
    QByteArray out("PK\3\4");
    appendLittleEndian(out, 20, 2);
    appendLittleEndian(out, header.flags, 2);
    appendLittleEndian(out, header.method, 2);
    appendLittleEndian(out, 0, 4); // time, date
    appendLittleEndian(out, 0, 4); // crc
    appendLittleEndian(out, header.sizeField, 4); // compressed size, the same
    appendLittleEndian(out, header.sizeField, 4);
    appendLittleEndian(out, std::uint64_t(header.name.size()), 2);
    appendLittleEndian(out, std::uint64_t(header.extra.size()), 2);
    return out + header.name + header.extra;
}

// A ZIP64 extra record holding the uncompressed and compressed sizes.
inline QByteArray zip64Extra(std::uint64_t size)
{
    QByteArray out;
    appendLittleEndian(out, 0x0001, 2);
    appendLittleEndian(out, 16, 2);
    appendLittleEndian(out, size, 8);
    appendLittleEndian(out, size, 8);
    return out;
}

// A stored entry whose header carries its true size.
inline QByteArray storedEntry(const QByteArray& name, const QByteArray& data)
{
    return localHeaderBytes({name, 0, 0, std::uint32_t(data.size()), {}}) + data;
}

// A stored entry with sizes left 0 in its header and given in a data descriptor behind it.
inline QByteArray describedEntry(const QByteArray& name, const QByteArray& data)
{
    QByteArray out = localHeaderBytes({name, 0, 0x0008, 0, {}}) + data + "PK\7\10";
    appendLittleEndian(out, 0, 4);
    appendLittleEndian(out, std::uint64_t(data.size()), 4);
    appendLittleEndian(out, std::uint64_t(data.size()), 4);
    return out;
}

} // namespace ryx::test
