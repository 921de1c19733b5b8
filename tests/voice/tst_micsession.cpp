// The operator's voice-command microphone: its states and signals over a transcriber whose
// model load waits for the test, the repeat filter, and the session over the local
// recogniser on a synthetic model, listening on the private PulseAudio server's default
// source.
#include "common/PulseSinks.h"
#include "speech/SyntheticWhisperModel.h"

#include "speech/Transcriber.h"
#include "speech/WhisperCppTranscriber.h"
#include "speech/whisper/WhisperModelProbe.h"
#include "voice/OperatorMicSession.h"

#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <whisper.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;
using namespace ryx;
using Failure = OperatorMicSession::Failure;

namespace {

// Opens once; every wait before that blocks, every wait after it passes.
class Latch {
public:
    // The flag is set under the mutex, but the notify comes after the inner block has released it,
    // so a woken thread does not run straight into a held lock. Opening before anyone waits works
    // too, because the flag stays true.
    void open()
    {
        {
            std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_wake.notify_all();
    }
    void wait()
    {
        std::unique_lock lock(m_mutex);
        // The predicate covers both orders: with the latch already open the wait returns without
        // sleeping, and a spurious wake-up with m_open still false goes back to sleep. There is no
        // timeout, so a test that lets a load begin has to open the latch before that load can
        // end.
        m_wake.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_open = false;
};

// What a test scripts for one transcriber and reads back after it is gone.
struct Script {
    // What needsModel() answers. With false, a session whose path is empty still starts, and
    // loadModel() is expected not to be called.
    bool needs = true;
    bool loadSucceeds = true;
    bool runsOnStart = true; // false: the microphone does not open
    Latch latch;
    // Atomic because loadModel() writes it on the loading thread while the test polls it from the
    // GUI thread.
    std::atomic<int> loads{0};
    std::atomic<bool> loadedOffGuiThread{false};
    int starts = 0;
    int stops = 0;
    // Set by the transcriber's destructor. The script is shared between transcriber and test, so
    // this can still be read once the transcriber is gone.
    bool destroyed = false;
};

// A transcriber whose model load waits on the script's latch, on whatever thread calls it.
class LatchTranscriber : public Transcriber {
    Q_OBJECT

public:
    explicit LatchTranscriber(std::shared_ptr<Script> script)
        : m_script(std::move(script))
    {
    }
    ~LatchTranscriber() override { m_script->destroyed = true; }

    TranscriberStats takeStats() override { return {}; }
    double realtimeFactor() override { return 0.0; }
    bool loadModel(const QString&) override
    {
        // Counted before the wait, so a test can tell that a load has begun while it is still
        // blocked; destroyedDuringLoad() depends on that.
        ++m_script->loads;
        // thread() is the thread the object was created on, here the one that ran the rig's
        // factory. A load called from any other thread makes this true.
        m_script->loadedOffGuiThread = QThread::currentThread() != thread();
        m_script->latch.wait();
        return m_script->loadSucceeds;
    }
    void preloadModel(const QString&) override {}
    void setSongLocked(bool) override {}
    void setPowerConstrained(bool) override {}
    bool needsModel() override { return m_script->needs; }
    void start() override
    {
        ++m_script->starts;
        // A refused microphone raises no error here: start() simply returns with isRunning() still
        // false, and the "microphone denied" row expects the session to turn that into
        // NoMicrophone.
        m_running = m_script->runsOnStart;
    }
    void stop() override
    {
        ++m_script->stops;
        m_running = false;
    }
    bool isRunning() override { return m_running; }

    void say(const QString& text) { emit finalText(text); }

private:
    std::shared_ptr<Script> m_script;
    bool m_running = false;
};

QString failureKey(Failure why)
{
    // Gives the enumerator's own name, so a journal line reads "failed NoModel" rather than a
    // number.
    return QString::fromLatin1(QMetaEnum::fromType<Failure>().valueToKey(why));
}

// Every signal of the session, in the order it came.
class Journal : public QObject {
public:
    explicit Journal(OperatorMicSession* session)
    {
        // The journal is the context object of these connections, so they end with it. In Rig it
        // is declared after the session and therefore destroyed first, which keeps signals from a
        // late session teardown away from a dead journal.
        connect(session, &OperatorMicSession::runningChanged, this,
                [this](bool on) { lines << (on ? u"running true"_s : u"running false"_s); });
        connect(session, &OperatorMicSession::loadingChanged, this,
                [this](bool on) { lines << (on ? u"loading true"_s : u"loading false"_s); });
        connect(session, &OperatorMicSession::failed, this, [this](Failure why) { lines << u"failed "_s + failureKey(why); });
        connect(session, &OperatorMicSession::transcriptHeard, this, [this](const QString& text) { lines << u"heard "_s + text; });
        connect(session, &OperatorMicSession::commandRecognised, this,
                [this](const VoiceCommand& command) { lines << u"command "_s + command.heard; });
    }
    // Tests compare this list whole or from a remembered length on, so an extra signal or a
    // changed order fails as surely as a missing one.
    QStringList lines;
};

// A session whose factory hands out the next scripted transcriber.
struct Rig {
    QList<std::shared_ptr<Script>> scripts;
    // The entries turn null when their transcriber is deleted, but they stay in the list, so its
    // size still tells how many transcribers the factory has made.
    QList<QPointer<LatchTranscriber>> made;
    QString path = u"/models/voice.bin"_s;
    bool factoryGives = true;
    std::unique_ptr<OperatorMicSession> session;
    std::unique_ptr<Journal> journal;

    // The script the factory's next transcriber follows; a fresh one when none is set.
    std::shared_ptr<Script> next;

    Rig()
    {
        // Both lambdas capture this, so a Rig must stay where it was built. They read
        // factoryGives, path and next when the session calls them, which is why a test can still
        // change these after construction, as long as it does so before start().
        session = std::make_unique<OperatorMicSession>(
            [this]() -> Transcriber* {
                if (!factoryGives)
                    return nullptr;
                // The exchange empties next, so a prepared script serves one transcriber. A later
                // one without its own prepare() gets default values and a closed latch.
                std::shared_ptr<Script> script = next ? std::exchange(next, nullptr) : std::make_shared<Script>();
                scripts << script;
                auto* transcriber = new LatchTranscriber(script);
                made << transcriber;
                return transcriber;
            },
            [this] { return path; });
        journal = std::make_unique<Journal>(session.get());
    }

    std::shared_ptr<Script> prepare()
    {
        next = std::make_shared<Script>();
        return next;
    }
};

bool inputListed(const QByteArray& id)
{
    // Asks Qt, not the server, so this turns true when Qt's own device list has caught up with a
    // newly plugged source.
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    return std::any_of(inputs.begin(), inputs.end(), [&id](const QAudioDevice& device) { return device.id() == id; });
}

// True once the script's transcriber has been deleted.
bool settled(const std::shared_ptr<Script>& script)
{
    return QTest::qWaitFor([&] {
        // deleteLater() only posts an event, and ordinary event processing may hold that back
        // until control returns to an outer loop. Sending it by hand on every poll makes the
        // deletion happen here, or lets the wait give up with false after five seconds.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return script->destroyed;
    }, 5000);
}

} // namespace

// Most tests drive a Rig and need neither audio nor a model file; the localRecogniser tests run
// the real WhisperCppTranscriber instead. QtTest calls the slots in the order they are declared.
class MicSessionTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    test::PulseSinks m_sources;

private slots:
    void initTestCase();
    void cleanupTestCase();

