// The capture watchdog on small options (its transitions, the silence check, the retries
// while lost, the settling of input-list changes) and the input choice on the null sources
// of a private PulseAudio server.
#include "common/PulseSinks.h"

#include "speech/capture/AudioInputChoice.h"
#include "speech/capture/CaptureWatch.h"
#include "speech/capture/DeviceChangeRule.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// The watchdog's figures scaled down a hundredfold, more or less.
CaptureWatch::Options smallOptions()
{
    // The figures depend on each other: the silence spans several checks (80 against 20 ms), so a
    // loss is noticed near 80 to 100 ms, and the 10 ms feed used below stays inside both the
    // silence and the 40 ms fed window. Scripts that wait 100 ms count on that being longer than
    // the 60 ms grace.
    CaptureWatch::Options options;
    options.silenceMs = 80;
    options.checkMs = 20;
    options.settleMs = 15;
    options.armGraceMs = 60;
    options.fedWindowMs = 40;
    return options;
}

// What the watchdog emitted, in order, with when (on the recorder's clock).
struct Recorder {
    // The slots run directly inside the emitting call, so a test can read events straight after
    // calling the watchdog. They capture this, so a recorder must stay where it was built for as
    // long as the watchdog can emit. Built right after the watchdog, it is also connected ahead of
    // a test's own handlers, which therefore already find the current event in the list.
    explicit Recorder(CaptureWatch& watch)
    {
        clock.start();
        QObject::connect(&watch, &CaptureWatch::lost, [this](const QString& why) { add(u"lost(%1)"_s.arg(why)); });
        QObject::connect(&watch, &CaptureWatch::recovered, [this] { add(u"recovered"_s); });
        QObject::connect(&watch, &CaptureWatch::rebuild, [this](const QString& why) { add(u"rebuild(%1)"_s.arg(why)); });
        QObject::connect(&watch, &CaptureWatch::devicesSettled, [this] { add(u"settled"_s); });
    }

    // Appends to both lists together, so that atMs.at(i) is the time of events.at(i).
    void add(const QString& event)
    {
        events.append(event);
        atMs.append(clock.elapsed());
    }

    // Waits until at least count events were seen.
    bool waitFor(qsizetype count, int timeoutMs = 5000)
    {
        // qWait runs the event loop, which the watchdog's timers and queued calls need in order to
        // fire. More events than asked for may have come in by the time this returns, so callers
        // compare a leading part of the list or take its size afresh.
        QDeadlineTimer deadline(timeoutMs);
        while (events.size() < count && !deadline.hasExpired())
            QTest::qWait(2);
        return events.size() >= count;
    }

    QStringList events;
    QList<qint64> atMs;
    QElapsedTimer clock;
};

// Runs a step of a script: the engine's reports, a wait, or letting queued calls run.
void perform(CaptureWatch& watch, const QString& step)
{
    // Only the first colon separates the step from its argument: "wait:100" gives "wait" and
    // "100", and a reason with colons of its own would arrive whole. A step without a colon has an
    // empty argument.
    const QString name = step.section(u':', 0, 0);
    const QString argument = step.section(u':', 1);
    if (name == u"arm")
        watch.arm();
    else if (name == u"disarm")
        watch.disarm();
    else if (name == u"open")
        watch.noteOpened();
    else if (name == u"openFailed")
        watch.noteOpenFailed();
    else if (name == u"audio")
        watch.audioArrived();
    else if (name == u"pending")
        watch.setPendingRecovery(true);
    else if (name == u"lost")
        watch.reportLost(argument);
    else if (name == u"stopped")
        watch.reportStopped(argument);
    else if (name == u"devices")
        watch.onDevicesChanged();
    else if (name == u"wait")
        QTest::qWait(argument.toInt());
    else if (name == u"flush")
        QCoreApplication::processEvents();
    else
        QFAIL(qPrintable(u"unknown step "_s + step));
}

