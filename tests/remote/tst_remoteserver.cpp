// The phone remote server: start and stop, the greeting of waiting and approved phones,
// device keys, the approval gate on every message, approval while connected, the
// same-origin gate on the upgrade and every per-phone limit. Phones are in-process
// QWebSockets, raw sockets for what a well-behaved client never does, and Debian's
// python3-websockets outside the program.
#include "common/PythonPhones.h"
#include "engine/EngineTestSupport.h"
#include "engine/KelvaneEngine.h"
#include "remote/MdnsResponder.h"
#include "remote/RemoteAccessStore.h"
#include "remote/RemoteDeviceKey.h"
#include "remote/RemoteServer.h"
#include "remote/RawPhone.h"
#include "services/AccountSession.h"
#include "services/DeviceId.h"

#include <QFile>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

using remotetest::clientFrame;
using remotetest::RawPhone;

namespace {

// Tests compare replies as whole text, so key order counts: QJsonObject keeps its keys sorted and
// compact output follows that order, which is why "code" comes before "message" and "type".
const QString kRefusal =
    uR"({"code":"remote.notApproved","message":"This phone isn’t allowed yet — approve it on the computer.","type":"error"})"_s;
// Also the reply that ends Phone::drain(). A test that expects this text as the answer to its own
// message has to read `received` directly and clear it before draining.
const QString kUnrecognised = uR"({"message":"unrecognised message","type":"error"})"_s;

// Gives a message built here the spacing and key order of the literals in the tests, so the two
// can be compared as strings.
QString compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Text that is not a JSON object gives an empty object. Lookups in it then give empty strings, and
// a bad message ends in a failed comparison instead of a crash.
QJsonObject parsed(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// An in-process phone: every text it received, and how its connection ended.
struct Phone {
    // The signal handlers set up in openPhone() keep a plain pointer to this Phone, so it must
    // stay at one address. That is why phones are passed around as unique_ptr and not by value.
    std::unique_ptr<QWebSocket> socket;
    QStringList received;
    // Stays true after a later close. It says the connection once opened, not that it is open now.
    bool connected = false;
    bool disconnected = false;
    // Copied from the socket when it disconnects; -1 until then.
    int closeCode = -1;

    void send(const QString& text) { socket->sendTextMessage(text); }
    // What arrived since the last drain, up to the reply to a sentinel: nothing unasked
    // comes in after it, since one socket's messages keep their order.
    QStringList drain()
    {
        // The server gives this text the same answer whether the phone is waiting or approved, so
        // drain() works in either state.
        send(u"not json"_s);
        // A disconnect also ends the wait. An old kUnrecognised still in `received` would end it
        // at once, before the new messages are in.
        if (!QTest::qWaitFor([&] { return received.contains(kUnrecognised) || disconnected; }, 5000))
            return {u"<no reply>"_s};
        // If the connection ended before the sentinel's reply, indexOf gives -1, and mid(0, -1)
        // returns everything received.
        QStringList got = received.mid(0, received.indexOf(kUnrecognised));
        // Drops the sentinel's reply along with the rest, so the next drain starts from nothing.
        received.clear();
        return got;
    }
};

QByteArray bearer(const QString& key)
{
    return "Bearer " + key.toLatin1();
}

// authorization: the whole header value, none when empty.
std::unique_ptr<Phone> openPhone(const QString& url, const QByteArray& authorization = {}, const QString& origin = {},
                                 qint64 frameSize = 0)
{
    // Returns once the phone has connected or disconnected, or after five seconds, and judges none
    // of these. A test that cares looks at `connected` itself.
    auto phone = std::make_unique<Phone>();
    phone->socket = std::make_unique<QWebSocket>(origin);
    // Zero leaves Qt's own frame size alone. A smaller size makes the socket split one message
    // into several frames, which messageSize() uses.
    if (frameSize > 0)
        phone->socket->setOutgoingFrameSize(quint64(frameSize));
    // Moving the unique_ptr out to the caller does not move the Phone, so this pointer stays good
    // in the handlers after the function returns. The handlers are connected before open(), so no
    // early message is missed.
    Phone* p = phone.get();
    QObject::connect(p->socket.get(), &QWebSocket::textMessageReceived, [p](const QString& t) { p->received.append(t); });
    QObject::connect(p->socket.get(), &QWebSocket::connected, [p] { p->connected = true; });
    QObject::connect(p->socket.get(), &QWebSocket::disconnected, [p] {
        p->disconnected = true;
        p->closeCode = p->socket->closeCode();
    });
    QNetworkRequest request{QUrl(url)};
    if (!authorization.isEmpty())
        request.setRawHeader("Authorization", authorization);
    phone->socket->open(request);
    QTest::qWaitFor([p] { return p->connected || p->disconnected; }, 5000);
    return phone;
}

// Waits for a greeting of n messages; the issued key (or empty).
QString waitGreeting(Phone& phone, int n)
{
    // Accepts more than n messages and leaves them all in `received`. A drain() right after it
    // therefore returns the greeting too, which is why several tests skip the first two entries
    // with mid(2).
    if (!QTest::qWaitFor([&] { return phone.received.size() >= n || phone.disconnected; }, 5000)) {
        // Recorded here, where it happened, rather than as a puzzling comparison later.
        QTest::qFail("the phone heard less than its greeting and stayed connected", __FILE__, __LINE__);
        return {};
    }
    // The key travels in the second message, the approval. It is missing there when the phone came
    // with a key the server already knows, so an empty result can be the right one.
    return phone.received.size() >= 2 ? parsed(phone.received.at(1)).value("deviceKey"_L1).toString() : QString();
}

// One JSON object for each line the script printed, and its error output, which goes into the
// failure message.
struct PhonesRun {
    QList<QJsonObject> phones;
    QByteArray err;
};

// Runs the phones outside the program while the server keeps serving.
PhonesRun runPhones(quint16 port, const QJsonObject& plan)
{
    QProcess process;
    // The script gets two arguments: the port, and the whole plan as one compact JSON text. Its
    // folder comes from the environment.
    process.start(u"/usr/bin/python3"_s, {qEnvironmentVariable("KELVANE_TEST_DATA") + u"/phones.py"_s,
                                          QString::number(port), compact(plan)});
    // The server lives in this thread, so the wait has to keep the event loop turning.
    // QProcess::waitForFinished() would block it, and no phone would get an answer.
    const bool finished = QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 60000);
    if (!finished) {
        process.kill();
        // Lets the killed process really end before its output is read and the QProcess is
        // destroyed.
        process.waitForFinished();
    }
    PhonesRun run;
    run.err = process.readAllStandardError();
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        QTest::qFail(qPrintable(u"the phones outside the program did not end well: "_s + QString::fromUtf8(run.err)),
                     __FILE__, __LINE__);
    // Output ending in a newline leaves an empty last piece: two lines split into three parts.
    // Blank parts are skipped so that they do not count as phones.
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (!line.trimmed().isEmpty())
            run.phones.append(QJsonDocument::fromJson(line).object());
    }
    return run;
}

