// The switcher session against a fake switcher on a loopback port: the hello, the session
// id from the first reply, acknowledgements, program-input cuts, time-out and socket
// errors; and the director's settings, cuts on live changes and its single warning.
#include "engine/KelvaneEngine.h"
#include "output/atem/AtemClient.h"
#include "output/atem/AtemDirector.h"
#include "AtemTestSupport.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

using namespace Qt::StringLiterals;
using namespace ryx;

using namespace atemtest;

namespace {

// The acknowledgement expected from the client: 12 bytes, the length repeated in byte 1, then the
// session and the acknowledged packet id, high byte first. For 0x8001 and 0x1234 it reads 80 0C 80
// 01 12 34, followed by six zeros.
QByteArray ack(quint16 session, quint16 packetId)
{
    QByteArray bytes(12, '\0');
    bytes[0] = char(0x80);
    bytes[1] = 0x0C;
    bytes[2] = char(session >> 8);
    bytes[3] = char(session & 0xFF);
    bytes[4] = char(packetId >> 8);
    bytes[5] = char(packetId & 0xFF);
    return bytes;
}

// Resident memory of this process, or -1 where /proc does not offer it, which fails the flood
// test's check that the first reading is positive.
qint64 residentKiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Taken in one read, because files under /proc report a size of 0 and cannot be measured
    // beforehand. The number is the first word after the label.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The first argument of each recorded signal, in order, so a test can compare the whole path of
// states: 0 Disconnected, 1 Connecting, 2 Connected, 3 SocketError.
QList<int> statuses(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& args : spy)
        values.append(args.at(0).toInt());
    return values;
}

// The one socket below the owner at any depth, or null when there is none or more than one.
QUdpSocket* currentSocket(QObject* owner)
{
    // A socket released with deleteLater stays a child until its deletion event runs, so pending
    // deletions are carried out before counting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QUdpSocket*> sockets = owner->findChildren<QUdpSocket*>();
    return sockets.size() == 1 ? sockets.first() : nullptr;
}

const QString kWarning = u"\u201COpening Song\u201D asked the switcher to cut, but the ATEM is not connected."_s;

} // namespace

// Qt Test runs the private slots in order. A slot ending in _data supplies the rows for the test
// it is named after, and init runs again before each row.
class AtemTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void helloThenCuts();
    void replies_data();
    void replies();
    void silentSwitcherTimesOut();
    void closedPortIsAnError();
    void floodLeavesMemoryFlat();

    void directorCutsOnLiveChange();
    void directorWarnsOnce();
    void directorSettings_data();
    void directorSettings();
    void everyReloadStartsANewSession();
};

// These names decide which store a default QSettings opens, so they are set before init or any
// test touches the settings.
void AtemTest::initTestCase()
{
    QCoreApplication::setOrganizationName(u"Morvath"_s);
    QCoreApplication::setApplicationName(u"Kelvane"_s);
}

// Starts each test and each row from empty settings, so a host or port written by one cannot reach
// the next.
void AtemTest::init()
{
    QSettings().clear();
}

