// The mDNS responder: the answer packet against a fixture, which datagrams it parses and
// answers, its pace (one packet a second at most, announcements on a timer), silence on
// stop, the fallback port, and a real browser finding it on the multicast group.
#include "common/IsolatedNetwork.h"
#include "remote/MdnsMessage.h"
#include "remote/MdnsResponder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Plain ASCII, 17 bytes long, so it fits a DNS label uncut. It holds no dot, so name() keeps it as
// a single label, space and parentheses included.
const QString kInstance = u"Kelvane (Windows)"_s;

// With KELVANE_TEST_DATA unset the path becomes "/" plus the name, and opening the fixture fails.
QString dataPath(const QString& name)
{
    return qEnvironmentVariable("KELVANE_TEST_DATA") + u'/' + name;
}

// Spaces are there for reading: "c0 0c" becomes the two bytes 0xC0 0x0C.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Twelve big-endian bytes: id, flags, question count and three record counts of zero. The first
// question therefore starts at offset 12, which is what the pointer "c0 0c" in the rows below
// refers to.
QByteArray header(quint16 flags, quint16 questions)
{
    QByteArray bytes;
    for (quint16 word : {quint16(0x1234), flags, questions, quint16(0), quint16(0), quint16(0)})
        bytes.append(char(word >> 8)).append(char(word & 0xFF));
    return bytes;
}

// Writes each label behind its length byte and ends with a zero byte: "a.local" becomes 01 61 05
// 6c 6f 63 61 6c 00. Labels must stay within 63 bytes, because the two top bits of a length byte
// mark other forms such as pointers.
QByteArray name(const QByteArray& dotted)
{
    QByteArray bytes;
    for (const QByteArray& label : dotted.split('.'))
        bytes.append(char(label.size())).append(label);
    return bytes.append('\0');
}

// Takes a name that is already encoded, so a row can pass raw pointer bytes instead. The type goes
// high byte first and the class is 1, Internet.
QByteArray question(const QByteArray& encodedName, quint16 type)
{
    return encodedName + char(type >> 8) + char(type & 0xFF) + hex("00 01");
}

// Flags of zero make a standard query; rows pass others to turn the same bytes into a response or
// another opcode.
QByteArray query(const QByteArray& dotted, quint16 type, quint16 flags = 0)
{
    return header(flags, 1) + question(name(dotted), type);
}

// A listener on a free loopback port: where test responders send their packets.
struct Receiver {
    // Port 0 lets the system choose; loopbackSettings() reads the chosen number back as the
    // destination.
    Receiver() { socket.bind(QHostAddress::LocalHost, 0); }
    // Drains the socket into the running list and returns that whole list, so sizes are totals
    // since the start of the test. Calling it again inside QTRY_COMPARE picks up late packets.
    QList<QByteArray> packets()
    {
        while (socket.hasPendingDatagrams())
            received.append(socket.receiveDatagram().data());
        return received;
    }
    QUdpSocket socket;
    QList<QByteArray> received;
};

// The probe's destructor gives the port back on return, so that the responder can bind it.
quint16 freePort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::AnyIPv4, 0);
    return probe.localPort();
}

} // namespace

class TestMdns : public QObject {
    Q_OBJECT

private slots:
    void answerPacket();
    void instanceLabel_data();
    void instanceLabel();
    void datagrams_data();
    void datagrams();
    void oneAnswerASecond();
    void periodicAnnouncements();
    void stopSendsNothing();
    void fallsBackWhenThePortIsHeld();
    void browserFindsTheService();

private:
    // Sends go straight to the receiver's port instead of to a group. The clock is held by
    // pointer, so it has to outlive the responder; the tests declare it first. Without one the
    // default clock of the settings stays in place.
    MdnsResponderSettings loopbackSettings(Receiver& receiver, qint64* clock = nullptr) const
    {
        MdnsResponderSettings settings;
        settings.group = QHostAddress();
        settings.listenPort = freePort();
        settings.destination = QHostAddress::LocalHost;
        settings.destinationPort = receiver.socket.localPort();
        if (clock)
            settings.clockMs = [clock] { return *clock; };
        return settings;
    }
};

