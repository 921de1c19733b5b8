/*
 * Serves phones over one TCP port: plain HTTP requests go to handleHttp, while WebSocket upgrades
 * pass an origin and limit check before a QWebSocketServer completes the handshake. Each accepted
 * socket is tied to a device id derived from its key, and the access store decides what that
 * device may do. A phone first gets hello, then its approval state, and the show's state once
 * approved; later messages pass the rate limit and the store's permission check before they run.
 * The socket list, device map and connection records are filled and cleared together, and closing
 * is deferred through closeSocket and abortSocket.
 */
#include "remote/RemoteServer.h"

#include "engine/KelvaneEngine.h"
#include "remote/ClientFrameWatch.h"
#include "remote/MdnsResponder.h"
#include "remote/RemoteDevice.h"
#include "remote/RemoteDeviceKey.h"
#include "remote/minihttp/HttpParse.h"
#include "remote/minihttp/Server.h"
#include "services/DeviceId.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkInterface>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// One TCP connection's peer, to find its raw socket's frame watch from the WebSocket.
QString peerKey(const QHostAddress& address, quint16 port)
{
    // Joined as address, bar, port. Both the raw socket and the WebSocket made from it report the
    // same peer, so either yields the same key.
    return address.toString() + u'|' + QString::number(port);
}

// A socket the server closed gets this long to answer the close before it is dropped.
constexpr int kCloseGraceMs = 2000;
constexpr int kCloseTryAgainLater = 1013; // not among Qt's close codes

// The key of an "authorization: Bearer <key>" value; empty for any other form.
QString bearerKey(const QByteArray& value)
{
    // The prefix is 7 characters with its space. Trimming comes first, so a value of just "Bearer
    // " shrinks to 6 and is turned down by the size check.
    const QByteArray trimmed = value.trimmed();
    if (trimmed.size() < 7 || qstrnicmp(trimmed.constData(), "bearer ", 7) != 0)
        return {};
    return QString::fromLatin1(trimmed.mid(7).trimmed());
}

// An address as the host part of a URL: IPv4-mapped as IPv4, IPv6 in brackets, no zone.
QString urlHost(const QHostAddress& address)
{
    // toIPv4Address also succeeds for IPv4-mapped IPv6 addresses, which is how those end up in
    // plain dotted form.
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4)
        return QHostAddress(v4).toString();
    QHostAddress bare(address);
    bare.setScopeId(QString());
    return u"["_s + bare.toString() + u"]"_s;
}

// The first match wins and names are compared exactly, so a header is found only when it is stored
// in the same case as the name asked for.
QByteArray headerValue(const minihttp::Request& request, QByteArrayView name)
{
    for (const auto& [key, value] : request.headers) {
        if (key == name)
            return value;
    }
    return {};
}

// An IPv4 address equals its IPv4-mapped form, while an IPv4 and a true IPv6 address never match.
// Zones are ignored, since a Host header need not carry the one the interface list reports.
bool sameAddress(const QHostAddress& a, const QHostAddress& b)
{
    bool aIsV4 = false;
    bool bIsV4 = false;
    const quint32 a4 = a.toIPv4Address(&aIsV4);
    const quint32 b4 = b.toIPv4Address(&bIsV4);
    if (aIsV4 || bIsV4)
        return aIsV4 && bIsV4 && a4 == b4;
    QHostAddress x(a);
    QHostAddress y(b);
    x.setScopeId(QString());
    y.setScopeId(QString());
    return x == y;
}

} // namespace

