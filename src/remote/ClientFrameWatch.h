#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>

#include <functional>

class QTcpSocket;

namespace ryx {

// Reads along the frame headers a phone sends on an upgraded socket, for what the
// WebSocket layer lets through: frames without a mask (a client must mask every one),
// pings beyond a rate (each draws a pong that is written whether or not the phone reads),
// and output left unsent past a limit. A child of the raw socket, so it dies with it.
//
// It sees the bytes before the WebSocket layer reads them: created before the handshake
// is handed over, so its readyRead slot runs first, and armed once the WebSocket exists,
// so its second slot runs after that layer's and learns how much of the buffer is left.
class ClientFrameWatch : public QObject {
    Q_OBJECT

public:
    // Protocol: an unmasked frame, or data sent before the handshake was answered.
    enum class Fault { Protocol, PingFlood, Unsent };

    struct Limits {
        int maxPingsPerSecond = 10;
        qint64 maxUnsentBytes = 4 * 1024 * 1024;
    };

    ClientFrameWatch(QTcpSocket* socket, const Limits& limits);

    // Starts watching; `onFault` is called once, for the first fault. Bytes already waiting
    // were sent before the handshake was answered, which a client must not do (and which
    // the WebSocket layer may have read unseen).
    void arm(std::function<void(Fault)> onFault);

private:
    void beforeRead();
    void afterRead();
    // Scans the buffer from index `from` to `available`; false on a fault.
    bool scan(qint64 from, qint64 available);
    void fault(Fault which);

    QTcpSocket* m_socket = nullptr;
    Limits m_limits;
    std::function<void(Fault)> m_onFault;
    bool m_armed = false;
    bool m_done = false;
    // Bytes at the front of the socket's buffer already scanned.
    qint64 m_scanned = 0;
    // The frame header being collected, and the payload bytes still to pass over.
    QByteArray m_header;
    quint64 m_payloadLeft = 0;
    QElapsedTimer m_pingWindow;
    int m_pingsInWindow = 0;
};

} // namespace ryx
