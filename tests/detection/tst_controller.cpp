/*
 * Runs DetectionController against transcribers that are scripted by the test, and checks what it
 * signals, what it calls and what it writes to the detection log. A rig hands the controller
 * factories for its transcribers and its power probe, then gathers controller signals and
 * transcriber calls into one ordered trace; tests feed it short text steps and compare the whole
 * trace and the log lines added since a byte offset. Settings and the log are wiped before each
 * test row, so settings must be stored afterwards and, where the controller reads them while it is
 * built, before the rig. Work from other threads arrives through the event loop, which is why
 * posted events are flushed at fixed points. The last two tests use the real Whisper transcriber
 * with a synthetic model file instead.
 */
#include "ScriptedTranscriber.h"
#include "detection/DetectionController.h"
#include "detection/DetectionFunctions.h"
#include "engine/KelvaneEngine.h"
#include "scripture/slides/ScriptureSlide.h"
#include "speech/SyntheticWhisperModel.h"
#include "speech/WhisperCppTranscriber.h"
#include "speech/whisper/WhisperCppDecoder.h"
#include "speech/whisper/WhisperModelProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;
using ryx::DetectionController;
using ryx::PowerStatus;
using ryx::Transcriber;
using ryx::test::ScriptedTranscriber;

namespace {

// The class name as the backend log line prints it; the expected log lines are built from it.
const QString kScriptedClass = u"ryx::test::ScriptedTranscriber"_s;

// Looked up at each call, because the folder depends on the organisation and application names
// that initTestCase sets.
QString logPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/detection.log"_s;
}

// The texts of the detection log's lines from byte offset `from` on, without time stamps.
QStringList logSince(qint64 from)
{
    QFile file(logPath());
    // A log that cannot be opened, such as one not written yet, counts as having no lines, so it
    // compares equal to an empty expectation.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    file.seek(from);
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        // Cuts at the first double space, which ends the time stamp. Later double spaces stay, as
        // in "backend: setting=whisperkit  transcriber=...", and a line without one is kept whole.
        const qsizetype gap = line.indexOf(u"  "_s);
        lines << (gap < 0 ? line : line.mid(gap + 2));
    }
    return lines;
}

// Taken just before the steps under test and passed to logSince, so that lines written while the
// rig was set up are left out. A missing file gives 0.
qint64 logSize()
{
    return QFileInfo(logPath()).size();
}

// How the rig's main transcribers behave.
struct RigScript {
    // These values are handed over at construction because the controller asks for its first main
    // transcriber inside its own constructor; setting them on the rig afterwards would reach just
    // the transcribers built later. As a plain aggregate it lets a test name the one field it
    // changes, as in {.mainNeedsModel = false}.
    bool mainNeedsModel = true;
    bool mainAutoReport = false;
    double mainRtf = 0.0;
};

// A controller over scripted transcribers, with every signal of the lifecycle written to
// one trace together with the transcribers' calls, in the order they happened.
struct Rig {
    // The engine and the trace are declared before the controller, so they are destroyed after it:
    // the controller holds a pointer to the engine, and its transcribers write to the trace
    // through their journal pointer.
    ryx::KelvaneEngine engine;
    QStringList trace;
    // Each transcriber made is appended and stays in the list, which gives the numbering main1,
    // main2 and so on. The controller owns the objects; a QPointer turns null when its transcriber
    // is destroyed.
    QList<QPointer<ScriptedTranscriber>> mains;
    QList<QPointer<ScriptedTranscriber>> ears;
    bool mainNeedsModel = true;
    bool mainAutoReport = false;
    double mainRtf = 0.0;
    // This flag and the power status are read each time the controller calls the factory or the
    // probe, so a test can change them on a living rig and see the effect at the next reload or
    // power check.
    bool noMainTranscriber = false;
    PowerStatus power{false, u"on mains"_s};
    std::unique_ptr<DetectionController> controller;

    explicit Rig(RigScript script = {})
        : mainNeedsModel(script.mainNeedsModel)
        , mainAutoReport(script.mainAutoReport)
        , mainRtf(script.mainRtf)
    {
        // The factories capture this rig by address, so it has to stay where it was built for as
        // long as the controller lives.
        DetectionController::Seams seams;
        seams.makeTranscriber = [this]() -> std::unique_ptr<Transcriber> {
            if (noMainTranscriber)
                return nullptr;
            auto t = std::make_unique<ScriptedTranscriber>();
            // The name is taken before the append, so with an empty list the first one is main1.
            t->name = u"main%1"_s.arg(mains.size() + 1);
            t->journal = &trace;
            t->needs = mainNeedsModel;
            t->autoReport = mainAutoReport;
            t->rtf = mainRtf;
            // The plain pointer is noted while the unique_ptr still owns the object; after the
            // return it belongs to the caller.
            mains << t.get();
            return t;
        };
        // The song ear gets just a name and the journal and keeps the scripted defaults otherwise,
        // so its model load waits for an earPreload step even when the main transcriber reports by
        // itself.
        seams.makeSongEarTranscriber = [this] {
            auto t = std::make_unique<ScriptedTranscriber>();
            t->name = u"ear%1"_s.arg(ears.size() + 1);
            t->journal = &trace;
            ears << t.get();
            return t;
        };
        seams.probePower = [this] { return power; };
        // The first main transcriber is made in here. The signals are connected afterwards, so the
        // trace starts with what happens once the controller stands.
        controller = std::make_unique<DetectionController>(&engine, std::move(seams));
        // Passing the controller as context as well as sender ties each connection to its life, so
        // no lambda runs once it is gone.
        DetectionController* c = controller.get();
        QObject::connect(c, &DetectionController::listeningChanged, c,
                         [this](bool on) { trace << u"listening: %1"_s.arg(on ? u"true"_s : u"false"_s); });
        QObject::connect(c, &DetectionController::micLostChanged, c,
                         [this](bool lost) { trace << u"micLost: %1"_s.arg(lost ? u"true"_s : u"false"_s); });
        QObject::connect(c, &DetectionController::confidenceChanged, c,
                         [this](double confidence) { trace << u"confidence: %1"_s.arg(confidence); });
        QObject::connect(c, &DetectionController::transcriberUnavailable, c,
                         [this](const QString& reason) { trace << u"unavailable: "_s + reason; });
        QObject::connect(c, &DetectionController::modelTooSlow, c, [this] { trace << u"modelTooSlow"_s; });
    }