// Without a store the shared instance is used. The store is held but not owned and must outlive
// the server, because the destructor's stop still calls it. A null engine is accepted and just
// leaves the engine signals unconnected.
RemoteServer::RemoteServer(KelvaneEngine* engine_, QObject* parent, RemoteAccessStore* store)
    : QObject(parent)
    , engine(engine_)
    , accessStore(store ? store : &RemoteAccessStore::instance())
    , instanceId(deviceId())
{
    if (engine) {
        connect(engine, &KelvaneEngine::liveChanged, this, &RemoteServer::onLiveChanged);
        connect(engine, &KelvaneEngine::presentationChanged, this, &RemoteServer::onPresentationChanged);
        connect(engine, &KelvaneEngine::lowerThirdStateChanged, this, &RemoteServer::onLowerThirdStateChanged);
        connect(engine, &KelvaneEngine::lowerThirdsChanged, this, &RemoteServer::onLowerThirdsChanged);
        connect(engine, &KelvaneEngine::videoStateChanged, this, &RemoteServer::onVideoStateChanged);
        connect(engine, &KelvaneEngine::songChanged, this, &RemoteServer::onSongChanged);
        connect(engine, &KelvaneEngine::mediaError, this, &RemoteServer::onMediaError);
    }
    connect(accessStore, &RemoteAccessStore::deviceApproved, this, &RemoteServer::onDeviceApproved);
    connect(accessStore, &RemoteAccessStore::changed, this, &RemoteServer::onAccessChanged);
    connectPreviewStamps();
}

RemoteServer::~RemoteServer()
{
    stop();
}

// Calling this while running returns true and ignores the requested port. If listening fails, both
// servers are deleted and the object is back in its stopped state, ready for another start.
bool RemoteServer::start(quint16 requestedPort)
{
    if (running)
        return true;
    port = requestedPort;
    // A copy taken for this run: later edits to limits_ take effect at the next start, not halfway
    // through a connection.
    activeLimits_ = limits_;

    const QString name = QCoreApplication::applicationName() + u'/' + QCoreApplication::applicationVersion();
    // This server never listens itself. It is given sockets by onUpgrade, which lets HTTP and
    // WebSocket share one port.
    wsServer = new QWebSocketServer(name, QWebSocketServer::NonSecureMode, this);
    wsServer->setHandshakeTimeout(activeLimits_.handshakeTimeoutMs);
    connect(wsServer, &QWebSocketServer::newConnection, this, &RemoteServer::onNewPendingConnections);

    httpServer = new minihttp::Server(this);
    httpServer->limits = httpLimits_;
    httpServer->asyncHandler = [this](const minihttp::Request& request, minihttp::Reply reply) {
        handleHttp(request, std::move(reply));
    };
    httpServer->upgradeHandler = [this](QTcpSocket* socket) { onUpgrade(socket); };

    if (!httpServer->listen(QHostAddress::Any, port)) {
        delete httpServer;
        httpServer = nullptr;
        delete wsServer;
        wsServer = nullptr;
        return false;
    }
    // Read back because a requested port of 0 lets the system choose one. The URLs sent to phones
    // and the Host check both depend on the real number.
    port = httpServer->serverPort();
    running = true;

    watchTimer_ = new QTimer(this);
    // A quarter of the shorter period, held between 10 ms and 1 s. Periods of 2000 and 6000 ms
    // give a check every 500 ms; 10000 and 30000 would give 2500 and are cut to 1000.
    watchTimer_->setInterval(std::clamp(std::min(activeLimits_.pingIntervalMs, activeLimits_.silenceTimeoutMs) / 4, 10, 1000));
    connect(watchTimer_, &QTimer::timeout, this, &RemoteServer::onWatchTimer);
    watchTimer_->start();
    sincePing_.start();

    // A factory, if set, replaces the default responder and may return null, in which case nothing
    // is announced.
    mdns = responderFactory ? responderFactory(this) : new MdnsResponder(this);
    if (mdns) {
        mdns->setParent(this);
        mdns->start(u"Kelvane (Windows)"_s, port); // the server runs without the announcement
    }

    emit started(localUrl());
    return true;
}

