// Library songs read, created, edited and deleted by phones: the revision each edit names
// against the stored one, what every phone hears after each request and in which order,
// two phones racing from one revision, the operator editing between a phone's read and
// its write, and a library that after a restart holds exactly the edits that were taken.
// Phones are in-process QWebSockets over a real engine on the test's own library.
#include "engine/EngineTestSupport.h"
#include "engine/KelvaneEngine.h"
#include "model/service/Song.h"
#include "remote/RemoteAccessStore.h"
#include "remote/RemoteServer.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QTest>
#include <QThread>
#include <QWebSocket>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Compared as a whole string, so the spacing and the key order of the server's error reply matter
// here. If the server words this answer differently, drain() no longer finds the end of a
// request's messages and waits out its full ten seconds.
const QString kUnrecognised = uR"({"message":"unrecognised message","type":"error"})"_s;

// Text that is not a JSON object gives an empty object, so the lookups that follow read as empty
// strings or zeros and a bad message fails a comparison instead of crashing the test.
QJsonObject parsed(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// A value that is missing or not an array joins to an empty string.
QString joined(const QJsonValue& list)
{
    QStringList parts;
    for (const QJsonValue& value : list.toArray())
        parts.append(value.toString());
    return parts.join(u',');
}

// "s@3 "Title" a=Artist v1:Verse 1,c:Chorus order=v1,c,v1" of a song as a phone gets it;
// ids the fixture did not make read "new".
QString songSummary(const QJsonObject& song)
{
    QStringList sections;
    for (const QJsonValue& section : song.value("sections"_L1).toArray())
        sections.append(section["id"_L1].toString() + u':' + section["label"_L1].toString());
    QString id = song.value("id"_L1).toString();
    // A created song gets an id the test cannot know in advance. Replacing it with "new" lets a
    // table row state the whole expected text, as in new@1 "Untitled".
    if (id != "s"_L1 && id != "t"_L1)
        id = u"new"_s;
    // Title, artist, sections and order go in through one multi-argument arg(), which substitutes
    // in a single pass, so a percent sign inside a title is not taken for a later placeholder.
    return u"%1@%2 \"%3\" a=%4 %5 order=%6"_s.arg(id)
        .arg(song.value("rev"_L1).toInt())
        .arg(song.value("title"_L1).toString(), song.value("artist"_L1).toString(), sections.join(u','),
             joined(song.value("arrangement"_L1)));
}

// One line per message, with what each type is about.
QString summary(const QString& text)
{
    const QJsonObject message = parsed(text);
    const QString type = message.value("type"_L1).toString();
    if (type == "error"_L1)
        return u"error: "_s + message.value("message"_L1).toString();
    if (type == "song"_L1)
        return u"song "_s + songSummary(message.value("song"_L1).toObject());
    if (type == "songSaved"_L1)
        return u"songSaved %1@%2"_s.arg(message.value("id"_L1).toString()).arg(message.value("rev"_L1).toInt());
    if (type == "songConflict"_L1) {
        // The revision named beside the song is the song's own.
        const QJsonObject song = message.value("song"_L1).toObject();
        // A mismatch is reported as text that no expected list contains. The caller's comparison
        // then fails and shows the raw message, with no assertion needed in this helper.
        if (message.value("rev"_L1) != song.value("rev"_L1) || message.value("id"_L1) != song.value("id"_L1))
            return u"songConflict with a mismatched song: "_s + text;
        return u"songConflict "_s + songSummary(song);
    }
    if (type == "songDeleted"_L1)
        return u"songDeleted "_s + message.value("id"_L1).toString();
    // Types not handled above, such as state, preview, cues and lowerThirds, shrink to their bare
    // name. For these the tables check presence and order, not content.
    return type;
}

QStringList summaries(const QStringList& texts)
{
    QStringList out;
    for (const QString& text : texts)
        out.append(summary(text));
    return out;
}

// A stored song with what a phone never sees (CCLI number, copyright) and the raw
// arrangement; "gone" when the library does not hold it.
QString stored(const KelvaneEngine& engine, const QString& id)
{
    const Song* song = engine.songById(id);
    // Deletion is checked through this branch: the tests compare with "gone" instead of handling a
    // null pointer themselves.
    if (!song)
        return u"gone"_s;
    QStringList sections;
    for (const SongSection& section : song->sections)
        sections.append(section.id + u':' + section.label + u'=' + section.lines.join(u'/'));
    // The order printed here is the stored arrangement, while songSummary prints what the phone
    // was sent. For sections v1 and c without an arrangement this ends in "order=" and the phone's
    // summary in "order=v1,c".
    return u"%1@%2 \"%3\" a=%4 ccli=%5 (c)=%6 %7 order=%8"_s.arg(song->id)
        .arg(song->rev)
        .arg(song->title, song->artist, song->ccli, song->copyright, sections.join(u','),
             song->arrangement.join(u','));
}

SongSection section(const QString& id, const QString& label, const QString& line)
{
    SongSection result(id);
    result.label = label;
    result.lines = {line};
    return result;
}

// Song "s" at revision 3 and song "t" at revision 1.
void storeFixture(KelvaneEngine& engine)
{
    Song hymn(u"s"_s);
    hymn.title = u"Amazing Grace"_s;
    hymn.artist = u"John Newton"_s;
    hymn.ccli = u"22025"_s;
    hymn.copyright = u"Public Domain"_s;
    hymn.sections = {section(u"v1"_s, u"Verse 1"_s, u"Amazing grace"_s), section(u"c"_s, u"Chorus"_s, u"My chains"_s)};
    hymn.arrangement = {u"v1"_s, u"c"_s, u"v1"_s};
    // A created song starts at revision 1, and each accepted update adds one: the calls below name
    // 1 and then 2, which leaves s at 3. The content stays the same, so the two updates serve just
    // to raise the revision and leave 2 free as a stale number for the tables.
    engine.createSong(hymn);
    Song out;
    QVERIFY(engine.updateSongInfo(u"s"_s, 1, hymn, out));
    QVERIFY(engine.updateSongInfo(u"s"_s, 2, hymn, out));
    QCOMPARE(out.rev, 3);
    Song other(u"t"_s);
    other.title = u"Be Thou My Vision"_s;
    other.sections = {section(u"x"_s, u"Verse"_s, u"Be thou"_s)};
    engine.createSong(other);
}

// The expected state of s wherever a request must change nothing. It has to follow storeFixture():
// a change to the hymn there needs the same change here and in the phone's view, s3.
const QString kFixtureS =
    u"s@3 \"Amazing Grace\" a=John Newton ccli=22025 (c)=Public Domain v1:Verse 1=Amazing grace,c:Chorus=My chains order=v1,c,v1"_s;
const QString kFixtureT = u"t@1 \"Be Thou My Vision\" a= ccli= (c)= x:Verse=Be thou order="_s;

// An in-process phone.
struct Phone {
    std::unique_ptr<QWebSocket> socket = std::make_unique<QWebSocket>();
    // Raw message texts in order of arrival, filled by the handler that openPhone() connects and
    // emptied by drain().
    QStringList received;

    void send(const QString& text) { socket->sendTextMessage(text); }
    // What arrived since the last drain, up to the answer to a sentinel: one socket's
    // messages keep their order, and hooks run inside the request, so everything the
    // request caused is ahead of it.
    QStringList drain()
    {
        send(u"not json"_s);
        // The wait runs the event loop, and the server lives in this same thread, so this is also
        // where the server gets to read the request and answer it. After ten seconds the
        // placeholder text returned below makes the caller's comparison fail.
        if (!QTest::qWaitFor([&] { return received.contains(kUnrecognised); }, 10000))
            return {u"<no reply>"_s};
        // The sentinel's answer is left out of the result. Clearing the list afterwards matters
        // too: an old answer left in it would end the next drain at once, before its request had
        // been served.
        QStringList got = received.mid(0, received.indexOf(kUnrecognised));
        received.clear();
        return got;
    }
};

// A phone whose greeting has arrived (ending with "cues" when it is approved, with
// "approval" when it waits), its messages so far dropped.
std::unique_ptr<Phone> openPhone(quint16 port, bool approved = true)
{
    // The handler below keeps a raw pointer to the phone, so the phone must not move in memory. It
    // is held on the heap and handed out by unique_ptr for that reason.
    auto phone = std::make_unique<Phone>();
    Phone* p = phone.get();
    // Connected before open(), so no part of the greeting can arrive unheard.
    QObject::connect(p->socket.get(), &QWebSocket::textMessageReceived, [p](const QString& t) { p->received.append(t); });
    p->socket->open(QUrl(u"ws://127.0.0.1:%1/"_s.arg(port)));
    // The type that closes the greeting depends on approval. Waiting for the wrong one runs into
    // the timeout and gives a null phone, which the tests check before using it.
    const QString last = approved ? u"cues"_s : u"approval"_s;
    if (!QTest::qWaitFor([&] {
            return std::any_of(p->received.begin(), p->received.end(),
                               [&](const QString& m) { return parsed(m).value("type"_L1).toString() == last; });
        }, 10000))
        return nullptr;
    // With the greeting dropped, the first drain holds just what the first request caused.
    p->received.clear();
    return phone;
}

// A server on a free loopback port that announces nothing, with an access store of its
// own that approves phones as they come unless told otherwise.
struct LiveServer {
    // The engine is used by pointer and not owned, so a test must declare it before the
    // LiveServer. The approval setting is in place before a phone can connect.
    explicit LiveServer(KelvaneEngine& engine, bool autoApprove = true)
        : store(std::make_unique<RemoteAccessStore>())
    {
        store->setAutoApprove(autoApprove);
        server = std::make_unique<RemoteServer>(&engine, nullptr, store.get());
        // Set here, ahead of the start() call each test makes, so that a null responder is what
        // the server gets.
        server->responderFactory = [](QObject*) -> MdnsResponder* { return nullptr; };
    }
    // Declared before the server because members are destroyed in reverse order: the server, which
    // holds a raw pointer to this store, goes first.
    std::unique_ptr<RemoteAccessStore> store;
    std::unique_ptr<RemoteServer> server;
};

// One request and its complete effect on the sender. A message too many fails the step just as a
// missing one does. The steps of a row share one phone and one engine, so a revision raised by one
// step is the base for the next.
struct Step {
    QString request;
    QStringList expected; // summaries of everything the phone hears, in order
};

} // namespace

