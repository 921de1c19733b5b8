// Requests of an approved phone: JSON objects of every request type whose fields are taken
// from the names the handlers read, each of a random JSON type (numbers at the extremes of
// the int, 64-bit and double ranges, ids the engine knows, raw text, nested songs), sent
// through the socketless dispatcher over a real engine with a library, media, a lower third
// and the sample Bible. Properties: the live cue index stays -1 or inside the running
// order, and every text sent back is one compact JSON object with a string "type".
#include "common/FuzzCheck.h"
#include "engine/KelvaneEngine.h"
#include "model/JsonWriter.h"
#include "model/service/Cue.h"
#include "model/service/Song.h"
#include "remote/RemoteAccessStore.h"
#include "remote/RemoteDeviceKey.h"
#include "remote/RemoteServer.h"
#include "scripture/bible/BibleService.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace ryx;
using ryx::fuzz::check;

namespace {

// Made once in LLVMFuzzerInitialize and kept for the whole run, so what one input does to the
// engine or the store is still there for the next. trimEngine() bounds the growth but does not
// reset the rest.
QGuiApplication* app = nullptr;
QTemporaryDir* home = nullptr;
KelvaneEngine* engine = nullptr;
RemoteAccessStore* store = nullptr;
BibleService* bible = nullptr;
RemoteServer* server = nullptr;
QString device;
// Ids of the cues and songs made at start-up. trimEngine() removes only what is not in these two
// sets.
QSet<QString> fixtureCues;
QSet<QString> fixtureSongs;

// An input byte picks an entry by its index modulo the size of the list, so adding or moving an
// entry changes what a saved input means. The last two are no real type: one differs from "next"
// only in case, the other is empty.
const QStringList kTypes{
    u"next"_s, u"prev"_s, u"previous"_s, u"goLive"_s, u"clearBlank"_s, u"blank"_s, u"go"_s, u"jump"_s,
    u"clear"_s, u"restore"_s, u"getState"_s, u"getPreview"_s, u"getCue"_s, u"getCues"_s,
    u"getLowerThirds"_s, u"triggerLowerThird"_s, u"hideLowerThird"_s, u"search"_s, u"present"_s,
    u"getMedia"_s, u"mediaControl"_s, u"getBibleVersions"_s, u"getScreens"_s, u"configureScreen"_s,
    u"resetScreens"_s, u"getSong"_s, u"createSong"_s, u"updateSong"_s, u"deleteSong"_s, u"Next"_s, u""_s};

// Every field a handler reads, and the keys of a phone's song.
const QStringList kFields{
    u"on"_s, u"cueID"_s, u"slideIndex"_s, u"layer"_s, u"lowerThirdID"_s, u"scope"_s, u"query"_s,
    u"translation"_s, u"mode"_s, u"itemID"_s, u"kind"_s, u"action"_s, u"positionSec"_s, u"loop"_s,
    u"id"_s, u"enabled"_s, u"song"_s, u"baseRev"_s};
// One list serves both the song and the objects nested in it, so a section can come with a title
// and a song with bare lines.
const QStringList kSongFields{u"id"_s, u"title"_s, u"artist"_s, u"author"_s, u"ccli"_s, u"copyright"_s,
                              u"sections"_s, u"arrangement"_s, u"label"_s, u"lines"_s, u"rev"_s};

// Words the handlers compare against, ids they look up and references they parse.
const QStringList kWords{
    u"slide"_s, u"media"_s, u"props"_s, u"lowerthird"_s, u"messages"_s, u"all"_s, u"Slide"_s, u"song"_s,
    u"bible"_s, u"video"_s, u"play"_s, u"pause"_s, u"stop"_s, u"restart"_s, u"seek"_s, u"loop"_s,
    u"keyword"_s, u"kjv"_s, u"audience"_s, u"stage"_s, u"out-1"_s, u"lt-1"_s, u"photo-1"_s,
    u"video 1?#%"_s, u"audio-1"_s, u"deck-1"_s, u"John|3|16|kjv"_s, u"Romans|8|28|kjv"_s,
    u"psalm|23|1|kjv"_s, u"John|x|16|kjv"_s, u"John|2147483648|1|kjv"_s, u"John 3:16"_s,
    u"psalm 23:1"_s, u"John 99999999999999999999:1"_s, u"a"_s, u"  "_s, u""_s};

// Numbers at the edges of what the handlers convert.
const double kNumbers[] = {0,
                           -0.0,
                           1,
                           -1,
                           0.5,
                           2.5,
                           12.3456,
                           -5,
                           2147483647.0,
                           2147483648.0,
                           -2147483648.0,
                           -2147483649.0,
                           9007199254740993.0,
                           9223372036854775807.0,
                           -9223372036854775808.0,
                           1e300,
                           -1e300,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::lowest(),
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::denorm_min()};

// A cursor over the input. At the end byte() gives 0 and does not move, so a value begun near the
// end still completes, with zeros for its choices.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool more() const { return at < size; }
    uint8_t byte() { return at < size ? data[at++] : 0; }
    QString text(size_t limit)
    {
        const size_t length = std::min<size_t>(byte() % (limit + 1), size - at);
        // Malformed UTF-8 turns into replacement characters here, so the string can be put in a
        // JSON message whatever the bytes were.
        const QString result = QString::fromUtf8(reinterpret_cast<const char*>(data + at), qsizetype(length));
        at += length;
        return result;
    }
};

