/*
 * Exercises the HTTP server over real loopback connections made by curl, Python client scripts and
 * Qt sockets. Each test starts its own server, sends requests and compares the bytes received,
 * their timing or the number of open connections. Server and tests share one event loop, so
 * waiting for an answer must keep that loop running: a blocking wait would also stop the server
 * that the client is waiting for. A handler that echoes the path makes expected answers easy to
 * build, and some tests put a deferred or an upgrade handler in front of it.
 */
#include "common/ProcessMemory.h"
#include "remote/minihttp/HttpParse.h"
#include "remote/minihttp/Server.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx::minihttp;

namespace {

QString dataFile(const QString& name)
{
    return qEnvironmentVariable("KELVANE_TEST_DATA") + u'/' + name;
}

// Runs a client program outside the program under test while the event loop (and so the
// server) keeps running.
struct Outcome
{
    // -1 also marks a client that crashed or was killed at the deadline, so a comparison with 0
    // catches those too.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Outcome run(const QString& program, const QStringList& arguments, int timeoutMs = 20000)
{
    QProcess process;
    process.start(program, arguments);
    QDeadlineTimer deadline(timeoutMs);
    // Polls in slices of 5 ms. Calling waitForFinished here would block the event loop, the server
    // would not answer and the client would hang until the deadline. After kill() it can be used,
    // as the end of the process no longer depends on the server.
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(5);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

// One exchange through the raw client: what arrived, when, and when the server closed.
struct Exchange
{
    QByteArray data;
    QList<int> dataMs;
    // Stays -1 when the client reports no end of the connection; a reset counts as an end just
    // like an orderly close.
    int eofMs = -1;
    bool timedOut = false;
};

// The payload travels as hexadecimal because a command-line argument cannot carry arbitrary bytes
// such as NUL. The client prints one event per line: DATA 12 6162 adds 12 to dataMs and the two
// letters ab to data.
Exchange rawExchange(quint16 port, const QByteArray& payload, double waitSeconds = 5)
{
    const Outcome outcome = run(u"/usr/bin/python3"_s, {dataFile(u"raw_client.py"_s), QString::number(port),
                                                QString::fromLatin1(payload.toHex()), QString::number(waitSeconds)});
    Exchange exchange;
    for (const QByteArray& line : outcome.out.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.value(0) == "DATA") {
            exchange.dataMs.append(parts.value(1).toInt());
            exchange.data += QByteArray::fromHex(parts.value(2));
        } else if (parts.value(0) == "EOF" || parts.value(0) == "RESET") {
            exchange.eofMs = parts.value(1).toInt();
        } else if (parts.value(0) == "TIMEOUT") {
            exchange.timedOut = true;
        }
    }
    return exchange;
}

// The path comes back as the body, so a reply shows which request it belongs to.
Response echoPath(const Request& request)
{
    if (request.path == "/big")
        return Response{200, "application/octet-stream", QByteArray(4096, 'x'), {}};
    return Response{200, "text/plain", request.path, {}};
}

// The bytes echoPath's reply should have on the wire. The 15 seconds must match the server's
// keepAliveSeconds, so a test that changes that limit has to call serializeResponse itself, as
// timeOuts does.
QByteArray answer(const QByteArray& path, bool keepAlive, bool headOnly = false)
{
    return serializeResponse(Response{200, "text/plain", path, {}}, "HTTP/1.1", keepAlive, 15, headOnly);
}

struct Listening
{
    // Held by pointer since a QObject can be neither copied nor moved, while this struct is
    // returned by value.
    std::unique_ptr<Server> server = std::make_unique<Server>();
    quint16 port = 0;
};

// Port 0 asks the system for a free port, so tests do not collide. A port of 0 in the result means
// that listening failed.
Listening listening(const Limits& limits = Limits())
{
    Listening l;
    l.server->limits = limits;
    l.server->handler = echoPath;
    if (l.server->listen(QHostAddress::LocalHost, 0))
        l.port = l.server->serverPort();
    return l;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kFloodGrowthBound = 64 * 1024 * 1024;
#else
constexpr qint64 kFloodGrowthBound = 6 * 1024 * 1024;
#endif


} // namespace

using ryx::test::residentBytes;

class TestHttpServer : public QObject
{
    Q_OBJECT

private slots:
    // The port doubles as the sign of a listening server: it is 0 before listen, after a failed
    // listen and after close.
    void listenAndClose()
    {
        Server server;
        QCOMPARE(server.serverPort(), quint16(0));
        server.close(); // not listening: nothing
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        const quint16 port = server.serverPort();
        QVERIFY(port != 0);
        Server second;
        QVERIFY(!second.listen(QHostAddress::LocalHost, port)); // in use
        QCOMPARE(second.serverPort(), quint16(0));
        server.close();
        QCOMPARE(server.serverPort(), quint16(0));
    }

