// The remote server's output and Bible operations: the ids layer commands address, the
// switch of outputs with what it saves and announces, and the verse lookup behind the
// phones' search, over a real engine on a fresh library and the converted King James text.
#include "engine/EngineTestSupport.h"
#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenSetupStore.h"
#include "model/JsonWriter.h"
#include "output/OutputBus.h"
#include "output/OutputSettings.h"
#include "remote/MdnsResponder.h"
#include "remote/RemoteAccessStore.h"
#include "remote/RemoteOutputOps.h"
#include "remote/RemoteServer.h"
#include "scripture/bible/BibleService.h"
#include "scripture/bible/ExecutableFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>
#include <QWebSocket>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// The name is built from the id, so "audience" gives "Name audience"; the output switch test later
// reads that name back to see that the record was kept.
Output outputNamed(const QString& id, bool enabled = true)
{
    Output output;
    output.id = id;
    output.name = u"Name "_s + id;
    output.enabled = enabled;
    return output;
}

// "id=on|off" for each output, in model order.
QString flagsOf(const QList<Output>& outputs)
{
    // One string form serves both the model in memory and the saved one, so the tests compare them
    // directly. An enabled o1 and a disabled o2 give "o1=on o2=off"; an empty list gives an empty
    // string.
    QStringList flags;
    for (const Output& output : outputs)
        flags.append(output.id + (output.enabled ? u"=on"_s : u"=off"_s));
    return flags.join(u' ');
}

QString typeOf(const QString& message)
{
    // Text that is no JSON object, or one without a string "type", gives an empty string, so
    // callers need no check of their own.
    return QJsonDocument::fromJson(message.toUtf8()).object().value("type"_L1).toString();
}

// An approved in-process phone on a running server, and the server's end of its socket,
// which bibleSearchResults answers errors on.
struct ConnectedPhone {
    // The lambda below keeps `this`, so the object must stay where it was built for as long as the
    // phone can receive.
    explicit ConnectedPhone(KelvaneEngine& engine)
        : store(std::make_unique<RemoteAccessStore>())
    {
        // Approved ahead of the connection, so the phone gets its greeting without anyone having
        // to admit it.
        store->setAutoApprove(true);
        server = std::make_unique<RemoteServer>(&engine, nullptr, store.get());
        // Set before start() runs; yielding null keeps this factory from making a real mDNS
        // responder for a test server.
        server->responderFactory = [](QObject*) -> MdnsResponder* { return nullptr; };
        QObject::connect(&phone, &QWebSocket::textMessageReceived, &phone,
                         [this](const QString& message) { received.append(message); });
    }

    bool connect()
    {
        // Port 0 lets the system pick a free port, which serverPort() then reports for the phone's
        // address.
        if (!server->start(0))
            return false;
        phone.open(QUrl(u"ws://127.0.0.1:%1/"_s.arg(server->serverPort())));
        // "cues" closes the greeting of an approved phone.
        const auto greeted = [&] {
            return std::any_of(received.begin(), received.end(), [](const QString& m) { return typeOf(m) == "cues"_L1; });
        };
        // Phone and server share this thread, so the wait has to run the event loop for either of
        // them to make progress.
        if (!QTest::qWaitFor(greeted, 10000))
            return false;
        // Drops the greeting, so that drain() returns just what the tested call caused.
        received.clear();
        // The server's end of the connection is found as its one direct QWebSocket child. More or
        // fewer than one would leave it unclear which socket belongs to the phone, so that counts
        // as a failed connection.
        const QList<QWebSocket*> sockets = server->findChildren<QWebSocket*>(Qt::FindDirectChildrenOnly);
        if (sockets.size() != 1)
            return false;
        serverSide = sockets.first();
        return true;
    }

    // What reached the phone before the answer to a message no handler knows: whatever the
    // server sent earlier is ahead of that answer on the wire.
    QStringList drain()
    {
        // The comparison is against the answer's exact text, key order included. Waiting for it
        // turns "nothing was sent" into something that can be observed, without a fixed delay.
        phone.sendTextMessage(uR"({"type":"zz.sync"})"_s);
        const QString answer = uR"({"message":"unknown type: zz.sync","type":"error"})"_s;
        // A timeout returns a text that no row expects, so a dead connection can't pass for a
        // silent server.
        if (!QTest::qWaitFor([&] { return received.contains(answer); }, 10000))
            return {u"no answer"_s};
        // With an error and then the answer received, this keeps the error; with the answer first,
        // the list is empty.
        const QStringList before = received.mid(0, received.indexOf(answer));
        received.clear();
        return before;
    }

