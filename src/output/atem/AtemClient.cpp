/*
 * Runs the session on one UDP socket, driven by Qt signals: connectTo opens the socket, its
 * connected signal sends the hello, and each reply goes through readAtemReply, which returns the
 * session id to keep. The first non-zero id stops the reply timer and makes the session Connected.
 * Status changes all pass through setStatus, which emits only when the value differs.
 */
#include "output/atem/AtemClient.h"

#include "output/atem/AtemPackets.h"

#include <QPointer>
#include <QUdpSocket>

namespace ryx {

AtemClient::AtemClient(QObject* parent)
    : QObject(parent)
{
    replyTimer_.setSingleShot(true);
    replyTimer_.setInterval(kReplyTimeoutMs);
    // Only the status changes on a timeout; the socket stays open, which is what lets a late reply
    // still reach readReplies.
    connect(&replyTimer_, &QTimer::timeout, this, [this] {
        if (status_ == Connecting)
            setStatus(SocketError);
    });
}

void AtemClient::connectTo(const QString& host, quint16 port)
{
    dropSocket();
    setStatus(Disconnected);
    host_ = host;
    port_ = port;
    sessionId_ = 0;
    packetId_ = 0;

    socket_ = new QUdpSocket(this);
    connect(socket_, &QUdpSocket::readyRead, this, &AtemClient::readReplies);
    connect(socket_, &QUdpSocket::errorOccurred, this, [this] {
        replyTimer_.stop();
        setStatus(SocketError);
    });
    // A host name is looked up first; the hello can only leave once the socket has its peer.
    connect(socket_, &QUdpSocket::connected, this, &AtemClient::sendHello);
    // Set before connectToHost so that an error raised during that call is not overwritten by
    // Connecting.
    setStatus(Connecting);
    replyTimer_.start();
    socket_->connectToHost(host_, port_, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void AtemClient::close()
{
    dropSocket();
    setStatus(Disconnected);
}

bool AtemClient::cutToInput(int input)
{
    if (status_ != Connected || !socket_)
        return false;
    // The first cut of a session carries packet id 1; after 65535 the id wraps to 0.
    ++packetId_;
    const AtemCutPacket packet = atemCutPacket(sessionId_, packetId_, input);
    return socket_->write(packet.data(), packet.size()) == qint64(packet.size());
}

void AtemClient::dropSocket()
{
    replyTimer_.stop();
    if (!socket_)
        return;
    // deleteLater leaves the old socket alive for a while, so it is disconnected first or its
    // errors could still change the new session's status.
    socket_->disconnect(this);
    socket_->deleteLater();
    socket_ = nullptr;
}

void AtemClient::sendHello()
{
    if (!socket_)
        return;
    const AtemHeaderPacket hello = atemHelloPacket();
    socket_->write(hello.data(), hello.size());
}

void AtemClient::readReplies()
{
    // A receiver of statusChanged may start another session; this socket is then done.
    const QPointer<QUdpSocket> socket = socket_;
    while (socket && socket == socket_ && socket->hasPendingDatagrams()) {
        readBuffer_.resize(qMax<qint64>(socket->pendingDatagramSize(), 0));
        const qint64 got = socket->readDatagram(readBuffer_.data(), readBuffer_.size());
        if (got < 0)
            break;
        const AtemReply reply = readAtemReply(sessionId_, QByteArrayView(readBuffer_.constData(), got));
        sessionId_ = reply.sessionId;
        if (reply.acknowledge) {
            const AtemHeaderPacket ack = atemAckPacket(sessionId_, reply.packetId);
            socket->write(ack.data(), ack.size());
        }
        if (sessionId_ != 0 && status_ != Connected) {
            replyTimer_.stop();
            // Comes after the acknowledgement, since a receiver may drop this socket.
            setStatus(Connected);
        }
    }
}

void AtemClient::setStatus(int status)
{
    if (status_ == status)
        return;
    status_ = status;
    emit statusChanged(status);
}

} // namespace ryx
