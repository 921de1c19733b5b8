// The cue-audio engine over longer stretches, on the null sinks of a private PulseAudio
// server: a translation device away for ten seconds, and an hour-long track whose decoded
// audio must not all stay in memory.
#include "AudioTestSupport.h"
#include "common/PulseSinks.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioRouter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace audiotest;

class CueAudioLongTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        QVERIFY(m_dir.isValid());
        for (const QString& sink : {u"foh"_s, u"monitor"_s, u"tr_es"_s})
            m_sinks.plug(sink);
        QVERIFY(test::PulseSinks::waitListed(u"tr_es"_s, true));
        engine = AudioEngine::instance();
        router = AudioRouter::instance();
        QTest::qWait(1000);
    }

    void init()
    {
        QSettings().clear();
        router->setRoleDevice(FrontOfHouse, "foh");
        router->setRoleDevice(StageMonitor, "monitor");
        router->setTranslationDevice(u"es"_s, "tr_es");
    }

    void cleanup()
    {
        engine->stop();
        QTRY_VERIFY_WITH_TIMEOUT(test::PulseSinks::streamsPerSink().isEmpty(), 5000);
    }

    // Time runs on while the device is away: the route comes back that much further on.
    void translationAwayTenSeconds()
    {
        makeTone(m_dir.filePath(u"main.wav"_s), 40, 440);
        makeTone(m_dir.filePath(u"es.wav"_s), 40, 550);
        AudioTrigger trigger;
        trigger.mediaAssetID = u"main.wav"_s;
        trigger.translationChannels = {{u"es"_s, u"es.wav"_s}};
        QSignalSpy bus(engine, &AudioEngine::busFailed);
        engine->playCueAudio(trigger, resolver());
        QTRY_VERIFY_WITH_TIMEOUT(routeRunning(engine, u"tr:es"_s)
                                     && findRoute(engine->routes(), u"tr:es"_s)->processedUSecs > 500'000,
                                 10000);
        AudioEngine::RouteInfo last = *findRoute(engine->routes(), u"tr:es"_s);
        m_sinks.unplug(u"tr_es"_s);
        QElapsedTimer away;
        away.start();
        // Its last state before it closed: the position saved is where its reader stood.
        const bool closed = QTest::qWaitFor([&] {
            const QList<AudioEngine::RouteInfo> routes = engine->routes();
            const auto* route = findRoute(routes, u"tr:es"_s);
            if (!route)
                return true;
            last = *route;
            return false;
        }, 30000);
        // A hang guard: the route closes well within a second of the device going.
        QVERIFY2(closed, "the route closes once the device is gone");
        const qint64 closedAfter = away.elapsed();
        QTRY_COMPARE_WITH_TIMEOUT(bus.count(), 1, 3000);
        QCOMPARE(bus.at(0).at(0).toString(), u"translation: ES"_s);
        QCOMPARE(bus.at(0).at(1).toString(), u"device not connected"_s);

        QTest::qWait(int(std::max<qint64>(0, 10'000 - closedAfter)));
        const qint64 pluggedAfter = away.elapsed();
        m_sinks.plug(u"tr_es"_s);
        QTRY_VERIFY_WITH_TIMEOUT(routeRunning(engine, u"tr:es"_s, "tr_es"), 30000);
        const qint64 runningAfter = away.elapsed();
        const AudioEngine::RouteInfo back = *findRoute(engine->routes(), u"tr:es"_s);
        const qint64 further = usecsOf(back.format, back.startOffset - last.position);
        qInfo() << "away" << runningAfter << "ms; resumed" << further / 1000 << "ms further";
        // As far as the stream went on meanwhile, measured on this run's own clock: from its
        // close to the plug at least, to the route running again at most.
        QVERIFY2(further > (pluggedAfter - closedAfter - 700) * 1000, qPrintable(QString::number(further)));
        QVERIFY2(further < (runningAfter + 1000) * 1000, qPrintable(QString::number(further)));
        QCOMPARE(bus.count(), 1);
        // Front of house played on meanwhile.
        QVERIFY(routeRunning(engine, u"foh"_s, "foh"));
    }

    // Decoding runs far ahead of playback; what lies more than 30 s ahead of the fastest
    // output waits in a temporary file. In memory per track: 30 s ahead, 2 s behind, and
    // what decoding adds before a parking pass runs.
    void hourLongTrackStaysBounded()
    {
        const QString path = m_dir.filePath(u"hour.flac"_s);
        makeTone(path, 3600, 330, 1);
        AudioTrigger trigger;
        trigger.mediaAssetID = u"hour.flac"_s;
        trigger.translationChannels = {{u"es"_s, u"hour.flac"_s}};
        engine->playCueAudio(trigger, resolver());
        QTRY_COMPARE_WITH_TIMEOUT(routeKeys(engine), (QStringList{u"foh"_s, u"monitor"_s, u"tr:es"_s}), 10000);
        const QAudioFormat format = engine->tracks().at(0).format;
        // 30 s kept ahead, plus what decoding adds while the trim pass catches up: on a
        // loaded machine that pass runs late (45.7 s was seen with a full test run beside
        // other builds). The point is that memory does not grow with the track: a quarter
        // of the hour is still 15 times this bound.
        const qint64 bound = bytesOf(format, 60'000'000);
        const qint64 hour = bytesOf(format, 3'600'000'000LL);
        const qint64 quarter = hour / 4;
        QElapsedTimer clock;
        clock.start();
        auto decoded = [&] {
            const QList<AudioEngine::TrackInfo> tracks = engine->tracks();
            for (const AudioEngine::TrackInfo& track : tracks) {
                if (track.peakMemoryBytes > bound)
                    qFatal("%lld bytes in memory, above the bound of %lld", track.peakMemoryBytes, bound);
            }
            return tracks.size() == 2 && tracks[0].endOffset >= quarter && tracks[1].endOffset >= quarter;
        };
        // Decoding the whole hour takes minutes under the sanitizers; a quarter of it is
        // already 15 times the bound.
        QTRY_VERIFY_WITH_TIMEOUT(decoded(), 600'000); // a busy machine decodes far slower
        for (const AudioEngine::TrackInfo& track : engine->tracks()) {
            qInfo() << (track.language.isEmpty() ? u"main"_s : track.language) << "after"
                    << clock.elapsed() << "ms; peak in memory" << track.peakMemoryBytes / 1024 << "KiB of"
                    << track.endOffset / 1024 << "KiB decoded, bound" << bound / 1024 << "KiB";
            QVERIFY(track.peakMemoryBytes <= bound);
        }
        // Still playing from memory while the rest waits on disk.
        const AudioEngine::RouteInfo foh = *findRoute(engine->routes(), u"foh"_s);
        QTest::qWait(1000);
        QVERIFY(findRoute(engine->routes(), u"foh"_s)->position > foh.position);
    }

private:
    AudioEngine::Resolver resolver() const
    {
        return [this](const QString& id) { return QUrl::fromLocalFile(m_dir.filePath(id)); };
    }

    QTemporaryDir m_dir;
    test::PulseSinks m_sinks;
    AudioEngine* engine = nullptr;
    AudioRouter* router = nullptr;
};

KELVANE_PULSE_TEST_MAIN(CueAudioLongTest)
#include "tst_cueaudiolong.moc"