    // Members are destroyed in reverse order: the server goes before the store, whose raw pointer
    // it was given.
    std::unique_ptr<RemoteAccessStore> store;
    std::unique_ptr<RemoteServer> server;
    QWebSocket phone;
    QWebSocket* serverSide = nullptr;
    QStringList received;
};

// The 78 "é" take one UTF-16 unit each and the clef units 79 and 80, so a cut at 80 units ends
// just behind the clef. Counting code points would let the following space in too, and counting
// UTF-8 bytes would stop after 40 "é".
const QString kWideVerse = QString(78, u'\u00E9') + u"\U0001D11E and more"_s;

QString errorText(const QString& message)
{
    // QJsonObject keeps its keys sorted, so "message" comes before "type" whatever the order here,
    // as in the answer drain() waits for.
    return JsonWriter::compact(QJsonObject{{u"type"_s, u"error"_s}, {u"message"_s, message}});
}

} // namespace

// Each slot with a _data partner runs once per row. Tests that need an engine build their own,
// while one BibleService, loaded in initTestCase, serves the verse and search tests.
class RemoteOutputOpsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        enginetest::useApplicationNames();
        enginetest::resetLibrary();
        overrideExecutableFolder(QStringLiteral(KELVANE_APP_DIR));
        // Beside the King James text, "wide" holds Jude 1:1 of 78 "é", a clef outside the
        // basic plane (two UTF-16 units) and more.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/Bibles"_s;
        QVERIFY(QDir().mkpath(folder));
        QFile file(folder + u"/wide.json"_s);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Chapters and verses have no numbers in the file; their position counts. The single
        // string in the single inner array is therefore chapter 1, verse 1.
        const QJsonObject jude{{u"name"_s, u"Jude"_s}, {u"chapters"_s, QJsonArray{QJsonArray{kWideVerse}}}};
        file.write(QJsonDocument(QJsonObject{{u"books"_s, QJsonArray{jude}}}).toJson());
        // Closed before the service is made, so the text is flushed to disk by the time it is
        // read.
        file.close();
        bible = std::make_unique<BibleService>();
        // Search rows that name no translation expect "kjv" in their ids, so a different current
        // translation should fail here rather than there.
        QCOMPARE(bible->currentTranslation(), u"kjv"_s);
        QVERIFY(bible->ensureLoaded(u"wide"_s)); // read now: later tests empty the data folder
    }
    void cleanupTestCase() { overrideExecutableFolder({}); }

    void targetScreenIds_data();
    void targetScreenIds();
    void setOutputsEnabled_data();
    void setOutputsEnabled();
    void parseReference_data();
    void parseReference();
    void verseText_data();
    void verseText();
    void bibleSearch_data();
    void bibleSearch();

private:
    std::unique_ptr<BibleService> bible;
};

void RemoteOutputOpsTest::targetScreenIds_data()
{
    QTest::addColumn<QStringList>("model");
    QTest::addColumn<QStringList>("expected");

    // These two ids lead each expected list, whether or not the model has outputs for them.
    const QStringList fixed{u"audience"_s, u"stage"_s};
    QTest::newRow("no outputs") << QStringList{} << fixed;
    QTest::newRow("audience output listed once") << QStringList{u"audience"_s, u"hdmi-2"_s}
                                                 << QStringList{u"audience"_s, u"stage"_s, u"hdmi-2"_s};
    // The first "ndi" stays and the second goes, "stage" is already among the fixed ids, and
    // "Audience" differs from "audience" by case, so it stays as an id of its own.
    QTest::newRow("model order, repeats dropped, exact comparison")
        << QStringList{u"ndi"_s, u"stage"_s, u"hdmi-1"_s, u"ndi"_s, u"Audience"_s}
        << QStringList{u"audience"_s, u"stage"_s, u"ndi"_s, u"hdmi-1"_s, u"Audience"_s};
}