    void transitions_data();
    void transitions();
    void stops_data();
    void stops();
    void stopDuringLoadThenStart();
    void destroyedDuringLoad();
    void failureKeptUntilNextStart();

    void similarity_data();
    void similarity();
    void repeatWindow_data();
    void repeatWindow();
    void finalTexts_data();
    void finalTexts();

    void localRecogniser();
    void localRecogniserWithoutModel();
    void localRecogniserWithoutAudioServer();
};

void MicSessionTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // An empty callback keeps whisper.cpp's log lines out of the test output.
    whisper_log_set([](ggml_log_level, const char*, void*) {}, nullptr);
    setWhisperModelProbeProgram(QStringLiteral(KELVANE_MODEL_PROBE));
}

// Deferred deletions of the last transcribers would otherwise be reported as leaks.
void MicSessionTest::cleanupTestCase()
{
    // The wait lets queued events run first, since they may post further deletions; the next line
    // then delivers whatever is still pending.
    QTest::qWait(200);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void MicSessionTest::transitions_data()
{
    QTest::addColumn<bool>("factoryGives");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("needs");
    QTest::addColumn<bool>("loadSucceeds");
    QTest::addColumn<bool>("runsOnStart");
    // Compared as soon as start() returns, with no event loop in between, so these signals have to
    // be emitted from within the call. The signals at the end may arrive later.
    QTest::addColumn<QStringList>("signalsAtStart");
    QTest::addColumn<QStringList>("signalsAtEnd"); // after the load, when there is one
    QTest::addColumn<bool>("listening");
    QTest::addColumn<int>("failure"); // -1 none

    // Running turns true before loading does, and stays true throughout the load: to its listeners
    // a loading session already counts as running.
    const QStringList loading{u"running true"_s, u"loading true"_s};
    const QString model = u"/models/voice.bin"_s;
    // A refused start reports running false although running true was never sent, and only then
    // the failure.
    QTest::newRow("no transcriber") << false << model << true << true << true
                                    << QStringList{u"running false"_s, u"failed NoWhisper"_s} << QStringList() << false
                                    << int(OperatorMicSession::NoWhisper);
    QTest::newRow("no model, one needed") << true << QString() << true << true << true
                                          << QStringList{u"running false"_s, u"failed NoModel"_s} << QStringList()
                                          << false << int(OperatorMicSession::NoModel);
    QTest::newRow("loaded, listening") << true << model << true << true << true << loading
                                       << QStringList{u"loading false"_s} << true << -1;
    // The empty path is no obstacle when no model is needed. The loading pair still appears, so
    // listeners see the same sequence as with a real load.
    QTest::newRow("no model, none needed") << true << QString() << false << true << true << loading
                                           << QStringList{u"loading false"_s} << true << -1;
    // Both states are back to false before the failure is announced, so a slot on failed() finds
    // the session idle.
    QTest::newRow("model failed") << true << model << true << false << true << loading
                                  << QStringList{u"loading false"_s, u"running false"_s, u"failed ModelFailed"_s}
                                  << false << int(OperatorMicSession::ModelFailed);
    QTest::newRow("microphone denied") << true << model << true << true << false << loading
                                       << QStringList{u"loading false"_s, u"running false"_s, u"failed NoMicrophone"_s}
                                       << false << int(OperatorMicSession::NoMicrophone);
}

void MicSessionTest::transitions()
{
    QFETCH(bool, factoryGives);
    QFETCH(QString, path);
    QFETCH(bool, needs);
    QFETCH(bool, loadSucceeds);
    QFETCH(bool, runsOnStart);
    QFETCH(QStringList, signalsAtStart);
    QFETCH(QStringList, signalsAtEnd);
    QFETCH(bool, listening);
    QFETCH(int, failure);

    Rig rig;
    rig.factoryGives = factoryGives;
    rig.path = path;
    const std::shared_ptr<Script> script = rig.prepare();
    script->needs = needs;
    script->loadSucceeds = loadSucceeds;
    script->runsOnStart = runsOnStart;

    rig.session->start();
    QCOMPARE(rig.journal->lines, signalsAtStart);
    // An empty end list marks the rows refused within start(). Those must be neither running nor
    // loading when it returns; the others must be both.
    const bool loads = !signalsAtEnd.isEmpty();
    QCOMPARE(rig.session->isRunning(), loads);
    QCOMPARE(rig.session->isLoading(), loads);
    if (loads) {
        if (needs) {
            // The GUI thread goes on while the load waits.
            QTest::qWait(50);
            QCOMPARE(rig.journal->lines, signalsAtStart);
        }
        // In the row that needs no model nobody waits on this latch, and opening it changes
        // nothing.
        script->latch.open();
        QTRY_COMPARE(rig.journal->lines, signalsAtStart + signalsAtEnd);
        QCOMPARE(script->loads.load(), needs ? 1 : 0);
        if (needs)
            QVERIFY(script->loadedOffGuiThread);
        // The transcriber is started once its load has succeeded. The denied microphone counts as
        // a start too, since the refusal shows only afterwards.
        QCOMPARE(script->starts, loadSucceeds ? 1 : 0);
    } else if (factoryGives) {
        // Refused before it was shared: gone at once.
        QVERIFY(script->destroyed);
        QCOMPARE(script->loads.load(), 0);
    }
    QCOMPARE(rig.session->isRunning(), listening);
    QVERIFY(!rig.session->isLoading());
    QCOMPARE(rig.session->lastFailure.has_value(), failure >= 0);
    if (failure >= 0) {
        QCOMPARE(int(*rig.session->lastFailure), failure);
        // A failed session lets its transcriber go, stopped.
        if (factoryGives && loads) {
            QVERIFY(settled(script));
            // At least one stop, not exactly one: this check leaves open how often a failing
            // session stops its transcriber.
            QVERIFY(script->stops >= 1);
        }
    }

    // Listening or loading, a second start changes nothing.
    if (listening) {
        const QStringList before = rig.journal->lines;
        rig.session->start();
        QCOMPARE(rig.journal->lines, before);
        // Still one transcriber, so the second start() did not even ask the factory.
        QCOMPARE(rig.made.size(), 1);
    }
}

void MicSessionTest::stops_data()
{
    QTest::addColumn<bool>("whileLoading");
    QTest::addColumn<QStringList>("signalsOfStop");
    QTest::newRow("loading") << true << QStringList{u"loading false"_s, u"running false"_s};
    QTest::newRow("listening") << false << QStringList{u"running false"_s};
}

void MicSessionTest::stops()
{
    QFETCH(bool, whileLoading);
    QFETCH(QStringList, signalsOfStop);
    Rig rig;
    const std::shared_ptr<Script> script = rig.prepare();
    rig.session->start();
    if (!whileLoading) {
        script->latch.open();
        QTRY_VERIFY(!rig.session->isLoading());
    }
    QVERIFY(rig.session->isRunning());
    rig.session->start(); // nothing while loading or listening
    QCOMPARE(rig.made.size(), 1);
    // Remembered so that mid() below cuts away the start's signals and compares just those of
    // stop().
    const QStringList before = rig.journal->lines;
    rig.session->stop();
    QCOMPARE(rig.journal->lines.mid(before.size()), signalsOfStop);
    QVERIFY(!rig.session->isRunning());
    // Stopping on purpose is no failure, not even in the middle of a load.
    QVERIFY(!rig.session->lastFailure);
    // Reached before stop() returns, even while another thread is still blocked inside loadModel()
    // on the same transcriber.
    QCOMPARE(script->stops, 1);
    // Safe again, and silent, once idle.
    rig.session->stop();
    QCOMPARE(rig.journal->lines.size(), before.size() + signalsOfStop.size());
    // In the loading row the worker is still blocked and has to be released before the transcriber
    // can be deleted. In the listening row the latch is open already.
    script->latch.open();
    QVERIFY(settled(script));
    // The load's late result is dropped.
    QCOMPARE(rig.journal->lines.size(), before.size() + signalsOfStop.size());
    // In the loading row the load itself succeeds, as the script's default says, yet the
    // transcriber is not started because its session had stopped meanwhile.
    QCOMPARE(script->starts, whileLoading ? 0 : 1);
}

void MicSessionTest::stopDuringLoadThenStart()
{
    Rig rig;
    const std::shared_ptr<Script> first = rig.prepare();
    first->loadSucceeds = false; // would fail the session, were it heard
    rig.session->start();
    rig.session->stop();
    // Prepared after the first start() has taken its script; any earlier and it would have
    // replaced the first one in the rig.
    const std::shared_ptr<Script> second = rig.prepare();
    rig.session->start();
    QCOMPARE(rig.made.size(), 2);
    const QStringList loading{u"running true"_s, u"loading true"_s};
    // Six lines so far: the first start's pair, the stop's pair in falling order, then the second
    // start's pair.
    const QStringList sofar = loading + QStringList{u"loading false"_s, u"running false"_s} + loading;
    QCOMPARE(rig.journal->lines, sofar);

    // The first load ends while the second still runs: running, installed, and ignored.
    first->latch.open();
    // The second load is still blocked on its own latch, so this passes only if the first
    // transcriber's release does not wait for the second.
    QVERIFY(settled(first));
    QCOMPARE(rig.journal->lines, sofar);
    QVERIFY(rig.session->isLoading());

    second->latch.open();
    // Exactly one more line. Had the first result been taken for the second, there would be a
    // ModelFailed or an early loading false.
    QTRY_COMPARE(rig.journal->lines, sofar + QStringList{u"loading false"_s});
    QVERIFY(rig.session->isRunning());
    QCOMPARE(first->starts, 0);
    QCOMPARE(second->starts, 1);
    QVERIFY(!rig.session->lastFailure);
}

void MicSessionTest::destroyedDuringLoad()
{
    Rig rig;
    const std::shared_ptr<Script> script = rig.prepare();
    rig.session->start();
    // Waits until the worker is inside loadModel(). Without this the session could go before the
    // load had begun, and the checks below would no longer cover a busy worker.
    QTRY_COMPARE(script->loads.load(), 1);
    // The journal outlives the session here, so the signals sent from the session's destructor are
    // recorded: loading false, then running false.
    rig.session.reset();
    QCOMPARE(rig.journal->lines,
             (QStringList{u"running true"_s, u"loading true"_s, u"loading false"_s, u"running false"_s}));
    QCOMPARE(script->stops, 1);
    // The worker still holds it.
    QTest::qWait(20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deletions have just been delivered, so a transcriber merely queued for deletion would be
    // gone by now. Deleting it under the worker would leave loadModel() running on a dead object.
    QVERIFY(!script->destroyed);
    script->latch.open();
    QVERIFY(settled(script));
    QCOMPARE(script->starts, 0);
}

void MicSessionTest::failureKeptUntilNextStart()
{
    Rig rig;
    std::shared_ptr<Script> script = rig.prepare();
    script->runsOnStart = false;
    // Opened ahead of start(), so the load passes straight through and the refused microphone is
    // what ends the session.
    script->latch.open();
    rig.session->start();
    QTRY_VERIFY(rig.session->lastFailure.has_value());
    QCOMPARE(*rig.session->lastFailure, OperatorMicSession::NoMicrophone);
    rig.session->stop();
    QTest::qWait(20);
    // stop() on a session that has already failed must not wipe the reason, which stays readable
    // until the next start().
    QCOMPARE(*rig.session->lastFailure, OperatorMicSession::NoMicrophone);

    script = rig.prepare();
    rig.session->start();
    // Checked while the new load is still blocked, so it is start() itself that clears the old
    // failure, not a later success.
    QVERIFY(!rig.session->lastFailure);
    script->latch.open();
    QTRY_VERIFY(!rig.session->isLoading());
    QVERIFY(rig.session->isRunning());
}

void MicSessionTest::similarity_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<double>("expected");
    QTest::newRow("same") << u"next slide"_s << u"next slide"_s << 1.0;
    QTest::newRow("case and punctuation") << u"Next, slide!"_s << u"next slide"_s << 1.0;
    QTest::newRow("digits are no words") << u"go to 3"_s << u"go to 4"_s << 1.0;
    QTest::newRow("digits glue nothing") << u"verse3a"_s << u"verse a"_s << 1.0;
    // The measure is shared words over all distinct words: {next, slide} and {previous, slide}
    // share one word of three, hence 1/3. In the accented row {éxodo, uno} and {éxodo} share one
    // of two, hence 0.5.
    QTest::newRow("one word of three") << u"next slide"_s << u"previous slide"_s << 1.0 / 3.0;
    QTest::newRow("disjoint") << u"blank"_s << u"go live"_s << 0.0;
    QTest::newRow("repeated words count once") << u"next next next"_s << u"next"_s << 1.0;
    QTest::newRow("accented letters") << u"Éxodo uno"_s << u"éxodo"_s << 0.5;
    QTest::newRow("empty") << QString() << u"next"_s << 0.0;
    // Two equal texts without a single letter still give 0, not 1: an empty word set resembles
    // nothing, itself included.
    QTest::newRow("no letters") << u"3 16"_s << u"3 16"_s << 0.0;
    QTest::newRow("only punctuation") << u"next"_s << u"?!"_s << 0.0;
}

void MicSessionTest::similarity()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(double, expected);
    QCOMPARE(transcriptSimilarity(a, b), expected);
    // The measure must not depend on which text comes first, so each row is checked both ways
    // round.
    QCOMPARE(transcriptSimilarity(b, a), expected);
}

