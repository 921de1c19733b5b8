#pragma once

#include <QtGlobal>

namespace ryx::minihttp {

// The server's fixed limits. Nothing in the program changes them; tests set small ones.
struct Limits
{
    qint64 maxHeaderBytes = 16384;   // request line, header lines and the blank line
    qint64 maxTargetBytes = 8192;
    int maxHeaderCount = 100;
    qint64 maxBodyBytes = 65536;     // largest accepted content-length
    int maxConnections = 128;
    int keepAliveSeconds = 15;       // idle time-out, also announced in "keep-alive: timeout="
    int requestTimeoutMs = 30000;    // one request, head and body, from its first bytes
    // One address cannot take the whole table (an IPv4-mapped address counts as IPv4).
    int maxConnectionsPerAddress = 16;
    // While more answers than this wait unsent, no further pipelined request is served.
    qint64 maxPendingOutputBytes = 1024 * 1024;

    // What a socket may buffer unread: a whole request and some slack. Past it TCP holds
    // the client back.
    qint64 readBufferBytes() const { return maxHeaderBytes + maxBodyBytes + 16 * 1024; }
};

} // namespace ryx::minihttp