// Without a key the member is left out altogether, not sent as an empty string.
QJsonObject phoneFrom(const QString& address, const QString& key = {})
{
    QJsonObject phone{{"addr"_L1, address}};
    if (!key.isEmpty())
        phone.insert("key"_L1, key);
    return phone;
}

// "open" or "closed <code>" of each phone, in order.
QStringList outcomes(const PhonesRun& run)
{
    // Any state other than "closed" passes through unchanged, so a phone that could not connect
    // shows up as "failed", without a code.
    QStringList out;
    for (const QJsonObject& phone : run.phones) {
        const QString state = phone.value("state"_L1).toString();
        out.append(state == "closed"_L1 ? u"closed %1"_s.arg(phone.value("code"_L1).toInt()) : state);
    }
    return out;
}

} // namespace

// Qt Test runs init() and cleanup() around every test function and every data row, so each one
// gets a new store and server. The engine is made once in initTestCase() and shared, so a test
// must not leave it changed. The slots ending in _data fill the tables for the tests they are
// named after.
class TestRemoteServer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startAndStop();
    void failedThenGoodStart();
    void startWhileRunning();
    void stopClosesEveryPhone();

    void greetingOfAWaitingPhone();
    void greetingOfAnApprovedPhone();
    void greetingWithAutoApprove();
    void waitingPhoneIsNamedByReverseLookup();
    void helloNamesTheAddressReached_data();
    void helloNamesTheAddressReached();

    void keys_data();
    void keys();
    void keyReturnsAfterRestartAndReload();
    void twoPhonesFromOneAddress();

    void dispatch_data();
    void dispatch();
    void dispatchWithoutSocket();

    void approvalCompletesTheGreetingOnBothSockets();
    void denyAndRevokeStopBroadcasts_data();
    void denyAndRevokeStopBroadcasts();
    void leavingForgetsTheWaitingRequest();

    void origin_data();
    void origin();

    void socketLimits_data();
    void socketLimits();
    void waitingLimits();
    void messageSize_data();
    void messageSize();
    void messageRate();
    void silentPhones_data();
    void silentPhones();
    void phoneThatNeverReads();

    void pythonPhonesGreeting();

    void deviceIdentifier();

private:
    QString url(const QString& host = u"127.0.0.1"_s) const
    {
        // Reads the port at the time of the call. The tests start on port 0 and the system picks
        // the number, so this is useful only after start().
        return u"ws://%1:%2/"_s.arg(host).arg(server->serverPort());
    }
    // What hello reports under "http" to a phone that connected through 127.0.0.1.
    QString base() const { return u"http://127.0.0.1:%1"_s.arg(server->serverPort()); }
    // The greeting after hello and approval, as the builders give it now.
    QStringList greetingRest(const QString& baseUrl) const
    {
        // The profile message is optional, so the list has four or five entries. Tests add to
        // rest.size() instead of counting on a fixed length.
        QStringList rest;
        if (const auto profile = server->profileMessage())
            rest.append(compact(*profile));
        // The order is part of what is tested. The preview depends on baseUrl, so the caller has
        // to pass the address its phone connected through.
        rest << compact(server->stateMessage()) << compact(server->previewMessage(baseUrl))
             << compact(server->mediaStateMessage()) << compact(server->cuesMessage());
        return rest;
    }
    QString helloText(const QString& baseUrl) const
    {
        // Both values go in with a single arg() call, so a percent sign inside the first one
        // cannot be taken for a place marker.
        return uR"({"capabilities":["preview","media.browse","media.project","media.playback","song.edit","song.create","cues","lowerThirds","deviceKey"],"http":"%1","instanceID":"%2","protocol":2,"server":"kelvane-windows","type":"hello"})"_s
            .arg(baseUrl, deviceId());
    }
    // A phone whose device is approved, with its key.
    std::unique_ptr<Phone> approvedPhone(QString* keyOut = nullptr)
    {
        // The phone comes in as a waiting one and is approved while connected, so until then it
        // takes up a waiting place and appears among the pending devices.
        auto phone = openPhone(url());
        const QString key = waitGreeting(*phone, 2);
        store->approve(remoteDeviceIdForKey(key), {});
        // Throws away the greeting, the approval and what follows it. The caller gets a phone with
        // nothing in `received`, and its next drain() shows only new messages.
        phone->drain();
        if (keyOut)
            *keyOut = key;
        return phone;
    }
    void startServer(const RemoteServerLimits& limits = {})
    {
        // Limits are set before the server starts. Tests that pass none run with the defaults of
        // RemoteServerLimits.
        server->setLimits(limits);
        QVERIFY(server->start(0));
    }

    // The server is given plain pointers to the engine and the store. Members are destroyed in
    // reverse order, so the server declared last goes first.
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<RemoteAccessStore> store;
    std::unique_ptr<RemoteServer> server;
};

void TestRemoteServer::initTestCase()
{
    enginetest::useApplicationNames();
    enginetest::resetLibrary();
    engine = std::make_unique<KelvaneEngine>();
    // This cue stays in the engine for all tests, so the cues message and the live name are read
    // against the same content each time.
    engine->appendCue(enginetest::namedCue(0, 3));
}

void TestRemoteServer::init()
{
    // Must come before the store is built, because a new store reads its device list from the
    // settings. Otherwise approvals from the previous test would come back.
    QSettings().remove(u"remote"_s);
    // The account session is a single shared object that outlives each test, so a sign-in from an
    // earlier one has to be undone here.
    AccountSession::instance().signOut();
    store = std::make_unique<RemoteAccessStore>();
    server = std::make_unique<RemoteServer>(engine.get(), nullptr, store.get());
    // Announcements stay inside the test: nobody listens on the unicast loopback port.
    server->responderFactory = [](QObject* parent) {
        MdnsResponderSettings settings;
        settings.group = QHostAddress();
        settings.listenPort = 0;
        settings.destination = QHostAddress::LocalHost;
        settings.destinationPort = 9;
        return new MdnsResponder(settings, parent);
    };
}

void TestRemoteServer::cleanup()
{
    // The server goes first because it holds a plain pointer to the store.
    server.reset();
    store.reset();
}

void TestRemoteServer::startAndStop()
{
    QSignalSpy started(server.get(), &RemoteServer::started);
    QVERIFY(server->start(0));
    QVERIFY(server->isRunning());
    QVERIFY(server->serverPort() != 0);
    // One start gives one signal, and its first argument is the URL compared below.
    QCOMPARE(started.size(), 1);
    // Only loopback exists in the test's network: the shell's URL names 127.0.0.1.
    QCOMPARE(started.at(0).at(0).toString(), base());
    QCOMPARE(server->localUrl(), base());

    auto phone = openPhone(url());
    waitGreeting(*phone, 2);
    QCOMPARE(parsed(phone->received.value(0)).value("http"_L1).toString(), base());
}

