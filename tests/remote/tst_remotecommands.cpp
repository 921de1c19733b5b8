// The phones' commands over a real engine on a throw-away library: what each request does
// to the engine and the layer overrides, what the outputs are told, and every message the
// phones then receive, in order. The phones are an approved in-process QWebSocket and
// Debian's python3-websockets outside the program.
#include "common/PythonPhones.h"
#include "engine/EngineTestSupport.h"
#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenLayerOverrides.h"
#include "model/JsonWriter.h"
#include "output/OutputBus.h"
#include "output/OutputSettings.h"
#include "remote/RemoteAccessStore.h"
#include "remote/RemoteServer.h"
#include "scripture/bible/BibleService.h"
#include "scripture/bible/ExecutableFolder.h"


#include "RemoteFixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// What Debian's bible-kjv prints for Romans 8:28.
const QString kRomans828 = u"And we know that all things work together for good to them that love God, to them who "
                           "are the called according to his purpose."_s;

// Text that is not a JSON object gives an empty object, so a later value() reads as undefined and
// its toString() or toInt() as an empty string or 0. A malformed message therefore fails a
// comparison instead of stopping the run.
QJsonObject parsed(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

using remotetest::cueOf;
using remotetest::textSlide;

// The url is "/media/" plus the name, not the id: this is why presenting p1, named Sunrise, is
// expected to end on "image /media/Sunrise". Nothing here makes a file at that path.
MediaAsset assetOf(const QString& id, const QString& name, MediaAssetKind kind, const QStringList& tags = {},
                   double duration = 0)
{
    MediaAsset asset;
    asset.id = id;
    asset.name = name;
    asset.kind = kind;
    asset.url = u"/media/"_s + name;
    asset.tags = tags;
    asset.durationSeconds = duration;
    return asset;
}

// The state of the program as the test reads it after a step: the live cue and slide,
// blank, the lower third and quick screen on air, the layers hidden per id.
QString describe(const KelvaneEngine& engine)
{
    // The parts are added in a fixed order and joined with "; ", so the "after" column has to name
    // them in this same order, such as "live c1/1; blank".
    QStringList parts;
    const Cue* cue = engine.liveCue();
    parts << (cue ? u"live %1/%2"_s.arg(cue->id).arg(engine.liveSlideIndex) : u"nothing live"_s);
    if (engine.blank)
        parts << u"blank"_s;
    if (!engine.onAirLowerThirdId.isEmpty())
        parts << u"lt "_s + engine.onAirLowerThirdId;
    if (engine.quickScreen.shown)
        parts << u"quick"_s;
    // A slide kind counts below only while there is a live cue, so whatever slide the engine
    // returns with nothing live adds nothing to the text.
    const Slide slide = engine.rawLiveSlide();
    if (cue && slide.kind == SlideKind::Scripture)
        parts << u"[%1 %2] %3"_s.arg(slide.reference, slide.translation, slide.verses.join(u'/'));
    if (cue && slide.kind == SlideKind::Video)
        parts << (slide.loops ? u"video looping"_s : u"video once"_s);
    if (cue && slide.kind == SlideKind::Image)
        parts << u"image "_s + slide.source;
    // Both the ids and the layer names are sorted, because the text is compared as a whole and
    // must not hang on the order in which the containers give their entries.
    QStringList ids = screenLayerOverrides().keys();
    ids.sort();
    for (const QString& id : ids) {
        QStringList names = screenLayerOverrides().value(id).values();
        // An id whose set has been emptied reads the same as an id with no entry, so a restore may
        // leave either behind.
        if (names.isEmpty())
            continue;
        names.sort();
        parts << id + u':' + names.join(u',');
    }
    return parts.join(u"; "_s);
}

// One received message, shortened to what the test compares: "preview +k" counts the
// revision from the one before the step.
QString summary(const QString& text, int revisionBefore, const QString& base)
{
    // The type picks the short form. A message with none of the types below is compared as its
    // whole text at the end.
    const QJsonObject message = parsed(text);
    const QString type = message.value("type"_L1).toString();
    if (type == "state"_L1) {
        QString out = u"state"_s;
        if (message.value("isBlank"_L1).toBool())
            out += u" blank"_s;
        // With no cueID in the message the word stands alone, so "state" in the table also says
        // that the phone was told of no live cue.
        if (message.contains("cueID"_L1))
            out += u" %1/%2"_s.arg(message.value("cueID"_L1).toString()).arg(message.value("slideIndex"_L1).toInt());
        // The layers stay in the order received, unlike in describe(), so "cleared=media,slide"
        // checks the server's order too.
        QStringList cleared;
        for (const QJsonValue& layer : message.value("clearedLayers"_L1).toArray())
            cleared << layer.toString();
        if (!cleared.isEmpty())
            out += u" cleared="_s + cleared.join(u',');
        return out;
    }
    // The difference makes the table independent of how many previews earlier rows caused: with
    // revision 7 before the step, a message carrying rev 9 reads "preview +2".
    if (type == "preview"_L1)
        return u"preview +%1"_s.arg(message.value("rev"_L1).toInt() - revisionBefore);
    if (type == "mediaState"_L1) {
        QString out = u"mediaState"_s;
        if (message.value("loop"_L1).toBool())
            out += u" loop"_s;
        return out;
    }
    if (type == "error"_L1)
        return u"error: "_s + message.value("message"_L1).toString();
    if (type == "cues"_L1)
        return u"cues %1"_s.arg(message.value("cues"_L1).toArray().size());
    // activeID is expected only while a lower third is on air, so plain "lowerThirds" means that
    // none is.
    if (type == "lowerThirds"_L1)
        return u"lowerThirds"_s + (message.contains("activeID"_L1) ? u" on "_s + message.value("activeID"_L1).toString() : QString());
    if (type == "screens"_L1) {
        QStringList screens;
        for (const QJsonValue& screen : message.value("screens"_L1).toArray()) {
            const QJsonObject s = screen.toObject();
            screens << s.value("id"_L1).toString() + (s.value("enabled"_L1).toBool() ? u":on"_s : u":off"_s);
        }
        return u"screens "_s + screens.join(u' ');
    }
    // The server's address holds a port that differs from run to run, so it is swapped for BASE
    // before the text is compared. The copy is needed because replace() changes the string it is
    // called on.
    QString out = text;
    return out.replace(base, u"BASE"_s);
}

// Declared ahead so that Setup can name it; the table's setups are functions that are handed the
// whole fixture.
struct Fixture;
using Setup = std::function<void(Fixture&)>;

// The engine, the server and one approved in-process phone.
struct Fixture {
    // Members are destroyed in reverse order, so the engine and the store, which the server gets
    // as plain pointers, must stay declared above it.
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<RemoteAccessStore> store;
    std::unique_ptr<RemoteServer> server;
    std::unique_ptr<BibleService> bible;
    QWebSocket phone;
    QStringList received;

    QString base() const { return u"http://127.0.0.1:%1"_s.arg(server->serverPort()); }

    // Everything that arrived before the reply to an unknown type: hooks run inside the
    // engine's signals, so whatever they sent is ahead of that reply on the wire.
    QStringList drain()
    {
        // The server answers on the same connection after whatever it sent before, so the reply to
        // this made-up type marks the end of what the step caused, with no need for a fixed pause.
        phone.sendTextMessage(uR"({"type":"zz.sync"})"_s);
        // The whole text has to match, keys in alphabetical order included; a change in how the
        // server words or writes this error makes every drain() time out.
        const QString sync = uR"({"message":"unknown type: zz.sync","type":"error"})"_s;
        // qWaitFor() keeps the event loop turning, which the server in this same thread needs in
        // order to answer. On a timeout the placeholder is returned, so that a row expecting no
        // messages fails instead of passing on silence.
        if (!QTest::qWaitFor([&] { return received.contains(sync); }, 10000))
            return {u"<no reply>"_s};
        // Only what came before the marker is returned. The marker itself goes with the clear()
        // below, so the next step starts from an empty list.
        QStringList before = received.mid(0, received.indexOf(sync));
        received.clear();
        return before;
    }
};

} // namespace

