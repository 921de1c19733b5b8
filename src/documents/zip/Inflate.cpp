/*
 * Decodes a raw DEFLATE stream and appends the result to a byte array. A Decoder takes over the
 * stream's state, reads block after block and writes the state back when run ends. Bits come from
 * one 64-bit buffer; Huffman blocks go through decode and copyMatch, while a stored block first
 * hands its buffered bytes back to the input and then copies directly. Output space comes from
 * reserve, which keeps to the limit and grows the array ahead of need, so m_written and not the
 * array's size tells how much is decoded until run trims it.
 */
#include "documents/zip/Inflate.h"

#include "documents/zip/HuffmanTable.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>

namespace ryx {

namespace {

// Indexed by the length symbol minus 257, together with kLengthExtra. Symbol 266 gives index 9:
// base 13 and one extra bit, so a length of 13 or 14.
constexpr quint16 kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                     31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr quint8 kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                     2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Indexed by the distance code, together with kDistanceExtra. Code 4 has base 5 and one extra bit,
// so a distance of 5 or 6; code 29 reaches 24577 + 8191 = 32768.
constexpr quint16 kDistanceBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                       33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                       1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr quint8 kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                       6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block sends the lengths of its code length code. A block that sends
// only four sets symbols 16, 17, 18 and 0; the others stay without a code.
constexpr quint8 kCodeLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Back-references copy eight bytes at a time and may run this far past their end; the
// output buffer always keeps that much room beyond the bytes decoded.
constexpr qint64 kSlack = 16;

struct FixedCodes {
    HuffmanTable literals;
    HuffmanTable distances;
};

const FixedCodes& fixedCodes()
{
    // A function-local static is initialised once, and other threads wait for it.
    static const FixedCodes codes = [] {
        FixedCodes fixed;
        quint8 lengths[288];
        std::fill(lengths, lengths + 144, 8);
        std::fill(lengths + 144, lengths + 256, 9);
        std::fill(lengths + 256, lengths + 280, 7);
        std::fill(lengths + 280, lengths + 288, 8);
        // The code is complete: 24 codes of 7 bits, 152 of 8 and 112 of 9 fill 96 + 304 + 112 =
        // 512 of the 512 nine-bit patterns.
        buildHuffmanTable(fixed.literals, lengths, 288);
        std::fill(lengths, lengths + 30, 5);
        // Only 30 of the 32 five-bit patterns get a code, so the build reports an incomplete code,
        // which is expected here. The two free patterns make decode fail.
        buildHuffmanTable(fixed.distances, lengths, 30);
        return fixed;
    }();
    return codes;
}

// One run over the stream's state, held in locals while it decodes.
class Decoder {
public:
    Decoder(InflateStream& stream, QByteArray& output)
        : m_stream(stream)
        , m_output(output)
        , m_in(reinterpret_cast<const uchar*>(stream.input.data()))
        , m_size(stream.input.size())
        , m_position(stream.position)
        , m_bits(stream.bitBuffer)
        , m_count(stream.bitCount)
        , m_failed(stream.failed)
    {
        // Bytes already in the output are kept and count as decoded: back-references may reach
        // into them, and they use up part of the limit.
        m_written = m_output.size();
        m_out = reinterpret_cast<uchar*>(m_output.data());
        // "No limit" stays below the largest value by twice the slack, so that adding kSlack in
        // reserve cannot overflow.
        m_limit = stream.maxOutput < 0 ? std::numeric_limits<qint64>::max() - 2 * kSlack : stream.maxOutput;
    }

    bool run()
    {
        const bool ok = blocks();
        // Cuts off the slack and the room grown ahead, on failure too, so the caller sees exactly
        // the bytes decoded.
        m_output.resize(m_written);
        m_stream.position = m_position;
        m_stream.bitBuffer = m_bits;
        m_stream.bitCount = m_count;
        m_stream.failed = m_failed || !ok;
        return ok;
    }

private:
    bool blocks()
    {
        // Buffered bits must have come from the input before the position.
        if (m_failed || m_count < 0 || m_count > 64 || m_position > m_size || m_position < (m_count + 7) / 8)
            return false;
        for (;;) {
            const int final = int(bits(1));
            const int type = int(bits(2));
            // bits returns 0 when the input runs out, which would otherwise be taken for a stored
            // block.
            if (m_failed)
                return false;
            bool ok = false;
            switch (type) {
            case 0:
                ok = storedBlock();
                break;
            case 1:
                ok = codes(fixedCodes().literals, fixedCodes().distances);
                break;
            case 2:
                ok = dynamicBlock();
                break;
            default:
                return false;
            }
            if (!ok || m_failed)
                return false;
            if (final)
                return true;
        }
    }