// Makes the list a metatype, so that addColumn and QFETCH can carry it as a data column.
Q_DECLARE_METATYPE(QList<Step>)

class RemoteSongsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { enginetest::useApplicationNames(); }
    // QTest calls init() before each test function and again before each data row. The tests that
    // count exactly two songs depend on starting without songs left over from an earlier run.
    void init() { enginetest::resetLibrary(); }

    void requests_data();
    void requests();
    void createdSongIsStampedAndStored();
    void updateOfTheLiveSongCue();
    void waitingPhoneReadsAndEditsNothing();
    void twoPhonesFromOneRevision();
    void operatorEditBetweenReadAndUpdate();
    void restartKeepsExactlyTheAcceptedEdits();
};

// Each row gives the steps to play and then the stored text expected for s and for t. Checking the
// library as well as the messages catches an edit that was announced but not kept, or one that
// landed on the other song.
void RemoteSongsTest::requests_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("t");

    const QString s3 = u"s@3 \"Amazing Grace\" a=John Newton v1:Verse 1,c:Chorus order=v1,c,v1"_s;
    // What an accepted update of s sounds like to its sender: the answer first, then the song as
    // announced, then state and preview. The answer is fixed at s@4, so this fits just the first
    // accepted update of a row; a second one, which reaches 5, is written out in full.
    const auto updated = [](const QString& song) { return QStringList{u"songSaved s@4"_s, u"song "_s + song, u"state"_s, u"preview"_s}; };
    // The base revision is inserted as raw JSON text, so a row can send a quoted "3", null, 3.5 or
    // 1e300 exactly as written.
    const auto update = [](const QString& baseRev, const QString& song) {
        return uR"({"type":"updateSong","id":"s","baseRev":%1,"song":%2})"_s.arg(baseRev, song);
    };

    // Base 3 meets stored 3 and saves 4. The second request names 3 against 4 and hears one
    // conflict, with no song, state or preview after it, and the revision stays 4. That is why the
    // third request can name 4 and save 5.
    QTest::newRow("3 on 3 saves 4; 3 again conflicts with the saved song")
        << QList<Step>{{update(u"3"_s, uR"({"title":"Grace"})"_s),
                        updated(u"s@4 \"Grace\" a=John Newton v1:Verse 1,c:Chorus order=v1,c,v1"_s)},
                       {update(u"3"_s, uR"({"title":"Other"})"_s),
                        {u"songConflict s@4 \"Grace\" a=John Newton v1:Verse 1,c:Chorus order=v1,c,v1"_s}},
                       {update(u"4"_s, uR"({"title":"Third"})"_s),
                        {u"songSaved s@5"_s, u"song s@5 \"Third\" a=John Newton v1:Verse 1,c:Chorus order=v1,c,v1"_s,
                         u"state"_s, u"preview"_s}}}
        << u"s@5 \"Third\" a=John Newton ccli=22025 (c)=Public Domain v1:Verse 1=Amazing grace,c:Chorus=My chains order=v1,c,v1"_s
        << kFixtureT;

    // A revision that is not a whole int names no revision: 3.5 would otherwise read as
    // 0, and 1e300 overflows.
    QTest::newRow("stale, fractional, enormous and negative baseRev conflict")
        << QList<Step>{{update(u"2"_s, uR"({"title":"X"})"_s), {u"songConflict "_s + s3}},
                       {update(u"3.5"_s, uR"({"title":"X"})"_s), {u"songConflict "_s + s3}},
                       {update(u"1e300"_s, uR"({"title":"X"})"_s), {u"songConflict "_s + s3}},
                       {update(u"-3"_s, uR"({"title":"X"})"_s), {u"songConflict "_s + s3}},
                       {update(u"3.0000001"_s, uR"({"title":"X"})"_s), {u"songConflict "_s + s3}}}
        << kFixtureS << kFixtureT;

    // A base revision that is not a number, or a song that is not an object, is a malformed
    // request and gets this error, not a conflict. The last step is well formed but names an id
    // the library lacks, which is answered as not found whatever its base revision.
    const QStringList wrongUpdate = {u"error: updateSong requires id, baseRev and song"_s};
    QTest::newRow("mistyped or missing update fields")
        << QList<Step>{{update(u"\"3\""_s, uR"({"title":"X"})"_s), wrongUpdate},
                       {update(u"null"_s, uR"({"title":"X"})"_s), wrongUpdate},
                       {update(u"3"_s, uR"(["title"])"_s), wrongUpdate},
                       {uR"({"type":"updateSong","id":"s","song":{"title":"X"}})"_s, wrongUpdate},
                       {uR"({"type":"updateSong","id":7,"baseRev":3,"song":{}})"_s, wrongUpdate},
                       {uR"({"type":"updateSong","id":"gone","baseRev":1,"song":{"title":"X"}})"_s,
                        {u"error: Song not found."_s}}}
        << kFixtureS << kFixtureT;

    // Empty does not mean the same for both fields: an empty title leaves the stored one, while an
    // empty artist is saved as empty. The revision goes up to 4.
    QTest::newRow("empty title kept, empty artist cleared")
        << QList<Step>{{update(u"3"_s, uR"({"title":"","artist":""})"_s),
                        updated(u"s@4 \"Amazing Grace\" a= v1:Verse 1,c:Chorus order=v1,c,v1"_s)}}
        << u"s@4 \"Amazing Grace\" a= ccli=22025 (c)=Public Domain v1:Verse 1=Amazing grace,c:Chorus=My chains order=v1,c,v1"_s
        << kFixtureT;
    // The phone gets the play order, which without an arrangement is every section.
    QTest::newRow("empty sections keep the sections and drop the arrangement")
        << QList<Step>{{update(u"3"_s, uR"({"sections":[]})"_s),
                        updated(u"s@4 \"Amazing Grace\" a=John Newton v1:Verse 1,c:Chorus order=v1,c"_s)}}
        << u"s@4 \"Amazing Grace\" a=John Newton ccli=22025 (c)=Public Domain v1:Verse 1=Amazing grace,c:Chorus=My chains order="_s
        << kFixtureT;
    // The counterpart of the row above: leaving "sections" out keeps the arrangement v1,c,v1,
    // whereas sending it as an empty list drops the arrangement.
    QTest::newRow("neither sections nor arrangement keeps both")
        << QList<Step>{{update(u"3"_s, uR"({"title":"Grace"})"_s),
                        updated(u"s@4 \"Grace\" a=John Newton v1:Verse 1,c:Chorus order=v1,c,v1"_s)}}
        << u"s@4 \"Grace\" a=John Newton ccli=22025 (c)=Public Domain v1:Verse 1=Amazing grace,c:Chorus=My chains order=v1,c,v1"_s
        << kFixtureT;
    // New sections replace the old set whole, so v1 disappears in the first step. The second step
    // sends no arrangement, and the stored c,b,c must go with the sections it named: the library
    // ends with an empty order, while the phone hears order=e.
    QTest::newRow("new sections with and without an arrangement")
        << QList<Step>{{update(u"3"_s, uR"({"sections":[{"id":"b","label":"Bridge","lines":["Oh"]},{"id":"c","label":"Chorus","lines":["Free"]}],"arrangement":["c","b","c"]})"_s),
                        updated(u"s@4 \"Amazing Grace\" a=John Newton b:Bridge,c:Chorus order=c,b,c"_s)},
                       {update(u"4"_s, uR"({"sections":[{"id":"e","label":"End","lines":["Amen"]}]})"_s),
                        {u"songSaved s@5"_s, u"song s@5 \"Amazing Grace\" a=John Newton e:End order=e"_s, u"state"_s, u"preview"_s}}}
        << u"s@5 \"Amazing Grace\" a=John Newton ccli=22025 (c)=Public Domain e:End=Amen order="_s << kFixtureT;
    // The ids in the new arrangement refer to the sections already stored, so v1,c,v1 becomes c,v1
    // with the lyrics untouched.
    QTest::newRow("an arrangement alone keeps the sections")
        << QList<Step>{{update(u"3"_s, uR"({"arrangement":["c","v1"]})"_s),
                        updated(u"s@4 \"Amazing Grace\" a=John Newton v1:Verse 1,c:Chorus order=c,v1"_s)}}
        << u"s@4 \"Amazing Grace\" a=John Newton ccli=22025 (c)=Public Domain v1:Verse 1=Amazing grace,c:Chorus=My chains order=c,v1"_s
        << kFixtureT;
    // The id and revision inside the song object are ignored along with the other two fields. The
    // outer id and baseRev decide: s goes from 3 to 4, not to 40, and t stays as it was.
    QTest::newRow("CCLI number and copyright never come from a phone")
        << QList<Step>{{update(u"3"_s, uR"({"ccli":"999","copyright":"Mine","artist":"Anon","id":"t","rev":40})"_s),
                        updated(u"s@4 \"Amazing Grace\" a=Anon v1:Verse 1,c:Chorus order=v1,c,v1"_s)}}
        << u"s@4 \"Amazing Grace\" a=Anon ccli=22025 (c)=Public Domain v1:Verse 1=Amazing grace,c:Chorus=My chains order=v1,c,v1"_s
        << kFixtureT;

    // A read is answered with the song alone, without state or preview, and leaves the revision at
    // 3. An id of the wrong type gets the same error as a missing one.
    QTest::newRow("getSong")
        << QList<Step>{{uR"({"type":"getSong","id":"s"})"_s, {u"song "_s + s3}},
                       {uR"({"type":"getSong","id":"gone"})"_s, {u"error: Song not found."_s}},
                       {uR"({"type":"getSong","id":["s"]})"_s, {u"error: getSong requires id"_s}},
                       {uR"({"type":"getSong"})"_s, {u"error: getSong requires id"_s}}}
        << kFixtureS << kFixtureT;

    // The phone's id, revision, CCLI number and copyright are not taken; the new song is
    // every phone's news, and the only answer.
    QTest::newRow("createSong")
        << QList<Step>{{uR"({"type":"createSong","song":{"id":"s","rev":9,"title":"  ","ccli":"1","copyright":"Me","artist":"Anon","sections":[{"id":"a","label":"Verse","lines":["One"]}]}})"_s,
                        {u"song new@1 \"Untitled\" a=Anon a:Verse order=a"_s}},
                       {uR"({"type":"createSong","song":"Grace"})"_s, {u"error: createSong requires a song"_s}},
                       {uR"({"type":"createSong"})"_s, {u"error: createSong requires a song"_s}}}
        << kFixtureS << kFixtureT;

    // A deletion has no separate answer to its sender: the announcement names the id without a
    // revision, and state and preview follow.
    const QStringList deletedS = {u"songDeleted s"_s, u"state"_s, u"preview"_s};
    // With no base revision the delete is unconditional, even though s is already at revision 3.
    QTest::newRow("delete without baseRev")
        << QList<Step>{{uR"({"type":"deleteSong","id":"s"})"_s, deletedS}} << u"gone"_s << kFixtureT;
    // As a number, 2 would be stale against the stored 3 and conflict. As a string it counts as
    // not given, so the delete goes through; updateSong refuses a string in the same place.
    QTest::newRow("delete with a string baseRev ignores it")
        << QList<Step>{{uR"({"type":"deleteSong","id":"s","baseRev":"2"})"_s, deletedS}} << u"gone"_s << kFixtureT;
    QTest::newRow("delete with the stored baseRev")
        << QList<Step>{{uR"({"type":"deleteSong","id":"s","baseRev":3})"_s, deletedS}} << u"gone"_s << kFixtureT;
    // Once a numeric base revision is given it must match exactly. 3.5 is not cut down to 3, and
    // the refused request leaves the song in the library.
    QTest::newRow("delete with a stale or fractional baseRev conflicts")
        << QList<Step>{{uR"({"type":"deleteSong","id":"s","baseRev":2})"_s, {u"songConflict "_s + s3}},
                       {uR"({"type":"deleteSong","id":"s","baseRev":3.5})"_s, {u"songConflict "_s + s3}},
                       {uR"({"type":"deleteSong","id":"s","baseRev":1e300})"_s, {u"songConflict "_s + s3}}}
        << kFixtureS << kFixtureT;
    // An id without a song counts as revision 1.
    QTest::newRow("delete of an unknown id")
        << QList<Step>{{uR"({"type":"deleteSong","id":"gone"})"_s, {u"songDeleted gone"_s, u"state"_s, u"preview"_s}},
                       {uR"({"type":"deleteSong","id":"gone","baseRev":2})"_s, {}},
                       {uR"({"type":"deleteSong","id":"gone","baseRev":1.5})"_s, {}},
                       {uR"({"type":"deleteSong","id":"gone","baseRev":1})"_s, {u"songDeleted gone"_s, u"state"_s, u"preview"_s}}}
        << kFixtureS << kFixtureT;
    // A null id is treated like a missing one, and a valid base revision does not make up for it.
    QTest::newRow("delete without an id")
        << QList<Step>{{uR"({"type":"deleteSong","id":null})"_s, {u"error: deleteSong requires id"_s}},
                       {uR"({"type":"deleteSong","baseRev":3})"_s, {u"error: deleteSong requires id"_s}}}
        << kFixtureS << kFixtureT;
}

