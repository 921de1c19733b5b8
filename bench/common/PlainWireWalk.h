#pragma once

#include <QByteArray>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

// The reference of the document readers' benchmarks: a wire walk of its own that reads
// keys and lengths and enters every length-delimited payload (down to 24 levels), keeping
// nothing. A reader is measured as a multiple of this walk over the same bytes.
namespace ryx::bench {

inline bool readPlainVarint(const unsigned char*& p, const unsigned char* end, std::uint64_t& out)
{
    out = 0;
    for (unsigned shift = 0; p < end && shift < 64; shift += 7) {
        const unsigned char byte = *p++;
        out |= std::uint64_t(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

inline std::uint64_t plainWireWalk(const unsigned char* p, const unsigned char* end, int depth)
{
    std::uint64_t fields = 0;
    while (p < end) {
        std::uint64_t key = 0, value = 0;
        if (!readPlainVarint(p, end, key))
            return fields;
        ++fields;
        switch (key & 7) {
        case 0: if (!readPlainVarint(p, end, value)) return fields; break;
        case 1: p += 8; break;
        case 5: p += 4; break;
        case 2:
            if (!readPlainVarint(p, end, value) || value > std::uint64_t(end - p))
                return fields;
            if (depth < 24)
                fields += plainWireWalk(p, p + value, depth + 1);
            p += value;
            break;
        default: return fields;
        }
    }
    return fields;
}

inline double plainWireWalkSeconds(const QByteArray& message)
{
    const auto start = std::chrono::steady_clock::now();
    const auto* data = reinterpret_cast<const unsigned char*>(message.constData());
    benchmark::DoNotOptimize(plainWireWalk(data, data + message.size(), 0));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace ryx::bench