    void curlVersionsAndKeepAlive()
    {
        Listening l = listening();
        QVERIFY(l.port);
        const QString base = u"http://127.0.0.1:%1"_s.arg(l.port);
        // Both requests go through one curl process, since curl reuses a connection only within a
        // run. The bodies come out joined as /a/b, and the verbose log on standard error shows the
        // reuse and the headers.
        const Outcome kept = run(u"curl"_s, {u"-sv"_s, u"--http1.1"_s, base + u"/a"_s, base + u"/b"_s});
        QCOMPARE(kept.exitCode, 0);
        QCOMPARE(kept.out, QByteArray("/a/b"));
        QVERIFY2(kept.err.contains("Re-using existing connection"), kept.err.constData());
        QVERIFY(kept.err.contains("< connection: keep-alive"));
        QVERIFY(kept.err.contains("< keep-alive: timeout=15"));

        const Outcome old = run(u"curl"_s, {u"-sv"_s, u"--http1.0"_s, base + u"/c"_s});
        QCOMPARE(old.out, QByteArray("/c"));
        QVERIFY(old.err.contains("< HTTP/1.0 200 OK"));
        QVERIFY(old.err.contains("< connection: close"));

        const Outcome head = run(u"curl"_s, {u"-sI"_s, base + u"/abcd"_s});
        QVERIFY(head.out.startsWith("HTTP/1.1 200 OK"));
        QVERIFY(head.out.contains("content-length: 5")); // the full body's size

        // Without a handler every request is 404.
        l.server->handler = nullptr;
        // The body goes to /dev/null, which leaves only the status and content type printed by -w.
        const Outcome missing = run(u"curl"_s, {u"-s"_s, u"-o"_s, u"/dev/null"_s, u"-w"_s, u"%{http_code} %{content_type}"_s, base + u"/x"_s});
        QCOMPARE(missing.out, QByteArray("404 application/x-empty"));
    }

    void rawExchanges_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("expected");
        // The second request asks for close, which gives the end of connection that rawExchanges
        // demands; the first answer must still say keep-alive.
        QTest::newRow("two pipelined requests in order")
            << QByteArray("GET /1 HTTP/1.1\r\n\r\nGET /2 HTTP/1.1\r\nconnection: close\r\n\r\n")
            << answer("/1", true) + answer("/2", false);
        QTest::newRow("HEAD: the GET's head without a body")
            << QByteArray("HEAD /abc HTTP/1.1\r\nconnection: close\r\n\r\n") << answer("/abc", false, true);
        // Exactly 5 bytes are skipped. Had hello been left in the buffer, the next request would
        // start with the method helloGET.
        QTest::newRow("a body is read and dropped")
            << QByteArray("POST /p HTTP/1.1\r\ncontent-length: 5\r\n\r\nhelloGET /q HTTP/1.0\r\n\r\n")
            << answer("/p", true) + serializeResponse(Response{200, "text/plain", "/q", {}}, "HTTP/1.0", false, 15, false);
        // The chunked body is not decoded, so the server cannot tell where the next request
        // starts: it answers once and closes, and /after gets nothing.
        QTest::newRow("transfer-encoding answered, then closed")
            << QByteArray("POST /te HTTP/1.1\r\ntransfer-encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\nGET /after HTTP/1.1\r\n\r\n")
            << answer("/te", false);
        QTest::newRow("a malformed head: error, nothing else")
            << QByteArray("GET / HTTP/2.0\r\n\r\nGET /after HTTP/1.1\r\n\r\n")
            << QByteArray("HTTP/1.1 505 HTTP Version Not Supported\r\ncontent-length: 0\r\nconnection: close\r\n\r\n");
        QTest::newRow("a head too large")
            << QByteArray("GET / HTTP/1.1\r\nx-big: " + QByteArray(20000, 'a'))
            << QByteArray("HTTP/1.1 431 Request Header Fields Too Large\r\ncontent-length: 0\r\nconnection: close\r\n\r\n");
    }

