// The server's outgoing side: every message it builds from the engine, the ways of
// sending them, and the engine hooks that push each change to the approved phones.
#include "remote/RemoteServer.h"

#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenLayerOverrides.h"
#include "model/JsonWriter.h"
#include "model/service/CueNames.h"
#include "output/OutputSettings.h"
#include "output/ScreenScene.h"
#include "services/AccountSession.h"
#include "services/TokenClaims.h"

#include <QDateTime>
#include <QJsonArray>
#include <QSet>
#include <QWebSocket>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Sign-in tokens are a few hundred characters; a longer one is not decoded for the profile.
constexpr qsizetype kMaxDecodedTokenLength = 16 * 1024;
// Must match kPreviewBox, the box the preview pictures are drawn into: these numbers are what a
// phone is told before it fetches the picture.
constexpr int kPreviewWidth = 480;
constexpr int kPreviewHeight = 270;

// The revision goes into the query, so revision 7 gives ".../preview/current.png?rev=7" and each
// raised revision gives an address a phone's HTTP cache has not seen.
QJsonObject imageObject(const QString& base, QLatin1StringView path, int revision)
{
    return {{u"url"_s, base + path + u"?rev="_s + QString::number(revision)},
            {u"width"_s, kPreviewWidth},
            {u"height"_s, kPreviewHeight}};
}

QString screenRoleName(ScreenRole role)
{
    switch (role) {
    case ScreenRole::Audience:
        return u"audience"_s;
    case ScreenRole::Stage:
        return u"stage"_s;
    default:
        return u"output"_s;
    }
}

// Keys without content are left out rather than sent empty: a text slide without a section label
// has only a preview, a blank one only a label, and a kind without its own case, such as video,
// just its index.
QJsonObject slideEntry(const Slide& slide, int index)
{
    QJsonObject entry{{u"index"_s, index}};
    switch (slide.kind) {
    case SlideKind::Text:
        if (!slide.sectionLabel.isEmpty())
            entry.insert(u"label"_s, slide.sectionLabel);
        entry.insert(u"preview"_s, slide.lines.join(u' '));
        break;
    case SlideKind::Scripture:
        entry.insert(u"label"_s, slide.reference);
        entry.insert(u"preview"_s, slide.verses.join(u' '));
        break;
    case SlideKind::Blank:
        entry.insert(u"label"_s, u"Blank"_s);
        break;
    default:
        break;
    }
    return entry;
}

// The id is a view, not a copy, so it has to point at text that outlives the table; string
// literals do.
struct BibleVersion {
    QLatin1StringView id;
    QString name;
};

} // namespace

// Finds the slide after the live one, looking into the following cue when the live cue has run
// out. It looks one cue ahead and no further: if that cue has no slides the answer is empty, even
// when a later cue has some. Both previewMessage() and the drawing of the next picture use it, so
// they agree on what comes next.
std::optional<Slide> nextSlide(const KelvaneEngine& engine)
{
    const Cue* cue = engine.liveCue();
    if (!cue)
        return std::nullopt;
    const QList<Slide> slides = engine.slidesForCue(*cue);
    const int following = engine.liveSlideIndex + 1;
    // With three slides and index 1 live, this returns slide 2; with index 2 live, 3 is past the
    // end and the search moves on to the next cue. The lower bound keeps a negative index away
    // from at().
    if (following >= 0 && following < slides.size())
        return slides.at(following);
    const int nextCue = engine.liveCueIndex + 1;
    if (nextCue >= engine.runningOrder.size())
        return std::nullopt;
    const QList<Slide> nextSlides = engine.slidesForCue(engine.runningOrder.at(nextCue));
    if (nextSlides.isEmpty())
        return std::nullopt;
    return nextSlides.first();
}

// A blanked output with a cue still reports that cue, with isBlank true and isLive false. Without
// a live cue the count is 0 and the three cue keys are missing, which is how a phone tells the two
// apart.
QJsonObject RemoteServer::stateMessage() const
{
    QStringList cleared = screenLayerOverrides().value(u"audience"_s).values();
    // The layer names come in no fixed order; sorting makes the same cleared layers give the same
    // message every time.
    std::sort(cleared.begin(), cleared.end());
    const Cue* cue = engine->liveCue();
    QJsonObject message{{u"type"_s, u"state"_s},
                        {u"isBlank"_s, engine->blank},
                        {u"isLive"_s, cue && !engine->blank},
                        {u"clearedLayers"_s, QJsonArray::fromStringList(cleared)},
                        // The playing order, which "slideIndex" and the phone's taps count in.
                        {u"slideCount"_s, cue ? int(engine->slidesForCue(*cue).size()) : 0}};
    if (cue) {
        message.insert(u"cueID"_s, cue->id);
        message.insert(u"slideIndex"_s, engine->liveSlideIndex);
        message.insert(u"cueTitle"_s, cue->title);
    }
    return message;
}