void RemoteServer::stop()
{
    if (!running)
        return;
    // Copies, because the members are emptied before the sockets are closed and the devices
    // forgotten.
    const QList<QPointer<QWebSocket>> live = clients;
    const QStringList ids = socketDevices.values();
    // Forgotten first, so the closes below neither count nor forget twice.
    clients.clear();
    socketDevices.clear();
    connections_.clear();
    for (const QPointer<QWebSocket>& socket : live) {
        if (!socket)
            continue;
        socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
        // The socket is the timer's context, so if it is deleted before the grace period ends the
        // abort does not run.
        QTimer::singleShot(kCloseGraceMs, socket.data(), [s = socket.data()] { s->abort(); });
    }
    // Two sockets of one phone share an id, so each device is forgotten once rather than once per
    // socket.
    QStringList distinct = ids;
    distinct.removeDuplicates();
    for (const QString& id : std::as_const(distinct))
        accessStore->forgetPending(id);

    if (mdns) {
        mdns->stop();
        mdns->deleteLater();
        mdns = nullptr;
    }
    if (httpServer) {
        httpServer->close();
        httpServer->deleteLater();
        httpServer = nullptr;
    }
    if (wsServer) {
        // Disconnected first, so no connection still pending can reach onNewPendingConnections
        // during the shutdown.
        wsServer->disconnect(this);
        wsServer->close();
        wsServer->deleteLater();
        wsServer = nullptr;
    }
    delete watchTimer_;
    watchTimer_ = nullptr;
    stopPreviews();
    running = false;
    emit clientCountChanged(0);
}

