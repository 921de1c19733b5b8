// Feeds arbitrary bytes to the hand-off request parser as one connection's buffer and
// checks that whatever it accepts is exactly what the sender would have written.
#include "app/HandoffRequest.h"
#include "common/FuzzCheck.h"

#include <cstdlib>

using ryx::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView buffer(reinterpret_cast<const char*>(data), qsizetype(size));
    const ryx::HandoffParse parse = ryx::parseHandoffRequest(buffer);
    if (parse.status != ryx::HandoffParse::Complete) {
        check(parse.paths.isEmpty());
        return 0;
    }
    check(parse.consumed >= 4 && parse.consumed <= buffer.size());
    check(parse.paths.size() <= qsizetype(ryx::kHandoffMaxPaths));
    check(ryx::encodeHandoffRequest(parse.paths) == buffer.first(parse.consumed));
    // Every prefix of a whole request is only waiting for more.
    const ryx::HandoffParse shorter = ryx::parseHandoffRequest(buffer.first(parse.consumed - 1));
    check(shorter.status == ryx::HandoffParse::Incomplete);
    return 0;
}
