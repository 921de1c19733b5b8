// Differential fuzzing of the DEFLATE decoder against zlib's raw inflate, output capped.
// Both must agree on every stream either accepts, except for the decoder's one known
// leniency: an incomplete code of a single symbol of any length, which zlib takes only
// at length 1 and refuses as an invalid code set.
#include "documents/zip/Inflate.h"

#include <QByteArray>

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

Reference zlibInflate(const uint8_t* data, size_t size)
{
    Reference ref;
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK)
        std::abort();
    QByteArray out(kCap + 1, Qt::Uninitialized);
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = uInt(size);
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int result = inflate(&z, Z_FINISH);
    ref.ok = result == Z_STREAM_END;
    ref.overCap = z.avail_out == 0 && result != Z_STREAM_END && result != Z_DATA_ERROR;
    out.resize(qsizetype(z.total_out));
    ref.output = out;
    ref.message = z.msg;
    inflateEnd(&z);
    return ref;
}

bool knownLeniency(const char* message)
{
    return message
           && (std::strcmp(message, "invalid literal/lengths set") == 0
               || std::strcmp(message, "invalid distances set") == 0);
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
    if (ok && !ref.ok && !ref.overCap && !knownLeniency(ref.message))
        std::abort();
    if (ok && ref.ok && ours != ref.output)
        std::abort();
    return 0;
}
