// Arbitrary bytes through the head parser with the default limits and with tiny ones.
// Complete only with a head length inside the data and the limit, and the same Request
// from exactly those bytes; Failed only with a status of the table; Incomplete never past
// the limits.
#include "remote/minihttp/HttpParse.h"

#include <cstdlib>

using namespace ryx::minihttp;

namespace {

bool sameRequest(const Request& a, const Request& b)
{
    return a.method == b.method && a.target == b.target && a.version == b.version && a.path == b.path
           && a.query == b.query && a.headers == b.headers && a.contentLength == b.contentLength
           && a.hasTransferEncoding == b.hasTransferEncoding;
}

void check(QByteArrayView data, const Limits& limits)
{
    const ParseResult result = parseHead(data, limits);
    switch (result.state) {
    case ParseResult::Complete: {
        if (result.headLength <= 0 || result.headLength > data.size() || result.headLength > limits.maxHeaderBytes + 1)
            std::abort();
        const ParseResult again = parseHead(data.first(result.headLength), limits);
        if (again.state != ParseResult::Complete || again.headLength != result.headLength
            || !sameRequest(again.request, result.request))
            std::abort();
        if (result.request.contentLength < 0 || result.request.contentLength > limits.maxBodyBytes)
            std::abort();
        break;
    }
    case ParseResult::Failed:
        switch (result.status) {
        case 400: case 413: case 414: case 431: case 505: break;
        default: std::abort();
        }
        break;
    case ParseResult::Incomplete:
        if (data.size() > limits.maxHeaderBytes)
            std::abort();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QByteArrayView data(reinterpret_cast<const char*>(bytes), qsizetype(size));
    static const Limits defaults;
    check(data.first(std::min<qsizetype>(data.size(), defaults.maxHeaderBytes + 1)), defaults);
    static const Limits tiny = [] {
        Limits l;
        l.maxHeaderBytes = 64;
        l.maxTargetBytes = 16;
        l.maxHeaderCount = 3;
        l.maxBodyBytes = 10;
        return l;
    }();
    check(data.first(std::min<qsizetype>(data.size(), tiny.maxHeaderBytes + 1)), tiny);
    return 0;
}