void AtemTest::helloThenCuts()
{
    FakeSwitcher fake;
    QVERIFY(fake.isBound());
    AtemClient client;
    QSignalSpy spy(&client, &AtemClient::statusChanged);
    QVERIFY(!client.cutToInput(3)); // not connected: nothing sent
    client.connectTo(u"127.0.0.1"_s, fake.port());
    QCOMPARE(fake.next(), kHello);
    QCOMPARE(client.status(), int(AtemClient::Connecting));
    QVERIFY(!client.cutToInput(3));

    // A full header with a nonzero session id is all the client needs to count as connected.
    fake.send(header(0x10, 0x8001, 0));
    QTRY_COMPARE(client.status(), int(AtemClient::Connected));
    QCOMPARE(statuses(spy), (QList<int>{1, 2}));

    QVERIFY(client.cutToInput(3));
    // Bytes 2 and 3 carry the session, bytes 10 and 11 the packet id, which starts at 1, and the
    // last two bytes the input.
    QCOMPARE(fake.next(), hex("08 18 80 01 00 00 00 00 00 00 00 01 00 0C 00 00 43 50 67 49 00 00 00 03"));
    // 0x10005 keeps 0x0005, so the cut goes to input 5, and the packet id moves on to 2.
    QVERIFY(client.cutToInput(0x10005)); // the input's low 16 bits
    QCOMPARE(fake.next(), hex("08 18 80 01 00 00 00 00 00 00 00 02 00 0C 00 00 43 50 67 49 00 00 00 05"));
    // Nothing else arrived, so the cuts refused earlier were not stored and sent after connecting.
    QVERIFY(fake.take().isEmpty());

    client.close();
    QCOMPARE(statuses(spy), (QList<int>{1, 2, 0}));
    QVERIFY(!client.cutToInput(3));
    client.close(); // already closed: no second signal
    QCOMPARE(spy.size(), 3);
}

// Each row lists the datagrams sent in order, the session the client should hold afterwards (0 for
// none) and the acknowledgements it should send.
void AtemTest::replies_data()
{
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<int>("session");
    QTest::addColumn<QList<QByteArray>>("acks");

    QTest::newRow("session from the first reply") << QList<QByteArray>{header(0x10, 0x8001, 0)} << 0x8001
                                                  << QList<QByteArray>{};
    QTest::newRow("empty datagram") << QList<QByteArray>{QByteArray()} << 0 << QList<QByteArray>{};
    // 11 bytes is one short of a header, so the session id inside must not be taken.
    QTest::newRow("shorter than a header") << QList<QByteArray>{header(0x10, 0x8001, 0, 11)} << 0
                                           << QList<QByteArray>{};
    QTest::newRow("session 0") << QList<QByteArray>{header(0x10, 0, 0)} << 0 << QList<QByteArray>{};
    // The short datagram does not use up the first reply: the session comes from the next complete
    // one.
    QTest::newRow("short, then a session")
        << QList<QByteArray>{header(0x10, 0x8001, 0, 4), header(0x10, 0x8002, 0)} << 0x8002 << QList<QByteArray>{};
    QTest::newRow("a later id changes nothing")
        << QList<QByteArray>{header(0x10, 0x8001, 0), header(0x10, 0x9002, 0)} << 0x8001 << QList<QByteArray>{};
    // Bit 0x08 asks for an acknowledgement, and the reply that sets the session can ask for one as
    // well.
    QTest::newRow("flagged first reply") << QList<QByteArray>{header(0x08, 0x8001, 7)} << 0x8001
                                         << QList<QByteArray>{ack(0x8001, 7)};
    // 0x18 | 0x03 is 0x1B, which still has bit 0x08 set. The 40-byte datagram gets the same
    // 12-byte answer as a bare header.
    QTest::newRow("flagged among other flags, longer")
        << QList<QByteArray>{header(0x10, 0x8001, 0), header(0x18 | 0x03, 0x8001, 0x1234, 40)} << 0x8001
        << QList<QByteArray>{ack(0x8001, 0x1234)};
    // The acknowledgement names the client's own session, 0x8001, not the 0x9002 of the datagram
    // it answers.
    QTest::newRow("flagged, other session") << QList<QByteArray>{header(0x10, 0x8001, 0), header(0x08, 0x9002, 5)}
                                            << 0x8001 << QList<QByteArray>{ack(0x8001, 5)};
    // Acknowledged although no session exists yet; the client sends session 0 and stays
    // Connecting.
    QTest::newRow("flagged, session 0") << QList<QByteArray>{header(0x08, 0, 9)} << 0
                                        << QList<QByteArray>{ack(0, 9)};
    QTest::newRow("flagged but short") << QList<QByteArray>{header(0x08, 0x8001, 0, 10)} << 0
                                       << QList<QByteArray>{};
    // 0x80 | 0x10 is 0x90, without bit 0x08, so the session is taken but nothing is sent back.
    QTest::newRow("unflagged") << QList<QByteArray>{header(0x80 | 0x10, 0x8001, 3)} << 0x8001
                               << QList<QByteArray>{};
}