// Passes a fixed address, so the bytes don't depend on the machine that runs the test.
void TestMdns::answerPacket()
{
    QFile file(dataPath(u"mdns-answer.hex"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray expected = QByteArray::fromHex(file.readAll().replace('\n', ""));
    const QByteArray packet =
        MdnsResponder::buildAnswer(MdnsResponder::instanceLabelFor(kInstance), 7001, QHostAddress(u"192.0.2.7"_s));
    // Compared as spaced hex text, so a failure prints readable bytes.
    QCOMPARE(packet.toHex(' '), expected.toHex(' '));
    // Id 0, flags 0x8400 (an authoritative response), no questions and four answers. The first
    // name follows at once: 0x0a is the length of "_ryxremote".
    QVERIFY(packet.startsWith(hex("00 00 84 00 00 00 00 04 00 00 00 00") + "\x0a_ryxremote"));
}

// A DNS label holds at most 63 bytes, counted in UTF-8, and a cut must fall between characters.
void TestMdns::instanceLabel_data()
{
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QByteArray>("label");

    QTest::newRow("short") << kInstance << kInstance.toUtf8();
    QTest::newRow("63 bytes") << QString(63, u'x') << QByteArray(63, 'x');
    QTest::newRow("64 bytes") << QString(64, u'x') << QByteArray(63, 'x');
    // Forty characters of two bytes make 80. The limit leaves room for 31 whole ones, 62 bytes,
    // since the 63rd byte would be half a character.
    QTest::newRow("cut inside a character") << QString(40, u'é') << QString(31, u'é').toUtf8();
    // 2 + 16 * 4 = 66 bytes. The limit falls one byte into the last character, so 15 remain and
    // the label is 62 bytes long.
    QTest::newRow("cut inside a four-byte character")
        << QString(u"xx"_s + QString::fromUtf8("\xf0\x9f\x8e\xb5").repeated(16))
        << QByteArray("xx" + QByteArray("\xf0\x9f\x8e\xb5").repeated(15));
}

void TestMdns::instanceLabel()
{
    QFETCH(QString, instance);
    QFETCH(QByteArray, label);
    QCOMPARE(MdnsResponder::instanceLabelFor(instance), label);
    // A label cut inside a character would decode to a replacement character and not return to the
    // same bytes.
    QVERIFY(QString::fromUtf8(label).toUtf8() == label);
}

// "parses" is for parseMdnsMessage() alone, "answered" for the responder. A datagram may parse and
// still get no answer; none that fails to parse gets one. Types used: 1 is A, 12 PTR, 33 SRV, 255
// any. In the compressed row, c0 12 means offset 18: the 12 header bytes plus the 6 of the label
// "other".
void TestMdns::datagrams_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("parses");
    QTest::addColumn<bool>("answered");

    QTest::newRow("PTR of the service type") << query("_ryxremote._tcp.local", 12) << true << true;
    QTest::newRow("SRV of the instance in upper case")
        << query("KELVANE (WINDOWS)._RYXREMOTE._TCP.LOCAL", 33) << true << true;
    QTest::newRow("any type of the instance") << query("Kelvane (Windows)._ryxremote._tcp.local", 255) << true
                                             << true;
    // The second question points back into the first, past the other instance's label.
    QTest::newRow("compressed second question")
        << header(0, 2) + question(name("other._ryxremote._tcp.local"), 33) + question(hex("c0 12"), 12) << true
        << true;
    QTest::newRow("after other questions")
        << header(0, 3) + question(name("printer._ipp._tcp.local"), 12) + question(name("a.local"), 1)
               + question(name("_ryxremote._tcp.local"), 12)
        << true << true;
    // Reading ends after the counted questions, so bytes that would make no valid record do no
    // harm.
    QTest::newRow("trailing records are not read")
        << query("_ryxremote._tcp.local", 12) + hex("ff ff ff") << true << true;

    // The answer packet names this host, yet a question for the host alone is not answered.
    QTest::newRow("the host's A") << query("ryx-windows.local", 1) << true << false;
    QTest::newRow("another instance") << query("other._ryxremote._tcp.local", 33) << true << false;
    // 0x8400 has the response bit set. Answering such a packet would let responders trigger each
    // other.
    QTest::newRow("a response naming the service") << query("_ryxremote._tcp.local", 12, 0x8400) << true << false;
    QTest::newRow("another opcode") << query("_ryxremote._tcp.local", 12, 0x2000) << true << false;
    QTest::newRow("_ryxremote-x") << query("_ryxremote-x._tcp.local", 12) << true << false;
    QTest::newRow("the name only contains it") << query("x._ryxremote._tcp.local.arpa", 12) << true << false;
    // The service name follows the header, but with a count of zero it is not read as a question.
    QTest::newRow("no questions") << header(0, 0) + name("_ryxremote._tcp.local") << true << false;

    QTest::newRow("11 bytes") << header(0, 0).left(11) << false << false;
    // The label "a" is at 12 and the pointer at 14 leads back to 12. The target lies before the
    // pointer each time round, so a check for that alone would not end the loop.
    QTest::newRow("a pointer loop") << header(0, 1) + hex("01 61 c0 0c 00 0c 00 01") << false << false;
    QTest::newRow("a pointer to itself") << header(0, 1) + hex("c0 0c 00 0c 00 01") << false << false;
    // The first question takes 6 bytes from offset 12, so c0 12 points to 18, where the second
    // name begins. That name is valid, but a pointer may not lead forwards.
    QTest::newRow("a pointer forwards")
        << header(0, 2) + question(hex("c0 12"), 12) + question(name("_ryxremote._tcp.local"), 12) << false
        << false;
    QTest::newRow("a pointer cut short") << header(0, 1) + hex("c0") << false << false;
    QTest::newRow("a label past the end") << header(0, 1) + hex("3f 61 62 63") << false << false;
    // 0x40 sets the top bits to 01, which is neither a plain length (00) nor a pointer (11).
    QTest::newRow("a reserved label type")
        << header(0, 1) + question(hex("40") + name("_ryxremote._tcp.local"), 12) << false << false;
    QTest::newRow("type and class past the end")
        << (header(0, 1) + name("_ryxremote._tcp.local") + hex("00 0c 00")) << false << false;
    // The first question alone would earn an answer; one broken question rejects the whole
    // message.
    QTest::newRow("a second question broken")
        << header(0, 2) + question(name("_ryxremote._tcp.local"), 12) + hex("05 6c 6f") << false << false;
    // All 33 questions are present and well formed, so it is the count that is refused. The next
    // row shows 32 accepted.
    QTest::newRow("33 questions")
        << header(0, 33) + question(name("_ryxremote._tcp.local"), 12).repeated(33) << false << false;
    QTest::newRow("32 questions")
        << header(0, 32) + question(name("_ryxremote._tcp.local"), 12).repeated(32) << true << true;
    const QByteArray longLabel(63, 'x');
    // Four labels of 1 + 63 bytes and the closing zero make 257 bytes.
    QTest::newRow("a name above 255 bytes")
        << header(0, 2) + question(name(QByteArrayList(4, longLabel).join('.')), 1)
               + question(name("_ryxremote._tcp.local"), 12)
        << false << false;
    // 3 * 64 + 62 + 1 = 255, the longest name allowed.
    QTest::newRow("a name of 255 bytes")
        << header(0, 2) + question(name(QByteArrayList(3, longLabel).join('.') + '.' + QByteArray(61, 'y')), 1)
               + question(name("_ryxremote._tcp.local"), 12)
        << true << true;
    // The limit applies to the expanded name: 64 bytes here plus the 193 of the first name make
    // 257, though the second takes only 66 bytes in the packet.
    QTest::newRow("a name above 255 bytes through pointers")
        << header(0, 2) + question(name(QByteArrayList(3, longLabel).join('.')), 1)
               + question(hex("3f") + longLabel + hex("c0 0c"), 12)
        << false << false;
}

void TestMdns::datagrams()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, parses);
    QFETCH(bool, answered);

    QCOMPARE(parseMdnsMessage(datagram).has_value(), parses);

    Receiver receiver;
    qint64 clock = 0;
    MdnsResponder responder(loopbackSettings(receiver, &clock));
    responder.start(kInstance, 7001);
    // start() sends an announcement of its own; waiting for it here keeps it from being counted as
    // the answer.
    QTRY_COMPARE(receiver.packets().size(), 1);
    // Well past the one-second gap, so a refusal below comes from the datagram and not from the
    // pace.
    clock = 5000;
    QCOMPARE(responder.handleDatagram(datagram), answered);
    if (answered)
        QTRY_COMPARE(receiver.packets().size(), 2);
}

