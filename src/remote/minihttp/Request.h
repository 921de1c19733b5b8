#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>

namespace ryx::minihttp {

// A parsed request head. It carries no body.
struct Request
{
    QByteArray method;   // as sent, case kept
    QByteArray target;   // as sent
    QByteArray version;  // "HTTP/1.1" or "HTTP/1.0"
    QByteArray path;     // the target's path, percent-decoded
    QByteArray query;    // after the first "?", not decoded
    QList<QPair<QByteArray, QByteArray>> headers; // names lower-cased, values trimmed, in order
    qint64 contentLength = 0;
    bool hasTransferEncoding = false;

    // Whether a header of that lower-case name lists the token (comma-separated, trimmed,
    // ASCII case ignored).
    bool hasToken(QByteArrayView name, QByteArrayView token) const;
};

} // namespace ryx::minihttp
