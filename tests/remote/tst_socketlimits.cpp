// What one phone's socket can cost the computer: frames a client must mask, pings that
// draw pongs a phone never collects, and how many connections one address may hold.
#include "common/ProcessMemory.h"
#include "engine/EngineTestSupport.h"
#include "engine/KelvaneEngine.h"
#include "remote/MdnsResponder.h"
#include "remote/RawPhone.h"
#include "remote/RemoteAccessStore.h"
#include "remote/RemoteServer.h"
#include "services/AccountSession.h"

#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace ryx;
using remotetest::clientFrame;
using remotetest::RawPhone;
using ryx::test::residentBytes;

class TestSocketLimits : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        enginetest::useApplicationNames();
        enginetest::resetLibrary();
        engine = std::make_unique<KelvaneEngine>();
    }

    void init()
    {
        QSettings().remove(u"remote"_s);
        AccountSession::instance().signOut();
        store = std::make_unique<RemoteAccessStore>();
        server = std::make_unique<RemoteServer>(engine.get(), nullptr, store.get());
        server->responderFactory = [](QObject*) -> MdnsResponder* { return nullptr; };
    }

    void cleanup()
    {
        server.reset();
        store.reset();
    }

    void unmaskedFrames_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("closes");
        const QByteArray getState = R"({"type":"getState"})";
        QTest::newRow("masked message") << clientFrame(0x1, getState) << false;
        QTest::newRow("unmasked message") << clientFrame(0x1, getState, false) << true;
        QTest::newRow("unmasked ping") << clientFrame(0x9, "are you there", false) << true;
        QTest::newRow("masked, then unmasked")
            << clientFrame(0x1, getState) + clientFrame(0x1, getState, false) << true;
    }

    // A server must close on a client's unmasked frame (RFC 6455 5.1), and answer nothing.
    void unmaskedFrames()
    {
        QFETCH(QByteArray, frame);
        QFETCH(bool, closes);
        QVERIFY(server->start(0));
        RawPhone phone;
        QCOMPARE(phone.handshake(QHostAddress::LocalHost, server->serverPort(), {}), 101);
        QTRY_COMPARE(server->clientCount(), 1);
        QTRY_VERIFY(phone.rest.contains("approval")); // the greeting is in
        phone.rest.clear();
        phone.socket.write(frame);
        if (!closes) {
            QTRY_VERIFY(phone.rest.contains("remote.notApproved"));
            QCOMPARE(phone.closeCodes(), QList<int>());
            QCOMPARE(server->clientCount(), 1);
            return;
        }
        QTRY_VERIFY(phone.closeCodes().contains(1002));
        QTRY_COMPARE(server->clientCount(), 0);
        // Nothing that came with the unmasked frame is answered.
        QCOMPARE(phone.rest.count("remote.notApproved"), 0);
    }

    // A frame sent before the handshake is answered goes with the handshake (Qt's reader
    // takes it), unanswered, and the frames after it are still read in step. Were it left
    // in the socket, the watch would close with 1002 instead, unseen frames being no
    // ground to read the rest on.
    void frameBeforeTheAnswer()
    {
        QVERIFY(server->start(0));
        RawPhone phone;
        const QByteArray getState = clientFrame(0x1, R"({"type":"getState"})");
        QCOMPARE(phone.handshake(QHostAddress::LocalHost, server->serverPort(), {}, {}, true, getState), 101);
        QTRY_VERIFY(phone.rest.contains("approval"));
        phone.socket.write(getState);
        QTRY_VERIFY(phone.rest.contains("remote.notApproved"));
        QTest::qWait(200);
        QCOMPARE(phone.rest.count("remote.notApproved"), 1);
        QCOMPARE(phone.closeCodes(), QList<int>());
        QCOMPARE(server->clientCount(), 1);
    }

    void pingsNeverCollected_data()
    {
        QTest::addColumn<int>("pingsPerTick"); // every 10 ms
        QTest::addColumn<int>("maxPingsPerSecond");
        QTest::addColumn<int>("maxUnsentBytes");
        QTest::addColumn<bool>("measure");
        QTest::newRow("1,000 pings a second") << 10 << RemoteServerLimits().maxPingsPerSecond
                                              << int(RemoteServerLimits().maxUnsentBytes) << true;
        // Pings the rate lets through still draw pongs: they count against the unsent limit.
        // The kernel's socket buffers take megabytes of them first, hence the faster pinging,
        // and the churn of so many small frames says nothing of what is held, hence no figure.
        QTest::newRow("pongs past the unsent limit") << 100 << 1000000 << 64 * 1024 << false;
    }

    void pingsNeverCollected()
    {
        QFETCH(int, pingsPerTick);
        QFETCH(int, maxPingsPerSecond);
        QFETCH(int, maxUnsentBytes);
        QFETCH(bool, measure);
        RemoteServerLimits limits;
        limits.maxPingsPerSecond = maxPingsPerSecond;
        limits.maxUnsentBytes = maxUnsentBytes;
        server->setLimits(limits);
        QVERIFY(server->start(0));

        RawPhone phone;
        phone.socket.setReadBufferSize(4096);
        phone.socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
        QCOMPARE(phone.handshake(QHostAddress::LocalHost, server->serverPort(), {}, {}, false), 101);
        QTRY_COMPARE(server->clientCount(), 1);

        QByteArray burst;
        for (int i = 0; i < pingsPerTick; ++i)
            burst += clientFrame(0x9, QByteArray(125, 'p'));
        QTimer pinger;
        connect(&pinger, &QTimer::timeout, &pinger, [&] {
            // The phone's own backlog stays small: only the computer's memory is measured.
            if (phone.socket.state() == QAbstractSocket::ConnectedState && phone.socket.bytesToWrite() < 65536)
                phone.socket.write(burst);
        });
        const qint64 before = residentBytes();
        qint64 peak = before;
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, &sampler, [&] { peak = std::max(peak, residentBytes()); });
        pinger.start(10);
        sampler.start(20);
        QTRY_COMPARE_WITH_TIMEOUT(server->clientCount(), 0, 30000);
        pinger.stop();
        sampler.stop();
        if (!measure)
            return;
        qInfo("resident growth while pinged: %lld KiB", (peak - before) / 1024);
        QVERIFY2(peak - before < RemoteServerLimits().maxUnsentBytes,
                 qPrintable(u"grew by %1 KiB"_s.arg((peak - before) / 1024)));
    }

    // One device cannot take the whole connection table.
    void connectionsPerAddress()
    {
        QVERIFY(server->start(0));
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        auto connectFrom = [&](const QString& address) {
            auto socket = std::make_unique<QTcpSocket>();
            socket->bind(QHostAddress(address), 0);
            socket->connectToHost(QHostAddress::LocalHost, server->serverPort());
            sockets.push_back(std::move(socket));
            return sockets.back().get();
        };
        for (int i = 0; i < 16; ++i)
            QVERIFY(connectFrom(u"127.0.0.1"_s)->waitForConnected(5000));
        QTcpSocket* seventeenth = connectFrom(u"127.0.0.1"_s);
        QTRY_COMPARE(seventeenth->state(), QAbstractSocket::UnconnectedState);

        QTcpSocket* other = connectFrom(u"127.0.0.2"_s);
        QVERIFY(other->waitForConnected(5000));
        other->write("GET /nothing-here HTTP/1.1\r\nhost: 127.0.0.1\r\nconnection: close\r\n\r\n");
        QByteArray answer;
        QTRY_VERIFY((answer += other->readAll(), answer.startsWith("HTTP/1.1 404")));
        for (int i = 0; i < 16; ++i)
            QCOMPARE(sockets[i]->state(), QAbstractSocket::ConnectedState);
    }

private:
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<RemoteAccessStore> store;
    std::unique_ptr<RemoteServer> server;
};

QTEST_MAIN(TestSocketLimits)
#include "tst_socketlimits.moc"