// Queries travel through the real socket here, while the fake clock decides what counts as a
// second.
void TestMdns::oneAnswerASecond()
{
    Receiver receiver;
    qint64 clock = 0;
    const MdnsResponderSettings settings = loopbackSettings(receiver, &clock);
    MdnsResponder responder(settings);
    responder.start(kInstance, 7001);
    QVERIFY(responder.listensForQueries());
    QTRY_COMPARE(receiver.packets().size(), 1);

    QUdpSocket phone;
    auto ask = [&](const QByteArray& datagram) {
        phone.writeDatagram(datagram, QHostAddress::LocalHost, settings.listenPort);
    };

    clock = 900; // within a second of the start
    ask(query("_ryxremote._tcp.local", 12));
    // Absence can't be polled for, so the test gives a packet time to arrive before it counts.
    QTest::qWait(200);
    QCOMPARE(receiver.packets().size(), 1);

    clock = 2000;
    ask(query("_ryxremote._tcp.local", 12));
    QTRY_COMPARE(receiver.packets().size(), 2);
    clock = 2200; // 200 ms later
    ask(query("Kelvane (Windows)._ryxremote._tcp.local", 33));
    QTest::qWait(200);
    QCOMPARE(receiver.packets().size(), 2);

    // Exactly 1000 ms after the answer at 2000: the full gap is enough, and the query refused at
    // 2200 did not start a new one.
    clock = 3000;
    ask(query("Kelvane (Windows)._ryxremote._tcp.local", 33));
    QTRY_COMPARE(receiver.packets().size(), 3);
    // The announcement and the answers to both question types are the same packet.
    const QByteArray expected = MdnsResponder::buildAnswer(kInstance.toUtf8(), 7001, MdnsResponder::announcedAddress());
    for (const QByteArray& packet : receiver.packets())
        QCOMPARE(packet, expected);
}

