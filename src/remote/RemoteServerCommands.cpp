// The phones' requests: each type's checks, its calls on the engine or the layer
// overrides, and the answers built for the requesting phone. Changes reach every phone
// through the engine's signals, which broadcast before a handler's own messages.
#include "remote/RemoteServer.h"

#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenLayerOverrides.h"
#include "output/LayerOverrides.h"
#include "output/OutputBus.h"
#include "remote/RemoteOutputOps.h"
#include "scripture/bible/BibleService.h"

#include <QJsonArray>
#include <QUrl>
#include <QWebSocket>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Shared by the two refusals in handleMediaControl: the live slide is no video, or the engine
// turns down the loop change.
const QString kNoMediaLive = u"No media is live."_s;

// A whole JSON number as an int; a fraction, another type or a value past the int range
// reads as 0.
int wholeNumber(const QJsonValue& value)
{
    // A slideIndex of 2 gives 2 and 2.5 gives 0. handleGo refuses non-numbers first, so a request
    // without an index never reaches this default.
    return value.toInt(0);
}

// The override name a layer request acts on; empty for "every layer".
QString overrideName(const QString& layer)
{
    // The comparison is exact, so the caller has to lower-case the name first, as
    // handleRestoreLayer does.
    if (layer == "slide"_L1 || layer == "media"_L1 || layer == "messages"_L1)
        return layer;
    // Both words share the one override "props", the same name handleClearLayer hides for them.
    if (layer == "props"_L1 || layer == "lowerthird"_L1)
        return u"props"_s;
    // Not only "all" and a missing layer end here but also a name nobody knows, so restoring an
    // unknown layer lifts every override.
    return {};
}

// Adds the name to each output's hidden set and signals only the outputs whose set really changed.
void hideLayerOn(const QStringList& ids, const QString& name)
{
    // The hash is looked up afresh for every id: a listener of the bus may change it.
    for (const QString& id : ids) {
        // operator[] makes an empty set for an output that had none. The reference may be used
        // only up to the emit, since a listener that changes the hash can leave it dangling.
        QSet<QString>& hidden = screenLayerOverrides()[id];
        if (hidden.contains(name))
            continue;
        // Inserted before the signal, so a listener that reads the overrides already finds the
        // layer hidden.
        hidden.insert(name);
        emit OutputBus::instance()->changed(id);
    }
}

void showLayerOn(const QStringList& ids, const QString& name)
{
    for (const QString& id : ids) {
        // find() instead of operator[], so that showing a layer adds no entry for an output that
        // never hid one.
        const auto it = screenLayerOverrides().find(id);
        // remove() returns false when the name was not in the set, so an output that already shows
        // the layer gets no signal.
        if (it == screenLayerOverrides().end() || !it->remove(name))
            continue;
        emit OutputBus::instance()->changed(id);
    }
}

void showEveryLayerOn(const QStringList& ids)
{
    // Drops all of an output's overrides at once. Unlike the two helpers above, this one emits no
    // change signal itself and leaves the whole reset to the called function.
    for (const QString& id : ids)
        resetScreenLayerOverrides(id);
}