void MicSessionTest::repeatWindow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("elapsedMs");
    QTest::addColumn<bool>("repeat");
    QTest::newRow("same, at once") << u"next"_s << u"next"_s << 0 << true;
    // This row and the next bracket the time limit: 5900 ms is still a repeat and 6100 ms no
    // longer one. The exact boundary is not pinned.
    QTest::newRow("same, at 5.9 s") << u"next"_s << u"next"_s << 5900 << true;
    QTest::newRow("same, at 6.1 s") << u"next"_s << u"next"_s << 6100 << false;
    // Three shared words of four make 0.75, which counts as a repeat. The next row's two of three,
    // about 0.67, does not, so the threshold lies between them.
    QTest::newRow("three of four words, at 1 s") << u"show john three sixteen"_s << u"show john three"_s << 1000
                                                 << true;
    QTest::newRow("two of three words, at 1 s") << u"show john three"_s << u"show john"_s << 1000 << false;
    // With no earlier transcript nothing can be a repeat, even at zero elapsed time.
    QTest::newRow("nothing before") << u"next"_s << QString() << 0 << false;
}

void MicSessionTest::repeatWindow()
{
    QFETCH(QString, text);
    QFETCH(QString, last);
    QFETCH(int, elapsedMs);
    QFETCH(bool, repeat);
    QCOMPARE(isRepeatTranscript(text, last, elapsedMs), repeat);
}

