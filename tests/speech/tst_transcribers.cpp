// What every transcriber promises its clients, over the null, sample-phrase and cloud
// engines: the model calls, a second statistics read of zero, repeated starts and stops,
// destruction while running, and no empty final text. The cloud engine streams the private
// PulseAudio server's null source to a fake service through the gateway path with an
// account token (no secret service on the bus); the service answers with results, empty
// ones among them.
#include "common/PulseSinks.h"
#include "services/AccountSession.h"
#include "speech/FakeSpeechService.h"
#include "speech/NullTranscriber.h"
#include "speech/SamplePhrasesTranscriber.h"
#include "speech/cloud/DeepgramTranscriber.h"

#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

QString result(const QString& transcript, bool isFinal)
{
    return u"{\"type\":\"Results\",\"is_final\":%1,\"channel\":{\"alternatives\":[{\"transcript\":\"%2\"}]}}"_s
        .arg(isFinal ? u"true"_s : u"false"_s, transcript);
}

} // namespace

class TranscribersTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ryx::test::FakeSpeechService> m_service;
    ryx::test::PulseSinks m_devices;

    std::unique_ptr<Transcriber> make(const QString& kind)
    {
        if (kind == u"sample"_s) {
            auto sample = std::make_unique<SamplePhrasesTranscriber>();
            sample->setPhraseInterval(40);
            return sample;
        }
        if (kind == u"cloud"_s)
            return std::make_unique<DeepgramTranscriber>(u"auto"_s);
        return std::make_unique<NullTranscriber>();
    }

    // Something happened that the engine counts or says: a final text for the sample
    // phrases, a connection answered with results for the cloud.
    bool waitForActivity(const QString& kind, int connectionsBefore, QSignalSpy& finals)
    {
        const qsizetype finalsBefore = finals.size();
        if (kind == u"sample"_s)
            return finals.wait(2000);
        if (kind == u"cloud"_s)
            return m_service->waitForConnections(connectionsBefore + 1, 8000)
                && QTest::qWaitFor([&] { return finals.size() > finalsBefore; }, 5000);
        QTest::qWait(100);
        return true;
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        DeepgramTranscriber::setDelayScaleForTests(0.1);
        m_service = std::make_unique<ryx::test::FakeSpeechService>();
        m_service->setGreeting({result(u"   "_s, true), result(u""_s, true), result(u" "_s, false),
                                result(u"grace"_s, false), result(u"amazing grace"_s, true)});
        DeepgramTranscriber::overrideGatewayOriginForTests(m_service->origin());
        QSettings().clear();
        // The server's only other source is a monitor, which Qt does not list as an input.
        m_devices.plugSource(u"room"_s);
        QSettings().setValue(u"detection/audioInputId"_s, u"room"_s);
        QVERIFY(QTest::qWaitFor([] {
            const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
            return std::any_of(inputs.begin(), inputs.end(), [](const QAudioDevice& d) { return d.id() == "room"; });
        }, 5000));
        AccountSession::instance().setSignedIn(u"operator@example.org"_s, u"header.payload.signature"_s);
    }

    void cleanupTestCase() { m_service.reset(); }

    void conformance_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("loadsWithoutPath");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<bool>("counts"); // its activity shows in the statistics
        QTest::newRow("null") << u"null"_s << false << false << false;
        QTest::newRow("sample phrases") << u"sample"_s << true << true << false;
        QTest::newRow("cloud") << u"cloud"_s << true << true << true;
    }

    void conformance()
    {
        QFETCH(QString, kind);
        QFETCH(bool, loadsWithoutPath);
        QFETCH(bool, runs);
        QFETCH(bool, counts);
        std::unique_ptr<Transcriber> t = make(kind);
        QSignalSpy finals(t.get(), &Transcriber::finalText);
        QSignalSpy partials(t.get(), &Transcriber::partial);

        QVERIFY(!t->needsModel());
        QCOMPARE(t->loadModel(QString()), loadsWithoutPath);
        t->preloadModel(QString());
        t->setSongLocked(true);
        t->setPowerConstrained(true);
        QCOMPARE(t->realtimeFactor(), 0.0);
        QCOMPARE(t->takeStats(), TranscriberStats{});
        QVERIFY(!t->isRunning());

        // Started twice and stopped twice, then once more around.
        for (int round = 0; round < 2; ++round) {
            const int connections = m_service->count();
            t->start();
            t->start();
            QCOMPARE(t->isRunning(), runs);
            QVERIFY(waitForActivity(kind, connections, finals));
            QCOMPARE(t->realtimeFactor(), 0.0);
            t->stop();
            QVERIFY(!t->isRunning());
            t->stop();
            QVERIFY(!t->isRunning());
            const TranscriberStats first = t->takeStats();
            QCOMPARE(first.rounds != 0, counts);
            QCOMPARE(first.rounds, first.emptyRounds + first.reconnects);
            QCOMPARE(t->takeStats(), TranscriberStats{});
        }
        QCOMPARE(t->loadModel(u"/nowhere/model.bin"_s), loadsWithoutPath);
        QVERIFY(!t->needsModel());

        for (const QList<QVariant>& args : finals)
            QVERIFY(!args.at(0).toString().isEmpty());
        for (const QList<QVariant>& args : partials)
            QVERIFY(!args.at(0).toString().isEmpty());
        if (runs)
            QVERIFY(!finals.isEmpty());

        // Destroyed while running: it stops on its way out.
        const int connections = m_service->count();
        t->start();
        QVERIFY(waitForActivity(kind, connections, finals));
        QPointer<Transcriber> guard(t.get());
        t.reset();
        QVERIFY(!guard);
        if (kind == u"cloud"_s) {
            QVERIFY(m_service->waitClosed(m_service->count() - 1));
            QCOMPARE(m_service->last().closeCode, 1000);
        }
        QTest::qWait(100); // nothing left behind fires
    }
};

KELVANE_PULSE_TEST_MAIN(TranscribersTest)

#include "tst_transcribers.moc"