// Carries addresses only; a picture is drawn when a phone asks for it over HTTP. The base differs
// by phone, so this message can't be written once for all as the other broadcasts are.
QJsonObject RemoteServer::previewMessage(const QString& base) const
{
    const Cue* cue = engine->liveCue();
    QJsonObject message{{u"type"_s, u"preview"_s},
                        {u"cueID"_s, cue ? cue->id : QString()},
                        {u"slideIndex"_s, cue ? engine->liveSlideIndex : 0},
                        {u"rev"_s, previewRevision},
                        {u"current"_s, imageObject(base, "/preview/current.png"_L1, previewRevision)}};
    // No "next" key means nothing follows. A phone that requests the next picture anyway gets a
    // blank slide.
    if (nextSlide(*engine))
        message.insert(u"next"_s, imageObject(base, "/preview/next.png"_L1, previewRevision));
    return message;
}

QJsonObject RemoteServer::cuesMessage() const
{
    QJsonArray cues;
    for (const Cue& cue : engine->runningOrder) {
        cues.append(QJsonObject{{u"id"_s, cue.id},
                                {u"title"_s, cue.title},
                                {u"kind"_s, cueKindName(cue.kind)},
                                {u"slideCount"_s, int(engine->slidesForCue(cue).size())}});
    }
    return {{u"type"_s, u"cues"_s}, {u"cues"_s, cues}};
}

QJsonObject RemoteServer::cueMessage(const Cue& cue) const
{
    // The playing order: a phone taps an entry's index and that slide goes live.
    const QList<Slide> playing = engine->slidesForCue(cue);
    QJsonArray slides;
    for (int i = 0; i < playing.size(); ++i)
        slides.append(slideEntry(playing.at(i), i));
    return {{u"type"_s, u"cue"_s}, {u"cueID"_s, cue.id}, {u"title"_s, cue.title}, {u"slides"_s, slides}};
}

// A missing activeID means that no lower third is on air; a missing subtitle means it is empty.
QJsonObject RemoteServer::lowerThirdsMessage() const
{
    QJsonArray items;
    for (const LowerThird& lowerThird : engine->lowerThirds) {
        QJsonObject item{{u"id"_s, lowerThird.id}, {u"title"_s, lowerThird.title}};
        if (!lowerThird.subtitle.isEmpty())
            item.insert(u"subtitle"_s, lowerThird.subtitle);
        items.append(item);
    }
    QJsonObject message{{u"type"_s, u"lowerThirds"_s}, {u"items"_s, items}};
    if (!engine->onAirLowerThirdId.isEmpty())
        message.insert(u"activeID"_s, engine->onAirLowerThirdId);
    return message;
}

QJsonObject RemoteServer::mediaStateMessage() const
{
    const Slide slide = engine->liveSlide();
    // Hiding the media layer on the audience screen counts as no video, even if the player is
    // still running: the message then says not playing, 0 seconds and no loop, and has no itemID.
    const bool active = slide.kind == SlideKind::Video && !isLayerHidden(u"audience"_s, u"media"_s);
    QJsonObject message{{u"type"_s, u"mediaState"_s},
                        {u"playing"_s, active && engine->videoPlaying()},
                        {u"positionSec"_s, active ? double(engine->videoPositionMs()) / 1000.0 : 0.0},
                        {u"durationSec"_s, active ? double(engine->videoDurationMs()) / 1000.0 : 0.0},
                        {u"loop"_s, active && slide.loops}};
    if (active) {
        const QList<MediaAsset>& assets = engine->mediaLibrary.assets;
        // The slide knows its file only by URL, so the library item is found by comparing URLs. A
        // video that is not in the library is sent without an itemID.
        const auto found = std::find_if(assets.begin(), assets.end(),
                                        [&](const MediaAsset& asset) { return asset.url == slide.source; });
        if (found != assets.end())
            message.insert(u"itemID"_s, found->id);
    }
    return message;
}

