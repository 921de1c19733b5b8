// The messages the remote server builds from the engine, byte for byte as a phone reads
// them, and the engine hooks that send them: built straight from a server that never
// listens, and heard by in-process phones where sending is the point.
#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenLayerOverrides.h"
#include "model/JsonWriter.h"
#include "output/OutputSettings.h"
#include "remote/RemoteServer.h"
#include "remote/RemoteAccessStore.h"
#include "services/AccountSession.h"


#include "RemoteFixtures.h"

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QWebSocket>

#include <memory>

#include <functional>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

using Setup = std::function<void(KelvaneEngine&)>;

using remotetest::cueOf;
using remotetest::textSlide;

// Sets the two fields without emitting anything, so a test whose phones must hear of the change
// has to emit liveChanged itself afterwards. The slide index counts in the cue's playing order,
// not in its stored slides.
void goLive(KelvaneEngine& engine, int cueIndex, int slideIndex)
{
    engine.liveCueIndex = cueIndex;
    engine.liveSlideIndex = slideIndex;
}

// "A" (Verse 1), "B" (Chorus), "C" disabled, played A B A B C: the disabled slide drops
// out, so the playing order is A B A B; the fourth is live.
void arrangedSongLive(KelvaneEngine& engine)
{
    // The two played slides carry labels that reappear in the expected cue list. "C" has none, and
    // should never show up there.
    Cue cue = cueOf(u"c1"_s, {textSlide(u"A"_s, u"Verse 1"_s), textSlide(u"B"_s, u"Chorus"_s), textSlide(u"C"_s)},
                    CueKind::Song);
    cue.slides[2].disabled = true;
    Arrangement arrangement;
    // Entries are positions in cue.slides, so the five entries read A B A B C. Entry 2 is the
    // disabled slide, which leaves four playable positions, 0 to 3.
    arrangement.order = {0, 1, 0, 1, 2};
    cue.arrangements = {arrangement};
    // The arrangement only takes effect when the active id matches one in the cue's list, so the
    // id is copied from the object rather than written out.
    cue.activeArrangementId = arrangement.id;
    engine.runningOrder = {cue};
    goLive(engine, 0, 3);
}

// Two cues of two slides, then a cue whose only slide is disabled, then one more.
void fourCues(KelvaneEngine& engine)
{
    // Built apart from the others because its slide has to be disabled before the cue is copied
    // into the running order.
    Cue muted = cueOf(u"c3"_s, {textSlide(u"E"_s)});
    muted.slides[0].disabled = true;
    engine.runningOrder = {cueOf(u"c1"_s, {textSlide(u"A"_s), textSlide(u"B"_s)}),
                           cueOf(u"c2"_s, {textSlide(u"C"_s), textSlide(u"D"_s)}), muted,
                           cueOf(u"c4"_s, {textSlide(u"F"_s)})};
}

// A looping video slide whose file is asset "v2" of the library, playing at 12.5 s of 60.
void videoLive(KelvaneEngine& engine)
{
    Slide video;
    video.kind = SlideKind::Video;
    video.source = u"file:///media/walk.mp4"_s;
    video.loops = true;
    engine.runningOrder = {cueOf(u"m"_s, {video}, CueKind::Media)};
    // This decoy stands first and its url begins with the whole of the video's url, so a lookup by
    // prefix would wrongly answer "v1". Only an exact match finds "v2".
    MediaAsset other;
    other.id = u"v1"_s;
    other.url = u"file:///media/walk.mp4.bak"_s;
    MediaAsset asset;
    asset.id = u"v2"_s;
    asset.url = video.source;
    engine.mediaLibrary.assets = {other, asset};
    // Position and duration are given in milliseconds; the message carries seconds, so 12500
    // becomes 12.5 and 60000 becomes 60.
    engine.reportVideoState(true, 12500, 60000);
    goLive(engine, 0, 0);
}

// Serves both as an output of the screen model and as a stored per-output record, where only the
// id and the enabled flag matter to these tests.
Output outputNamed(const QString& id, bool enabled)
{
    Output output;
    output.id = id;
    output.name = id;
    output.enabled = enabled;
    return output;
}

// An empty id list gives a screen with no assignments at all, which the screens row uses as a case
// of its own.
Screen screenWith(const QString& id, ScreenRole role, const QStringList& outputIds)
{
    Screen screen;
    screen.id = id;
    screen.name = u"Screen "_s + id;
    screen.role = role;
    for (const QString& outputId : outputIds)
        screen.outputAssignments.append(OutputAssignment{outputId, {}});
    return screen;
}

// QJsonObject keeps its keys sorted, which is why the expected texts list their keys in
// alphabetical order, capitals before small letters.
QString text(const QJsonObject& object)
{
    return JsonWriter::compact(object);
}

// Text that is not a JSON object gives an empty object instead of failing, so typeOf() then
// returns an empty string.
QJsonObject parsed(const QString& message)
{
    return QJsonDocument::fromJson(message.toUtf8()).object();
}

QString typeOf(const QString& message)
{
    return parsed(message).value("type"_L1).toString();
}

