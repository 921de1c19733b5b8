#include "app/SingleInstance.h"

#include "app/HandoffRequest.h"
#include "app/PeerUser.h"
#include "import/ImportKinds.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSet>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr qint64 kReadChunkBytes = 64 * 1024;
constexpr int kLivenessProbeMs = 200;

} // namespace

SingleInstance::SingleInstance(QObject* parent)
    : QObject(parent)
{
}

SingleInstance::~SingleInstance()
{
    takeBack();
}

QString SingleInstance::serverName()
{
    QByteArray user = qgetenv("USERNAME");
    if (user.isEmpty())
        user = qgetenv("USER");
    const QByteArray digest = QCryptographicHash::hash(user, QCryptographicHash::Sha1).toHex();
    return u"Kelvane-"_s + QString::fromLatin1(digest.left(12));
}

QString SingleInstance::serverAddress()
{
#if defined(Q_OS_WIN)
    return serverName();
#else
    // A bare name would land in the shared temporary folder; the runtime folder is the
    // user's own.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return serverName();
    return QDir(runtime).filePath(serverName());
#endif
}

QStringList SingleInstance::fileArguments(const QStringList& arguments)
{
    QStringList paths;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument.startsWith(u'-'))
            continue;
        const QFileInfo info(argument);
        if (!info.exists() || ImportKinds::kindOf(info.absoluteFilePath()) == ImportKinds::Other)
            continue;
        paths.append(info.absoluteFilePath());
    }
    return paths;
}

bool SingleInstance::sendToRunning(const QStringList& paths, int timeoutMs, QDeadlineTimer whileStarting)
{
    QLocalSocket socket;
    socket.connectToServer(serverAddress(), QIODevice::ReadWrite);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // Paths only go to a server of our own user.
    if (!isSamePeerUser(peerUserOf(socket.socketDescriptor()), currentUser()))
        return false;
    const QByteArray request = encodeHandoffRequest(paths);
    if (socket.write(request) != request.size())
        return false;
    if (!socket.waitForBytesWritten(timeoutMs) && socket.bytesToWrite() > 0)
        return false;
    QByteArray answer;
    int waitMs = timeoutMs;
    while (answer.size() < 2) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(waitMs))
            return false;
        answer += socket.readAll();
        const auto beats = std::find_if(answer.cbegin(), answer.cend(), [](char c) { return c != kStartingBeat; })
                           - answer.cbegin();
        if (beats == 0)
            continue;
        // Still starting: worth waiting for while the signs of life keep coming.
        answer.remove(0, beats);
        if (whileStarting.hasExpired())
            return false;
        waitMs = whileStarting.isForever() ? kStartingSilenceMs
                                           : int(std::min<qint64>(kStartingSilenceMs, whileStarting.remainingTime()));
    }
    return answer.startsWith("ok");
}

