#pragma once

#include "remote/minihttp/Limits.h"
#include "remote/minihttp/Reply.h"
#include "remote/minihttp/Request.h"
#include "remote/minihttp/Response.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>

#include <functional>

class QTcpServer;
class QTcpSocket;

namespace ryx::minihttp {

class Conn;

// The phone remote's small HTTP/1.0 and 1.1 server: strict heads against fixed limits,
// answers in order on kept-alive connections, idle and slow connections closed, and a
// WebSocket upgrade handed over untouched with the request still unread in the socket.
// No TLS, no chunked bodies; a declared body is read and dropped. Nothing of a request is
// ever logged: phones carry their device key in a header.
class Server : public QObject
{
    Q_OBJECT

public:
    explicit Server(QObject* parent = nullptr);
    ~Server() override;

    bool listen(const QHostAddress& address, quint16 port);
    void close();
    quint16 serverPort() const;

    // Set by the owner before listen. Without either handler a request gets 404.
    std::function<Response(const Request&)> handler;
    // Deferred answers, so pictures can be made off the GUI thread: the connection serves
    // nothing else until the reply is given, and closes when it is not within the request
    // time-out. Takes precedence over handler when set.
    std::function<void(const Request&, Reply)> asyncHandler;
    // Receives the socket of a WebSocket upgrade, parentless, with the request unread; it
    // takes ownership.
    std::function<void(QTcpSocket*)> upgradeHandler;
    Limits limits;

    int connectionCount() const { return int(m_conns.size()); }

private:
    friend class Reply;

    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void onConnTimeout(Conn* conn);
    void onBytesWritten(Conn* conn);
    void sendError(QTcpSocket* socket, int status);
    void armRequestDeadline(Conn* conn);
    void armIdle(Conn* conn);
    // Steps of a served request once its answer is known; false when the connection closes.
    bool writeAnswer(Conn* conn, const Request& request, const Response& response);
    void finishDeferred(Conn* conn, quint64 serial, const Request& request, const Response& response);
    void forget(QTcpSocket* socket);

    QTcpServer* m_server = nullptr;
    QHash<QTcpSocket*, Conn*> m_conns;
    QHash<QTcpSocket*, QByteArray> m_addressOf; // the peer address, IPv4-mapped as IPv4
    QHash<QByteArray, int> m_perAddress;
};

} // namespace ryx::minihttp