void RemoteSongsTest::requests()
{
    QFETCH(QList<Step>, steps);
    QFETCH(QString, s);
    QFETCH(QString, t);

    KelvaneEngine engine;
    // Stored before the phone connects, so none of the fixture's own changes can end up in the
    // first drain.
    storeFixture(engine);
    LiveServer live(engine);
    // Port 0 lets the system choose a free port, which serverPort() then reports to the phones.
    QVERIFY(live.server->start(0));
    const auto phone = openPhone(live.server->serverPort());
    QVERIFY(phone);
    for (int i = 0; i < steps.size(); ++i) {
        phone->send(steps[i].request);
        const QStringList heard = summaries(phone->drain());
        // QCOMPARE returns from the test when it fails and does not know the step, so the request
        // has to be printed before it.
        if (heard != steps[i].expected)
            qWarning().noquote() << "step" << i << steps[i].request;
        QCOMPARE(heard, steps[i].expected);
    }
    QCOMPARE(stored(engine, u"s"_s), s);
    QCOMPARE(stored(engine, u"t"_s), t);
}

void RemoteSongsTest::createdSongIsStampedAndStored()
{
    KelvaneEngine engine;
    LiveServer live(engine);
    QVERIFY(live.server->start(0));
    const auto creator = openPhone(live.server->serverPort());
    const auto other = openPhone(live.server->serverPort());
    QVERIFY(creator && other);

    // One millisecond of slack, since the stamp is read back from text with millisecond precision
    // and may equal the instant the request was sent.
    const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-1);
    creator->send(uR"({"type":"createSong","song":{"title":"Be Still","sections":[{"label":"Verse","lines":["Be still"]}]}})"_s);
    const QStringList heard = creator->drain();
    // Creation has no separate answer such as songSaved: the announcement is the one message the
    // creator hears, and it also tells the creator the new id.
    QCOMPARE(heard.size(), 1);
    // The other phone hears the same text.
    QTRY_COMPARE(other->received, heard);

    const QJsonObject song = parsed(heard.first()).value("song"_L1).toObject();
    const QString id = song.value("id"_L1).toString();
    QVERIFY(!id.isEmpty());
    // The stamp must parse and lie between the moment before the request and now, which rules out
    // a time taken from elsewhere. An invalid date would fall outside that window.
    const QDateTime stamp = QDateTime::fromString(song.value("updatedAt"_L1).toString(), Qt::ISODateWithMs);
    QVERIFY(stamp >= before && stamp <= QDateTime::currentDateTimeUtc());
    QCOMPARE(engine.songById(id)->title, u"Be Still"_s);
    QCOMPARE(engine.songById(id)->rev, 1);

    // Read back, it carries the same stamp; once deleted the stamp goes with it.
    creator->send(uR"({"type":"getSong","id":"%1"})"_s.arg(id));
    // Whole texts are compared, so a later read has to produce the same JSON as the creation
    // announcement, updatedAt included.
    QCOMPARE(creator->drain(), heard);
    creator->send(uR"({"type":"deleteSong","id":"%1"})"_s.arg(id));
    QCOMPARE(summaries(creator->drain()), QStringList({u"songDeleted "_s + id, u"state"_s, u"preview"_s}));
    QVERIFY(!engine.songById(id));
    // The same id is stored again through the engine directly, without a phone's request. A stamp
    // still kept under that id would show up in songJson() below.
    Song again(id);
    again.title = u"Back"_s;
    engine.createSong(again);
    QVERIFY(!live.server->songJson(*engine.songById(id)).contains("updatedAt"_L1));
}