// A known id of the engine as it is now: cues, songs, assets.
QString liveId(Reader& in)
{
    // One byte makes both choices: with four cues, 6 picks the running order (6 % 3 is 0) and its
    // entry 2 (6 % 4).
    const int pick = in.byte();
    switch (pick % 3) {
    case 0:
        // The test for an empty list, here and in the other cases, also keeps the modulo from
        // dividing by zero. An empty id is sent instead.
        return engine->runningOrder.isEmpty() ? QString() : engine->runningOrder.at(pick % engine->runningOrder.size()).id;
    case 1:
        return engine->songs.isEmpty() ? QString() : engine->songs.at(pick % engine->songs.size()).id;
    default:
        return engine->mediaLibrary.assets.isEmpty()
                   ? QString()
                   : engine->mediaLibrary.assets.at(pick % engine->mediaLibrary.assets.size()).id;
    }
}

// Declared ahead because objectFrom() and valueFrom() call each other.
QJsonValue valueFrom(Reader& in, int depth);

// Takes up to five fields and stops early when the input runs out. A key drawn twice keeps the
// later value, and an undefined value removes the key if it was already there.
QJsonObject objectFrom(Reader& in, const QStringList& keys, int depth)
{
    QJsonObject object;
    const int count = in.byte() % 6;
    for (int i = 0; i < count && in.more(); ++i)
        object.insert(keys.at(in.byte() % keys.size()), valueFrom(in, depth + 1));
    return object;
}

// The first byte chooses one of eleven kinds. The depth bounds the recursion: arrays and objects
// are filled at depths 0 to 2 and come back empty at 3, so a long input cannot nest until the
// stack runs out.
QJsonValue valueFrom(Reader& in, int depth)
{
    switch (in.byte() % 11) {
    case 0:
        return kNumbers[in.byte() % std::size(kNumbers)];
    case 1:
        // Small whole numbers from -128 to 127, which reach valid indexes and their near misses:
        // byte 1 gives 1, byte 200 gives -56.
        return double(int8_t(in.byte()));
    case 2:
        return kWords.at(in.byte() % kWords.size());
    case 3:
        return liveId(in);
    case 4:
        return in.text(24);
    case 5:
        return bool(in.byte() & 1);
    case 6:
        // A null is sent with its key, unlike the undefined value below, so handlers meet both a
        // null field and an absent one.
        return QJsonValue::Null;
    case 7: {
        if (depth > 2)
            return QJsonArray();
        QJsonArray array;
        const int count = in.byte() % 5;
        for (int i = 0; i < count && in.more(); ++i)
            array.append(valueFrom(in, depth + 1));
        return array;
    }
    case 8:
        // The depth goes on unchanged because objectFrom() adds the one level itself.
        return depth > 2 ? QJsonObject() : objectFrom(in, kSongFields, depth);
    case 9: // a revision near the stored one
        // The offset runs from -2 to 2: byte 7 gives the first song's own revision and byte 5 one
        // that is two lower. Without songs the base is 1.
        return double(engine->songs.isEmpty() ? 1 : engine->songs.first().rev) + double(int(in.byte() % 5) - 2);
    default:
        return QJsonValue::Undefined; // the key is left out
    }
}

