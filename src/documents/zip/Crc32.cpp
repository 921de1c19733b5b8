#include "documents/zip/Crc32.h"

#include <QtEndian>

#include <array>
#include <cstring>

namespace ryx {

namespace {

using Tables = std::array<std::array<quint32, 256>, 8>;

// Table 0 is the classic byte-at-a-time table; table k advances a byte through k further
// zero bytes, so eight bytes can be folded in one step with the same result.
constexpr Tables makeTables()
{
    Tables tables{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][n] = c;
    }
    for (quint32 n = 0; n < 256; ++n)
        for (int k = 1; k < 8; ++k)
            tables[k][n] = (tables[k - 1][n] >> 8) ^ tables[0][tables[k - 1][n] & 0xFF];
    return tables;
}

constexpr Tables kTables = makeTables();

} // namespace

quint32 crc32(QByteArrayView bytes, quint32 previous)
{
    quint32 c = ~previous;
    auto p = reinterpret_cast<const unsigned char*>(bytes.data());
    qsizetype n = bytes.size();
    while (n >= 8) {
        quint32 low;
        quint32 high;
        std::memcpy(&low, p, 4);
        std::memcpy(&high, p + 4, 4);
        if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN) {
            low = qFromLittleEndian(low);
            high = qFromLittleEndian(high);
        }
        low ^= c;
        c = kTables[7][low & 0xFF] ^ kTables[6][(low >> 8) & 0xFF] ^ kTables[5][(low >> 16) & 0xFF]
            ^ kTables[4][low >> 24] ^ kTables[3][high & 0xFF] ^ kTables[2][(high >> 8) & 0xFF]
            ^ kTables[1][(high >> 16) & 0xFF] ^ kTables[0][high >> 24];
        p += 8;
        n -= 8;
    }
    while (n-- > 0)
        c = kTables[0][(c ^ *p++) & 0xFF] ^ (c >> 8);
    return ~c;
}

} // namespace ryx