QJsonObject RemoteServer::screensMessage() const
{
    QJsonArray screens;
    for (const Screen& screen : engine->screenModel.screens) {
        // A screen with no outputs assigned counts as enabled. Otherwise one working output is
        // enough: with two assigned and one disabled, the screen is still enabled.
        const bool enabled = screen.outputAssignments.isEmpty()
            || std::any_of(screen.outputAssignments.begin(), screen.outputAssignments.end(),
                           [this](const OutputAssignment& a) { return !isOutputDisabled(a.outputID); });
        screens.append(QJsonObject{{u"id"_s, screen.id},
                                   {u"name"_s, screen.name},
                                   {u"role"_s, screenRoleName(screen.role)},
                                   {u"enabled"_s, enabled}});
    }
    return {{u"type"_s, u"screens"_s}, {u"screens"_s, screens}};
}

// Shared by the song message and the conflict answer, so both describe a song alike. The "rev"
// sent here is what a phone returns as baseRev with its next edit.
QJsonObject RemoteServer::songJson(const Song& song) const
{
    QJsonArray sections;
    for (const SongSection& section : song.sections) {
        sections.append(QJsonObject{{u"id"_s, section.id},
                                    {u"label"_s, section.label},
                                    {u"lines"_s, QJsonArray::fromStringList(section.lines)}});
    }
    QJsonObject object{{u"id"_s, song.id},
                       {u"title"_s, song.title},
                       {u"rev"_s, song.rev},
                       {u"sections"_s, sections},
                       {u"arrangement"_s, QJsonArray::fromStringList(song.sectionOrder())}};
    if (!song.artist.isEmpty())
        object.insert(u"artist"_s, song.artist);
    // Times are held by this server and not by the song, so a song without a recorded change has
    // no updatedAt.
    const auto updated = songUpdatedAt.constFind(song.id);
    if (updated != songUpdatedAt.constEnd())
        object.insert(u"updatedAt"_s, *updated);
    return object;
}

QJsonObject RemoteServer::songMessage(const Song& song) const
{
    return {{u"type"_s, u"song"_s}, {u"song"_s, songJson(song)}};
}

QJsonObject RemoteServer::bibleVersionsMessage() const
{
    // The codes are the Bible service's: a phone sends one back to search or present.
    static const std::array<BibleVersion, 14> versions{{
        {"kjv"_L1, u"King James Version"_s},
        {"asv"_L1, u"American Standard Version"_s},
        {"web"_L1, u"World English Bible"_s},
        {"ylt"_L1, u"Young’s Literal Translation"_s},
        {"bbe"_L1, u"Bible in Basic English"_s},
        {"darby"_L1, u"Darby Translation"_s},
        {"rv1909"_L1, u"Reina-Valera 1909"_s},
        {"lsg1910"_L1, u"Louis Segond 1910"_s},
        {"darbyfr"_L1, u"Bible Darby en français"_s},
        {"biblialivre"_L1, u"Bíblia Livre (CC BY)"_s},
        {"cuv"_L1, u"Chinese Union Version"_s},
        {"svd"_L1, u"Smith & Van Dyke Arabic Bible"_s},
        {"synodal"_L1, u"Russian Synodal 1876"_s},
        {"luther1912"_L1, u"Luther Bible 1912"_s},
    }};
    QJsonArray list;
    for (const BibleVersion& version : versions)
        list.append(QJsonObject{{u"id"_s, QString(version.id)}, {u"name"_s, version.name}, {u"licensed"_s, false}});
    return {{u"type"_s, u"bibleVersions"_s}, {u"versions"_s, list}};
}

// Empty when no account email is known. The email comes from the session; the other details come
// from the token's claims, and one that is missing or not a string is left out.
std::optional<QJsonObject> RemoteServer::profileMessage() const
{
    const AccountSession& account = AccountSession::instance();
    if (account.email().isEmpty())
        return std::nullopt;
    QJsonObject user{{u"email"_s, account.email()}};
    const QString token = account.accessToken();
    // A token over 16384 characters still gives a profile, with the email alone.
    if (token.size() <= kMaxDecodedTokenLength) {
        const QJsonObject claims = tokenClaims(token);
        for (const QString& key : {u"name"_s, u"organization"_s, u"city"_s}) {
            const QJsonValue value = claims.value(key);
            if (value.isString())
                user.insert(key, value);
        }
    }
    return QJsonObject{{u"type"_s, u"profile"_s}, {u"user"_s, user}};
}

