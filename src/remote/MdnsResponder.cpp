/*
 * Announces one service over multicast DNS by writing a hand-built answer packet to a UDP socket.
 * The start call, the timer and incoming queries all end in announce, which drops a send that
 * comes too soon after the last one. Incoming datagrams pass from onDatagrams through
 * handleDatagram to namesService, which parses them and compares the names asked for. The packet
 * is built anew for each send, so a changed local address appears in the next one. Start must come
 * first, since without a socket announce does nothing.
 */
#include "remote/MdnsResponder.h"

#include "remote/MdnsMessage.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr quint16 kTypePtr = 12;
constexpr quint16 kTypeSrv = 33;
constexpr quint16 kTypeTxt = 16;
constexpr quint16 kTypeA = 1;
constexpr quint16 kClassShared = 0x0001;
constexpr quint16 kClassUnique = 0x8001; // IN with the cache-flush bit

const QList<QByteArray>& serviceType()
{
    static const QList<QByteArray> name{"_ryxremote", "_tcp", "local"};
    return name;
}

const QList<QByteArray>& hostName()
{
    static const QList<QByteArray> name{"ryx-windows", "local"};
    return name;
}

void put16(QByteArray& out, quint16 value)
{
    out.append(char(value >> 8)).append(char(value & 0xFF));
}

void put32(QByteArray& out, quint32 value)
{
    put16(out, quint16(value >> 16));
    put16(out, quint16(value & 0xFFFF));
}

// A name is a run of length-prefixed labels closed by a zero byte: "_tcp", "local" becomes 4 _tcp
// 5 local 0. Labels must stay within 63 bytes, because the top two bits of the length byte mark a
// pointer.
void putName(QByteArray& out, const QList<QByteArray>& labels)
{
    for (const QByteArray& label : labels)
        out.append(char(label.size())).append(label);
    out.append('\0');
}

// The length field has 16 bits, so data must stay below 65536 bytes.
void putRecord(QByteArray& out, const QList<QByteArray>& name, quint16 type, quint16 klass, const QByteArray& data)
{
    putName(out, name);
    put16(out, type);
    put16(out, klass);
    put32(out, MdnsResponder::kTtlSeconds);
    put16(out, quint16(data.size()));
    out.append(data);
}

QList<QByteArray> instanceNameOf(const QByteArray& label)
{
    return QList<QByteArray>{label} + serviceType();
}

// A steady clock shared by every responder that brings none of its own.
qint64 steadyMs()
{
    // The timer starts on the first call, so the values only make sense as differences.
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

} // namespace

MdnsResponder::MdnsResponder(QObject* parent)
    : MdnsResponder(MdnsResponderSettings(), parent)
{
}

MdnsResponder::MdnsResponder(MdnsResponderSettings settings, QObject* parent)
    : QObject(parent)
    , settings_(std::move(settings))
{
}

MdnsResponder::~MdnsResponder()
{
    stop();
}

QByteArray MdnsResponder::hostDomainName()
{
    return hostName().join('.');
}

QByteArray MdnsResponder::instanceLabelFor(const QString& instanceName)
{
    QByteArray label = instanceName.toUtf8();
    if (label.size() > kMdnsMaxLabel) {
        // label[cut] is the first byte to be dropped. While it is a UTF-8 continuation byte, the
        // cut would split a character, so it moves back. With 62 ASCII letters and then a two-byte
        // "é", byte 63 is a continuation and byte 62 is not, so 62 bytes remain and the "é" goes
        // whole.
        qsizetype cut = kMdnsMaxLabel;
        while (cut > 0 && (quint8(label[cut]) & 0xC0) == 0x80)
            --cut;
        label.truncate(cut);
    }
    return label;
}

QByteArray MdnsResponder::buildAnswer(const QByteArray& instanceLabel, quint16 port, const QHostAddress& address)
{
    const QList<QByteArray> instance = instanceNameOf(instanceLabel);
    QByteArray packet;
    put16(packet, 0);      // transaction id
    put16(packet, 0x8400); // response, authoritative
    put16(packet, 0);      // questions
    // Must match the number of putRecord calls below, or a receiver misreads the packet.
    put16(packet, 4);      // answers
    put16(packet, 0);
    put16(packet, 0);

    QByteArray ptr;
    putName(ptr, instance);
    // Shared, without the cache-flush bit: other machines may offer the same service type, and the
    // bit would tell receivers to drop their PTR records.
    putRecord(packet, serviceType(), kTypePtr, kClassShared, ptr);

    QByteArray srv;
    put16(srv, 0); // priority
    put16(srv, 0); // weight
    put16(srv, port);
    putName(srv, hostName());
    putRecord(packet, instance, kTypeSrv, kClassUnique, srv);

    const QByteArray txtEntry = "protocol=2";
    // TXT data is itself a series of length-prefixed strings, here one byte of value 10 and then
    // the ten characters.
    putRecord(packet, instance, kTypeTxt, kClassUnique, char(txtEntry.size()) + txtEntry);

    QByteArray a;
    put32(a, address.toIPv4Address());
    putRecord(packet, hostName(), kTypeA, kClassUnique, a);
    return packet;
}