// Takes the first IPv4 address that is neither loopback nor link-local (169.254), in the order the
// system lists them, and falls back to loopback when there is none.
QString RemoteServer::localUrl() const
{
    QString address = u"127.0.0.1"_s;
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    for (const QHostAddress& candidate : addresses) {
        if (candidate.isLoopback() || candidate.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        const QString text = candidate.toString();
        if (text.startsWith("169.254"_L1))
            continue;
        address = text;
        break;
    }
    return u"http://%1:%2"_s.arg(address).arg(port);
}

// Prefers the address this phone actually reached, which on a computer with several networks may
// differ from the one localUrl picks.
QString RemoteServer::baseUrlFor(const QWebSocket* socket) const
{
    const auto it = connections_.constFind(const_cast<QWebSocket*>(socket));
    return it != connections_.cend() ? it->baseUrl : localUrl();
}

// --- The upgrade gate -------------------------------------------------------------------

void RemoteServer::onUpgrade(QTcpSocket* socket)
{
    // An upgrade can still arrive after stop has let go of the WebSocket server.
    if (!wsServer) {
        socket->deleteLater();
        return;
    }
    socket->setParent(this);
    // Peeked, not read: the WebSocket handshake has to find the same bytes still in the socket.
    const minihttp::ParseResult head =
        minihttp::parseHead(socket->peek(httpLimits_.maxHeaderBytes + 1), httpLimits_);
    if (head.state != minihttp::ParseResult::Complete || !originAllowed(head.request)) {
        // A web page's script is not a phone: it never reaches the show.
        socket->write("HTTP/1.1 403 " + minihttp::reasonPhrase(403)
                      + "\r\ncontent-length: 0\r\nconnection: close\r\n\r\n");
        // Normally the socket is deleted once the response is out and the connection closed; the
        // timer below covers a peer that keeps its end open.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        socket->disconnectFromHost();
        QTimer::singleShot(kCloseGraceMs, socket, [socket] { socket->abort(); socket->deleteLater(); });
        return;
    }
    // Over the socket limits already: not worth a handshake.
    if (overSocketLimits(remoteAddressText(socket->peerAddress()))) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // Before the handshake is handed over, so that it reads every frame header first.
    auto* watch = new ClientFrameWatch(socket, {activeLimits_.maxPingsPerSecond, activeLimits_.maxUnsentBytes});
    const QString watchKey = peerKey(socket->peerAddress(), socket->peerPort());
    // Parked here until onNewConnection takes it, since the WebSocket does not exist before the
    // handshake is done.
    frameWatches_.insert(watchKey, watch);
    // Clears the entry when a handshake fails and the raw socket goes. The comparison keeps a
    // newer watch that was registered under the same address and port. The captured pointer is
    // only compared, not used.
    connect(watch, &QObject::destroyed, this, [this, watchKey, watch] {
        if (frameWatches_.value(watchKey) == watch)
            frameWatches_.remove(watchKey);
    });
    wsServer->handleConnection(socket);
}

bool RemoteServer::originAllowed(const minihttp::Request& head) const
{
    bool hasOrigin = false;
    for (const auto& header : head.headers)
        hasOrigin = hasOrigin || header.first == "origin";
    if (!hasOrigin)
        return true; // phones' own programs send none
    const QByteArray origin = headerValue(head, "origin");
    const QByteArray host = headerValue(head, "host");
    // The page must come from this very host over plain http, so an https origin or an Origin
    // header that is present but empty is refused.
    if (host.isEmpty() || origin.compare("http://" + host, Qt::CaseInsensitive) != 0)
        return false;
    // Origin and Host agreeing is not enough: a foreign domain name that resolves to this computer
    // would agree with itself.
    return hostNamesThisComputer(host);
}

// Splits the header into name and port, then checks both. With the server on port 8080,
// "localhost:8080" passes, while "localhost" alone means port 80 and fails.
bool RemoteServer::hostNamesThisComputer(const QByteArray& host) const
{
    QByteArray name;
    QByteArray portText;
    if (host.startsWith('[')) {
        // Brackets enclose an IPv6 address, whose own colons must not be taken for the port
        // separator. After the closing one only nothing or ":port" may follow.
        const qsizetype close = host.indexOf(']');
        if (close < 0)
            return false;
        name = host.mid(1, close - 1);
        const QByteArray rest = host.mid(close + 1);
        if (!rest.isEmpty() && !rest.startsWith(':'))
            return false;
        portText = rest.mid(1);
    } else {
        const qsizetype colon = host.lastIndexOf(':');
        name = colon < 0 ? host : host.left(colon);
        portText = colon < 0 ? QByteArray() : host.mid(colon + 1);
    }
    bool ok = portText.isEmpty();
    const uint hostPort = portText.isEmpty() ? 80 : portText.toUInt(&ok);
    if (!ok || hostPort != port)
        return false;
    // A trailing dot marks a fully qualified name and means the same host.
    if (name.endsWith('.'))
        name.chop(1);
    if (name.compare("localhost", Qt::CaseInsensitive) == 0
        || name.compare(MdnsResponder::hostDomainName(), Qt::CaseInsensitive) == 0)
        return true;
    // From here on only literal addresses count. Other names give a null address and are refused
    // without being looked up.
    const QHostAddress address(QString::fromLatin1(name));
    if (address.isNull())
        return false;
    if (address.isLoopback())
        return true;
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    return std::any_of(own.cbegin(), own.cend(), [&](const QHostAddress& a) { return sameAddress(a, address); });
}

// --- Connections ------------------------------------------------------------------------

void RemoteServer::onNewPendingConnections()
{
    // One signal may stand for several waiting sockets, so the queue is drained. wsServer is
    // tested each round because handling a socket could lead to stop, which clears it.
    while (wsServer && wsServer->hasPendingConnections()) {
        if (QWebSocket* socket = wsServer->nextPendingConnection())
            onNewConnection(socket);
    }
}

// Counts only sockets recorded in connections_, so those still in their handshake are not
// included.
bool RemoteServer::overSocketLimits(const QString& address) const
{
    int fromAddress = 0;
    for (const Connection& connection : std::as_const(connections_))
        fromAddress += connection.address == address ? 1 : 0;
    return connections_.size() >= activeLimits_.maxSockets || fromAddress >= activeLimits_.maxSocketsPerAddress;
}

void RemoteServer::onNewConnection(QWebSocket* socket)
{
    socket->setParent(this);
    const QString address = remoteAddressText(socket->peerAddress());
    // Checked a second time because several handshakes can be under way at once: with one place
    // left, two upgrades may both pass the first check, and the later one is turned away here.
    if (overSocketLimits(address)) {
        socket->abort();
        socket->deleteLater();
        return;
    }

    // A key this computer issued and the store still knows names its device; anything
    // else is a new phone.
    const QString key = bearerKey(socket->request().rawHeader("Authorization"));
    QString id = remoteDeviceIdForKey(key);
    QString issuedKey;
    if (id.isEmpty() || accessStore->status(id) == RemoteAccessStore::Status::Unlisted) {
        const QList<RemoteDevice> waiting = accessStore->pendingDevices();
        const auto waitingHere = std::count_if(waiting.cbegin(), waiting.cend(),
                                               [&](const RemoteDevice& d) { return d.address == address; });
        // Only phones about to be issued a new key are held to the waiting limits; one the store
        // already lists gets past. A refused socket is never recorded, so it needs its own
        // deleteLater and causes no client count change.
        if (waiting.size() >= activeLimits_.maxWaitingDevices || waitingHere >= activeLimits_.maxWaitingPerAddress) {
            connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
            socket->close(QWebSocketProtocol::CloseCode(kCloseTryAgainLater), u"too many phones waiting"_s);
            QTimer::singleShot(kCloseGraceMs, socket, [socket] { socket->abort(); });
            return;
        }
        // The id is derived from the key, so when the phone returns with this key it gets the same
        // id again.
        issuedKey = newRemoteDeviceKey();
        id = remoteDeviceIdForKey(issuedKey);
    }

    // From here the socket counts as a client. All three records must exist before admit, whose
    // signals can arrive at once and look them up.
    clients.append(QPointer<QWebSocket>(socket));
    socketDevices.insert(socket, id);
    Connection connection;
    // The local end of this connection is an address the phone has just proved it can reach.
    connection.baseUrl = u"http://%1:%2"_s.arg(urlHost(socket->localAddress())).arg(port);
    connection.address = address;
    connection.issuedKey = issuedKey;
    connection.lastFrame.start();
    connections_.insert(socket, connection);
    // Taken out of the map, so a later connection from the same address and port starts with a
    // fresh entry. The guard covers a fault reported after the WebSocket is gone.
    if (ClientFrameWatch* watch = frameWatches_.take(peerKey(socket->peerAddress(), socket->peerPort()))) {
        watch->arm([this, guard = QPointer<QWebSocket>(socket)](ClientFrameWatch::Fault fault) {
            if (!guard)
                return;
            switch (fault) {
            case ClientFrameWatch::Fault::Protocol:
                closeSocket(guard, QWebSocketProtocol::CloseCodeProtocolError, u"frames must be masked"_s);
                break;
            case ClientFrameWatch::Fault::PingFlood:
                closeSocket(guard, QWebSocketProtocol::CloseCodePolicyViolated, u"too many pings"_s);
                break;
            case ClientFrameWatch::Fault::Unsent:
                // A close frame would queue behind the data the phone is not reading, so this
                // connection is cut instead.
                abortSocket(guard);
                break;
            }
        });
    }

    // Both limits are needed: a message may be split over many frames, each of them small enough.
    socket->setMaxAllowedIncomingFrameSize(quint64(activeLimits_.maxMessageBytes));
    socket->setMaxAllowedIncomingMessageSize(quint64(activeLimits_.maxMessageBytes));
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString& text) { handleMessage(socket, text); });
    // Binary messages carry no commands here, but they use up the same allowance as text.
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket] { withinRate(socket); });
    // Text, binary and pong frames all show that the phone is alive, so each restarts the silence
    // clock.
    connect(socket, &QWebSocket::textFrameReceived, this, [this, socket] { countFrame(socket); });
    connect(socket, &QWebSocket::binaryFrameReceived, this, [this, socket] { countFrame(socket); });
    connect(socket, &QWebSocket::pong, this, [this, socket] { countFrame(socket); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { onDisconnected(socket); });

    // With auto-approve, deviceApproved arrives inside admit; the socket is not greeted
    // yet, so its hello still comes first.
    accessStore->admit(id, QString(), address);
    if (accessStore->status(id) != RemoteAccessStore::Status::Approved)
        lookUpName(socket->peerAddress(), id);

    // Set before the hello, because sendText drops whatever is meant for a socket not yet greeted.
    connections_[socket].greeted = true;
    sendTo(socket, helloMessage(connections_.value(socket).baseUrl));
    sendApproval(socket);
    // sendApproval has just recorded the status it sent. A pending or denied phone gets nothing
    // further until that status changes.
    if (connections_.value(socket).sentStatus == RemoteAccessStore::Status::Approved)
        sendGreetingRest(socket);
    emit clientCountChanged(int(clients.size()));
}