// After the replies, a flagged datagram without a session id marks the end: its
// acknowledgement comes after all others and carries the session the client holds.
void AtemTest::replies()
{
    QFETCH(QList<QByteArray>, replies);
    QFETCH(int, session);
    QFETCH(QList<QByteArray>, acks);

    FakeSwitcher fake;
    QVERIFY(fake.isBound());
    AtemClient client;
    client.connectTo(u"127.0.0.1"_s, fake.port());
    QCOMPARE(fake.next(), kHello);
    for (const QByteArray& reply : std::as_const(replies))
        fake.send(reply);
    fake.send(header(0x08, 0, 0xFFFF));

    // The marker's acknowledgement is expected last, with the session in it. For a row without a
    // session that is ack(0, 0xFFFF).
    acks.append(ack(quint16(session), 0xFFFF));
    // Waiting for the full number first lets the comparison below cover content and order in one
    // go.
    QVERIFY(fake.waitFor(acks.size()));
    QCOMPARE(fake.take(), acks);
    QCOMPARE(client.status(), session ? int(AtemClient::Connected) : int(AtemClient::Connecting));
    if (session) {
        QVERIFY(client.cutToInput(1));
        const QByteArray cut = fake.next();
        QCOMPARE(cut.size(), 24);
        // The quint8 casts keep a byte such as 0x80 from being sign-extended where char is signed,
        // which would spoil the combined value.
        QCOMPARE(quint16((quint8(cut[2]) << 8) | quint8(cut[3])), quint16(session));
    }
}

void AtemTest::silentSwitcherTimesOut()
{
    FakeSwitcher fake;
    QVERIFY(fake.isBound());
    AtemClient client;
    QSignalSpy spy(&client, &AtemClient::statusChanged);
    client.connectTo(u"127.0.0.1"_s, fake.port());
    QCOMPARE(fake.next(), kHello);
    // Halfway through the time-out the client must still be waiting, so a timer that fires early
    // is caught.
    QTest::qWait(AtemClient::kReplyTimeoutMs / 2);
    QCOMPARE(client.status(), int(AtemClient::Connecting));
    // Allows four times the time-out, so a slow machine does not fail the test.
    QTRY_COMPARE_WITH_TIMEOUT(client.status(), int(AtemClient::SocketError), 4 * AtemClient::kReplyTimeoutMs);
    QCOMPARE(statuses(spy), (QList<int>{1, 3}));
    QVERIFY(!client.cutToInput(3));

    // A late answer connects the session it answers; a new one starts from the beginning.
    fake.send(header(0x10, 0x8001, 0));
    QTRY_COMPARE(client.status(), int(AtemClient::Connected));
    // No second hello was sent, neither when the time-out struck nor when the late answer came.
    QVERIFY(fake.take().isEmpty());
    client.connectTo(u"127.0.0.1"_s, fake.port());
    // Compared right after connectTo, without running the event loop: a connected client reports
    // Disconnected and then Connecting within the call.
    QCOMPARE(statuses(spy), (QList<int>{1, 3, 2, 0, 1}));
    QCOMPARE(fake.next(), kHello);
}

// The refused port ends in the same SocketError state as a silent switcher, and cuts are turned
// down there too.
void AtemTest::closedPortIsAnError()
{
    const quint16 port = closedPort();
    QVERIFY(port != 0);
    AtemClient client;
    client.connectTo(u"127.0.0.1"_s, port);
    QTRY_COMPARE(client.status(), int(AtemClient::SocketError));
    QVERIFY(!client.cutToInput(3));
}