QHostAddress MdnsResponder::announcedAddress()
{
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    for (const QHostAddress& address : addresses) {
        if (address.isLoopback() || address.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        if (address.toString().startsWith("169.254"_L1))
            continue;
        return address;
    }
    return QHostAddress(QHostAddress::LocalHost);
}

bool MdnsResponder::start(const QString& instanceName, quint16 port)
{
    // Label and port must be set before the announce call at the end, which puts both into the
    // packet.
    instanceLabel_ = instanceLabelFor(instanceName);
    port_ = port;
    socket_ = new QUdpSocket(this);
    // Shared, so other mDNS software on this machine keeps the port too.
    listening_ = socket_->bind(QHostAddress::AnyIPv4, settings_.listenPort,
                               QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
    if (listening_) {
        if (!settings_.group.isNull()) {
            const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
            for (const QNetworkInterface& interface : interfaces) {
                const auto flags = interface.flags();
                // Joined on each running interface, since a join without one leaves the choice to
                // the system and could miss the phone's network. Interfaces that come up later are
                // not joined until the next start.
                if (flags.testFlag(QNetworkInterface::IsRunning) && flags.testFlag(QNetworkInterface::CanMulticast))
                    socket_->joinMulticastGroup(settings_.group, interface);
            }
        }
        connect(socket_, &QUdpSocket::readyRead, this, &MdnsResponder::onDatagrams);
    } else {
        // The port is held exclusively elsewhere: keep announcing from any port, hearing
        // no queries.
        delete socket_;
        socket_ = new QUdpSocket(this);
        socket_->bind(QHostAddress::AnyIPv4, 0);
    }
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &MdnsResponder::announce);
    timer_->start(settings_.announcePeriodMs);
    // Still subject to the least gap: lastSentMs_ outlives stop, so after a quick restart the
    // first packet waits for a later tick or query.
    announce();
    return true;
}

void MdnsResponder::stop()
{
    // May be called repeatedly or before start, as both pointers are then null. deleteLater lets a
    // socket or timer whose signal is being handled finish first.
    if (timer_) {
        timer_->stop();
        timer_->deleteLater();
    }
    if (socket_) {
        socket_->disconnect(this);
        socket_->deleteLater();
    }
    timer_ = nullptr;
    socket_ = nullptr;
    listening_ = false;
}

bool MdnsResponder::listensForQueries() const
{
    return socket_ && listening_;
}

qint64 MdnsResponder::nowMs() const
{
    return settings_.clockMs ? settings_.clockMs() : steadyMs();
}

bool MdnsResponder::announce()
{
    if (!socket_)
        return false;
    const qint64 now = nowMs();
    // With a gap of 1000, after a send at 5000 a query at 5400 is dropped and one at 6000 is
    // answered. The very first send has no earlier time to wait for.
    if (lastSentMs_ && now - *lastSentMs_ < settings_.minimumGapMs)
        return false;
    // Noted before the write, so a failed send uses up the gap as well.
    lastSentMs_ = now;
    // A failed send is left to the next tick.
    socket_->writeDatagram(buildAnswer(instanceLabel_, port_, announcedAddress()), settings_.destination,
                           settings_.destinationPort);
    return true;
}

bool MdnsResponder::namesService(QByteArrayView datagram) const
{
    const std::optional<MdnsMessage> message = parseMdnsMessage(datagram);
    // Responses are ignored, among them this class's own packets (flags 0x8400) when multicast
    // brings them back. Opcode 0 is the standard query.
    if (!message || message->isResponse() || message->opcode() != 0)
        return false;
    const QList<QByteArray> instance = instanceNameOf(instanceLabel_);
    // One matching question is enough, and only its name is compared, not its type or class.
    return std::any_of(message->questions.cbegin(), message->questions.cend(), [&](const MdnsMessage::Question& q) {
        return sameMdnsName(q.labels, serviceType()) || sameMdnsName(q.labels, instance);
    });
}

bool MdnsResponder::handleDatagram(QByteArrayView datagram)
{
    return namesService(datagram) && announce();
}

void MdnsResponder::onDatagrams()
{
    // Drains the queue, because readyRead is not emitted again for datagrams left waiting. socket_
    // is tested each round since handling a datagram could lead to stop.
    while (socket_ && socket_->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket_->receiveDatagram();
        handleDatagram(datagram.data());
    }
}

} // namespace ryx