void MicSessionTest::finalTexts_data()
{
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("same twice") << QStringList{u"next slide"_s, u"next slide"_s} << QStringList{u"heard next slide"_s, u"command next slide"_s};
    // Digits are not words to the filter, so both texts reduce to {go, to} and the second is
    // dropped as a repeat although its number differs.
    QTest::newRow("go to 3, go to 4") << QStringList{u"go to 3"_s, u"go to 4"_s}
                                      << QStringList{u"heard go to 3"_s, u"command go to 3"_s};
    QTest::newRow("next, then previous")
        << QStringList{u"next slide"_s, u"previous slide"_s}
        << QStringList{u"heard next slide"_s, u"command next slide"_s, u"heard previous slide"_s,
                       u"command previous slide"_s};
    // A text that matches no command is still trimmed, reported and remembered, so saying it again
    // is a repeat. "blank" shares no word with it and gets through.
    QTest::newRow("no command, still heard and kept")
        << QStringList{u"  the peace of the lord  "_s, u"the peace of the lord"_s, u"blank"_s}
        << QStringList{u"heard the peace of the lord"_s, u"heard blank"_s, u"command blank"_s};
    QTest::newRow("blank text ignored") << QStringList{u"   "_s, QString(), u"next slide"_s}
                                        << QStringList{u"heard next slide"_s, u"command next slide"_s};
}