void RemoteOutputOpsTest::targetScreenIds()
{
    QFETCH(QStringList, model);
    QFETCH(QStringList, expected);
    KelvaneEngine engine;
    // Outputs the engine starts with would otherwise show up among the row's ids.
    engine.screenModel.outputs.clear();
    for (const QString& id : model)
        engine.screenModel.outputs.append(outputNamed(id));
    // The server isn't started: the list comes from the engine's model and needs no connection.
    RemoteServer server(&engine);
    QCOMPARE(server.targetScreenIds(), expected);
}

void RemoteOutputOpsTest::setOutputsEnabled_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("enabled");
    // State of the separately stored audience record. The model's output with the same id is
    // another thing and starts enabled in each row.
    QTest::addColumn<bool>("audienceBefore");
    QTest::addColumn<bool>("stageBefore");
    QTest::addColumn<QString>("flags");        // the model after, as saved
    QTest::addColumn<QStringList>("events");   // in the order they came

    // The flags of the model as the test sets it up, for rows in which no id matches an output.
    const QString untouched = u"o1=on o2=off audience=on"_s;
    // "audience" names both a model output and a record, so both are switched. The stage record
    // isn't named and causes no bus event.
    QTest::newRow("one output and the audience record off")
        << QStringList{u"o1"_s, u"audience"_s} << false << true << true
        << u"o1=off o2=off audience=off"_s
        << QStringList{u"screensChanged o1=off o2=off audience=off"_s, u"bus audience off"_s};
    // The model's audience output still goes off, hence screensChanged, but a record that already
    // has the wanted state is not written and the bus stays quiet.
    QTest::newRow("records already off: none written")
        << QStringList{u"audience"_s, u"stage"_s} << false << false << false
        << u"o1=on o2=off audience=off"_s
        << QStringList{u"screensChanged o1=on o2=off audience=off"_s};
    // The ids name the stage first, yet the audience event is expected first: the order is fixed
    // by the call, not taken from the ids.
    QTest::newRow("both records on, audience first")
        << QStringList{u"stage"_s, u"audience"_s, u"o2"_s} << true << false << false
        << u"o1=on o2=on audience=on"_s
        << QStringList{u"screensChanged o1=on o2=on audience=on"_s, u"bus audience on"_s, u"bus stage on"_s};
    QTest::newRow("only the differing record")
        << QStringList{u"audience"_s, u"stage"_s} << false << false << true
        << u"o1=on o2=off audience=off"_s
        << QStringList{u"screensChanged o1=on o2=off audience=off"_s, u"bus stage off"_s};
    // Ids are compared exactly, so "O1" leaves o1 as it is.
    QTest::newRow("nothing matched: still saved and announced")
        << QStringList{u"zz"_s, u"O1"_s} << false << true << true << untouched
        << QStringList{u"screensChanged "_s + untouched};
    QTest::newRow("no ids") << QStringList{} << true << false << false << untouched
                            << QStringList{u"screensChanged "_s + untouched};
}

