// Library songs read and edited by phones. Every edit names the revision the phone last
// saw; the engine compares it with the stored one, so a phone, another phone and the
// operator never overwrite each other's change unseen.
#include "remote/RemoteServer.h"

#include "engine/KelvaneEngine.h"
#include "model/service/Song.h"

#include <QDateTime>
#include <QJsonValue>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

QString nowText()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// A revision a phone sent, when it is a whole number an int holds; a fractional or
// enormous one names no revision and is turned away like a stale one.
std::optional<int> wholeRevision(const QJsonValue& value)
{
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::trunc(number) != number || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(number);
}

// The answer to an edit made from another revision than the stored one.
QJsonObject songConflict(const RemoteServer& server, const Song& song)
{
    return {{u"type"_s, u"songConflict"_s}, {u"id"_s, song.id}, {u"rev"_s, song.rev}, {u"song"_s, server.songJson(song)}};
}

} // namespace

void RemoteServer::handleGetSong(QWebSocket* socket, const QJsonObject& request)
{
    const QJsonValue id = request.value("id"_L1);
    if (!id.isString()) {
        sendError(socket, u"getSong requires id"_s);
        return;
    }
    const Song* song = engine->songById(id.toString());
    if (!song) {
        sendError(socket, u"Song not found."_s);
        return;
    }
    sendTo(socket, songMessage(*song));
}

void RemoteServer::handleCreateSong(QWebSocket* socket, const QJsonObject& request)
{
    const QJsonValue object = request.value("song"_L1);
    if (!object.isObject()) {
        sendError(socket, u"createSong requires a song"_s);
        return;
    }
    Song song = songFromJson(object.toObject());
    song.id.clear(); // a phone never chooses the id of a new song
    // Licence details are the operator's to enter, never a phone's.
    song.ccli.clear();
    song.copyright.clear();
    if (song.title.trimmed().isEmpty())
        song.title = u"Untitled"_s;
    const Song stored = engine->createSong(song);
    songUpdatedAt.insert(stored.id, nowText());
    // The phone that asked learns the new id from this broadcast.
    broadcast(songMessage(stored));
}

void RemoteServer::handleUpdateSong(QWebSocket* socket, const QJsonObject& request)
{
    const QJsonValue idValue = request.value("id"_L1);
    const QJsonValue baseRev = request.value("baseRev"_L1);
    const QJsonValue changes = request.value("song"_L1);
    if (!idValue.isString() || !baseRev.isDouble() || !changes.isObject()) {
        sendError(socket, u"updateSong requires id, baseRev and song"_s);
        return;
    }
    const QString id = idValue.toString();
    const Song* stored = engine->songById(id);
    if (!stored) {
        sendError(socket, u"Song not found."_s);
        return;
    }
    const std::optional<int> base = wholeRevision(baseRev);
    if (!base) {
        sendTo(socket, songConflict(*this, *stored));
        return;
    }

    // Only the keys the phone sent change; the engine leaves an empty title, CCLI number
    // and copyright as stored, so the stored ones pass through untouched.
    const QJsonObject object = changes.toObject();
    const Song read = songFromJson(object);
    Song patch = *stored;
    if (object.contains("title"_L1))
        patch.title = read.title;
    if (object.contains("artist"_L1))
        patch.artist = object.value("artist"_L1).toString();
    if (object.contains("sections"_L1) || object.contains("arrangement"_L1)) {
        if (object.contains("sections"_L1))
            patch.sections = read.sections;
        // New sections without an arrangement drop the old one, whose ids may be gone.
        patch.arrangement = object.contains("arrangement"_L1) ? read.arrangement : QStringList();
    }

    // The song-changed hook would announce this edit too; this handler announces it itself.
    Song result;
    echoSongChanges = false;
    const bool accepted = engine->updateSongInfo(id, *base, patch, result);
    echoSongChanges = true;

    if (!accepted) {
        // The engine hands back the song it holds; nothing else runs between the lookup
        // and the call, so it is still there.
        const Song* now = engine->songById(id);
        if (now)
            sendTo(socket, songConflict(*this, *now));
        else
            sendError(socket, u"Song not found."_s);
        return;
    }
    songUpdatedAt.insert(id, nowText());
    sendTo(socket, {{u"type"_s, u"songSaved"_s}, {u"id"_s, id}, {u"rev"_s, result.rev}});
    broadcast(songMessage(result));
    broadcastLiveCueIfSong(id);
    bumpAndBroadcastLive();
}

void RemoteServer::handleDeleteSong(QWebSocket* socket, const QJsonObject& request)
{
    const QJsonValue idValue = request.value("id"_L1);
    if (!idValue.isString()) {
        sendError(socket, u"deleteSong requires id"_s);
        return;
    }
    const QString id = idValue.toString();
    const QJsonValue baseRev = request.value("baseRev"_L1);
    const Song* stored = engine->songById(id);
    if (stored) {
        // Without a revision the phone deletes what is held now.
        const std::optional<int> base = baseRev.isDouble() ? wholeRevision(baseRev) : stored->rev;
        if (!base || !engine->deleteSong(id, *base)) {
            sendTo(socket, songConflict(*this, *stored));
            return;
        }
    } else if (baseRev.isDouble() && wholeRevision(baseRev) != 1) {
        return; // an id without a song counts as revision 1; any other is stale, and quiet
    }
    songUpdatedAt.remove(id);
    broadcast({{u"type"_s, u"songDeleted"_s}, {u"id"_s, id}});
    bumpAndBroadcastLive();
}

} // namespace ryx