// All tests share one engine, server and phone, started once in initTestCase(); init() puts the
// shared state back, so a test may change it freely as long as resetState() covers the change.
// Since the class with its Q_OBJECT stands in a .cpp file, the moc output has to be included at
// the end.
class RemoteCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void commands_data();
    void commands();
    void tappingEachRowOfTheCue();
    void thumbnailUrlsUseTheAddressReached();
    void waitingPhoneReachesNoHandler();
    void mediaKindLabels();
    void pythonPhone();

private:
    // A known running order, nothing live, no layer hidden, the KJV service.
    void resetState();
    Fixture f;
};

// Builds the library that the expected texts in commands_data() are written against: a song,
// asset, lower third or output added or reordered here changes search results, the media list or
// the order of bus ids there.
void RemoteCommandsTest::initTestCase()
{
    enginetest::useApplicationNames();
    enginetest::resetLibrary();
    overrideExecutableFolder(QStringLiteral(KELVANE_APP_DIR));
    f.bible = std::make_unique<BibleService>();
    QCOMPARE(f.bible->currentTranslation(), u"kjv"_s);

    f.engine = std::make_unique<KelvaneEngine>();
    // The songs are picked for the searches: "grace" is in the title of the first and in the
    // artist of the third, "rom" only in the second, which has no artist and so is expected back
    // without a subtitle.
    Song grace;
    grace.title = u"Amazing Grace"_s;
    grace.artist = u"John Newton"_s;
    f.engine->createSong(grace);
    Song road;
    road.title = u"Romans Road"_s;
    f.engine->createSong(road);
    Song ten;
    ten.title = u"Ten Thousand Reasons"_s;
    ten.artist = u"Matt Grace"_s;
    f.engine->createSong(ten);

    // The deck has two pages, and the row that presents it expects the first of them,
    // /decks/notices/1.png, on air.
    MediaAsset deck = assetOf(u"d1"_s, u"Notices deck"_s, MediaAssetKind::Slides);
    deck.slidePaths = {u"/decks/notices/1.png"_s, u"/decks/notices/2.png"_s};
    // Answers list the assets in this order. "morning" finds p1 by its tag and the last asset by
    // its name, and the signs in that last id force the thumbnail URL to be percent-encoded.
    f.engine->mediaLibrary.assets = {
        assetOf(u"p1"_s, u"Sunrise"_s, MediaAssetKind::Photo, {u"Morning"_s, u"Sky"_s}),
        assetOf(u"v1"_s, u"Walk"_s, MediaAssetKind::Video, {}, 61.5),
        assetOf(u"m1"_s, u"Waves"_s, MediaAssetKind::Motion, {u"blue"_s}),
        assetOf(u"a1"_s, u"Hymn tune"_s, MediaAssetKind::Audio, {}, 180),
        deck,
        assetOf(u"odd id?#%"_s, u"Odd morning"_s, MediaAssetKind::Photo),
    };
    LowerThird pastor;
    pastor.id = u"lt1"_s;
    pastor.title = u"Pastor"_s;
    f.engine->lowerThirds = {pastor};

    // Screen s1 drives o1, while s2 drives both o2 and o3. The ids o1 to o3 come back as bus ids
    // whenever a layer is hidden everywhere.
    Output o1;
    o1.id = u"o1"_s;
    Output o2;
    o2.id = u"o2"_s;
    Output o3;
    o3.id = u"o3"_s;
    Screen front;
    front.id = u"s1"_s;
    front.name = u"Front"_s;
    front.outputAssignments = {OutputAssignment{u"o1"_s, {}}};
    Screen stage;
    stage.id = u"s2"_s;
    stage.name = u"Stage"_s;
    stage.role = ScreenRole::Stage;
    stage.outputAssignments = {OutputAssignment{u"o2"_s, {}}, OutputAssignment{u"o3"_s, {}}};
    f.engine->screenModel.outputs = {o1, o2, o3};
    f.engine->screenModel.screens = {front, stage};

    f.store = std::make_unique<RemoteAccessStore>();
    // This has to be on before the phone connects, because the second message it receives is
    // expected to say "approved" with nobody there to approve it.
    f.store->setAutoApprove(true);
    f.server = std::make_unique<RemoteServer>(f.engine.get(), nullptr, f.store.get());
    // The factory returns null, so the server gets no MdnsResponder from it.
    f.server->responderFactory = [](QObject*) -> MdnsResponder* { return nullptr; };
    f.server->bible = f.bible.get();
    RemoteServerLimits limits;
    limits.maxMessagesPerSecond = 1000000; // the table sends faster than a thumb
    f.server->setLimits(limits);
    // Port 0 lets the system pick a free one, so runs side by side do not collide; this is why
    // each address in this test is built from serverPort().
    QVERIFY(f.server->start(0));
    // Connected before open(), so that the first messages of the greeting cannot be missed.
    QObject::connect(&f.phone, &QWebSocket::textMessageReceived, &f.phone,
                     [this](const QString& text) { f.received.append(text); });
    f.phone.open(QUrl(u"ws://127.0.0.1:%1/"_s.arg(f.server->serverPort())));
    // Two messages are enough to read the approval at index 1. The rest of the greeting may still
    // be on its way, and the drain() after the check takes it out of the first test's messages.
    QVERIFY(QTest::qWaitFor([&] { return f.received.size() >= 2; }, 10000));
    QCOMPARE(parsed(f.received.at(1)).value("state"_L1).toString(), u"approved"_s);
    f.drain();
}

// The server goes before the members are destroyed, because it holds a plain pointer to the Bible
// service, which is declared after it and would otherwise be destroyed first.
void RemoteCommandsTest::cleanupTestCase()
{
    f.phone.close();
    f.server.reset();
    overrideExecutableFolder({});
}

// Qt calls this before each test function and also before each row of commands(), so no row sees
// what the one before it left.
void RemoteCommandsTest::init()
{
    resetState();
}