void MicSessionTest::finalTexts()
{
    QFETCH(QStringList, said);
    QFETCH(QStringList, heard);
    Rig rig;
    rig.prepare()->latch.open();
    rig.session->start();
    QTRY_VERIFY(!rig.session->isLoading());
    // Skips the lines of the start, so what follows holds just what the spoken texts caused.
    const qsizetype before = rig.journal->lines.size();
    for (const QString& text : said)
        rig.made.constFirst()->say(text);
    // Compared without waiting: the session handles each final text while the transcriber is still
    // emitting it.
    QCOMPARE(rig.journal->lines.mid(before), heard);
    // Partial transcripts are no business of the session's.
    emit rig.made.constFirst()->partial(u"blank"_s);
    QCOMPARE(rig.journal->lines.size(), before + heard.size());
    // Once stopped (one runningChanged), nothing more is heard.
    QPointer<LatchTranscriber> transcriber = rig.made.constFirst();
    // stop() may delete the transcriber or leave it for later. The guarded pointer tells which,
    // and a transcriber that still exists must find nobody listening.
    rig.session->stop();
    if (transcriber)
        transcriber->say(u"go live"_s);
    QCOMPARE(rig.journal->lines.size(), before + heard.size() + 1);
}

namespace {

WhisperCppTranscriber* makeLocalRecogniser()
{
    WhisperCppTranscriber::Options options;
    options.language = u"en"_s;
    options.carryPrompt = false;
    options.usePreferredInput = false;
    options.vadFromSettings = false;
    // Created without a parent, because the session that asked the factory for it takes it over;
    // localRecogniser() checks that it is gone after stop().
    return new WhisperCppTranscriber(options);
}

} // namespace