// Makes one slide for each line, labelled with the line's first letter, so "B chorus" gets the
// section label "B". An empty list gives a cue with no slides.
Cue textCue(const QString& id, const QStringList& lines, CueKind kind = CueKind::Custom)
{
    Cue cue;
    cue.id = id;
    cue.title = u"Cue "_s + id;
    cue.kind = kind;
    for (const QString& line : lines) {
        Slide slide;
        slide.lines = {line};
        slide.sectionLabel = line.left(1);
        cue.slides.append(slide);
    }
    return cue;
}

MediaAsset assetOf(const QString& id, MediaAssetKind kind, const QString& name)
{
    MediaAsset asset;
    asset.id = id;
    asset.kind = kind;
    asset.name = name;
    // The id goes into the URL as hex digits, so the space, '?', '#' and '%' of one fixture id
    // cannot change how the URL is parsed.
    asset.url = u"file:///nonexistent/"_s + QString::fromLatin1(id.toUtf8().toHex());
    asset.tags = {u"Easter"_s};
    return asset;
}

// The running order and the library back to the fixture's, through the engine, once
// requests made them grow.
void trimEngine()
{
    // The limits lie above the fixture's four cues and three songs, so a few inputs in a row can
    // build on each other before anything is removed.
    if (engine->runningOrder.size() > 12) {
        // The ids are gathered first because removeCue() changes the list that the loop walks. The
        // songs below are handled the same way.
        QStringList extra;
        for (const Cue& cue : std::as_const(engine->runningOrder))
            if (!fixtureCues.contains(cue.id))
                extra.append(cue.id);
        for (const QString& id : std::as_const(extra))
            engine->removeCue(id);
    }
    if (engine->songs.size() > 20) {
        // The revision is kept with the id because deleteSong() takes both.
        QList<std::pair<QString, int>> extra;
        for (const Song& song : std::as_const(engine->songs))
            if (!fixtureSongs.contains(song.id))
                extra.append({song.id, song.rev});
        for (const auto& [id, revision] : std::as_const(extra))
            engine->deleteSong(id, revision);
    }
}

