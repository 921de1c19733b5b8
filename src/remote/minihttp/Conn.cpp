/*
 * Holds per-connection state, parented to its socket, with a one-shot timer.
 */
#include "remote/minihttp/Conn.h"

#include <QTcpSocket>

namespace ryx::minihttp {

Conn::Conn(QTcpSocket* socket_)
    : QObject(socket_)
    , socket(socket_)
{
    timer.setSingleShot(true);
}

} // namespace ryx::minihttp
