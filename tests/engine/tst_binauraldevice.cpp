// Spatial audio with the headphones on a device of their own: "main" is the system's
// default output and "phones" the binaural device. The spatial engine cannot be put on
// "phones", so the headphone mix plays nowhere rather than on the speakers, and the route
// says why once, not at every router change or cue; on the default output it plays.
#include "AudioTestSupport.h"
#include "common/PulseSinks.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioRouter.h"

#include <QMediaDevices>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace audiotest;

class BinauralDeviceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        QVERIFY(m_dir.isValid());
        makeTone(m_dir.filePath(u"main.wav"_s), 30, 440);
        m_sinks.plug(u"main"_s);
        m_sinks.plug(u"phones"_s);
        // Qt reads the default output once, when Qt Multimedia is first used: just below.
        test::PulseSinks::pactl({u"set-default-sink"_s, u"main"_s});
        QVERIFY(test::PulseSinks::waitListed(u"phones"_s, true));
        QCOMPARE(QMediaDevices::defaultAudioOutput().id(), QByteArray("main"));
        m_engine = AudioEngine::instance();
        m_router = AudioRouter::instance();
        QTest::qWait(1000); // the router has settled the plugging
    }

    void cleanup()
    {
        m_engine->stop();
        QTRY_VERIFY_WITH_TIMEOUT(test::PulseSinks::streamsPerSink().isEmpty(), 5000);
    }

    void headphonesOnTheirOwnDevice()
    {
        QSettings().clear();
        m_router->setRoleDevice(FrontOfHouse, "main");
        m_router->setRoleDevice(Binaural, "phones");
        m_router->setSpatialEnabled(true);
        QVERIFY(!AudioEngine::spatialPlaysOn(m_router->deviceForRole(Binaural)));
        QSignalSpy failures(m_engine, &AudioEngine::busFailed);
        const QList<QVariant> report{u"Binaural / headphones"_s,
                                     u"spatial audio plays only on the computer's default sound output"_s};

        play();
        QTRY_VERIFY_WITH_TIMEOUT(routeRunning(m_engine, u"foh"_s, "main"), 5000);
        QTest::qWait(500);
        // Front of house alone: no headphone mix on the speakers, none on "phones".
        QCOMPARE(test::PulseSinks::streamsPerSink(), (QMap<QString, int>{{u"main"_s, 1}}));
        QCOMPARE(m_engine->spatialDeviceId(), QByteArray());
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures.at(0), report);

        // Router changes and the next cue say nothing more.
        m_router->setRoleDevice(StageMonitor, "phones");
        m_router->setRoleDevice(StageMonitor, QByteArray());
        m_router->setTranslationDevice(u"es"_s, "phones");
        m_engine->stop();
        play();
        QTRY_VERIFY_WITH_TIMEOUT(routeRunning(m_engine, u"foh"_s, "main"), 5000);
        QCOMPARE(failures.size(), 1);

        // On the default output it plays, beside front of house.
        m_router->setRoleDevice(Binaural, "main");
        QCOMPARE(m_engine->spatialDeviceId(), QByteArray("main"));
        QTRY_COMPARE_WITH_TIMEOUT(test::PulseSinks::streamsPerSink(), (QMap<QString, int>{{u"main"_s, 2}}), 5000);
        QCOMPARE(failures.size(), 1);

        // Chosen again, "phones" is said again, once.
        m_router->setRoleDevice(Binaural, "phones");
        QCOMPARE(m_engine->spatialDeviceId(), QByteArray());
        QCOMPARE(failures.size(), 2);
        QCOMPARE(failures.at(1), report);
        QTRY_COMPARE_WITH_TIMEOUT(test::PulseSinks::streamsPerSink(), (QMap<QString, int>{{u"main"_s, 1}}), 5000);
    }

private:
    void play()
    {
        AudioTrigger trigger;
        trigger.mediaAssetID = u"main.wav"_s;
        m_engine->playCueAudio(trigger, [this](const QString& id) { return QUrl::fromLocalFile(m_dir.filePath(id)); });
    }

    QTemporaryDir m_dir;
    test::PulseSinks m_sinks;
    AudioEngine* m_engine = nullptr;
    AudioRouter* m_router = nullptr;
};

KELVANE_PULSE_TEST_MAIN(BinauralDeviceTest)
#include "tst_binauraldevice.moc"