void RemoteCommandsTest::resetState()
{
    KelvaneEngine& engine = *f.engine;
    // These calls go through the engine and may send messages to the phone, unlike the plain
    // assignments further down; the drain() at the end discards whatever they sent.
    engine.hideLowerThird();
    engine.clearQuickScreen();
    // Wipes the position and length that a videoLive() row reported, so they cannot limit a seek
    // in a later row.
    engine.reportVideoState(false, 0, 0);
    // c1 has two slides and c2 three. The rows count on this: c1/1 is the last slide before c2,
    // and presenting one item makes "cues 3".
    engine.runningOrder = {cueOf(u"c1"_s, {textSlide(u"A"_s), textSlide(u"B"_s)}),
                           cueOf(u"c2"_s, {textSlide(u"C"_s), textSlide(u"D"_s), textSlide(u"E"_s)})};
    // Set directly instead of through goLive() or setBlank(), so the start is the same whichever
    // cue, slide or blank the last row ended on.
    engine.liveCueIndex = -1;
    engine.liveSlideIndex = 0;
    engine.blank = false;
    screenLayerOverrides().clear();
    for (Output& output : engine.screenModel.outputs)
        output.enabled = true;
    // The records are read, changed in one field and written back, so their other settings stay as
    // they are. They are stored apart from the model's outputs, hence the separate loop.
    for (const QString& id : {u"audience"_s, u"stage"_s}) {
        Output record = readOutputSettings(id);
        record.enabled = true;
        writeOutputSettings(id, record);
    }
    // One row sets this pointer to null to play a program without a Bible service, so it has to be
    // put back each time.
    f.server->bible = f.bible.get();
    f.drain();
}

namespace {

// The numbers are captured by value, since the setup runs long after commands_data() has returned;
// a capture by reference would point at dead variables.
Setup live(int cue, int slide)
{
    return [=](Fixture& f) { f.engine->goLive(cue, slide); };
}

// Runs the two in order, and the order matters: blanking has to come after going live, because
// going live lifts a blank. Both are copied into the result, so chains such as then(then(a, b), c)
// can be built from temporaries.
Setup then(const Setup& first, const Setup& second)
{
    return [=](Fixture& f) {
        first(f);
        second(f);
    };
}

const Setup blanked = [](Fixture& f) { f.engine->setBlank(true); };
const Setup nothing = [](Fixture&) {};

// A video of 60 s at 12.5 s, not in the library, looping.
Setup videoLive(bool loops, qlonglong durationMs)
{
    // Appended after c1 and c2, the cue gets index 2, which size() - 1 gives as 3 - 1. The video's
    // state is reported only after goLive(), so that it describes the video now on air. A
    // durationMs of 0 stands for a length not yet known.
    return [=](Fixture& f) {
        Slide video;
        video.kind = SlideKind::Video;
        video.source = u"/media/clip.mp4"_s;
        video.loops = loops;
        f.engine->runningOrder.append(cueOf(u"vid"_s, {video}, CueKind::Media));
        f.engine->goLive(int(f.engine->runningOrder.size()) - 1, 0);
        f.engine->reportVideoState(true, 12500, durationMs);
    };
}

QString media(const QString& action, const QString& extra = {})
{
    // The extra text goes in as it is, just before the closing brace, so it must begin with a
    // comma, as in ,"positionSec":3. Left empty, it gives a request without the key, which several
    // rows test on purpose.
    return uR"({"type":"mediaControl","action":"%1"%2})"_s.arg(action, extra);
}

} // namespace