void TestRemoteServer::failedThenGoodStart()
{
    // Listening on all addresses takes the port completely, so the server's own attempt on the
    // same number has to fail.
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::Any, 0));
    QSignalSpy started(server.get(), &RemoteServer::started);
    QSignalSpy counts(server.get(), &RemoteServer::clientCountChanged);
    QVERIFY(!server->start(taken.serverPort()));
    QVERIFY(!server->isRunning());
    // After a failed start the port that was asked for is still reported, although nothing listens
    // there for this server.
    QCOMPARE(server->serverPort(), taken.serverPort());
    QCOMPARE(started.size(), 0);
    // findChildren() searches the whole tree below the server, so this shows that a failed start
    // leaves no helper object behind at any depth.
    QCOMPARE(server->findChildren<QObject*>().size(), 0);
    server->stop(); // nothing to stop
    QCOMPARE(counts.size(), 0);

    // The same object must be able to start after a failure. The phone below checks that it really
    // serves and does not just report success.
    QVERIFY(server->start(0));
    QCOMPARE(started.size(), 1);
    auto phone = openPhone(url());
    QCOMPARE(waitGreeting(*phone, 2).isEmpty(), false);
    QCOMPARE(phone->received.value(0), helloText(base()));
}

void TestRemoteServer::startWhileRunning()
{
    startServer();
    const quint16 port = server->serverPort();
    QSignalSpy started(server.get(), &RemoteServer::started);
    // Starting a running server counts as success but changes nothing: the new port is ignored and
    // no second `started` is emitted.
    QVERIFY(server->start(port + 1));
    QCOMPARE(server->serverPort(), port);
    QCOMPARE(started.size(), 0);
}

void TestRemoteServer::stopClosesEveryPhone()
{
    startServer();
    auto waiting = openPhone(url());
    waitGreeting(*waiting, 2);
    auto approved = approvedPhone();
    // Two phones are connected but only one is pending, since the other has been approved.
    QCOMPARE(store->pendingDevices().size(), 1);
    QCOMPARE(server->clientCount(), 2);

    QSignalSpy counts(server.get(), &RemoteServer::clientCountChanged);
    server->stop();
    QVERIFY(!server->isRunning());
    // Read straight after stop(), before the event loop runs again. The count drops from 2 to 0 in
    // one signal, not by way of 1, and the waiting request is already forgotten while the approval
    // is kept.
    QCOMPARE(counts.size(), 1);
    QCOMPARE(counts.at(0).at(0).toInt(), 0);
    QCOMPARE(store->pendingDevices().size(), 0);
    QCOMPARE(store->approvedDevices().size(), 1);
    // The closing handshake needs the event loop, so only this part is waited for. 1000 is the
    // WebSocket code for a normal close.
    QTRY_VERIFY(waiting->disconnected && approved->disconnected);
    QCOMPARE(waiting->closeCode, 1000);
    QCOMPARE(approved->closeCode, 1000);
    QCOMPARE(counts.size(), 1); // the closes that follow count nothing more

    // Stopped means closed: nobody connects.
    auto late = openPhone(url());
    QVERIFY(!late->connected);
}

void TestRemoteServer::greetingOfAWaitingPhone()
{
    // Done before the phone connects, so that signing in has happened and a missing profile
    // message can only be due to the phone still waiting.
    AccountSession::instance().setSignedIn(u"ops@example.org"_s, u"token"_s);
    startServer();
    QSignalSpy counts(server.get(), &RemoteServer::clientCountChanged);
    auto phone = openPhone(url());
    const QString key = waitGreeting(*phone, 2);
    // The store knows devices by an id derived from the key. Tests turn the key they receive into
    // that id before asking the store about it.
    QVERIFY(!remoteDeviceIdForKey(key).isEmpty());
    QCOMPARE(phone->received.value(0), helloText(base()));
    QCOMPARE(phone->received.value(1), uR"({"deviceKey":"%1","state":"pending","type":"approval"})"_s.arg(key));
    // Nothing else arrives: no profile, state, preview, media or cues for a waiting phone.
    QCOMPARE(phone->drain().mid(2), QStringList());
    QCOMPARE(store->status(remoteDeviceIdForKey(key)), RemoteAccessStore::Status::Pending);
    QCOMPARE(counts.size(), 1);
    QCOMPARE(counts.at(0).at(0).toInt(), 1);

    // Broadcasts pass it by.
    server->broadcast({{"type"_L1, u"probe"_s}});
    // The sentinel goes out after the broadcast, so a probe sent to this phone would have arrived
    // before the reply and would be in this list.
    QCOMPARE(phone->drain(), QStringList());
}

void TestRemoteServer::greetingOfAnApprovedPhone()
{
    AccountSession::instance().setSignedIn(u"ops@example.org"_s, u"token"_s);
    startServer();
    // The server did not issue this key. It is known because the store lists its id as approved,
    // and so the approval message below carries no new key.
    const QString key = newRemoteDeviceKey();
    store->approve(remoteDeviceIdForKey(key), u"Chapel phone"_s);
    auto phone = openPhone(url(), bearer(key));
    const QStringList expected = QStringList{helloText(base()), uR"({"state":"approved","type":"approval"})"_s}
                                 + greetingRest(base());
    // Waits for the full count first; the drain then shows that nothing follows the expected
    // messages.
    waitGreeting(*phone, int(expected.size()));
    QCOMPARE(phone->drain(), expected);
    server->broadcast({{"type"_L1, u"probe"_s}});
    QCOMPARE(phone->drain(), QStringList{uR"({"type":"probe"})"_s});
}

void TestRemoteServer::greetingWithAutoApprove()
{
    store->setAutoApprove(true);
    startServer();
    auto phone = openPhone(url());
    // Two more messages come before these: hello and the approval.
    const QStringList rest = greetingRest(base());
    const QString key = waitGreeting(*phone, int(rest.size()) + 2);
    // Approved inside its own registration, and still hello first, once.
    QCOMPARE(phone->received.value(0), helloText(base()));
    // A new phone still gets a key under automatic approval, in the same message that tells it
    // that it is approved.
    QCOMPARE(phone->received.value(1), uR"({"deviceKey":"%1","state":"approved","type":"approval"})"_s.arg(key));
    QCOMPARE(phone->drain().mid(2), rest);
}