// Audio every 10 ms, well inside the small silence, for a while.
void feedFor(CaptureWatch& watch, int ms)
{
    // The timer is local, so the audio stops when this returns, and a watchdog still armed starts
    // to go silent from there. The first report comes one interval after the start, not at once.
    QTimer feed;
    feed.setInterval(10);
    QObject::connect(&feed, &QTimer::timeout, &watch, &CaptureWatch::audioArrived);
    feed.start();
    QTest::qWait(ms);
}

// Asks for the list afresh on each call, since an earlier copy would not show sources plugged or
// unplugged since.
bool inputListed(const QByteArray& id)
{
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    return std::any_of(inputs.cbegin(), inputs.cend(), [&](const QAudioDevice& input) { return input.id() == id; });
}

// Waits in either direction, for a source to appear or to go. The list is looked at once more at
// the end, so a change during the last wait still counts.
bool waitInputListed(const QByteArray& id, bool listed)
{
    QDeadlineTimer deadline(5000);
    while (inputListed(id) != listed && !deadline.hasExpired())
        QTest::qWait(20);
    return inputListed(id) == listed;
}

// At file scope because a Qt message handler is a plain function and cannot carry an object.
QStringList g_messages;
QtMessageHandler g_previousHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only warnings are kept, so a test that expects no messages is not upset by debug or info
    // output.
    if (type == QtWarningMsg)
        g_messages.append(message);
    // Passes every message on, whatever its type, so the test log still shows what it would
    // without this handler.
    g_previousHandler(type, context, message);
}

} // namespace