void RemoteCommandsTest::commands_data()
{
    // Each row gives a setup, the requests sent in one go, and three expected results that
    // commands() compares in full: a missing, extra or reordered message or signal fails the row.
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QStringList>("messages"); // what the phone receives, in order
    QTest::addColumn<QStringList>("emitted");  // output bus ids and video requests, in order
    QTest::addColumn<QString>("after");

    const QStringList none;
    // The order in which a layer hidden everywhere is told: the two roles first, then the outputs
    // as the model lists them.
    const QStringList buses{u"bus audience"_s, u"bus stage"_s, u"bus o1"_s, u"bus o2"_s, u"bus o3"_s};

    // Blank, in its three forms, and the plain navigation.
    QTest::newRow("blank without on") << live(0, 1) << QStringList{uR"({"type":"blank"})"_s}
        << QStringList{u"state blank c1/1"_s, u"preview +1"_s} << none << u"live c1/1; blank"_s;
    // Only a real boolean false lifts the blank. The next row sends the string "false", which does
    // not count, so that request blanks just as one without the key does.
    QTest::newRow("blank on false") << then(live(0, 1), blanked) << QStringList{uR"({"type":"blank","on":false})"_s}
        << QStringList{u"state c1/1"_s, u"preview +1"_s} << none << u"live c1/1"_s;
    QTest::newRow("blank on a string") << live(0, 1) << QStringList{uR"({"type":"blank","on":"false"})"_s}
        << QStringList{u"state blank c1/1"_s, u"preview +1"_s} << none << u"live c1/1; blank"_s;
    // Without a cue in the request, the slide already live stays live and only the blank goes.
    QTest::newRow("goLive unblanks") << then(live(0, 0), blanked) << QStringList{uR"({"type":"goLive"})"_s}
        << QStringList{u"state c1/0"_s, u"preview +1"_s} << none << u"live c1/0"_s;
    // Slide 1 is the last of c1, so next moves on to c2/0, and prev from there returns to the last
    // slide of c1, not its first. "previous" does the same as "prev".
    QTest::newRow("next into the following cue, prev back")
        << live(0, 1) << QStringList{uR"({"type":"next"})"_s, uR"({"type":"prev"})"_s, uR"({"type":"previous"})"_s}
        << QStringList{u"state c2/0"_s, u"preview +1"_s, u"state c1/1"_s, u"preview +2"_s, u"state c1/0"_s, u"preview +3"_s}
        << none << u"live c1/0"_s;

    // "go" and "jump".
    QTest::newRow("go") << nothing << QStringList{uR"({"type":"go","cueID":"c2","slideIndex":2})"_s}
        << QStringList{u"state c2/2"_s, u"preview +1"_s} << none << u"live c2/2"_s;
    // A fraction is still a number, so the request is not refused, but 1.5 is no whole index and
    // slide 0 goes live, in line with QJsonValue::toInt(), which gives 0 for it.
    QTest::newRow("jump with a fraction goes to 0")
        << live(0, 1) << QStringList{uR"({"type":"jump","cueID":"c2","slideIndex":1.5})"_s}
        << QStringList{u"state c2/0"_s, u"preview +1"_s} << none << u"live c2/0"_s;
    // An index given as text and a missing cueID get the same refusal, and the live slide stays
    // where it was.
    QTest::newRow("go with a string index") << live(0, 1)
        << QStringList{uR"({"type":"go","cueID":"c2","slideIndex":"1"})"_s, uR"({"type":"go","slideIndex":1})"_s}
        << QStringList{u"error: go requires cueID and slideIndex"_s, u"error: go requires cueID and slideIndex"_s}
        << none << u"live c1/1"_s;
    // A well-formed request for a cue that does not exist gets no error at all: the phone hears
    // nothing and c1/1 stays on air.
    QTest::newRow("go to an unknown cue") << live(0, 1) << QStringList{uR"({"type":"go","cueID":"zz","slideIndex":0})"_s}
        << none << none << u"live c1/1"_s;

    // "clear": the layer names lower-cased, each id told once.
    QTest::newRow("clear Slide twice") << live(0, 1)
        << QStringList{uR"({"type":"clear","layer":"Slide"})"_s, uR"({"type":"clear","layer":"slide"})"_s}
        << QStringList{u"state c1/1 cleared=slide"_s, u"preview +1"_s, u"mediaState"_s,
                       u"state c1/1 cleared=slide"_s, u"preview +2"_s, u"mediaState"_s}
        << buses << u"live c1/1; audience:slide; o1:slide; o2:slide; o3:slide; stage:slide"_s;
    const Setup lowerThirdOn = then(live(0, 0), [](Fixture& f) { f.engine->fireLowerThird(u"lt1"_s); });
    // Clearing takes two steps: the lower third itself goes, with the first state, and then the
    // layer is hidden, which phones see as "props". Restoring only shows the layer again, so
    // "after" has no lower third. Each request tells all five ids, hence buses + buses.
    QTest::newRow("lowerthird clear, then restore")
        << lowerThirdOn
        << QStringList{uR"({"type":"clear","layer":"lowerthird"})"_s, uR"({"type":"restore","layer":"LowerThird"})"_s}
        << QStringList{u"lowerThirds"_s, u"state c1/0"_s, u"preview +1"_s,
                       u"state c1/0 cleared=props"_s, u"preview +2"_s, u"mediaState"_s,
                       u"state c1/0"_s, u"preview +3"_s, u"mediaState"_s}
        << buses + buses << u"live c1/0"_s;
    // Written straight into the overrides, so the setup itself tells no output. The phones hear
    // only of the audience's two layers; "messages" on o2 never shows in a cleared list, though o2
    // is told when it is lifted.
    const Setup layersHidden = [](Fixture& f) {
        screenLayerOverrides()[u"audience"_s] = {u"slide"_s, u"media"_s};
        screenLayerOverrides()[u"o2"_s] = {u"messages"_s};
    };
    // The cue is gone from the first state on, while the blank and the hidden layers are lifted in
    // later steps, each with its own state and preview. The next row, set up without a quick
    // screen, expects three states instead of these four. Only ids that had hidden layers are
    // told.
    QTest::newRow("clear all") << then(then(live(1, 1), layersHidden), [](Fixture& f) {
        f.engine->showQuickScreen(u"Welcome"_s, 0);
        f.engine->setBlank(true);
        f.drain();
    }) << QStringList{uR"({"type":"clear","layer":"all"})"_s}
        << QStringList{u"state blank cleared=media,slide"_s, u"preview +1"_s, u"state blank cleared=media,slide"_s,
                       u"preview +2"_s, u"state cleared=media,slide"_s, u"preview +3"_s, u"state"_s, u"preview +4"_s,
                       u"mediaState"_s}
        << QStringList{u"bus audience"_s, u"bus o2"_s} << u"nothing live"_s;
    // A request without a layer works as "all" does: cue, blank and hidden layers all go.
    QTest::newRow("clear with an empty name, blanked")
        << then(then(live(0, 0), layersHidden), blanked) << QStringList{uR"({"type":"clear"})"_s}
        << QStringList{u"state blank cleared=media,slide"_s, u"preview +1"_s, u"state cleared=media,slide"_s,
                       u"preview +2"_s, u"state"_s, u"preview +3"_s, u"mediaState"_s}
        << QStringList{u"bus audience"_s, u"bus o2"_s} << u"nothing live"_s;
    // An unknown name also takes the cue off, but leaves the blank as it found it: here the phone
    // sees it go on and off again, and in the next row, blanked beforehand, it stays on. No output
    // is told, as no layer changed.
    QTest::newRow("clear an unknown layer, not blanked") << live(0, 0) << QStringList{uR"({"type":"clear","layer":"video"})"_s}
        << QStringList{u"state blank"_s, u"preview +1"_s, u"state"_s, u"preview +2"_s, u"state"_s, u"preview +3"_s,
                       u"mediaState"_s}
        << none << u"nothing live"_s;
    QTest::newRow("clear an unknown layer, blanked") << then(live(0, 0), blanked)
        << QStringList{uR"({"type":"clear","layer":"video"})"_s}
        << QStringList{u"state blank"_s, u"preview +1"_s, u"state blank"_s, u"preview +2"_s, u"mediaState"_s}
        << none << u"nothing live; blank"_s;

    // "restore".
    for (const QString& layer : {QString(), u"all"_s, u"ALL"_s, u"unknown"_s}) {
        // The four names behave alike: each hidden layer comes back, and the ids that had one are
        // told, but the blank stays. Lifting that as well is left to clearBlank.
        QTest::addRow("restore \"%s\" leaves blank", qPrintable(layer))
            << then(then(live(0, 0), layersHidden), blanked)
            << QStringList{uR"({"type":"restore","layer":"%1"})"_s.arg(layer)}
            << QStringList{u"state blank c1/0"_s, u"preview +1"_s, u"mediaState"_s}
            << QStringList{u"bus audience"_s, u"bus o2"_s} << u"live c1/0; blank"_s;
    }
    // "Media" gives the audience its media back and leaves "slide" hidden. "props" was not hidden,
    // so no output is told, yet the phone still gets its state, preview and mediaState.
    QTest::newRow("restore one layer") << then(live(0, 0), layersHidden)
        << QStringList{uR"({"type":"restore","layer":"Media"})"_s, uR"({"type":"restore","layer":"props"})"_s}
        << QStringList{u"state c1/0 cleared=slide"_s, u"preview +1"_s, u"mediaState"_s,
                       u"state c1/0 cleared=slide"_s, u"preview +2"_s, u"mediaState"_s}
        << QStringList{u"bus audience"_s} << u"live c1/0; audience:slide; o2:messages"_s;
    // Two changes, so two states: first the blank goes while the layers are still listed as
    // cleared, then the layers return. Unlike restore, no mediaState follows.
    QTest::newRow("clearBlank") << then(then(live(0, 0), layersHidden), blanked)
        << QStringList{uR"({"type":"clearBlank"})"_s}
        << QStringList{u"state c1/0 cleared=media,slide"_s, u"preview +1"_s, u"state c1/0"_s, u"preview +2"_s}
        << QStringList{u"bus audience"_s, u"bus o2"_s} << u"live c1/0"_s;

    // Cues and lower thirds.
    QTest::newRow("getCue") << nothing
        << QStringList{uR"({"type":"getCue","cueID":"c1"})"_s, uR"({"type":"getCue","cueID":"zz"})"_s}
        << QStringList{uR"({"cueID":"c1","slides":[{"index":0,"preview":"A"},{"index":1,"preview":"B"}],"title":"Title c1","type":"cue"})"_s,
                       u"error: cue not found"_s}
        << none << u"nothing live"_s;
    // An empty id and an unknown one get the same error, and neither takes the shown lower third
    // off. The second hide finds nothing on air and sends nothing, so five requests bring only
    // eight messages. No cue needs to be live for any of this.
    QTest::newRow("triggerLowerThird, hideLowerThird") << nothing
        << QStringList{uR"({"type":"triggerLowerThird","lowerThirdID":"lt1"})"_s,
                       uR"({"type":"triggerLowerThird","lowerThirdID":""})"_s,
                       uR"({"type":"triggerLowerThird","lowerThirdID":"zz"})"_s, uR"({"type":"hideLowerThird"})"_s,
                       uR"({"type":"hideLowerThird"})"_s}
        << QStringList{u"lowerThirds on lt1"_s, u"state"_s, u"preview +1"_s,
                       u"error: triggerLowerThird requires a known lowerThirdID"_s,
                       u"error: triggerLowerThird requires a known lowerThirdID"_s, u"lowerThirds"_s, u"state"_s,
                       u"preview +2"_s}
        << none << u"nothing live"_s;

    // "mediaControl": no video on air refuses every action, even none.
    const QStringList everyAction{media(u"play"_s), media(u"pause"_s), media(u"stop"_s), media(u"restart"_s),
                                  media(u"seek"_s, uR"(,"positionSec":3)"_s), media(u"loop"_s), media(u"spin"_s),
                                  uR"({"type":"mediaControl"})"_s};
    // Round brackets make a list with one refusal per action, eight here; braces would be read as
    // a list of entries. As "spin" and the missing action are refused in the same words, the check
    // for a live video comes before the check of the action.
    const QStringList refusals(everyAction.size(), u"error: No media is live."_s);
    // The video is still the live cue, but behind a blank it does not count as live. It stays
    // looping, so the refused "loop" has not flipped it either.
    QTest::newRow("mediaControl while blanked") << then(videoLive(true, 60000), blanked) << everyAction << refusals
        << none << u"live vid/0; blank; video looping"_s;
    QTest::newRow("mediaControl on a text slide") << live(0, 0) << everyAction << refusals << none << u"live c1/0"_s;
    // "stop" is a pause followed by a jump to the start, and "restart" a jump to the start
    // followed by play. That makes six signals from four requests, and the phone gets no message
    // for them.
    QTest::newRow("mediaControl play, pause, stop, restart") << videoLive(true, 60000)
        << QStringList{media(u"play"_s), media(u"pause"_s), media(u"stop"_s), media(u"restart"_s)} << none
        << QStringList{u"play"_s, u"pause"_s, u"pause"_s, u"seek 0"_s, u"seek 0"_s, u"play"_s}
        << u"live vid/0; video looping"_s;
    // Seconds become whole milliseconds, cut and not rounded: 12.3456 s is 12345.6 ms and gives
    // 12345. Results are held between 0 and the length, so -5 gives 0 and 1e300 gives 60000. Text
    // or a missing position counts as 0.
    QTest::newRow("mediaControl seek") << videoLive(true, 60000)
        << QStringList{media(u"seek"_s, uR"(,"positionSec":-5)"_s), media(u"seek"_s, uR"(,"positionSec":12.3456)"_s),
                       media(u"seek"_s, uR"(,"positionSec":1e300)"_s), media(u"seek"_s, uR"(,"positionSec":"7")"_s),
                       media(u"seek"_s)}
        << none << QStringList{u"seek 0"_s, u"seek 12345"_s, u"seek 60000"_s, u"seek 0"_s, u"seek 0"_s}
        << u"live vid/0; video looping"_s;
    // With no length to stop at, the upper bound is the largest qlonglong. The value has to be
    // limited while it is still a double, because converting one that does not fit into an integer
    // is undefined in C++.
    QTest::newRow("mediaControl seek, duration unknown") << videoLive(true, 0)
        << QStringList{media(u"seek"_s, uR"(,"positionSec":1e300)"_s), media(u"seek"_s, uR"(,"positionSec":-1e300)"_s)}
        << none << QStringList{u"seek 9223372036854775807"_s, u"seek 0"_s} << u"live vid/0; video looping"_s;
    // The video starts out looping, so the flip turns that off. The phone learns of it from a
    // state and a preview, and the player gets no signal.
    QTest::newRow("mediaControl loop without its key flips") << videoLive(true, 60000)
        << QStringList{media(u"loop"_s)} << QStringList{u"state vid/0"_s, u"preview +1"_s} << none
        << u"live vid/0; video once"_s;
    // The first request turns looping on; the text "yes" is not taken for true, so the video ends
    // up playing once.
    QTest::newRow("mediaControl loop true, then a string") << videoLive(false, 60000)
        << QStringList{media(u"loop"_s, uR"(,"loop":true)"_s), media(u"loop"_s, uR"(,"loop":"yes")"_s)}
        << QStringList{u"state vid/0"_s, u"preview +1"_s, u"state vid/0"_s, u"preview +2"_s} << none
        << u"live vid/0; video once"_s;
    // Now that a video is on air the action itself is checked, and a missing one gets the same
    // error as an unknown one.
    QTest::newRow("mediaControl unknown action") << videoLive(true, 60000)
        << QStringList{media(u"spin"_s), uR"({"type":"mediaControl"})"_s}
        << QStringList{u"error: unknown mediaControl action"_s, u"error: unknown mediaControl action"_s} << none
        << u"live vid/0; video looping"_s;

    // "present".
    QTest::newRow("present a verse") << nothing
        << QStringList{uR"({"type":"present","kind":"bible","itemID":"Romans|8|28|kjv"})"_s}
        << QStringList{u"cues 3"_s, u"lowerThirds"_s, u"state */0"_s, u"preview +1"_s, u"state */0"_s, u"preview +2"_s}
        << none << u"live */0; [Romans 8:28 KJV] "_s + kRomans828;
    const QString passage = u"error: Couldn’t load that passage."_s;
    // The id must have exactly four parts with readable numbers. A letter for the verse, three
    // parts, five parts, an empty chapter and a chapter too large for an integer fail on form. The
    // last two are well formed, but the verse or the translation is not there, which gets its own
    // message.
    QTest::newRow("present unreadable verses") << nothing
        << QStringList{uR"({"type":"present","kind":"bible","itemID":"Romans|8|x|kjv"})"_s,
                       uR"({"type":"present","kind":"bible","itemID":"Romans|8|28"})"_s,
                       uR"({"type":"present","kind":"bible","itemID":"Romans|8|28|kjv|"})"_s,
                       uR"({"type":"present","kind":"bible","itemID":"Romans||28|kjv"})"_s,
                       uR"({"type":"present","kind":"bible","itemID":"Romans|99999999999999999999|28|kjv"})"_s,
                       uR"({"type":"present","kind":"bible","itemID":"Romans|8|99|kjv"})"_s,
                       uR"({"type":"present","kind":"bible","itemID":"Romans|8|28|zzz"})"_s}
        << QStringList{passage, passage, passage, passage, passage, u"error: That verse isn’t installed."_s,
                       u"error: That verse isn’t installed."_s}
        << none << u"nothing live"_s;
    // Without the service even a good reference gets the same answer as an unreadable one, and
    // nothing goes live.
    QTest::newRow("present a verse without a Bible service") << Setup([](Fixture& f) { f.server->bible = nullptr; })
        << QStringList{uR"({"type":"present","kind":"bible","itemID":"Romans|8|28|kjv"})"_s} << QStringList{passage}
        << none << u"nothing live"_s;
    // A kind that is not handled is named in its error, and a missing kind becomes "that". Audio
    // is in the library and is found, but is still refused, with other words than an id that is
    // not found.
    QTest::newRow("present other kinds") << nothing
        << QStringList{uR"({"type":"present","kind":"video","itemID":"v1"})"_s, uR"({"type":"present","itemID":"v1"})"_s,
                       uR"({"type":"present","kind":"song"})"_s, uR"({"type":"present","kind":"song","itemID":"zz"})"_s,
                       uR"({"type":"present","kind":"media","itemID":"zz"})"_s,
                       uR"({"type":"present","kind":"media","itemID":"a1"})"_s}
        << QStringList{u"error: Presenting video from the remote isn’t supported yet."_s,
                       u"error: Presenting that from the remote isn’t supported yet."_s,
                       u"error: present requires itemID"_s, u"error: Couldn’t load that song."_s,
                       u"error: Couldn’t find that media."_s, u"error: That media can’t be presented from the remote."_s}
        << none << u"nothing live"_s;
    // Two steps, unlike the deck in the next row: the phone first gets the lower thirds with a
    // state and preview 1, still with nothing live, and only then the new cue with preview 2. A
    // deck sends a single state.
    QTest::newRow("present a photo") << nothing << QStringList{uR"({"type":"present","kind":"media","itemID":"p1"})"_s}
        << QStringList{u"lowerThirds"_s, u"state"_s, u"preview +1"_s, u"cues 3"_s, u"state */0"_s, u"preview +2"_s,
                       u"mediaState"_s} << none
        << u"live */0; image /media/Sunrise"_s;
    QTest::newRow("present a deck") << nothing << QStringList{uR"({"type":"present","kind":"media","itemID":"d1"})"_s}
        << QStringList{u"cues 3"_s, u"state */0"_s, u"preview +1"_s, u"mediaState"_s} << none
        << u"live */0; image /decks/notices/1.png"_s;

    // "search" and "getMedia".
    QTest::newRow("search of spaces") << nothing << QStringList{uR"({"type":"search","query":" \t  "})"_s}
        << QStringList{uR"({"query":"","results":[],"scope":"all","type":"searchResults"})"_s} << none << u"nothing live"_s;
    // The scope is matched with its case, unlike the layer names of "clear". The phone gets its
    // own spelling back with an empty list and no error.
    QTest::newRow("search scope Song finds nothing") << nothing
        << QStringList{uR"({"type":"search","scope":"Song","query":"grace"})"_s}
        << QStringList{uR"({"query":"grace","results":[],"scope":"Song","type":"searchResults"})"_s} << none
        << u"nothing live"_s;
    // Spaces and tabs are trimmed from the ends but a line break is not: the first query keeps its
    // \n and so matches nothing. The second is cut down to GRACE and matches whatever the case,
    // once by title and once by artist.
    QTest::newRow("search songs by title and artist") << nothing
        << QStringList{uR"({"type":"search","scope":"song","query":" GRACE\n "})"_s,
                       uR"({"type":"search","scope":"song","query":"\tGRACE "})"_s}
        << QStringList{uR"({"query":"GRACE\n","results":[],"scope":"song","type":"searchResults"})"_s,
                       uR"({"query":"GRACE","results":[{"id":"*","kind":"song","subtitle":"John Newton","title":"Amazing Grace"},{"id":"*","kind":"song","subtitle":"Matt Grace","title":"Ten Thousand Reasons"}],"scope":"song","type":"searchResults"})"_s}
        << none << u"nothing live"_s;
    // A scope that is not text, here 7, counts as "all". That scope covers songs and media only,
    // so a full Bible reference finds nothing and brings no error.
    QTest::newRow("search all: songs, then media by name and tag, no verses") << nothing
        << QStringList{uR"({"type":"search","query":"rom"})"_s, uR"({"type":"search","scope":7,"query":"morning"})"_s,
                       uR"({"type":"search","scope":"all","query":"Romans 8:28"})"_s}
        << QStringList{uR"({"query":"rom","results":[{"id":"*","kind":"song","title":"Romans Road"}],"scope":"all","type":"searchResults"})"_s,
                       uR"({"query":"morning","results":[{"id":"p1","kind":"media","subtitle":"Photo","thumbnailUrl":"BASE/media/p1/thumb.png","title":"Sunrise"},{"id":"odd id?#%","kind":"media","subtitle":"Photo","thumbnailUrl":"BASE/media/odd%20id%3F%23%25/thumb.png","title":"Odd morning"}],"scope":"all","type":"searchResults"})"_s,
                       uR"({"query":"Romans 8:28","results":[],"scope":"all","type":"searchResults"})"_s}
        << none << u"nothing live"_s;
    // One letter is enough, in either case. Walk and Odd morning have no e and drop out; the deck
    // is listed here, though getMedia leaves it out.
    QTest::newRow("search media lists decks") << nothing << QStringList{uR"({"type":"search","scope":"media","query":"E"})"_s}
        << QStringList{uR"({"query":"E","results":[{"id":"p1","kind":"media","subtitle":"Photo","thumbnailUrl":"BASE/media/p1/thumb.png","title":"Sunrise"},{"id":"m1","kind":"media","subtitle":"Motion","thumbnailUrl":"BASE/media/m1/thumb.png","title":"Waves"},{"id":"a1","kind":"media","subtitle":"Audio","thumbnailUrl":"BASE/media/a1/thumb.png","title":"Hymn tune"},{"id":"d1","kind":"media","subtitle":"Slides","thumbnailUrl":"BASE/media/d1/thumb.png","title":"Notices deck"}],"scope":"media","type":"searchResults"})"_s}
        << none << u"nothing live"_s;
    // The title repeats the reference as it was typed, and the subtitle is the verse cut to 80
    // characters. A reference that cannot be read brings an error and then an empty result, so two
    // requests give three messages.
    QTest::newRow("search bible") << nothing
        << QStringList{uR"({"type":"search","scope":"bible","query":"romans 8:28"})"_s,
                       uR"({"type":"search","scope":"bible","query":"romans"})"_s}
        << QStringList{uR"({"query":"romans 8:28","results":[{"id":"romans|8|28|kjv","kind":"bible","reference":"romans 8:28","subtitle":"%1","title":"romans 8:28"}],"scope":"bible","type":"searchResults"})"_s.arg(kRomans828.left(80)),
                       u"error: Couldn’t read reference “romans”."_s,
                       uR"({"query":"romans","results":[],"scope":"bible","type":"searchResults"})"_s}
        << none << u"nothing live"_s;
    // A motion is listed as mediaType "video", not by its own kind. The keys durationSec and tags
    // appear only for assets that have a length or tags.
    QTest::newRow("getMedia leaves decks out") << nothing << QStringList{uR"({"type":"getMedia"})"_s}
        << QStringList{uR"({"folders":[],"items":[{"id":"p1","mediaType":"image","name":"Sunrise","tags":["Morning","Sky"],"thumbnailUrl":"BASE/media/p1/thumb.png"},{"durationSec":61.5,"id":"v1","mediaType":"video","name":"Walk","thumbnailUrl":"BASE/media/v1/thumb.png"},{"id":"m1","mediaType":"video","name":"Waves","tags":["blue"],"thumbnailUrl":"BASE/media/m1/thumb.png"},{"durationSec":180,"id":"a1","mediaType":"audio","name":"Hymn tune","thumbnailUrl":"BASE/media/a1/thumb.png"},{"id":"odd id?#%","mediaType":"image","name":"Odd morning","thumbnailUrl":"BASE/media/odd%20id%3F%23%25/thumb.png"}],"type":"mediaLibrary"})"_s}
        << none << u"nothing live"_s;

    // Screens.
    const Setup outputsOff = [](Fixture& f) {
        // Both places are switched off: the model's outputs, and the stored record of the stage.
        // The audience's record stays on, which is why resetting the screens tells the stage
        // alone.
        for (Output& output : f.engine->screenModel.outputs)
            output.enabled = false;
        Output record = readOutputSettings(u"stage"_s);
        record.enabled = false;
        writeOutputSettings(u"stage"_s, record);
    };
    // Ids match with their case, so "S2" is not found. Only a boolean false switches a screen off:
    // a missing key and the text "no" both switch it on. Each answer lists all the screens, so s1
    // is seen to stay off until its own request.
    QTest::newRow("configureScreen") << outputsOff
        << QStringList{uR"({"type":"configureScreen","id":""})"_s, uR"({"type":"configureScreen","id":"S2"})"_s,
                       uR"({"type":"configureScreen","id":"s2"})"_s,
                       uR"({"type":"configureScreen","id":"s2","enabled":false})"_s,
                       uR"({"type":"configureScreen","id":"s1","enabled":"no"})"_s}
        << QStringList{u"error: screen not found"_s, u"error: screen not found"_s, u"screens s1:off s2:on"_s,
                       u"screens s1:off s2:off"_s, u"screens s1:on s2:off"_s}
        << none << u"nothing live"_s;
    QTest::newRow("resetScreens") << outputsOff << QStringList{uR"({"type":"resetScreens"})"_s}
        << QStringList{u"screens s1:on s2:on"_s} << QStringList{u"bus stage"_s} << u"nothing live"_s;
}

void RemoteCommandsTest::commands()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, requests);

    // The setup goes live, blanks or fires things itself. Its messages are drained before the
    // signals are connected and the revision is read, so that only the requests are measured.
    setup(f);
    f.drain();
    QStringList emitted;
    // The engine and the bus outlive the row, while the lambdas below write to a local list. Tying
    // them to this object cuts the connections when the function ends, before that list is gone.
    QObject context;
    connect(OutputBus::instance(), &OutputBus::changed, &context, [&](const QString& id) { emitted << u"bus "_s + id; });
    connect(f.engine.get(), &KelvaneEngine::videoPlayRequested, &context, [&] { emitted << u"play"_s; });
    connect(f.engine.get(), &KelvaneEngine::videoPauseRequested, &context, [&] { emitted << u"pause"_s; });
    connect(f.engine.get(), &KelvaneEngine::videoSeekRequested, &context,
            [&](qlonglong ms) { emitted << u"seek "_s + QString::number(ms); });

    // Read only now, with the setup's previews already counted, as summary() works out each "+k"
    // from it.
    const int revision = f.server->previewRevisionValue();
    for (const QString& request : requests)
        f.phone.sendTextMessage(request);
    QStringList messages;
    for (const QString& text : f.drain())
        messages << summary(text, revision, f.base());
    // Ids the engine makes are not the test's to know.
    static const QRegularExpression madeId(uR"(("id":"|state |live )[0-9a-f]{8}-[0-9a-f-]{27})"_s);
    for (QString& message : messages)
        message.replace(madeId, u"\\1*"_s);
    // Read after drain(), when the server has worked through each request, so this is the state
    // after the last one.
    QString after = describe(*f.engine);
    after.replace(madeId, u"\\1*"_s);

    // Each check leaves the function when it fails, so a row with several differences reports just
    // the first of them.
    QTEST(messages, "messages");
    QTEST(emitted, "emitted");
    QTEST(after, "after");
}

