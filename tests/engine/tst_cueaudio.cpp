// The cue-audio engine on the null sinks of a private PulseAudio server: one stream per
// routed device, outputs of a track in step, routes that follow devices going and coming
// back at the position heard, the failure paths (a scripted sink for the ones Qt's
// PulseAudio sink never takes), and the PCM buffer its readers share.
#include "AudioTestSupport.h"
#include "common/PulseSinks.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioRouter.h"
#include "engine/audio/PcmBuffer.h"
#include "engine/audio/PcmReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <QUrl>

#include <mutex>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace audiotest;

namespace {

// Each byte depends on its absolute offset alone, so any slice can be checked without keeping the
// original. As 251 is prime, data shifted by a round number such as 100 or 256 bytes does not
// match. pattern(250, 3) gives the values 250, 0, 1.
QByteArray pattern(qint64 from, qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((from + i) % 251);
    return bytes;
}

// Every size becomes one append, and so one chunk. Starting at endOffset keeps the pattern
// continuous when the function is called again on the same buffer.
void appendPattern(PcmBuffer& buffer, const QList<qint64>& sizes)
{
    for (qint64 size : sizes) {
        const QByteArray bytes = pattern(buffer.endOffset(), size);
        buffer.append(bytes.constData(), bytes.size());
    }
}

// A sink that pulls on a timer and fails as scripted; what it lived through is logged.
struct SinkScript {
    // Guards the script because sinks are opened and started on the engine's audio thread while
    // the test reads and changes it on the main thread.
    std::mutex mutex;
    bool failOnStart = false;
    // Milliseconds from start to the failure; a negative value means the sink does not fail while
    // playing.
    int failAfterMs = -1;
    QList<QByteArray> opened;         // device ids, in order
    QList<qint64> openedAtMs;         // on the test's clock
    QList<qint64> startOffsets;       // where each sink's reader stood when it started
    QElapsedTimer clock;

    // Takes no lock itself, so call it with the mutex held. Locking here would deadlock, as
    // std::mutex is not recursive.
    qint64 openedAt(int i) const { return openedAtMs.at(i); }

    // Restarts the clock too, so the opening times count from the start of the current test row.
    void reset()
    {
        std::lock_guard lock(mutex);
        failOnStart = false;
        failAfterMs = -1;
        opened.clear();
        openedAtMs.clear();
        startOffsets.clear();
        clock.start();
    }
    // Locks for itself, unlike openedAt, and so must not be called while the mutex is held.
    int openedCount()
    {
        std::lock_guard lock(mutex);
        return int(opened.size());
    }
};

// Stands in for a real output: every 10 ms a timer takes about 10 ms of audio from the source and
// throws it away. The timer needs a running event loop in the thread that owns the sink.
class ScriptedSink : public CueAudioSink {
public:
    ScriptedSink(SinkScript& script, const QAudioDevice& device, const QAudioFormat& format)
        : m_script(script)
        , m_format(format)
    {
        std::lock_guard lock(script.mutex);
        script.opened.append(device.id());
        script.openedAtMs.append(script.clock.elapsed());
        // The failure settings are copied at opening, so changing the script later affects the
        // sinks opened from then on and not one already playing.
        m_failOnStart = script.failOnStart;
        m_failAfterMs = script.failAfterMs;
        m_pull.setInterval(10);
        QObject::connect(&m_pull, &QTimer::timeout, this, [this] { pull(); });
    }

    void start(QIODevice* source) override
    {
        // This failure is reported from inside start(), before the source is touched, so the
        // opening is logged but no start offset is.
        if (m_failOnStart) {
            fail(QAudio::OpenError);
            return;
        }
        m_source = source;
        {
            std::lock_guard lock(m_script.mutex);
            // The source has to be a PcmReader, since the result of the cast is used directly. Its
            // position at this moment shows where the engine resumed the track.
            m_script.startOffsets.append(qobject_cast<PcmReader*>(source)->position());
        }
        m_state = QAudio::ActiveState;
        m_played.start();
        m_pull.start();
        // With the sink as context object, the shot is dropped if the sink is destroyed before the
        // time is up.
        if (m_failAfterMs >= 0)
            QTimer::singleShot(m_failAfterMs, this, [this] { fail(QAudio::IOError); });
    }
    void stop() override
    {
        m_pull.stop();
        m_state = QAudio::StoppedState;
    }
    QAudio::State state() const override { return m_state; }
    QAudio::Error error() const override { return m_error; }
    // Buffer size and free bytes are equal, so the sink reports nothing as queued: what it has
    // read counts as played.
    qsizetype bufferSize() const override { return 4096; }
    qsizetype bytesFree() const override { return 4096; }
    // Played time is the wall clock since start(), in microseconds, and 0 for a sink that never
    // started.
    qint64 processedUSecs() const override { return m_played.isValid() ? m_played.nsecsElapsed() / 1000 : 0; }

private:
    void pull()
    {
        char bytes[4096];
        // Ten milliseconds or the size of the array, whichever is less. Stereo float samples at 48
        // kHz make 3840 bytes, which still fits. At the end of the data the read brings nothing
        // and the timer simply goes on.
        m_source->read(bytes, qMin<qint64>(sizeof bytes, m_format.bytesForDuration(10000)));
    }
    void fail(QAudio::Error error)
    {
        // Pulling stops and the state and error are set before the signal goes out, because a
        // directly connected slot may ask for them at once.
        m_pull.stop();
        m_state = QAudio::StoppedState;
        m_error = error;
        emit stateChanged(m_state);
    }