    // Loads whole bytes while the buffer has room; eight at a time away from the end.
    void refill()
    {
        // All eight bytes are merged in, but only those that fit whole are counted. With 13 bits
        // buffered, (63 - 13) >> 3 = 6 bytes are taken and the count becomes 13 | 56 = 61. The
        // surplus bits above the count belong to the next byte, and loading that byte later merges
        // the same values over them.
        if (m_size - m_position >= 8) {
            quint64 word;
            std::memcpy(&word, m_in + m_position, 8);
            m_bits |= qFromLittleEndian(word) << m_count;
            m_position += (63 - m_count) >> 3;
            m_count |= 56;
            return;
        }
        while (m_count <= 56 && m_position < m_size) {
            m_bits |= quint64(m_in[m_position++]) << m_count;
            m_count += 8;
        }
    }

    // The next n bits (up to 32), first bit in bit 0; 0 with failed set when they run out.
    quint32 bits(int n)
    {
        // Asking for 0 bits never refills or fails, so symbols without extra bits need no special
        // case.
        if (m_count < n) {
            refill();
            if (m_count < n) {
                m_failed = true;
                return 0;
            }
        }
        const auto value = quint32(m_bits & ((quint64(1) << n) - 1));
        m_bits >>= n;
        m_count -= n;
        return value;
    }

    // A symbol of `table`, or -1 with failed set.
    int decode(const HuffmanTable& table)
    {
        // No code is longer than 15 bits, so one refill is enough. If fewer are left after it, the
        // input is near its end.
        if (m_count < 15)
            refill();
        const quint16 entry = table.fast[m_bits & ((1u << HuffmanTable::kFastBits) - 1)];
        const int length = entry & 15;
        // Near the end the look-up also sees bits beyond the count, so an entry holds only if its
        // whole code was really loaded.
        if (length != 0 && length <= m_count) {
            m_bits >>= length;
            m_count -= length;
            return entry >> 4;
        }
        return decodeSlowly(table);
    }

