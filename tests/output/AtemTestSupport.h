#pragma once

// A stand-in switcher on a loopback port and the packets and settings the switcher tests share.
#include "model/service/Cue.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QSettings>
#include <QTest>
#include <QUdpSocket>
#include <QVariant>

#include <utility>

namespace atemtest {

using namespace Qt::StringLiterals;
using ryx::AtemTrigger;
using ryx::Cue;

inline QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A 12-byte header from the switcher: first byte, session id, packet id.
inline QByteArray header(quint8 flags, quint16 session, quint16 packetId, int length = 12)
{
    QByteArray bytes(length, '\0');
    bytes[0] = char(flags);
    bytes[1] = char(length & 0xFF);
    if (length >= 4) {
        bytes[2] = char(session >> 8);
        bytes[3] = char(session & 0xFF);
    }
    if (length >= 12) {
        bytes[10] = char(packetId >> 8);
        bytes[11] = char(packetId & 0xFF);
    }
    return bytes;
}

inline const QByteArray kHello = hex("10 0C 00 00 00 00 00 00 00 00 00 00");

// A switcher that speaks the client's subset: it records what arrives and answers the
// last sender.
class FakeSwitcher {
public:
    // On a port of its own, or on the one given (0: any).
    explicit FakeSwitcher(quint16 port = 0) { bound_ = socket_.bind(QHostAddress::LocalHost, port); }

    bool isBound() const { return bound_; }
    quint16 port() const { return socket_.localPort(); }

    // Collects until `count` datagrams have arrived in all, or five seconds pass.
    bool waitFor(qsizetype count)
    {
        return QTest::qWaitFor(
            [&] {
                collect();
                return received_.size() >= count;
            },
            5000);
    }
    QByteArray next()
    {
        if (!waitFor(1))
            return {};
        return received_.takeFirst();
    }
    // Everything received so far, without waiting.
    QList<QByteArray> take()
    {
        collect();
        return std::exchange(received_, {});
    }
    void send(const QByteArray& datagram) { socket_.writeDatagram(datagram, peer_, peerPort_); }
    void send(const char* data, qint64 size) { socket_.writeDatagram(data, size, peer_, peerPort_); }

private:
    void collect()
    {
        while (socket_.hasPendingDatagrams()) {
            QByteArray datagram(qMax<qint64>(socket_.pendingDatagramSize(), 0), Qt::Uninitialized);
            const qint64 got = socket_.readDatagram(datagram.data(), datagram.size(), &peer_, &peerPort_);
            if (got < 0)
                break;
            datagram.truncate(got);
            received_.append(datagram);
        }
    }

    QUdpSocket socket_;
    bool bound_ = false;
    QHostAddress peer_;
    quint16 peerPort_ = 0;
    QList<QByteArray> received_;
};

// A loopback port nothing listens on.
inline quint16 closedPort()
{
    QUdpSocket probe;
    if (!probe.bind(QHostAddress::LocalHost, 0))
        return 0;
    return probe.localPort();
}

inline Cue switcherCue(const QString& title, int input, int macro = -1)
{
    Cue cue;
    cue.title = title;
    cue.atemTrigger = AtemTrigger{input, macro};
    return cue;
}

inline void writeSettings(bool enabled, const QVariant& host, const QVariant& port)
{
    QSettings settings;
    settings.setValue(u"atemEnabled"_s, enabled);
    settings.setValue(u"atemHost"_s, host);
    settings.setValue(u"atemPort"_s, port);
}

} // namespace atemtest