// Parses the reply, writes it again with JsonWriter and compares the two texts exactly. A repeated
// key therefore fails, since the parsed object holds it only once.
bool isCompactObject(const QString& reply)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    // A missing "type" reads as undefined, which is not a string, so it fails too.
    return object.value("type"_L1).isString() && JsonWriter::compact(object) == reply;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    home = new QTemporaryDir;
    // Set before the application, engine and store exist, so that paths looked up through these
    // variables lead to the temporary directory and not to the user's own files.
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, home->path().toLocal8Bit());
    // Must be set before QGuiApplication is constructed, which loads the platform plugin. The
    // offscreen one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QGuiApplication(*argc, *argv);
    // QSettings finds its file by these names, so they have to be set before the store is made.
    QCoreApplication::setOrganizationName(u"Morvath"_s);
    QCoreApplication::setApplicationName(u"Kelvane"_s);
    engine = new KelvaneEngine;

    Cue song = textCue(u"song-cue"_s, {u"A verse"_s, u"B chorus"_s, u"C bridge"_s}, CueKind::Song);
    song.slides[2].disabled = true;
    Arrangement arrangement;
    // Slides 0 and 1 come twice, 2 is the disabled one and 7 lies past the three slides, so moving
    // through the cue meets repeats, a skip and a bad index.
    arrangement.order = {0, 1, 0, 2, 1, 7};
    song.arrangements = {arrangement};
    song.activeArrangementId = arrangement.id;
    engine->appendCue(textCue(u"welcome"_s, {u"Welcome"_s, u"Notices"_s}));
    engine->appendCue(song);
    // This cue has only a disabled slide and the next has none at all: two ways for a cue to have
    // nothing to show.
    Cue muted = textCue(u"muted"_s, {u"Hidden"_s});
    muted.slides[0].disabled = true;
    engine->appendCue(muted);
    engine->appendCue(textCue(u"empty"_s, {}));
    for (const Cue& cue : std::as_const(engine->runningOrder))
        fixtureCues.insert(cue.id);

    for (const QString& title : {u"Amazing Grace"_s, u"Morning Light"_s, u"Be Thou My Vision"_s}) {
        Song entry;
        entry.title = title;
        entry.artist = u"Traditional"_s;
        SongSection section;
        section.label = u"Verse 1"_s;
        section.lines = {title + u" line"_s};
        entry.sections = {section};
        // The id comes from the song that createSong() returns, as the entry was given none here.
        fixtureSongs.insert(engine->createSong(entry).id);
    }

    // These ids, and "lt-1" and "out-1" below, are repeated in kWords so that requests can hit
    // them. Change both places together.
    engine->mediaLibrary.assets = {assetOf(u"photo-1"_s, MediaAssetKind::Photo, u"Sunrise"_s),
                                   assetOf(u"video 1?#%"_s, MediaAssetKind::Video, u"Candles"_s),
                                   assetOf(u"audio-1"_s, MediaAssetKind::Audio, u"Piano"_s),
                                   assetOf(u"deck-1"_s, MediaAssetKind::Slides, u"Announcements"_s)};
    LowerThird lowerThird;
    lowerThird.id = u"lt-1"_s;
    lowerThird.title = u"Speaker"_s;
    engine->lowerThirds = {lowerThird};
    Output output;
    output.id = u"out-1"_s;
    output.name = u"Projector"_s;
    engine->screenModel.outputs.append(output);
    // Needs the cues appended above. Starting on the second slide of the song cue leaves room to
    // move both ways.
    engine->goLiveAt(1, 1);

    store = new RemoteAccessStore;
    device = remoteDeviceIdForKey(newRemoteDeviceKey());
    // Without the approval the requests would end at the refusal that fuzz_remote_gate.cpp
    // expects, and the handlers would not run.
    store->approve(device, u"Fuzz phone"_s);
    bible = new BibleService;
    server = new RemoteServer(engine, nullptr, store);
    server->bible = bible;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    Reader in{data, size};
    // The first byte picks the type: there are 31, so byte 32 gives "prev". No name in kFields is
    // "type", so the loop below cannot replace it.
    QJsonObject message{{"type"_L1, kTypes.at(in.byte() % kTypes.size())}};
    while (in.more()) {
        const QString key = kFields.at(in.byte() % kFields.size());
        // A "song" is always an object here, so that song requests get past a plain type mismatch
        // more often.
        const QJsonValue value = key == "song"_L1 ? QJsonValue(objectFrom(in, kSongFields, 0)) : valueFrom(in, 0);
        // Inserting an undefined value would remove an earlier field of the same name. Skipping it
        // keeps that field.
        if (!value.isUndefined())
            message.insert(key, value);
    }
    const QStringList replies = server->dispatchText(device, JsonWriter::compact(message));
    for (const QString& reply : replies)
        check(isCompactObject(reply));
    // An index of -1 means that no cue is live. Any other value has to be a valid place in the
    // running order.
    const auto liveInside = [] {
        return engine->liveCueIndex == -1
               || (engine->liveCueIndex >= 0 && engine->liveCueIndex < engine->runningOrder.size());
    };
    check(liveInside());
    // Runs what the request left in the event queue, so that a late effect is checked with the
    // input that caused it.
    QCoreApplication::processEvents();
    check(liveInside());
    // Removing cues can shift or drop the live one, so the index is checked once more afterwards.
    trimEngine();
    check(liveInside());
    return 0;
}