void RemoteServer::lookUpName(const QHostAddress& address, const QString& id)
{
    QPointer<RemoteAccessStore> store(accessStore);
    // An IPv4-mapped address as plain IPv4: the mapped form has no reverse entry.
    const QString addressText = remoteAddressText(address);
    // The answer arrives later through the event loop. By then the store may be gone, which the
    // QPointer shows, and an empty label leaves the device's name as it was.
    QHostInfo::lookupHost(addressText, this, [store, id, addressText](const QHostInfo& info) {
        const QString label = remoteHostLabel(info.hostName(), addressText);
        if (store && !label.isEmpty())
            store->setDeviceName(label, id);
    });
}

void RemoteServer::onDisconnected(QWebSocket* socket)
{
    socket->deleteLater();
    if (!connections_.contains(socket))
        return; // refused, or already dropped by stop
    clients.removeIf([socket](const QPointer<QWebSocket>& p) { return p.data() == socket || !p; });
    const QString id = socketDevices.take(socket);
    connections_.remove(socket);
    // A phone may hold more than one socket, so its pending entry is dropped only when the last
    // one has closed.
    if (!id.isEmpty() && !socketDevices.values().contains(id))
        accessStore->forgetPending(id);
    emit clientCountChanged(int(clients.size()));
}

// --- Greeting and approval --------------------------------------------------------------