void RemoteSongsTest::updateOfTheLiveSongCue()
{
    KelvaneEngine engine;
    // Emptied so that the song's cue is the single entry and sits at index 0, the one taken live
    // below.
    engine.runningOrder.clear();
    storeFixture(engine);
    engine.addSongCue(u"s"_s);
    QCOMPARE(engine.runningOrder.size(), 1);
    engine.goLiveAt(0, 1);
    // The cue carries the song's own id. The cue message further down is recognised by that same
    // id.
    QCOMPARE(engine.liveCue()->id, u"s"_s);
    LiveServer live(engine);
    QVERIFY(live.server->start(0));
    const auto phone = openPhone(live.server->serverPort());
    QVERIFY(phone);

    // Both the lyrics and the order change: c now comes before v1, so the rebuilt slides should
    // read "Unchained" and then "How sweet".
    phone->send(uR"({"type":"updateSong","id":"s","baseRev":3,"song":{"sections":[{"id":"v1","label":"Verse 1","lines":["How sweet"]},{"id":"c","label":"Chorus","lines":["Unchained"]}],"arrangement":["c","v1"]}})"_s);
    const QStringList heard = phone->drain();
    // The engine's own announcements come first (the live text's lower third, the cue list
    // and the live slide it rebuilt), then the handler's: the answer, the song, its live
    // cue and the live state.
    QCOMPARE(summaries(heard), QStringList({u"lowerThirds"_s, u"state"_s, u"preview"_s, u"cues"_s, u"state"_s,
                                            u"preview"_s, u"songSaved s@4"_s,
                                            u"song s@4 \"Amazing Grace\" a=John Newton v1:Verse 1,c:Chorus order=c,v1"_s,
                                            u"cue"_s, u"state"_s, u"preview"_s}));
    // Positions count from zero in the list just compared: 7 is the song and 8 its cue. An
    // announcement added or removed ahead of them shifts these numbers and those in the loop
    // below.
    const QString stamp = parsed(heard.at(7)).value("song"_L1)["updatedAt"_L1].toString();
    const QDateTime seen = QDateTime::fromString(stamp, Qt::ISODateWithMs);
    // The fixture was stored without a phone, so this stamp comes from the update: editing stamps
    // a song as creating it does. The minute's margin leaves room for a slow machine.
    QVERIFY(seen.isValid() && seen.secsTo(QDateTime::currentDateTimeUtc()) < 60);
    const QJsonObject cue = parsed(heard.at(8));
    QCOMPARE(cue.value("cueID"_L1).toString(), u"s"_s);
    QStringList previews;
    for (const QJsonValue& slide : cue.value("slides"_L1).toArray())
        previews.append(slide["preview"_L1].toString());
    QCOMPARE(previews, QStringList({u"Unchained"_s, u"How sweet"_s}));
    // Every announcement of the live state names a newer picture than the one before.
    QList<int> revisions;
    // The three preview messages in the list above.
    for (const int at : {2, 5, 10})
        revisions.append(parsed(heard.at(at)).value("rev"_L1).toInt());
    // The starting number is not fixed, so the later two are measured from the first: 6,7,8 would
    // pass and 6,6,7 would not.
    QCOMPARE(revisions, QList<int>({revisions[0], revisions[0] + 1, revisions[0] + 2}));
    // The server's own counter equals the last number announced, so the picture did not change
    // again without the phones being told.
    QCOMPARE(live.server->previewRevisionValue(), revisions[0] + 2);
}

