#pragma once

#include "model/media/MediaAsset.h"
#include "model/service/Slide.h"
#include "remote/RemoteAccessStore.h"
#include "remote/minihttp/Limits.h"
#include "remote/minihttp/Reply.h"
#include "remote/minihttp/Request.h"
#include "remote/minihttp/Response.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QImage;
class QTcpSocket;
class QTimer;
class QWebSocket;
class QWebSocketServer;

namespace ryx {

class BibleService;
class ClientFrameWatch;
class KelvaneEngine;
class MdnsResponder;
struct Cue;
struct Song;

namespace minihttp {
class Server;
}

// What one phone and all phones together may take. The defaults are the program's; tests
// shorten the periods and lower the counts.
struct RemoteServerLimits {
    int maxSockets = 64;              // WebSockets at once; more are aborted
    int maxSocketsPerAddress = 8;     // from one peer address (IPv4-mapped counts as IPv4)
    int maxWaitingDevices = 8;        // a new device is refused (1013) while this many wait
    int maxWaitingPerAddress = 2;     // ... or this many wait from its address
    int handshakeTimeoutMs = 10000;
    qint64 maxMessageBytes = 256 * 1024; // a frame or message above it closes with 1009
    int maxMessagesPerSecond = 50;    // more in one second closes with 1008
    int pingIntervalMs = 30000;
    int silenceTimeoutMs = 75000;     // without one complete frame the socket is closed
    qint64 maxUnsentBytes = 4 * 1024 * 1024; // a phone that reads nothing is aborted past it (pongs count)
    int maxPingsPerSecond = 10;       // more pings in one second close with 1008
};

// The phone remote: one port carrying the preview pictures over HTTP and the phones'
// WebSockets with their JSON messages. A phone is known by the device key this computer
// issued to it (sent as "authorization: Bearer"), never by its address; until the operator
// approves it, it gets the approval state and refusals only. Everything runs on the GUI
// thread's event loop; only picture encoding and thumbnails go to a worker.
//
// One class in several files: RemoteServer.cpp (lifecycle, connections, the upgrade gate,
// dispatch and limits), RemoteServerMessages.cpp (outgoing messages and engine hooks),
// RemoteServerPreviews.cpp (the HTTP pictures), RemoteOutputOps.cpp (outputs and verses),
// RemoteServerCommands.cpp (the phones' requests), RemoteServerSongs.cpp (song editing).
class RemoteServer : public QObject {
    Q_OBJECT

public:
    // store: the access store to consult; null takes RemoteAccessStore::instance().
    explicit RemoteServer(KelvaneEngine* engine, QObject* parent = nullptr, RemoteAccessStore* store = nullptr);
    ~RemoteServer() override;

    bool start(quint16 port);
    void stop();
    bool isRunning() const { return running; }
    quint16 serverPort() const { return port; }
    int clientCount() const { return int(clients.size()); }
    int previewRevisionValue() const { return previewRevision; }
    QString instanceIdValue() const { return instanceId; }

    // "http://" + the first IPv4 address that is neither loopback nor link-local (else
    // 127.0.0.1) + ":" + port; for started and the shell. Phones get baseUrlFor instead.
    QString localUrl() const;

    // Set before start; the running server keeps the limits it started with.
    void setLimits(const RemoteServerLimits& limits) { limits_ = limits; }
    const RemoteServerLimits& limits() const { return limits_; }
    // The HTTP server's own limits, handed over on start.
    void setHttpLimits(const minihttp::Limits& limits) { httpLimits_ = limits; }

    // Makes the mDNS responder on start; tests and benchmarks announce only inside a
    // private namespace. Empty makes the real responder.
    std::function<MdnsResponder*(QObject* parent)> responderFactory;

    // The message frame without a socket: one text from a device, the texts sent back to
    // it. Used by the fuzz target; connects nothing, greets nothing.
    QStringList dispatchText(const QString& deviceId, const QString& text);

    // The shell's Bible service; not owned, may be null.
    BibleService* bible = nullptr;