void RemoteOutputOpsTest::setOutputsEnabled()
{
    QFETCH(QStringList, ids);
    QFETCH(bool, enabled);
    QFETCH(bool, audienceBefore);
    QFETCH(bool, stageBefore);
    QFETCH(QString, flags);
    QFETCH(QStringList, events);

    // The store and records outlive an engine, so each row starts from an emptied library.
    enginetest::resetLibrary();
    KelvaneEngine engine;
    QVERIFY(engine.store.isOpen());
    // Not persisted here: whatever the store holds afterwards was saved by the call.
    engine.screenModel.outputs = {outputNamed(u"o1"_s), outputNamed(u"o2"_s, false), outputNamed(u"audience"_s)};
    Output audience = outputNamed(u"audience"_s, audienceBefore);
    // A field the call has no business with: if the record were rebuilt from the id and the flag
    // alone, this value would be lost.
    audience.hiddenLayers = QStringList{u"props"_s};
    // Both records are written before the listeners below are connected, so these writes don't
    // appear among the events.
    writeOutputSettings(u"audience"_s, audience);
    writeOutputSettings(u"stage"_s, outputNamed(u"stage"_s, stageBefore));

    // Each listener sees what it would re-read: the saved model, the written record.
    QStringList seen;
    // The lambda runs inside the emit, on the same thread. Reading the store at that moment shows
    // whether the save came before the signal; a signal sent too early would list the old flags.
    QObject::connect(&engine, &KelvaneEngine::screensChanged, &engine, [&] {
        seen.append(u"screensChanged "_s + flagsOf(readScreenSetup(engine.store).screenModel.outputs));
    });
    // The bus is shared by the whole process. With the engine as context the connection ends with
    // this row; otherwise later rows would call a lambda whose `seen` is gone.
    QObject::connect(OutputBus::instance(), &OutputBus::changed, &engine, [&](const QString& id) {
        seen.append(u"bus %1 %2"_s.arg(id, readOutputSettings(id).enabled ? u"on"_s : u"off"_s));
    });

    // The ryx:: is needed because the test slot of the same name hides the free function. Turning
    // the ids into a set drops repeats and their order.
    ryx::setOutputsEnabled(engine, QSet<QString>(ids.begin(), ids.end()), enabled);

    QCOMPARE(seen, events);
    QCOMPARE(flagsOf(engine.screenModel.outputs), flags);
    QCOMPARE(flagsOf(readScreenSetup(engine.store).screenModel.outputs), flags);
    const bool audienceInIds = ids.contains(u"audience"_s);
    const bool stageInIds = ids.contains(u"stage"_s);
    const Output audienceAfter = readOutputSettings(u"audience"_s);
    // A record that wasn't named must keep the state it had, not take the new flag.
    QCOMPARE(audienceAfter.enabled, audienceInIds ? enabled : audienceBefore);
    QCOMPARE(audienceAfter.name, u"Name audience"_s); // the rest of the record stays
    QCOMPARE(audienceAfter.hiddenLayers, std::optional<QStringList>(QStringList{u"props"_s}));
    QCOMPARE(readOutputSettings(u"stage"_s).enabled, stageInIds ? enabled : stageBefore);
}

void RemoteOutputOpsTest::parseReference_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");

    // The book comes back as typed; reading "psalm" as "Psalms" is left to remoteVerseText.
    QTest::newRow("singular psalm, as typed") << u"psalm 23:1"_s << true << u"psalm"_s << 23 << 1;
    // The leading 1 belongs to the book: the chapter is the number that stands directly before the
    // colon.
    QTest::newRow("book with a digit and a space") << u"1 Corinthians 13:4"_s << true << u"1 Corinthians"_s << 13 << 4;
    QTest::newRow("spaces around") << u"  \tJohn 3:16 \n"_s << true << u"John"_s << 3 << 16;
    // The run of spaces before the chapter is not part of the book, while the single spaces inside
    // the name stay.
    QTest::newRow("several spaces before the chapter") << u"Song of Solomon   2:1"_s << true << u"Song of Solomon"_s << 2 << 1;
    QTest::newRow("verse range gives its first verse") << u"John 3:16-18"_s << true << u"John"_s << 3 << 16;
    QTest::newRow("letter after the verse") << u"Mark 1:2b"_s << true << u"Mark"_s << 1 << 2;
    QTest::newRow("only the first colon splits") << u"John 3:16:17"_s << true << u"John"_s << 3 << 16;
    // 2147483647 is the largest 32-bit int and still accepted; the rows below with one more are
    // refused rather than wrapped to a negative number.
    QTest::newRow("largest int") << u"John 2147483647:2147483647"_s << true << u"John"_s << 2147483647 << 2147483647;

    QTest::newRow("no space before the chapter") << u"John3:16"_s << false << QString() << 0 << 0;
    QTest::newRow("space after the colon") << u"John 3: 16"_s << false << QString() << 0 << 0;
    QTest::newRow("space before the colon") << u"John 3 :16"_s << false << QString() << 0 << 0;
    QTest::newRow("no colon") << u"John 3 16"_s << false << QString() << 0 << 0;
    QTest::newRow("no verse") << u"John 3:"_s << false << QString() << 0 << 0;
    QTest::newRow("chapter not a number") << u"John three:16"_s << false << QString() << 0 << 0;
    // Once the outer space is trimmed, "3:16" has nothing left in front of the chapter.
    QTest::newRow("no book") << u" 3:16"_s << false << QString() << 0 << 0;
    QTest::newRow("empty") << QString() << false << QString() << 0 << 0;
    // This number is beyond signed 64 bits as well, so the overflow has to be noticed in the
    // conversion itself.
    QTest::newRow("20-digit chapter") << u"John 12345678901234567890:1"_s << false << QString() << 0 << 0;
    QTest::newRow("chapter past int") << u"John 2147483648:1"_s << false << QString() << 0 << 0;
    QTest::newRow("verse past int") << u"John 3:99999999999999999999"_s << false << QString() << 0 << 0;
    // Unicode classes these two characters as decimal digits, so a check with QChar::isDigit would
    // let them through.
    QTest::newRow("non-ASCII digits are no verse") << u"John 3:\u0661\u0666"_s << false << QString() << 0 << 0;
}