// A phone outside the server's object tree: it keeps every text it receives. It sends no
// key, so each one is a new device.
class Phone {
public:
    // The lambda holds this, so a Phone must stay where it was built. QWebSocket cannot be copied,
    // which keeps a Phone from being copied too.
    Phone(const QString& host, quint16 port)
    {
        // Connected before open(), so not even the first message from the server can be missed.
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket,
                         [this](const QString& message) { received.append(message); });
        // open() returns at once. The connection and its messages only progress while the event
        // loop runs, which here means inside waitFor() and drain().
        socket.open(QUrl(u"ws://%1:%2/"_s.arg(host).arg(port)));
    }

    // Waits until a message of the type arrived; the messages so far are then consumed.
    bool waitFor(const QString& type)
    {
        // Looks through everything kept so far, so a message that arrived before the wait began
        // also counts.
        const auto seen = [&] {
            return std::any_of(received.begin(), received.end(), [&](const QString& m) { return typeOf(m) == type; });
        };
        // Returns as soon as the message is there and gives up after 10 seconds; on failure the
        // received messages are kept.
        if (!QTest::qWaitFor(seen, 10000))
            return false;
        // Drops messages of other types too. Waiting for "cues" after connecting thus clears what
        // came with it, so later exact comparisons see only what the test itself caused.
        received.clear();
        return true;
    }

    // Everything the server sent before it answered an unknown message: hooks run inside
    // the engine's signal, so whatever they sent is ahead of that answer on the wire.
    QStringList drain()
    {
        // The type is one the server does not know, so it answers with an error. That answer marks
        // the end of what was sent earlier, because a WebSocket delivers messages in order.
        socket.sendTextMessage(uR"({"type":"zz.sync"})"_s);
        const auto answered = [&] {
            // A media error has the type "error" as well, but it is a message under test. Without
            // the check on its code, drain() would take it for the answer and cut it from the
            // result.
            return std::any_of(received.begin(), received.end(), [](const QString& m) {
                return typeOf(m) == "error"_L1 && parsed(m).value("code"_L1).toString() != "media.error"_L1;
            });
        };
        // On a timeout the result is one entry that is not JSON. An empty list would look like a
        // server that sent nothing, and tests expecting silence would pass by mistake.
        if (!QTest::qWaitFor(answered, 10000))
            return {u"no answer"_s};
        QStringList before;
        // Copies up to the answer and stops there, applying the same test as the wait above; the
        // two conditions must stay alike.
        for (const QString& message : std::as_const(received)) {
            if (typeOf(message) == "error"_L1 && parsed(message).value("code"_L1).toString() != "media.error"_L1)
                break;
            before.append(message);
        }
        // Removes the answer as well, so the next drain() does not stop at an old one.
        received.clear();
        return before;
    }

    QWebSocket socket;
    // Texts in order of arrival, kept until waitFor() or drain() consumes them.
    QStringList received;
};

// Reduces messages to their types, keeping order and repeats, so one comparison checks both the
// sequence and the count.
QStringList types(const QStringList& messages)
{
    QStringList result;
    for (const QString& message : messages)
        result.append(typeOf(message));
    return result;
}

// A server listening on a free loopback-reachable port that announces nothing, with its
// own access store that lets every phone in.
struct LiveServer {
    explicit LiveServer(KelvaneEngine& engine)
        : store(std::make_unique<RemoteAccessStore>())
    {
        // Set before a phone can connect, so phones go straight to the normal messages. A test
        // that needs an unapproved phone switches it off later.
        store->setAutoApprove(true);
        server = std::make_unique<RemoteServer>(&engine, nullptr, store.get());
        // Must be in place before start(). Handing back no responder is what keeps the server from
        // announcing itself on the network.
        server->responderFactory = [](QObject*) -> MdnsResponder* { return nullptr; };
    }
    // Declared before the server because members are destroyed in reverse order: the server holds
    // a plain pointer to the store and has to go first. The engine is also held by pointer, so
    // tests declare it before the LiveServer.
    std::unique_ptr<RemoteAccessStore> store;
    std::unique_ptr<RemoteServer> server;
};

} // namespace

// Qt Test runs the private slots as tests and feeds each one from the _data slot of the same name.
// The tests of message content call the builders on a server that is never started, while the last
// three tests start one and listen through phones. Each test makes its own engine; state that
// outlives an engine is reset in init().
class RemoteMessagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSettings() and the AppDataLocation path are both derived from these two names, so they
        // have to be set before init() first clears those places.
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
    }
    // Runs before every test and every data row. Output records, settings, layer overrides and the
    // account session belong to the process, not to an engine, so one row would otherwise leak
    // into the next.
    void init()
    {
        // The per-output records' hidden layers are also kept in memory; a default record
        // resets that copy before the settings go.
        for (const QString& id : {u"audience"_s, u"stage"_s}) {
            Output record;
            record.id = id;
            writeOutputSettings(id, record);
        }
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        QSettings().clear();
        // The rows write overrides per screen id straight into this shared map, so an entry left
        // over would change the clearedLayers or mediaState of a later row.
        screenLayerOverrides().clear();
        AccountSession::instance().signOut();
    }

    void builders_data();
    void builders();
    void cueKinds();
    void outputDisabled_data();
    void outputDisabled();
    void song();
    void profile_data();
    void profile();
    void bibleVersions();
    void liveChangesCarryNewRevisions();
    void stoppedServerSendsNothing();
    void hooks_data();
    void hooks();
};