void TestRemoteServer::waitingPhoneIsNamedByReverseLookup()
{
    const QString expected = remoteHostLabel(QHostInfo::fromName(u"127.0.0.1"_s).hostName(), u"127.0.0.1"_s);
    if (expected.isEmpty())
        QSKIP("127.0.0.1 has no name here");
    startServer();
    auto phone = openPhone(url());
    const QString id = remoteDeviceIdForKey(waitGreeting(*phone, 2));
    // The name arrives some time after the greeting, when the lookup has finished, so it has to be
    // waited for.
    QTRY_COMPARE(store->pendingDevices().value(0).name, expected);
    QCOMPARE(store->pendingDevices().value(0).id, id);
    QCOMPARE(phone->drain().mid(2), QStringList()); // the name changes no status: no message
}

void TestRemoteServer::helloNamesTheAddressReached_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("expected");
    QTest::newRow("loopback") << u"127.0.0.1"_s << u"127.0.0.1"_s;
    QTest::newRow("another loopback address") << u"127.0.0.2"_s << u"127.0.0.2"_s;
    QTest::newRow("IPv6 in brackets") << u"[::1]"_s << u"[::1]"_s;
}

void TestRemoteServer::helloNamesTheAddressReached()
{
    QFETCH(QString, host);
    QFETCH(QString, expected);
    startServer();
    auto phone = openPhone(url(host));
    // Only the IPv6 row may be skipped. On the other rows a failed connection goes on to the
    // checks and fails there.
    if (!phone->connected && host.startsWith(u'['))
        QSKIP("no IPv6 loopback here");
    waitGreeting(*phone, 2);
    const QString baseUrl = u"http://%1:%2"_s.arg(expected).arg(server->serverPort());
    QCOMPARE(phone->received.value(0), helloText(baseUrl));
    // The pictures of an approved phone on that connection use the same base.
    store->approve(remoteDeviceIdForKey(parsed(phone->received.value(1)).value("deviceKey"_L1).toString()), {});
    const QStringList rest = greetingRest(baseUrl);
    // Three messages come before the rest: hello, the pending approval and the approved one. With
    // a rest of four messages the wait is for seven, and the comparison starts at index 3.
    QTRY_VERIFY(phone->received.size() >= rest.size() + 3);
    QCOMPARE(phone->received.mid(3), rest);
}

// How the phone's authorization relates to what the store knows, and what it gets back.
void TestRemoteServer::keys_data()
{
    QTest::addColumn<QString>("setup"); // the device the key names: none, pending, denied, approved, revoked
    QTest::addColumn<QByteArray>("authorization"); // "<key>" stands for that device's key
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("sameDevice");

    // Well formed but in none of the store's lists, so it differs from the malformed row only in
    // its shape.
    const QByteArray forged = bearer(newRemoteDeviceKey());
    QTest::newRow("missing") << u"none"_s << QByteArray() << u"pending"_s << false;
    QTest::newRow("malformed") << u"none"_s << QByteArray("Bearer not-a-key") << u"pending"_s << false;
    QTest::newRow("forged, never issued") << u"none"_s << forged << u"pending"_s << false;
    // The key belongs to an approved device, yet the phone is treated as new, since a key counts
    // only under the Bearer scheme.
    QTest::newRow("another scheme") << u"approved"_s << QByteArray("Basic <key>") << u"pending"_s << false;
    QTest::newRow("known, waiting") << u"pending"_s << QByteArray("Bearer <key>") << u"pending"_s << true;
    QTest::newRow("known, lower-case scheme") << u"approved"_s << QByteArray("bearer <key>") << u"approved"_s << true;
    // A denied device may still connect. It keeps its key and is told its state, where a revoked
    // one is forgotten and starts again with a new key.
    QTest::newRow("known, denied") << u"denied"_s << QByteArray("Bearer <key>") << u"denied"_s << true;
    QTest::newRow("known, approved") << u"approved"_s << QByteArray("Bearer <key>") << u"approved"_s << true;
    QTest::newRow("revoked: no longer known") << u"revoked"_s << QByteArray("Bearer <key>") << u"pending"_s << false;
}

void TestRemoteServer::keys()
{
    QFETCH(QString, setup);
    QFETCH(QByteArray, authorization);
    QFETCH(QString, state);
    QFETCH(bool, sameDevice);
    startServer();

    const QString key = newRemoteDeviceKey();
    const QString id = remoteDeviceIdForKey(key);
    std::unique_ptr<Phone> first; // keeps a waiting device waiting
    // The server must issue this key itself, because a request stays pending only while a phone of
    // that device is connected.
    if (setup == "pending"_L1) {
        first = openPhone(url());
        const QString issued = waitGreeting(*first, 2);
        authorization.replace("<key>", issued.toLatin1());
    } else {
        // Revoking starts from an approved device, so "revoked" passes through both steps.
        if (setup == "approved"_L1 || setup == "revoked"_L1)
            store->approve(id, {});
        if (setup == "denied"_L1)
            store->deny(id);
        if (setup == "revoked"_L1)
            store->revoke(id);
        authorization.replace("<key>", key.toLatin1());
    }
    // Cuts off the scheme: in "Bearer abc" the space is at 6, so the key starts at 7. With no
    // header indexOf gives -1, mid(0) takes the empty value, and sentKey is empty.
    const QString sentKey = QString::fromLatin1(authorization.mid(authorization.indexOf(' ') + 1));

    auto phone = openPhone(url(), authorization);
    const QString issued = waitGreeting(*phone, 2);
    const QJsonObject approval = parsed(phone->received.value(1));
    QCOMPARE(approval.value("type"_L1).toString(), u"approval"_s);
    QCOMPARE(approval.value("state"_L1).toString(), state);
    if (sameDevice) {
        QVERIFY(issued.isEmpty()); // a known key is never replaced
    } else {
        QVERIFY(!remoteDeviceIdForKey(issued).isEmpty());
        // A key the server does not accept is replaced by a new one. A phone cannot bring in a key
        // of its own choice.
        QVERIFY(issued != sentKey);
        QCOMPARE(store->status(remoteDeviceIdForKey(issued)), RemoteAccessStore::Status::Pending);
        // Left out for the "another scheme" row, where the key sent does belong to an approved
        // device and so is not unlisted.
        if (setup == "none"_L1 || setup == "revoked"_L1)
            QCOMPARE(store->status(remoteDeviceIdForKey(sentKey)), RemoteAccessStore::Status::Unlisted);
    }
}

void TestRemoteServer::keyReturnsAfterRestartAndReload()
{
    startServer();
    auto phone = openPhone(url());
    const QString key = waitGreeting(*phone, 2);
    store->approve(remoteDeviceIdForKey(key), {});
    // The phone and the server go before the store is replaced, since the old server points to the
    // old store.
    phone.reset();
    server.reset();

    // A new run: the store reads its list back from the settings.
    store = std::make_unique<RemoteAccessStore>();
    server = std::make_unique<RemoteServer>(engine.get(), nullptr, store.get());
    startServer();
    auto again = openPhone(url(), bearer(key));
    waitGreeting(*again, 2);
    // No deviceKey in the message: the key from the earlier run was recognised and not replaced.
    QCOMPARE(again->received.value(1), uR"({"state":"approved","type":"approval"})"_s);
    QCOMPARE(store->approvedDevices().size(), 1);
    QCOMPARE(store->pendingDevices().size(), 0);
}

