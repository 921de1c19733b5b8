#pragma once

// A raw WebSocket client for the remote tests: handshakes with chosen headers, frames a
// well-behaved client never sends, and a phone that never reads.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpSocket>
#include <QTest>

namespace remotetest {

// A raw client, for handshakes with chosen headers and phones that misbehave.
struct RawPhone {
    QTcpSocket socket;
    QByteArray head;

    // The handshake's status, or -1 when the connection ended without an answer.
    // keepReading: collect what arrives as it arrives (a reset from the server can discard
    // data not yet read); off for a phone that never reads. early: sent right behind the
    // request, before the answer, which a client must not do.
    int handshake(const QHostAddress& from, quint16 port, const QList<QByteArray>& extraHeaders,
                  const QByteArray& host = {}, bool keepReading = true, const QByteArray& early = {})
    {
        socket.bind(from);
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!socket.waitForConnected(3000))
            return -1;
        QByteArray request = "GET / HTTP/1.1\r\nHost: " + (host.isEmpty() ? "127.0.0.1:" + QByteArray::number(port) : host)
                             + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n";
        for (const QByteArray& header : extraHeaders)
            request += header + "\r\n";
        socket.write(request + "\r\n" + early);
        QByteArray got;
        QTest::qWaitFor([&] {
            got += socket.readAll();
            return got.contains("\r\n\r\n") || socket.state() != QAbstractSocket::ConnectedState;
        }, 5000);
        const qsizetype end = got.indexOf("\r\n\r\n");
        if (end < 0)
            return -1;
        head = got.left(end);
        rest = got.mid(end + 4);
        if (keepReading)
            QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this] { rest += socket.readAll(); });
        return head.mid(9, 3).toInt();
    }

    // Close codes of the unmasked close frames the server sent so far.
    QList<int> closeCodes()
    {
        if (socket.isOpen())
            rest += socket.readAll();
        QList<int> codes;
        qsizetype at = 0;
        while (at + 2 <= rest.size()) {
            const int opcode = quint8(rest[at]) & 0x0F;
            qint64 length = quint8(rest[at + 1]) & 0x7F;
            qsizetype header = 2;
            if (length == 126) {
                if (at + 4 > rest.size())
                    break;
                length = (quint8(rest[at + 2]) << 8) | quint8(rest[at + 3]);
                header = 4;
            } else if (length == 127) {
                break; // the tests never read frames this large
            }
            if (at + header + length > rest.size())
                break;
            if (opcode == 0x8 && length >= 2)
                codes.append((quint8(rest[at + header]) << 8) | quint8(rest[at + header + 1]));
            at += header + length;
        }
        return codes;
    }

    QByteArray rest;
};

// One frame from a client, masked as a client must, or not.
inline QByteArray clientFrame(int opcode, const QByteArray& payload, bool masked = true)
{
    const char mask = masked ? char(0x80) : char(0);
    QByteArray frame;
    frame.append(char(0x80 | opcode));
    if (payload.size() < 126) {
        frame.append(char(mask | payload.size()));
    } else {
        frame.append(char(mask | 126));
        frame.append(char(payload.size() >> 8)).append(char(payload.size() & 0xFF));
    }
    if (masked)
        frame.append(QByteArray(4, '\0')); // a zero mask leaves the payload as it is
    return frame + payload;
}

} // namespace remotetest