QJsonObject RemoteServer::helloMessage(const QString& baseUrl) const
{
    return {{"type"_L1, u"hello"_s},
            {"protocol"_L1, 2},
            {"server"_L1, u"kelvane-windows"_s},
            {"instanceID"_L1, instanceId},
            {"http"_L1, baseUrl},
            {"capabilities"_L1, QJsonArray{u"preview"_s, u"media.browse"_s, u"media.project"_s,
                                           u"media.playback"_s, u"song.edit"_s, u"song.create"_s, u"cues"_s,
                                           u"lowerThirds"_s, u"deviceKey"_s}}};
}

QString RemoteServer::statusName(RemoteAccessStore::Status status)
{
    switch (status) {
    case RemoteAccessStore::Status::Approved:
        return u"approved"_s;
    case RemoteAccessStore::Status::Denied:
        return u"denied"_s;
    case RemoteAccessStore::Status::Pending:
        return u"pending"_s;
    case RemoteAccessStore::Status::Unlisted:
        // Unlisted leaves the switch and shares the final return, which also gives a value to
        // anything outside the enum.
        break;
    }
    return u"unlisted"_s;
}

// Tells the phone its current status and, if a key was just issued, that key. The key goes out
// with the first approval message whatever the status, so a pending phone can already come back as
// the same device.
void RemoteServer::sendApproval(QWebSocket* socket)
{
    auto it = connections_.find(socket);
    if (it == connections_.end())
        return;
    const RemoteAccessStore::Status status = accessStore->status(socketDevices.value(socket));
    QJsonObject message{{"type"_L1, u"approval"_s}, {"state"_L1, statusName(status)}};
    if (!it->issuedKey.isEmpty()) {
        message.insert("deviceKey"_L1, it->issuedKey);
        it->issuedKey.clear(); // given once; the phone keeps it
    }
    // Remembered so that onAccessChanged can tell a real change of status from any other change in
    // the store.
    it->sentStatus = status;
    sendTo(socket, message);
}

// Callers must have established that the phone is approved; nothing is checked here. The profile
// is left out when there is none.
void RemoteServer::sendGreetingRest(QWebSocket* socket)
{
    if (const std::optional<QJsonObject> profile = profileMessage())
        sendTo(socket, *profile);
    sendTo(socket, stateMessage());
    sendTo(socket, previewMessage(baseUrlFor(socket)));
    sendTo(socket, mediaStateMessage());
    sendTo(socket, cuesMessage());
}