void TestRemoteServer::twoPhonesFromOneAddress()
{
    startServer();
    auto a = openPhone(url());
    auto b = openPhone(url());
    const QString keyA = waitGreeting(*a, 2);
    const QString keyB = waitGreeting(*b, 2);
    QVERIFY(!keyA.isEmpty() && !keyB.isEmpty());
    // Devices are told apart by key, not by address, so two phones behind one address are two
    // separate requests.
    QVERIFY(keyA != keyB);
    QCOMPARE(store->pendingDevices().size(), 2);
    // Approving one leaves the other waiting.
    store->approve(remoteDeviceIdForKey(keyA), {});
    // Hello and the pending approval are the first two messages; a third means the approval has
    // reached this phone.
    QTRY_VERIFY(a->received.size() >= 3);
    // Removes b's own greeting, so that an empty drain means the approval of a sent it nothing.
    b->received.clear();
    QCOMPARE(b->drain(), QStringList());
    QCOMPARE(store->status(remoteDeviceIdForKey(keyB)), RemoteAccessStore::Status::Pending);
}

void TestRemoteServer::dispatch_data()
{
    QTest::addColumn<bool>("approved");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reply");

    // The rows fix the order of the checks. Text that is not an object with a string type is
    // unrecognised for everyone. Then approval is checked, and only after that the type, so a
    // waiting phone gets the same refusal for a real type and for an invented one.
    const QString unknownNext = uR"({"message":"unknown type: Next","type":"error"})"_s;
    QTest::newRow("waiting: next") << false << uR"({"type":"next"})"_s << kRefusal;
    QTest::newRow("waiting: getState") << false << uR"({"type":"getState"})"_s << kRefusal;
    QTest::newRow("waiting: a type nobody knows") << false << uR"({"type":"Next"})"_s << kRefusal;
    QTest::newRow("waiting: not JSON") << false << u"{type: next"_s << kUnrecognised;
    QTest::newRow("waiting: an array") << false << u"[1,2]"_s << kUnrecognised;
    QTest::newRow("waiting: a number type") << false << uR"({"type":5})"_s << kUnrecognised;
    QTest::newRow("waiting: no type") << false << uR"({"cueID":"x"})"_s << kUnrecognised;
    QTest::newRow("approved: case matters") << true << uR"({"type":"Next"})"_s << unknownNext;
    QTest::newRow("approved: an array") << true << u"[1,2]"_s << kUnrecognised;
    QTest::newRow("approved: a number type") << true << uR"({"type":5})"_s << kUnrecognised;
    // A valid object followed by more text is rejected as a whole; the "next" at its start is not
    // carried out.
    QTest::newRow("approved: trailing garbage") << true << uR"({"type":"next"} x)"_s << kUnrecognised;
}

void TestRemoteServer::dispatch()
{
    QFETCH(bool, approved);
    QFETCH(QString, text);
    QFETCH(QString, reply);
    startServer();
    std::unique_ptr<Phone> phone;
    if (approved) {
        phone = approvedPhone();
    } else {
        phone = openPhone(url());
        waitGreeting(*phone, 2);
        // approvedPhone() has already drained its greeting. Here it has to be cleared by hand, or
        // the wait for exactly one message below would count it.
        phone->received.clear();
    }
    const QString liveBefore = enginetest::liveName(*engine);
    phone->send(text);
    QTRY_COMPARE(phone->received.size(), 1);
    QCOMPARE(phone->received.at(0), reply);
    // A refused or unreadable message must not have moved the show on.
    QCOMPARE(enginetest::liveName(*engine), liveBefore);
    // Needed before the drain: on several rows the reply is kUnrecognised itself, and drain()
    // would take it for the answer to its sentinel.
    phone->received.clear();
    QCOMPARE(phone->drain(), QStringList()); // one reply, and the connection stays open
    QVERIFY(!phone->disconnected);
}

void TestRemoteServer::dispatchWithoutSocket()
{
    const QString approved = remoteDeviceIdForKey(newRemoteDeviceKey());
    store->approve(approved, {});
    // The gate goes by the device id passed in and what the store says about it, so it can be
    // tested without a connection. An id the store has never seen is refused just like a waiting
    // one.
    QCOMPARE(server->dispatchText(u"unknown"_s, uR"({"type":"next"})"_s), QStringList{kRefusal});
    QCOMPARE(server->dispatchText(u"unknown"_s, u"\xff\xfe"_s), QStringList{kUnrecognised});
    QCOMPARE(server->dispatchText(approved, uR"({"type":"nope"})"_s),
             QStringList{uR"({"message":"unknown type: nope","type":"error"})"_s});
}

void TestRemoteServer::approvalCompletesTheGreetingOnBothSockets()
{
    AccountSession::instance().setSignedIn(u"ops@example.org"_s, u"token"_s);
    startServer();
    auto a = openPhone(url());
    const QString key = waitGreeting(*a, 2);
    // A second socket of the same device. Its key is known although still pending, so the approval
    // message it gets has no deviceKey.
    auto b = openPhone(url(), bearer(key));
    waitGreeting(*b, 2);
    QCOMPARE(b->received.value(1), uR"({"state":"pending","type":"approval"})"_s);
    a->received.clear();
    b->received.clear();

    store->approve(remoteDeviceIdForKey(key), {});
    // Approval continues the greeting where it stopped: the new state and then the rest, with no
    // second hello.
    const QStringList expected = QStringList{uR"({"state":"approved","type":"approval"})"_s} + greetingRest(base());
    QCOMPARE(a->drain(), expected);
    QCOMPARE(b->drain(), expected);
    server->broadcast({{"type"_L1, u"probe"_s}});
    QCOMPARE(a->drain(), QStringList{uR"({"type":"probe"})"_s});
    QCOMPARE(b->drain(), QStringList{uR"({"type":"probe"})"_s});
}

void TestRemoteServer::denyAndRevokeStopBroadcasts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("state");
    QTest::newRow("deny") << u"deny"_s << u"denied"_s;
    // Revoking removes the device from the lists, so the state sent is "unlisted" and not a word
    // for revoked.
    QTest::newRow("revoke") << u"revoke"_s << u"unlisted"_s;
}