// The watchdog tests each build their own CaptureWatch and play the engine's part by calling it
// directly, so they open no audio device. Only inputChoice needs the sources plugged in
// initTestCase. A slot ending in _data supplies the rows for the slot of the same name.
class CaptureWatchTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A default-constructed QSettings finds its store by these two names, so they have to be
        // set before init first clears it.
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        g_previousHandler = qInstallMessageHandler(recordMessage);

        // The system default is a source of its own, so a fallback shows.
        m_sources.plugSource(u"room_mic"_s);
        m_sources.plugSource(u"desk_mic"_s);
        m_sources.plugSource(u"pulpit_mic"_s);
        m_sources.plugSource(u"gone_mic"_s);
        // The source must be seen in the list before it is unplugged. Otherwise the wait for its
        // absence could succeed before it had ever appeared, and the row for an unloaded source
        // would test the same thing as the one for a source never connected.
        QVERIFY(waitInputListed("gone_mic", true));
        m_sources.unplug(u"gone_mic"_s);
        QVERIFY(waitInputListed("gone_mic", false));
        QVERIFY(waitInputListed("pulpit_mic", true));
        test::PulseSinks::pactl({u"set-default-source"_s, u"room_mic"_s});
        // The new default reaches Qt some time after pactl has returned, so it is polled for. The
        // comparison after the loop is what fails on a timeout, and it shows the id found instead.
        QDeadlineTimer deadline(5000);
        while (QMediaDevices::defaultAudioInput().id() != "room_mic" && !deadline.hasExpired())
            QTest::qWait(20);
        QCOMPARE(QMediaDevices::defaultAudioInput().id(), QByteArray("room_mic"));
    }

    // Takes recordMessage out of the chain again, so messages logged after the last test no longer
    // reach g_messages.
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }

    // Qt Test runs this before every data row, not just every test. The row without a setting
    // writes nothing and relies on the store being empty here.
    void init()
    {
        QSettings().clear();
        g_messages.clear();
    }

    // Event-driven transitions. The check is moved out of the way so a row's outcome is
    // its events alone; the check has tests of its own below.
    void transitions_data()
    {
        // The script holds steps for perform, emitted is the complete list of expected events in
        // order, and lostAfter is the state once everything queued has run.
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("emitted");
        QTest::addColumn<bool>("lostAfter");

        // Two different reasons, so a row shows which report an event came from.
        const QString a = u"the audio input stopped (error 2)"_s;
        const QString b = u"the audio input device changed"_s;
        QTest::newRow("armed and idle") << QStringList{u"arm"_s} << QStringList{} << false;
        // The second input change comes 100 ms in, past the length of the grace, so the grace
        // cannot be what silences it.
        QTest::newRow("reports while disarmed are ignored")
            << QStringList{u"lost:"_s + a, u"stopped:"_s + a, u"audio"_s, u"devices"_s, u"wait:100"_s, u"devices"_s}
            << QStringList{} << false;
        QTest::newRow("a loss is signalled once")
            << QStringList{u"arm"_s, u"lost:"_s + a, u"lost:"_s + b} << QStringList{u"lost(%1)"_s.arg(a)} << true;
        QTest::newRow("a stop is a loss and a rebuild")
            << QStringList{u"arm"_s, u"stopped:"_s + a} << QStringList{u"lost(%1)"_s.arg(a), u"rebuild(%1)"_s.arg(a)}
            << true;
        // No events are processed between the two stops, so the first rebuild is still queued when
        // the second stop arrives. The second neither adds a rebuild nor replaces the reason.
        QTest::newRow("two stops before the queued rebuild: one rebuild, first reason")
            << QStringList{u"arm"_s, u"stopped:"_s + a, u"stopped:"_s + b}
            << QStringList{u"lost(%1)"_s.arg(a), u"rebuild(%1)"_s.arg(a)} << true;
        QTest::newRow("a stop while lost still rebuilds")
            << QStringList{u"arm"_s, u"lost:"_s + b, u"stopped:"_s + a}
            << QStringList{u"lost(%1)"_s.arg(b), u"rebuild(%1)"_s.arg(a)} << true;
        // The flush delivers the first rebuild, so the second stop has to queue one of its own.
        // The loss is still signalled only once, since nothing recovered in between.
        QTest::newRow("stops on separate turns rebuild twice")
            << QStringList{u"arm"_s, u"stopped:"_s + a, u"flush"_s, u"stopped:"_s + b}
            << QStringList{u"lost(%1)"_s.arg(a), u"rebuild(%1)"_s.arg(a), u"rebuild(%1)"_s.arg(b)} << true;
        QTest::newRow("audio while lost recovers")
            << QStringList{u"arm"_s, u"open"_s, u"lost:"_s + a, u"audio"_s, u"audio"_s}
            << QStringList{u"lost(%1)"_s.arg(a), u"recovered"_s} << false;
        QTest::newRow("audio while healthy is quiet")
            << QStringList{u"arm"_s, u"open"_s, u"audio"_s, u"audio"_s} << QStringList{} << false;
        QTest::newRow("pending recovery: the next audio recovers, once")
            << QStringList{u"arm"_s, u"open"_s, u"audio"_s, u"pending"_s, u"audio"_s, u"audio"_s}
            << QStringList{u"recovered"_s} << false;
        // The pending recovery and the loss must not each produce a recovery: two audio reports
        // follow and just one "recovered" is expected.
        QTest::newRow("a loss takes the pending recovery with it")
            << QStringList{u"arm"_s, u"pending"_s, u"lost:"_s + a, u"audio"_s, u"audio"_s}
            << QStringList{u"lost(%1)"_s.arg(a), u"recovered"_s} << false;
        QTest::newRow("disarm with a rebuild queued")
            << QStringList{u"arm"_s, u"stopped:"_s + a, u"disarm"_s} << QStringList{u"lost(%1)"_s.arg(a)} << false;
        // The watchdog is armed again by the time the old rebuild would be delivered, so asking at
        // delivery whether it is armed would not be enough to drop it.
        QTest::newRow("a rebuild queued before disarm stays out of the next run")
            << QStringList{u"arm"_s, u"stopped:"_s + a, u"disarm"_s, u"arm"_s} << QStringList{u"lost(%1)"_s.arg(a)}
            << false;
        // The dropped rebuild must not leave the watchdog believing one is still queued, or the
        // stop with reason b would get no rebuild.
        QTest::newRow("a stop of the next run rebuilds with its own reason")
            << QStringList{u"arm"_s, u"stopped:"_s + a, u"disarm"_s, u"arm"_s, u"stopped:"_s + b}
            << QStringList{u"lost(%1)"_s.arg(a), u"lost(%1)"_s.arg(b), u"rebuild(%1)"_s.arg(b)} << true;
        // Disarming ends the loss as well, so the audio of the next run is ordinary audio and
        // emits no "recovered".
        QTest::newRow("re-armed is healthy")
            << QStringList{u"arm"_s, u"lost:"_s + a, u"disarm"_s, u"arm"_s, u"audio"_s}
            << QStringList{u"lost(%1)"_s.arg(a)} << false;
        QTest::newRow("an input change within the grace is ignored while healthy")
            << QStringList{u"arm"_s, u"devices"_s} << QStringList{} << false;
        // The same early change as in the row above, but after a loss: while lost, a new input may
        // be the way back, so the grace does not hold it off.
        QTest::newRow("an input change within the grace counts while lost")
            << QStringList{u"arm"_s, u"lost:"_s + a, u"devices"_s}
            << QStringList{u"lost(%1)"_s.arg(a), u"settled"_s} << true;
        QTest::newRow("an input change after the grace")
            << QStringList{u"arm"_s, u"wait:100"_s, u"devices"_s} << QStringList{u"settled"_s} << false;
        QTest::newRow("disarm drops a pending settle")
            << QStringList{u"arm"_s, u"wait:100"_s, u"devices"_s, u"disarm"_s} << QStringList{} << false;
        // Arming again is what makes this differ from the row above: a settle timer left running
        // for its 15 ms would fire into an armed watchdog.
        QTest::newRow("a change seen before disarm does not settle into the next run")
            << QStringList{u"arm"_s, u"wait:100"_s, u"devices"_s, u"disarm"_s, u"arm"_s} << QStringList{} << false;
    }

    void transitions()
    {
        QFETCH(QStringList, script);
        QFETCH(QStringList, emitted);
        QFETCH(bool, lostAfter);

        CaptureWatch::Options options = smallOptions();
        // Ten minutes, far beyond the length of a row. At the usual 20 ms, the 200 ms wait below
        // would add around ten retries to each row that ends lost.
        options.checkMs = 600000;
        CaptureWatch watch(options);
        Recorder recorder(watch);
        for (const QString& step : script) {
            perform(watch, step);
            // QFAIL inside perform returns from perform only, so the row has to be ended here.
            if (QTest::currentTestFailed())
                return;
        }
        // Long enough for the queued rebuild and the settle, many times over.
        QTest::qWait(200);
        QCOMPARE(recorder.events, emitted);
        QCOMPARE(watch.isLost(), lostAfter);
    }

    // Nothing is emitted within the same call: the rebuild always comes from the event loop,
    // after the loss, so an engine may rebuild from its handler of neither.
    void rebuildIsQueuedAfterTheLoss()
    {
        CaptureWatch watch(smallOptions());
        Recorder recorder(watch);
        QStringList seenAtLoss;
        // Connected after the recorder, so the copy already holds the loss. A rebuild emitted
        // before or during the loss would show up in it too.
        connect(&watch, &CaptureWatch::lost, this, [&] { seenAtLoss = recorder.events; });
        watch.arm();
        watch.reportStopped(u"the audio input stopped (error 1)"_s);
        // No event loop has run since the stop was reported, so this shows both that the loss is
        // emitted directly and that the rebuild is not.
        QCOMPARE(recorder.events, QStringList{u"lost(the audio input stopped (error 1))"_s});
        QVERIFY(recorder.waitFor(2));
        QCOMPARE(recorder.events.at(1), u"rebuild(the audio input stopped (error 1))"_s);
        QCOMPARE(seenAtLoss, QStringList{u"lost(the audio input stopped (error 1))"_s});
    }

    void silenceIsALoss_data()
    {
        QTest::addColumn<int>("silenceMs");
        QTest::newRow("80 ms") << 80;
        // Past the half second: a rounded figure would read 2.
        QTest::newRow("1700 ms") << 1700;
    }

    // A capture that never delivers: lost at the first check past the silence, with the
    // whole seconds since it opened, rebuilt with the same reason; while lost and silent,
    // each check retries; a reopen gets one check period before the next retry.
    void silenceIsALoss()
    {
        QFETCH(int, silenceMs);
        CaptureWatch::Options options = smallOptions();
        options.silenceMs = silenceMs;
        CaptureWatch watch(options);
        Recorder recorder(watch);
        // One clock starts just before the open and one just after, so the true moment of opening
        // lies between them. Both are read when the loss is signalled, which lets the expected
        // seconds follow a late check: a loss at about 1710 ms must say 1s, one delayed to 2100 ms
        // must say 2s.
        QElapsedTimer beforeOpen;
        QElapsedTimer afterOpen;
        qint64 lowerMs = -1;
        qint64 upperMs = -1;
        connect(&watch, &CaptureWatch::lost, this, [&] {
            lowerMs = afterOpen.elapsed();
            upperMs = beforeOpen.elapsed();
        });

        watch.arm();
        beforeOpen.start();
        watch.noteOpened();
        afterOpen.start();
        QVERIFY(recorder.waitFor(2, silenceMs + 5000));
        // The millisecond of slack covers clocks that read in whole milliseconds and start at
        // slightly different moments. If the handler never ran, lowerMs is still -1 and fails
        // here.
        QVERIFY(lowerMs >= silenceMs - 1);
        const QRegularExpression reason(u"^lost\\(no audio from the input for (\\d+)s\\)$"_s);
        const QRegularExpressionMatch match = reason.match(recorder.events.at(0));
        QVERIFY2(match.hasMatch(), qPrintable(recorder.events.at(0)));
        const int seconds = match.captured(1).toInt();
        // Dividing integers drops the fraction, as the reported figure must: 80 ms gives 0 and
        // 1700 ms gives 1.
        QVERIFY2(seconds >= lowerMs / 1000 && seconds <= upperMs / 1000,
                 qPrintable(u"%1s after %2..%3 ms"_s.arg(seconds).arg(lowerMs).arg(upperMs)));
        QCOMPARE(recorder.events.at(1), u"rebuild(no audio from the input for %1s)"_s.arg(seconds));
        QVERIFY(watch.isLost());

        // The engine's rebuild failed to open anything new: every check retries.
        QVERIFY(recorder.waitFor(5));
        for (int i = 2; i < 5; ++i) {
            QCOMPARE(recorder.events.at(i), u"rebuild(retrying the audio input)"_s);
            // Shows that the retries are paced by the check and do not come in a burst. Half a
            // period leaves room for a late timer: if one retry is recorded 8 ms late and the next
            // is on time, they are 12 ms apart, still above 10.
            QVERIFY(recorder.atMs.at(i) - recorder.atMs.at(i - 1) >= options.checkMs / 2);
        }

        // A reopen that delivers nothing is given a check period before it is replaced.
        const qsizetype before = recorder.events.size();
        QElapsedTimer sinceReopen;
        watch.noteOpened();
        sinceReopen.start();
        QVERIFY(recorder.waitFor(before + 1));
        // Without the allowance, the next check could fall a few milliseconds after the reopen and
        // replace a capture that had no time to deliver.
        QVERIFY(sinceReopen.elapsed() >= options.checkMs - 1);
        QCOMPARE(recorder.events.constLast(), u"rebuild(retrying the audio input)"_s);
        // A reopen that stays silent belongs to the same loss, so "lost" must not be signalled
        // again.
        QCOMPARE(std::count_if(recorder.events.cbegin(), recorder.events.cend(),
                               [](const QString& event) { return event.startsWith(u"lost("_s); }),
                 1);

        // Audio ends it: recovered, and no more retries.
        watch.audioArrived();
        // Read with no event loop in between, so the recovery has to be emitted inside
        // audioArrived.
        QCOMPARE(recorder.events.constLast(), u"recovered"_s);
        const qsizetype settled = recorder.events.size();
        // 150 ms covers about seven check periods, enough for a retry that had not been stopped to
        // show.
        feedFor(watch, 150);
        QCOMPARE(recorder.events.size(), settled);
    }

    // Audio arriving more often than the silence keeps the capture healthy, and an armed
    // watchdog whose capture never opened has no silence to measure.
    void flowingOrUnopenedIsNotALoss()
    {
        CaptureWatch watch(smallOptions());
        Recorder recorder(watch);
        watch.arm();
        // About ten checks and more than twice the silence pass, so a watchdog that measured from
        // arming would have reported a loss by now.
        QTest::qWait(200);
        QCOMPARE(recorder.events, QStringList{});

        watch.noteOpened();
        feedFor(watch, 300);
        QCOMPARE(recorder.events, QStringList{});

        // Once lost without any open, the check retries all the same.
        CaptureWatch never(smallOptions());
        // A recorder of its own, because the first watchdog is still armed and no longer fed: it
        // may go lost during the waits below, and its events must not mix with these.
        Recorder retries(never);
        never.arm();
        never.reportLost(u"could not open the audio input"_s);
        QVERIFY(retries.waitFor(3));
        QCOMPARE(retries.events.mid(0, 3),
                 (QStringList{u"lost(could not open the audio input)"_s, u"rebuild(retrying the audio input)"_s,
                              u"rebuild(retrying the audio input)"_s}));
    }

    void failedReopenAfterAudio_data()
    {
        QTest::addColumn<bool>("reportFailure");
        QTest::newRow("failed opens reported") << true;
        QTest::newRow("failed opens not reported") << false;
    }

    // Audio flowed, the input stopped with an error and the rebuild could not reopen it.
    // Reported, the failed open is retried at every check until an open succeeds and audio
    // flows; left unreported, the audio seen on the old capture holds the retries back.
    void failedReopenAfterAudio()
    {
        QFETCH(bool, reportFailure);
        CaptureWatch watch(smallOptions());
        Recorder recorder(watch);
        bool opens = false;
        // Plays the engine, answering each rebuild from within its handler. It reads opens by
        // reference, so the test can bring the input back later. With neither branch taken, the
        // watchdog is never told how the rebuild ended.
        connect(&watch, &CaptureWatch::rebuild, this, [&] {
            if (opens)
                watch.noteOpened();
            else if (reportFailure)
                watch.noteOpenFailed();
        });

        watch.arm();
        watch.noteOpened();
        watch.audioArrived();
        watch.audioArrived();
        QVERIFY(watch.audioSeen());
        watch.reportStopped(u"the audio input stopped (error 3)"_s);
        QVERIFY(recorder.waitFor(2));
        QCOMPARE(recorder.events.mid(0, 2),
                 (QStringList{u"lost(the audio input stopped (error 3))"_s, u"rebuild(the audio input stopped (error 3))"_s}));
        // The handler above runs in the same emission the recorder saw, so the failed open has
        // been reported by now. That report clears audioSeen; without it, the audio of the old
        // capture still counts as seen.
        QCOMPARE(watch.audioSeen(), !reportFailure);

        if (!reportFailure) {
            // Time for about ten checks, none of which may add a third event, although the
            // watchdog stays lost.
            QTest::qWait(200);
            QCOMPARE(recorder.events.size(), 2);
            QVERIFY(watch.isLost());
            return;
        }

        QVERIFY(recorder.waitFor(6));
        for (int i = 2; i < 6; ++i)
            QCOMPARE(recorder.events.at(i), u"rebuild(retrying the audio input)"_s);
        QVERIFY(watch.isLost());

        // The input is back: the next rebuild opens it, its audio recovers, retries end.
        opens = true;
        const qsizetype before = recorder.events.size();
        QVERIFY(recorder.waitFor(before + 1));
        // The rebuild handler has already noted the open, so this counts as the new capture's
        // first audio.
        watch.audioArrived();
        QCOMPARE(recorder.events.constLast(), u"recovered"_s);
        QVERIFY(!watch.isLost());
        const qsizetype after = recorder.events.size();
        feedFor(watch, 150);
        QCOMPARE(recorder.events.size(), after);
    }

    // Five input-list changes closer together than the settle time: one settle, a settle
    // time after the last. No events are processed between the changes, so only a timer
    // restarted by each change can wait for the last.
    void burstOfChangesSettlesOnce()
    {
        const CaptureWatch::Options options = smallOptions();
        CaptureWatch watch(options);
        Recorder recorder(watch);
        watch.arm();
        // Gets past the grace, within which a healthy watchdog would ignore the changes.
        QTest::qWait(options.armGraceMs + 20);
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer gap;
            gap.start();
            // Spins instead of calling qWait, which would process events. The first and last
            // changes end up at least 20 ms apart, more than the 15 ms settle time. A timer
            // started by the first change alone would thus be overdue at the end, fire almost at
            // once and miss the minimum distance checked below.
            while (gap.elapsed() < 5) {
            }
            watch.onDevicesChanged();
        }
        const qint64 lastChangeMs = recorder.clock.elapsed();
        QVERIFY(recorder.waitFor(1));
        // Leaves time for a second settle to show itself, had the changes queued more than one.
        QTest::qWait(100);
        QCOMPARE(recorder.events, QStringList{u"settled"_s});
        QVERIFY(recorder.atMs.at(0) - lastChangeMs >= options.settleMs - 1);
    }

    void recentlyFed()
    {
        const CaptureWatch::Options options = smallOptions();
        CaptureWatch watch(options);
        QVERIFY(!watch.recentlyFed());
        watch.arm();
        watch.noteOpened();
        QVERIFY(!watch.recentlyFed()); // opened, nothing delivered yet
        watch.audioArrived();
        QVERIFY(watch.recentlyFed());
        QTest::qWait(options.fedWindowMs + 10);
        QVERIFY(!watch.recentlyFed());
        watch.audioArrived();
        QVERIFY(watch.recentlyFed());
        watch.noteOpened(); // a new capture has not fed yet
        QVERIFY(!watch.recentlyFed());
        watch.audioArrived();
        // Disarmed directly after audio, well inside the 40 ms window, so the false below comes
        // from disarming and not from the window running out.
        watch.disarm();
        QVERIFY(!watch.recentlyFed());
    }

    // The rule both engines apply once the input list has settled after a change.
    void deviceChangeRule_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<bool>("chosenFellBack");
        QTest::addColumn<bool>("listed"); // the open input is still in the list
        QTest::addColumn<bool>("fed");
        QTest::addColumn<bool>("openWasFallback");
        QTest::addColumn<int>("action");

        // The rows amount to an order of precedence. An open input that is no longer listed, or no
        // recent audio, gives "changed" whatever else holds. With audio flowing, the same input is
        // kept, a move from a fallback to an input that is not one is a recovery, and any other
        // move is a plain rebuild.
        const int keep = int(DeviceChangeAction::Keep);
        const int changed = int(DeviceChangeAction::ReportChangedAndRebuild);
        const int recovery = int(DeviceChangeAction::MarkRecoveryAndRebuild);
        const int rebuild = int(DeviceChangeAction::Rebuild);
        // The open input is always "desk".
        QTest::newRow("same input, flowing") << true << QByteArray("desk") << false << true << true << false << keep;
        QTest::newRow("same input, fallback still") << true << QByteArray("desk") << true << true << true << true << keep;
        QTest::newRow("same input, silent") << true << QByteArray("desk") << false << true << false << false << changed;
        QTest::newRow("open input gone, audio moved on")
            << true << QByteArray("room") << true << false << true << false << changed;
        // The choice can still name an input that has left the list, so matching ids alone must
        // not lead to Keep.
        QTest::newRow("open input gone, chosen id still it")
            << true << QByteArray("desk") << false << false << true << false << changed;
        QTest::newRow("open fallback gone, preferred back")
            << true << QByteArray("lectern") << false << false << true << true << changed;
        QTest::newRow("preferred back while on the fallback")
            << true << QByteArray("lectern") << false << true << true << true << recovery;
        QTest::newRow("preferred back, fallback silent")
            << true << QByteArray("lectern") << false << true << false << true << changed;
        QTest::newRow("another input chosen, flowing")
            << true << QByteArray("lectern") << false << true << true << false << rebuild;
        // The chosen input is itself a fallback, so the preferred one is not back and no recovery
        // is marked.
        QTest::newRow("another fallback chosen while on one")
            << true << QByteArray("room") << true << true << true << true << rebuild;
        QTest::newRow("no input to choose, flowing") << true << QByteArray() << false << true << true << false << rebuild;
        QTest::newRow("no input to choose, silent") << true << QByteArray() << false << true << false << false << changed;
        QTest::newRow("nothing open") << false << QByteArray("desk") << false << false << false << false << changed;
        QTest::newRow("nothing open, flowing a moment ago")
            << false << QByteArray("desk") << false << false << true << false << rebuild;
    }

    void deviceChangeRule()
    {
        QFETCH(bool, open);
        QFETCH(QByteArray, chosen);
        QFETCH(bool, chosenFellBack);
        QFETCH(bool, listed);
        QFETCH(bool, fed);
        QFETCH(bool, openWasFallback);
        QFETCH(int, action);
        DeviceChangeFacts facts;
        facts.captureOpen = open;
        facts.chosenId = chosen;
        facts.chosenFellBack = chosenFellBack;
        // Without an open capture there is no id either, so the chosen "desk" cannot pass for the
        // input already open.
        facts.openId = open ? QByteArray("desk") : QByteArray();
        facts.openStillListed = listed;
        facts.recentlyFed = fed;
        facts.openWasFallback = openWasFallback;
        QCOMPARE(int(deviceChangeAction(facts)), action);
    }

    void inputChoice_data()
    {
        // A QVariant can be invalid, which stands for a key that was never written and is kept
        // apart from a key holding an empty string.
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<QByteArray>("chosen"); // empty: the system default
        QTest::addColumn<bool>("fellBack");

        QTest::newRow("no setting") << QVariant() << QByteArray() << false;
        QTest::newRow("empty setting") << QVariant(QString()) << QByteArray() << false;
        QTest::newRow("a connected source") << QVariant(u"desk_mic"_s) << QByteArray("desk_mic") << false;
        QTest::newRow("another connected source") << QVariant(u"pulpit_mic"_s) << QByteArray("pulpit_mic") << false;
        QTest::newRow("an unloaded source") << QVariant(u"gone_mic"_s) << QByteArray() << true;
        QTest::newRow("never connected") << QVariant(u"lapel_mic"_s) << QByteArray() << true;
    }

    void inputChoice()
    {
        QFETCH(QVariant, setting);
        QFETCH(QByteArray, chosen);
        QFETCH(bool, fellBack);

        const QAudioDevice defaultInput = QMediaDevices::defaultAudioInput();
        // The fallback rows expect "room_mic", which proves nothing unless it is still the default
        // at this point.
        QCOMPARE(defaultInput.id(), QByteArray("room_mic"));

        if (setting.isValid())
            QSettings().setValue(u"detection/audioInputId"_s, setting);
        // Drops whatever was logged before the call, so the single warning counted below belongs
        // to chooseAudioInput.
        g_messages.clear();
        // Starts as the opposite of what is expected, so a flag that is never written fails: a row
        // expecting false begins with true.
        bool fell = !fellBack;
        const QAudioDevice device = chooseAudioInput(&fell);
        QCOMPARE(fell, fellBack);
        QVERIFY(!device.isNull());
        QCOMPARE(device.id(), chosen.isEmpty() ? QByteArray("room_mic") : chosen);
        QVERIFY(inputListed(device.id()));
        if (fellBack) {
            QCOMPARE(g_messages.size(), 1);
            const QString line = g_messages.at(0);
            const QString id = setting.toString();
            QVERIFY2(line.startsWith(u"detection: preferred input"_s), qPrintable(line));
            QVERIFY2(line.contains(id) && line.contains(u"is not connected -- using the system default"_s)
                         && line.endsWith(defaultInput.description() + u'"'),
                     qPrintable(line));
            // The missing input's id has to come before the words saying it is not connected, with
            // the default's description closing the line, so the two cannot be swapped.
            QVERIFY(line.indexOf(id) < line.indexOf(u"is not connected"_s));
        } else {
            QCOMPARE(g_messages, QStringList{});
        }

        // The flag is optional; the choice is the same without it.
        QCOMPARE(chooseAudioInput().id(), device.id());
    }

private:
    // A member, not a local of initTestCase, because the sources plugged there are still needed by
    // inputChoice, the last test.
    test::PulseSinks m_sources;
};

KELVANE_PULSE_TEST_MAIN(CaptureWatchTest)

#include "tst_capturewatch.moc"