void RemoteServer::onDeviceApproved(const QString& id)
{
    const QList<QPointer<QWebSocket>> live = clients;
    for (const QPointer<QWebSocket>& socket : live) {
        if (!socket || socketDevices.value(socket) != id)
            continue;
        const auto it = connections_.constFind(socket.data());
        // An automatic approval lands here from inside admit, before the greeting, and is skipped;
        // onNewConnection then sends the same messages after its hello.
        if (it == connections_.cend() || !it->greeted || it->closing)
            continue;
        sendApproval(socket);
        sendGreetingRest(socket);
    }
}

void RemoteServer::onAccessChanged()
{
    const QList<QPointer<QWebSocket>> live = clients;
    for (const QPointer<QWebSocket>& socket : live) {
        if (!socket)
            continue;
        const auto it = connections_.constFind(socket.data());
        if (it == connections_.cend() || !it->greeted || it->closing)
            continue;
        const RemoteAccessStore::Status status = accessStore->status(socketDevices.value(socket));
        // The changed signal covers every device, so most sockets may have nothing new. If
        // onDeviceApproved ran first, it has already recorded Approved and nothing is sent twice.
        if (status == it->sentStatus)
            continue;
        sendApproval(socket);
        // Approval outside deviceApproved (never by the store today) still completes it.
        if (status == RemoteAccessStore::Status::Approved)
            sendGreetingRest(socket);
    }
}

// Asks the store itself rather than the last status sent, so a phone that loses its approval stops
// receiving at once, even before it is told.
bool RemoteServer::socketMayReceive(const QWebSocket* socket) const
{
    const auto it = connections_.constFind(const_cast<QWebSocket*>(socket));
    if (it == connections_.cend() || !it->greeted || it->closing)
        return false;
    return accessStore->status(socketDevices.value(const_cast<QWebSocket*>(socket)))
           == RemoteAccessStore::Status::Approved;
}

// HTTP requests have no connection record, so each must bring the phone's bearer key and is
// checked against the store anew.
bool RemoteServer::requestIsApproved(const minihttp::Request& request) const
{
    const QString id = remoteDeviceIdForKey(bearerKey(headerValue(request, "authorization")));
    return !id.isEmpty() && accessStore->status(id) == RemoteAccessStore::Status::Approved;
}

void RemoteServer::sendText(QWebSocket* socket, const QString& text)
{
    // A null socket means the command came through dispatchText, and the reply is collected
    // instead of sent.
    if (!socket) {
        if (capture_)
            capture_->append(text);
        return;
    }
    const auto it = connections_.constFind(socket);
    if (it != connections_.cend() && (it->closing || !it->greeted))
        return;
    socket->sendTextMessage(text);
    if (socket->bytesToWrite() > activeLimits_.maxUnsentBytes)
        abortSocket(socket); // a phone that reads nothing must not hold the computer's memory
}

// --- Messages in ------------------------------------------------------------------------

void RemoteServer::handleMessage(QWebSocket* socket, const QString& text)
{
    const auto it = connections_.constFind(socket);
    if (it == connections_.cend() || it->closing)
        return;
    // Counted before parsing, so malformed text uses up the allowance too.
    if (!withinRate(socket))
        return;
    dispatch(socket, socketDevices.value(socket, u"unknown"_s), text);
}

// Runs a message without a socket and returns what it answered, in order. Replies produced after
// dispatch has returned are not included.
QStringList RemoteServer::dispatchText(const QString& id, const QString& text)
{
    QStringList replies;
    // The previous target is put back afterwards, so a call made from within another does not lose
    // the outer one's replies.
    QStringList* outer = capture_;
    capture_ = &replies;
    dispatch(nullptr, id, text);
    capture_ = outer;
    return replies;
}