// No query is sent, so the packets after the first come from the timer. The gap is set below the
// period so that it doesn't hold them back.
void TestMdns::periodicAnnouncements()
{
    Receiver receiver;
    MdnsResponderSettings settings = loopbackSettings(receiver);
    settings.announcePeriodMs = 60;
    settings.minimumGapMs = 40;
    MdnsResponder responder(settings);
    responder.start(kInstance, 7123);
    QTRY_VERIFY(receiver.packets().size() >= 4);
    const QByteArray packet = receiver.packets().constFirst();
    QCOMPARE(packet.mid(6, 2), hex("00 04"));
    // 7123 is 0x1bd3. In the SRV record the port stands directly before the target, whose first
    // label has 11 (0x0b) bytes.
    QVERIFY(packet.contains(hex("1b d3") + "\x0bryx-windows"));
}

// A gap of zero rules out the pace as the reason for the silence. The 200 ms wait covers six timer
// periods, and the query and announce() try the other two ways to send.
void TestMdns::stopSendsNothing()
{
    Receiver receiver;
    MdnsResponderSettings settings = loopbackSettings(receiver);
    settings.announcePeriodMs = 30;
    settings.minimumGapMs = 0;
    const quint16 listenPort = settings.listenPort;
    MdnsResponder responder(settings);
    responder.start(kInstance, 7001);
    QTRY_VERIFY(!receiver.packets().isEmpty());
    responder.stop();
    const qsizetype before = receiver.packets().size();

    QUdpSocket phone;
    phone.writeDatagram(query("_ryxremote._tcp.local", 12), QHostAddress::LocalHost, listenPort);
    QVERIFY(!responder.announce());
    QTest::qWait(200);
    QCOMPARE(receiver.packets().size(), before);
    QVERIFY(!responder.listensForQueries());
}