// Only approved phones reach the song handlers: a waiting one reads no lyrics and
// changes nothing.
void RemoteSongsTest::waitingPhoneReadsAndEditsNothing()
{
    KelvaneEngine engine;
    storeFixture(engine);
    // Automatic approval is off and nothing in this test approves the phone, so it stays waiting
    // throughout.
    LiveServer live(engine, false);
    QVERIFY(live.server->start(0));
    const auto phone = openPhone(live.server->serverPort(), false);
    QVERIFY(phone);
    // Each of these would succeed for an approved phone, the update even naming the current
    // revision 3, so the refusal can come from the missing approval alone.
    for (const QString& request :
         {uR"({"type":"getSong","id":"s"})"_s, uR"({"type":"updateSong","id":"s","baseRev":3,"song":{"title":"X"}})"_s,
          uR"({"type":"deleteSong","id":"s"})"_s, uR"({"type":"createSong","song":{"title":"X"}})"_s}) {
        phone->send(request);
        const QStringList heard = phone->drain();
        // One refusal and nothing else, so no lyrics come along with it. The drain still ends as
        // usual because a waiting phone gets the same answer to the sentinel.
        QCOMPARE(heard.size(), 1);
        QCOMPARE(parsed(heard.first()).value("code"_L1).toString(), u"remote.notApproved"_s);
    }
    QCOMPARE(stored(engine, u"s"_s), kFixtureS);
    // Still s and t: the refused createSong added nothing and the refused delete took nothing.
    QCOMPARE(engine.songs.size(), 2);
}