void RemoteOutputOpsTest::parseReference()
{
    QFETCH(QString, text);
    QFETCH(bool, readable);
    const std::optional<RemoteReference> reference = parseRemoteReference(text);
    QCOMPARE(reference.has_value(), readable);
    // The zeros in unreadable rows are fillers, and the empty optional must not be dereferenced.
    if (!readable)
        return;
    QTEST(reference->book, "book");
    QTEST(reference->chapter, "chapter");
    QTEST(reference->verse, "verse");
}

void RemoteOutputOpsTest::verseText_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");
    QTest::addColumn<QString>("expected");

    const QString shepherd = u"The LORD is my shepherd; I shall not want."_s;
    QTest::newRow("canonical name") << u"kjv"_s << u"Psalms"_s << 23 << 1 << shepherd;
    // Singular "psalm" is accepted beside the canonical name, in any case, but "Ps" below is not:
    // there is no general matching of abbreviations.
    QTest::newRow("psalm reads as Psalms") << u"kjv"_s << u"psalm"_s << 23 << 1 << shepherd;
    QTest::newRow("PSALM in any case") << u"kjv"_s << u"PSALM"_s << 23 << 1 << shepherd;
    QTest::newRow("any case") << u"kjv"_s << u"1 jOHN"_s << 4 << 8 << u"He that loveth not knoweth not God; for God is love."_s;
    QTest::newRow("abbreviation is no book") << u"kjv"_s << u"Ps"_s << 23 << 1 << QString();
    // Missing verses, chapters and translations give an empty text, not an error. A null and an
    // empty QString compare equal, so either passes.
    QTest::newRow("missing verse") << u"kjv"_s << u"John"_s << 3 << 99 << QString();
    QTest::newRow("missing chapter") << u"kjv"_s << u"Jude"_s << 2 << 1 << QString();
    QTest::newRow("missing translation") << u"web"_s << u"John"_s << 3 << 16 << QString();
}

void RemoteOutputOpsTest::verseText()
{
    QFETCH(QString, translation);
    QFETCH(QString, book);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QTEST(remoteVerseText(*bible, translation, book, chapter, verse), "expected");
}