    // --- Outgoing messages (RemoteServerMessages.cpp) ---
    QJsonObject helloMessage(const QString& baseUrl) const; // RemoteServer.cpp
    QJsonObject stateMessage() const;
    QJsonObject previewMessage(const QString& baseUrl) const;
    QJsonObject cuesMessage() const;
    QJsonObject cueMessage(const Cue& cue) const;
    QJsonObject lowerThirdsMessage() const;
    QJsonObject mediaStateMessage() const;
    QJsonObject screensMessage() const;
    QJsonObject songMessage(const Song& song) const;
    QJsonObject songJson(const Song& song) const;
    QJsonObject bibleVersionsMessage() const;
    std::optional<QJsonObject> profileMessage() const;

    // Every greeted socket of an approved device, in arrival order; serialised once.
    void broadcast(const QJsonObject& message);
    // "preview" to every greeted approved socket, serialised once per base URL.
    void broadcastPreview();
    void sendTo(QWebSocket* socket, const QJsonObject& message);
    void sendError(QWebSocket* socket, const QString& message);
    void bumpAndBroadcastLive();
    void broadcastLiveCueIfSong(const QString& songId);
    bool isOutputDisabled(const QString& outputId) const;

    // --- HTTP pictures (RemoteServerPreviews.cpp) ---
    void handleHttp(const minihttp::Request& request, minihttp::Reply reply);
    // Times the current or next picture was drawn; a seam for tests and benchmarks.
    int pictureDrawCount() const;

    // --- Output and Bible operations (RemoteOutputOps.cpp) ---
    // "audience", "stage", then the screen model's output ids not already listed.
    QStringList targetScreenIds() const;
    // The Bible part of the remote search: at most one "bible" entry; each failure goes to
    // the socket as an error and gives an empty array, a missing verse gives it silently.
    QJsonArray bibleSearchResults(QWebSocket* socket, const QString& query, const QJsonObject& request);

signals:
    void started(const QString& url);
    void clientCountChanged(int count);
    void screensConfigured();

private slots:
    // RemoteServer.cpp
    void onNewPendingConnections();
    void onNewConnection(QWebSocket* socket);
    void handleMessage(QWebSocket* socket, const QString& text);
    void onDisconnected(QWebSocket* socket);
    void onDeviceApproved(const QString& id);
    void onAccessChanged();

    // RemoteServerMessages.cpp
    void onLiveChanged();
    void onPresentationChanged();
    void onLowerThirdStateChanged();
    void onLowerThirdsChanged();
    void onVideoStateChanged();
    void onSongChanged(const QString& songId);
    void onMediaError(const QString& message);

private:
    // What the core keeps per accepted socket beside socketDevices.
    struct Connection {
        QString baseUrl;         // "http://" + the local address the phone reached + ":" + port
        QString address;         // the peer's address text, for the per-address counts
        QString issuedKey;       // the key issued on this connection; empty for a known one
        RemoteAccessStore::Status sentStatus = RemoteAccessStore::Status::Unlisted;
        bool greeted = false;    // nothing reaches a socket before its hello
        bool closing = false;    // closed or aborted by the server; nothing more is sent
        QElapsedTimer lastFrame; // since the last complete frame (pongs included)
        QElapsedTimer window;    // the current one-second message window
        int windowCount = 0;
    };

    // RemoteServer.cpp
    void onUpgrade(QTcpSocket* socket);
    bool originAllowed(const minihttp::Request& head) const;
    bool hostNamesThisComputer(const QByteArray& host) const;
    void sendGreetingRest(QWebSocket* socket); // profile, state, preview, mediaState, cues
    void sendApproval(QWebSocket* socket);
    // The one place text leaves for a phone: the unsent-bytes limit, and the capture of
    // dispatchText for a null socket.
    void sendText(QWebSocket* socket, const QString& text);
    bool socketMayReceive(const QWebSocket* socket) const; // greeted and approved
    // Whether a picture request carries the key of an approved device.
    bool requestIsApproved(const minihttp::Request& request) const;
    QString baseUrlFor(const QWebSocket* socket) const;
    void dispatch(QWebSocket* socket, const QString& deviceId, const QString& text);
    // The commands; false when no handler knows the type. RemoteServerCommands.cpp.
    bool runCommand(QWebSocket* socket, const QString& type, const QJsonObject& message);

