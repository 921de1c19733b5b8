#pragma once

#include "remote/minihttp/Request.h"

namespace ryx::minihttp {

// The result of parsing a head. Incomplete and Failed carry a default Request.
struct ParseResult
{
    enum State { Incomplete = 0, Complete = 1, Failed = 2 };
    State state = Incomplete;
    Request request;
    qint64 headLength = 0; // up to and including the line feed of the blank line
    int status = 0;        // the answer when Failed
};

} // namespace ryx::minihttp