// Asks for the cue as a phone would and then sends back each index it was given, so that the
// numbering in the list and the numbering that "go" understands are held to be the same.
void RemoteCommandsTest::tappingEachRowOfTheCue()
{
    // "A" (Verse 1), "B" (Chorus), "C" disabled, played A B C A B: the playing order the
    // phone lists is A B A B, and each row's index puts that row's slide on air.
    Cue cue = cueOf(u"song"_s, {textSlide(u"A"_s, u"Verse 1"_s), textSlide(u"B"_s, u"Chorus"_s), textSlide(u"C"_s)},
                    CueKind::Song);
    // The arrangement still plays this slide as its third step, so the phone's list has to leave
    // that step out: five steps become four rows.
    cue.slides[2].disabled = true;
    Arrangement arrangement;
    arrangement.order = {0, 1, 2, 0, 1};
    cue.arrangements = {arrangement};
    cue.activeArrangementId = arrangement.id;
    // The song takes the place of c2 at index 1, the index checked after each tap.
    f.engine->runningOrder = {f.engine->runningOrder.at(0), cue};

    f.phone.sendTextMessage(uR"({"type":"getCue","cueID":"song"})"_s);
    const QStringList answer = f.drain();
    QCOMPARE(answer.size(), 1);
    const QJsonArray rows = parsed(answer.at(0)).value("slides"_L1).toArray();
    QStringList previews;
    for (const QJsonValue& row : rows)
        previews << row.toObject().value("preview"_L1).toString();
    // The extra brackets are needed because a macro takes the commas inside braces as breaks
    // between its arguments.
    QCOMPARE(previews, (QStringList{u"A"_s, u"B"_s, u"A"_s, u"B"_s}));

    for (const QJsonValue& row : rows) {
        // The index is used as received and not compared with a fixed number: what counts is that
        // it leads to the right slide.
        const int index = row.toObject().value("index"_L1).toInt();
        f.phone.sendTextMessage(uR"({"type":"go","cueID":"song","slideIndex":%1})"_s.arg(index));
        const QStringList sent = f.drain();
        QCOMPARE(f.engine->liveCueIndex, 1);
        // Each slide was made with a single text, so its lines are a list of one entry, the same
        // text the row showed as its preview.
        QCOMPARE(f.engine->liveSlide().lines, QStringList{row.toObject().value("preview"_L1).toString()});
        // The tap brings other messages besides the state, so the state is looked up by its type
        // and not by its place.
        const auto state = std::find_if(sent.begin(), sent.end(), [](const QString& text) {
            return parsed(text).value("type"_L1).toString() == "state"_L1;
        });
        QVERIFY(state != sent.end());
        QCOMPARE(parsed(*state).value("slideIndex"_L1).toInt(), index);
    }
}

