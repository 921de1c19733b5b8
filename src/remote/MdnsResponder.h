#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QTimer;
class QUdpSocket;

namespace ryx {

// Where and how often the responder speaks. The defaults are the mDNS ones; tests shorten
// the periods, bring their own clock and send to a unicast loopback listener instead.
struct MdnsResponderSettings {
    QHostAddress group{QStringLiteral("224.0.0.251")}; // joined for queries; null joins nothing
    quint16 listenPort = 5353;
    QHostAddress destination{QStringLiteral("224.0.0.251")};
    quint16 destinationPort = 5353;
    int announcePeriodMs = 30000;
    int minimumGapMs = 1000;
    std::function<qint64()> clockMs; // monotonic milliseconds; empty uses a steady timer
};

// Advertises the remote server as one service instance of "_ryxremote._tcp.local": one
// fixed four-record packet (PTR, SRV, TXT, A) when started, every announcement period and
// on a query that names the service, never twice within the least gap. Multicast only,
// no cache, nothing sent on stop. GUI thread only.
class MdnsResponder : public QObject {
    Q_OBJECT

public:
    static constexpr quint32 kTtlSeconds = 120;

    explicit MdnsResponder(QObject* parent = nullptr);
    explicit MdnsResponder(MdnsResponderSettings settings, QObject* parent = nullptr);
    ~MdnsResponder() override;

    // Instance names longer than a DNS label are cut to 63 bytes at a character boundary.
    bool start(const QString& instanceName, quint16 port);
    void stop();

    // The answer packet for an instance, a port and the address of the A record.
    static QByteArray buildAnswer(const QByteArray& instanceLabel, quint16 port, const QHostAddress& address);
    // The first IPv4 address of this machine that is neither loopback nor link-local,
    // else 127.0.0.1.
    static QHostAddress announcedAddress();
    static QByteArray instanceLabelFor(const QString& instanceName);
    // The host name the SRV record points at, as dotted text ("ryx-windows.local").
    static QByteArray hostDomainName();

    // One received datagram: announces when it is a well-formed query naming the service
    // type or this instance. True when a packet went out.
    bool handleDatagram(QByteArrayView datagram);
    // Sends the answer unless the last packet went out less than the least gap ago. True
    // when a packet went out.
    bool announce();

    // Whether the socket hears queries (false after falling back to a free port).
    bool listensForQueries() const;

private:
    void onDatagrams();
    qint64 nowMs() const;
    bool namesService(QByteArrayView datagram) const;

    MdnsResponderSettings settings_;
    QPointer<QUdpSocket> socket_;
    QPointer<QTimer> timer_;
    QByteArray instanceLabel_;
    quint16 port_ = 7001;
    std::optional<qint64> lastSentMs_;
    bool listening_ = false;
};

} // namespace ryx