    SinkScript& m_script;
    QAudioFormat m_format;
    bool m_failOnStart = false;
    int m_failAfterMs = -1;
    QIODevice* m_source = nullptr;
    QAudio::State m_state = QAudio::IdleState;
    QAudio::Error m_error = QAudio::NoError;
    QTimer m_pull;
    QElapsedTimer m_played;
};

// Turns each busFailed signal into "output | reason", so that a test can compare texts, order and
// number of failures in one step.
QStringList failureTexts(const QSignalSpy& spy)
{
    QStringList texts;
    for (const QList<QVariant>& arguments : spy)
        texts.append(arguments.at(0).toString() + u" | "_s + arguments.at(1).toString());
    return texts;
}

} // namespace

class CueAudioTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        QVERIFY(m_dir.isValid());
        makeTone(file(u"main.wav"_s), 30, 440);
        makeTone(file(u"es.wav"_s), 30, 550);
        makeTone(file(u"fr.wav"_s), 30, 660);
        // At 0.2 seconds this track is decoded to its end almost at once; shortTrackPlays relies
        // on that.
        makeTone(file(u"short.wav"_s), 0.2, 880);
        makeTone(file(u"tone.flac"_s), 5, 330);
        makeTone(file(u"tone.mp3"_s), 5, 330);
        // A WAV header takes at least 44 bytes, so 30 leave it incomplete. The FLAC copy below
        // keeps enough to hold whole frames and is expected to play.
        truncateCopy(file(u"main.wav"_s), file(u"cut-header.wav"_s), 30);
        truncateCopy(file(u"tone.flac"_s), file(u"cut-frames.flac"_s), 20000);
        QFile garbage(file(u"garbage.wav"_s));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a sound file\n");
        garbage.close();
        // Unlike cut-frames.flac, these two keep too little to yield any sound, so decoding them
        // has to fail.
        truncateCopy(file(u"tone.flac"_s), file(u"cut.flac"_s), 60);
        truncateCopy(file(u"tone.mp3"_s), file(u"cut.mp3"_s), 100);
        for (const QString& sink : {u"foh"_s, u"monitor"_s, u"tr_es"_s, u"tr_fr"_s, u"binaural"_s})
            m_sinks.plug(sink);
        // Qt 6.4's spatial engine plays only on the default output, and Qt reads which one
        // that is once, when Qt Multimedia is first used: here, just below.
        test::PulseSinks::pactl({u"set-default-sink"_s, u"binaural"_s});
        // Engine and router are first asked for after this wait, so that they meet the finished
        // set of sinks and the default output chosen above.
        QVERIFY(test::PulseSinks::waitListed(u"binaural"_s, true));
        engine = AudioEngine::instance();
        router = AudioRouter::instance();
        QTest::qWait(1000); // the router has settled the plugging
    }

    // Gives each role and language a sink of its own, so that streams per sink tell the outputs
    // apart. Spatial audio is off after the clearing, and "de" stays without a device, which one
    // of the failure rows needs.
    void init()
    {
        QSettings().clear();
        router->setRoleDevice(FrontOfHouse, "foh");
        router->setRoleDevice(StageMonitor, "monitor");
        router->setRoleDevice(Binaural, "binaural");
        router->setTranslationDevice(u"es"_s, "tr_es");
        router->setTranslationDevice(u"fr"_s, "tr_fr");
        m_script.reset();
    }

    void cleanup()
    {
        engine->stop();
        // An empty factory returns the engine to its real sinks. QtTest runs cleanup after a
        // failed row as well, so a scripted sink does not carry over into the next test.
        engine->setSinkFactory({});
        // Closed streams leave the server a moment later.
        QTRY_VERIFY_WITH_TIMEOUT(test::PulseSinks::streamsPerSink().isEmpty(), 5000);
    }

    // PcmBuffer first: what the readers rely on.
    void bufferReads_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<qint64>("copied");
        // Chunks of 100, 150 and 50 bytes: [0, 100), [100, 250), [250, 300).
        QTest::newRow("inside one chunk") << qint64(10) << qint64(20) << qint64(20);
        QTest::newRow("across one boundary") << qint64(90) << qint64(20) << qint64(20);
        // Takes the last byte of the first chunk, all 150 of the second and 9 of the third: 1 +
        // 150 + 9 = 160.
        QTest::newRow("across two boundaries") << qint64(99) << qint64(160) << qint64(160);
        QTest::newRow("at a chunk start") << qint64(250) << qint64(10) << qint64(10);
        // Clipped at the end of the data: from 280 to 300 there are 20 bytes.
        QTest::newRow("runs past the end") << qint64(280) << qint64(100) << qint64(20);
        QTest::newRow("at the end") << qint64(300) << qint64(10) << qint64(0);
        QTest::newRow("beyond the end") << qint64(400) << qint64(10) << qint64(0);
        // Refused whole rather than clipped: the range would overlap the first five bytes of the
        // buffer, yet nothing is copied.
        QTest::newRow("negative") << qint64(-5) << qint64(10) << qint64(0);
        QTest::newRow("no length") << qint64(0) << qint64(0) << qint64(0);
    }

    void bufferReads()
    {
        QFETCH(qint64, position);
        QFETCH(qint64, length);
        QFETCH(qint64, copied);
        PcmBuffer buffer;
        appendPattern(buffer, {100, 150, 50});
        QCOMPARE(buffer.endOffset(), 300);
        // At least one byte long, so the row without a length still passes a real destination.
        QByteArray out(qMax<qint64>(length, 1), '\0');
        QCOMPARE(buffer.read(position, out.data(), length), copied);
        QCOMPARE(out.left(copied), pattern(position, copied));
        // Without a destination nothing is copied and 0 is returned, even where the range holds
        // data.
        QCOMPARE(buffer.read(position, nullptr, length), 0);
    }

    void trimKeepsBehindSlowerReader_data()
    {
        QTest::addColumn<qint64>("slower");
        QTest::addColumn<qint64>("faster");
        QTest::addColumn<qint64>("first");
        // Ten chunks of 100 bytes, keeping 250 bytes (the "2 s") behind the slower one.
        QTest::newRow("nothing old enough") << qint64(300) << qint64(900) << qint64(0);
        // The line lies at 350 - 250 = 100. The first chunk ends exactly there and is dropped, so
        // a chunk goes once its end is at or below the line.
        QTest::newRow("a chunk ending on the line") << qint64(350) << qint64(900) << qint64(100);
        // 560 - 250 = 310 drops the chunks ending at 100, 200 and 300. Counted from the faster
        // reader the line would be 740 and the slower one would lose audio it still needs.
        QTest::newRow("slower decides, not faster") << qint64(560) << qint64(990) << qint64(300);
        // 1000 - 250 = 750 falls inside the chunk from 700 to 800, which stays whole because
        // trimming does not split chunks.
        QTest::newRow("both at the end") << qint64(1000) << qint64(1000) << qint64(700);
    }

    void trimKeepsBehindSlowerReader()
    {
        QFETCH(qint64, slower);
        QFETCH(qint64, faster);
        QFETCH(qint64, first);
        auto buffer = std::make_shared<PcmBuffer>();
        appendPattern(*buffer, QList<qint64>(10, 100));
        // Existing is enough for a reader to hold audio back; neither is opened. The faster one
        // comes first, so a trim that looked at the first reader alone would fail.
        PcmReader a(buffer, faster);
        PcmReader b(buffer, slower);
        buffer->trim(250);
        QCOMPARE(buffer->firstOffset(), first);
        // Parking is not enabled here, so the bytes in memory are just those from the first offset
        // to the end.
        QCOMPARE(buffer->memoryBytes(), 1000 - first);
        // Nothing below the first offset can be read any more.
        char byte = 0;
        if (first > 0)
            QCOMPARE(buffer->read(first - 1, &byte, 1), 0);
    }

    void readerBelowFirstOffsetMovesUp()
    {
        auto buffer = std::make_shared<PcmBuffer>();
        appendPattern(*buffer, {100, 100, 100});
        // The only reader at the time of the trim: 290 - 50 = 240 drops the chunks ending at 100
        // and 200. The reader at 40 is made afterwards, as it would otherwise have kept them.
        auto ahead = std::make_unique<PcmReader>(buffer, 290);
        buffer->trim(50); // drops the first two chunks
        QCOMPARE(buffer->firstOffset(), 200);
        PcmReader behind(buffer, 40);
        // Unbuffered matters: QIODevice would otherwise read ahead into a buffer of its own, and
        // position() would run past what the caller has taken.
        QVERIFY(behind.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        // Still counted from the reader's own position, 300 - 40 = 260. The move up to offset 200
        // happens with the first read, so 230 is the position after 30 bytes.
        QCOMPARE(behind.bytesAvailable(), 260);
        QCOMPARE(behind.read(30), pattern(200, 30));
        QCOMPARE(behind.position(), 230);
        // Asks for 500 and gets the 70 that are left; the read after it returns nothing and leaves
        // the position at 300.
        QCOMPARE(behind.read(500), pattern(230, 70));
        QCOMPARE(behind.read(10), QByteArray());
        QCOMPARE(behind.position(), 300);
    }

    // Parked audio comes back intact and in time for a reader that plays everything.
    void parkedAudioComesBack()
    {
        auto buffer = std::make_shared<PcmBuffer>();
        // The first number is the amount of audio in memory that the checks below hold the buffer
        // to.
        buffer->enableParking(4000, 4);
        PcmReader reader(buffer, 0);
        QVERIFY(reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        QList<qint64> sizes;
        for (int i = 0; i < 400; ++i)
            sizes.append(100 + (i * 36) % 200);
        qint64 total = 0;
        for (qint64 size : sizes)
            total += size;
        // Appends in rounds of 20 chunks, 3960 bytes on average, with a trim after each. The
        // reader is still at 0, so the audio cannot be dropped and has to be parked.
        for (qsizetype i = 0; i < sizes.size(); i += 20) {
            appendPattern(*buffer, sizes.mid(i, 20));
            buffer->trim(1000);
            // The limit may be exceeded by at most one chunk, and the largest has 296 bytes.
            QVERIFY(buffer->memoryBytes() <= 4000 + 300);
        }
        QCOMPARE(buffer->endOffset(), total);
        QByteArray played;
        while (played.size() < total) {
            const QByteArray bytes = reader.read(700);
            // An empty read before the total is reached means that the next bytes are still
            // parked. The trim pass must make progress then, or this loop would never end; the
            // check after it stops the test instead.
            if (bytes.isEmpty()) {
                buffer->trim(1000);
                QVERIFY2(!reader.read(0).isNull() || buffer->readableEnd() > reader.position(),
                         "the trim pass brings parked audio back");
                continue;
            }
            played += bytes;
            QVERIFY(buffer->memoryBytes() <= 4000 + 1000 + 2 * 1048576);
        }
        QCOMPARE(played, pattern(0, total));
        // The peak stays below the total, so the audio was never in memory all at once, although
        // the reader got every byte back unchanged.
        QVERIFY(buffer->peakMemoryBytes() < total);
    }

    // One stream per routed sink; the binaural one only with spatial audio on.
    void oneStreamPerSink_data()
    {
        QTest::addColumn<bool>("spatial");
        QTest::newRow("spatial on") << true;
        QTest::newRow("spatial off") << false;
    }

    void oneStreamPerSink()
    {
        QFETCH(bool, spatial);
        router->setSpatialEnabled(spatial);
        engine->playCueAudio(fullTrigger(), resolver());
        // The same four keys in both rows: spatial sound is not one of the routes. It shows in
        // spatialDeviceId and as a stream on its sink.
        QTRY_COMPARE_WITH_TIMEOUT(routeKeys(engine), (QStringList{u"foh"_s, u"monitor"_s, u"tr:es"_s, u"tr:fr"_s}), 5000);
        QMap<QString, int> expected{{u"foh"_s, 1}, {u"monitor"_s, 1}, {u"tr_es"_s, 1}, {u"tr_fr"_s, 1}};
        if (spatial)
            expected.insert(u"binaural"_s, 1);
        QTRY_COMPARE_WITH_TIMEOUT(test::PulseSinks::streamsPerSink(), expected, 5000);
        QCOMPARE(engine->spatialDeviceId(), spatial ? QByteArray("binaural") : QByteArray());

        // Turning it over while playing starts or stops the spatial sound.
        router->setSpatialEnabled(!spatial);
        if (spatial)
            expected.remove(u"binaural"_s);
        else
            expected.insert(u"binaural"_s, 1);
        QTRY_COMPARE_WITH_TIMEOUT(test::PulseSinks::streamsPerSink(), expected, 5000);
    }

    // Qt 6.4's spatial engine cannot be put on a device of our choosing: on any other than
    // the default output there is no spatial sound rather than a headphone mix elsewhere.
    // Moving the binaural role onto the default output while playing starts it.
    void spatialOnlyOnTheDefaultOutput()
    {
        router->setSpatialEnabled(true);
        // The cue has no translations, so "tr_fr" is otherwise silent and any stream on it would
        // be the headphone mix.
        router->setRoleDevice(Binaural, "tr_fr");
        QSignalSpy failures(engine, &AudioEngine::busFailed);
        engine->playCueAudio(mainOnly(), resolver());
        QTRY_VERIFY_WITH_TIMEOUT(routeRunning(engine, u"foh"_s) && routeRunning(engine, u"monitor"_s), 5000);
        // Gives a stray spatial stream time to appear before the streams are counted.
        QTest::qWait(500);
        QCOMPARE(test::PulseSinks::streamsPerSink(), (QMap<QString, int>{{u"foh"_s, 1}, {u"monitor"_s, 1}}));
        QCOMPARE(engine->spatialDeviceId(), QByteArray());
        QCOMPARE(failureTexts(failures),
                 QStringList{u"Binaural / headphones | spatial audio plays only on the computer's default sound output"_s});

        router->setRoleDevice(Binaural, "binaural");
        // The device is reported as soon as the role has changed, while its stream appears on the
        // server a little later and is waited for.
        QCOMPARE(engine->spatialDeviceId(), QByteArray("binaural"));
        QTRY_COMPARE_WITH_TIMEOUT(test::PulseSinks::streamsPerSink().value(u"binaural"_s), 1, 5000);
    }

    void monitorInStepWithFoh()
    {
        engine->playCueAudio(mainOnly(), resolver());
        QTRY_VERIFY_WITH_TIMEOUT(routeRunning(engine, u"foh"_s) && routeRunning(engine, u"monitor"_s), 5000);
        // A named copy is needed because findRoute returns pointers into the list. Taking both
        // routes from one call also compares them at the same moment.
        const QList<AudioEngine::RouteInfo> routes = engine->routes();
        const AudioEngine::RouteInfo* foh = findRoute(routes, u"foh"_s);
        const AudioEngine::RouteInfo* monitor = findRoute(routes, u"monitor"_s);
        // Both outputs must begin at the same place in the track, give or take one frame.
        QVERIFY(qAbs(foh->startOffset - monitor->startOffset) <= foh->format.bytesPerFrame());

        // Switching the monitor to another device reopens it where front of house is heard.
        QTRY_VERIFY_WITH_TIMEOUT(findRoute(engine->routes(), u"foh"_s)->processedUSecs > 500'000, 10000);
        const qint64 heardBefore = heardOf(*findRoute(engine->routes(), u"foh"_s));
        router->setRoleDevice(StageMonitor, "tr_fr");
        QTRY_VERIFY_WITH_TIMEOUT(routeRunning(engine, u"monitor"_s, "tr_fr"), 5000);
        const QList<AudioEngine::RouteInfo> moved = engine->routes();
        const AudioEngine::RouteInfo* fohNow = findRoute(moved, u"foh"_s);
        const AudioEngine::RouteInfo* monitorNow = findRoute(moved, u"monitor"_s);
        // Between what was heard before the switch and what front of house has been given by
        // now: bounds read from the routes, not from a clock, since on a busy machine the
        // reopening takes as long as it takes and the heard estimate steps with the sink's
        // buffer.
        QVERIFY2(monitorNow->startOffset >= heardBefore,
                 qPrintable(QString::number(monitorNow->startOffset - heardBefore)));
        QVERIFY2(monitorNow->startOffset <= fohNow->position,
                 qPrintable(QString::number(monitorNow->startOffset - fohNow->position)));
    }

    // Front of house unplugged: on the default output at the heard position, then back.
    // Alone it goes by its own sink; beside a healthy monitor it rejoins the monitor.
    void fohFollowsItsDevice_data()
    {
        QTest::addColumn<QByteArray>("monitor");
        QTest::newRow("alone") << QByteArray();
        QTest::newRow("beside the monitor") << QByteArray("monitor");
    }

    void fohFollowsItsDevice()
    {
        QFETCH(QByteArray, monitor);
        // The route whose heard position the moved front of house has to match: its own old sink
        // when it is alone, the monitor when that plays on undisturbed.
        const QString guide = monitor.isEmpty() ? u"foh"_s : u"monitor"_s;
        router->setRoleDevice(StageMonitor, monitor);
        QSignalSpy fallback(router, &AudioRouter::fohFallbackChanged);
        engine->playCueAudio(mainOnly(), resolver());
        QTRY_VERIFY_WITH_TIMEOUT(routeRunning(engine, u"foh"_s, "foh")
                                     && findRoute(engine->routes(), u"foh"_s)->processedUSecs > 500'000,
                                 10000);
        QList<AudioEngine::RouteInfo> before = engine->routes();
        m_sinks.unplug(u"foh"_s);
        // The list goes in by pointer and holds the last routes seen before the move, so the
        // comparison starts from a fresh position rather than from the one taken before
        // unplugging.
        QVERIFY(waitForMove(engine, u"foh"_s, "binaural", &before));
        const AudioEngine::RouteInfo onDefault = *findRoute(engine->routes(), u"foh"_s);
        // At the position heard when the route moved; the last look was a probe interval
        // and a poll earlier.
        const qint64 heardBefore = heardOf(*findRoute(before, guide));
        QVERIFY(onDefault.startOffset >= heardBefore);
        // Less than 300 ms may lie between the last heard position and the new start. Together
        // with the check above this rules out both repeated audio and a noticeable skip.
        QVERIFY(usecsOf(onDefault.format, onDefault.startOffset - heardBefore) < 300'000);
        // "binaural" is the default output here and spatial audio is off, so the one stream on it
        // is front of house.
        QTRY_COMPARE_WITH_TIMEOUT(test::PulseSinks::streamsPerSink().value(u"binaural"_s), 1, 5000);
        QVERIFY(!fallback.isEmpty());
        QCOMPARE(fallback.last().at(0).toBool(), true);

        QTRY_VERIFY_WITH_TIMEOUT(findRoute(engine->routes(), u"foh"_s)->processedUSecs > 500'000, 10000);
        // The way back is checked like the way out, now measured from the routes on the default
        // output.
        QList<AudioEngine::RouteInfo> away = engine->routes();
        m_sinks.plug(u"foh"_s);
        QVERIFY(waitForMove(engine, u"foh"_s, "foh", &away));
        const AudioEngine::RouteInfo back = *findRoute(engine->routes(), u"foh"_s);
        const qint64 heardAway = heardOf(*findRoute(away, guide));
        QVERIFY(back.startOffset >= heardAway);
        QVERIFY(usecsOf(back.format, back.startOffset - heardAway) < 300'000);
        QTRY_COMPARE_WITH_TIMEOUT(test::PulseSinks::streamsPerSink().value(u"foh"_s), 1, 5000);
        QCOMPARE(fallback.last().at(0).toBool(), false);
        QTest::qWait(1000); // the router has settled
    }

    // Audio never waits for the GUI thread: the sinks pull on the engine's audio thread.
    void readersAdvanceWhileGuiBlocked()
    {
        // Leaves front of house as the only output, so the figures below come from a single sink.
        router->setRoleDevice(StageMonitor, {});
        engine->playCueAudio(mainOnly(), resolver());
        // Past the null sink's start-up stall.
        QTRY_VERIFY_WITH_TIMEOUT(routeRunning(engine, u"foh"_s)
                                     && findRoute(engine->routes(), u"foh"_s)->processedUSecs > 300'000,
                                 10000);
        const AudioEngine::RouteInfo before = *findRoute(engine->routes(), u"foh"_s);
        // Sleeps without running the event loop, so anything that depended on the main thread
        // would stand still for these 500 ms.
        QThread::msleep(500);
        const AudioEngine::RouteInfo after = *findRoute(engine->routes(), u"foh"_s);
        const qint64 played = after.processedUSecs - before.processedUSecs;
        // Bytes the reader handed out, converted to time by the route's format. Played and read
        // are checked separately because a sink could go on playing from its buffer while reading
        // had stopped.
        const qint64 read = usecsOf(after.format, after.position - before.position);
        qInfo() << "during a 500 ms block: played" << played / 1000 << "ms, read" << read / 1000 << "ms";
        // 300 of the 500 ms are enough, which leaves room for a sink that reports its progress in
        // steps.
        QVERIFY(played > 300'000);
        QVERIFY(read > 300'000);
    }

    void shortTrackPlays()
    {
        QSignalSpy finished(engine, &AudioEngine::playbackFinished);
        AudioTrigger trigger;
        trigger.mediaAssetID = u"short.wav"_s;
        engine->playCueAudio(trigger, resolver());
        QTRY_VERIFY_WITH_TIMEOUT(routeRunning(engine, u"foh"_s) && routeRunning(engine, u"monitor"_s), 5000);
        // Checked without a further wait: for a track this short the signal has to be there by the
        // time both routes run.
        QCOMPARE(finished.count(), 1);
        // The decoded length is exactly 0.2 seconds, so nothing was lost or added at the end.
        QCOMPARE(engine->tracks().at(0).endOffset, bytesOf(engine->tracks().at(0).format, 200'000));
        QTRY_COMPARE_WITH_TIMEOUT(test::PulseSinks::streamsPerSink(),
                                  (QMap<QString, int>{{u"foh"_s, 1}, {u"monitor"_s, 1}}), 5000);
        // Played out, the outputs stay open until the next cue.
        QTest::qWait(500);
        QVERIFY(engine->isActive());
        QCOMPARE(routeKeys(engine), (QStringList{u"foh"_s, u"monitor"_s}));
    }

    // The bus column holds the texts of busFailed and the playback column the names from
    // playbackFailed. The routes column lists what must still be playing afterwards.
    void failures_data()
    {
        QTest::addColumn<QString>("main");
        QTest::addColumn<QStringList>("translations"); // language=asset
        QTest::addColumn<QByteArray>("monitor");
        QTest::addColumn<QStringList>("busFailures");  // a trailing * stands for any reason
        QTest::addColumn<QStringList>("playbackFailures");
        QTest::addColumn<QStringList>("routes");
        const QStringList es{u"es=es.wav"_s};
        const QStringList main{u"foh"_s, u"monitor"_s};
        // The resolver gives no URL for this name, so the failure is reported on the bus. The
        // translation has its own file and plays on without the main track.
        QTest::newRow("main asset unknown") << u"unknown"_s << es << QByteArray("monitor")
            << QStringList{u"cue audio | media asset not found"_s} << QStringList{} << QStringList{u"tr:es"_s};
        // Here the resolver does give a URL, but no file is there, so the failure comes through
        // playbackFailed with the file name instead.
        QTest::newRow("main file missing") << u"missing.wav"_s << es << QByteArray("monitor")
            << QStringList{} << QStringList{u"missing.wav"_s} << QStringList{u"tr:es"_s};
        QTest::newRow("language without a device") << u"main.wav"_s << QStringList{u"de=es.wav"_s}
            << QByteArray("monitor") << QStringList{u"translation: DE | no output device assigned"_s}
            << QStringList{} << main;
        QTest::newRow("translation asset unknown") << u"main.wav"_s << QStringList{u"es=unknown"_s}
            << QByteArray("monitor") << QStringList{u"translation: ES | media asset not found"_s}
            << QStringList{} << main;
        // For a translation, an absent file is reported in the same words as an unknown asset, and
        // the main track is unaffected.
        QTest::newRow("translation file missing") << u"main.wav"_s << QStringList{u"es=missing.wav"_s}
            << QByteArray("monitor") << QStringList{u"translation: ES | media asset not found"_s}
            << QStringList{} << main;
        // A main file that exists but cannot be decoded ends the whole cue: it is reported in both
        // ways, and even the healthy translation has no route left.
        QTest::newRow("main cut inside its header") << u"cut-header.wav"_s << es << QByteArray("monitor")
            << QStringList{u"decoder | *"_s} << QStringList{u"cut-header.wav"_s} << QStringList{};
        QTest::newRow("main not audio at all") << u"garbage.wav"_s << QStringList{} << QByteArray("monitor")
            << QStringList{u"decoder | *"_s} << QStringList{u"garbage.wav"_s} << QStringList{};
        QTest::newRow("main mp3 cut short") << u"cut.mp3"_s << QStringList{} << QByteArray("monitor")
            << QStringList{u"decoder | *"_s} << QStringList{u"cut.mp3"_s} << QStringList{};
        // The reverse case: a translation that cannot be decoded costs its own route and leaves
        // the main outputs playing.
        QTest::newRow("translation flac cut short") << u"main.wav"_s << QStringList{u"fr=cut.flac"_s}
            << QByteArray("monitor") << QStringList{u"translation: FR | *"_s} << QStringList{} << main;
        // Cut between frames, a file still plays what it holds.
        QTest::newRow("main flac cut between frames") << u"cut-frames.flac"_s << QStringList{}
            << QByteArray("monitor") << QStringList{} << QStringList{} << main;
        // An unassigned monitor is a choice and goes unreported; the next row, assigned but
        // absent, is reported.
        QTest::newRow("monitor unassigned") << u"main.wav"_s << QStringList{} << QByteArray()
            << QStringList{} << QStringList{} << QStringList{u"foh"_s};
        QTest::newRow("monitor unplugged") << u"main.wav"_s << QStringList{} << QByteArray("gone")
            << QStringList{u"Stage monitor | device not connected"_s} << QStringList{} << QStringList{u"foh"_s};
    }

    void failures()
    {
        QFETCH(QString, main);
        QFETCH(QStringList, translations);
        QFETCH(QByteArray, monitor);
        QFETCH(QStringList, busFailures);
        QFETCH(QStringList, playbackFailures);
        QFETCH(QStringList, routes);
        router->setRoleDevice(StageMonitor, monitor);
        AudioTrigger trigger;
        trigger.mediaAssetID = main;
        for (const QString& entry : translations)
            trigger.translationChannels.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        QSignalSpy bus(engine, &AudioEngine::busFailed);
        QSignalSpy playback(engine, &AudioEngine::playbackFailed);
        engine->playCueAudio(trigger, resolver());
        // Waits for at least the expected number, which passes at once when none is expected. The
        // exact number is compared after a pause, so that a surplus report is caught too.
        QTRY_VERIFY_WITH_TIMEOUT(bus.count() >= busFailures.size(), 6000);
        QTRY_COMPARE_WITH_TIMEOUT(routeKeys(engine), routes, 5000);
        QTest::qWait(300);
        const QStringList seen = failureTexts(bus);
        QCOMPARE(seen.size(), busFailures.size());
        for (qsizetype i = 0; i < seen.size(); ++i) {
            if (busFailures[i].endsWith(u'*'))
                QVERIFY2(seen[i].startsWith(busFailures[i].chopped(1)) && seen[i].size() > busFailures[i].size(),
                         qPrintable(seen[i]));
            else
                QCOMPARE(seen[i], busFailures[i]);
        }
        QStringList names;
        for (const QList<QVariant>& arguments : playback)
            names.append(arguments.at(0).toString());
        QCOMPARE(names, playbackFailures);
        // The engine counts as active exactly when at least one route is left.
        QCOMPARE(engine->isActive(), !routes.isEmpty());
    }

    void unpluggedMonitorReportedOncePerCue()
    {
        router->setRoleDevice(StageMonitor, "gone");
        QSignalSpy bus(engine, &AudioEngine::busFailed);
        engine->playCueAudio(mainOnly(), resolver());
        QTRY_VERIFY_WITH_TIMEOUT(routeRunning(engine, u"foh"_s), 5000);
        router->setAzimuth(u"es"_s, 10); // a router change re-checks every route
        QTest::qWait(300);
        // Still one report after the router change: the route was checked again, but the same
        // failure is not repeated within a cue.
        QCOMPARE(failureTexts(bus), QStringList{u"Stage monitor | device not connected"_s});
        // Reported again after a device-list change, and for the next cue.
        m_sinks.plug(u"flap"_s);
        // "flap" belongs to no route; what matters is that the device list changed. Waiting for
        // this report before unplugging keeps the two changes from being merged into one by the
        // debounce.
        QTRY_COMPARE_WITH_TIMEOUT(bus.count(), 2, 3000);
        m_sinks.unplug(u"flap"_s);
        QTRY_COMPARE_WITH_TIMEOUT(bus.count(), 3, 3000);
        engine->playCueAudio(mainOnly(), resolver());
        QTRY_COMPARE_WITH_TIMEOUT(bus.count(), 4, 3000);
        QTest::qWait(300);
        // The new cue brings exactly one report: two device changes and two cues make four in all.
        QCOMPARE(bus.count(), 4);
    }

    // Qt's PulseAudio sink never fails, so a scripted sink takes the failure paths.
    void failingSinks_data()
    {
        QTest::addColumn<bool>("failOnStart");
        QTest::addColumn<int>("failAfterMs");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("openings");
        // Four openings are the first one and three more tries, after which the device is given
        // up.
        QTest::newRow("fails while playing") << false << 100
            << u"Front-of-house (FOH) | the device keeps failing"_s << 4;
        // A sink that fails inside start() is not tried again, so there is a single opening.
        QTest::newRow("fails on start") << true << -1 << u"Front-of-house (FOH) | could not open the device"_s << 1;
    }

    void failingSinks()
    {
        QFETCH(bool, failOnStart);
        QFETCH(int, failAfterMs);
        QFETCH(QString, failure);
        QFETCH(int, openings);
        router->setRoleDevice(StageMonitor, {});
        {
            std::lock_guard lock(m_script.mutex);
            m_script.failOnStart = failOnStart;
            m_script.failAfterMs = failAfterMs;
        }
        // Called for each sink the engine opens. The sinks keep a reference to m_script, which
        // therefore has to outlive them.
        engine->setSinkFactory([this](const QAudioDevice& device, const QAudioFormat& format) {
            return std::make_unique<ScriptedSink>(m_script, device, format);
        });
        QSignalSpy bus(engine, &AudioEngine::busFailed);
        engine->playCueAudio(mainOnly(), resolver());
        QTRY_COMPARE_WITH_TIMEOUT(failureTexts(bus), QStringList{failure}, 5000);
        // Another try would follow within about 100 + 150 = 250 ms, so 800 ms are long enough to
        // show one too many.
        QTest::qWait(800);
        QCOMPARE(m_script.openedCount(), openings);
        QVERIFY(routeKeys(engine).isEmpty());
        {
            std::lock_guard lock(m_script.mutex);
            QCOMPARE(m_script.opened, QList<QByteArray>(openings, "foh"));
            // Each reopening waits 150 ms after the failure and resumes where the failed
            // sink had got to, not where it began.
            for (int i = 1; i < openings; ++i) {
                // In the first row at least 100 + 150 = 250 ms lie between two openings. The
                // second row has one opening, so the loop does not run and the empty list of start
                // offsets is not read.
                QVERIFY(m_script.openedAt(i) - m_script.openedAt(i - 1) >= failAfterMs + 150);
                QVERIFY(m_script.startOffsets.at(i) > m_script.startOffsets.at(i - 1));
            }
        }

        // Barred on that device for the next cue too, without a further report.
        engine->playCueAudio(mainOnly(), resolver());
        QTest::qWait(800);
        // No new opening and no new report: the device stays barred from one cue to the next.
        QCOMPARE(m_script.openedCount(), openings);
        QCOMPARE(bus.count(), 1);

        // A device-list change gives every device a fresh chance.
        {
            std::lock_guard lock(m_script.mutex);
            // From here on the sinks work, so the next opening can succeed; whether it happens at
            // all depends on the device-list change below.
            m_script.failOnStart = false;
            m_script.failAfterMs = -1;
        }
        m_sinks.plug(u"flap"_s);
        // Exactly one more opening, although no new cue is played: the change alone makes the
        // engine try the current cue again.
        QTRY_COMPARE_WITH_TIMEOUT(m_script.openedCount(), openings + 1, 3000);
        QTRY_VERIFY(routeRunning(engine, u"foh"_s, "foh"));
        m_sinks.unplug(u"flap"_s);
        // Lets the unplugging settle, so that its device-list change does not fall into the next
        // test.
        QTest::qWait(1000);
    }

private:
    QString file(const QString& name) const { return m_dir.filePath(name); }

    // Gives an empty URL for "unknown" and a path in the temporary directory for any other name,
    // without checking that the file exists. The failure rows need both kinds.
    AudioEngine::Resolver resolver() const
    {
        return [this](const QString& id) -> QUrl {
            if (id == u"unknown"_s)
                return QUrl();
            return QUrl::fromLocalFile(file(id));
        };
    }

    // A cue without translations, which plays on front of house and the monitor alone.
    static AudioTrigger mainOnly()
    {
        AudioTrigger trigger;
        trigger.mediaAssetID = u"main.wav"_s;
        return trigger;
    }

    // Uses the two languages that init() gives devices, so each translation has a sink to play on.
    static AudioTrigger fullTrigger()
    {
        AudioTrigger trigger = mainOnly();
        trigger.translationChannels = {{u"es"_s, u"es.wav"_s}, {u"fr"_s, u"fr.wav"_s}};
        return trigger;
    }

    QTemporaryDir m_dir;
    test::PulseSinks m_sinks;
    SinkScript m_script;
    // The engine and the router are shared instances obtained in initTestCase. The test does not
    // own them and must not delete them.
    AudioEngine* engine = nullptr;
    AudioRouter* router = nullptr;
};

KELVANE_PULSE_TEST_MAIN(CueAudioTest)
#include "tst_cueaudio.moc"