    // RemoteServerCommands.cpp
    void handleClearLayer(const QString& layer);
    void handleRestoreLayer(const QString& layer);
    void handleConfigureScreen(QWebSocket* socket, const QJsonObject& request);
    void handleResetScreens();
    void handlePresent(QWebSocket* socket, const QJsonObject& request);
    void handleSearch(QWebSocket* socket, const QJsonObject& request);
    void handleMediaControl(QWebSocket* socket, const QJsonObject& request);
    void handleGo(QWebSocket* socket, const QJsonObject& request);
    void handleClearBlank();
    QJsonObject mediaLibraryMessage(const QString& baseUrl) const;

    // RemoteServerSongs.cpp
    void handleGetSong(QWebSocket* socket, const QJsonObject& request);
    void handleCreateSong(QWebSocket* socket, const QJsonObject& request);
    void handleUpdateSong(QWebSocket* socket, const QJsonObject& request);
    void handleDeleteSong(QWebSocket* socket, const QJsonObject& request);
    void onWatchTimer(); // pings, and closes sockets silent for too long
    void countFrame(QWebSocket* socket);
    bool withinRate(QWebSocket* socket); // false once the socket went over its rate
    // Deferred, so no sender's loop over the clients sees the list change under it.
    void closeSocket(QWebSocket* socket, int code, const QString& reason);
    void abortSocket(QWebSocket* socket);
    // Every socket or every one from this peer address is taken.
    bool overSocketLimits(const QString& address) const;
    void lookUpName(const QHostAddress& address, const QString& deviceId);
    static QString statusName(RemoteAccessStore::Status status);

    // RemoteServerMessages.cpp
    static QString serialise(const QJsonObject& message);

    // RemoteServerPreviews.cpp: the picture jobs, the appearance stamp and the thumbnail
    // cache live behind this, so they can change without touching this header.
    struct Previews;
    struct PreviewsDeleter {
        void operator()(Previews* previews) const;
    };
    void connectPreviewStamps(); // also makes previews_
    void stopPreviews(); // a stopped server drops late results

    KelvaneEngine* engine = nullptr;
    minihttp::Server* httpServer = nullptr;
    QWebSocketServer* wsServer = nullptr;
    MdnsResponder* mdns = nullptr;
    QHash<QString, QString> songUpdatedAt;
    bool echoSongChanges = true;
    QList<QPointer<QWebSocket>> clients;
    QHash<QWebSocket*, QString> socketDevices;
    RemoteAccessStore* accessStore = nullptr;
    bool running = false;
    quint16 port = 7001;
    int previewRevision = 0;
    QString instanceId;

    QHash<QWebSocket*, Connection> connections_;
    RemoteServerLimits limits_;
    RemoteServerLimits activeLimits_;
    minihttp::Limits httpLimits_;
    QTimer* watchTimer_ = nullptr;
    // The frame watch of each upgrade still in its handshake, by peer address and port.
    QHash<QString, ClientFrameWatch*> frameWatches_;
    QElapsedTimer sincePing_;
    QStringList* capture_ = nullptr; // dispatchText's replies while it runs
    std::unique_ptr<Previews, PreviewsDeleter> previews_;
};

// The slide "next" would show: the next one in the live cue's playing order, else the
// first of the following cue. RemoteServerMessages.cpp.
std::optional<Slide> nextSlide(const KelvaneEngine& engine);

// The kind word of a media search result: "Photo", "Video", "Motion", "Audio", "Slides",
// empty for any other value. RemoteServerCommands.cpp.
QString mediaKindLabel(MediaAssetKind kind);

// PNG bytes of an image. RemoteServerPreviews.cpp; safe on any thread.
QByteArray encodePng(const QImage& image);

// The remote switch, kept by the access store. RemoteServerPreviews.cpp.
void setRemoteControlEnabled(bool enabled);
bool isRemoteControlEnabled();

} // namespace ryx