// A switcher streaming datagrams that all ask to be acknowledged: the client reads each
// into one buffer and answers it at once, so nothing piles up, and it still cuts afterwards.
void AtemTest::floodLeavesMemoryFlat()
{
    // 50000 datagrams of 2048 bytes are 102400000 bytes, about three times the 32 MiB of growth
    // allowed below.
    constexpr int kDatagrams = 50000;
    constexpr int kBatch = 100;
    constexpr int kSize = 2048;

    FakeSwitcher fake;
    QVERIFY(fake.isBound());
    AtemClient client;
    client.connectTo(u"127.0.0.1"_s, fake.port());
    QCOMPARE(fake.next(), kHello);
    fake.send(header(0x10, 0x8001, 0));
    QTRY_COMPARE(client.status(), int(AtemClient::Connected));

    QByteArray datagram = header(0x08, 0x8001, 0, kSize);
    // Measured once connected, so memory taken by the set-up does not count as growth.
    const qint64 before = residentKiB();
    QVERIFY(before > 0);
    for (int sent = 0; sent < kDatagrams; sent += kBatch) {
        for (int i = 0; i < kBatch; ++i) {
            // Ids run up to 49999 and fit in 16 bits, so each datagram has its own. They are
            // patched into bytes 10 and 11, high byte first, to reuse one buffer.
            const int id = sent + i;
            datagram[10] = char((id >> 8) & 0xFF);
            datagram[11] = char(id & 0xFF);
            fake.send(datagram.constData(), datagram.size());
        }
        // Client and fake share this thread, so the client reads only when events are processed.
        // Doing so after each 100 datagrams keeps the unread backlog near 200 KB.
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    const qint64 grown = residentKiB() - before;
    // Holding on to the datagrams would take about 100 MB.
    QVERIFY2(grown < 32 * 1024, qPrintable(u"resident memory grew by %1 KiB"_s.arg(grown)));

    // Gives the last acknowledgements time to arrive. Their number is not checked, because UDP may
    // drop datagrams under such a load.
    QTest::qWait(50);
    const QList<QByteArray> acks = fake.take();
    QVERIFY(!acks.isEmpty());
    for (const QByteArray& a : acks)
        QCOMPARE(a.left(4), hex("80 0C 80 01"));
    QCOMPARE(client.status(), int(AtemClient::Connected));
    QVERIFY(client.cutToInput(3));
    // The packet id is still 1: acknowledgements do not use up the numbers given to cuts.
    QCOMPARE(fake.next(), hex("08 18 80 01 00 00 00 00 00 00 00 01 00 0C 00 00 43 50 67 49 00 00 00 03"));
}

void AtemTest::directorCutsOnLiveChange()
{
    FakeSwitcher fake;
    QVERIFY(fake.isBound());
    // Written before the director is made, because it connects from the stored settings on
    // construction; the hello below comes without any reload.
    writeSettings(true, u"127.0.0.1"_s, fake.port());
    KelvaneEngine engine;
    Cue plain;
    plain.title = u"Welcome"_s;
    engine.runningOrder = {switcherCue(u"Opening Song"_s, 3), plain, switcherCue(u"Macro Only"_s, 0, 5),
                           switcherCue(u"Sermon"_s, 4)};
    AtemDirector director(&engine);
    QSignalSpy warnings(&director, &AtemDirector::warning);
    QCOMPARE(fake.next(), kHello);
    fake.send(header(0x10, 0x8001, 0));
    AtemClient* client = director.findChild<AtemClient*>();
    QVERIFY(client);
    QTRY_COMPARE(client->status(), int(AtemClient::Connected));

    engine.goLiveAt(0, 0);
    QCOMPARE(fake.next(), hex("08 18 80 01 00 00 00 00 00 00 00 01 00 0C 00 00 43 50 67 49 00 00 00 03"));
    engine.goLiveAt(1, 0); // no trigger
    engine.goLiveAt(2, 0); // macro only: nothing is sent
    // The cut that follows carries packet id 2, so the two cues before it took no number.
    engine.goLiveAt(3, 0);
    QCOMPARE(fake.next(), hex("08 18 80 01 00 00 00 00 00 00 00 02 00 0C 00 00 43 50 67 49 00 00 00 04"));
    QVERIFY(fake.take().isEmpty());
    QCOMPARE(warnings.size(), 0);
}

void AtemTest::directorWarnsOnce()
{
    FakeSwitcher fake;
    QVERIFY(fake.isBound());
    // The fake is bound but does not answer in this test, so the client runs into its time-out.
    writeSettings(true, u"127.0.0.1"_s, fake.port());
    KelvaneEngine engine;
    engine.runningOrder = {switcherCue(u"Opening Song"_s, 3), switcherCue(u"Sermon"_s, 4),
                           switcherCue(u"Macro Only"_s, 0, 5)};
    AtemDirector director(&engine);
    QSignalSpy warnings(&director, &AtemDirector::warning);
    AtemClient* client = director.findChild<AtemClient*>();
    QVERIFY(client);
    QTRY_COMPARE_WITH_TIMEOUT(client->status(), int(AtemClient::SocketError), 4 * AtemClient::kReplyTimeoutMs);

    engine.goLiveAt(0, 0);
    engine.goLiveAt(1, 0);
    engine.goLiveAt(2, 0);
    // Three cues went live while disconnected, and the first alone produced a warning.
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.at(0).at(0).toString(), kWarning);

    // A reload that connects clears the flag; a macro-only cue warns like any other while
    // the switcher has not answered.
    director.reloadSettings();
    QCOMPARE(client->status(), int(AtemClient::Connecting));
    // The macro-only cue goes first this time, so its title must appear in the warning, and the
    // cue after it stays silent.
    engine.goLiveAt(2, 0);
    engine.goLiveAt(0, 0);
    QCOMPARE(warnings.size(), 2);
    QCOMPARE(warnings.at(1).at(0).toString(),
             u"\u201CMacro Only\u201D asked the switcher to cut, but the ATEM is not connected."_s);

    // Switched off: no client to cut with, and no warning either.
    writeSettings(false, u"127.0.0.1"_s, fake.port());
    director.reloadSettings();
    QCOMPARE(client->status(), int(AtemClient::Disconnected));
    engine.goLiveAt(1, 0);
    QCOMPARE(warnings.size(), 2);
    // One hello from the construction and one from the first reload; the reload that switched the
    // output off sent none.
    QCOMPARE(fake.take(), (QList<QByteArray>{kHello, kHello})); // never a cut
}