// Both updates are on the wire before the server looks, so it reads them in one turn of
// its event loop; it serves them one after the other all the same.
void RemoteSongsTest::twoPhonesFromOneRevision()
{
    KelvaneEngine engine;
    storeFixture(engine);
    LiveServer live(engine);
    QVERIFY(live.server->start(0));
    const auto a = openPhone(live.server->serverPort());
    const auto b = openPhone(live.server->serverPort());
    QVERIFY(a && b);

    a->send(uR"({"type":"updateSong","id":"s","baseRev":3,"song":{"title":"From A"}})"_s);
    b->send(uR"({"type":"updateSong","id":"s","baseRev":3,"song":{"title":"From B"}})"_s);
    // flush() hands the bytes to the system without running the event loop, so the server cannot
    // read A's update before B's has been sent.
    a->socket->flush();
    b->socket->flush();
    // A blocking sleep on purpose: QTest::qWait() would run the event loop and let the server
    // handle the updates during the pause.
    QThread::msleep(200);
    // While this drain runs the event loop, B's messages arrive too and collect in its own list
    // until the next line.
    const QStringList fromA = summaries(a->drain());
    const QStringList fromB = summaries(b->drain());

    // Which socket the server reads first is not fixed, so the test takes the winner from the
    // answers and accepts either order.
    const bool aFirst = fromA.contains(u"songSaved s@4"_s);
    const QStringList& winner = aFirst ? fromA : fromB;
    const QStringList& loser = aFirst ? fromB : fromA;
    const QString title = aFirst ? u"From A"_s : u"From B"_s;
    const QString song = u"s@4 \"%1\" a=John Newton v1:Verse 1,c:Chorus order=v1,c,v1"_s.arg(title);
    // Both hear the accepted song; only the later one is turned away, with that song.
    QCOMPARE(winner, QStringList({u"songSaved s@4"_s, u"song "_s + song, u"state"_s, u"preview"_s}));
    // The loser hears the winner's song before its own refusal, because the first update is
    // announced completely before the second is looked at. The first finds 3 on 3 and saves 4; the
    // second then names 3 against 4.
    QCOMPARE(loser, QStringList({u"song "_s + song, u"state"_s, u"preview"_s, u"songConflict "_s + song}));
    QCOMPARE(engine.songById(u"s"_s)->title, title);
    // One step from 3, not two: the refused update did not raise the revision.
    QCOMPARE(engine.songById(u"s"_s)->rev, 4);
}