    // The newest transcriber, or null when none was made or the newest has been destroyed. After a
    // reload that yields no transcriber the list still holds main1, yet this returns null.
    ScriptedTranscriber* main() const { return mains.isEmpty() ? nullptr : mains.last().data(); }
    ScriptedTranscriber* ear() const { return ears.isEmpty() ? nullptr : ears.last().data(); }

    // Runs one step of a script; queued reports are delivered before the next.
    void step(const QString& step)
    {
        // A step is a verb with an optional argument after the first colon: "stop:app shutdown"
        // gives "stop" and "app shutdown", and further colons stay in the argument. A bare "stop"
        // calls stop() without a reason, which the log shows as "operator". For the preload verbs,
        // an argument other than "ok" reports a failure. The start-up preload is called by name
        // through the meta-object.
        const QString verb = step.section(u':', 0, 0);
        const QString argument = step.section(u':', 1);
        if (verb == u"start"_s)
            controller->start();
        else if (verb == u"stop"_s && argument.isEmpty())
            controller->stop();
        else if (verb == u"stop"_s)
            controller->stop(argument);
        else if (verb == u"reload"_s)
            controller->reloadBackend();
        else if (verb == u"startup"_s)
            QMetaObject::invokeMethod(controller.get(), "startupPreload");
        else if (verb == u"preload"_s)
            main()->reportPreload(argument == u"ok"_s, 1.5);
        else if (verb == u"earPreload"_s)
            ear()->reportPreload(argument == u"ok"_s, 1.5);
        else if (verb == u"lose"_s)
            emit main()->captureLost(argument);
        else if (verb == u"recover"_s)
            emit main()->captureRecovered();
        else if (verb == u"focus"_s)
            controller->focus = argument.toInt();
        else
            QFAIL(qPrintable(u"unknown step "_s + step));
        // Delivers what the step has queued, so the next step meets a settled controller and the
        // trace order is the same on each run.
        QCoreApplication::sendPostedEvents();
    }

    // Sends finished lines from the main transcriber's own thread, then lets them arrive.
    void hear(ScriptedTranscriber* from, int lines)
    {
        // The signals come from another thread, so they are queued for the controller and count as
        // heard when the caller next processes events.
        for (int i = 0; i < lines; ++i)
            from->emitFinalFromThread(u"and can it be that I should gain"_s);
    }
};

// A start-up model choice held open until released; let go, it stores `chosen` as the model.
// Released at the latest when it goes, so declared after the rig it serves.
struct HeldChoice {
    // The promise is the gate. Its shared_future can be copied, which the closure needs because
    // std::function requires a copyable target.
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();
    bool released = false;
    std::weak_ptr<int> alive;

    // Also covers a check that fails and leaves the test early: without it the worker would go on
    // waiting for a gate that nobody opens.
    ~HeldChoice() { release(); }
    void release()
    {
        // A second set_value on the same promise would throw, so repeated calls, such as one from
        // a test followed by the destructor's, must do nothing.
        if (!std::exchange(released, true))
            open.set_value();
    }
    std::function<void()> choice(const QString& chosen)
    {
        // The closure holds the token and this object just a weak reference. When the last copy of
        // the closure is destroyed the token goes too, and ended() turns true.
        auto token = std::make_shared<int>(0);
        alive = token;
        // Everything is captured by value, so the closure does not touch this object when it runs
        // on the worker.
        return [opened = opened, chosen, token] {
            opened.wait();
            // An empty choice is stored as an empty path, which the controller then treats as no
            // model selected.
            QSettings().setValue(u"detection/modelPath"_s, chosen);
        };
    }
    // The choice's function goes with its worker, after the worker's report was posted.
    bool ended() const { return alive.expired(); }
};

} // namespace

