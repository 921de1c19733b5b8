// The audio playout on the null sinks of a private PulseAudio server: where the item
// plays, how its url is read, the fade on stop, pause and seek, the failure reports, and
// that it silences cue audio.
#include "AudioTestSupport.h"
#include "common/MediaClips.h"
#include "common/PulseSinks.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioPlayout.h"
#include "engine/audio/AudioRouter.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaPlayer>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;
using namespace ryx;

// The router, playout and cue engine are single instances shared by all the tests here, so each
// test must leave them idle. cleanup() does that, and init() puts the routing back.
class AudioPlayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Builds the clips, plugs in the two sinks and only then routes front of house to one of them.
    // The pointers the tests use are set here once.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        QVERIFY(m_dir.isValid());
        test::makeTone(file(u"tone.wav"_s), 3);
        // A name that only survives as a path: as a URL, '#' would start a fragment.
        QVERIFY(QFile::copy(file(u"tone.wav"_s), file(u"hymn #1 50%.wav"_s)));
        // Plain text under an audio file name: the file exists, so it passes the missing-file
        // check and fails only when the player tries to read it.
        QFile text(file(u"notes.mp3"_s));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("These are the notes for Sunday, not a sound file.\n");
        text.close();
        m_sinks.plug(u"foh"_s);
        m_sinks.plug(u"other"_s);
        QVERIFY(test::PulseSinks::waitListed(u"other"_s, true));
        router = AudioRouter::instance();
        router->setRoleDevice(FrontOfHouse, "foh");
        playout = AudioPlayout::instance();
        // The player, its output and the fade are found as children of the playout, so the tests
        // can watch what it does not show itself. findChild() returns null if one is not there,
        // hence the check below.
        player = playout->findChild<QMediaPlayer*>();
        output = playout->findChild<QAudioOutput*>();
        fade = playout->findChild<QVariantAnimation*>();
        QVERIFY(player && output && fade);
    }

    // Some tests route front of house to "other" or to a device that does not exist, so the role
    // is set again before each test and each data row.
    void init()
    {
        QSettings().clear();
        router->setRoleDevice(FrontOfHouse, "foh");
    }

    void cleanup()
    {
        // Stopping a playing item only starts the fade, so the next steps wait for it to end
        // before the player is touched directly.
        playout->stop();
        AudioEngine::instance()->stop();
        QTRY_VERIFY_WITH_TIMEOUT(fade->state() == QAbstractAnimation::Stopped, 5000);
        // A player left at the end of its media keeps its stream open until its next item.
        player->stop();
        player->setSource(QUrl());
        // The tests compare the whole map of streams per sink, so a stream still closing would
        // show up in the next test's count.
        QTRY_VERIFY_WITH_TIMEOUT(test::PulseSinks::streamsPerSink().isEmpty(), 5000);
    }

    void playsOnFrontOfHouse()
    {
        QSignalSpy changed(playout, &AudioPlayout::changed);
        playout->play(asset(u"tone.wav"_s, file(u"tone.wav"_s)));
        // The item and title are set by the time play() returns, so they are compared at once. The
        // stream and position follow later from the player and have to be waited for.
        QCOMPARE(playout->currentItemId(), u"tone.wav"_s);
        QCOMPARE(playout->title(), u"Asset tone.wav"_s);
        QVERIFY(!changed.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(test::PulseSinks::streamsPerSink(), (QMap<QString, int>{{u"foh"_s, 1}}), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(playout->position() > 0, 5000);
        // The clip lasts 3 s; the duration may be off by less than 100 ms either way.
        QVERIFY(playout->duration() > 2900 && playout->duration() < 3100);
        QVERIFY(!playout->isPaused());

        // The output follows the router while the item plays.
        router->setRoleDevice(FrontOfHouse, "other");
        // The whole map is compared, so the stream must have left "foh" as well as reached
        // "other".
        QTRY_COMPARE_WITH_TIMEOUT(test::PulseSinks::streamsPerSink(), (QMap<QString, int>{{u"other"_s, 1}}), 5000);
    }

    // No failure: the system default output plays and the router says so.
    void missingFohPlaysOnDefault()
    {
        // No sink has this name, so the role points to a device that cannot be found.
        router->setRoleDevice(FrontOfHouse, "gone");
        QSignalSpy fellBack(router, &AudioRouter::fohFallbackChanged);
        QSignalSpy failed(playout, &AudioPlayout::playbackFailed);
        playout->play(asset(u"tone.wav"_s, file(u"tone.wav"_s)));
        // The fallback is reported during play() itself, once, with true for falling back. No
        // waiting is needed.
        QCOMPARE(fellBack.count(), 1);
        QCOMPARE(fellBack.at(0).at(0).toBool(), true);
        QTRY_COMPARE_WITH_TIMEOUT(test::PulseSinks::streamsPerSink(), (QMap<QString, int>{{u"default_out"_s, 1}}), 5000);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(playout->currentItemId(), u"tone.wav"_s);
    }

    void sourceUrls_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("missingPath"); // empty: the item plays
        const QString tone = file(u"tone.wav"_s);
        const QString odd = file(u"hymn #1 50%.wav"_s);
        const QString absent = file(u"absent.wav"_s);
        auto withScheme = [](const QString& scheme, const QString& path) {
            return scheme + QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded().mid(5));
        };
        QTest::newRow("FILE: in capitals is a URL") << withScheme(u"FILE:"_s, tone) << QString();
        QTest::newRow("file: URL, escaped name") << withScheme(u"file:"_s, odd) << QString();
        QTest::newRow("plain path with # and %") << odd << QString();
        QTest::newRow("missing plain path") << absent << absent;
        // The expected path is the plain local one even though a URL is given, because the warning
        // names the decoded path.
        QTest::newRow("missing FILE: URL") << withScheme(u"FiLe:"_s, absent) << absent;
    }

    // Rows with an empty missingPath must play; the others must fail before the player gets a
    // source.
    void sourceUrls()
    {
        QFETCH(QString, url);
        QFETCH(QString, missingPath);
        QSignalSpy changed(playout, &AudioPlayout::changed);
        QSignalSpy failed(playout, &AudioPlayout::playbackFailed);
        if (!missingPath.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(u"audio: file missing "_s + missingPath));
        // The expected warning has to be registered before this call, since a missing file is
        // reported while play() runs. QTest also fails the test if the warning never comes.
        playout->play(asset(u"item"_s, url));
        if (missingPath.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(player->playbackState(), QMediaPlayer::PlayingState, 5000);
            QTRY_VERIFY_WITH_TIMEOUT(playout->position() > 0, 5000);
            QCOMPARE(playout->currentItemId(), u"item"_s);
            QCOMPARE(failed.count(), 0);
            return;
        }
        // Checked without waiting: one failure carrying the asset's name and one change, with no
        // item left behind.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), u"Asset item"_s);
        QCOMPARE(changed.count(), 1);
        QVERIFY(playout->currentItemId().isEmpty());
        QVERIFY(playout->title().isEmpty());
        QCOMPARE(player->playbackState(), QMediaPlayer::StoppedState);
        QVERIFY(player->source().isEmpty());
    }

    // Follows the volume from stop() to the end of the fade. The item is gone at once for the
    // playout's callers, while the player goes on until the volume reaches zero.
    void stopWhilePlayingFades()
    {
        playout->play(asset(u"tone.wav"_s, file(u"tone.wav"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(playout->position() > 100, 5000);
        QList<float> volumes;
        QElapsedTimer clock;
        // Stays -1 until the volume first returns to 1.0, which marks the end of the fade.
        qint64 restoredAt = -1;
        connect(output, &QAudioOutput::volumeChanged, this, [&](float volume) {
            volumes.append(volume);
            if (volume == 1.0f && restoredAt < 0)
                restoredAt = clock.elapsed();
        });
        QSignalSpy changed(playout, &AudioPlayout::changed);
        clock.start();
        playout->stop();
        // The change is announced by stop() itself, not at the end of the fade.
        QCOMPARE(changed.count(), 1);
        QVERIFY(playout->currentItemId().isEmpty());
        QCOMPARE(playout->position(), 0);
        // Still audible while it fades.
        QCOMPARE(player->playbackState(), QMediaPlayer::PlayingState);
        QTRY_VERIFY_WITH_TIMEOUT(restoredAt >= 0, 5000);
        // The lambda refers to this function's local variables, and the output outlives the
        // function, so the connection must go before they do.
        disconnect(output, &QAudioOutput::volumeChanged, this, nullptr);

        // The volume may be restored no earlier than 590 ms after stop(), so an abrupt stop fails
        // here. The value is printed when a bound is missed.
        QVERIFY2(restoredAt >= 590, qPrintable(QString::number(restoredAt)));
        QVERIFY2(restoredAt < 3000, qPrintable(QString::number(restoredAt)));
        QVERIFY(volumes.size() >= 4);
        QCOMPARE(volumes.last(), 1.0f);
        // The recorded volumes run like 0.8, 0.5, 0.2, 0.0, 1.0: silence comes just before the
        // jump back to full. The loop below leaves out that last value, as it would break the
        // falling order.
        QCOMPARE(volumes.at(volumes.size() - 2), 0.0f);
        for (qsizetype i = 1; i < volumes.size() - 1; ++i)
            QVERIFY2(volumes.at(i) <= volumes.at(i - 1), qPrintable(QString::number(i)));
        QVERIFY(volumes.first() < 1.0f);
        QCOMPARE(player->playbackState(), QMediaPlayer::StoppedState);
        QVERIFY(player->source().isEmpty());
        // Full volume is restored after the player has stopped, so the next item does not start
        // silent.
        QCOMPARE(output->volume(), 1.0f);
    }

    void playDuringFadeRestoresVolume()
    {
        playout->play(asset(u"tone.wav"_s, file(u"tone.wav"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(playout->position() > 100, 5000);
        playout->stop();
        // Waits until the fade is well under way, so that play() really interrupts it and has a
        // lowered volume to restore.
        QTRY_VERIFY_WITH_TIMEOUT(output->volume() < 0.7f, 5000);
        playout->play(asset(u"next"_s, file(u"hymn #1 50%.wav"_s)));
        // play() must have stopped the fade and restored the volume before it returns. A fade left
        // running would reach its end during the wait below and stop the player with the new item
        // in it.
        QCOMPARE(fade->state(), QAbstractAnimation::Stopped);
        QCOMPARE(output->volume(), 1.0f);
        // The stopped fade must not end the new item later on.
        QTest::qWait(800);
        QCOMPARE(playout->currentItemId(), u"next"_s);
        QCOMPARE(player->playbackState(), QMediaPlayer::PlayingState);
        QCOMPARE(output->volume(), 1.0f);
    }

    // A paused item makes no sound, so there is nothing to fade: stop() must halt the player,
    // clear its source and drop the item before it returns.
    void stopWhilePausedIsImmediate()
    {
        playout->play(asset(u"tone.wav"_s, file(u"tone.wav"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(playout->position() > 100, 5000);
        QSignalSpy changed(playout, &AudioPlayout::changed);
        playout->togglePause();
        QTRY_VERIFY_WITH_TIMEOUT(playout->isPaused(), 5000);
        QVERIFY(!changed.isEmpty());
        // Forgets the changes caused by the pause, so that the check after stop() counts only its
        // own.
        changed.clear();
        playout->stop();
        QVERIFY(!changed.isEmpty());
        QCOMPARE(fade->state(), QAbstractAnimation::Stopped);
        QCOMPARE(player->playbackState(), QMediaPlayer::StoppedState);
        QVERIFY(player->source().isEmpty());
        QCOMPARE(output->volume(), 1.0f);
        QVERIFY(!playout->isPaused());
        QVERIFY(playout->currentItemId().isEmpty());
    }

    void togglePauseResumes()
    {
        playout->play(asset(u"tone.wav"_s, file(u"tone.wav"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(playout->position() > 100, 5000);
        playout->togglePause();
        QTRY_VERIFY_WITH_TIMEOUT(playout->isPaused(), 5000);
        // The position is taken once the pause has taken hold; it must stay exactly there for 300
        // ms and move on from there after the second toggle.
        const qint64 held = playout->position();
        QTest::qWait(300);
        QCOMPARE(playout->position(), held);
        QSignalSpy changed(playout, &AudioPlayout::changed);
        playout->togglePause();
        QVERIFY(!changed.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(player->playbackState(), QMediaPlayer::PlayingState, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(playout->position() > held, 5000);
    }

    // Without an item nothing moves, including a player that is still fading out.
    void noItemIgnoresControls()
    {
        // The first pass has an idle player with no source, the second one that still plays after
        // stop() while the item is already gone.
        for (bool fading : {false, true}) {
            if (fading) {
                playout->play(asset(u"tone.wav"_s, file(u"tone.wav"_s)));
                QTRY_VERIFY_WITH_TIMEOUT(playout->position() > 100, 5000);
                playout->stop();
            }
            // The state before the calls is what they must leave unchanged: stopped in the first
            // pass, playing in the second.
            const QMediaPlayer::PlaybackState state = player->playbackState();
            const qint64 at = player->position();
            QSignalSpy changed(playout, &AudioPlayout::changed);
            QSignalSpy moved(player, &QMediaPlayer::positionChanged);
            playout->togglePause();
            playout->seek(0.5);
            playout->seek(0.0);
            QCOMPARE(changed.count(), 0);
            QCOMPARE(player->playbackState(), state);
            QVERIFY(!playout->isPaused());
            // The playout reports zero for both values even while the fading player is further on,
            // since they belong to the item and there is none.
            QCOMPARE(playout->position(), 0);
            QCOMPARE(playout->duration(), 0);
            // An idle player must report no position at all. A fading one still moves, so its
            // reports are only held against the position before the calls, less 50 ms. If
            // seek(0.0) got through, it would report a position near 0 and fail.
            if (!fading) {
                QCOMPARE(moved.count(), 0);
                QCOMPARE(player->position(), at);
            } else {
                // Whatever the player reports, it is never sent back towards the start.
                for (const QList<QVariant>& arguments : moved)
                    QVERIFY(arguments.at(0).toLongLong() >= at - 50);
            }
        }
    }

    void seekClamps_data()
    {
        QTest::addColumn<double>("fraction");
        // Fractions outside 0 to 1 are expected to be clamped to the nearer end.
        QTest::addColumn<double>("expected"); // of the duration
        QTest::newRow("half") << 0.5 << 0.5;
        QTest::newRow("below the start") << -0.2 << 0.0;
        QTest::newRow("past the end") << 1.5 << 1.0;
    }

    void seekClamps()
    {
        QFETCH(double, fraction);
        QFETCH(double, expected);
        playout->play(asset(u"tone.wav"_s, file(u"tone.wav"_s)));
        // Playing past 300 ms first makes the seek to the start a real change of position; the
        // player sends no report when the position stays the same.
        QTRY_VERIFY_WITH_TIMEOUT(playout->position() > 300, 5000);
        // Paused, the player does not advance by itself, so the first report after the spy is
        // created comes from the seek.
        playout->togglePause();
        QTRY_VERIFY_WITH_TIMEOUT(playout->isPaused(), 5000);
        const qint64 length = playout->duration();
        QSignalSpy moved(player, &QMediaPlayer::positionChanged);
        playout->seek(fraction);
        // The fraction is cut to whole milliseconds: for a duration of 3000, half gives 1500, -0.2
        // gives 0 and 1.5 gives 3000.
        const qint64 target = qint64(expected * double(length));
        QTRY_VERIFY_WITH_TIMEOUT(!moved.isEmpty(), 5000);
        QCOMPARE(moved.first().at(0).toLongLong(), target);
    }

    void endOfMediaClearsItem()
    {
        test::makeTone(file(u"short.wav"_s), 0.4);
        playout->play(asset(u"short.wav"_s, file(u"short.wav"_s)));
        // Created after play() has returned, so the change sent as the item starts within that
        // call is not counted.
        QSignalSpy changed(playout, &AudioPlayout::changed);
        QTRY_VERIFY_WITH_TIMEOUT(playout->currentItemId().isEmpty(), 5000);
        QVERIFY(!changed.isEmpty());
        // The playout drops the item but leaves the player at the end of its media, with the
        // source still set. That is why cleanup() resets the player itself.
        QCOMPARE(player->mediaStatus(), QMediaPlayer::EndOfMedia);
        QCOMPARE(playout->position(), 0);

        // The ended player takes a missing file and then the next item.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(u"audio: file missing "_s + file(u"absent.wav"_s)));
        playout->play(asset(u"absent"_s, file(u"absent.wav"_s)));
        playout->play(asset(u"tone.wav"_s, file(u"tone.wav"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(playout->position() > 100, 5000);
    }

    // The player reports such a file both as an error and as invalid media.
    void notAudioFailsOnce()
    {
        // Two reports from the player must come out as a single playbackFailed.
        QSignalSpy failed(playout, &AudioPlayout::playbackFailed);
        QSignalSpy changed(playout, &AudioPlayout::changed);
        // Only the start of the warning is fixed; the rest is the player's own error text, so any
        // non-empty ending is accepted.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^audio: could not play Asset notes -- .+"_s));
        playout->play(asset(u"notes"_s, file(u"notes.mp3"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 5000);
        QCOMPARE(failed.at(0).at(0).toString(), u"Asset notes"_s);
        // The item goes with the failure, and the player lets go of the file.
        QTRY_VERIFY_WITH_TIMEOUT(playout->currentItemId().isEmpty(), 5000);
        // Gives a second report time to arrive before the count is checked again.
        QTest::qWait(500);
        QCOMPARE(failed.count(), 1);
        QVERIFY(changed.count() >= 2); // the item started, then went
        QVERIFY(playout->title().isEmpty());
        QCOMPARE(player->playbackState(), QMediaPlayer::StoppedState);
        QVERIFY(player->source().isEmpty());

        // A new attempt at the same item reports again.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^audio: could not play Asset notes -- .+"_s));
        playout->play(asset(u"notes"_s, file(u"notes.mp3"_s)));
        // The count goes from 1 to 2, so whatever holds back the double report must be reset with
        // each play().
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 2, 5000);
    }

    void playingStopsCueAudio()
    {
        AudioEngine* engine = AudioEngine::instance();
        AudioTrigger trigger;
        trigger.mediaAssetID = u"tone.wav"_s;
        // The engine asks this function for the url of an asset id. The ids here are file names,
        // so the id leads straight to the clip.
        engine->playCueAudio(trigger, [this](const QString& id) { return QUrl::fromLocalFile(file(id)); });
        // Cue audio must really be running on "foh" first, or its stopping would prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(audiotest::routeRunning(engine, u"foh"_s, "foh"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(test::PulseSinks::streamsPerSink(), (QMap<QString, int>{{u"foh"_s, 1}}), 5000);

        playout->play(asset(u"next"_s, file(u"hymn #1 50%.wav"_s)));
        // The cue engine is inactive and without routes as soon as play() returns, so it does not
        // wait for the playout to become audible.
        QVERIFY(!engine->isActive());
        QVERIFY(engine->routes().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(player->playbackState(), QMediaPlayer::PlayingState, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(playout->position() > 300, 5000);
        // Only the playout's stream is left on the sink.
        QTRY_COMPARE_WITH_TIMEOUT(test::PulseSinks::streamsPerSink(), (QMap<QString, int>{{u"foh"_s, 1}}), 5000);
        // Checked again after the item has played for a while, in case a route came back later.
        QVERIFY(engine->routes().isEmpty());
    }

private:
    QString file(const QString& name) const { return m_dir.filePath(name); }

    // Builds an audio asset whose name is "Asset " and the id, the text the tests expect as title
    // and in failure reports. The url is passed on as given, so it may be a path or a URL.
    static MediaAsset asset(const QString& id, const QString& url)
    {
        MediaAsset asset;
        asset.id = id;
        asset.name = u"Asset "_s + id;
        asset.kind = MediaAssetKind::Audio;
        asset.url = url;
        asset.loopMode = LoopMode::Loop; // the playout plays an item once all the same
        return asset;
    }

    QTemporaryDir m_dir;
    test::PulseSinks m_sinks;
    // None of these are owned here: the router and playout are the shared instances, and the other
    // three belong to the playout. They are null until initTestCase() has run.
    AudioRouter* router = nullptr;
    AudioPlayout* playout = nullptr;
    QMediaPlayer* player = nullptr;
    QAudioOutput* output = nullptr;
    QVariantAnimation* fade = nullptr;
};

KELVANE_PULSE_TEST_MAIN(AudioPlayoutTest)

#include "tst_audioplayout.moc"