void TestRemoteServer::denyAndRevokeStopBroadcasts()
{
    QFETCH(QString, action);
    QFETCH(QString, state);
    startServer();
    QString key;
    auto phone = approvedPhone(&key);
    auto other = approvedPhone();
    const QString id = remoteDeviceIdForKey(key);
    if (action == "deny"_L1)
        store->deny(id);
    else
        store->revoke(id);
    // The phone hears of its new state on the open connection, which is not closed.
    QCOMPARE(phone->drain(), QStringList{uR"({"state":"%1","type":"approval"})"_s.arg(state)});
    QCOMPARE(other->drain(), QStringList()); // its own status did not change

    server->broadcast({{"type"_L1, u"probe"_s}});
    QCOMPARE(phone->drain(), QStringList());
    QCOMPARE(other->drain(), QStringList{uR"({"type":"probe"})"_s});
    // Approval is looked up for each message and not remembered from the time of connecting, so a
    // phone that was approved a moment ago is refused now.
    phone->send(uR"({"type":"next"})"_s);
    QTRY_COMPARE(phone->received.size(), 1);
    QCOMPARE(phone->received.at(0), kRefusal);
    QVERIFY(!phone->disconnected);
}

void TestRemoteServer::leavingForgetsTheWaitingRequest()
{
    startServer();
    QSignalSpy counts(server.get(), &RemoteServer::clientCountChanged);
    auto a = openPhone(url());
    const QString key = waitGreeting(*a, 2);
    // Two sockets share one waiting device. The request has to last until the second of them has
    // gone.
    auto b = openPhone(url(), bearer(key));
    waitGreeting(*b, 2);
    const QString id = remoteDeviceIdForKey(key);

    a->socket->close();
    QTRY_COMPARE(server->clientCount(), 1);
    QCOMPARE(store->status(id), RemoteAccessStore::Status::Pending);
    b->socket->close();
    QTRY_COMPARE(server->clientCount(), 0);
    // Checked without waiting: by the time the count reaches 0, the request must already be
    // forgotten.
    QCOMPARE(store->status(id), RemoteAccessStore::Status::Unlisted);
    QList<int> seen;
    for (const QList<QVariant>& args : counts)
        seen.append(args.at(0).toInt());
    // The signal counts sockets, not devices, and is sent once for each change: up to 2 for one
    // device, then down again.
    QCOMPARE(seen, (QList<int>{1, 2, 1, 0}));
}

void TestRemoteServer::origin_data()
{
    QTest::addColumn<QByteArray>("host"); // %P stands for the server's port
    QTest::addColumn<QByteArray>("origin");
    QTest::addColumn<int>("status");
    // A request without an Origin is accepted whatever its Host says. With one, the Origin has to
    // be http, match the Host, use the server's own port and carry one of the server's own names
    // or addresses. 101 is the accepted upgrade, 403 the refusal.
    QTest::newRow("no origin") << QByteArray("127.0.0.1:%P") << QByteArray() << 101;
    QTest::newRow("no origin, any host") << QByteArray("evil.example") << QByteArray() << 101;
    QTest::newRow("same origin 127.0.0.1") << QByteArray("127.0.0.1:%P") << QByteArray("http://127.0.0.1:%P") << 101;
    // The differing capitals show that host names are compared without regard to case.
    QTest::newRow("same origin localhost") << QByteArray("localhost:%P") << QByteArray("http://LocalHost:%P") << 101;
    QTest::newRow("same origin, mDNS name") << QByteArray("ryx-windows.local:%P")
                                           << QByteArray("http://ryx-windows.local:%P") << 101;
    QTest::newRow("same origin [::1]") << QByteArray("[::1]:%P") << QByteArray("http://[::1]:%P") << 101;
    QTest::newRow("another site") << QByteArray("127.0.0.1:%P") << QByteArray("http://evil.example") << 403;
    // Origin and Host agree here, so comparing the two is not enough. The name itself has to be
    // one the server answers to.
    QTest::newRow("rebound name: Origin equals a foreign Host")
        << QByteArray("evil.example:%P") << QByteArray("http://evil.example:%P") << 403;
    // Again both headers agree, but port 1 is not the port the server listens on.
    QTest::newRow("same origin, other port") << QByteArray("127.0.0.1:1") << QByteArray("http://127.0.0.1:1") << 403;
    QTest::newRow("same origin, no port") << QByteArray("127.0.0.1") << QByteArray("http://127.0.0.1") << 403;
    QTest::newRow("https origin") << QByteArray("127.0.0.1:%P") << QByteArray("https://127.0.0.1:%P") << 403;
    QTest::newRow("opaque origin") << QByteArray("127.0.0.1:%P") << QByteArray("null") << 403;
    // An empty but non-null value, so the header is sent with nothing in it. The null QByteArray()
    // in the first rows means no header at all.
    QTest::newRow("empty origin") << QByteArray("127.0.0.1:%P") << QByteArray("") << 403;
}

void TestRemoteServer::origin()
{
    QFETCH(QByteArray, host);
    QFETCH(QByteArray, origin);
    QFETCH(int, status);
    startServer();
    const QByteArray port = QByteArray::number(server->serverPort());
    host.replace("%P", port);
    origin.replace("%P", port);
    QList<QByteArray> headers;
    // isNull() and not isEmpty(), or the "empty origin" row would send no header and turn into the
    // "no origin" case.
    if (!origin.isNull())
        headers.append("Origin: " + origin);
    RawPhone phone;
    // A raw socket is used because the test has to choose the Host header freely, whatever address
    // it really connects to.
    QCOMPARE(phone.handshake(QHostAddress::LocalHost, server->serverPort(), headers, host), status);
    if (status == 403) {
        // The server ends the connection after refusing it, and the phone appears neither in the
        // count nor among the waiting devices.
        QTRY_VERIFY(phone.socket.state() == QAbstractSocket::UnconnectedState);
        QCOMPARE(server->clientCount(), 0);
        QCOMPARE(store->pendingDevices().size(), 0);
    } else {
        QTRY_COMPARE(server->clientCount(), 1);
    }
}

void TestRemoteServer::socketLimits_data()
{
    QTest::addColumn<QStringList>("addresses"); // one phone each, in order
    QTest::addColumn<QStringList>("expected");

    QStringList sixtyFive;
    QStringList open64;
    // Eight addresses with eight phones each make 64, with no address above eight. The 65th comes
    // from a ninth address that has none yet, so only the limit on the total can refuse it.
    for (int a = 1; a <= 8; ++a) {
        for (int i = 0; i < 8; ++i) {
            sixtyFive.append(u"127.0.0.%1"_s.arg(a));
            open64.append(u"open"_s);
        }
    }
    QTest::newRow("65th socket") << (sixtyFive + QStringList{u"127.0.0.9"_s}) << (open64 + QStringList{u"failed"_s});
    QStringList nine(9, u"127.0.0.1"_s);
    QStringList eightOpen(8, u"open"_s);
    QTest::newRow("9th from one address, another address still connects")
        << (nine + QStringList{u"127.0.0.2"_s}) << (eightOpen + QStringList{u"failed"_s, u"open"_s});
}