void TestMdns::fallsBackWhenThePortIsHeld()
{
    // The launcher's namespace has the mDNS port to itself.
    QUdpSocket holder;
    // DontShareAddress makes the bind exclusive, so the responder can't join the port.
    QVERIFY2(holder.bind(QHostAddress::AnyIPv4, 5353, QAbstractSocket::DontShareAddress),
             "port 5353 is in use: run this test through ctest");
    Receiver receiver;
    MdnsResponderSettings settings = loopbackSettings(receiver);
    settings.listenPort = 5353;
    MdnsResponder responder(settings);
    // Losing the query port is not a failed start: announcements still go out, as the packet below
    // shows.
    QVERIFY(responder.start(kInstance, 7001));
    QVERIFY(!responder.listensForQueries());
    QTRY_COMPARE(receiver.packets().size(), 1);
    QCOMPARE(receiver.packets().constFirst(),
             MdnsResponder::buildAnswer(kInstance.toUtf8(), 7001, MdnsResponder::announcedAddress()));
}

void TestMdns::browserFindsTheService()
{
    KELVANE_REQUIRE_ISOLATED_NETWORK();
    // Default settings, so the real group and port are used.
    MdnsResponderSettings settings;
    settings.announcePeriodMs = 1000;
    MdnsResponder responder(settings);
    responder.start(kInstance, 7001);
    QVERIFY(responder.listensForQueries());

    QProcess browser;
    // Standard output must hold nothing but JSON for the parse below; errors go into the failure
    // message.
    browser.setProcessChannelMode(QProcess::SeparateChannels);
    QSignalSpy finished(&browser, &QProcess::finished);
    // Debian's own interpreter: the zeroconf module is its package.
    browser.start(u"/usr/bin/python3"_s, {dataPath(u"browse_mdns.py"_s), u"20"_s});
    QVERIFY2(browser.waitForStarted(), "python3 is missing");
    // Waiting on the spy runs the event loop, which the responder in this thread needs to answer
    // the browser. A blocking wait on the process would silence it.
    QVERIFY(finished.wait(40000));
    const QByteArray errors = browser.readAllStandardError();
    QVERIFY2(browser.exitCode() == 0, errors.constData());
    const QJsonObject found = QJsonDocument::fromJson(browser.readAllStandardOutput()).object();
    QCOMPARE(found.value("name"_L1).toString(), u"Kelvane (Windows)._ryxremote._tcp.local."_s);
    QCOMPARE(found.value("port"_L1).toInt(), 7001);
    QCOMPARE(found.value("addresses"_L1).toArray(), QJsonArray{u"127.0.0.1"_s});
    QCOMPARE(found.value("server"_L1).toString(), u"ryx-windows.local."_s);
    QCOMPARE(found.value("properties"_L1).toObject(), (QJsonObject{{"protocol"_L1, u"2"_s}}));
}

QTEST_GUILESS_MAIN(TestMdns)
#include "tst_mdns.moc"
