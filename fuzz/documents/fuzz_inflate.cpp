// Differential fuzzing of the DEFLATE decoder against zlib's raw inflate, output capped.
// Both must agree on every stream either accepts, except for the decoder's one known
// leniency: an incomplete code of a single symbol of any length, which zlib takes only
// at length 1 and refuses as an invalid code set.
#include "documents/zip/Inflate.h"

#include <QByteArray>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <zlib.h>

namespace {

constexpr qint64 kCap = 1 << 20;

struct Reference {
    bool ok = false;
    bool overCap = false;
    QByteArray output;
    const char* message = nullptr;
};

// zlib's raw inflate over the whole input, into room for one byte past the cap.
struct RawInflate {
    z_stream z{};
    QByteArray out{kCap + 1, Qt::Uninitialized};

    RawInflate(const uint8_t* data, size_t size)
    {
        if (inflateInit2(&z, -15) != Z_OK)
            std::abort();
        z.next_in = const_cast<Bytef*>(data);
        z.avail_in = uInt(size);
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
    }
    ~RawInflate() { inflateEnd(&z); }
    RawInflate(const RawInflate&) = delete;
    RawInflate& operator=(const RawInflate&) = delete;
};

Reference zlibInflate(const uint8_t* data, size_t size)
{
    Reference ref;
    RawInflate raw(data, size);
    const int result = inflate(&raw.z, Z_FINISH);
    ref.ok = result == Z_STREAM_END;
    ref.overCap = raw.z.avail_out == 0 && result != Z_STREAM_END && result != Z_DATA_ERROR;
    ref.output = raw.out.left(qsizetype(raw.z.total_out));
    ref.message = raw.z.msg;
    return ref;
}

// The stream's bits from `bit` on, least significant first, as DEFLATE packs them.
struct BitReader {
    const uint8_t* data;
    size_t size;
    size_t bit;
    bool past = false;

    unsigned take(int count)
    {
        unsigned value = 0;
        for (int i = 0; i < count; ++i, ++bit) {
            if (bit >= size * 8) {
                past = true;
                return 0;
            }
            value |= unsigned((data[bit >> 3] >> (bit & 7)) & 1) << i;
        }
        return value;
    }
};

// A canonical prefix code decoded a bit at a time: counts per length, symbols by code.
struct CanonicalCode {
    int count[16] = {};
    int symbol[19] = {};

    explicit CanonicalCode(const int* lengths, int symbols)
    {
        for (int s = 0; s < symbols; ++s)
            ++count[lengths[s]];
        count[0] = 0;
        int offset[16] = {};
        for (int len = 1; len < 15; ++len)
            offset[len + 1] = offset[len] + count[len];
        for (int s = 0; s < symbols; ++s) {
            if (lengths[s] != 0)
                symbol[offset[lengths[s]]++] = s;
        }
    }

    int decode(BitReader& in) const
    {
        int code = 0;
        int first = 0;
        int index = 0;
        for (int len = 1; len <= 15; ++len) {
            code |= int(in.take(1));
            if (in.past)
                return -1;
            if (code - count[len] < first)
                return symbol[index + code - first];
            index += count[len];
            first = (first + count[len]) << 1;
            code <<= 1;
        }
        return -1;
    }
};

// Where the block zlib stopped in begins, in bits: raw inflate with Z_BLOCK returns after
// each end-of-block code, so the last such stop before the refusal starts its block.
size_t refusedBlockStart(const uint8_t* data, size_t size)
{
    RawInflate raw(data, size);
    size_t start = 0;
    while (inflate(&raw.z, Z_BLOCK) == Z_OK) {
        if (raw.z.data_type & 128)
            start = size_t(raw.z.total_in) * 8 - size_t(raw.z.data_type & 63);
    }
    return start;
}

// The decoder's one known leniency, read from the stream itself rather than from zlib's
// message alone: zlib refused the literal/length or the distance code of a dynamic block,
// and that code gives a length to a single symbol (an incomplete code zlib takes only at
// length 1). An over-subscribed code, or an incomplete one of several symbols, is no
// leniency: the decoder must refuse those too.
bool knownLeniency(const uint8_t* data, size_t size, const char* message)
{
    if (!message)
        return false;
    const bool literals = std::strcmp(message, "invalid literal/lengths set") == 0;
    if (!literals && std::strcmp(message, "invalid distances set") != 0)
        return false;
    BitReader in{data, size, refusedBlockStart(data, size)};
    in.take(1); // last-block flag
    if (in.take(2) != 2)
        return false;
    const int literalCount = int(in.take(5)) + 257;
    const int distanceCount = int(in.take(5)) + 1;
    const int codeLengthCount = int(in.take(4)) + 4;
    static const int order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    int codeLengthLengths[19] = {};
    for (int i = 0; i < codeLengthCount; ++i)
        codeLengthLengths[order[i]] = int(in.take(3));
    if (in.past)
        return false;
    const CanonicalCode codeLengths(codeLengthLengths, 19);
    int lengths[286 + 30] = {};
    const int total = literalCount + distanceCount;
    for (int index = 0; index < total;) {
        const int symbol = codeLengths.decode(in);
        if (symbol < 0)
            return false;
        if (symbol < 16) {
            lengths[index++] = symbol;
            continue;
        }
        const int repeated = symbol == 16 ? (index > 0 ? lengths[index - 1] : -1) : 0;
        const int times = symbol == 16 ? 3 + int(in.take(2)) : symbol == 17 ? 3 + int(in.take(3)) : 11 + int(in.take(7));
        if (repeated < 0 || in.past || times > total - index)
            return false;
        for (int i = 0; i < times; ++i)
            lengths[index++] = repeated;
    }
    const int* set = literals ? lengths : lengths + literalCount;
    const int count = literals ? literalCount : distanceCount;
    return std::count_if(set, set + count, [](int length) { return length != 0; }) == 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ryx::InflateStream stream;
    stream.input = QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size));
    stream.maxOutput = kCap;
    QByteArray ours;
    const bool ok = ryx::inflate(stream, ours);
    if (ours.size() > kCap)
        std::abort();

    const Reference ref = zlibInflate(data, size);
    if (ref.ok && ref.output.size() <= kCap && (!ok || ours != ref.output))
        std::abort();
    if (ok && !ref.ok && !ref.overCap && !knownLeniency(data, size, ref.message))
        std::abort();
    if (ok && ref.ok && ours != ref.output)
        std::abort();
    return 0;
}
