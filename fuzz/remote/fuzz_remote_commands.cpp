// Requests of every type from an approved phone, through the socketless dispatcher, over
// a real engine with songs, media of every kind, lower thirds, screens and a small Bible:
// the fields are the ones the handlers read, holding values of random JSON types and
// numbers at the extremes. Nothing crashes, the live index stays -1 or inside the running
// order, and every reply is one compact JSON object with a "type".
#include "common/FuzzCheck.h"
#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenLayerOverrides.h"
#include "model/JsonWriter.h"
#include "model/service/Cue.h"
#include "model/service/Song.h"
#include "remote/RemoteAccessStore.h"
#include "remote/RemoteServer.h"
#include "scripture/bible/BibleService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace ryx;
using ryx::fuzz::check;

namespace {

QCoreApplication* app = nullptr;
QTemporaryDir* home = nullptr;
KelvaneEngine* engine = nullptr;
RemoteAccessStore* store = nullptr;
RemoteServer* server = nullptr;
BibleService* bible = nullptr;
QList<Cue> baseOrder;
const QString kDevice = u"approved-phone"_s;

const QStringList kTypes{
    u"next"_s, u"prev"_s, u"previous"_s, u"goLive"_s, u"clearBlank"_s, u"blank"_s, u"go"_s, u"jump"_s,
    u"clear"_s, u"restore"_s, u"getState"_s, u"getPreview"_s, u"getCue"_s, u"getCues"_s, u"getLowerThirds"_s,
    u"triggerLowerThird"_s, u"hideLowerThird"_s, u"search"_s, u"present"_s, u"getMedia"_s, u"mediaControl"_s,
    u"getBibleVersions"_s, u"getScreens"_s, u"configureScreen"_s, u"resetScreens"_s, u"getSong"_s,
    u"createSong"_s, u"updateSong"_s, u"deleteSong"_s, u"Next"_s, u""_s};

const QStringList kKeys{u"cueID"_s, u"slideIndex"_s, u"layer"_s, u"on"_s, u"lowerThirdID"_s, u"scope"_s,
                        u"query"_s, u"translation"_s, u"mode"_s, u"itemID"_s, u"kind"_s, u"action"_s,
                        u"positionSec"_s, u"loop"_s, u"id"_s, u"enabled"_s, u"baseRev"_s, u"song"_s};

// Words the handlers compare against, so the fuzzer reaches past the checks.
const QStringList kWords{
    u"c1"_s, u"c2"_s, u"c3"_s, u"slide"_s, u"Media"_s, u"props"_s, u"lowerthird"_s, u"messages"_s, u"all"_s,
    u"lt1"_s, u"song"_s, u"media"_s, u"bible"_s, u"video"_s, u"John|1|1|kjv"_s, u"John|1|99|kjv"_s,
    u"Psalm|1|2|KJV"_s, u"John|99999999999|1|kjv"_s, u"p1"_s, u"v1"_s, u"m1"_s, u"a1"_s, u"d1"_s, u"play"_s,
    u"pause"_s, u"stop"_s, u"restart"_s, u"seek"_s, u"loop"_s, u"s1"_s, u"s2"_s, u"keyword"_s, u"john 1:1"_s,
    u"j"_s, u"  "_s, u"Morning"_s, u"%1|%2|"_s};

const double kNumbers[] = {0.0, -0.0, 1.0, -1.0, 0.5, 2.0, 12.3456, -5.0, 2147483647.0, 2147483648.0,
                           -2147483649.0, 9223372036854775807.0, -9223372036854775808.0, 1e300, -1e300,
                           std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                           std::numeric_limits<double>::denorm_min(), 4.9e-324, 1e-300};

Cue textCue(const QString& id, int slides)
{
    Cue cue;
    cue.id = id;
    cue.title = id;
    for (int i = 0; i < slides; ++i) {
        Slide slide;
        slide.lines = {id + u" line %1"_s.arg(i)};
        cue.slides.append(slide);
    }
    return cue;
}

MediaAsset asset(const QString& id, MediaAssetKind kind)
{
    MediaAsset a;
    a.id = id;
    a.name = u"Morning "_s + id;
    a.kind = kind;
    a.url = home->path() + u"/media/"_s + id;
    a.tags = {u"tag"_s};
    return a;
}

QJsonValue valueFrom(const uint8_t* data, size_t size, size_t& at, int depth = 0)
{
    if (at >= size)
        return {};
    const uint8_t kind = data[at++] % 8;
    const auto byte = [&] { return at < size ? data[at++] : uint8_t(0); };
    switch (kind) {
    case 0:
        return kNumbers[byte() % std::size(kNumbers)];
    case 1:
        return double(int8_t(byte()));
    case 2:
        return bool(byte() & 1);
    case 3:
        return kWords.at(byte() % kWords.size());
    case 4: {
        const size_t length = std::min<size_t>(byte() % 24, size - at);
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + at), qsizetype(length));
        at += length;
        return text;
    }
    case 5:
        if (depth < 2) {
            QJsonArray array;
            const int n = byte() % 4;
            for (int i = 0; i < n; ++i)
                array.append(valueFrom(data, size, at, depth + 1));
            return array;
        }
        return QJsonValue::Null;
    case 6:
        if (depth < 2) {
            // A song-like object: the fields the song reader takes.
            QJsonObject object;
            const int n = byte() % 4;
            static const QStringList songKeys{u"title"_s, u"artist"_s, u"sections"_s, u"arrangement"_s, u"id"_s};
            for (int i = 0; i < n; ++i)
                object.insert(songKeys.at(byte() % songKeys.size()), valueFrom(data, size, at, depth + 1));
            return object;
        }
        return QJsonValue::Null;
    default:
        return QJsonValue::Null;
    }
}