void RemoteSongsTest::operatorEditBetweenReadAndUpdate()
{
    KelvaneEngine engine;
    storeFixture(engine);
    LiveServer live(engine);
    QVERIFY(live.server->start(0));
    const auto phone = openPhone(live.server->serverPort());
    QVERIFY(phone);
    phone->send(uR"({"type":"getSong","id":"s"})"_s);
    // The phone now holds revision 3. value(0) gives an empty text if nothing arrived, so the
    // comparison fails instead of reading past the end of the list.
    QCOMPARE(parsed(phone->drain().value(0)).value("song"_L1)["rev"_L1].toInt(), 3);

    // A full copy with one field changed, since the engine is handed a whole song and not just the
    // new title.
    Song patch = *engine.songById(u"s"_s);
    patch.title = u"Grace (operator)"_s;
    Song out;
    QVERIFY(engine.updateSongInfo(u"s"_s, 3, patch, out));
    const QString operatorSong = u"s@4 \"Grace (operator)\" a=John Newton v1:Verse 1,c:Chorus order=v1,c,v1"_s;
    // An edit made at the engine reaches the phone as the song alone. There is no songSaved,
    // because the phone did not ask for anything.
    QCOMPARE(summaries(phone->drain()), QStringList({u"song "_s + operatorSong}));

    // The phone has been told of revision 4 but still names the 3 it read earlier. The update is
    // refused with the operator's song, and the operator's title stays.
    phone->send(uR"({"type":"updateSong","id":"s","baseRev":3,"song":{"title":"Grace by phone"}})"_s);
    QCOMPARE(summaries(phone->drain()), QStringList({u"songConflict "_s + operatorSong}));
    QCOMPARE(engine.songById(u"s"_s)->title, u"Grace (operator)"_s);
}

