/*
 * Accepts connections within the limits and serves their requests one after another. onReadyRead
 * peeks at the input, parses it, and consumes a request once head and body are both there; the
 * answer then comes from a handler at once or through a Reply that ends in finishDeferred. Each
 * connection has a single timer, and the flags in Conn tell onConnTimeout which wait has run out.
 * Serving pauses while a reply is outstanding or too much output is unsent, and whatever ends the
 * pause must call onReadyRead again, because bytes already buffered raise no new signal.
 */
#include "remote/minihttp/Server.h"

#include "remote/minihttp/Conn.h"
#include "remote/minihttp/HttpParse.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>

namespace ryx::minihttp {

namespace {

// Both spellings of an IPv4 peer give one key, so a client cannot count twice on a dual-stack
// listener.
QByteArray addressKey(const QHostAddress& address)
{
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return (isV4 ? QHostAddress(v4) : address).toString().toLatin1();
}

void drain(QTcpSocket* socket)
{
    socket->skip(socket->bytesAvailable());
}

} // namespace

Server::Server(QObject* parent)
    : QObject(parent)
{
}

Server::~Server()
{
    close();
}

// Listening again first closes the present listener and its connections. After a failure m_server
// is null, so serverPort() gives 0.
bool Server::listen(const QHostAddress& address, quint16 port)
{
    close();
    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::newConnection, this, &Server::onNewConnection);
    // A burst of phones connecting at once must reach the table (and its limits) rather
    // than wait on the kernel's retry of a full accept queue.
    m_server->setListenBacklogSize(std::max(50, limits.maxConnections + limits.maxConnectionsPerAddress));
    if (!m_server->listen(address, port)) {
        delete m_server;
        m_server = nullptr;
        return false;
    }
    return true;
}

void Server::close()
{
    if (!m_server)
        return;
    m_server->close();
    // A copy of the keys, because forget() removes entries during the loop.
    const QList<QTcpSocket*> sockets = m_conns.keys();
    for (QTcpSocket* socket : sockets) {
        Conn* conn = m_conns.value(socket);
        // The entry goes first, so the forget() run by the Conn's destroyed signal finds nothing
        // and the address is not counted down twice. Deleting the Conn also cuts its signal
        // handlers, so abort() cannot call back into them and the socket needs its own
        // deleteLater().
        forget(socket);
        delete conn;
        socket->abort();
        socket->deleteLater();
    }
    m_server->deleteLater();
    m_server = nullptr;
}

quint16 Server::serverPort() const
{
    return m_server ? m_server->serverPort() : 0;
}

void Server::forget(QTcpSocket* socket)
{
    // Also runs from the Conn's destroyed signal, when its members are already gone: the
    // address is kept beside the table.
    if (!m_conns.remove(socket))
        return;
    // A count that reaches zero is erased, so the table does not grow with the addresses seen.
    auto count = m_perAddress.find(m_addressOf.take(socket));
    if (count != m_perAddress.end() && --count.value() <= 0)
        m_perAddress.erase(count);
}