void RemoteCommandsTest::thumbnailUrlsUseTheAddressReached()
{
    // A second phone reaches this computer by another loopback address: its URLs name it,
    // the first phone's stay its own.
    QWebSocket other;
    QStringList got;
    connect(&other, &QWebSocket::textMessageReceived, &other, [&](const QString& text) { got.append(text); });
    other.open(QUrl(u"ws://127.0.0.2:%1/"_s.arg(f.server->serverPort())));
    QVERIFY(QTest::qWaitFor([&] { return got.size() >= 2; }, 10000));
    // The list of cues is the last message of the greeting. Clearing before it has come would
    // leave a greeting message at the front, where the search result is expected.
    QVERIFY(QTest::qWaitFor([&] {
        return std::any_of(got.begin(), got.end(), [](const QString& t) { return t.contains("\"type\":\"cues\""_L1); });
    }, 10000));
    got.clear();
    other.sendTextMessage(uR"({"type":"search","scope":"media","query":"sunrise"})"_s);
    f.phone.sendTextMessage(uR"({"type":"search","scope":"media","query":"sunrise"})"_s);
    QVERIFY(QTest::qWaitFor([&] { return !got.isEmpty(); }, 10000));
    const QString port = QString::number(f.server->serverPort());
    QCOMPARE(parsed(got.at(0)).value("results"_L1).toArray().at(0).toObject().value("thumbnailUrl"_L1).toString(),
             u"http://127.0.0.2:%1/media/p1/thumb.png"_s.arg(port));
    // Both phones asked the same question, yet just one message has come here: a result goes only
    // to the phone that asked.
    const QStringList mine = f.drain();
    QCOMPARE(mine.size(), 1);
    QCOMPARE(parsed(mine.at(0)).value("results"_L1).toArray().at(0).toObject().value("thumbnailUrl"_L1).toString(),
             u"http://127.0.0.1:%1/media/p1/thumb.png"_s.arg(port));
    other.close();
}

