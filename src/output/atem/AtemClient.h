#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class QUdpSocket;

namespace ryx {

// One UDP control session with a video switcher: a hello opens it, the switcher's first
// reply gives the session id, and program-input cuts are then sent once and forgotten.
// Datagrams that ask to be acknowledged are, so the switcher keeps the session.
// GUI thread only.
class AtemClient : public QObject {
    Q_OBJECT

public:
    enum Status : int { Disconnected = 0, Connecting = 1, Connected = 2, SocketError = 3 };
    Q_ENUM(Status)

    // How long the switcher may take to answer the hello.
    static constexpr int kReplyTimeoutMs = 2000;

    explicit AtemClient(QObject* parent = nullptr);

    // Starts a new session, always from session id 0 and packet id 0. Connected only once
    // the switcher has answered with a session id; SocketError on a socket error or when
    // no answer comes within kReplyTimeoutMs. An answer that comes later still connects:
    // a switcher slow to wake is taken up as soon as it speaks.
    void connectTo(const QString& host, quint16 port);
    void close();
    // True only when connected and the whole packet was written.
    bool cutToInput(int input);
    int status() const { return status_; }

signals:
    void statusChanged(int status);

private:
    void dropSocket();
    void sendHello();
    void readReplies();
    void setStatus(int status);

    QUdpSocket* socket_ = nullptr;
    QString host_;
    quint16 port_ = 9910;
    quint16 sessionId_ = 0;
    quint16 packetId_ = 0;
    int status_ = Disconnected;
    QTimer replyTimer_;
    // Reused for every datagram so a flood from the switcher allocates nothing.
    QByteArray readBuffer_;
};

} // namespace ryx