void RemoteServer::dispatch(QWebSocket* socket, const QString& id, const QString& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    const QJsonValue type = document.object().value("type"_L1);
    // Valid JSON is not enough: a top-level array, or a type that is a number, gets the same
    // answer as broken text.
    if (error.error != QJsonParseError::NoError || !document.isObject() || !type.isString()) {
        sendError(socket, u"unrecognised message"_s);
        return;
    }
    const QString typeName = type.toString();
    // Asked before the command runs; an empty text means it is allowed. An unapproved phone can
    // therefore get the denial even for a type that does not exist.
    const QString denial = accessStore->denialMessage(typeName, id);
    if (!denial.isEmpty()) {
        sendTo(socket, {{"type"_L1, u"error"_s}, {"message"_L1, denial}, {"code"_L1, remoteNotApprovedCode()}});
        return;
    }
    if (!runCommand(socket, typeName, document.object()))
        sendError(socket, u"unknown type: "_s + typeName);
}

// --- Limits -----------------------------------------------------------------------------

bool RemoteServer::withinRate(QWebSocket* socket)
{
    auto it = connections_.find(socket);
    if (it == connections_.end() || it->closing)
        return false;
    if (!it->window.isValid() || it->window.elapsed() >= 1000) {
        it->window.start();
        it->windowCount = 0;
    }
    if (++it->windowCount <= activeLimits_.maxMessagesPerSecond)
        return true;
    closeSocket(socket, QWebSocketProtocol::CloseCodePolicyViolated, u"too many messages"_s);
    return false;
}

void RemoteServer::countFrame(QWebSocket* socket)
{
    const auto it = connections_.find(socket);
    if (it != connections_.end())
        it->lastFrame.start();
}

void RemoteServer::onWatchTimer()
{
    // Decided once per tick, so all sockets are pinged in the same round. The timer runs more
    // often than the ping period to notice silence and unsent data sooner.
    const bool ping = sincePing_.elapsed() >= activeLimits_.pingIntervalMs;
    if (ping)
        sincePing_.start();
    const QList<QPointer<QWebSocket>> live = clients;
    for (const QPointer<QWebSocket>& socket : live) {
        if (!socket)
            continue;
        const auto it = connections_.constFind(socket.data());
        if (it == connections_.cend() || it->closing)
            continue;
        // Only whole frames count: a frame trickled in byte by byte keeps nothing alive.
        if (socket->bytesToWrite() > activeLimits_.maxUnsentBytes)
            abortSocket(socket); // answers and pongs a phone never collected
        else if (it->lastFrame.elapsed() > activeLimits_.silenceTimeoutMs)
            closeSocket(socket, QWebSocketProtocol::CloseCodeGoingAway, u"silent"_s);
        else if (ping)
            socket->ping();
    }
}

// The closing mark takes effect at once: no more messages are handled or sent, and a second close
// is ignored, so the first reason stands.
void RemoteServer::closeSocket(QWebSocket* socket, int code, const QString& reason)
{
    const auto it = connections_.find(socket);
    if (it != connections_.end()) {
        if (it->closing)
            return;
        it->closing = true;
    }
    QPointer<QWebSocket> guard(socket);
    // Put off to the next turn of the event loop, because callers are often inside one of this
    // socket's own signals. The guard covers a socket deleted in between.
    QTimer::singleShot(0, this, [guard, code, reason] {
        if (!guard)
            return;
        guard->close(QWebSocketProtocol::CloseCode(code), reason);
        QTimer::singleShot(kCloseGraceMs, guard.data(), [s = guard.data()] { s->abort(); });
    });
}

// Drops the connection without a closing handshake and discards unsent data. Like closeSocket it
// marks first and acts later, so callers such as sendText can finish using the socket; the records
// are cleared when onDisconnected runs.
void RemoteServer::abortSocket(QWebSocket* socket)
{
    const auto it = connections_.find(socket);
    if (it != connections_.end()) {
        if (it->closing)
            return;
        it->closing = true;
    }
    QPointer<QWebSocket> guard(socket);
    QTimer::singleShot(0, this, [guard] {
        if (guard)
            guard->abort();
    });
}

} // namespace ryx