void RemoteOutputOpsTest::bibleSearch_data()
{
    QTest::addColumn<bool>("withBible");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("sent");

    const QStringList nothing;
    const QString empty = u"[]"_s;
    QTest::newRow("no Bible service") << false << u"John 3:16"_s << u"{}"_s << empty
                                      << QStringList{errorText(u"Bible isn’t available on this PC."_s)};
    // The id is book, chapter, verse and translation joined by "|". It keeps the typed "psalm",
    // although the verse is found under "Psalms".
    QTest::newRow("psalm titled as typed") << true << u"psalm 23:1"_s << u"{}"_s
        << uR"([{"id":"psalm|23|1|kjv","kind":"bible","reference":"psalm 23:1","subtitle":"The LORD is my shepherd; I shall not want.","title":"psalm 23:1"}])"_s
        << nothing;
    // The range is reduced to its first verse in id, title and reference alike, and the cut may
    // fall inside a word.
    QTest::newRow("subtitle cut at 80 units, trimmed query") << true << u"  John 3:16-17 "_s << u"{}"_s
        << uR"([{"id":"John|3|16|kjv","kind":"bible","reference":"John 3:16","subtitle":"For God so loved the world, that he gave his only begotten Son, that whosoever b","title":"John 3:16"}])"_s
        << nothing;
    const QString wide = JsonWriter::compact(QJsonArray{QJsonObject{
        {u"id"_s, u"Jude|1|1|wide"_s}, {u"kind"_s, u"bible"_s}, {u"title"_s, u"Jude 1:1"_s},
        {u"subtitle"_s, kWideVerse.left(78) + u"\U0001D11E"_s}, {u"reference"_s, u"Jude 1:1"_s}}});
    QTest::newRow("subtitle counts UTF-16 units") << true << u"Jude 1:1"_s << uR"({"translation":"wide"})"_s
                                                  << wide << nothing;
    // "KJV " is not brought to "kjv", so it names no loaded text and the result is empty without
    // an error.
    QTest::newRow("translation sent back unchanged") << true << u"John 3:16"_s << uR"({"translation":"KJV "})"_s
        << empty << nothing;
    // 7 is no string, so the current translation is used, and "Keyword" with a capital is not the
    // keyword mode, so the reference is looked up.
    QTest::newRow("translation not a string: the current one") << true << u"Jude 1:25"_s
        << uR"({"translation":7,"mode":"Keyword"})"_s
        << uR"([{"id":"Jude|1|25|kjv","kind":"bible","reference":"Jude 1:25","subtitle":"To the only wise God our Saviour, be glory and majesty, dominion and power, both","title":"Jude 1:25"}])"_s
        << nothing;
    // The mode is decided before the reference is read, so even a good one gives no result here.
    QTest::newRow("keyword even for a good reference") << true << u"John 3:16"_s << uR"({"mode":"keyword"})"_s
        << empty << QStringList{errorText(u"Bible keyword search isn’t supported yet."_s)};
    // The space after the colon makes it unreadable. The error quotes the query with its trailing
    // space, so trimming serves the parsing alone.
    QTest::newRow("unreadable, quoted as passed") << true << u"John 3: 16 "_s << u"{}"_s << empty
        << QStringList{errorText(u"Couldn’t read reference “John 3: 16 ”."_s)};
    QTest::newRow("no space before the chapter") << true << u"John3:16"_s << u"{}"_s << empty
        << QStringList{errorText(u"Couldn’t read reference “John3:16”."_s)};
    QTest::newRow("20-digit chapter") << true << u"John 12345678901234567890:1"_s << u"{}"_s << empty
        << QStringList{errorText(u"Couldn’t read reference “John 12345678901234567890:1”."_s)};
    // Only a reference that can't be read is answered with an error; a readable one that leads to
    // no verse just finds nothing.
    QTest::newRow("missing verse: silent") << true << u"John 3:99"_s << u"{}"_s << empty << nothing;
    QTest::newRow("unknown book: silent") << true << u"Hezekiah 1:1"_s << u"{}"_s << empty << nothing;
}

void RemoteOutputOpsTest::bibleSearch()
{
    QFETCH(bool, withBible);
    QFETCH(QString, query);
    QFETCH(QString, request);
    QFETCH(QString, result);
    QFETCH(QStringList, sent);

    KelvaneEngine engine;
    ConnectedPhone phone(engine);
    // The test class keeps ownership; rows without a Bible leave the server's pointer as it was.
    if (withBible)
        phone.server->bible = bible.get();
    QVERIFY(phone.connect());
    // Called directly instead of through a phone's message: matches are the return value, while
    // errors go out on the given socket.
    const QJsonArray found = phone.server->bibleSearchResults(
        phone.serverSide, query, QJsonDocument::fromJson(request.toUtf8()).object());
    QCOMPARE(JsonWriter::compact(found), result);
    // Drained after the call, so an error it sent is ahead of the sync answer, and an empty list
    // means that it sent none.
    QCOMPARE(phone.drain(), sent);
}

QTEST_MAIN(RemoteOutputOpsTest)
#include "tst_remoteoutputops.moc"