// A chapter or verse part of a Bible item: decimal digits, a leading minus allowed, within
// the int range.
std::optional<int> decimalInt(const QString& part)
{
    // handlePresent keeps empty parts when it splits an item id, so "John||16|kjv" arrives here
    // with an empty chapter and is refused.
    if (part.isEmpty())
        return std::nullopt;
    // The characters are checked by hand because toInt alone is more lenient, for example about a
    // leading plus.
    for (qsizetype i = 0; i < part.size(); ++i) {
        const QChar c = part.at(i);
        // "-5" passes; "-" fails because nothing follows the sign, and "1-2" fails because its
        // minus is not at index 0.
        if (!(c >= u'0' && c <= u'9') && !(i == 0 && c == u'-' && part.size() > 1))
            return std::nullopt;
    }
    bool ok = false;
    const int value = part.toInt(&ok, 10);
    // Digits alone are not enough: "2147483648" passes the loop, but toInt reports the overflow
    // and the result is empty.
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Spaces and tabs only: a phone's query keeps any other white space it typed.
QString trimmedQuery(const QString& text)
{
    // begin and end bound a half-open range. For " a b\t" they stop at 1 and 4, giving "a b"; with
    // blanks only they meet, giving an empty string, which handleSearch answers without searching.
    qsizetype begin = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (begin < end && blank(text.at(begin)))
        ++begin;
    while (end > begin && blank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// The coarser kind used in the library list: Motion counts as "video" there, while mediaKindLabel
// keeps the two apart for search results.
QString mediaTypeName(MediaAssetKind kind)
{
    switch (kind) {
    case MediaAssetKind::Photo:
        return u"image"_s;
    case MediaAssetKind::Audio:
        return u"audio"_s;
    default:
        return u"video"_s;
    }
}

// base is the address the asking phone reached, so the link works from that phone's side of the
// network. An id "a b/c" becomes "a%20b%2Fc"; the encoded form is pure ASCII, so reading it as
// Latin-1 loses nothing.
QString thumbnailUrl(const QString& base, const QString& assetId)
{
    // The id is one path segment: a space, "?", "#", "%" or "/" would otherwise break it.
    return base + u"/media/"_s + QString::fromLatin1(QUrl::toPercentEncoding(assetId)) + u"/thumb.png"_s;
}

// The position a seek goes to, in ms: at least 0, at most the live video's duration when
// the decoder reported one, and always inside the 64-bit range.
qlonglong seekPositionMs(double seconds, qlonglong durationMs)
{
    // Works in double until the range is checked, because converting a double that does not fit
    // into an integer is undefined in C++.
    double ms = seconds * 1000.0;
    // Written as a negated test so that NaN is caught together with zero and negative positions.
    if (!(ms > 0.0))
        return 0;
    // With a duration of 60000, a seek to 90 s gives 90000 and is cut to 60000. A duration of 0 or
    // less sets no upper bound here.
    if (durationMs > 0 && ms >= double(durationMs))
        return durationMs;
    // 2^63 is exact as a double; anything below it converts.
    if (ms >= 9223372036854775808.0)
        return std::numeric_limits<qlonglong>::max();
    // Fractions of a millisecond are cut off, not rounded: 1.2345 s becomes 1234.
    return qlonglong(ms);
}

} // namespace

QString mediaKindLabel(MediaAssetKind kind)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new kind; until it gets a case it yields the empty label below.
    switch (kind) {
    case MediaAssetKind::Photo:
        return u"Photo"_s;
    case MediaAssetKind::Video:
        return u"Video"_s;
    case MediaAssetKind::Motion:
        return u"Motion"_s;
    case MediaAssetKind::Audio:
        return u"Audio"_s;
    case MediaAssetKind::Slides:
        return u"Slides"_s;
    }
    return {};
}

// True means only that the type is known: a handler that refused the request and sent an error
// still counts as handled. Types are matched exactly, case included.
bool RemoteServer::runCommand(QWebSocket* socket, const QString& type, const QJsonObject& message)
{
    if (type == "next"_L1) {
        engine->next();
    } else if (type == "prev"_L1 || type == "previous"_L1) {
        engine->previous();
    } else if (type == "goLive"_L1) {
        // Only lifts the blank; it selects no slide, which is what "go" does. "clearBlank" goes
        // further and also drops the layer overrides.
        engine->setBlank(false);
    } else if (type == "clearBlank"_L1) {
        handleClearBlank();
    } else if (type == "blank"_L1) {
        // Anything but a JSON boolean blanks the output: a missing "on" does, and so does the
        // number 0. Only false lifts it.
        const QJsonValue on = message.value("on"_L1);
        engine->setBlank(on.isBool() ? on.toBool() : true);
    } else if (type == "go"_L1 || type == "jump"_L1) {
        handleGo(socket, message);
    } else if (type == "clear"_L1) {
        handleClearLayer(message.value("layer"_L1).toString());
    } else if (type == "restore"_L1) {
        handleRestoreLayer(message.value("layer"_L1).toString());
    } else if (type == "getState"_L1) {
        sendTo(socket, stateMessage());
    } else if (type == "getPreview"_L1) {
        // Picture links are built per socket, since phones may have reached this computer under
        // different addresses.
        sendTo(socket, previewMessage(baseUrlFor(socket)));
    } else if (type == "getCue"_L1) {
        const QString id = message.value("cueID"_L1).toString();
        const auto found = std::find_if(engine->runningOrder.cbegin(), engine->runningOrder.cend(),
                                        [&](const Cue& cue) { return cue.id == id; });
        if (found == engine->runningOrder.cend())
            sendError(socket, u"cue not found"_s);
        else
            sendTo(socket, cueMessage(*found));
    } else if (type == "getCues"_L1) {
        sendTo(socket, cuesMessage());
    } else if (type == "getLowerThirds"_L1) {
        sendTo(socket, lowerThirdsMessage());
    } else if (type == "triggerLowerThird"_L1) {
        const QString id = message.value("lowerThirdID"_L1).toString();
        // Looked up first so that an unknown id gets an error for the phone and is not passed on
        // to be fired.
        if (engine->lowerThirdById(id))
            engine->fireLowerThird(id);
        else
            sendError(socket, u"triggerLowerThird requires a known lowerThirdID"_s);
    } else if (type == "hideLowerThird"_L1) {
        engine->hideLowerThird();
    } else if (type == "search"_L1) {
        handleSearch(socket, message);
    } else if (type == "present"_L1) {
        handlePresent(socket, message);
    } else if (type == "getMedia"_L1) {
        sendTo(socket, mediaLibraryMessage(baseUrlFor(socket)));
    } else if (type == "mediaControl"_L1) {
        handleMediaControl(socket, message);
    } else if (type == "getBibleVersions"_L1) {
        sendTo(socket, bibleVersionsMessage());
    } else if (type == "getScreens"_L1) {
        sendTo(socket, screensMessage());
    } else if (type == "configureScreen"_L1) {
        handleConfigureScreen(socket, message);
    } else if (type == "resetScreens"_L1) {
        handleResetScreens();
    } else if (type == "getSong"_L1) {
        handleGetSong(socket, message);
    } else if (type == "createSong"_L1) {
        handleCreateSong(socket, message);
    } else if (type == "updateSong"_L1) {
        handleUpdateSong(socket, message);
    } else if (type == "deleteSong"_L1) {
        handleDeleteSong(socket, message);
    } else {
        // Nothing has been sent or changed when this is reached, so answering an unknown type is
        // left to the caller.
        return false;
    }
    return true;
}

void RemoteServer::handleGo(QWebSocket* socket, const QJsonObject& request)
{
    const QJsonValue cueId = request.value("cueID"_L1);
    const QJsonValue slideIndex = request.value("slideIndex"_L1);
    // isDouble accepts every JSON number, so a fraction gets past this check and is then read as
    // slide 0 by wholeNumber.
    if (!cueId.isString() || !slideIndex.isDouble()) {
        sendError(socket, u"go requires cueID and slideIndex"_s);
        return;
    }
    const QString id = cueId.toString();
    // The first cue with the id wins. An id that matches no cue ends the loop without a reply.
    for (int i = 0; i < engine->runningOrder.size(); ++i) {
        if (engine->runningOrder.at(i).id == id) {
            // An index into the playing order, the one "cue" lists; the engine bounds it.
            engine->goLive(i, wholeNumber(slideIndex));
            return;
        }
    }
}

void RemoteServer::handleClearBlank()
{
    // setBlank is called only when the output is blanked; the override reset and the broadcast
    // below run in either case.
    if (engine->blank)
        engine->setBlank(false);
    showEveryLayerOn(targetScreenIds());
    bumpAndBroadcastLive();
}

void RemoteServer::handleClearLayer(const QString& layer)
{
    // Lower-cased once, so "Slide" and "slide" act alike. A request without a layer arrives as an
    // empty string and clears everything.
    const QString name = layer.toLower();
    const QStringList ids = targetScreenIds();
    if (name == "slide"_L1 || name == "media"_L1 || name == "messages"_L1) {
        // The content stays live and is merely hidden on each output, so a later restore of the
        // same layer brings it back.
        hideLayerOn(ids, name);
    } else if (name == "props"_L1 || name == "lowerthird"_L1) {
        // The lower third itself is taken down as well as its layer hidden. Restoring "props"
        // lifts only the override and does not fire the lower third again.
        engine->hideLowerThird();
        hideLayerOn(ids, u"props"_s);
    } else if (name.isEmpty() || name == "all"_L1) {
        // After the content is gone, the blank and all layer overrides are lifted too, so whatever
        // goes live next is not held back by an earlier clear.
        engine->clear();
        engine->clearQuickScreen();
        engine->setBlank(false);
        showEveryLayerOn(ids);
    } else {
        // An unknown name still takes the live content off, leaving the blank state as it was.
        const bool wasBlank = engine->blank;
        engine->clear();
        engine->setBlank(wasBlank);
    }
    // Both messages go out after all changes above, so that the phones get the finished state and
    // not a step in between.
    bumpAndBroadcastLive();
    broadcast(mediaStateMessage());
}

void RemoteServer::handleRestoreLayer(const QString& layer)
{
    // "LowerThird" becomes "props" here. Restoring touches overrides only: content removed by
    // clearing "all" stays off.
    const QString name = overrideName(layer.toLower());
    const QStringList ids = targetScreenIds();
    if (name.isEmpty())
        showEveryLayerOn(ids);
    else
        showLayerOn(ids, name);
    bumpAndBroadcastLive();
    broadcast(mediaStateMessage());
}

void RemoteServer::handleConfigureScreen(QWebSocket* socket, const QJsonObject& request)
{
    const QString id = request.value("id"_L1).toString();
    const QList<Screen>& screens = engine->screenModel.screens;
    const auto found = std::find_if(screens.begin(), screens.end(), [&](const Screen& s) { return s.id == id; });
    // The empty id is tested separately, so a request without "id" can never match a screen whose
    // own id is empty.
    if (id.isEmpty() || found == screens.end()) {
        sendError(socket, u"screen not found"_s);
        return;
    }
    // The ids are copied out of the screen before anything is switched, so the change cannot
    // disturb the list being read. The set also merges an output assigned twice.
    QSet<QString> outputIds;
    for (const OutputAssignment& assignment : found->outputAssignments)
        outputIds.insert(assignment.outputID);
    const QJsonValue enabled = request.value("enabled"_L1);
    // A missing or non-boolean "enabled" switches the outputs on; only false switches them off.
    setOutputsEnabled(*engine, outputIds, enabled.isBool() ? enabled.toBool() : true);
    emit screensConfigured();
    // The requesting phone gets no separate answer; it receives this list along with the others.
    broadcast(screensMessage());
}

void RemoteServer::handleResetScreens()
{
    const QStringList ids = targetScreenIds();
    // Takes every target output, not just those of one screen as handleConfigureScreen does.
    // Hidden layers are not reset here.
    setOutputsEnabled(*engine, QSet<QString>(ids.cbegin(), ids.cend()), true);
    emit screensConfigured();
    broadcast(screensMessage());
}

void RemoteServer::handleMediaControl(QWebSocket* socket, const QJsonObject& request)
{
    const Slide live = engine->liveSlide(); // a blank slide while blanked
    // Checked before the action is read, so even an unknown action gets this answer when no video
    // is showing.
    if (live.kind != SlideKind::Video) {
        sendError(socket, kNoMediaLive);
        return;
    }
    const QString action = request.value("action"_L1).toString();
    if (action == "play"_L1) {
        emit engine->videoPlayRequested();
    } else if (action == "pause"_L1) {
        emit engine->videoPauseRequested();
    } else if (action == "stop"_L1) {
        // "stop" is a pause followed by a jump to the start; the video stays the live slide.
        emit engine->videoPauseRequested();
        emit engine->videoSeekRequested(0);
    } else if (action == "restart"_L1) {
        // The seek comes before the play request, so playback is asked for from the start and not
        // from the old position.
        emit engine->videoSeekRequested(0);
        emit engine->videoPlayRequested();
    } else if (action == "seek"_L1) {
        emit engine->videoSeekRequested(
            seekPositionMs(request.value("positionSec"_L1).toDouble(0), engine->videoDurationMs()));
    } else if (action == "loop"_L1) {
        // Without "loop" the request toggles the live slide's setting; when the field is there but
        // is no boolean, it reads as false.
        const bool loop = request.contains("loop"_L1) ? request.value("loop"_L1).toBool(false) : !live.loops;
        if (!engine->setLiveVideoLoop(loop))
            sendError(socket, kNoMediaLive);
    } else {
        sendError(socket, u"unknown mediaControl action"_s);
    }
}

void RemoteServer::handlePresent(QWebSocket* socket, const QJsonObject& request)
{
    const QJsonValue item = request.value("itemID"_L1);
    if (!item.isString()) {
        sendError(socket, u"present requires itemID"_s);
        return;
    }
    const QString itemId = item.toString();
    const QString kind = request.value("kind"_L1).toString();
    if (kind == "song"_L1) {
        // Checked here so that the phone hears about an unknown song; a known one goes live at its
        // first slide, index 0.
        if (engine->songById(itemId))
            engine->takeSongLive(itemId, 0);
        else
            sendError(socket, u"Couldn’t load that song."_s);
    } else if (kind == "bible"_L1) {
        // The id reads book, chapter, verse, translation: "John|3|16|kjv" is shown as "John 3:16"
        // with "KJV". Keeping empty parts holds each field at its index.
        const QStringList parts = itemId.split(u'|', Qt::KeepEmptyParts);
        // The size is tested before at(), which must not be called with an index past the end of
        // the list.
        const std::optional<int> chapter = parts.size() == 4 ? decimalInt(parts.at(1)) : std::nullopt;
        const std::optional<int> verse = parts.size() == 4 ? decimalInt(parts.at(2)) : std::nullopt;
        // The Bible service may be null, so it has to be ruled out before it is dereferenced
        // below.
        if (!chapter || !verse || !bible) {
            sendError(socket, u"Couldn’t load that passage."_s);
            return;
        }
        const QString& book = parts.at(0);
        const QString& translation = parts.at(3);
        // The lookup uses the translation as the phone sent it; the upper-case form is only for
        // presenting.
        const QString text = remoteVerseText(*bible, translation, book, *chapter, *verse);
        if (text.isEmpty()) {
            sendError(socket, u"That verse isn’t installed."_s);
            return;
        }
        // The three values go into one arg() call, which replaces all markers in one pass, so a
        // "%2" inside a book name would stay as text.
        const QString reference = u"%1 %2:%3"_s.arg(book, QString::number(*chapter), QString::number(*verse));
        engine->presentScripture(reference, translation.toUpper(), {text});
    } else if (kind == "media"_L1) {
        const MediaAsset* asset = engine->mediaAssetById(itemId);
        if (!asset) {
            sendError(socket, u"Couldn’t find that media."_s);
        } else if (asset->kind == MediaAssetKind::Audio) {
            // Audio is refused here although mediaLibraryMessage lists it, so a phone can see such
            // an item and still get this error.
            sendError(socket, u"That media can’t be presented from the remote."_s);
        } else {
            // The asset pointer is not used after this call, so it does not matter whether
            // presenting changes the library.
            engine->presentMediaAsset(itemId);
            broadcast(mediaStateMessage());
        }
    } else {
        sendError(socket, u"Presenting %1 from the remote isn’t supported yet."_s.arg(kind.isEmpty() ? u"that"_s : kind));
    }
}

void RemoteServer::handleSearch(QWebSocket* socket, const QJsonObject& request)
{
    const QJsonValue scopeValue = request.value("scope"_L1);
    // The scope is echoed in the answer as it was sent. An unknown one is no error: it matches no
    // branch and yields an empty list.
    const QString scope = scopeValue.isString() ? scopeValue.toString() : u"all"_s;
    const QString query = trimmedQuery(request.value("query"_L1).toString());
    QJsonArray results;
    if (!query.isEmpty()) {
        // Both sides are lower-cased and compared as substrings, so "grace" finds "Amazing Grace".
        const QString q = query.toLower();
        const bool all = scope == "all"_L1;
        if (all || scope == "song"_L1) {
            for (const Song& song : engine->songs) {
                if (!song.title.toLower().contains(q) && !song.artist.toLower().contains(q))
                    continue;
                QJsonObject result{{u"id"_s, song.id}, {u"kind"_s, u"song"_s}, {u"title"_s, song.title}};
                if (!song.artist.isEmpty())
                    result.insert(u"subtitle"_s, song.artist);
                results.append(result);
            }
        }
        if (all || scope == "media"_L1) {
            const QString base = baseUrlFor(socket);
            for (const MediaAsset& asset : engine->mediaLibrary.assets) {
                // A match in one tag is enough; the name is tested only when no tag matched.
                const bool tagged = std::any_of(asset.tags.begin(), asset.tags.end(),
                                                [&](const QString& tag) { return tag.toLower().contains(q); });
                if (!tagged && !asset.name.toLower().contains(q))
                    continue;
                results.append(QJsonObject{{u"id"_s, asset.id},
                                           {u"kind"_s, u"media"_s},
                                           {u"title"_s, asset.name},
                                           {u"subtitle"_s, mediaKindLabel(asset.kind)},
                                           {u"thumbnailUrl"_s, thumbnailUrl(base, asset.id)}});
            }
        }
        // Verses are looked up only when asked for by name, not under "all". bibleSearchResults
        // may send its own errors to the socket, which then precede the results.
        if (scope == "bible"_L1) {
            const QJsonArray verses = bibleSearchResults(socket, query, request);
            for (const QJsonValue& verse : verses)
                results.append(verse);
        }
    }
    // Sent even for an empty query, so each search gets a result message. The query is echoed
    // trimmed, not as typed.
    sendTo(socket, {{u"type"_s, u"searchResults"_s}, {u"scope"_s, scope}, {u"query"_s, query}, {u"results"_s, results}});
}

QJsonObject RemoteServer::mediaLibraryMessage(const QString& baseUrl) const
{
    QJsonArray items;
    for (const MediaAsset& asset : engine->mediaLibrary.assets) {
        // Slide assets are left out of this list, though a search can still return them.
        if (asset.kind == MediaAssetKind::Slides)
            continue;
        QJsonObject item{{u"id"_s, asset.id},
                         {u"name"_s, asset.name},
                         {u"mediaType"_s, mediaTypeName(asset.kind)},
                         {u"thumbnailUrl"_s, thumbnailUrl(baseUrl, asset.id)}};
        // Duration and tags are left out when there is nothing to tell, so a phone must treat both
        // fields as optional.
        if (asset.durationSeconds > 0)
            item.insert(u"durationSec"_s, asset.durationSeconds);
        if (!asset.tags.isEmpty())
            item.insert(u"tags"_s, QJsonArray::fromStringList(asset.tags));
        items.append(item);
    }
    return {{u"type"_s, u"mediaLibrary"_s}, {u"folders"_s, QJsonArray()}, {u"items"_s, items}};
}

} // namespace ryx
