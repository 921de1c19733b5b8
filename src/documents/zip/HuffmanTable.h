#pragma once

#include <QtGlobal>

#include <array>

namespace ryx {

// One canonical Huffman code of a DEFLATE stream.
struct HuffmanTable {
    // Codes of up to this many bits decode with one look-up in `fast`; longer codes walk
    // `count` and `symbol` bit by bit.
    static constexpr int kFastBits = 10;

    std::array<qint16, 16> count{};  // codes of each length; count[0]: symbols without a code
    std::array<qint16, 288> symbol{}; // coded symbols by code length, then by symbol value
    // Indexed by the next kFastBits input bits, first bit in bit 0: the symbol shifted left
    // by 4 with its code length in the low 4 bits, or 0 when no code of up to kFastBits
    // bits starts with those bits.
    std::array<quint16, 1 << kFastBits> fast{};
};

// Builds the code whose code lengths (0 for none, up to 15) `lengths` holds for `symbols`
// symbols (at most 288). Returns 0 for a complete code, also when no symbol has a code;
// for an incomplete code, how many codes of length 15 would still be free; a negative
// number for an over-subscribed code, whose table is left unfinished.
int buildHuffmanTable(HuffmanTable& table, const quint8* lengths, int symbols);

} // namespace ryx