void Server::onNewConnection()
{
    // m_server is tested on each round because onReadyRead below can run a handler, and a handler
    // may call close().
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket* socket = m_server->nextPendingConnection();
        if (!socket)
            break;
        const QByteArray key = addressKey(socket->peerAddress());
        // Refused without an HTTP answer. By default the 17th simultaneous connection of one
        // address is dropped, or the 129th overall.
        if (m_conns.size() >= limits.maxConnections || m_perAddress.value(key) >= limits.maxConnectionsPerAddress) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setReadBufferSize(limits.readBufferBytes());
        auto* conn = new Conn(socket);
        m_conns.insert(socket, conn);
        m_addressOf.insert(socket, key);
        ++m_perAddress[key];
        // The socket pointer serves just as a key here. The connections below use conn as their
        // context instead, so deleting the Conn ends them.
        connect(conn, &QObject::destroyed, this, [this, socket] { forget(socket); });
        connect(socket, &QTcpSocket::readyRead, conn, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, conn, [socket] { socket->deleteLater(); });
        connect(&conn->timer, &QTimer::timeout, conn, [this, conn] { onConnTimeout(conn); });
        connect(socket, &QTcpSocket::bytesWritten, conn, [this, conn] { onBytesWritten(conn); });
        armIdle(conn);
        // Bytes that came before readyRead was connected would otherwise wait for the next packet.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void Server::onReadyRead(QTcpSocket* raw)
{
    // A handler can lead to the socket's deletion, so the loop tests this guard before touching
    // socket or conn again.
    QPointer<QTcpSocket> socket(raw);
    Conn* conn = m_conns.value(raw);
    if (!conn)
        return;
    if (conn->closing) {
        drain(raw);
        return;
    }
    if (conn->awaitingReply || conn->outputBlocked)
        return;
    while (true) {
        if (!socket || socket->state() != QAbstractSocket::ConnectedState)
            return;
        const qint64 available = socket->bytesAvailable();
        if (available <= 0) {
            armIdle(conn);
            return;
        }
        if (socket->bytesToWrite() > limits.maxPendingOutputBytes) {
            // A client that pipelines without reading waits for its answers to drain.
            conn->outputBlocked = true;
            conn->timer.start(limits.requestTimeoutMs);
            return;
        }
        // Peeking leaves the bytes in the socket, so a partial request is parsed again later and
        // an upgrade can be handed over unread.
        const QByteArray peeked = socket->peek(std::min(available, limits.maxHeaderBytes + 1));
        const qint64 seen = peeked.size();
        // A slow sender: without a new line feed, and before the data crosses a limit, the
        // parse would answer Incomplete again.
        if (conn->scannedBytes > 0 && seen >= conn->scannedBytes
            && !QByteArrayView(peeked).sliced(conn->scannedBytes).contains('\n')
            && seen - conn->lastLineEnd <= limits.maxTargetBytes + 32 && seen <= limits.maxHeaderBytes) {
            conn->scannedBytes = seen;
            armRequestDeadline(conn);
            return;
        }
        const ParseResult result = parseHead(peeked, limits);
        if (result.state == ParseResult::Incomplete) {
            conn->scannedBytes = seen;
            conn->lastLineEnd = peeked.lastIndexOf('\n') + 1;
            armRequestDeadline(conn);
            return;
        }
        conn->scannedBytes = 0;
        conn->lastLineEnd = 0;
        if (result.state == ParseResult::Failed) {
            sendError(socket, result.status);
            return;
        }
        const Request& request = result.request;
        // Decided on the head alone, before any wait for a body. The Conn is deleted first, which
        // stops its timer and handlers, and the socket is unparented because the listener owns it
        // and would delete it.
        if (upgradeHandler && request.hasToken("upgrade", "websocket") && request.hasToken("connection", "upgrade")) {
            forget(socket);
            delete conn;
            socket->setReadBufferSize(0); // the WebSocket side bounds its own frames
            socket->setParent(nullptr);
            upgradeHandler(socket);
            return;
        }
        // A head of 200 bytes with a content-length of 50 waits for 250. The read buffer must hold
        // that whole sum, which readBufferBytes() allows for; otherwise the wait could not end.
        if (available < result.headLength + request.contentLength) {
            armRequestDeadline(conn);
            return;
        }
        socket->skip(result.headLength + request.contentLength);
        // The waiting state, timer and serial are set before the handler runs, because it may send
        // the reply before returning. conn is not touched afterwards.
        if (asyncHandler) {
            conn->awaitingReply = true;
            conn->requestClock.invalidate();
            conn->timer.start(limits.requestTimeoutMs);
            Reply reply;
            reply.m_state = std::make_shared<Reply::State>();
            reply.m_state->server = this;
            reply.m_state->conn = conn;
            reply.m_state->serial = ++conn->replySerial;
            reply.m_state->request = request;
            asyncHandler(request, reply);
            return; // serving goes on once the reply is given
        }
        const Response response = handler ? handler(request) : Response{404, "application/x-empty", {}, {}};
        if (!socket)
            return;
        if (!writeAnswer(conn, request, response))
            return;
        conn->requestClock.invalidate();
    }
}

bool Server::writeAnswer(Conn* conn, const Request& request, const Response& response)
{
    QTcpSocket* socket = conn->socket;
    bool keepAlive = false;
    // HTTP/1.0 closes even if the client asks for keep-alive. A transfer-encoding closes too: its
    // body is not parsed, so the start of a next request is unknown.
    if (request.version == "HTTP/1.1")
        keepAlive = !request.hasToken("connection", "close") && !request.hasTransferEncoding;
    const bool headOnly = request.method == "HEAD";
    socket->write(serializeResponse(response, request.version, keepAlive, limits.keepAliveSeconds, headOnly));
    if (keepAlive)
        return true;
    conn->closing = true;
    drain(socket);
    socket->disconnectFromHost();
    return false;
}

void Server::finishDeferred(Conn* conn, quint64 serial, const Request& request, const Response& response)
{
    // A reply counts only for the request still being waited for; after a time-out the connection
    // is closing and the answer is dropped.
    if (conn->closing || !conn->awaitingReply || serial != conn->replySerial)
        return;
    conn->awaitingReply = false;
    conn->timer.stop();
    QPointer<QTcpSocket> socket(conn->socket);
    if (!writeAnswer(conn, request, response))
        return;
    conn->requestClock.invalidate();
    // Queued, so a reply given inside the handler does not re-enter the reading loop.
    QMetaObject::invokeMethod(
        this, [this, socket] { if (socket) onReadyRead(socket); }, Qt::QueuedConnection);
}

void Server::onBytesWritten(Conn* conn)
{
    if (!conn->outputBlocked || conn->socket->bytesToWrite() > limits.maxPendingOutputBytes)
        return;
    conn->outputBlocked = false;
    conn->timer.stop();
    onReadyRead(conn->socket);
}

void Server::sendError(QTcpSocket* socket, int status)
{
    Conn* conn = m_conns.value(socket);
    if (!conn || conn->closing)
        return;
    socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status)
                  + "\r\ncontent-length: 0\r\nconnection: close\r\n\r\n");
    conn->closing = true;
    drain(socket);
    // The short delay keeps reading and dropping input, since closing a TCP socket with unread
    // data can reset it and lose the answer. The time-out then disconnects.
    conn->timer.start(250);
}

