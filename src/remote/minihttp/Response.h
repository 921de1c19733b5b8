#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace ryx::minihttp {

// A handler's answer; headers are written after content-length in list order.
struct Response
{
    int status = 200;
    QByteArray contentType; // no content-type header when empty
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
};

} // namespace ryx::minihttp