// An invalid QVariant leaves the key out of the settings altogether, which is a different case
// from a blank or zero value.
void AtemTest::directorSettings_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QVariant>("host");
    QTest::addColumn<QVariant>("port");
    QTest::addColumn<QString>("peer"); // empty: the client is closed
    QTest::addColumn<int>("peerPort");

    QTest::newRow("port 0 means the default") << true << QVariant(u"127.0.0.1"_s) << QVariant(0)
                                              << u"127.0.0.1"_s << 9910;
    QTest::newRow("no port") << true << QVariant(u"127.0.0.1"_s) << QVariant() << u"127.0.0.1"_s << 9910;
    // 65536 + 9911 is 75447, whose low 16 bits are 9911.
    QTest::newRow("port modulo 65536") << true << QVariant(u"127.0.0.1"_s) << QVariant(65536 + 9911)
                                       << u"127.0.0.1"_s << 9911;
    QTest::newRow("port as text, host trimmed") << true << QVariant(u" 127.0.0.2\t"_s) << QVariant(u"9912"_s)
                                                << u"127.0.0.2"_s << 9912;
    QTest::newRow("blank host") << true << QVariant(u"  "_s) << QVariant(9910) << QString() << 0;
    QTest::newRow("no host") << true << QVariant() << QVariant(9910) << QString() << 0;
    QTest::newRow("switched off") << false << QVariant(u"127.0.0.1"_s) << QVariant(9910) << QString() << 0;
}