    // Compares the whole stream, so a surplus answer fails as much as a missing one.
    void rawExchanges()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, expected);
        Listening l = listening();
        const Exchange exchange = rawExchange(l.port, request);
        QCOMPARE(exchange.data, expected);
        QVERIFY(exchange.eofMs >= 0);
    }

    void deferredAnswers()
    {
        Limits limits;
        // Short enough to test a late answer, but longer than the 100 ms pause in the first part,
        // which would otherwise lose its connection.
        limits.requestTimeoutMs = 300;
        Listening l = listening(limits);
        QList<QPair<QByteArray, Reply>> replies;
        // Takes precedence over echoPath, which listening() has set and which serves again once
        // this handler is cleared. The stored replies outlive the call and are answered by hand.
        l.server->asyncHandler = [&](const Request& request, Reply reply) { replies.append({request.path, reply}); };

        // The second pipelined request waits for the first answer.
        QProcess client;
        // Started directly and not through rawExchange, which returns only after the client has
        // ended: the replies must be sent while it still waits.
        client.start(u"/usr/bin/python3"_s, {dataFile(u"raw_client.py"_s), QString::number(l.port),
                                     QString::fromLatin1(QByteArray("GET /1 HTTP/1.1\r\n\r\nGET /2 HTTP/1.1\r\nconnection: close\r\n\r\n").toHex()),
                                     u"5"_s});
        QTRY_COMPARE(replies.size(), 1);
        // Gives a second request that was handed over too early the time to show up.
        QTest::qWait(100);
        QCOMPARE(replies.size(), 1);
        replies[0].second.send(Response{200, "text/plain", "/1", {}});
        replies[0].second.send(Response{500, {}, {}, {}}); // one-shot: the copy's second send does nothing
        QTRY_COMPARE(replies.size(), 2);
        QCOMPARE(replies[1].first, QByteArray("/2"));
        replies[1].second.send(Response{200, "text/plain", "/2", {}});
        QTRY_VERIFY(client.state() == QProcess::NotRunning);
        QByteArray data;
        for (const QByteArray& line : client.readAllStandardOutput().split('\n'))
            if (line.startsWith("DATA"))
                data += QByteArray::fromHex(line.split(' ').value(2));
        QCOMPARE(data, answer("/1", true) + answer("/2", false));

        // Not given within the request time-out: the connection closes without an answer.
        replies.clear();
        // Nobody answers, so the connection ends after about 300 ms; 250 leaves room for timer
        // tolerance. Unlike an unfinished request, which gets a 408, this one closes silently.
        const Exchange late = rawExchange(l.port, "GET /late HTTP/1.1\r\n\r\n");
        QCOMPARE(replies.size(), 1);
        QVERIFY(late.data.isEmpty());
        QVERIFY2(late.eofMs >= 250 && late.eofMs < 3000, QByteArray::number(late.eofMs).constData());
        QTRY_COMPARE(l.server->connectionCount(), 0);
        replies[0].second.send(Response{200, {}, "too late", {}}); // the socket is gone: nothing

        // Given after the client left: nothing, and the server goes on serving.
        l.server->limits.requestTimeoutMs = 30000;
        replies.clear();
        // The client leaves after 0.2 s. With the time-out now at 30 s, the connection count can
        // reach 0 in time only because the server noticed the client leaving.
        const Exchange gone = rawExchange(l.port, "GET /gone HTTP/1.1\r\n\r\n", 0.2);
        QVERIFY(gone.timedOut);
        QTRY_COMPARE(l.server->connectionCount(), 0);
        QCOMPARE(replies.size(), 1);
        replies[0].second.send(Response{200, {}, "nobody", {}});
        l.server->asyncHandler = nullptr;
        QCOMPARE(rawExchange(l.port, "GET /next HTTP/1.0\r\n\r\n").data.startsWith("HTTP/1.0 200 OK"), true);
    }

    void timeOuts()
    {
        Limits limits;
        limits.requestTimeoutMs = 100;
        limits.keepAliveSeconds = 1;
        Listening l = listening(limits);

        // Half a head: 408 after the request time-out, closed 250 ms later.
        const Exchange half = rawExchange(l.port, "GET / HT");
        QCOMPARE(half.data, QByteArray("HTTP/1.1 408 Request Timeout\r\ncontent-length: 0\r\nconnection: close\r\n\r\n"));
        // The lower bounds sit a little under the nominal 100 ms and 250 ms to allow for timer
        // tolerance.
        QVERIFY2(half.dataMs.value(0) >= 90, QByteArray::number(half.dataMs.value(0)).constData());
        QVERIFY2(half.eofMs - half.dataMs.value(0) >= 200, QByteArray::number(half.eofMs).constData());

        // The deadline covers the whole request: a body that never comes.
        const Exchange body = rawExchange(l.port, "POST / HTTP/1.1\r\ncontent-length: 10\r\n\r\nabc");
        QVERIFY(body.data.startsWith("HTTP/1.1 408 "));

        // An idle kept-alive connection closes without an answer.
        const Exchange idle = rawExchange(l.port, "GET /a HTTP/1.1\r\n\r\n");
        // Not built with answer(), because the keep-alive header must name this server's 1 second.
        QCOMPARE(idle.data, serializeResponse(Response{200, "text/plain", "/a", {}}, "HTTP/1.1", true, 1, false));
        QVERIFY2(idle.eofMs >= 900 && idle.eofMs < 5000, QByteArray::number(idle.eofMs).constData());
        // A connection that sends nothing falls under the idle time of 1 s and not under the 100
        // ms for requests, hence no 408.
        const Exchange silent = rawExchange(l.port, {});
        QVERIFY(silent.data.isEmpty());
        QVERIFY(silent.eofMs >= 900);
    }

    void slowSenderStillParsed()
    {
        // Byte by byte: the head completes on its last line feed and is answered.
        Listening l = listening();
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, l.port);
        QVERIFY(client.waitForConnected(5000));
        const QByteArray request = "GET /slow HTTP/1.1\r\nhost: phone\r\nconnection: close\r\n\r\n";
        for (char c : request) {
            // write() only buffers; flush and the 1 ms pause push the byte out and let the server
            // read it, so the parser meets many unfinished heads. TCP may still join a few bytes.
            client.write(&c, 1);
            client.flush();
            QTest::qWait(1);
        }
        QByteArray got;
        // Each retry appends what has arrived and then compares the total. The inner parentheses
        // keep the comma from splitting the macro's argument.
        QTRY_VERIFY((got += client.readAll(), got == answer("/slow", false)));
    }

    void connectionLimits()
    {
        Listening l = listening();
        // Keeps the sockets open for the whole test. The pointers connectFrom returns stay valid
        // when the vector grows, since only the unique_ptrs move.
        std::vector<std::unique_ptr<QTcpSocket>> clients;
        auto connectFrom = [&](const QString& address) {
            auto socket = std::make_unique<QTcpSocket>();
            // Binding chooses the source address by which the server counts. Linux accepts the
            // whole 127 range on loopback without setup.
            socket->bind(QHostAddress(address), 0);
            socket->connectToHost(QHostAddress::LocalHost, l.port);
            clients.push_back(std::move(socket));
            return clients.back().get();
        };

        // Sixteen from one address; the seventeenth is aborted, another address gets in.
        for (int i = 0; i < 16; ++i)
            connectFrom(u"127.0.0.1"_s);
        QTRY_COMPARE(l.server->connectionCount(), 16);
        QTcpSocket* seventeenth = connectFrom(u"127.0.0.1"_s);
        QTRY_COMPARE(seventeenth->state(), QAbstractSocket::UnconnectedState);
        QTcpSocket* other = connectFrom(u"127.0.0.2"_s);
        QTRY_COMPARE(l.server->connectionCount(), 17);
        QCOMPARE(other->state(), QAbstractSocket::ConnectedState);

        // 128 from eight addresses fill the table; the 129th is aborted.
        for (int a = 2; a <= 8; ++a)
            for (int i = a == 2 ? 1 : 0; i < 16; ++i)
                connectFrom(u"127.0.0.%1"_s.arg(a));
        // 16 from the first address, 1 + 15 from the second and 6 times 16 from the third to the
        // eighth make 128; the inner loop starts at 1 for the second because other is already
        // open.
        QTRY_COMPARE_WITH_TIMEOUT(l.server->connectionCount(), 128, 20000);
        // An address with no connection yet, so only the total can be the reason for the refusal.
        QTcpSocket* last = connectFrom(u"127.0.0.9"_s);
        QTRY_COMPARE(last->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(l.server->connectionCount(), 128);

        // Closing the server drops every connection.
        l.server->close();
        // The count drops at once, while the clients learn of it through the event loop, hence the
        // retrying check that follows.
        QCOMPARE(l.server->connectionCount(), 0);
        QTRY_COMPARE(clients.front()->state(), QAbstractSocket::UnconnectedState);
    }

    void pipelineFloodKeepsMemoryFlat()
    {
        Limits limits;
        limits.requestTimeoutMs = 1500;
        Listening l = listening(limits);
        QTcpSocket* served = nullptr;
        // The flooding client is a separate process, so its memory is not part of these figures.
        const qint64 before = residentBytes();
        qint64 peak = before, heldPeak = 0, settled = 0, settledPeak = 0;
        QProcess client;
        client.start(u"/usr/bin/python3"_s, {dataFile(u"raw_client.py"_s), u"flood"_s, QString::number(l.port), u"10000"_s, u"2.5"_s});
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 2000) {
            QTest::qWait(20);
            const qint64 resident = residentBytes();
            peak = std::max(peak, resident);
            // Once the answers stopped at the limit, nothing more accumulates.
            if (clock.elapsed() >= 1000) {
                if (!settled)
                    settled = resident;
                settledPeak = std::max(settledPeak, resident);
            }
            // The server is the parent of the sockets it serves, which is how the test finds them.
            // served is later only tested for null, since the socket may be gone by then.
            const auto sockets = l.server->findChildren<QTcpSocket*>();
            for (QTcpSocket* socket : sockets) {
                served = socket;
                heldPeak = std::max(heldPeak, socket->bytesToWrite() + socket->bytesAvailable());
            }
        }
        // Without this, a client that never connected would pass the memory checks with a peak of
        // 0.
        QVERIFY(served);
        // What the server holds for the connection: at most the unsent answers past the
        // limit plus one more, and a capped read buffer.
        QVERIFY2(heldPeak <= limits.maxPendingOutputBytes + 8192 + limits.readBufferBytes(),
                 QByteArray::number(heldPeak).constData());
        QVERIFY2(settledPeak - settled < 2 * 1024 * 1024, QByteArray::number(settledPeak - settled).constData());
        // The answers that passed into the kernel's socket buffers before the stop were made
        // and freed; ASan's quarantine keeps such freed memory resident, hence its own bound.
        QVERIFY2(peak - before < kFloodGrowthBound, QByteArray::number(peak - before).constData());
        // Blocked past the request time-out: the connection is aborted.
        QTRY_COMPARE_WITH_TIMEOUT(l.server->connectionCount(), 0, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(client.state() == QProcess::NotRunning, 10000);
        // And the server still serves.
        QVERIFY(rawExchange(l.port, "GET /ok HTTP/1.0\r\n\r\n").data.startsWith("HTTP/1.0 200 OK"));
    }

    void upgradeHandOver()
    {
        Listening l = listening();
        QWebSocketServer webSockets(u"test"_s, QWebSocketServer::NonSecureMode);
        QByteArray unread;
        l.server->upgradeHandler = [&](QTcpSocket* socket) {
            QVERIFY(!socket->parent());
            // peek leaves the bytes in the socket: QWebSocketServer reads the upgrade request
            // itself to do the handshake and would wait in vain had they been consumed.
            unread = socket->peek(socket->bytesAvailable());
            webSockets.handleConnection(socket);
        };
        connect(&webSockets, &QWebSocketServer::newConnection, this, [&] {
            QWebSocket* socket = webSockets.nextPendingConnection();
            connect(socket, &QWebSocket::textMessageReceived, socket,
                    [socket](const QString& text) { socket->sendTextMessage(text + u" back"_s); });
            connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        });

        // The mixed case and the list in Connection check that an upgrade is recognised by its
        // tokens and not by comparing whole values.
        const QByteArray upgrade = "GET /remote HTTP/1.1\r\nHost: x\r\nConnection: keep-alive, UpGrade\r\n"
                                   "Upgrade: WebSocket\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                   "Sec-WebSocket-Version: 13\r\n\r\n";
        // Nothing here closes the web socket after the 101, so the client is given a wait of only
        // one second.
        const Exchange raw = rawExchange(l.port, upgrade, 1);
        QCOMPARE(unread, upgrade); // every byte still unread
        QVERIFY2(raw.data.startsWith("HTTP/1.1 101"), raw.data.constData());
        QCOMPARE(l.server->connectionCount(), 0);

        const Outcome ws = run(u"/usr/bin/python3"_s, {dataFile(u"ws_client.py"_s), QString::number(l.port)});
        QVERIFY2(ws.exitCode == 0, ws.err.constData());
        QCOMPARE(ws.out.trimmed(), QByteArray("hello back"));

        // Without an upgrade handler the request is served like any other.
        l.server->upgradeHandler = nullptr;
        // The same bytes now get an ordinary keep-alive answer; the added request asks for close
        // so that the client can end early.
        QVERIFY(rawExchange(l.port, upgrade + "GET /x HTTP/1.1\r\nconnection: close\r\n\r\n")
                    .data.startsWith(answer("/remote", true)));
    }
};

// Runs on a QCoreApplication, which supplies the event loop without needing a display.
QTEST_GUILESS_MAIN(TestHttpServer)
#include "tst_httpserver.moc"
