#include "documents/zip/HuffmanTable.h"

namespace ryx {

namespace {

int reversed(int code, int length)
{
    int result = 0;
    for (int i = 0; i < length; ++i) {
        result = (result << 1) | (code & 1);
        code >>= 1;
    }
    return result;
}

} // namespace

int buildHuffmanTable(HuffmanTable& table, const quint8* lengths, int symbols)
{
    table.count.fill(0);
    for (int s = 0; s < symbols; ++s)
        ++table.count[lengths[s]];
    table.fast.fill(0);
    if (table.count[0] == symbols)
        return 0;

    int left = 1;
    for (int length = 1; length < 16; ++length) {
        left = left * 2 - table.count[length];
        if (left < 0)
            return left;
    }

    std::array<int, 16> offset{};
    for (int length = 1; length < 15; ++length)
        offset[length + 1] = offset[length] + table.count[length];
    for (int s = 0; s < symbols; ++s)
        if (lengths[s] != 0)
            table.symbol[offset[lengths[s]]++] = qint16(s);

    // Canonical codes are sent most significant bit first, so the look-up index (first
    // input bit in bit 0) is the reversed code, repeated for every value of the bits after it.
    int code = 0;
    int index = 0;
    for (int length = 1; length <= HuffmanTable::kFastBits; ++length) {
        for (int i = 0; i < table.count[length]; ++i, ++code) {
            const auto entry = quint16((table.symbol[index++] << 4) | length);
            for (int slot = reversed(code, length); slot < (1 << HuffmanTable::kFastBits); slot += 1 << length)
                table.fast[slot] = entry;
        }
        code <<= 1;
    }
    return left;
}

} // namespace ryx
