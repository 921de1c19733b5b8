/*
 * Follows the WebSocket frame structure by peeking at the socket, so the bytes stay there for the
 * real reader. On each arrival beforeRead scans what is new, the WebSocket layer reads, and
 * afterRead corrects the count of scanned bytes still buffered. The scan alternates between
 * collecting a header and skipping its payload, and both states carry over between reads. The
 * first fault ends the watch.
 */
#include "remote/ClientFrameWatch.h"

#include <QTcpSocket>
#include <QtEndian>

#include <algorithm>

namespace ryx {

namespace {

constexpr quint8 kMaskBit = 0x80;
constexpr int kOpcodePing = 0x9;

// The length of a frame header whose first two bytes are `head`: 2, plus the extended
// length, plus the mask.
int headerLength(const QByteArray& head)
{
    const int length7 = quint8(head.at(1)) & 0x7F;
    const int extended = length7 == 126 ? 2 : length7 == 127 ? 8 : 0;
    return 2 + extended + ((quint8(head.at(1)) & kMaskBit) ? 4 : 0);
}

// Needs the complete header, as the extended length is read from byte 2 on in network order: 0x01
// 0x00 means 256.
quint64 payloadLength(const QByteArray& header)
{
    const int length7 = quint8(header.at(1)) & 0x7F;
    if (length7 == 126)
        return qFromBigEndian<quint16>(header.constData() + 2);
    if (length7 == 127)
        return qFromBigEndian<quint64>(header.constData() + 2);
    return quint64(length7);
}

} // namespace

ClientFrameWatch::ClientFrameWatch(QTcpSocket* socket, const Limits& limits)
    : QObject(socket)
    , m_socket(socket)
    , m_limits(limits)
{
    connect(socket, &QTcpSocket::readyRead, this, &ClientFrameWatch::beforeRead);
}

void ClientFrameWatch::arm(std::function<void(Fault)> onFault)
{
    // Stored before the check below, which may already report a fault.
    m_onFault = std::move(onFault);
    m_armed = true;
    connect(m_socket, &QTcpSocket::readyRead, this, &ClientFrameWatch::afterRead);
    if (m_socket->bytesAvailable() > 0)
        fault(Fault::Protocol);
}

void ClientFrameWatch::beforeRead()
{
    if (!m_armed || m_done)
        return;
    const qint64 available = m_socket->bytesAvailable();
    if (available > m_scanned && scan(m_scanned, available))
        m_scanned = available;
}

// With 100 bytes scanned and 30 left unread, the count becomes 30; if 50 more arrive, the next
// scan covers indexes 30 to 79.
void ClientFrameWatch::afterRead()
{
    if (!m_armed || m_done)
        return;
    // The WebSocket layer reads from the front; whatever it left was scanned already.
    m_scanned = std::min(m_scanned, m_socket->bytesAvailable());
    if (m_socket->bytesToWrite() > m_limits.maxUnsentBytes)
        fault(Fault::Unsent);
}

bool ClientFrameWatch::scan(qint64 from, qint64 available)
{
    qint64 at = from;
    while (true) {
        if (m_payloadLeft > 0) {
            if (at >= available)
                break;
            // The minimum is taken unsigned, so a huge announced length cannot turn negative.
            const qint64 step = qint64(std::min<quint64>(m_payloadLeft, quint64(available - at)));
            m_payloadLeft -= quint64(step);
            at += step;
            continue;
        }
        // A header is at most 14 bytes; the bytes of one split across reads are kept here,
        // since the WebSocket layer may read them before the rest arrives.
        const int wanted = m_header.size() < 2 ? 2 : headerLength(m_header);
        if (m_header.size() < wanted) {
            if (at >= available)
                break;
            const qint64 take = std::min<qint64>(wanted - m_header.size(), available - at);
            // peek() starts at the front of the buffer, so the bytes before `at` are cut off
            // again.
            m_header += m_socket->peek(at + take).sliced(at);
            at += take;
            continue;
        }
        if (!(quint8(m_header.at(1)) & kMaskBit)) {
            fault(Fault::Protocol);
            return false;
        }
        if ((quint8(m_header.at(0)) & 0x0F) == kOpcodePing) {
            if (!m_pingWindow.isValid() || m_pingWindow.elapsed() >= 1000) {
                m_pingWindow.start();
                m_pingsInWindow = 0;
            }
            // Pings are counted in windows of at least one second, each opened by a ping; with a
            // limit of 10 the eleventh in a window is a fault.
            if (++m_pingsInWindow > m_limits.maxPingsPerSecond) {
                fault(Fault::PingFlood);
                return false;
            }
        }
        m_payloadLeft = payloadLength(m_header);
        m_header.clear();
    }
    return true;
}

void ClientFrameWatch::fault(Fault which)
{
    if (m_done)
        return;
    // Set before the callback, so a fault raised from within it is not reported again.
    m_done = true;
    if (m_onFault)
        m_onFault(which);
}

} // namespace ryx