// Each row shapes an emptied engine with setup, names the builder in message and gives the exact
// text expected. "cue c1" stands for the cue message of the cue with id c1.
void RemoteMessagesTest::builders_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");

    // Leaves the engine as builders() emptied it. The state message then leaves out the cue keys
    // altogether.
    const Setup nothing = [](KelvaneEngine&) {};
    QTest::newRow("nothing live: state") << nothing << u"state"_s
        << uR"({"clearedLayers":[],"isBlank":false,"isLive":false,"slideCount":0,"type":"state"})"_s;
    // Unlike the state message, the preview keeps its cue keys when nothing is live, as an empty
    // cueID and slideIndex 0, and still offers a current picture.
    QTest::newRow("nothing live: preview without next") << nothing << u"preview"_s
        << uR"({"cueID":"","current":{"height":270,"url":"http://10.1.2.3:7001/preview/current.png?rev=0","width":480},"rev":0,"slideIndex":0,"type":"preview"})"_s;

    // The playing order is what the phone counts in: slideCount, slideIndex and the cue's
    // list all agree, so a tap on entry i puts slide i of the order on air.
    QTest::newRow("arranged: state counts the playing order") << Setup(arrangedSongLive) << u"state"_s
        << uR"({"clearedLayers":[],"cueID":"c1","cueTitle":"Title c1","isBlank":false,"isLive":true,"slideCount":4,"slideIndex":3,"type":"state"})"_s;
    // An entry is made for each position, not for each stored slide, so "A" appears twice, as
    // index 0 and index 2.
    QTest::newRow("arranged: cue lists the playing order") << Setup(arrangedSongLive) << u"cue c1"_s
        << uR"({"cueID":"c1","slides":[{"index":0,"label":"Verse 1","preview":"A"},{"index":1,"label":"Chorus","preview":"B"},{"index":2,"label":"Verse 1","preview":"A"},{"index":3,"label":"Chorus","preview":"B"}],"title":"Title c1","type":"cue"})"_s;
    QTest::newRow("arranged: cues count the playing order") << Setup(arrangedSongLive) << u"cues"_s
        << uR"({"cues":[{"id":"c1","kind":"song","slideCount":4,"title":"Title c1"}],"type":"cues"})"_s;
    // Index 3 is the last of four positions and no cue follows, so the "next" key is missing
    // rather than null.
    QTest::newRow("arranged: last of the order has no next") << Setup(arrangedSongLive) << u"preview"_s
        << uR"({"cueID":"c1","current":{"height":270,"url":"http://10.1.2.3:7001/preview/current.png?rev=0","width":480},"rev":0,"slideIndex":3,"type":"preview"})"_s;

    // Indexes are given out after the disabled slide is dropped: "C" is stored at position 2 but
    // sent as index 1.
    const Setup disabledMiddle = [](KelvaneEngine& engine) {
        Cue cue = cueOf(u"d"_s, {textSlide(u"A"_s), textSlide(u"B"_s), textSlide(u"C"_s)});
        cue.slides[1].disabled = true;
        engine.runningOrder = {cue};
    };
    QTest::newRow("disabled slide left out of cue") << disabledMiddle << u"cue d"_s
        << uR"({"cueID":"d","slides":[{"index":0,"preview":"A"},{"index":1,"preview":"C"}],"title":"Title d","type":"cue"})"_s;

    // Covers how a preview text is put together: the lines of a text slide and the verses of a
    // scripture slide are each joined with a single space.
    const Setup slideKinds = [](KelvaneEngine& engine) {
        Slide scripture;
        scripture.kind = SlideKind::Scripture;
        scripture.verses = {u"In the beginning"_s, u"was the Word."_s};
        Slide blank;
        blank.kind = SlideKind::Blank;
        Slide image;
        image.kind = SlideKind::Image;
        image.source = u"file:///a.png"_s;
        Slide twoLines = textSlide(u"one"_s);
        twoLines.lines.append(u"two"_s);
        engine.runningOrder = {cueOf(u"k"_s, {twoLines, scripture, blank, image})};
    };
    // A missing label differs by kind: the text slide has no label key, the scripture slide has an
    // empty one, and the blank slide gets "Blank". An image has neither label nor preview, only
    // its index.
    QTest::newRow("slide kinds") << slideKinds << u"cue k"_s
        << uR"({"cueID":"k","slides":[{"index":0,"preview":"one two"},{"index":1,"label":"","preview":"In the beginning was the Word."},{"index":2,"label":"Blank"},{"index":3}],"title":"Title k","type":"cue"})"_s;

    // Blanking turns isLive off but keeps the position. Only the audience overrides reach
    // clearedLayers, so "messages" from the stage must not appear, and "Props" sorts first because
    // capitals come before small letters.
    const Setup blanked = [](KelvaneEngine& engine) {
        fourCues(engine);
        goLive(engine, 1, 0);
        engine.blank = true;
        screenLayerOverrides()[u"audience"_s] = {u"slide"_s, u"media"_s, u"Props"_s};
        screenLayerOverrides()[u"stage"_s] = {u"messages"_s};
    };
    QTest::newRow("blanked: still names the cue, layers sorted") << blanked << u"state"_s
        << uR"({"clearedLayers":["Props","media","slide"],"cueID":"c2","cueTitle":"Title c2","isBlank":true,"isLive":false,"slideCount":2,"slideIndex":0,"type":"state"})"_s;
    // The next picture is still offered while blanked: position 0 of two is followed by position 1
    // of the same cue.
    QTest::newRow("blanked: next within the cue") << blanked << u"preview"_s
        << uR"({"cueID":"c2","current":{"height":270,"url":"http://10.1.2.3:7001/preview/current.png?rev=0","width":480},"next":{"height":270,"url":"http://10.1.2.3:7001/preview/next.png?rev=0","width":480},"rev":0,"slideIndex":0,"type":"preview"})"_s;

    // Only the cue right after is looked at: one that plays nothing ends the preview.
    const Setup beforeSilentCue = [](KelvaneEngine& engine) {
        fourCues(engine);
        goLive(engine, 1, 1);
    };
    // c2 is on its last slide and c3 plays nothing. c4 does have a slide, but it is not tried.
    QTest::newRow("next cue plays nothing: no next") << beforeSilentCue << u"preview"_s
        << uR"({"cueID":"c2","current":{"height":270,"url":"http://10.1.2.3:7001/preview/current.png?rev=0","width":480},"rev":0,"slideIndex":1,"type":"preview"})"_s;
    // A cue without playable slides stays in the list with a count of 0, so the phone's list keeps
    // the same cues as the running order.
    QTest::newRow("disabled-only cue counts none") << beforeSilentCue << u"cues"_s
        << uR"({"cues":[{"id":"c1","kind":"custom","slideCount":2,"title":"Title c1"},{"id":"c2","kind":"custom","slideCount":2,"title":"Title c2"},{"id":"c3","kind":"custom","slideCount":0,"title":"Title c3"},{"id":"c4","kind":"custom","slideCount":1,"title":"Title c4"}],"type":"cues"})"_s;
    // c1 is on position 1 of 0 and 1, so the next picture comes from the first slide of c2.
    const Setup lastOfFirst = [](KelvaneEngine& engine) {
        fourCues(engine);
        goLive(engine, 0, 1);
    };
    QTest::newRow("last slide of a cue: next is the following cue's") << lastOfFirst << u"preview"_s
        << uR"({"cueID":"c1","current":{"height":270,"url":"http://10.1.2.3:7001/preview/current.png?rev=0","width":480},"next":{"height":270,"url":"http://10.1.2.3:7001/preview/next.png?rev=0","width":480},"rev":0,"slideIndex":1,"type":"preview"})"_s;

    QTest::newRow("video live: playing, looping, its asset") << Setup(videoLive) << u"mediaState"_s
        << uR"({"durationSec":60,"itemID":"v2","loop":true,"playing":true,"positionSec":12.5,"type":"mediaState"})"_s;
    // Shared by the rows where the video does not count as active: the reported position, duration
    // and looping all fall back to zero or false, and itemID is left out.
    const QString inactive = uR"({"durationSec":0,"loop":false,"playing":false,"positionSec":0,"type":"mediaState"})"_s;
    // The media layer can be taken off the audience in two ways, by a live override as here or by
    // the stored record as in the next row. Either one is enough.
    QTest::newRow("video live, media cleared on audience") << Setup([](KelvaneEngine& engine) {
        videoLive(engine);
        screenLayerOverrides()[u"audience"_s] = {u"media"_s};
    }) << u"mediaState"_s << inactive;
    QTest::newRow("video live, media hidden by the audience record") << Setup([](KelvaneEngine& engine) {
        videoLive(engine);
        // The record is enabled, so the hidden layer alone must account for the inactive result.
        Output record = outputNamed(u"audience"_s, true);
        record.hiddenLayers = QStringList{u"media"_s};
        writeOutputSettings(u"audience"_s, record);
    }) << u"mediaState"_s << inactive;
    // Neither override may count: the first belongs to the stage, and the second is spelled
    // "Media" while layer names are matched with case.
    QTest::newRow("video live, media cleared elsewhere only") << Setup([](KelvaneEngine& engine) {
        videoLive(engine);
        screenLayerOverrides()[u"stage"_s] = {u"media"_s};
        screenLayerOverrides()[u"audience"_s] = {u"Media"_s};
    }) << u"mediaState"_s
        << uR"({"durationSec":60,"itemID":"v2","loop":true,"playing":true,"positionSec":12.5,"type":"mediaState"})"_s;
    // The engine still holds the playing report from videoLive(), so the blank flag has to win
    // over it.
    QTest::newRow("video live while blanked") << Setup([](KelvaneEngine& engine) {
        videoLive(engine);
        engine.blank = true;
    }) << u"mediaState"_s << inactive;
    // Removing the last asset leaves only the decoy with the longer url, so itemID is missing
    // while the rest stays active. The loop value follows the slide, which is changed here to show
    // it.
    QTest::newRow("video live, no asset with its url") << Setup([](KelvaneEngine& engine) {
        videoLive(engine);
        engine.mediaLibrary.assets.removeLast();
        engine.runningOrder[0].slides[0].loops = false;
    }) << u"mediaState"_s
        << uR"({"durationSec":60,"loop":false,"playing":true,"positionSec":12.5,"type":"mediaState"})"_s;

    // The second item has no subtitle, and its key is then left out instead of being sent empty.
    const Setup lowerThirds = [](KelvaneEngine& engine) {
        LowerThird named;
        named.id = u"a"_s;
        named.title = u"Anna Berg"_s;
        named.subtitle = u"Worship leader"_s;
        LowerThird bare;
        bare.id = u"b"_s;
        bare.title = u"Welcome"_s;
        engine.lowerThirds = {named, bare};
    };
    QTest::newRow("lower thirds, none on air") << lowerThirds << u"lowerThirds"_s
        << uR"({"items":[{"id":"a","subtitle":"Worship leader","title":"Anna Berg"},{"id":"b","title":"Welcome"}],"type":"lowerThirds"})"_s;
    // lowerThirds is captured by copy because the setup is kept in the data table and runs after
    // this function has returned; a reference would dangle by then.
    QTest::newRow("lower thirds, one on air") << Setup([lowerThirds](KelvaneEngine& engine) {
        lowerThirds(engine);
        engine.onAirLowerThirdId = u"b"_s;
    }) << u"lowerThirds"_s
        << uR"({"activeID":"b","items":[{"id":"a","subtitle":"Worship leader","title":"Anna Berg"},{"id":"b","title":"Welcome"}],"type":"lowerThirds"})"_s;

    // A screen counts as enabled when it has no outputs (s1) or at least one enabled output (s3,
    // through o2). s2 and s4 have only disabled ones. Multiview and Confidence are both sent with
    // the role "output".
    QTest::newRow("screens") << Setup([](KelvaneEngine& engine) {
        engine.screenModel.outputs = {outputNamed(u"o1"_s, false), outputNamed(u"o2"_s, true),
                                      outputNamed(u"o3"_s, false)};
        engine.screenModel.screens = {screenWith(u"s1"_s, ScreenRole::Audience, {}),
                                      screenWith(u"s2"_s, ScreenRole::Stage, {u"o1"_s}),
                                      screenWith(u"s3"_s, ScreenRole::Multiview, {u"o1"_s, u"o2"_s}),
                                      screenWith(u"s4"_s, ScreenRole::Confidence, {u"o3"_s, u"o1"_s})};
    }) << u"screens"_s
        << uR"({"screens":[{"enabled":true,"id":"s1","name":"Screen s1","role":"audience"},{"enabled":false,"id":"s2","name":"Screen s2","role":"stage"},{"enabled":true,"id":"s3","name":"Screen s3","role":"output"},{"enabled":false,"id":"s4","name":"Screen s4","role":"output"}],"type":"screens"})"_s;
}