// Each row reloads a director whose client was connected to another port.
void AtemTest::directorSettings()
{
    QFETCH(bool, enabled);
    QFETCH(QVariant, host);
    QFETCH(QVariant, port);
    QFETCH(QString, peer);
    QFETCH(int, peerPort);

    const quint16 unused = closedPort();
    writeSettings(true, u"127.0.0.1"_s, unused);
    KelvaneEngine engine;
    AtemDirector director(&engine);
    AtemClient* client = director.findChild<AtemClient*>();
    QVERIFY(client);
    QUdpSocket* socket = currentSocket(&director);
    QVERIFY(socket);
    QCOMPARE(socket->peerPort(), unused);

    // Removes what the set-up wrote, so rows without a host or port really test a missing key.
    QSettings().remove(u"atemHost"_s);
    QSettings().remove(u"atemPort"_s);
    QSettings().setValue(u"atemEnabled"_s, enabled);
    if (host.isValid())
        QSettings().setValue(u"atemHost"_s, host);
    if (port.isValid())
        QSettings().setValue(u"atemPort"_s, port);
    // Attached after the first connection, so it records just the signals of the reload.
    QSignalSpy spy(client, &AtemClient::statusChanged);
    director.reloadSettings();
    QCOMPARE(director.findChild<AtemClient*>(), client); // kept for the director's life
    socket = currentSocket(&director);
    if (peer.isEmpty()) {
        // The old socket must be gone, not merely unused, and closing must report a single change.
        QVERIFY(!socket);
        QCOMPARE(client->status(), int(AtemClient::Disconnected));
        QCOMPARE(spy.size(), 1);
        return;
    }
    QVERIFY(socket);
    QCOMPARE(socket->peerAddress(), QHostAddress(peer));
    QCOMPARE(socket->peerPort(), quint16(peerPort));
}

void AtemTest::everyReloadStartsANewSession()
{
    FakeSwitcher fake;
    QVERIFY(fake.isBound());
    writeSettings(true, u"127.0.0.1"_s, fake.port());
    KelvaneEngine engine;
    engine.runningOrder = {switcherCue(u"Opening Song"_s, 3)};
    AtemDirector director(&engine);
    AtemClient* client = director.findChild<AtemClient*>();
    QVERIFY(client);

    // The second round's hello comes from the reload at the end of the first, and its different
    // session id shows that the old one was dropped.
    for (const quint16 session : {quint16(0x8001), quint16(0x8002)}) {
        QCOMPARE(fake.next(), kHello);
        fake.send(header(0x10, session, 0));
        QTRY_COMPARE(client->status(), int(AtemClient::Connected));
        // Going live twice on the same cue must cut twice.
        engine.goLiveAt(0, 0);
        engine.goLiveAt(0, 0);
        // Packet ids begin at 1 again in each session.
        for (const quint16 packetId : {quint16(1), quint16(2)}) {
            const QByteArray cut = fake.next();
            QCOMPARE(cut.size(), 24);
            QCOMPARE(cut.mid(2, 2), QByteArray::fromHex(QByteArray::number(session, 16)));
            // Padded to four digits because fromHex turns two digits into one byte: 1 becomes
            // "0001" and then 00 01, matching the two bytes compared.
            QCOMPARE(cut.mid(10, 2), QByteArray::fromHex(QByteArray::number(packetId, 16).rightJustified(4, '0')));
        }
        director.reloadSettings(); // same settings: still a new session
        QCOMPARE(client->status(), int(AtemClient::Connecting));
    }
}

// Sockets and timers need an event loop but no display, so a core application is enough.
QTEST_GUILESS_MAIN(AtemTest)
#include "tst_atem.moc"
