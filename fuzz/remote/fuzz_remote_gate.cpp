// Messages from phones that may not control the service: random bytes and JSON objects of
// every message type, from a waiting, a denied and an unknown device. None of them changes
// the engine (running order, live cue and slide, blank, layer overrides, songs), and each
// gets exactly one answer: the refusal or "unrecognised message".
#include "common/FuzzCheck.h"
#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenLayerOverrides.h"
#include "model/service/Cue.h"
#include "model/service/Song.h"
#include "remote/RemoteAccessStore.h"
#include "remote/RemoteDeviceKey.h"
#include "remote/RemoteServer.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace ryx;
using ryx::fuzz::check;

namespace {

// Shared by all inputs and not reset between them. That works because an input must leave the
// engine as it was, so each one starts from the state made in LLVMFuzzerInitialize.
QCoreApplication* app = nullptr;
QTemporaryDir* home = nullptr;
KelvaneEngine* engine = nullptr;
RemoteAccessStore* store = nullptr;
RemoteServer* server = nullptr;
// The ids of the waiting, the denied and the unknown phone. The first input byte picks one.
QStringList devices;

// Compared with the reply as a whole, so a change to the server's wording, key order or
// punctuation has to be made here as well.
const QString kRefusal =
    uR"({"code":"remote.notApproved","message":"This phone isn’t allowed yet — approve it on the computer.","type":"error"})"_s;
const QString kUnrecognised = uR"({"message":"unrecognised message","type":"error"})"_s;

// Every type a phone may send, and some it may not.
const QStringList kTypes{
    u"getState"_s, u"getPreview"_s, u"getCue"_s, u"getCues"_s, u"getBibleVersions"_s, u"getScreens"_s,
    u"getMedia"_s, u"getLowerThirds"_s, u"getSong"_s, u"search"_s, u"next"_s, u"previous"_s, u"goLive"_s,
    u"blank"_s, u"unblank"_s, u"clearLayer"_s, u"restoreLayers"_s, u"showLowerThird"_s, u"hideLowerThird"_s,
    u"presentMedia"_s, u"mediaPlay"_s, u"mediaPause"_s, u"mediaSeek"_s, u"createSong"_s, u"updateSong"_s,
    u"deleteSong"_s, u"configureScreen"_s, u"resetScreens"_s, u"presentScripture"_s, u"Next"_s, u""_s};

// Writes the watched state as bytes, so that comparing two snapshots finds a change in any part of
// it. State that is not written here can change unnoticed, so add whatever else a phone must not
// touch.
QByteArray engineState()
{
    QJsonArray cues;
    for (const Cue& cue : std::as_const(engine->runningOrder))
        cues.append(cueToJson(cue));
    QJsonArray songs;
    for (const Song& song : std::as_const(engine->songs))
        songs.append(songToJson(song));
    QJsonObject overrides;
    const auto& layers = screenLayerOverrides();
    for (auto it = layers.cbegin(); it != layers.cend(); ++it) {
        QStringList names(it.value().cbegin(), it.value().cend());
        // Sorted so that the order in which the container yields the names cannot make equal
        // states look different. The outer keys need no sorting, as QJsonObject keeps them in
        // order.
        names.sort();
        overrides.insert(it.key(), QJsonArray::fromStringList(names));
    }
    const QJsonObject state{{"cues"_L1, cues},
                            {"songs"_L1, songs},
                            {"liveCue"_L1, engine->liveCueIndex},
                            {"liveSlide"_L1, engine->liveSlideIndex},
                            {"blank"_L1, engine->blank},
                            {"lowerThird"_L1, engine->onAirLowerThirdId},
                            {"overrides"_L1, overrides}};
    return QJsonDocument(state).toJson(QJsonDocument::Compact);
}

Cue textCue(const QString& title, int slides)
{
    Cue cue;
    cue.title = title;
    for (int i = 0; i < slides; ++i) {
        Slide slide;
        slide.lines = {title + u" line %1"_s.arg(i)};
        cue.slides.append(slide);
    }
    return cue;
}

// A JSON value from the bytes at `at`, moving it on.
QJsonValue valueFrom(const uint8_t* data, size_t size, size_t& at, int depth = 0)
{
    // With no bytes left the value is null, so a key at the very end of the input still gets one.
    if (at >= size)
        return {};
    const uint8_t kind = data[at++] % 7;
    // Cuts the wanted length to the bytes that remain before reading. Asking for 64 with 10 left
    // takes 10.
    const auto take = [&](size_t n) {
        const size_t length = std::min(n, size - at);
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + at), qsizetype(length));
        at += length;
        return text;
    };
    switch (kind) {
    case 0:
        return at < size ? double(int8_t(data[at++])) : 0.0;
    case 1:
        return take(at < size ? data[at++] % 16 : 0);
    case 2:
        return at < size && (data[at++] & 1);
    case 3:
        // The index runs from 0 to 3 but there are three cues. For 3, value() gives the id of a
        // default Cue where at() would be out of range.
        return engine->runningOrder.value(at < size ? data[at++] % 4 : 0).id;
    case 4:
        // Arrays open at depths 0 and 1, and at depth 2 a null takes their place, which bounds the
        // recursion however long the input is.
        if (depth < 2) {
            QJsonArray array;
            const int n = at < size ? data[at++] % 4 : 0;
            for (int i = 0; i < n; ++i)
                array.append(valueFrom(data, size, at, depth + 1));
            return array;
        }
        return QJsonValue::Null;
    case 5:
        return QJsonValue::Null;
    default:
        return take(64);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    home = new QTemporaryDir;
    // Has to come before the application, engine and store are made, so that settings are read and
    // written in the temporary directory.
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, home->path().toLocal8Bit());
    app = new QCoreApplication(*argc, *argv);
    QCoreApplication::setOrganizationName(u"Morvath"_s);
    QCoreApplication::setApplicationName(u"Kelvane"_s);
    engine = new KelvaneEngine;
    engine->appendCue(textCue(u"Welcome"_s, 2));
    engine->appendCue(textCue(u"Opening song"_s, 4));
    engine->appendCue(textCue(u"Notices"_s, 1));
    Song song;
    song.title = u"Morning Light"_s;
    engine->createSong(song);
    // Live on the second of four slides, so that a step forward or back that got through would
    // show in the snapshot.
    engine->goLiveAt(1, 1);

    store = new RemoteAccessStore;
    const QString waiting = remoteDeviceIdForKey(newRemoteDeviceKey());
    const QString denied = remoteDeviceIdForKey(newRemoteDeviceKey());
    // Neither this id nor the denied one is passed to approve(), and the store is told nothing
    // about "unknown".
    store->admit(waiting, {}, u"192.168.1.20"_s);
    store->deny(denied);
    devices = {waiting, denied, u"unknown"_s};
    server = new RemoteServer(engine, nullptr, store);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Byte 0 picks the device and byte 1 the form of the message: odd sends the rest as raw text,
    // even builds a JSON object from it.
    if (size < 2)
        return 0;
    const QByteArray before = engineState();
    const QString& device = devices.at(data[0] % devices.size());
    QString text;
    if (data[1] & 1) {
        text = QString::fromUtf8(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    } else {
        size_t at = 2;
        // An input of just two bytes gives an empty type. The keys added below end in a digit, so
        // none of them can replace "type".
        QJsonObject message{{"type"_L1, at < size ? kTypes.at(data[at++] % kTypes.size()) : QString()}};
        while (at < size) {
            const QString key = kTypes.value(data[at++] % kTypes.size()).left(3) + QString::number(at % 5);
            message.insert(key, valueFrom(data, size, at));
        }
        text = QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
    }
    const QStringList replies = server->dispatchText(device, text);
    // Checked before first() is called, which needs a list that is not empty.
    check(replies.size() == 1);
    check(replies.first() == kRefusal || replies.first() == kUnrecognised);
    check(engineState() == before);
    // A change could also be queued and not made during the dispatch, so the events are run and
    // the snapshot is compared again.
    QCoreApplication::processEvents();
    check(engineState() == before);
    return 0;
}