// Builds one message straight from the engine and compares its text. The server is never started,
// so the preview builder is handed the base address that its picture links begin with.
void RemoteMessagesTest::builders()
{
    QFETCH(Setup, setup);
    QFETCH(QString, message);
    QFETCH(QString, expected);

    KelvaneEngine engine;
    // Empties whatever a new engine may start with, so the expected text depends on the row's
    // setup alone.
    engine.runningOrder.clear();
    engine.lowerThirds.clear();
    engine.mediaLibrary.assets.clear();
    setup(engine);
    RemoteServer server(&engine);

    // Stays empty if a row names no known builder, and the comparison then fails. The space in
    // "cue " keeps "cues" apart, and mid(4) takes the id after it. That id must exist in the
    // running order, since the result of cueById() is dereferenced.
    QJsonObject built;
    if (message == "state"_L1)
        built = server.stateMessage();
    else if (message == "preview"_L1)
        built = server.previewMessage(u"http://10.1.2.3:7001"_s);
    else if (message == "cues"_L1)
        built = server.cuesMessage();
    else if (message.startsWith("cue "_L1))
        built = server.cueMessage(*engine.cueById(message.mid(4)));
    else if (message == "mediaState"_L1)
        built = server.mediaStateMessage();
    else if (message == "lowerThirds"_L1)
        built = server.lowerThirdsMessage();
    else if (message == "screens"_L1)
        built = server.screensMessage();
    QCOMPARE(text(built), expected);
    // The writer's text is the JSON document's own.
    QCOMPARE(text(built).toUtf8(), QJsonDocument(built).toJson(QJsonDocument::Compact));
}

