/*
 * Everything runs on the event loop of the thread that owns the object. The server hands each new
 * socket to accept, whose handlers write what arrives into a Connection record, and the wait
 * methods spin that same loop until a record meets their condition. Records are appended in the
 * order of acceptance and stay after their connection closes, so an index keeps its meaning for
 * the whole test. The greeting and the drop delay are read when a connection is accepted, so set
 * them before the client connects.
 */
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>

#include <memory>
#include <vector>

// A streaming speech service on 127.0.0.1 for the cloud recogniser: it records every
// connection's opening request, the text and binary messages it receives and how it
// closes, sends results on request, and can drop each connection a while after it opened.
namespace ryx::test {

class FakeSpeechService : public QObject {
public:
    struct Connection {
        // Becomes null once the socket is deleted after disconnecting, while the rest of the
        // record remains readable.
        QPointer<QWebSocket> socket;
        QUrl url;
        QByteArray authorization;
        QByteArray origin;
        bool hasOrigin = false;
        qint64 openedAtMs = 0;
        // On the same clock as openedAtMs; -1 while the connection is open, which is what
        // waitClosed tests.
        qint64 closedAtMs = -1;
        int closeCode = -1;
        QStringList texts;
        QList<QByteArray> binaries;
        qint64 binaryBytes = 0;
    };

    FakeSpeechService()
        : m_server(u"fake speech"_qs, QWebSocketServer::NonSecureMode)
    {
        m_clock.start();
        // Port 0 lets the system pick a free port, so tests can run side by side; port() tells
        // which one.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QWebSocketServer::newConnection, this, [this] {
            while (QWebSocket* socket = m_server.nextPendingConnection())
                accept(socket);
        });
    }

    ~FakeSpeechService() override
    {
        // Aborting here, while the records still exist, lets a disconnected handler write to its
        // record. The sockets are children, deleted later by the QObject base.
        for (const auto& connection : m_connections) {
            if (connection->socket)
                connection->socket->abort();
        }
    }

    quint16 port() const { return m_server.serverPort(); }
    QUrl url(const QString& path = u"/v1/listen"_qs) const
    {
        return QUrl(u"ws://127.0.0.1:%1%2"_qs.arg(port()).arg(path));
    }
    QUrl origin() const { return QUrl(u"ws://127.0.0.1:%1"_qs.arg(port())); }

    qint64 nowMs() const { return m_clock.elapsed(); }

    // Connections are dropped (code 1001) this long after they opened; 0 keeps them.
    void setDropAfterMs(int ms) { m_dropAfterMs = ms; }
    // Text messages sent to every connection as soon as it opens.
    void setGreeting(const QStringList& messages) { m_greeting = messages; }

    int count() const { return int(m_connections.size()); }
    // An index out of range throws. The reference survives later connections, because the vector
    // holds pointers and not the records themselves.
    Connection& at(int index) { return *m_connections.at(std::size_t(index)); }
    Connection& last() { return *m_connections.back(); }

    bool waitForConnections(int n, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&] { return count() >= n; }, timeoutMs);
    }
    bool waitForAudio(int index, qint64 bytes, int timeoutMs = 5000)
    {
        // The count is tested first, so a test may wait for audio on a connection that has not
        // arrived yet.
        return QTest::qWaitFor([&] { return count() > index && at(index).binaryBytes >= bytes; }, timeoutMs);
    }
    bool waitClosed(int index, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&] { return count() > index && at(index).closedAtMs >= 0; }, timeoutMs);
    }

    // Needs an accepted connection whose socket still exists.
    void sendText(const QString& text) { last().socket->sendTextMessage(text); }
    void sendBinary(const QByteArray& bytes) { last().socket->sendBinaryMessage(bytes); }
    void drop(int index)
    {
        if (QWebSocket* socket = at(index).socket)
            socket->close(QWebSocketProtocol::CloseCodeGoingAway);
    }

private:
    void accept(QWebSocket* socket)
    {
        socket->setParent(this);
        auto connection = std::make_unique<Connection>();
        // The handlers keep this raw pointer; moving the unique_ptr into the vector below leaves
        // the record at the same address.
        Connection* record = connection.get();
        record->socket = socket;
        const QNetworkRequest request = socket->request();
        record->url = request.url();
        record->authorization = request.rawHeader("Authorization");
        // Tells a missing header from an empty one, which the value alone cannot.
        record->hasOrigin = request.hasRawHeader("Origin");
        record->origin = request.rawHeader("Origin");
        record->openedAtMs = nowMs();
        connect(socket, &QWebSocket::textMessageReceived, this, [record](const QString& text) { record->texts << text; });
        connect(socket, &QWebSocket::binaryMessageReceived, this, [record](const QByteArray& bytes) {
            record->binaries << bytes;
            record->binaryBytes += bytes.size();
        });
        connect(socket, &QWebSocket::disconnected, this, [this, record, socket] {
            record->closedAtMs = nowMs();
            record->closeCode = int(socket->closeCode());
            // Deferred, because the socket is still emitting this signal.
            socket->deleteLater();
        });
        for (const QString& message : m_greeting)
            socket->sendTextMessage(message);
        if (m_dropAfterMs > 0) {
            // With the socket as context, the timer dies with it if the client leaves first.
            QTimer::singleShot(m_dropAfterMs, socket, [socket] { socket->close(QWebSocketProtocol::CloseCodeGoingAway); });
        }
        m_connections.push_back(std::move(connection));
    }

    QWebSocketServer m_server;
    QElapsedTimer m_clock;
    int m_dropAfterMs = 0;
    QStringList m_greeting;
    std::vector<std::unique_ptr<Connection>> m_connections;
};

} // namespace ryx::test