void MicSessionTest::localRecogniser()
{
    if (!inputListed("room")) {
        m_sources.plugSource(u"room"_s);
        QTRY_VERIFY_WITH_TIMEOUT(inputListed("room"), 5000);
        // Made the default after Qt has listed it; the check below then waits until Qt reports the
        // new default as well, so the session cannot open some other input.
        test::PulseSinks::pactl({u"set-default-source"_s, u"room"_s});
    }
    QTRY_COMPARE_WITH_TIMEOUT(QMediaDevices::defaultAudioInput().id(), QByteArray("room"), 5000);
    const QString model = m_dir.filePath(u"voice.bin"_s);
    {
        QFile file(model);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The inner scope closes the file, which flushes it, before the recogniser opens it by
        // path.
        file.write(test::SyntheticWhisperModel{}.build().bytes);
    }
    QPointer<WhisperCppTranscriber> made;
    // The factory keeps a guarded copy of the pointer it returns, so the test can look into the
    // running recogniser and later see it deleted.
    OperatorMicSession session([&made]() -> Transcriber* { return made = makeLocalRecogniser(); }, [&model] { return model; });
    Journal journal(&session);
    session.start();
    QVERIFY(session.isLoading());
    // A real model load may take longer than the five seconds QTRY_VERIFY allows by default.
    QTRY_VERIFY_WITH_TIMEOUT(!session.isLoading(), 30000);
    QCOMPARE(journal.lines, (QStringList{u"running true"_s, u"loading true"_s, u"loading false"_s}));
    QVERIFY(session.isRunning());
    QVERIFY(made && made->isRunning());
    // Its capture is a record stream on the default source.
    QTRY_VERIFY_WITH_TIMEOUT(
        !test::PulseSinks::pactl({u"list"_s, u"short"_s, u"source-outputs"_s}).trimmed().isEmpty(), 5000);
    session.stop();
    QVERIFY(!session.isRunning());
    // Polled, since the deletion may go through the event loop rather than happen inside stop().
    QTRY_VERIFY(!made);
}