// Fixes the name sent for each numeric kind, so reordering the enum or adding a value without a
// name shows up here.
void RemoteMessagesTest::cueKinds()
{
    KelvaneEngine engine;
    engine.runningOrder.clear();
    // 0 to 10 each have their expected name. 11 and -1 lie outside that range and must fall back
    // to "custom", the name that 5 has by right.
    const QList<int> kinds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1};
    for (const int kind : kinds)
        engine.runningOrder.append(cueOf(QString::number(kind), {}, CueKind(kind)));
    RemoteServer server(&engine);
    QStringList names;
    for (const QJsonValue cue : server.cuesMessage().value("cues"_L1).toArray())
        names.append(cue["kind"_L1].toString());
    QCOMPARE(names, QStringList({u"song"_s, u"scripture"_s, u"video"_s, u"announcement"_s, u"sermon"_s, u"custom"_s,
                                 u"presentation"_s, u"lowerThird"_s, u"prayer"_s, u"offering"_s, u"timer"_s,
                                 u"custom"_s, u"custom"_s}));
}

// The model output and the stored record are varied separately to show which one counts. Records
// matter for "audience" and "stage" only, and there either source is enough to disable the output.
void RemoteMessagesTest::outputDisabled_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("modelOutput"); // -1 none, 0 disabled, 1 enabled
    QTest::addColumn<int>("record");      // -1 none, 0 disabled, 1 enabled
    QTest::addColumn<bool>("disabled");

    // The record says off, yet the id is neither in the model nor one of the two that use records,
    // so the output is not disabled.
    QTest::newRow("unknown id") << u"elsewhere"_s << -1 << 0 << false;
    QTest::newRow("disabled model output") << u"o1"_s << 0 << -1 << true;
    // The same holds for an id that is in the model: its enabled output decides, and the record
    // that says off is ignored.
    QTest::newRow("enabled model output") << u"o1"_s << 1 << 0 << false;
    QTest::newRow("audience, no record") << u"audience"_s << -1 << -1 << false;
    QTest::newRow("audience, enabled output, record off") << u"audience"_s << 1 << 0 << true;
    // The reverse of the row above: an enabled record cannot bring back an output that the model
    // has disabled.
    QTest::newRow("audience, disabled output, record on") << u"audience"_s << 0 << 1 << true;
    QTest::newRow("stage, record off") << u"stage"_s << -1 << 0 << true;
    QTest::newRow("stage, record on") << u"stage"_s << 1 << 1 << false;
}