void RemoteCommandsTest::waitingPhoneReachesNoHandler()
{
    // A phone that waits for approval reads nothing: not the library, not a search.
    f.store->setAutoApprove(false);
    // The requests go straight to the server under a device id that no phone has used, so no
    // socket is needed. Each brings exactly one reply, hence the size of 3.
    const QStringList replies =
        f.server->dispatchText(u"waiting-device"_s, uR"({"type":"getMedia"})"_s)
        + f.server->dispatchText(u"waiting-device"_s, uR"({"type":"search","query":"grace"})"_s)
        + f.server->dispatchText(u"waiting-device"_s, uR"({"type":"blank"})"_s);
    // Switched back on before the first check, because a failing QCOMPARE leaves the function at
    // once and the later tests need phones to be approved on their own.
    f.store->setAutoApprove(true);
    QCOMPARE(replies.size(), 3);
    for (const QString& reply : replies)
        QCOMPARE(parsed(reply).value("code"_L1).toString(), u"remote.notApproved"_s);
    // The refusal alone would not prove it: this shows that the blank request did not reach the
    // engine either.
    QVERIFY(!f.engine->blank);
}

void RemoteCommandsTest::mediaKindLabels()
{
    QCOMPARE(mediaKindLabel(MediaAssetKind::Photo), u"Photo"_s);
    QCOMPARE(mediaKindLabel(MediaAssetKind::Video), u"Video"_s);
    QCOMPARE(mediaKindLabel(MediaAssetKind::Motion), u"Motion"_s);
    QCOMPARE(mediaKindLabel(MediaAssetKind::Audio), u"Audio"_s);
    QCOMPARE(mediaKindLabel(MediaAssetKind::Slides), u"Slides"_s);
    // A number outside the listed kinds gives an empty label.
    QCOMPARE(mediaKindLabel(MediaAssetKind(42)), QString());
}