void TestRemoteServer::socketLimits()
{
    QFETCH(QStringList, addresses);
    QFETCH(QStringList, expected);
    KELVANE_REQUIRE_PYTHON_PHONES();
    store->setAutoApprove(true); // nobody waits, so only the socket limits count
    startServer();
    QJsonArray phones;
    for (const QString& address : addresses)
        phones.append(phoneFrom(address));
    const PhonesRun run = runPhones(server->serverPort(), {{"phones"_L1, phones}, {"hold"_L1, 0.2}});
    QCOMPARE(outcomes(run), expected);
    QTRY_COMPARE(server->clientCount(), 0);
}

void TestRemoteServer::waitingLimits()
{
    KELVANE_REQUIRE_PYTHON_PHONES();
    startServer();
    const QString key = newRemoteDeviceKey();
    store->approve(remoteDeviceIdForKey(key), {});
    QJsonArray phones;
    QStringList expected;
    for (const QString& address : {u"127.0.0.1"_s, u"127.0.0.1"_s, u"127.0.0.1"_s, u"127.0.0.2"_s, u"127.0.0.2"_s,
                                   u"127.0.0.3"_s, u"127.0.0.3"_s, u"127.0.0.4"_s, u"127.0.0.4"_s, u"127.0.0.5"_s})
        phones.append(phoneFrom(address));
    expected << u"open"_s << u"open"_s << u"closed 1013"_s; // two wait from 127.0.0.1 already
    for (int i = 0; i < 6; ++i)
        expected << u"open"_s;
    expected << u"closed 1013"_s; // eight wait
    // A known phone is no new device: it still comes in.
    phones.append(phoneFrom(u"127.0.0.5"_s, key));
    expected << u"open"_s;
    QSignalSpy counts(server.get(), &RemoteServer::clientCountChanged);
    const PhonesRun run = runPhones(server->serverPort(), {{"phones"_L1, phones}, {"hold"_L1, 0.2}});
    QCOMPARE(outcomes(run), expected);
    // Index 10 is the eleventh phone, the one with the key. Its second message shows that it came
    // in as an approved device and not as one more waiting.
    QCOMPARE(run.phones.value(10).value("messages"_L1).toArray().at(1).toString(),
             uR"({"state":"approved","type":"approval"})"_s);
    int most = 0;
    for (const QList<QVariant>& args : counts)
        most = std::max(most, args.at(0).toInt());
    // Eight waiting phones and the known one make nine. A refused phone counted even briefly could
    // push the peak above that.
    QCOMPARE(most, 9); // the refused ones were never registered
    QTRY_COMPARE(server->clientCount(), 0);
    // The waiting phones have left, and their requests went with them.
    QCOMPARE(store->pendingDevices().size(), 0);
}

void TestRemoteServer::messageSize_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("frameSize"); // 0: the whole message in one frame
    QTest::addColumn<int>("closeCode"); // -1: stays open
    // The limit lies somewhere between 200 and 300 KiB. 1009 is the WebSocket code for a message
    // that is too big.
    QTest::newRow("300 KiB in one frame") << 300 * 1024 << 0 << 1009;
    // Each frame is well under the limit and only the sum of the five is over it, so this row
    // shows that the limit applies to the whole message.
    QTest::newRow("300 KiB in 64 KiB frames") << 300 * 1024 << 64 * 1024 << 1009;
    QTest::newRow("200 KiB") << 200 * 1024 << 0 << -1;
}

void TestRemoteServer::messageSize()
{
    QFETCH(int, bytes);
    QFETCH(int, frameSize);
    QFETCH(int, closeCode);
    startServer();
    auto phone = openPhone(url(), {}, {}, frameSize);
    waitGreeting(*phone, 2);
    phone->received.clear();
    const QString prefix = uR"({"type":"getState","pad":")"_s;
    // Makes the text exactly `bytes` long. For 300 KiB that is 307200: a prefix of 26 characters,
    // 307172 of padding and 2 to close. All are ASCII, so characters and bytes are the same
    // number.
    phone->send(prefix + QString(bytes - prefix.size() - 2, u'a') + uR"("})"_s);
    if (closeCode < 0) {
        // The phone is still waiting, so the refusal shows that the message was read in full and
        // reached the approval gate.
        QTRY_COMPARE(phone->received, QStringList{kRefusal});
        QVERIFY(!phone->disconnected);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(phone->disconnected, 10000);
        QCOMPARE(phone->closeCode, closeCode);
        // A message over the limit gets no reply, just the close.
        QCOMPARE(phone->received, QStringList());
        QTRY_COMPARE(server->clientCount(), 0);
    }
}

void TestRemoteServer::messageRate()
{
    startServer();
    auto calm = openPhone(url());
    auto busy = openPhone(url());
    waitGreeting(*calm, 2);
    waitGreeting(*busy, 2);
    calm->received.clear();
    busy->received.clear();
    // Both bursts are sent without giving the event loop a turn, so the server meets them close
    // together. 40 messages have to pass and 60 have to be too many.
    for (int i = 0; i < 40; ++i)
        calm->send(uR"({"type":"getState"})"_s);
    for (int i = 0; i < 60; ++i)
        busy->send(uR"({"type":"getState"})"_s);
    QTRY_VERIFY(busy->disconnected);
    // 1008 is the WebSocket code for a policy violation.
    QCOMPARE(busy->closeCode, 1008);
    // Messages after the limit get no answer, so there are fewer replies than the 60 messages
    // sent.
    QVERIFY(busy->received.size() <= 50);
    // The limit counts for each phone on its own: the calm one gets all 40 replies although the
    // busy one was cut off beside it.
    QTRY_COMPARE(calm->received.size(), 40);
    QVERIFY(!calm->disconnected);
}

void TestRemoteServer::silentPhones_data()
{
    QTest::addColumn<bool>("trickle");
    QTest::newRow("silent") << false;
    QTest::newRow("a frame trickled in byte by byte") << true;
}