// Qt Test runs initTestCase once and init before each test and each of its data rows. A slot named
// with the suffix _data supplies the rows for the test of the same name, which reads them with
// QFETCH.
class ControllerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // These names decide where QSettings and the application data folder lie, so they come
        // before anything touches either.
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        // The path of the probe program comes from the build as a macro.
        ryx::setWhisperModelProbeProgram(QStringLiteral(KELVANE_MODEL_PROBE));
    }

    void init()
    {
        // Removing the folder drops the log too, so offset 0 means the start of this row's log.
        // The two settings below must be stored after the clear, which would otherwise remove
        // them.
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        QSettings().clear();
        // The verse index lands from its worker at a moment of its own; its line would fall
        // anywhere among the lifecycle's (detection.verseindex covers it).
        QSettings().setValue(u"detection/verseSuggestions"_s, false);
        // The song recogniser's lines belong to its own tests (detection.acoustic).
        QSettings().setValue(u"detection/acousticId"_s, false);
    }

    // A fresh controller: idle, following, one main transcriber named in the log, and the
    // power checked once the event loop runs.
    void construction()
    {
        Rig rig;
        // Changed after construction, yet still in time: the controller leaves its first power
        // check to the event loop. The checks below see an unconstrained transcriber and a log
        // with just the backend line, and then wait for the check to run.
        rig.power = {true, u"battery saver on"_s};
        QVERIFY(!rig.controller->isListening());
        QCOMPARE(rig.controller->followMode, int(DetectionController::Follow));
        QCOMPARE(rig.mains.size(), 1);
        QCOMPARE(rig.mains.first()->parent(), rig.controller.get());
        QVERIFY(!rig.main()->powerConstrained);
        QCOMPARE(logSince(0), QStringList{u"backend: setting=whisperkit  transcriber="_s + kScriptedClass});
        QTRY_VERIFY(rig.main()->powerConstrained);
        QCOMPARE(logSince(0).last(), u"power: battery saver on -> CONSTRAINED: longer whisper step, no re-decodes"_s);
        // Building the controller and checking the power start or stop nothing, so neither shows
        // in the trace.
        QVERIFY(rig.trace.isEmpty());

        // The main transcriber's own figures, not the song ear's.
        rig.main()->stats = {0.9, 1, 2, 0, 7};
        QCOMPARE(rig.controller->takeTranscriberStats(), (ryx::TranscriberStats{0.9, 1, 2, 0, 7}));
    }

    // Without any main transcriber the log says so, stats are zeros, and listening still
    // starts and stops.
    void withoutTranscriber()
    {
        Rig rig;
        // The rig has already built main1 by now; the reload asks the factory again and gets null.
        rig.noMainTranscriber = true;
        rig.controller->reloadBackend();
        // The old transcriber is stopped on replacement even though the controller was idle.
        QCOMPARE(rig.trace, QStringList{u"main1: stop"_s});
        rig.trace.clear();
        // Holds because main1 was destroyed with the reload and its QPointer cleared, though its
        // entry is still in the list.
        QVERIFY(!rig.main());
        QCOMPARE(logSince(0).last(), u"backend: setting=whisperkit  transcriber=<none>"_s);
        QCOMPARE(rig.controller->takeTranscriberStats(), ryx::TranscriberStats{});
        rig.step(u"start"_s);
        rig.step(u"stop:app shutdown"_s);
        QCOMPARE(rig.trace, (QStringList{u"listening: true"_s, u"listening: false"_s, u"confidence: 0"_s}));
        // Skips the two backend lines, one from construction and one from the reload.
        QCOMPARE(logSince(0).mid(2), (QStringList{u"started"_s, u"stopped (app shutdown)"_s}));
    }

    // Each row gives the stored backend and model, whether the main transcriber needs a model, the
    // steps for Rig::step, and the exact trace and log they must produce. The trace fixes the
    // order between signals and transcriber calls, so a changed order inside the controller shows
    // up here.
    void lifecycle_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("needsModel");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("trace");
        QTest::addColumn<QStringList>("log");

        const QString noModel = u"unavailable: No detection model selected — choose one in Detection Settings."_s;
        const QString backendLine = u"backend: setting=whisperkit  transcriber="_s + kScriptedClass;
        const QString base = u"/models/ggml-base.bin"_s;

        // The first stop and the second start leave no mark. Without a model the reason is
        // signalled first, and the transcriber is started all the same.
        QTest::newRow("start twice, stop while idle, no model set")
            << u"whisperkit"_s << QString() << true << QStringList{u"stop"_s, u"start"_s, u"start"_s, u"stop"_s, u"stop"_s}
            << QStringList{noModel, u"main1: start"_s, u"listening: true"_s, u"main1: stop"_s, u"listening: false"_s,
                           u"confidence: 0"_s}
            << QStringList{u"started"_s, u"stopped (operator)"_s};
        // On the first start listening turns true while the load still runs, and the transcriber
        // starts after it. On the second the model is already there, so there is no new preload
        // and the transcriber starts before the signal.
        QTest::newRow("the model loads behind a start that returned at once, and only once")
            << u"whisperkit"_s << base << true << QStringList{u"start"_s, u"preload:ok"_s, u"stop"_s, u"start"_s}
            << QStringList{u"main1: preload "_s + base, u"listening: true"_s, u"main1: load "_s + base, u"main1: start"_s,
                           u"main1: stop"_s, u"listening: false"_s, u"confidence: 0"_s, u"main1: start"_s,
                           u"listening: true"_s}
            << QStringList{u"started"_s, u"model: preloaded in 1.5s"_s, u"stopped (operator)"_s, u"started"_s};
        // After the failure main1 is started without its model and listening stays on. The next
        // start replaces it, hence the second "main1: stop", the backend line in the log and the
        // preload on main2.
        QTest::newRow("a failed load is reported, listening goes on, the next start tries a fresh transcriber")
            << u"whisperkit"_s << base << true
            << QStringList{u"start"_s, u"preload:fail"_s, u"stop"_s, u"start"_s, u"preload:ok"_s}
            << QStringList{u"main1: preload "_s + base, u"listening: true"_s,
                           u"unavailable: Couldn't load detection model: "_s + base, u"main1: start"_s, u"main1: stop"_s,
                           u"listening: false"_s, u"confidence: 0"_s, u"main1: stop"_s, u"main2: preload "_s + base,
                           u"listening: true"_s, u"main2: load "_s + base, u"main2: start"_s}
            << QStringList{u"started"_s, u"model: preload FAILED after 1.5s"_s, u"stopped (operator)"_s, backendLine,
                           u"started"_s, u"model: preloaded in 1.5s"_s};
        // The finished preload is logged while idle but not yet loaded into the transcriber. The
        // next start picks it up, so the trace has one preload and the load follows "listening:
        // true".
        QTest::newRow("stop before the model arrives: nothing starts; the next start takes the model")
            << u"whisperkit"_s << base << true << QStringList{u"start"_s, u"stop"_s, u"preload:ok"_s, u"start"_s}
            << QStringList{u"main1: preload "_s + base, u"listening: true"_s, u"main1: stop"_s, u"listening: false"_s,
                           u"confidence: 0"_s, u"listening: true"_s, u"main1: load "_s + base, u"main1: start"_s}
            << QStringList{u"started"_s, u"stopped (operator)"_s, u"model: preloaded in 1.5s"_s, u"started"_s};
        // The start finds the preload already running and joins it instead of asking for a second.
        // The "in the background" line belongs to the start-up path; a preload begun by start does
        // not write it.
        QTest::newRow("the start-up preload serves the first start")
            << u"whisperkit"_s << base << true << QStringList{u"startup"_s, u"start"_s, u"preload:ok"_s}
            << QStringList{u"main1: preload "_s + base, u"listening: true"_s, u"main1: load "_s + base, u"main1: start"_s}
            << QStringList{u"model: preloading "_s + base + u" in the background"_s, u"started"_s,
                           u"model: preloaded in 1.5s"_s};
        // The new transcriber gets its own start and a second "listening: true", with no false and
        // no confidence reset in between.
        QTest::newRow("reload while listening: a backend line and started, no stopped")
            << u"whisperkit"_s << QString() << true << QStringList{u"start"_s, u"reload"_s}
            << QStringList{noModel, u"main1: start"_s, u"listening: true"_s, u"main1: stop"_s, noModel, u"main2: start"_s,
                           u"listening: true"_s}
            << QStringList{u"started"_s, backendLine, u"started"_s};
        // The second loss changes nothing and is not traced. The stop clears the lost state last,
        // after the confidence reset.
        QTest::newRow("capture lost twice, then stop: one line, and false without a recovered line")
            << u"whisperkit"_s << QString() << false
            << QStringList{u"start"_s, u"lose:unplugged"_s, u"lose:unplugged"_s, u"stop"_s}
            << QStringList{u"main1: start"_s, u"listening: true"_s, u"confidence: 0"_s, u"micLost: true"_s,
                           u"main1: stop"_s, u"listening: false"_s, u"confidence: 0"_s, u"micLost: false"_s}
            << QStringList{u"started"_s, u"capture lost: unplugged -- listening stopped until the microphone returns"_s,
                           u"stopped (operator)"_s};
        // While idle, a loss is still signalled and logged, but the recovery is signalled without
        // a log line, since nothing is listening again.
        QTest::newRow("capture recovered while listening is logged; while idle it is not")
            << u"whisperkit"_s << QString() << false
            << QStringList{u"start"_s, u"lose:gone"_s, u"recover"_s, u"stop"_s, u"lose:gone"_s, u"recover"_s}
            << QStringList{u"main1: start"_s, u"listening: true"_s, u"confidence: 0"_s, u"micLost: true"_s,
                           u"micLost: false"_s, u"main1: stop"_s, u"listening: false"_s, u"confidence: 0"_s,
                           u"confidence: 0"_s, u"micLost: true"_s, u"micLost: false"_s}
            << QStringList{u"started"_s, u"capture lost: gone -- listening stopped until the microphone returns"_s,
                           u"capture recovered, listening again"_s, u"stopped (operator)"_s,
                           u"capture lost: gone -- listening stopped until the microphone returns"_s};
        // The song ear is a second transcriber that runs the local model beside the cloud one.
        // With no model path none is built, so the trace holds main1 alone, and the reason is
        // logged again at the second start.
        QTest::newRow("cloud backend without a model: no song ear, at every start")
            << u"deepgram"_s << QString() << false << QStringList{u"start"_s, u"stop"_s, u"start"_s}
            << QStringList{u"main1: start"_s, u"listening: true"_s, u"main1: stop"_s, u"listening: false"_s,
                           u"confidence: 0"_s, u"main1: start"_s, u"listening: true"_s}
            << QStringList{u"song-ear: no Whisper model set; songs rely on Deepgram"_s, u"started"_s,
                           u"stopped (operator)"_s, u"song-ear: no Whisper model set; songs rely on Deepgram"_s,
                           u"started"_s};
        // The cloud transcriber needs no model and starts at once; the ear joins later without
        // another listening signal.
        QTest::newRow("cloud backend: the song ear starts when its model arrives while listening")
            << u"deepgram"_s << base << false << QStringList{u"start"_s, u"earPreload:ok"_s}
            << QStringList{u"main1: start"_s, u"ear1: preload "_s + base, u"listening: true"_s, u"ear1: load "_s + base,
                           u"ear1: start"_s}
            << QStringList{u"song-ear: model still loading; it starts listening when ready"_s, u"started"_s,
                           u"song-ear: model loaded in 1.5s"_s, u"song-ear: local Whisper beside Deepgram ("_s + base + u")"_s};
        // Unlike the main transcriber, the ear takes its model as soon as it arrives, even while
        // idle: "ear1: load" comes before the second start. Its own start still waits for
        // listening.
        QTest::newRow("cloud backend: the song ear's model arrives after stop and waits for the next start")
            << u"deepgram"_s << base << false << QStringList{u"start"_s, u"stop"_s, u"earPreload:ok"_s, u"start"_s}
            << QStringList{u"main1: start"_s, u"ear1: preload "_s + base, u"listening: true"_s, u"main1: stop"_s,
                           u"ear1: stop"_s, u"listening: false"_s, u"confidence: 0"_s, u"ear1: load "_s + base,
                           u"main1: start"_s, u"ear1: start"_s, u"listening: true"_s}
            << QStringList{u"song-ear: model still loading; it starts listening when ready"_s, u"started"_s,
                           u"stopped (operator)"_s, u"song-ear: model loaded in 1.5s"_s,
                           u"song-ear: local Whisper beside Deepgram ("_s + base + u")"_s, u"started"_s};
        // The ear is stopped, and the main transcriber goes on listening undisturbed.
        QTest::newRow("cloud backend: a song ear whose model fails is dropped")
            << u"deepgram"_s << base << false << QStringList{u"start"_s, u"earPreload:fail"_s}
            << QStringList{u"main1: start"_s, u"ear1: preload "_s + base, u"listening: true"_s, u"ear1: stop"_s}
            << QStringList{u"song-ear: model still loading; it starts listening when ready"_s, u"started"_s,
                           u"song-ear: model load FAILED after 1.5s"_s,
                           u"song-ear: no Whisper model ("_s + base + u"); songs rely on Deepgram"_s};
        // The focus is set before the start-up step, so the ear is not even built for a preload.
        QTest::newRow("cloud backend with focus bible: the song ear is not started")
            << u"deepgram"_s << base << false << QStringList{u"focus:2"_s, u"startup"_s, u"start"_s}
            << QStringList{u"main1: start"_s, u"listening: true"_s}
            << QStringList{u"started"_s};
        // With the model loaded beforehand, the ear starts inside start(), ahead of the listening
        // signal.
        QTest::newRow("cloud backend, start-up: the song ear preloads before listening")
            << u"deepgram"_s << base << false << QStringList{u"startup"_s, u"earPreload:ok"_s, u"start"_s}
            << QStringList{u"ear1: preload "_s + base, u"ear1: load "_s + base, u"main1: start"_s, u"ear1: start"_s,
                           u"listening: true"_s}
            << QStringList{u"song-ear: model loaded in 1.5s"_s,
                           u"song-ear: local Whisper beside Deepgram ("_s + base + u")"_s, u"started"_s};
    }

    // The listening lifecycle, step by step: the signals and the transcribers' calls in
    // their order, and the detection log.
    void lifecycle()
    {
        QFETCH(QString, backend);
        QFETCH(QString, model);
        QFETCH(bool, needsModel);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, trace);
        QFETCH(QStringList, log);

        // Stored before the rig is built, because the controller names its backend setting in the
        // log during construction.
        QSettings().setValue(u"detection/backend"_s, backend);
        if (!model.isEmpty())
            QSettings().setValue(u"detection/modelPath"_s, model);
        Rig rig({.mainNeedsModel = needsModel});
        // Flushes what construction has queued, so that neither the trace nor the log offset taken
        // next includes it.
        QCoreApplication::sendPostedEvents();
        QVERIFY(rig.trace.isEmpty());
        const qint64 from = logSize();

        for (const QString& step : steps)
            rig.step(step);
        // Whole lists are compared, so an extra call or line fails just as a missing one does.
        QCOMPARE(rig.trace, trace);
        QCOMPARE(logSince(from), log);
    }

    void modelSpeed_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QList<double>>("checks"); // the speed seen at each tenth line
        QTest::addColumn<int>("tooSlow");

        const QString turbo = u"/models/ggml-large-v3-turbo-q5_0.bin"_s;
        // 0.75 counts as slow and 0.8 does not, as the next row shows: there the count goes 1, 0,
        // 1 and stays below two.
        QTest::newRow("two slow checks") << turbo << QList<double>{0.75, 0.75} << 1;
        QTest::newRow("a fast check between resets the count") << turbo << QList<double>{0.75, 0.8, 0.75} << 0;
        // The count starts again after a warning: 1, 2 and a warning, then 1, 2 and another.
        QTest::newRow("four slow checks") << turbo << QList<double>{0.75, 0.75, 0.75, 0.75} << 2;
        // A speed of 0.0 means nothing was measured; it neither adds to the count nor resets it,
        // so the count goes 1, 1, 2.
        QTest::newRow("unmeasured keeps the count") << turbo << QList<double>{0.75, 0.0, 0.75} << 1;
        QTest::newRow("not the large model") << u"/models/ggml-small.bin"_s << QList<double>{0.5, 0.5} << 0;
        QTest::newRow("marker is case-sensitive") << u"/models/Large-V3-Turbo.bin"_s << QList<double>{0.5, 0.5} << 0;
    }

    // Every tenth heard line checks the loaded large model's speed; two slow checks in a row
    // give one warning.
    void modelSpeed()
    {
        QFETCH(QString, model);
        QFETCH(QList<double>, checks);
        QFETCH(int, tooSlow);

        QSettings().setValue(u"detection/modelPath"_s, model);
        // With automatic reports the preload answers by itself, so one start step leaves the model
        // loaded, which the next check confirms.
        Rig rig({.mainAutoReport = true});
        rig.step(u"start"_s);
        QCOMPARE(rig.main()->loads, QStringList{model});
        QSignalSpy slow(rig.controller.get(), &DetectionController::modelTooSlow);
        const qint64 from = logSize();
        // Each entry stands for ten lines. The first nine are delivered at 0.1, a speed that would
        // count as slow if it were read, so a check on any of them would upset the rows with a
        // fast or unmeasured entry. The flush between the two parts matters: without it the nine
        // would be handled at the tenth line's speed.
        for (const double rtf : checks) {
            rig.main()->rtf = 0.1; // only the tenth line reads the speed
            rig.hear(rig.main(), 9);
            QCoreApplication::sendPostedEvents();
            rig.main()->rtf = rtf;
            rig.hear(rig.main(), 1);
            QCoreApplication::sendPostedEvents();
        }
        QCOMPARE(slow.size(), tooSlow);
        // Builds as many copies of the line as warnings are expected, and an empty list for 0. The
        // rows that warn use 0.75, the figure in the text.
        QCOMPARE(logSince(from), QStringList(tooSlow, u"model: Turbo ran at 0.75x — moving this PC to the faster model"_s));
    }

    void lateText_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<int>("tooSlow");
        QTest::newRow("while listening") << u"listening"_s << 1;
        QTest::newRow("after stop") << u"stopped"_s << 0;
        QTest::newRow("from a replaced transcriber") << u"replaced"_s << 0;
    }

    // Lines that were on their way when listening stopped or the backend was replaced do
    // nothing: not even the per-line speed count sees them.
    void lateText()
    {
        QFETCH(QString, when);
        QFETCH(int, tooSlow);

        QSettings().setValue(u"detection/modelPath"_s, u"/models/ggml-large-v3-turbo.bin"_s);
        Rig rig({.mainAutoReport = true, .mainRtf = 0.5});
        rig.step(u"start"_s);
        QSignalSpy slow(rig.controller.get(), &DetectionController::modelTooSlow);
        // Kept because the reload below makes rig.main() return the new transcriber.
        ScriptedTranscriber* speaker = rig.main();
        rig.hear(speaker, 10); // the first check: slow, counted
        QCoreApplication::sendPostedEvents();
        // These ten would complete a second slow check and bring the warning. The "while
        // listening" row proves that they do when nothing intervenes, which gives the zeros of the
        // other rows their meaning.
        rig.hear(speaker, 10); // queued: they arrive after what comes next
        if (when == u"stopped"_s)
            rig.controller->stop();
        // Listening goes on and the new transcriber has the same large model loaded, so the
        // missing warning can come just from the old one's lines being ignored.
        if (when == u"replaced"_s) {
            rig.controller->reloadBackend();
            QVERIFY(rig.controller->isListening());
            QCOMPARE(rig.main()->loads.size(), 1); // the new one is as turbo as the old
        }
        QCoreApplication::sendPostedEvents();
        QCOMPARE(slow.size(), tooSlow);
    }

    void power_data()
    {
        QTest::addColumn<QList<bool>>("constrained"); // successive probe results
        QTest::addColumn<QStringList>("log");
        const QString on = u"power: saver -> CONSTRAINED: longer whisper step, no re-decodes"_s;
        const QString off = u"power: saver -> normal"_s;
        QTest::newRow("unchanged: no line") << QList<bool>{false, false} << QStringList{};
        QTest::newRow("constrained once") << QList<bool>{true, true, true} << QStringList{on};
        // Four checks give three lines, since the repeated false in the middle is no change.
        QTest::newRow("there and back") << QList<bool>{true, false, false, true} << QStringList{on, off, on};
    }

    // A change of the power constraint is logged once and reaches both transcribers; a
    // transcriber built later is told the current value.
    void power()
    {
        QFETCH(QList<bool>, constrained);
        QFETCH(QStringList, log);

        // The cloud backend with a model path is the set-up in which a main transcriber and a song
        // ear exist together.
        QSettings().setValue(u"detection/backend"_s, u"deepgram"_s);
        QSettings().setValue(u"detection/modelPath"_s, u"/models/ggml-small.bin"_s);
        Rig rig({.mainNeedsModel = false});
        rig.step(u"startup"_s); // the song ear exists from here on
        QVERIFY(rig.ear());
        // Done before the offset is taken, so that the rows start from a known, unconstrained
        // state.
        QCoreApplication::sendPostedEvents(); // the first power check, with the probe unchanged
        const qint64 from = logSize();
        for (const bool value : constrained) {
            rig.power = {value, u"saver"_s};
            QMetaObject::invokeMethod(rig.controller.get(), "checkPower");
            QCOMPARE(rig.main()->powerConstrained, value);
            QCOMPARE(rig.ear()->powerConstrained, value);
        }
        QCOMPARE(logSince(from), log);

        // The new transcriber must get the value from the controller's own state, as no power
        // check runs between the reload and the comparison.
        rig.controller->reloadBackend();
        QCOMPARE(rig.main()->powerConstrained, constrained.last());
    }

    void silence_data()
    {
        QTest::addColumn<QVariant>("floor"); // invalid: not set
        QTest::addColumn<float>("peak");
        QTest::addColumn<QString>("line");
        QTest::newRow("silent") << QVariant() << 0.001f
                                << u"input: SILENT -- peak 0.00100 over 3s is below the silence floor 0.006. The "
                                   u"microphone is connected and delivering samples; there is no sound in them."_s;
        QTest::newRow("live") << QVariant() << 0.25f << u"input: live -- peak 0.25000 over 3s (floor 0.006)"_s;
        // The same peak of 0.25 passes the default floor of 0.006 and fails this one.
        QTest::newRow("own floor") << QVariant(0.3) << 0.25f
                                   << u"input: SILENT -- peak 0.25000 over 3s is below the silence floor 0.3. The "
                                      u"microphone is connected and delivering samples; there is no sound in them."_s;
        QTest::newRow("unreadable floor reads as default")
            << QVariant(u"loud"_s) << 0.25f << u"input: live -- peak 0.25000 over 3s (floor 0.006)"_s;
        // Had 2.0 been accepted, the peak of 0.25 would lie below it and the line would say
        // SILENT.
        QTest::newRow("floor above 1 reads as default")
            << QVariant(2.0) << 0.25f << u"input: live -- peak 0.25000 over 3s (floor 0.006)"_s;
    }

    // One verdict per wiring: later peaks write nothing.
    void silence()
    {
        QFETCH(QVariant, floor);
        QFETCH(float, peak);
        QFETCH(QString, line);
        // An invalid variant stands for an absent setting, so the key is left out entirely.
        if (floor.isValid())
            QSettings().setValue(u"detection/silenceFloor"_s, floor);
        Rig rig;
        const qint64 from = logSize();
        // Within the 3 s after wiring a peak is only kept; the first report after them
        // writes the verdict on the largest.
        QMetaObject::invokeMethod(rig.controller.get(), "watchSilence", Q_ARG(float, peak));
        QCOMPARE(logSince(from), QStringList());
        // Real time has to pass here, because the controller measures the three seconds itself.
        QTest::qWait(3000);
        // The report that triggers the verdict carries 0, so the peak in the expected line must be
        // the one kept from before the wait. The 0.9 after it would read as live in the silent
        // rows and must not write a second verdict.
        QMetaObject::invokeMethod(rig.controller.get(), "watchSilence", Q_ARG(float, 0.0f));
        QMetaObject::invokeMethod(rig.controller.get(), "watchSilence", Q_ARG(float, 0.9f));
        QCOMPARE(logSince(from), QStringList{line});
    }

    // The start-up preload reads the model the start-up choice settled on, however long the
    // choice takes: here it is held open until the preload has come due.
    void startupPreloadAwaitsModelChoice()
    {
        // A stored model that the choice will replace: were the preload to run too early, this
        // path would show up in the preloads.
        QSettings().setValue(u"detection/modelPath"_s, u"/models/ggml-retired.bin"_s);
        const QString chosen = u"/models/ggml-small.bin"_s;
        Rig rig;
        HeldChoice held;
        rig.controller->chooseModelFirst(held.choice(chosen));
        rig.step(u"startup"_s);
        // The preload has come due and is waiting for the choice instead of reading the stored
        // path.
        QCOMPARE(rig.main()->preloads, QStringList());
        held.release();
        QTRY_COMPARE(rig.main()->preloads, QStringList{chosen});
    }

    void startAwaitsModelChoice_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("stopWhileHeld");
        QTest::addColumn<QStringList>("trace");

        const QString small = u"/models/ggml-small.bin"_s;
        // Here the preload follows "listening: true", because the start had to wait for the
        // choice. In the last row the second start comes after the choice, so the preload is again
        // ahead of the signal.
        const QStringList loaded{u"main1: preload "_s + small, u"main1: load "_s + small, u"main1: start"_s};
        QTest::newRow("the choice replaces the stored model") << small << false << QStringList{u"listening: true"_s} + loaded;
        QTest::newRow("the choice removes it: the start says so")
            << QString() << false
            << QStringList{u"listening: true"_s,
                           u"unavailable: No detection model selected — choose one in Detection Settings."_s,
                           u"main1: start"_s};
        QTest::newRow("stopped while held: nothing starts until the next start")
            << small << true
            << QStringList{u"listening: true"_s, u"main1: stop"_s, u"listening: false"_s, u"confidence: 0"_s,
                           u"main1: preload "_s + small, u"listening: true"_s, u"main1: load "_s + small,
                           u"main1: start"_s};
    }

    // Start pressed while the start-up choice still runs shows as listening at once and is
    // completed on the model the choice settles on, never the one stored before it.
    void startAwaitsModelChoice()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, stopWhileHeld);
        QFETCH(QStringList, trace);

        QSettings().setValue(u"detection/modelPath"_s, u"/models/ggml-retired.bin"_s);
        Rig rig;
        HeldChoice held;
        rig.controller->chooseModelFirst(held.choice(chosen));
        QSignalSpy preparing(rig.controller.get(), &DetectionController::modelPreparing);

        rig.step(u"start"_s);
        QVERIFY(rig.controller->isListening());
        // While the choice is held there is no preload and no complaint about a missing model,
        // just the listening signal.
        QCOMPARE(rig.trace, QStringList{u"listening: true"_s});
        if (stopWhileHeld)
            rig.step(u"stop"_s);
        held.release();
        // The closure is destroyed after the worker has posted its report, so once ended() holds,
        // the flush below is sure to deliver it.
        QTRY_VERIFY(held.ended());
        QCoreApplication::sendPostedEvents();
        // The stop cancelled the waiting start, so the arriving choice must not begin a load by
        // itself.
        if (stopWhileHeld) {
            QCOMPARE(rig.main()->preloads, QStringList());
            rig.step(u"start"_s);
        }
        if (!chosen.isEmpty()) {
            QCOMPARE(rig.main()->preloads, QStringList{chosen});
            rig.step(u"preload:ok"_s);
        }
        QCOMPARE(rig.trace, trace);
        // One on and one off in each row, including the one with a stop and a second start in
        // between.
        QCOMPARE(preparing.size(), 2);
        QCOMPARE(preparing.at(0).at(0).toBool(), true);
        QCOMPARE(preparing.at(1).at(0).toBool(), false);
    }

    // Quitting while the start-up choice hangs (a file test on a dead share) ends the
    // controller without it; the choice ending later reaches nothing freed.
    void quitLeavesHeldModelChoice()
    {
        Rig rig;
        HeldChoice held;
        rig.controller->chooseModelFirst(held.choice(u"/models/ggml-small.bin"_s));
        rig.step(u"startup"_s);

        // A hang guard, not a measure: a destruction that waits for the choice is let go.
        std::mutex mutex;
        std::condition_variable cv;
        bool destroyed = false;
        bool hung = false;
        // If the destructor waited for the choice, the test would block for good. After 30 seconds
        // this thread opens the gate and notes the hang, so the test fails instead. The predicate
        // also covers a notification sent before the wait began.
        std::thread guard([&] {
            std::unique_lock lock(mutex);
            if (!cv.wait_for(lock, std::chrono::seconds(30), [&] { return destroyed; })) {
                hung = true;
                held.release();
            }
        });
        // Must be registered before the destruction. It also acts as a check, since Qt Test fails
        // the test if the announced message does not come.
        QTest::ignoreMessage(QtWarningMsg,
                             "The speech model check was still running when the program closed; it was left to end with it.");
        rig.controller.reset();
        {
            const std::lock_guard lock(mutex);
            destroyed = true;
        }
        cv.notify_all();
        // After the join, reading hung and calling release again need no lock, as the other thread
        // is done.
        guard.join();
        QVERIFY(!hung);

        // The worker now finishes with the controller already destroyed. Waiting for it and
        // flushing events gives a late report its chance to arrive inside this test.
        held.release();
        QTRY_VERIFY(held.ended());
        QCoreApplication::sendPostedEvents();
    }

    // The song-id lock state reaches both transcribers; start and stop release it.
    void songLock()
    {
        QSettings().setValue(u"detection/backend"_s, u"deepgram"_s);
        QSettings().setValue(u"detection/modelPath"_s, u"/models/ggml-small.bin"_s);
        Rig rig({.mainNeedsModel = false});
        // Builds the song ear without starting it, so the lock is shown to reach a transcriber
        // that is not listening yet.
        rig.step(u"startup"_s);
        QMetaObject::invokeMethod(rig.controller.get(), "setSongLocked", Q_ARG(bool, true));
        QVERIFY(rig.main()->songLocked);
        QVERIFY(rig.ear()->songLocked);
        rig.step(u"start"_s);
        QVERIFY(!rig.main()->songLocked);
        QVERIFY(!rig.ear()->songLocked);
        // Locked again, so that the release by stop is tested apart from the one by start.
        QMetaObject::invokeMethod(rig.controller.get(), "setSongLocked", Q_ARG(bool, true));
        rig.step(u"stop"_s);
        QVERIFY(!rig.main()->songLocked);
        QVERIFY(!rig.ear()->songLocked);
    }

    void fractionSettings_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("read");
        QTest::newRow("absent") << QVariant() << 0.5;
        QTest::newRow("number") << QVariant(0.7) << 0.7;
        // Spaces around the number are accepted, and the next two rows show that both ends of the
        // range, 0 and 1, are valid.
        QTest::newRow("text of a number") << QVariant(u" 0.25 "_s) << 0.25;
        QTest::newRow("zero") << QVariant(0) << 0.0;
        QTest::newRow("one") << QVariant(u"1"_s) << 1.0;
        QTest::newRow("not a number") << QVariant(u"high"_s) << 0.5;
        QTest::newRow("empty") << QVariant(u""_s) << 0.5;
        QTest::newRow("above one") << QVariant(1.5) << 0.5;
        QTest::newRow("below zero") << QVariant(u"-0.1"_s) << 0.5;
        // Qt can parse this text as a number, and comparisons with NaN are false, so a check for
        // "below 0 or above 1" alone would let it through.
        QTest::newRow("nan") << QVariant(u"nan"_s) << 0.5;
        QTest::newRow("decimal comma") << QVariant(u"0,7"_s) << 0.5;
    }

    // A confidence or a level that does not read as a number in 0..1 is its default, never 0.
    void fractionSettings()
    {
        QFETCH(QVariant, stored);
        QFETCH(double, read);
        if (stored.isValid())
            QSettings().setValue(u"detection/minMatchConfidence"_s, stored);
        QCOMPARE(ryx::fractionSetting(u"detection/minMatchConfidence"_s, 0.5), read);
    }

    // A detected verse is drawn as scripture, and two detections of the same verse are two
    // slides the running order tells apart.
    void scriptureSlide()
    {
        // Both slides get identical input, so the difference in their ids must come from the
        // function itself.
        const ryx::Slide a = ryx::makeScriptureSlide(u"John 3:16"_s, u"kjv"_s, {u"For God so loved"_s});
        const ryx::Slide b = ryx::makeScriptureSlide(u"John 3:16"_s, u"kjv"_s, {u"For God so loved"_s});
        QCOMPARE(a.kind, ryx::SlideKind::Scripture);
        QVERIFY(!a.id.isEmpty());
        QVERIFY(a.id != b.id);
    }

    // With the local recogniser: START while its model load is held returns at once, the
    // event loop keeps answering, and listening follows the load once it is released.
    void heldLoadKeepsTheLoopAnswering()
    {
        QTemporaryDir dir;
        const QString model = dir.filePath(u"ggml-synthetic.bin"_s);
        QVERIFY(ryx::test::SyntheticWhisperModel{}.write(model));
        QSettings().setValue(u"detection/modelPath"_s, model);

        // Holds the model load on its own thread until the test lets go. The waiting count tells
        // the test that the load has really reached the hold. It is shared by pointer because the
        // loader's closure keeps its own reference.
        struct Latch {
            std::mutex mutex;
            std::condition_variable opened;
            bool released = false;
            int waiting = 0;
        };
        auto latch = std::make_shared<Latch>();
        QPointer<ryx::WhisperCppTranscriber> local;
        DetectionController::Seams seams;
        seams.makeTranscriber = [&]() -> std::unique_ptr<Transcriber> {
            ryx::WhisperCppTranscriber::Seams held;
            held.openModel = [latch](const QString& path, QString* problem) {
                std::unique_lock lock(latch->mutex);
                ++latch->waiting;
                latch->opened.wait(lock, [&] { return latch->released; });
                // The real load runs without the lock, so the test can still read the latch
                // meanwhile.
                lock.unlock();
                return ryx::WhisperCppDecoder::open(path, problem);
            };
            // Returns a null audio device and reports no fallback, so the test does not pick a
            // microphone of the machine. The output pointer may be null.
            held.chooseInput = [](bool* fellBack) {
                if (fellBack)
                    *fellBack = false;
                return QAudioDevice();
            };
            auto t = std::make_unique<ryx::WhisperCppTranscriber>(ryx::WhisperCppTranscriber::Options{}, std::move(held));
            local = t.get();
            return t;
        };
        seams.probePower = [] { return PowerStatus{false, u"mains"_s}; };
        ryx::KelvaneEngine engine;
        DetectionController controller(&engine, std::move(seams));
        QSignalSpy listening(&controller, &DetectionController::listeningChanged);
        QSignalSpy unavailable(&controller, &DetectionController::transcriberUnavailable);
        QSignalSpy preparing(&controller, &DetectionController::modelPreparing);

        QElapsedTimer clock;
        clock.start();
        controller.start();
        const qint64 startMs = clock.elapsed();
        // The load cannot finish before the latch opens, so a start that returns has not waited
        // for it; the bound catches other long work on the calling thread.
        QVERIFY2(startMs < 1000, qPrintable(u"start took %1 ms"_s.arg(startMs)));
        QCOMPARE(listening.size(), 1);
        QVERIFY(controller.isListening());
        // Waits until the loader thread is inside the hold; otherwise the checks below might run
        // before the load has begun.
        QTRY_COMPARE(([&] { std::lock_guard lock(latch->mutex); return latch->waiting; }()), 1);

        // The loop answers while the load is held: a posted event and a zero-time timer run.
        bool posted = false;
        bool timed = false;
        QMetaObject::invokeMethod(&controller, [&] { posted = true; }, Qt::QueuedConnection);
        QTimer::singleShot(0, &controller, [&] { timed = true; });
        QTRY_VERIFY(posted && timed);
        QVERIFY(!local->isRunning());
        // One signal so far, for the beginning of the preparation; the second, carrying false,
        // comes once the load is done.
        QCOMPARE(preparing.size(), 1);

        {
            // Set under the mutex, so the loader cannot miss the change between testing the flag
            // and going to sleep.
            std::lock_guard lock(latch->mutex);
            latch->released = true;
        }
        latch->opened.notify_all();
        // A longer limit than usual, because a real model load runs once the latch is open.
        QTRY_VERIFY_WITH_TIMEOUT(local->isRunning(), 20000);
        QVERIFY(unavailable.isEmpty());
        QCOMPARE(preparing.size(), 2);
        QCOMPARE(preparing.at(1).at(0).toBool(), false);
        controller.stop();
        QVERIFY(!local->isRunning());
    }

    // A corrupt model through the real loader: transcriberUnavailable, listening on, and the
    // program answers and stops as usual.
    void corruptModelIsReported()
    {
        QTemporaryDir dir;
        const QString model = dir.filePath(u"ggml-corrupt.bin"_s);
        // Half of a valid model: the beginning is intact and the data ends early, so the real
        // loader has to notice it while reading.
        QByteArray bytes = ryx::test::SyntheticWhisperModel{}.build().bytes;
        bytes.truncate(bytes.size() / 2);
        QVERIFY(ryx::test::SyntheticWhisperModel::writeFile(model, bytes));
        QSettings().setValue(u"detection/modelPath"_s, model);

        DetectionController::Seams seams;
        seams.makeTranscriber = [] {
            ryx::WhisperCppTranscriber::Options options;
            options.usePreferredInput = false;
            return std::make_unique<ryx::WhisperCppTranscriber>(options);
        };
        seams.probePower = [] { return PowerStatus{false, u"mains"_s}; };
        ryx::KelvaneEngine engine;
        DetectionController controller(&engine, std::move(seams));
        QSignalSpy unavailable(&controller, &DetectionController::transcriberUnavailable);
        // Registered before start, since the warning comes during the load. The pattern leaves the
        // path and the reason open.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^speech: the model .* cannot be used: .+"_s));
        const qint64 from = logSize();
        controller.start();
        QVERIFY(controller.isListening());
        // The failure is found on the loader's side and arrives through the event loop, which this
        // wait keeps running.
        QTRY_COMPARE_WITH_TIMEOUT(unavailable.size(), 1, 20000);
        QCOMPARE(unavailable.at(0).at(0).toString(), u"Couldn't load detection model: "_s + model);
        QVERIFY(controller.isListening());
        QCOMPARE(logSince(from).first(), u"started"_s);
        // The measured load time differs from run to run, so the line is compared up to that
        // figure.
        QVERIFY(logSince(from).at(1).startsWith(u"model: preload FAILED after "_s));
        controller.stop();
        QCOMPARE(logSince(from).last(), u"stopped (operator)"_s);
    }
};

// Runs with a QCoreApplication and no GUI, which is enough for the event loop. The generated moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(ControllerTest)
#include "tst_controller.moc"