void RemoteCommandsTest::pythonPhone()
{
    KELVANE_REQUIRE_PYTHON_PHONES();
    // With a slide on air before the phone arrives, its greeting describes something live.
    f.engine->goLive(0, 0);
    f.drain();
    // hello, approval, state, preview, mediaState, cues; then one reply per request.
    const QJsonObject plan{
        {u"phones"_s, QJsonArray{QJsonObject{
                          {u"addr"_s, u"127.0.0.3"_s},
                          {u"expect"_s, 6},
                          {u"send"_s, QJsonArray{uR"({"type":"search","scope":"song","query":"newton"})"_s,
                                                 uR"({"type":"getCue","cueID":"c2"})"_s,
                                                 uR"({"type":"present","kind":"bible","itemID":"Romans|8|x|kjv"})"_s,
                                                 uR"({"type":"go","cueID":"c2","slideIndex":1})"_s}}}}},
        {u"hold"_s, 0}};
    QProcess process;
    process.start(u"/usr/bin/python3"_s, {qEnvironmentVariable("KELVANE_TEST_DATA") + u"/phones.py"_s,
                                          QString::number(f.server->serverPort()), JsonWriter::compact(plan)});
    // The process is watched from the event loop and not with waitForFinished(), which would block
    // this thread. The server runs in it and could then not answer the phone it is being tested
    // with.
    QVERIFY(QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 60000));
    const QJsonObject phone = QJsonDocument::fromJson(process.readAllStandardOutput().trimmed()).object();
    const QJsonArray messages = phone.value("messages"_L1).toArray();
    // Six greeting messages and one for each of the four requests. So index 1 is the approval, and
    // 6 to 9 are the answers in the order the requests are listed in the plan.
    QCOMPARE(messages.size(), 10);
    QCOMPARE(parsed(messages.at(1).toString()).value("state"_L1).toString(), u"approved"_s);
    const QJsonArray found = parsed(messages.at(6).toString()).value("results"_L1).toArray();
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.at(0).toObject().value("title"_L1).toString(), u"Amazing Grace"_s);
    // c2 is the cue with three slides, C, D and E, as resetState() made it.
    QCOMPARE(parsed(messages.at(7).toString()).value("slides"_L1).toArray().size(), 3);
    QCOMPARE(messages.at(8).toString(), uR"({"message":"Couldn’t load that passage.","type":"error"})"_s);
    QCOMPARE(parsed(messages.at(9).toString()).value("type"_L1).toString(), u"state"_s);
    // The reply alone shows only what the phone was told; these two lines show that the engine
    // really moved to the second slide of c2.
    QCOMPARE(f.engine->liveCueIndex, 1);
    QCOMPARE(f.engine->liveSlideIndex, 1);
}

QTEST_MAIN(RemoteCommandsTest)
#include "tst_remotecommands.moc"
