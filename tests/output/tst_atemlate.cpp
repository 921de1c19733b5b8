// A switcher that answers late: one whose first answer comes after the time-out, and one
// switched on after the program. Both end connected and take a cut, and the director says
// meanwhile that it is trying again.
#include "AtemTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "output/atem/AtemClient.h"
#include "output/atem/AtemDirector.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace atemtest;

namespace {

const QByteArray kCutTo3 = hex("08 18 80 01 00 00 00 00 00 00 00 01 00 0C 00 00 43 50 67 49 00 00 00 03");

QList<AtemDirector::Link> links(const QSignalSpy& spy)
{
    QList<AtemDirector::Link> values;
    for (const QList<QVariant>& args : spy)
        values.append(args.at(0).value<AtemDirector::Link>());
    return values;
}

} // namespace

class AtemLateTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
    }
    void init() { QSettings().clear(); }

    // The answer comes 3 s after the hello, past the 2 s time-out, on the same session.
    void answerAfterTheTimeOut()
    {
        FakeSwitcher fake;
        QVERIFY(fake.isBound());
        writeSettings(true, u"127.0.0.1"_s, fake.port());
        KelvaneEngine engine;
        engine.runningOrder = {switcherCue(u"Opening Song"_s, 3)};
        AtemDirector director(&engine);
        QSignalSpy changes(&director, &AtemDirector::linkChanged);
        QCOMPARE(director.link(), AtemDirector::Link::Connecting);
        QCOMPARE(fake.next(), kHello);
        QTest::qWait(3000);
        QCOMPARE(director.link(), AtemDirector::Link::Retrying);
        fake.send(header(0x10, 0x8001, 0));
        AtemClient* client = director.findChild<AtemClient*>();
        QVERIFY(client);
        QTRY_COMPARE(client->status(), int(AtemClient::Connected));
        QCOMPARE(director.link(), AtemDirector::Link::Connected);
        QCOMPARE(links(changes), (QList{AtemDirector::Link::Retrying, AtemDirector::Link::Connected}));

        engine.goLiveAt(0, 0);
        QCOMPARE(fake.next(), kCutTo3);
        QVERIFY(fake.take().isEmpty()); // no second hello: the first session was taken up
    }

    // Nothing listens when the program starts; the switcher comes up one and a half retry
    // intervals later (15 s of 10 s, shortened here) and a retry finds it.
    void switcherStartedAfterTheProgram()
    {
        constexpr int kRetryMs = 400;
        const quint16 port = closedPort();
        QVERIFY(port != 0);
        writeSettings(true, u"127.0.0.1"_s, port);
        KelvaneEngine engine;
        engine.runningOrder = {switcherCue(u"Opening Song"_s, 3)};
        AtemDirector director(&engine);
        director.setRetryIntervalMs(kRetryMs);
        QSignalSpy warnings(&director, &AtemDirector::warning);
        QTRY_COMPARE(director.link(), AtemDirector::Link::Retrying);
        engine.goLiveAt(0, 0); // refused meanwhile, with its one warning
        QCOMPARE(warnings.size(), 1);
        QTest::qWait(kRetryMs * 3 / 2);
        QCOMPARE(director.link(), AtemDirector::Link::Retrying);

        FakeSwitcher fake(port);
        QVERIFY(fake.isBound());
        QCOMPARE(fake.next(), kHello);
        fake.send(header(0x10, 0x8001, 0));
        AtemClient* client = director.findChild<AtemClient*>();
        QVERIFY(client);
        QTRY_COMPARE(client->status(), int(AtemClient::Connected));
        QCOMPARE(director.link(), AtemDirector::Link::Connected);
        QTest::qWait(kRetryMs * 2);
        QCOMPARE(director.link(), AtemDirector::Link::Connected); // no more retries once connected
        QVERIFY(fake.take().isEmpty());

        engine.goLiveAt(0, 0);
        QCOMPARE(fake.next(), kCutTo3);
        QCOMPARE(warnings.size(), 1);
    }

    // Switched off while retrying: no more hellos, and the link reads off.
    void switchedOffStopsTheRetries()
    {
        FakeSwitcher fake;
        QVERIFY(fake.isBound());
        writeSettings(true, u"127.0.0.1"_s, fake.port());
        KelvaneEngine engine;
        AtemDirector director(&engine);
        director.setRetryIntervalMs(200);
        QCOMPARE(fake.next(), kHello);
        QTRY_COMPARE_WITH_TIMEOUT(director.link(), AtemDirector::Link::Retrying, 4 * AtemClient::kReplyTimeoutMs);
        QCOMPARE(fake.next(), kHello); // tried again
        writeSettings(false, u"127.0.0.1"_s, fake.port());
        director.reloadSettings();
        QCOMPARE(director.link(), AtemDirector::Link::Off);
        fake.take();
        QTest::qWait(600);
        QVERIFY(fake.take().isEmpty());
    }
};

QTEST_GUILESS_MAIN(AtemLateTest)
#include "tst_atemlate.moc"