void Server::armRequestDeadline(Conn* conn)
{
    if (conn->closing)
        return;
    // The clock starts once per request, so trickling bytes cannot extend the deadline: after
    // 12000 ms of the default 30000 the timer gets 18000. An overdue request gets 1 ms, not a
    // negative interval.
    if (!conn->requestClock.isValid())
        conn->requestClock.start();
    conn->timer.start(int(std::max<qint64>(1, limits.requestTimeoutMs - conn->requestClock.elapsed())));
}

void Server::armIdle(Conn* conn)
{
    // In these states the timer is measuring another wait, which must not be overwritten.
    if (conn->closing || conn->awaitingReply || conn->outputBlocked)
        return;
    conn->requestClock.invalidate();
    conn->timer.start(limits.keepAliveSeconds * 1000);
}

void Server::onConnTimeout(Conn* conn)
{
    QTcpSocket* socket = conn->socket;
    // Aborted because disconnectFromHost() would first wait for the unsent answers to be written.
    if (!conn->closing && conn->outputBlocked) {
        socket->abort(); // answers never read within the request time-out
        return;
    }
    if (!conn->closing && conn->awaitingReply) {
        conn->awaitingReply = false; // a late reply finds the connection closing
        conn->closing = true;
        drain(socket);
        socket->disconnectFromHost();
        return;
    }
    // A partly received request gets 408. A connection that is merely idle, or whose delay after
    // an error is over, falls through to a plain disconnect.
    if (!conn->closing && (conn->requestClock.isValid() || socket->bytesAvailable() > 0)) {
        sendError(socket, 408);
        return;
    }
    socket->disconnectFromHost();
}

} // namespace ryx::minihttp