void RemoteMessagesTest::outputDisabled()
{
    QFETCH(QString, id);
    QFETCH(int, modelOutput);
    QFETCH(int, record);
    QFETCH(bool, disabled);

    KelvaneEngine engine;
    // A disabled output with another id is present in every row, so a lookup that ignored the id
    // would report true where false is expected.
    engine.screenModel.outputs = {outputNamed(u"other"_s, false)};
    // -1 adds nothing to the model, and below it writes no record, so absence is tested apart from
    // being disabled.
    if (modelOutput >= 0)
        engine.screenModel.outputs.append(outputNamed(id, modelOutput == 1));
    if (record >= 0)
        writeOutputSettings(id, outputNamed(id, record == 1));
    RemoteServer server(&engine);
    QCOMPARE(server.isOutputDisabled(id), disabled);
}

// The song is handed to the builder directly and never put into the engine, so no change to it has
// been seen and updatedAt is missing.
void RemoteMessagesTest::song()
{
    KelvaneEngine engine;
    RemoteServer server(&engine);
    Song song(u"song-1"_s);
    song.title = u"Be Thou My Vision"_s;
    song.rev = 7;
    SongSection verse(u"v1"_s);
    verse.label = u"Verse 1"_s;
    verse.lines = {u"Be thou my vision"_s, u"O Lord of my heart"_s};
    // Set although the expected text has no colour: it shows that labelColor is not sent.
    verse.labelColor = u"#ff0000"_s;
    // Has no lines, which must come out as an empty array and not as a missing key.
    SongSection chorus(u"ch"_s);
    chorus.label = u"Chorus"_s;
    song.sections = {verse, chorus};

    // No arrangement: every section in stored order; no artist, no time seen.
    QCOMPARE(text(server.songMessage(song)),
             uR"({"song":{"arrangement":["v1","ch"],"id":"song-1","rev":7,"sections":[{"id":"v1","label":"Verse 1","lines":["Be thou my vision","O Lord of my heart"]},{"id":"ch","label":"Chorus","lines":[]}],"title":"Be Thou My Vision"},"type":"song"})"_s);

    // A set arrangement is passed on as it stands, with its repeat and with "gone", which matches
    // no section. Only an empty one is replaced by the stored order.
    song.arrangement = {u"ch"_s, u"v1"_s, u"ch"_s, u"gone"_s};
    song.artist = u"Trad."_s;
    // songJson() gives the inner object alone, without the "song" and "type" wrapper that
    // songMessage() puts around it.
    QCOMPARE(text(server.songJson(song)),
             uR"({"arrangement":["ch","v1","ch","gone"],"artist":"Trad.","id":"song-1","rev":7,"sections":[{"id":"v1","label":"Verse 1","lines":["Be thou my vision","O Lord of my heart"]},{"id":"ch","label":"Chorus","lines":[]}],"title":"Be Thou My Vision"})"_s);
}

// The profile is built from the session's email and from claims read out of the token's middle
// part. Whenever the token cannot be read, the message falls back to the email alone.
void RemoteMessagesTest::profile_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("expected"); // empty: no profile

    // The claims' base64url text uses both URL-safe characters and no padding.
    const QByteArray claims =
        R"({"name":"Ana Ruiz","organization":"St. Mark's ~ Choir???","city":"Lyon>>","age":41,"exp":1})";
    const QString middle =
        QString::fromLatin1(claims.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    // Guards the test data itself: if the claims were edited so that neither character occurred, a
    // decoder for the ordinary base64 alphabet would pass unnoticed.
    QVERIFY(middle.contains(u'-') && middle.contains(u'_'));
    // Three parts joined by dots, the middle one being the claims. The row over 16 KiB lengthens
    // only the last part, so the token still has three parts and its length alone accounts for the
    // email-only result.
    const QString jwt = u"eyJhbGciOiJIUzI1NiJ9."_s + middle + u".c2ln"_s;
    // The age and exp claims are absent because only name, organization and city are taken over;
    // the email comes from the session.
    const QString full =
        uR"({"type":"profile","user":{"city":"Lyon>>","email":"ana@example.org","name":"Ana Ruiz","organization":"St. Mark's ~ Choir???"}})"_s;
    const QString emailOnly = uR"({"type":"profile","user":{"email":"ana@example.org"}})"_s;
    const QString mail = u"ana@example.org"_s;

    // Without an email there is no profile at all, even though the token itself is readable.
    QTest::newRow("signed out") << QString() << jwt << QString();
    QTest::newRow("token with claims") << mail << jwt << full;
    // The name claim is a number, so it is dropped on its own while the city from the same token
    // is kept.
    QTest::newRow("number claims left out") << mail
        << u"a."_s + QString::fromLatin1(QByteArray(R"({"name":5,"city":"Oslo"})").toBase64(QByteArray::Base64UrlEncoding)) + u".b"_s
        << uR"({"type":"profile","user":{"city":"Oslo","email":"ana@example.org"}})"_s;
    QTest::newRow("opaque token") << mail << u"opaque-session-token"_s << emailOnly;
    // An extra part makes the whole token unreadable, although its first three parts are those of
    // the readable one.
    QTest::newRow("four parts") << mail << jwt + u".x"_s << emailOnly;
    QTest::newRow("undecodable middle") << mail << u"a.*** not base64 ***.b"_s << emailOnly;
    QTest::newRow("middle not an object") << mail
        << u"a."_s + QString::fromLatin1(QByteArray("[1,2]").toBase64(QByteArray::Base64UrlEncoding)) + u".b"_s
        << emailOnly;
    QTest::newRow("no token") << mail << QString() << emailOnly;
    // A token this long is no sign-in token; it is not decoded.
    QTest::newRow("token over 16 KiB") << mail << jwt + u"x"_s.repeated(16 * 1024) << emailOnly;
}