void writeBible()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/Bibles"_s;
    QDir().mkpath(folder);
    QFile file(folder + u"/kjv.json"_s);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    const QJsonObject john{{u"name"_s, u"John"_s},
                           {u"chapters"_s, QJsonArray{QJsonArray{u"In the beginning was the Word."_s, u"The same."_s}}}};
    const QJsonObject psalms{{u"name"_s, u"Psalms"_s}, {u"chapters"_s, QJsonArray{QJsonArray{u"Blessed."_s, u"But his delight."_s}}}};
    file.write(QJsonDocument(QJsonObject{{u"books"_s, QJsonArray{john, psalms}}}).toJson());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    home = new QTemporaryDir;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, home->path().toLocal8Bit());
    app = new QCoreApplication(*argc, *argv);
    QCoreApplication::setOrganizationName(u"Morvath"_s);
    QCoreApplication::setApplicationName(u"Kelvane"_s);
    writeBible();
    bible = new BibleService;

    engine = new KelvaneEngine;
    baseOrder = {textCue(u"c1"_s, 2), textCue(u"c2"_s, 4), textCue(u"c3"_s, 1)};
    engine->runningOrder = baseOrder;
    Song song;
    song.title = u"Morning Light"_s;
    song.artist = u"Someone"_s;
    engine->createSong(song);
    MediaAsset deck = asset(u"d1"_s, MediaAssetKind::Slides);
    deck.slidePaths = {home->path() + u"/deck/1.png"_s};
    engine->mediaLibrary.assets = {asset(u"p1"_s, MediaAssetKind::Photo), asset(u"v1"_s, MediaAssetKind::Video),
                                   asset(u"m1"_s, MediaAssetKind::Motion), asset(u"a1"_s, MediaAssetKind::Audio), deck};
    LowerThird lowerThird;
    lowerThird.id = u"lt1"_s;
    lowerThird.title = u"Speaker"_s;
    engine->lowerThirds = {lowerThird};
    Output o1;
    o1.id = u"o1"_s;
    Screen s1;
    s1.id = u"s1"_s;
    s1.outputAssignments = {OutputAssignment{u"o1"_s, {}}};
    Screen s2;
    s2.id = u"s2"_s;
    engine->screenModel.outputs = {o1};
    engine->screenModel.screens = {s1, s2};
    engine->goLiveAt(1, 1);

    store = new RemoteAccessStore;
    store->approve(kDevice, {});
    server = new RemoteServer(engine, nullptr, store);
    server->bible = bible;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // Presenting adds cues and creating adds songs: keep both small.
    if (engine->runningOrder.size() > 40) {
        engine->runningOrder = baseOrder;
        engine->liveCueIndex = -1;
    }
    while (engine->songs.size() > 20) {
        const Song last = engine->songs.last();
        if (!engine->deleteSong(last.id, last.rev))
            break;
    }
    size_t at = 0;
    QJsonObject message{{"type"_L1, kTypes.at(data[at++] % kTypes.size())}};
    while (at + 1 < size) {
        const QString key = kKeys.at(data[at++] % kKeys.size());
        message.insert(key, valueFrom(data, size, at));
    }
    const QStringList replies = server->dispatchText(kDevice, JsonWriter::compact(message));
    QCoreApplication::processEvents();
    check(engine->liveCueIndex == -1
          || (engine->liveCueIndex >= 0 && engine->liveCueIndex < engine->runningOrder.size()));
    for (const QString& reply : replies) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8(), &error);
        check(error.error == QJsonParseError::NoError && document.isObject());
        check(document.object().value("type"_L1).isString());
        check(JsonWriter::compact(document.object()) == reply);
    }
    return 0;
}
