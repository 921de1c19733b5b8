#include "remote/RemoteServer.h"

#include "engine/KelvaneEngine.h"

#include <QJsonDocument>
#include <QWebSocket>

using namespace Qt::StringLiterals;

namespace ryx {

QString RemoteServer::serialise(const QJsonObject& message)
{
    return QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

QJsonObject RemoteServer::stateMessage() const { return {{"type"_L1, u"state"_s}}; }
QJsonObject RemoteServer::previewMessage(const QString&) const { return {{"type"_L1, u"preview"_s}}; }
QJsonObject RemoteServer::cuesMessage() const { return {{"type"_L1, u"cues"_s}}; }
QJsonObject RemoteServer::cueMessage(const Cue&) const { return {{"type"_L1, u"cue"_s}}; }
QJsonObject RemoteServer::lowerThirdsMessage() const { return {{"type"_L1, u"lowerThirds"_s}}; }
QJsonObject RemoteServer::mediaStateMessage() const { return {{"type"_L1, u"mediaState"_s}}; }
QJsonObject RemoteServer::screensMessage() const { return {{"type"_L1, u"screens"_s}}; }
QJsonObject RemoteServer::songMessage(const Song&) const { return {{"type"_L1, u"song"_s}}; }
QJsonObject RemoteServer::songJson(const Song&) const { return {}; }
QJsonObject RemoteServer::bibleVersionsMessage() const { return {{"type"_L1, u"bibleVersions"_s}}; }
std::optional<QJsonObject> RemoteServer::profileMessage() const { return std::nullopt; }

void RemoteServer::broadcast(const QJsonObject& message)
{
    const QString text = serialise(message);
    for (const QPointer<QWebSocket>& socket : std::as_const(clients)) {
        if (socket && socketMayReceive(socket))
            sendText(socket, text);
    }
}

void RemoteServer::broadcastPreview()
{
    for (const QPointer<QWebSocket>& socket : std::as_const(clients)) {
        if (socket && socketMayReceive(socket))
            sendText(socket, serialise(previewMessage(baseUrlFor(socket))));
    }
}

void RemoteServer::sendTo(QWebSocket* socket, const QJsonObject& message)
{
    sendText(socket, serialise(message));
}

void RemoteServer::sendError(QWebSocket* socket, const QString& message)
{
    sendTo(socket, {{"type"_L1, u"error"_s}, {"message"_L1, message}});
}

void RemoteServer::bumpAndBroadcastLive()
{
    if (!running)
        return;
    ++previewRevision;
    broadcast(stateMessage());
    broadcastPreview();
}

void RemoteServer::broadcastLiveCueIfSong(const QString&) {}
bool RemoteServer::isOutputDisabled(const QString&) const { return false; }

void RemoteServer::onLiveChanged() { bumpAndBroadcastLive(); }
void RemoteServer::onPresentationChanged() {}
void RemoteServer::onLowerThirdStateChanged() {}
void RemoteServer::onLowerThirdsChanged() {}
void RemoteServer::onVideoStateChanged() {}
void RemoteServer::onSongChanged(const QString&) {}
void RemoteServer::onMediaError(const QString&) {}

std::optional<Slide> nextSlide(const KelvaneEngine&) { return std::nullopt; }

} // namespace ryx