void RemoteSongsTest::restartKeepsExactlyTheAcceptedEdits()
{
    // Declared outside the block so that it outlives the first engine. The block's end destroys
    // phone, server and engine, in that order, before the second engine is made.
    QString createdId;
    {
        KelvaneEngine engine;
        storeFixture(engine);
        LiveServer live(engine);
        QVERIFY(live.server->start(0));
        const auto phone = openPhone(live.server->serverPort());
        QVERIFY(phone);
        // Revision of s along the way: 3 to 4 with the first edit, unchanged by the next two, 4 to
        // 5 with the new sections, and 5 again when the delete naming 4 is refused. With t deleted
        // and one song created, two songs remain.
        const QStringList requests = {
            uR"({"type":"updateSong","id":"s","baseRev":3,"song":{"title":"Grace","artist":""}})"_s, // taken
            uR"({"type":"updateSong","id":"s","baseRev":3,"song":{"title":"Lost"}})"_s,             // stale
            uR"({"type":"updateSong","id":"s","baseRev":4.5,"song":{"title":"Lost"}})"_s,           // fractional
            uR"({"type":"updateSong","id":"s","baseRev":4,"song":{"sections":[{"id":"e","label":"End","lines":["Amen"]}]}})"_s,
            uR"({"type":"deleteSong","id":"s","baseRev":4})"_s, // stale
            uR"({"type":"deleteSong","id":"t"})"_s,              // taken
            uR"({"type":"createSong","song":{"title":"New","ccli":"7"}})"_s,
        };
        for (const QString& request : requests) {
            phone->send(request);
            for (const QString& message : phone->drain()) {
                // The new song is recognised by its title in the announcement, the one place where
                // the id chosen for it can be learned.
                if (parsed(message).value("type"_L1) == "song"_L1
                    && parsed(message).value("song"_L1)["title"_L1] == "New"_L1)
                    createdId = parsed(message).value("song"_L1)["id"_L1].toString();
            }
        }
        QVERIFY(!createdId.isEmpty());
        // Stopped while the engine it works on still exists.
        live.server->stop();
    }

    // A second engine that shares nothing in memory with the first, so what it holds was read back
    // from the stored library.
    KelvaneEngine restarted;
    QCOMPARE(restarted.songs.size(), 2);
    QCOMPARE(stored(restarted, u"s"_s),
             u"s@5 \"Grace\" a= ccli=22025 (c)=Public Domain e:End=Amen order="_s);
    QCOMPARE(stored(restarted, u"t"_s), u"gone"_s);
    // The real id is used here, as stored() does not replace it with "new". The CCLI number 7 sent
    // by the phone is absent, and the two spaces before "order" surround the empty list of
    // sections.
    QCOMPARE(stored(restarted, createdId), createdId + u"@1 \"New\" a= ccli= (c)=  order="_s);
}

// Supplies main() with the application object whose event loop the sockets need. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(RemoteSongsTest)
#include "tst_remotesongs.moc"