void TestRemoteServer::silentPhones()
{
    QFETCH(bool, trickle);
    RemoteServerLimits limits;
    // Several pings fit into one silence period, so an answering phone has more than one chance to
    // show that it is there.
    limits.pingIntervalMs = 100;
    limits.silenceTimeoutMs = 600;
    startServer(limits);
    auto answering = openPhone(url()); // QWebSocket answers every ping
    waitGreeting(*answering, 2);
    RawPhone raw;
    QCOMPARE(raw.handshake(QHostAddress::LocalHost, server->serverPort(), {}), 101);
    QTRY_COMPARE(server->clientCount(), 2);

    QTimer trickler;
    // A text frame of 1000 bytes has an 8-byte header, 1008 bytes in all. At one byte every 20 ms
    // it needs about 20 seconds, so it cannot be complete within the 5 seconds allowed below.
    // Bytes of an unfinished frame must not count as a sign of life.
    QByteArray frame = clientFrame(0x1, QByteArray(1000, 'a'));
    connect(&trickler, &QTimer::timeout, &trickler, [&] {
        if (!frame.isEmpty() && raw.socket.state() == QAbstractSocket::ConnectedState)
            raw.socket.write(frame.left(1));
        frame.remove(0, 1);
    });
    if (trickle)
        trickler.start(20);
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(server->clientCount() == 1, 5000);
    // Somewhat less than the 600 ms timeout, because the silence began at the handshake, before
    // this clock was started.
    QVERIFY(clock.elapsed() >= 500);
    // The close frame itself: a trickling client's next byte can meet the closed socket and
    // draw a reset that discards it, so only the silent one is asked.
    if (!trickle)
        QTRY_VERIFY_WITH_TIMEOUT(raw.closeCodes().contains(1001), 5000);
    // Fills up to four silence periods counted from the clock's start: with 700 ms gone it waits
    // another 1700. If more than 2400 have passed it does not wait.
    QTest::qWait(std::max(0, 4 * limits.silenceTimeoutMs - int(clock.elapsed())));
    QVERIFY(!answering->disconnected); // several silence periods later, still there
    QCOMPARE(server->clientCount(), 1);
}

void TestRemoteServer::phoneThatNeverReads()
{
    RemoteServerLimits limits;
    // Set low so that a few messages are enough once the system's own socket buffers are full.
    limits.maxUnsentBytes = 256 * 1024;
    // Broadcasts go to approved phones, so the phone that does not read has to be approved to be
    // sent anything.
    store->setAutoApprove(true);
    startServer(limits);
    auto reader = openPhone(url());
    waitGreeting(*reader, 2);
    RawPhone stuck;
    // A small read buffer keeps Qt from taking the data off the connection. What the phone leaves
    // unread then backs up until it waits in the server as unsent bytes.
    stuck.socket.setReadBufferSize(4096);
    QCOMPARE(stuck.handshake(QHostAddress::LocalHost, server->serverPort(), {}, {}, false), 101);
    QTRY_COMPARE(server->clientCount(), 2);

    const QJsonObject big{{"type"_L1, u"probe"_s}, {"pad"_L1, QString(64 * 1024, u'x')}};
    int sent = 0;
    // Stops as soon as a phone is dropped. 400 messages of 64 KiB are about 25 MiB, a ceiling that
    // keeps the loop from running on if the limit does not work.
    for (; sent < 400 && server->clientCount() == 2; ++sent) {
        server->broadcast(big);
        // Gives the reading phone time to take each message, so that its own backlog stays under
        // the limit.
        QTest::qWait(2);
    }
    QTRY_COMPARE(server->clientCount(), 1);
    // The drop has to come during the loop, from the limit on unsent bytes, and not some time
    // after the last broadcast.
    QVERIFY(sent < 400);
    QVERIFY(!reader->disconnected);
}

void TestRemoteServer::pythonPhonesGreeting()
{
    KELVANE_REQUIRE_PYTHON_PHONES();
    startServer();
    const QString key = newRemoteDeviceKey();
    store->approve(remoteDeviceIdForKey(key), {});
    const QStringList rest = greetingRest(base());
    QJsonObject waiting = phoneFrom(u"127.0.0.1"_s);
    waiting.insert("send"_L1, QJsonArray{uR"({"type":"next"})"_s, uR"({"type":"getState"})"_s});
    QJsonObject approved = phoneFrom(u"127.0.0.3"_s, key);
    // Hello and the approval come on top of the rest, the same number of messages as compared at
    // the end.
    approved.insert("expect"_L1, int(rest.size()) + 2);
    const PhonesRun run = runPhones(server->serverPort(), {{"phones"_L1, QJsonArray{waiting, approved}}});
    QCOMPARE(outcomes(run), (QStringList{u"open"_s, u"open"_s}));

    const QJsonArray first = run.phones.at(0).value("messages"_L1).toArray();
    // Two messages of greeting and one refusal for each of the two messages sent.
    QCOMPARE(first.size(), 4);
    QCOMPARE(first.at(0).toString(), helloText(base()));
    const QString issued = parsed(first.at(1).toString()).value("deviceKey"_L1).toString();
    QCOMPARE(first.at(1).toString(), uR"({"deviceKey":"%1","state":"pending","type":"approval"})"_s.arg(issued));
    QCOMPARE(first.at(2).toString(), kRefusal);
    QCOMPARE(first.at(3).toString(), kRefusal);

    QStringList second;
    for (const QJsonValue& value : run.phones.at(1).value("messages"_L1).toArray())
        second.append(value.toString());
    // A client from another library sees the same texts in the same order as the in-process phone
    // in greetingOfAnApprovedPhone().
    QCOMPARE(second, (QStringList{helloText(base()), uR"({"state":"approved","type":"approval"})"_s} + rest));
}

void TestRemoteServer::deviceIdentifier()
{
    // The form of a version 4 UUID in capitals: a 4 opens the third group, and 8, 9, A or B the
    // fourth.
    const QRegularExpression uuid(u"^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$"_s);
    const QString a = deviceIdForMachineId("0123456789abcdef0123456789abcdef");
    QVERIFY2(uuid.match(a).hasMatch(), qPrintable(a));
    QCOMPARE(deviceIdForMachineId("0123456789abcdef0123456789abcdef"), a);
    // One changed digit at the end of the input is enough to give another identifier.
    QVERIFY(deviceIdForMachineId("0123456789abcdef0123456789abcdee") != a);
    // The identifier must not show the machine id it was made from.
    QVERIFY(!a.contains(u"0123456789"_s, Qt::CaseInsensitive));
    // Empty input gives an empty string and not an identifier that all such machines would share.
    QCOMPARE(deviceIdForMachineId({}), QString());

    const QString id = deviceId();
    QVERIFY2(uuid.match(id).hasMatch() || QSysInfo::machineUniqueId().isEmpty(), qPrintable(id));
    QCOMPARE(deviceId(), id); // stable
    const QByteArray machine = QSysInfo::machineUniqueId();
    if (!machine.isEmpty()) {
        QCOMPARE(id, deviceIdForMachineId(machine));
        // Hello goes to phones that are not yet approved and carries the identifier, so the
        // machine's own id must not appear anywhere in it.
        QVERIFY(!helloText(u"http://x"_s).contains(QString::fromLatin1(machine), Qt::CaseInsensitive));
    } else {
        // Without a machine id the identifier is kept in the settings, which is what makes it the
        // same the next time.
        QCOMPARE(QSettings().value(u"ryx.device.id"_s).toString(), id);
    }
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it;
// without that the test's slots could not be found or linked.
QTEST_MAIN(TestRemoteServer)
#include "tst_remoteserver.moc"