    // Walks the canonical code one bit at a time: a code longer than the look-up, no code
    // at all, or input that ends inside the code.
    int decodeSlowly(const HuffmanTable& table)
    {
        int code = 0;
        int first = 0;
        int index = 0;
        for (int length = 1; length < 16; ++length) {
            if (length > m_count)
                break;
            code |= int((m_bits >> (length - 1)) & 1);
            const int count = table.count[length];
            // `first` is the lowest code of this length and `index` the place of its symbol. With
            // code lengths 1, 2, 2 for A, B, C, the bits 1, 0 miss at length 1 (1 - 1 is not below
            // 0); then first = 2, index = 1, code = 2, and 2 - 2 < 2 picks symbol[1], which is B.
            if (code - count < first) {
                m_bits >>= length;
                m_count -= length;
                return table.symbol[index + code - first];
            }
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        m_failed = true;
        return -1;
    }

    // Makes room for n more output bytes (and the slack), within the limit.
    bool reserve(qint64 n)
    {
        // Compared by subtraction so that no sum can overflow. Output that is already past the
        // limit gives a negative remainder and is refused too.
        if (n > m_limit - m_written)
            return false;
        const qint64 needed = m_written + n + kSlack;
        if (needed > m_output.size()) {
            const qint64 ceiling = m_limit + kSlack;
            // Doubling keeps the number of reallocations low, and the ceiling keeps a small limit
            // from costing a large buffer: with a limit of 100 bytes the first growth is to 116,
            // not 65536.
            const qint64 grown = std::min(ceiling, std::max({needed, m_output.size() * 2, qint64(65536)}));
            m_output.resize(grown);
            // Resizing may move the bytes, so pointers into the output must be taken after
            // reserve, as copyMatch does.
            m_out = reinterpret_cast<uchar*>(m_output.data());
        }
        return true;
    }

    bool storedBlock()
    {
        // Drop the rest of the current byte, then give back the whole bytes still buffered.
        const int partial = m_count & 7;
        m_bits >>= partial;
        m_count -= partial;
        // With 40 bits left in the buffer the position goes back five bytes, to the first byte of
        // the length field.
        m_position -= m_count >> 3;
        m_bits = 0;
        m_count = 0;
        if (m_size - m_position < 4)
            return false;
        const quint16 length = qFromLittleEndian<quint16>(m_in + m_position);
        const quint16 complement = qFromLittleEndian<quint16>(m_in + m_position + 2);
        m_position += 4;
        // The length is sent twice, the second time inverted, and both must agree. Length 0 is
        // valid and copies nothing.
        if (quint16(~complement) != length || m_size - m_position < length || !reserve(length))
            return false;
        std::memcpy(m_out + m_written, m_in + m_position, length);
        m_written += length;
        m_position += length;
        return true;
    }

    bool codes(const HuffmanTable& literals, const HuffmanTable& distances)
    {
        for (;;) {
            int symbol = decode(literals);
            if (symbol < 0)
                return false;
            if (symbol < 256) {
                if (!reserve(1))
                    return false;
                m_out[m_written++] = uchar(symbol);
                continue;
            }
            if (symbol == 256)
                return true;
            symbol -= 257;
            // The fixed code also has codes for 286 and 287, which stand for no length and lie
            // beyond the tables.
            if (symbol >= 29)
                return false;
            const int length = kLengthBase[symbol] + int(bits(kLengthExtra[symbol]));
            const int code = decode(distances);
            // The failure test also covers the extra length bits read just before.
            if (code < 0 || code >= 30 || m_failed)
                return false;
            const qint64 distance = kDistanceBase[code] + bits(kDistanceExtra[code]);
            // A distance greater than the bytes written would read from before the start of the
            // output.
            if (m_failed || distance > m_written || !reserve(length))
                return false;
            copyMatch(distance, length);
        }
    }

    // The caller has checked the distance and reserved the length, so nothing is tested here.
    void copyMatch(qint64 distance, int length)
    {
        uchar* out = m_out + m_written;
        const uchar* from = out - distance;
        m_written += length;
        if (distance >= 8) {
            // Blocks of eight never overlap their source; the last may run into the slack.
            const uchar* end = out + length;
            // A match of 10 bytes is copied as two blocks, so 6 bytes land beyond its end; later
            // output overwrites them or run cuts them off.
            do {
                std::memcpy(out, from, 8);
                out += 8;
                from += 8;
            } while (out < end);
        } else if (distance == 1) {
            std::memset(out, *from, size_t(length));
        } else {
            // Short distances repeat their pattern, which has to be copied as it grows.
            for (int i = 0; i < length; ++i)
                out[i] = from[i];
        }
    }

    bool dynamicBlock()
    {
        const int literalCount = int(bits(5)) + 257;
        const int distanceCount = int(bits(5)) + 1;
        const int lengthCodeCount = int(bits(4)) + 4;
        // The fields can express up to 288 and 32, more than there are valid symbols. The sum
        // stays at 316 or less, which fits `lengths`.
        if (m_failed || literalCount > 286 || distanceCount > 30)
            return false;

        quint8 lengths[320] = {};
        for (int i = 0; i < lengthCodeCount; ++i)
            lengths[kCodeLengthOrder[i]] = quint8(bits(3));
        if (m_failed)
            return false;
        HuffmanTable lengthCode;
        // This code has to be complete; unlike the two below, it gets no exception for a single
        // symbol.
        if (buildHuffmanTable(lengthCode, lengths, 19) != 0)
            return false;

        const int total = literalCount + distanceCount;
        std::fill(lengths, lengths + 19, 0);
        // Literal and distance lengths form one sequence, so a repeat may start in the first part
        // and run on into the second.
        for (int index = 0; index < total;) {
            const int symbol = decode(lengthCode);
            if (symbol < 0)
                return false;
            if (symbol < 16) {
                lengths[index++] = quint8(symbol);
                continue;
            }
            quint8 repeated = 0;
            int times = 0;
            // 16 repeats the length before it 3 to 6 times and so cannot come first. 17 writes 3
            // to 10 zeros, and 18 writes 11 to 138.
            if (symbol == 16) {
                if (index == 0)
                    return false;
                repeated = lengths[index - 1];
                times = 3 + int(bits(2));
            } else if (symbol == 17) {
                times = 3 + int(bits(3));
            } else {
                times = 11 + int(bits(7));
            }
            if (m_failed || times > total - index)
                return false;
            std::fill(lengths + index, lengths + index + times, repeated);
            index += times;
        }
        // Symbol 256 ends the block; without a code for it the block could not end properly.
        if (lengths[256] == 0)
            return false;

        HuffmanTable literals;
        HuffmanTable distances;
        // Distances without a single code pass, because the build returns 0 for them. Such a block
        // may hold only literals: a length symbol would fail when its distance is decoded.
        if (!acceptable(buildHuffmanTable(literals, lengths, literalCount), lengths, literalCount)
            || !acceptable(buildHuffmanTable(distances, lengths + literalCount, distanceCount),
                           lengths + literalCount, distanceCount))
            return false;
        return codes(literals, distances);
    }

    // An over-subscribed code is refused; an incomplete one only holds when a single
    // symbol has a code, of whatever length.
    static bool acceptable(int built, const quint8* lengths, int symbols)
    {
        if (built < 0)
            return false;
        return built == 0 || std::count_if(lengths, lengths + symbols, [](quint8 l) { return l != 0; }) == 1;
    }

    InflateStream& m_stream;
    QByteArray& m_output;
    uchar* m_out = nullptr; // m_output's bytes, refreshed whenever it grows
    const uchar* m_in;
    qint64 m_size;
    // Next input byte not yet counted in m_count; storedBlock moves it back.
    qint64 m_position;
    quint64 m_bits;
    int m_count;
    bool m_failed;
    // Bytes decoded so far, including those the output held at the start.
    qint64 m_written = 0;
    qint64 m_limit = 0;
};

} // namespace

bool inflate(InflateStream& stream, QByteArray& output)
{
    return Decoder(stream, output).run();
}

} // namespace ryx