// An absent message and an empty expected text both become an empty string, which is how a row
// states that no profile is sent.
void RemoteMessagesTest::profile()
{
    QFETCH(QString, email);
    QFETCH(QString, token);
    QFETCH(QString, expected);

    KelvaneEngine engine;
    RemoteServer server(&engine);
    AccountSession::instance().setSignedIn(email, token);
    const std::optional<QJsonObject> message = server.profileMessage();
    // Signs out before the comparison, because a failing QCOMPARE leaves the function at once and
    // the session is shared by the whole process.
    AccountSession::instance().signOut();
    QCOMPARE(message ? text(*message) : QString(), expected);
}

void RemoteMessagesTest::bibleVersions()
{
    KelvaneEngine engine;
    RemoteServer server(&engine);
    const QJsonArray versions = server.bibleVersionsMessage().value("versions"_L1).toArray();
    QCOMPARE(versions.size(), 14);
    QStringList ids;
    for (const QJsonValue version : versions) {
        ids.append(version["id"_L1].toString());
        QVERIFY(!version["name"_L1].toString().isEmpty());
        // Compared as a JSON value, so a missing key, which reads as undefined, fails too;
        // toBool() would have turned it into false.
        QCOMPARE(version["licensed"_L1], QJsonValue(false));
    }
    // The three slices fix positions 0 to 4, 6 to 7 and 9 to 12. Positions 5, 8 and 13 are left
    // open here and are covered only by the count and the uniqueness check.
    QCOMPARE(ids.mid(0, 5), QStringList({u"kjv"_s, u"asv"_s, u"web"_s, u"ylt"_s, u"bbe"_s}));
    QCOMPARE(ids.mid(6, 2), QStringList({u"rv1909"_s, u"lsg1910"_s}));
    QCOMPARE(ids.mid(9, 4), QStringList({u"biblialivre"_s, u"cuv"_s, u"svd"_s, u"synodal"_s}));
    QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 14);
}

void RemoteMessagesTest::liveChangesCarryNewRevisions()
{
    KelvaneEngine engine;
    fourCues(engine);
    LiveServer live(engine);
    // Port 0 lets the system choose a free port, so the real one can only be asked for after
    // start().
    QVERIFY(live.server->start(0));
    const quint16 port = live.server->serverPort();
    // Two phones reach the computer by two addresses; a third waits for approval.
    Phone first(u"127.0.0.1"_s, port);
    // The second loopback address reaches the same server, which makes it visible that each phone
    // gets picture links with the host it used itself.
    Phone second(u"127.0.0.2"_s, port);
    QVERIFY(first.waitFor(u"cues"_s));
    QVERIFY(second.waitFor(u"cues"_s));
    // Switched off only after both phones have received their cues; earlier, they might still have
    // been waiting to be let in.
    live.store->setAutoApprove(false);
    Phone waiting(u"127.0.0.1"_s, port);
    QVERIFY(waiting.waitFor(u"approval"_s));

    // Taken as a starting value so the checks below count only the two changes made here.
    const int revision = live.server->previewRevisionValue();
    goLive(engine, 0, 1);
    emit engine.liveChanged();
    goLive(engine, 3, 0);
    emit engine.liveChanged();
    // Checked with no event loop run in between, so the revision must rise by one inside each
    // emit.
    QCOMPARE(live.server->previewRevisionValue(), revision + 2);

    const auto url = [&](const QString& host, const char* picture, int rev) {
        return u"http://%1:%2/preview/%3.png?rev=%4"_s.arg(host).arg(port).arg(QLatin1StringView(picture)).arg(rev);
    };
    for (Phone* phone : {&first, &second}) {
        const QString host = phone == &first ? u"127.0.0.1"_s : u"127.0.0.2"_s;
        const QStringList messages = phone->drain();
        // Two quick changes are not merged: each gives its own state followed by its own preview,
        // in the order they were emitted.
        QCOMPARE(types(messages), QStringList({u"state"_s, u"preview"_s, u"state"_s, u"preview"_s}));
        QCOMPARE(parsed(messages[0]).value("cueID"_L1).toString(), u"c1"_s);
        const QJsonObject before = parsed(messages[1]);
        QCOMPARE(before.value("rev"_L1).toInt(), revision + 1);
        QCOMPARE(before.value("current"_L1)["url"_L1].toString(), url(host, "current", revision + 1));
        // c1 is on its last slide, so this picture belongs to the first slide of c2. It carries
        // the same revision as the current one.
        QCOMPARE(before.value("next"_L1)["url"_L1].toString(), url(host, "next", revision + 1));
        // The last slide of the last cue: nothing comes next.
        const QJsonObject after = parsed(messages[3]);
        QCOMPARE(after.value("rev"_L1).toInt(), revision + 2);
        QCOMPARE(after.value("current"_L1)["url"_L1].toString(), url(host, "current", revision + 2));
        QVERIFY(!after.contains("next"_L1));
    }
    // The unapproved phone does get an answer to its unknown message, so an empty list here means
    // that no state or preview reached it, not that the wait ran out.
    QCOMPARE(types(waiting.drain()), QStringList());
}