void MicSessionTest::localRecogniserWithoutModel()
{
    QPointer<WhisperCppTranscriber> made;
    OperatorMicSession session([&made]() -> Transcriber* { return made = makeLocalRecogniser(); }, [] { return QString(); });
    Journal journal(&session);
    session.start();
    QCOMPARE(journal.lines, (QStringList{u"running false"_s, u"failed NoModel"_s}));
    QCOMPARE(session.lastFailure, std::optional(OperatorMicSession::NoModel));
    // Checked without waiting: the refused recogniser is already deleted when start() returns.
    QVERIFY(!made);
}

// Qt's audio backend picks its server once per process: a child run of this test, pointed at
// a socket nobody listens on, has no microphone at all.
void MicSessionTest::localRecogniserWithoutAudioServer()
{
#if defined(__SANITIZE_THREAD__)
    // There ThreadSanitizer reports whisper.cpp's model-load reads against the recogniser's
    // prompt deletion, a conflict it cannot place; the other build runs this.
    QSKIP("not under ThreadSanitizer");
#endif
    // The parent finds the variable unset, runs this same binary with it set and judges the exit
    // code. The child skips this block and does the real check; without the variable it would
    // start another child in turn.
    if (!qEnvironmentVariableIsSet("KELVANE_TEST_NO_AUDIO")) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"KELVANE_TEST_NO_AUDIO"_s, u"1"_s);
        environment.insert(u"PULSE_SERVER"_s, u"unix:"_s + m_dir.filePath(u"nobody"_s));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        // Naming the function runs just this test in the child. QtTest still calls initTestCase()
        // there, so the child has its own temporary directory and model file.
        child.start(QCoreApplication::applicationFilePath(), {u"localRecogniserWithoutAudioServer"_s});
        QVERIFY(child.waitForFinished(120000));
        // Comes first because the exit code means something only after a normal exit; a crashed
        // child must not pass for a successful one.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        return;
    }
    const QString model = m_dir.filePath(u"voice.bin"_s);
    {
        QFile file(model);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(test::SyntheticWhisperModel{}.build().bytes);
    }
    // Makes sure of the premise: with a default input present, the failure expected below would
    // not come about.
    QVERIFY(QMediaDevices::defaultAudioInput().isNull());
    OperatorMicSession session([]() -> Transcriber* { return makeLocalRecogniser(); }, [&model] { return model; });
    Journal journal(&session);
    session.start();
    QTRY_VERIFY_WITH_TIMEOUT(!session.isLoading(), 30000);
    // The model loads to the end before the missing microphone shows, so this is the same sequence
    // as in the "microphone denied" row, now from the real recogniser.
    QCOMPARE(journal.lines, (QStringList{u"running true"_s, u"loading true"_s, u"loading false"_s,
                                         u"running false"_s, u"failed NoMicrophone"_s}));
    QCOMPARE(session.lastFailure, std::optional(OperatorMicSession::NoMicrophone));
}

KELVANE_PULSE_TEST_MAIN(MicSessionTest)
#include "tst_micsession.moc"