bool SingleInstance::start()
{
    if (m_server)
        return true;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString address = serverAddress();
    // Listening may replace the socket file of the name, so look for a live owner first; only
    // a name that nobody answers on is stale.
    QLocalSocket probe;
    probe.connectToServer(address);
    if (probe.state() == QLocalSocket::ConnectingState)
        probe.waitForConnected(kLivenessProbeMs);
    const bool someoneListens = probe.state() == QLocalSocket::ConnectedState;
    probe.abort();
    if (someoneListens)
        return false;
    if (!m_server->listen(address)) {
        QLocalServer::removeServer(address);
        if (!m_server->listen(address))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return true;
}

bool SingleInstance::startHeld()
{
    if (m_server)
        return false;
    m_holding = true;
    m_startThread = std::make_unique<QThread>();
    m_startThread->setObjectName(u"hand-off"_s);
    m_startThread->start();
    moveToThread(m_startThread.get());
    bool started = false;
    QMetaObject::invokeMethod(this, [this, &started] { started = start(); }, Qt::BlockingQueuedConnection);
    return started;
}

void SingleInstance::release()
{
    takeBack();
    if (!m_holding)
        return;
    m_holding = false;
    // After what the caller queued before (the launch's own files).
    QTimer::singleShot(0, this, &SingleInstance::deliverHeld);
}

void SingleInstance::takeBack()
{
    if (!m_startThread)
        return;
    QThread* home = m_startThread->thread();
    // Only the owning thread may give an object away; its sockets, timers and server go
    // with it. The thread does nothing slow, so the wait is short.
    QMetaObject::invokeMethod(
        this,
        [this, home] {
            if (m_beat)
                m_beat->stop();
            moveToThread(home);
        },
        Qt::BlockingQueuedConnection);
    m_startThread->quit();
    m_startThread->wait();
    m_startThread.reset();
}

void SingleInstance::acceptConnections()
{
    const QByteArray own = currentUser();
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!isSamePeerUser(peerUserOf(socket->socketDescriptor()), own)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setReadBufferSize(kReadChunkBytes);
        Connection& connection = m_connections[socket];
        connection.idle = new QTimer(socket);
        connection.idle->setSingleShot(true);
        connection.idle->setInterval(kIdleTimeoutMs);
        connect(connection.idle, &QTimer::timeout, socket, [this, socket] { drop(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            m_connections.remove(socket);
            socket->deleteLater();
        });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connection.idle->start();
        if (socket->bytesAvailable() > 0)
            readRequest(socket);
    }
}

void SingleInstance::readRequest(QLocalSocket* socket)
{
    auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return;
    found->buffer.append(socket->readAll());
    found->idle->start();
    QList<QStringList> requests;
    while (true) {
        const HandoffParse parse = parseHandoffRequest(found->buffer);
        if (parse.status == HandoffParse::Corrupt) {
            // No reply: the sender then opens its files itself.
            drop(socket);
            return;
        }
        if (parse.status == HandoffParse::Incomplete)
            break;
        found->buffer.remove(0, parse.consumed);
        requests.append(parse.paths);
    }
    if (requests.isEmpty())
        return;
    if (m_holding) {
        hold(socket, requests);
        return;
    }
    for (qsizetype i = 0; i < requests.size(); ++i)
        socket->write("ok", 2);
    socket->flush();
    // An empty list asks the running instance to show itself.
    for (const QStringList& paths : std::as_const(requests))
        emit filesReceived(paths);
}

void SingleInstance::hold(QLocalSocket* socket, const QList<QStringList>& requests)
{
    // The sender waits on while the beats come, so the idle limit is not for it.
    if (auto found = m_connections.find(socket); found != m_connections.end())
        found->idle->stop();
    for (const QStringList& paths : requests)
        m_held.append({socket, paths});
    socket->write(&kStartingBeat, 1);
    socket->flush();
    if (!m_beat) {
        m_beat = new QTimer(this);
        m_beat->setInterval(kStartingBeatMs);
        connect(m_beat, &QTimer::timeout, this, &SingleInstance::beat);
    }
    if (!m_beat->isActive())
        m_beat->start();
}

void SingleInstance::beat()
{
    QSet<QLocalSocket*> told;
    for (const Held& held : std::as_const(m_held)) {
        if (held.socket && !told.contains(held.socket.data())) {
            told.insert(held.socket.data());
            held.socket->write(&kStartingBeat, 1);
            held.socket->flush();
        }
    }
}

void SingleInstance::deliverHeld()
{
    const QList<Held> held = std::exchange(m_held, {});
    if (m_beat)
        m_beat->stop();
    // A sender that gave up may have closed its end since the last turn: look now.
    for (const Held& each : held) {
        if (each.socket && each.socket->state() == QLocalSocket::ConnectedState)
            each.socket->waitForReadyRead(0);
    }
    for (const Held& each : held) {
        if (!each.socket || each.socket->state() != QLocalSocket::ConnectedState)
            continue;
        each.socket->write("ok", 2);
        each.socket->flush();
        if (auto found = m_connections.find(each.socket.data()); found != m_connections.end())
            found->idle->start();
    }
    // A sender that went away gave up on this answer and may ask again: only the answered
    // requests go on.
    for (const Held& each : held) {
        if (each.socket && each.socket->state() == QLocalSocket::ConnectedState)
            emit filesReceived(each.paths);
    }
}

void SingleInstance::drop(QLocalSocket* socket)
{
    m_connections.remove(socket);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

} // namespace ryx