void RemoteMessagesTest::stoppedServerSendsNothing()
{
    KelvaneEngine engine;
    fourCues(engine);
    LiveServer live(engine);
    QVERIFY(live.server->start(0));
    emit engine.liveChanged();
    // The revision rises from 0 to 1 although no phone is connected.
    QCOMPARE(live.server->previewRevisionValue(), 1);
    live.server->stop();
    emit engine.liveChanged();
    // On a running server this signal also leads to a preview, so both signals must leave the
    // revision alone after stop().
    emit engine.lowerThirdStateChanged();
    QCOMPARE(live.server->previewRevisionValue(), 1);

    // A new start goes on from the old revision.
    QVERIFY(live.server->start(0));
    // The port is asked for again because the second start may have been given a different one.
    Phone phone(u"127.0.0.1"_s, live.server->serverPort());
    QVERIFY(phone.waitFor(u"cues"_s));
    emit engine.liveChanged();
    const QStringList messages = phone.drain();
    // Exactly one pair is expected: engine hooks connected a second time by the restart would send
    // each message twice.
    QCOMPARE(types(messages), QStringList({u"state"_s, u"preview"_s}));
    QCOMPARE(parsed(messages[1]).value("rev"_L1).toInt(), 2);
}

// Each trigger either emits an engine signal itself or calls an engine method that leads to one.
// The expected list gives every message in order, so an extra one fails as well.
void RemoteMessagesTest::hooks_data()
{
    // Each expected entry is a message type, or the whole text of the message.
    QTest::addColumn<Setup>("trigger");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("presentation") << Setup([](KelvaneEngine& engine) { emit engine.presentationChanged(); })
                                  << QStringList{u"cues"_s};
    // Sends more than the lower thirds themselves: the state and the preview follow in this order.
    QTest::newRow("lower third state") << Setup([](KelvaneEngine& engine) { emit engine.lowerThirdStateChanged(); })
                                       << QStringList{u"lowerThirds"_s, u"state"_s, u"preview"_s};
    QTest::newRow("lower thirds") << Setup([](KelvaneEngine& engine) { emit engine.lowerThirdsChanged(); })
                                  << QStringList{u"lowerThirds"_s};
    QTest::newRow("video state") << Setup([](KelvaneEngine& engine) { engine.reportVideoState(false, 1, 2); })
                                 << QStringList{u"mediaState"_s};
    QTest::newRow("media error") << Setup([](KelvaneEngine& engine) { engine.reportMediaError(u"No such file"_s); })
                                 << QStringList{uR"({"code":"media.error","message":"No such file","type":"error"})"_s};
    // c1 is both a song id and the id of the live cue, so the song is followed by that cue's new
    // slide list.
    QTest::newRow("live song changed") << Setup([](KelvaneEngine& engine) { emit engine.songChanged(u"c1"_s); })
                                       << QStringList{u"song"_s, u"cue"_s};
    // c2 is in the running order too but is not live, so its cue is not sent again.
    QTest::newRow("other song changed") << Setup([](KelvaneEngine& engine) { emit engine.songChanged(u"c2"_s); })
                                        << QStringList{u"song"_s};
    // No song has this id, so there is nothing to build and nothing is sent.
    QTest::newRow("unknown song changed") << Setup([](KelvaneEngine& engine) { emit engine.songChanged(u"gone"_s); })
                                          << QStringList{};
}

void RemoteMessagesTest::hooks()
{
    QFETCH(Setup, trigger);
    QFETCH(QStringList, expected);

    KelvaneEngine engine;
    fourCues(engine);
    Song live(u"c1"_s);
    live.title = u"Live song"_s;
    Song other(u"c2"_s);
    other.title = u"Other song"_s;
    // The song ids repeat the cue ids c1 and c2 on purpose: that is how a changed song is matched
    // with the live cue.
    engine.songs = {live, other};
    goLive(engine, 0, 0);
    LiveServer server(engine);
    QVERIFY(server.server->start(0));
    Phone phone(u"127.0.0.1"_s, server.server->serverPort());
    // Makes sure the phone is let in before the trigger fires, and clears the messages it got on
    // connecting.
    QVERIFY(phone.waitFor(u"cues"_s));

    // One millisecond is taken off as a margin, so a stamp from the very start of the trigger
    // still falls inside the range.
    const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-1);
    trigger(engine);
    const QStringList messages = phone.drain();
    // Must come before the loop: it returns on a difference, so expected[i] below is always in
    // range.
    QCOMPARE(messages.size(), expected.size());
    for (int i = 0; i < messages.size(); ++i) {
        if (expected[i].startsWith(u'{'))
            QCOMPARE(messages[i], expected[i]);
        else
            QCOMPARE(typeOf(messages[i]), expected[i]);
    }
    if (!expected.isEmpty() && expected.first() == "song"_L1) {
        // The change is stamped with the time it was seen, to the millisecond, in UTC.
        const QString stamp = parsed(messages.first()).value("song"_L1)["updatedAt"_L1].toString();
        // Date 10, "T" 1, time with milliseconds 12 and "Z" 1 make 24 characters; a stamp without
        // milliseconds would have only 20.
        QCOMPARE(stamp.size(), 24);
        QVERIFY(stamp.endsWith(u'Z'));
        const QDateTime seen = QDateTime::fromString(stamp, Qt::ISODateWithMs);
        QVERIFY(seen >= before && seen <= QDateTime::currentDateTimeUtc());
    }
    // The cue message comes last in the only row that expects one, and it must name the live cue.
    if (expected.contains(u"cue"_s))
        QCOMPARE(parsed(messages.last()).value("cueID"_L1).toString(), u"c1"_s);
}

// Supplies main() with an application object, which the sockets and timed waits need for their
// event loop. The test class is declared in a .cpp file, so its moc output has to be included
// below.
QTEST_MAIN(RemoteMessagesTest)
#include "tst_remotemessages.moc"