// An output can be switched off in two places, and either one is enough. The screen model is asked
// first, then the stored settings, which are read just for "audience" and "stage". An id found in
// neither counts as enabled.
bool RemoteServer::isOutputDisabled(const QString& outputId) const
{
    const QList<Output>& outputs = engine->screenModel.outputs;
    const auto found = std::find_if(outputs.begin(), outputs.end(),
                                    [&](const Output& output) { return output.id == outputId; });
    if (found != outputs.end() && !found->enabled)
        return true;
    if (outputId == "audience"_L1 || outputId == "stage"_L1)
        return !readOutputSettings(outputId).enabled;
    return false;
}

QString RemoteServer::serialise(const QJsonObject& message)
{
    return JsonWriter::compact(message);
}

// Sending. Broadcasts reach only greeted sockets of approved devices: any other phone
// learns its state from the approval message alone.
void RemoteServer::broadcast(const QJsonObject& message)
{
    QString text;
    const QList<QPointer<QWebSocket>> receivers = clients; // a closing socket leaves the list
    for (const QPointer<QWebSocket>& socket : receivers) {
        // The pointer turns null if its socket is destroyed, and approval is asked again for each
        // message.
        if (!socket || !socketMayReceive(socket))
            continue;
        // Written for the first receiver and reused for the rest, so a broadcast that nobody may
        // receive costs no serialising.
        if (text.isNull())
            text = serialise(message);
        sendText(socket, text);
    }
}

void RemoteServer::broadcastPreview()
{
    // Phones reach this computer by different addresses and each gets the URLs of its own;
    // each address's text is written once.
    QHash<QString, QString> texts;
    const QList<QPointer<QWebSocket>> receivers = clients;
    for (const QPointer<QWebSocket>& socket : receivers) {
        if (!socket || !socketMayReceive(socket))
            continue;
        const QString base = baseUrlFor(socket);
        auto text = texts.find(base);
        if (text == texts.end())
            text = texts.insert(base, serialise(previewMessage(base)));
        sendText(socket, *text);
    }
}

// Unlike broadcast(), does not ask socketMayReceive(); the caller picks the receiver.
void RemoteServer::sendTo(QWebSocket* socket, const QJsonObject& message)
{
    sendText(socket, serialise(message));
}

void RemoteServer::sendError(QWebSocket* socket, const QString& message)
{
    sendTo(socket, {{u"type"_s, u"error"_s}, {u"message"_s, message}});
}

void RemoteServer::bumpAndBroadcastLive()
{
    if (!running)
        return;
    // Raised before anything is sent, so the preview addresses carry the new number. It also
    // retires the kept pictures, which are served only while their revision equals this one.
    ++previewRevision;
    broadcast(stateMessage());
    broadcastPreview();
}

// A song edit can change the slides of the cue on screen, so phones get its new slide list. The
// cue is matched by its id being the song's id; other cues holding slides are not sent.
void RemoteServer::broadcastLiveCueIfSong(const QString& songId)
{
    const Cue* cue = engine->liveCue();
    if (cue && cue->id == songId)
        broadcast(cueMessage(*cue));
}

// Engine hooks.
void RemoteServer::onLiveChanged()
{
    bumpAndBroadcastLive();
}

void RemoteServer::onPresentationChanged()
{
    broadcast(cuesMessage());
}

// Going on or off air changes the program picture as well as the list, so the preview revision has
// to rise too. A change to the list alone, below, leaves it as it is.
void RemoteServer::onLowerThirdStateChanged()
{
    broadcast(lowerThirdsMessage());
    bumpAndBroadcastLive();
}

void RemoteServer::onLowerThirdsChanged()
{
    broadcast(lowerThirdsMessage());
}

void RemoteServer::onVideoStateChanged()
{
    broadcast(mediaStateMessage());
}

void RemoteServer::onSongChanged(const QString& songId)
{
    // handleUpdateSong() clears the flag around its engine call and then announces the edit
    // itself; without this check phones would get that song twice.
    if (!echoSongChanges || !running)
        return;
    const Song* song = engine->songById(songId);
    if (!song)
        return;
    // Recorded before the message is built, because songJson() reads the time from here.
    songUpdatedAt.insert(songId, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    broadcast(songMessage(*song));
    broadcastLiveCueIfSong(songId);
}

// Goes to all approved phones, while sendError() answers one socket; the code lets a phone tell a
// media failure from a refused request.
void RemoteServer::onMediaError(const QString& message)
{
    broadcast({{u"type"_s, u"error"_s}, {u"message"_s, message}, {u"code"_s, u"media.error"_s}});
}

} // namespace ryx
