#pragma once

#include "remote/minihttp/Limits.h"
#include "remote/minihttp/ParseResult.h"
#include "remote/minihttp/Response.h"

#include <QByteArrayView>

// The stateless parts of the server: strict head parsing against fixed limits and writing
// answers. Pure functions, safe on any thread.
namespace ryx::minihttp {

// Parses a request head from the start of the received bytes.
ParseResult parseHead(QByteArrayView data, const Limits& limits);

// Parses one request line into request; returns 0 or the error status.
int parseRequestLine(QByteArrayView line, const Limits& limits, Request& request);

QByteArray serializeResponse(const Response& response, QByteArrayView version, bool keepAlive,
                             int keepAliveSeconds, bool headOnly);

QByteArray reasonPhrase(int status);

// HTTP token characters: letters, digits and !#$%&'*+-.^_`|~; never empty.
bool isToken(QByteArrayView text);

} // namespace ryx::minihttp
