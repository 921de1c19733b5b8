// The main window's handling of live detection: the real window over a fresh library in
// the test's home, its detection controller on a scripted transcriber, and every call to
// the detection-quality reporter recorded.
#include "ShellTestSupport.h"

#include "app/banners/DetectionFollowControl.h"
#include "app/banners/DetectionMicBanner.h"
#include "app/banners/DetectionSuggestionBanner.h"
#include "app/banners/SongSuggestionBanner.h"
#include "detection/DetectionController.h"
#include "engine/KelvaneEngine.h"
#include "panels/output/OutputPanel.h"
#include "panels/output/TranscriptSection.h"
#include "render/widgets/TintedSvg.h"
#include "services/DetectionQuality.h"
#include "speech/models/SpeechModels.h"
#include "voice/OperatorVoiceController.h"

#include "detection/DetectionControllerProbe.h"
#include "detection/ModelFreeSeams.h"

#include "../common/PulseSinks.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>

using namespace Qt::StringLiterals;
using ryx::DetectionController;
using ryx::DetectionQuality;
using ryx::ShellWindow;
using ryx::test::ScriptedTranscriber;

// Lets the health table carry a TranscriberStats as a column value.
Q_DECLARE_METATYPE(ryx::TranscriberStats)

namespace {

struct Call {
    QString name;
    QVariantList args;
};

// What the reporter was told, and the transcribers the window's controller made.
QList<Call> g_calls;
// Guarded pointers: the controller owns the transcribers, so an entry turns null when its
// transcriber is destroyed. Only the ones for live detection are listed, not those for the song
// ear.
QList<QPointer<ScriptedTranscriber>> g_transcribers;

QList<Call> callsNamed(const QString& name)
{
    QList<Call> found;
    for (const Call& call : std::as_const(g_calls)) {
        if (call.name == name)
            found.append(call);
    }
    return found;
}

// The newest one counts, since a change of model makes another. It is null before the first is
// made and after the last is destroyed, so tests that use it unchecked need an open window.
ScriptedTranscriber* transcriber()
{
    return g_transcribers.isEmpty() ? nullptr : g_transcribers.last().data();
}

// A window whose start-up model reconciliation has finished, so nothing the test then
// stores is overwritten from the worker.
template<typename Before>
std::unique_ptr<ShellWindow> openSettledWindow(Before before)
{
    auto window = shelltest::openWindow(before);
    // The key appears once the reconciliation has stored its result. The wait runs the event loop,
    // so other start-up work proceeds too. A timeout ends the whole program, because a helper with
    // a return value can't use the test macros.
    if (!QTest::qWaitFor([] { return QSettings().contains(u"detection/modelOperatorChose"_s); }))
        qFatal("the model reconciliation did not finish");
    // Drops the reports and the message of start-up, so tests can compare exact counts and texts
    // from here on.
    g_calls.clear();
    window->statusBar()->clearMessage();
    return window;
}

std::unique_ptr<ShellWindow> openSettledWindow()
{
    return openSettledWindow([] {});
}

QWidget* pill(ShellWindow& window, const QString& name)
{
    return window.findChild<QWidget*>(name);
}

// Goes through the layout and not findChildren, so the labels come in layout order: callers rely
// on the icon at 0 and the text at 1. Items that are not labels are skipped.
QList<QLabel*> labels(QWidget* pill)
{
    QList<QLabel*> result;
    for (int i = 0; i < pill->layout()->count(); ++i) {
        if (auto* label = qobject_cast<QLabel*>(pill->layout()->itemAt(i)->widget()))
            result.append(label);
    }
    return result;
}

// Clicks the native window at the pill's centre, mapped to window coordinates, so the event takes
// the normal path to the widget under that point. Callers wait until the window is exposed first.
void clickPill(ShellWindow& window, const QString& name)
{
    QWidget* target = pill(window, name);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, target->mapTo(&window, target->rect().center()));
}

// Gives an empty string while the file doesn't exist, so it can be polled until a line turns up.
QString detectionLog()
{
    QFile log(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/detection.log"_s);
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// Matches the whole text at any depth and takes hidden buttons too, so a caller that cares has to
// check isVisible itself.
QToolButton* toolButton(QWidget* parent, const QString& text)
{
    const QList<QToolButton*> buttons = parent->findChildren<QToolButton*>();
    for (QToolButton* button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

bool showsText(QWidget* parent, const QString& text)
{
    const QList<QLabel*> found = parent->findChildren<QLabel*>();
    return std::any_of(found.begin(), found.end(), [&](QLabel* label) { return label->text() == text; });
}

// Builds a song with one slide that shows its title. A test that needs another kind changes the
// field before appending the cue.
ryx::Cue textCue(const QString& id, const QString& title)
{
    ryx::Cue cue;
    cue.id = id;
    cue.title = title;
    cue.kind = ryx::CueKind::Song;
    ryx::Slide slide;
    slide.lines = {title};
    cue.slides = {slide};
    return cue;
}

// Creates the folders as needed and writes a few bytes: enough for a lookup by file name, though
// not a model that could be loaded.
void writeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("model") < 0)
        qFatal("cannot write %s", qPrintable(path));
}

// Stands in for the web browser.
class Browser : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // Called by name through QDesktopServices, so it has to remain a slot of this name that takes
    // a QUrl.
    void open(const QUrl& url) { opened << url; }
};

} // namespace

// Runs the real window with its two outer ends replaced: scripted transcribers feed the
// controller, and a recorder takes the quality reports. Tests drive the controller's methods, the
// transcriber's signals or the controller's own signals, depending on which link they check.
class DetectionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        shelltest::prepareApplication();
        // Installed before the first window opens, as each new controller takes its seams from
        // this function.
        DetectionController::setDefaultSeamsForTest([] {
            DetectionController::Seams seams = ryx::test::modelFreeSeams();
            seams.makeTranscriber = []() -> std::unique_ptr<ryx::Transcriber> {
                auto made = std::make_unique<ScriptedTranscriber>();
                made->needs = false;
                // Only watches the object: ownership moves to the caller with the return.
                g_transcribers.append(made.get());
                return made;
            };
            // Left out of g_transcribers, so that transcriber() still means the one behind live
            // detection.
            seams.makeSongEarTranscriber = []() -> std::unique_ptr<ryx::Transcriber> {
                return std::make_unique<ScriptedTranscriber>();
            };
            seams.canIdentifySong = [] { return false; };
            return seams;
        });
        // The reporter is a single shared object, so one recorder serves each window the tests
        // open.
        DetectionQuality::instance().setRecorderForTest(
            [](const QString& name, const QVariantList& args) { g_calls.append({name, args}); });
        QDesktopServices::setUrlHandler(u"https"_s, &m_browser, "open");
    }
    // The hooks belong to objects that outlive this test, while the URL handler points at
    // m_browser, which does not. They are taken out before m_browser goes.
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(u"https"_s);
        DetectionController::setDefaultSeamsForTest({});
        DetectionQuality::instance().setRecorderForTest({});
    }
    // Runs before each data row as well, so neither reports nor opened addresses carry over.
    void init()
    {
        g_calls.clear();
        g_transcribers.clear();
        m_browser.opened.clear();
    }

    void listeningPill_data();
    void listeningPill();
    void pillTwiceStartsThenStops();
    void operatorMicPillStopsARunningMic();
    void startReport_data();
    void startReport();
    void reportsWithoutAnOrder();
    void liveCueReportComesAfterTheChange();
    void healthProbe_data();
    void healthProbe();
    void transcriptReports();
    void transcriptFollowsDetection();
    void reIdRestarts();
    void slowModelFallback_data();
    void slowModelFallback();
    void verseGoesLive();
    void missingVerseStaysOff();
    void autoStart_data();
    void autoStart();
    void followControl();
    void followControlStartsInTheSavedMode();
    void suggestionTakenLive();
    void songHeardOnline_data();
    void songHeardOnline();

private:
    Browser m_browser;
};

// matcher and banner are the expected visibility of the matcher pill and of the microphone strip.
// An empty message means that the status bar has to stay clear.
void DetectionTest::listeningPill_data()
{
    // Steps on the controller: "start", "stop", and "lose" / "regain" of the microphone
    // through the transcriber, as a capture device reports them.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("matcher");
    QTest::addColumn<bool>("banner");
    QTest::addColumn<QString>("message");
    const QString green = u"#ff22c55e"_s;
    const QString amber = u"#fff59e0b"_s;
    // Colours are written as alpha, red, green, blue, so this is white at about half strength
    // (0x80 of 0xff).
    const QString dim = u"#80ffffff"_s;
    QTest::newRow("idle") << QStringList{} << u"IDLE"_s << dim << u"waveform.slash"_s << false << false << QString();
    QTest::newRow("listening") << QStringList{u"start"_s} << u"LISTENING"_s << green << u"waveform"_s << true << false
                               << QString();
    QTest::newRow("microphone lost") << QStringList{u"start"_s, u"lose"_s} << u"MIC LOST"_s << amber
                                     << u"waveform.slash"_s << false << true << QString();
    // The matcher pill waits for the next confidence.
    QTest::newRow("microphone back") << QStringList{u"start"_s, u"lose"_s, u"regain"_s} << u"LISTENING"_s << green
                                     << u"waveform"_s << false << false
                                     << u"Detection microphone back — listening again"_s;
    QTest::newRow("stopped while lost") << QStringList{u"start"_s, u"lose"_s, u"stop"_s} << u"IDLE"_s << dim
                                        << u"waveform.slash"_s << false << false << QString();
}

// Plays the steps, then compares the pill's end state. Loss and return go in at the transcriber,
// so the route through the controller to the window is covered too.
void DetectionTest::listeningPill()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    QFETCH(QString, colour);
    QFETCH(QString, icon);
    QFETCH(bool, matcher);
    QFETCH(bool, banner);
    QFETCH(QString, message);
    auto window = openSettledWindow();
    DetectionController* detection = window->detectionController();
    QWidget* matcherPill = pill(*window, u"MatcherPill"_s);
    for (const QString& step : std::as_const(steps)) {
        if (step == u"start"_s) {
            detection->start();
            // A confident match shows the matcher pill while the microphone is there.
            emit detection->confidenceChanged(0.8);
            QVERIFY(matcherPill->isVisible());
        } else if (step == u"stop"_s) {
            detection->stop(u"test"_s);
        } else if (step == u"lose"_s) {
            emit transcriber()->captureLost(u"unplugged"_s);
        } else {
            emit transcriber()->captureRecovered();
        }
    }
    const QList<QLabel*> parts = labels(pill(*window, u"ListenPill"_s));
    QCOMPARE(parts.at(1)->text(), text);
    QCOMPARE(parts.at(1)->styleSheet(), u"color:%1;background:transparent;"_s.arg(colour));
    // Draws the expected icon by the same function, colour and size, so a wrong icon name or tint
    // shows up as a different image.
    QCOMPARE(parts.at(0)->pixmap().toImage(), ryx::tintedSvgPixmap(icon, QColor::fromString(colour), 11).toImage());
    QCOMPARE(matcherPill->isVisible(), matcher);
    QCOMPARE(window->findChild<ryx::DetectionMicBanner*>()->isVisible(), banner);
    QCOMPARE(shelltest::statusText(*window), message);
    if (!message.isEmpty())
        QCOMPARE(shelltest::statusTimeout(*window), 8000);
}

// One click starts and the next one stops, so the pill acts on the current state. The counts of
// one show that no click is handled twice.
void DetectionTest::pillTwiceStartsThenStops()
{
    auto window = openSettledWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    DetectionController* detection = window->detectionController();
    clickPill(*window, u"ListenPill"_s);
    QVERIFY(detection->isListening());
    QVERIFY(transcriber()->running);
    clickPill(*window, u"ListenPill"_s);
    QVERIFY(!detection->isListening());
    QCOMPARE(callsNamed(u"detectStart"_s).size(), 1);
    const QList<Call> stops = callsNamed(u"detectStop"_s);
    QCOMPARE(stops.size(), 1);
    // The reporter gets just the word operator, while the log below has the fuller reason with the
    // place of the click.
    QCOMPARE(stops.at(0).args, QVariantList{u"operator"_s});
    // The controller was told why.
    QTRY_VERIFY(detectionLog().contains(u"stopped (operator: status pill)"_s));
}

void DetectionTest::operatorMicPillStopsARunningMic()
{
    auto window = openSettledWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ryx::OperatorMicSession* session = window->findChild<ryx::OperatorVoiceController*>()->session();
    QVERIFY(session);
    // Running as after a start; the click stops it.
    session->active = true;
    QSignalSpy running(session, &ryx::OperatorMicSession::runningChanged);
    clickPill(*window, u"OpMicPill"_s);
    // A single change: the session goes from running to stopped once, with no restart in between.
    QCOMPARE(running.count(), 1);
    QVERIFY(!session->isRunning());
}

// The report holds backend, model, "auto" and language, in that order. A local model is named by
// its file without folder and last suffix: /models/ggml-base.en.bin gives ggml-base.en. The cloud
// backend gives its own model name even with a local file configured, an unset backend is reported
// as whisperkit, and a missing model path as none.
void DetectionTest::startReport_data()
{
    QTest::addColumn<QString>("backend"); // empty: unset
    QTest::addColumn<QString>("modelPath");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QVariantList>("report");
    QTest::newRow("cloud names its model") << u"deepgram"_s << u"/models/ggml-base.en.bin"_s << u"en"_s
                                           << QVariantList{u"deepgram"_s, u"nova"_s, u"auto"_s, u"en"_s};
    QTest::newRow("unset backend, local model")
        << QString() << u"/models/ggml-base.en.bin"_s << QString()
        << QVariantList{u"whisperkit"_s, u"ggml-base.en"_s, u"auto"_s, QString()};
    QTest::newRow("no model") << u"whisperkit"_s << QString() << u"yo"_s
                              << QVariantList{u"whisperkit"_s, u"none"_s, u"auto"_s, u"yo"_s};
}

void DetectionTest::startReport()
{
    QFETCH(QString, backend);
    QFETCH(QString, modelPath);
    QFETCH(QString, language);
    QFETCH(QVariantList, report);
    auto window = openSettledWindow();
    // Written once the window has settled, and still picked up: the report is built from the
    // settings as they are at start.
    QSettings settings;
    // An empty column leaves the key unset, which is a different case from a stored empty text.
    if (!backend.isEmpty())
        settings.setValue(u"detection/backend"_s, backend);
    if (!modelPath.isEmpty())
        settings.setValue(u"detection/modelPath"_s, modelPath);
    if (!language.isEmpty())
        settings.setValue(u"detection/language"_s, language);
    window->detectionController()->start();
    const QList<Call> starts = callsNamed(u"detectStart"_s);
    QCOMPARE(starts.size(), 1);
    QCOMPARE(starts.at(0).args, report);
    window->detectionController()->stop(u"test"_s);
    QCOMPARE(callsNamed(u"detectStop"_s).size(), 1);
}

// Only the cue index is checked against the running order. With one cue, 1 and -1 are outside,
// while slide 2 of a one-slide cue at index 0 is still reported, since the report carries index,
// title, kind and score but no slide.
void DetectionTest::reportsWithoutAnOrder()
{
    auto window = openSettledWindow();
    ryx::KelvaneEngine* engine = window->engine();
    engine->appendCue(textCue(u"c0"_s, u"Amazing Grace"_s));
    DetectionController* detection = window->detectionController();
    // Outside the running order on either side: nothing is reported.
    emit detection->jumped(1, 0, 0.9);
    emit detection->jumped(-1, 0, 0.9);
    QVERIFY(callsNamed(u"detectMatch"_s).isEmpty());
    emit detection->jumped(0, 2, 0.75);
    const QList<Call> matches = callsNamed(u"detectMatch"_s);
    QCOMPARE(matches.size(), 1);
    QCOMPARE(matches.at(0).args, (QVariantList{0, u"Amazing Grace"_s, u"song"_s, 0.75}));
}

void DetectionTest::liveCueReportComesAfterTheChange()
{
    auto window = openSettledWindow();
    ryx::KelvaneEngine* engine = window->engine();
    engine->appendCue(textCue(u"c0"_s, u"Amazing Grace"_s));
    ryx::Cue verse = textCue(u"c1"_s, u"John 3:16"_s);
    verse.kind = ryx::CueKind::Scripture;
    engine->appendCue(verse);
    // Appending cues may have caused reports, so counting starts here.
    g_calls.clear();
    engine->goLive(1, 0);
    // Posted: nothing yet within the change itself.
    QVERIFY(callsNamed(u"cueChange"_s).isEmpty());
    QTRY_COMPARE(callsNamed(u"cueChange"_s).size(), 1);
    QCOMPARE(callsNamed(u"cueChange"_s).at(0).args, (QVariantList{1, u"scripture"_s}));
}

// The last field of the stats decides whether there is a report: 0 gives none, even with the other
// fields set. The first field is rounded to two decimals: 0.125 × 100 = 12.5 goes to 13, so 0.13,
// and 2.4449 goes straight to 2.44. The next three are passed on as they are.
void DetectionTest::healthProbe_data()
{
    QTest::addColumn<ryx::TranscriberStats>("stats");
    QTest::addColumn<QVariantList>("report"); // empty: none
    QTest::newRow("no activity") << ryx::TranscriberStats{1.5, 1, 1, 1, 0} << QVariantList{};
    // 0.125 is exact in binary: a half, which goes away from zero.
    QTest::newRow("half rounds up") << ryx::TranscriberStats{0.125, 2, 3, 1, 4}
                                    << QVariantList{0.13, 2, 3, 1};
    QTest::newRow("two decimals") << ryx::TranscriberStats{2.4449, 0, 0, 0, 1} << QVariantList{2.44, 0, 0, 0};
}

void DetectionTest::healthProbe()
{
    QFETCH(ryx::TranscriberStats, stats);
    QFETCH(QVariantList, report);
    {
        auto window = openSettledWindow();
        QVERIFY(DetectionQuality::instance().healthProbe);
        transcriber()->stats = stats;
        DetectionQuality::instance().healthProbe();
        const QList<Call> health = callsNamed(u"engineHealth"_s);
        QCOMPARE(health.size(), report.isEmpty() ? 0 : 1);
        if (!report.isEmpty())
            QCOMPARE(health.at(0).args, report);
    }
    // Gone with the window.
    QVERIFY(!DetectionQuality::instance().healthProbe);
}

void DetectionTest::transcriptReports()
{
    auto window = openSettledWindow();
    DetectionController* detection = window->detectionController();
    detection->start();
    emit transcriber()->finalText(u"and the word became flesh"_s);
    // Waited for, as the report need not be made within the signal.
    QTRY_COMPARE(callsNamed(u"noteFinalTranscript"_s).size(), 1);
    emit detection->bibleDetected(u"John 1:14"_s, u"And the Word was made flesh"_s);
    QCOMPARE(shelltest::statusText(*window), u"Heard scripture: John 1:14"_s);
    QCOMPARE(shelltest::statusTimeout(*window), 4000);
    emit detection->transcriberUnavailable(u"No detection model selected"_s);
    QCOMPARE(shelltest::statusText(*window), u"No detection model selected"_s);
    QCOMPARE(shelltest::statusTimeout(*window), 6000);
}

// A partial is provisional: the final text takes its place, and the next partial starts a new line
// below. Here "for god so" gives way to the full sentence, then "that he gave" follows. Stopping
// drops it all and puts the idle hint back.
void DetectionTest::transcriptFollowsDetection()
{
    auto window = openSettledWindow();
    DetectionController* detection = window->detectionController();
    auto* section = window->findChild<ryx::TranscriptSection*>();
    QVERIFY(section);
    QPlainTextEdit* view = section->transcriptView();
    QCOMPARE(view->toPlainText(), u"Start detection to see live transcription"_s);
    detection->start();
    QCOMPARE(section->statusCaption()->text(), u"TRANSCRIPT LIVE"_s);
    QCOMPARE(view->toPlainText(), u"Listening…"_s);
    emit transcriber()->partial(u"for god so"_s);
    QCOMPARE(view->toPlainText(), u"for god so"_s);
    emit transcriber()->finalText(u"for god so loved the world"_s);
    emit transcriber()->partial(u"that he gave"_s);
    QCOMPARE(view->toPlainText(), u"for god so loved the world\nthat he gave"_s);
    detection->stop(u"test"_s);
    QCOMPARE(section->statusCaption()->text(), u"TRANSCRIPT IDLE"_s);
    QCOMPARE(view->toPlainText(), u"Start detection to see live transcription"_s);
}

// Re-identifying is a stop followed by a start, so listeners see false and then true, and the
// reporter gets one of each.
void DetectionTest::reIdRestarts()
{
    auto window = openSettledWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    DetectionController* detection = window->detectionController();
    detection->start();
    // Takes out the start made above; the counts below are for the button alone.
    g_calls.clear();
    QSignalSpy listening(detection, &DetectionController::listeningChanged);
    QToolButton* reId = window->findChild<ryx::TranscriptSection*>()->reIdButton();
    QVERIFY(reId->isVisible());
    QTest::mouseClick(reId, Qt::LeftButton);
    QCOMPARE(listening.count(), 2);
    QCOMPARE(listening.at(0).at(0).toBool(), false);
    QCOMPARE(listening.at(1).at(0).toBool(), true);
    QVERIFY(detection->isListening());
    QCOMPARE(callsNamed(u"detectStop"_s).size(), 1);
    QCOMPARE(callsNamed(u"detectStart"_s).size(), 1);
    QTRY_VERIFY(detectionLog().contains(u"stopped (re-id)"_s));
}

void DetectionTest::slowModelFallback_data()
{
    // models: the shipped model files; chosen: what detection/modelPath then names, under
    // the shipped folder (empty: left as it was).
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<bool>("operatorChose");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("chosen");
    const QStringList both{u"ggml-large-v3-turbo.bin"_s, u"ggml-base.bin"_s};
    // The one row that switches. The later ones each remove a condition: the model was the
    // operator's choice, the language needs the large one, or there is no smaller file to go to.
    QTest::newRow("faster model found") << both << false << QString() << u"ggml-base.bin"_s;
    QTest::newRow("operator chose") << both << true << QString() << QString();
    QTest::newRow("language needs the large model") << both << false << u"yo"_s << QString();
    QTest::newRow("only the large model") << QStringList{u"ggml-large-v3-turbo.bin"_s} << false << QString()
                                          << QString();
    QTest::newRow("no model at all") << QStringList{} << false << QString() << QString();
}

void DetectionTest::slowModelFallback()
{
    QFETCH(QStringList, models);
    QFETCH(bool, operatorChose);
    QFETCH(QString, language);
    QFETCH(QString, chosen);
    auto window = openSettledWindow();
    QTemporaryDir shipped;
    for (const QString& name : std::as_const(models))
        writeFile(shipped.path() + u"/models/"_s + name);
    // The roots are shared by the whole process, so they are set only around the signal and reset
    // before the checks, any of which could leave the test early.
    ryx::setShippedModelRoots({shipped.path() + u"/models"_s});
    // A path outside the shipped folder, and the test makes no such file, so only the name can
    // tell that this is the large model.
    const QString before = u"/elsewhere/ggml-large-v3-turbo.bin"_s;
    QSettings settings;
    settings.setValue(u"detection/modelPath"_s, before);
    settings.setValue(u"detection/modelOperatorChose"_s, operatorChose);
    if (!language.isEmpty())
        settings.setValue(u"detection/language"_s, language);
    const qsizetype made = g_transcribers.size();

    // Handled before emit returns, so the roots can be reset on the next line.
    emit window->detectionController()->modelTooSlow();
    ryx::setShippedModelRoots({});

    // Without a switch nothing may change: path, flag, transcriber and status bar all stay as they
    // were.
    if (chosen.isEmpty()) {
        QCOMPARE(settings.value(u"detection/modelPath"_s).toString(), before);
        QVERIFY(!settings.contains(u"detection/turboTooSlow"_s));
        QCOMPARE(g_transcribers.size(), made);
        QCOMPARE(shelltest::statusText(*window), QString());
        return;
    }
    QCOMPARE(QFileInfo(settings.value(u"detection/modelPath"_s).toString()).fileName(), chosen);
    QCOMPARE(settings.value(u"detection/turboTooSlow"_s).toBool(), true);
    // The backend was made anew.
    QCOMPARE(g_transcribers.size(), made + 1);
    QCOMPARE(shelltest::statusText(*window),
             u"This PC fell behind with Large v3 Turbo, so Kelvane switched to the faster model."_s);
    QCOMPARE(shelltest::statusTimeout(*window), 12000);
}

// The same verse is taken twice. After take 1 there are 2 cues and cue 1 is live; after take 2
// there are 3 and cue 2 is live. So each choice appends a cue of its own rather than reusing the
// earlier one.
void DetectionTest::verseGoesLive()
{
    auto window = openSettledWindow();
    ryx::KelvaneEngine* engine = window->engine();
    engine->appendCue(textCue(u"c0"_s, u"Amazing Grace"_s));
    QStringList ids;
    for (int take = 1; take <= 2; ++take) {
        emit window->outputPanel()->verseSuggestionChosen(u"Romans"_s, 8, 28);
        QCOMPARE(engine->runningOrder.size(), 1 + take);
        const ryx::Cue& cue = engine->runningOrder.last();
        // The prefix has 6 characters, which leaves 8 for the part that tells the ids apart.
        QVERIFY2(cue.id.startsWith(u"bible-"_s) && cue.id.size() == 14, qPrintable(cue.id));
        ids.append(cue.id);
        QCOMPARE(cue.title, u"Romans 8:28"_s);
        QCOMPARE(cue.kind, ryx::CueKind::Scripture);
        QCOMPARE(cue.slides.size(), 1);
        const ryx::Slide& slide = cue.slides.at(0);
        QCOMPARE(slide.kind, ryx::SlideKind::Scripture);
        QCOMPARE(slide.reference, u"Romans 8:28"_s);
        QCOMPARE(slide.translation, u"KJV"_s);
        QCOMPARE(slide.verses.size(), 1);
        QVERIFY2(slide.verses.at(0).startsWith(u"28. And we know that all things work together for good"_s),
                 qPrintable(slide.verses.at(0)));
        QCOMPARE(engine->liveCueIndex, take);
        QCOMPARE(engine->liveSlideIndex, 0);
        QCOMPARE(shelltest::statusText(*window), u"Romans 8:28 is live."_s);
        QCOMPARE(shelltest::statusTimeout(*window), 4000);
    }
    QVERIFY(ids.at(0) != ids.at(1));
}

// A failed lookup leaves the running order and the live cue alone and tells the operator. A cue is
// live beforehand, so that a change would be seen.
void DetectionTest::missingVerseStaysOff()
{
    auto window = openSettledWindow();
    ryx::KelvaneEngine* engine = window->engine();
    engine->appendCue(textCue(u"c0"_s, u"Amazing Grace"_s));
    engine->goLive(0, 0);
    // Romans has sixteen chapters.
    emit window->outputPanel()->verseSuggestionChosen(u"Romans"_s, 17, 1);
    QCOMPARE(engine->runningOrder.size(), 1);
    QCOMPARE(engine->liveCueIndex, 0);
    QCOMPARE(shelltest::statusText(*window), u"Romans 17:1 is not in this translation."_s);
    QCOMPARE(shelltest::statusTimeout(*window), 4000);
}

void DetectionTest::autoStart_data()
{
    QTest::addColumn<QVariant>("preference"); // invalid: unset
    QTest::addColumn<bool>("starts");
    QTest::newRow("on") << QVariant(true) << true;
    QTest::newRow("off") << QVariant(false) << false;
    QTest::newRow("unset") << QVariant() << false;
}

// The preference is stored before the window is built. An invalid variant leaves the key absent,
// which must count the same as off.
void DetectionTest::autoStart()
{
    QFETCH(QVariant, preference);
    QFETCH(bool, starts);
    auto window = openSettledWindow([&] {
        if (preference.isValid())
            QSettings().setValue(u"prefs/autoStartDetection"_s, preference);
    });
    DetectionController* detection = window->detectionController();
    QVERIFY(!detection->isListening());
    // The start waits 1500 ms after construction.
    QTest::qWait(1800);
    QCOMPARE(detection->isListening(), starts);
}

void DetectionTest::followControl()
{
    auto window = openSettledWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    DetectionController* detection = window->detectionController();
    auto* control = window->findChild<ryx::DetectionFollowControl*>();
    QVERIFY(control);
    // In the top bar, right after the matcher pill.
    QLayout* bar = pill(*window, u"TopStatusBar"_s)->layout();
    QCOMPARE(bar->indexOf(control), bar->indexOf(pill(*window, u"MatcherPill"_s)) + 1);

    // Collects the text of each checked segment, so comparing with a list of one also proves that
    // no second segment is checked.
    auto checked = [control] {
        QStringList texts;
        const QList<QToolButton*> segments = control->findChildren<QToolButton*>();
        for (QToolButton* segment : segments) {
            if (segment->isChecked())
                texts.append(segment->text());
        }
        return texts;
    };
    QCOMPARE(checked(), QStringList{u"FOLLOW"_s});
    // The control starts in mode 0, so the list begins with 2 and ends with 0; that way each step
    // is a real change and brings a message.
    const struct {
        int mode;
        QString segment;
        QString text;
    } modes[] = {
        {2, u"HOLD"_s, u"Detection: HOLD — still listening, screens are yours"_s},
        {1, u"SUGGEST"_s, u"Detection: SUGGEST — it will only offer what it hears"_s},
        {0, u"FOLLOW"_s, u"Detection: FOLLOW — it will change the screens again"_s},
    };
    for (const auto& step : modes) {
        detection->setFollowMode(step.mode);
        QCOMPARE(checked(), QStringList{step.segment});
        QCOMPARE(shelltest::statusText(*window), step.text);
        QCOMPARE(shelltest::statusTimeout(*window), 4000);
    }
    // A click asks the controller, which answers with the mode change.
    QTest::mouseClick(toolButton(control, u"HOLD"_s), Qt::LeftButton);
    QCOMPARE(detection->followMode, int(DetectionController::Hold));
    QCOMPARE(checked(), QStringList{u"HOLD"_s});
    QCOMPARE(shelltest::statusText(*window), u"Detection: HOLD — still listening, screens are yours"_s);
}

void DetectionTest::followControlStartsInTheSavedMode()
{
    // A restart within the restore window keeps the operator's mode; the control shows it
    // before any change is reported.
    auto window = openSettledWindow([] {
        QSettings settings;
        // The mode is saved as a word along with the time in seconds. The current time puts it
        // inside the restore window.
        settings.setValue(u"detection/followMode"_s, u"suggest"_s);
        settings.setValue(u"detection/followModeAt"_s, QDateTime::currentSecsSinceEpoch());
    });
    QCOMPARE(window->detectionController()->followMode, int(DetectionController::Suggest));
    auto* control = window->findChild<ryx::DetectionFollowControl*>();
    QVERIFY(toolButton(control, u"SUGGEST"_s)->isChecked());
    QVERIFY(!toolButton(control, u"FOLLOW"_s)->isChecked());
    // A restored mode is not a change, so no message appears.
    QCOMPARE(shelltest::statusText(*window), QString());
}

// Follows three offers to their ends: one taken, one dismissed, one dropped by Hold. After each,
// both the banner and the controller's pending suggestion have to be gone.
void DetectionTest::suggestionTakenLive()
{
    auto window = openSettledWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ryx::KelvaneEngine* engine = window->engine();
    engine->appendCue(textCue(u"c0"_s, u"Amazing Grace"_s));
    engine->appendCue(textCue(u"c1"_s, u"How Great Thou Art"_s));
    engine->goLive(0, 0);
    DetectionController* detection = window->detectionController();
    detection->setFollowMode(DetectionController::Suggest);
    auto* banner = window->findChild<ryx::DetectionSuggestionBanner*>();
    QVERIFY(banner && !banner->isVisible());
    // Below the microphone banner in the root column.
    QLayout* column = window->centralWidget()->layout();
    QCOMPARE(column->indexOf(banner), column->indexOf(window->findChild<ryx::DetectionMicBanner*>()) + 1);

    ryx::DetectionSuggestion heard;
    heard.title = u"How Great Thou Art"_s;
    heard.detail = u"verse 1"_s;
    heard.cueId = u"c1"_s;
    // False: in Suggest mode the action is not carried out, only offered. The cue is found by its
    // id, c1, which is index 1 in the running order.
    QVERIFY(!ryx::DetectionControllerProbe::actOrSuggest(*detection, ryx::ActionCueTake, heard));
    QVERIFY(banner->isVisible());
    QVERIFY(showsText(banner, u"How Great Thou Art — verse 1"_s));
    QCOMPARE(engine->liveCueIndex, 0);

    // Set up after the offer, so the one signal counted below belongs to the take, when the
    // pending suggestion is cleared.
    QSignalSpy suggested(detection, &DetectionController::suggested);
    QTest::mouseClick(toolButton(banner, u"TAKE LIVE"_s), Qt::LeftButton);
    QCOMPARE(engine->liveCueIndex, 1);
    QVERIFY(!banner->isVisible());
    QVERIFY(ryx::DetectionControllerProbe::pending(*detection).title.isEmpty());
    QCOMPARE(suggested.count(), 1);

    // Offered again and dismissed: the controller drops it, nothing moves.
    heard.cueId = u"c0"_s;
    heard.title = u"Amazing Grace"_s;
    // Cue 1 is live by now, so offering c0 makes a wrong take visible: the live index would fall
    // back to 0.
    ryx::DetectionControllerProbe::actOrSuggest(*detection, ryx::ActionCueTake, heard);
    QVERIFY(banner->isVisible());
    const QList<QToolButton*> buttons = banner->findChildren<QToolButton*>();
    const auto dismiss = std::find_if(buttons.begin(), buttons.end(),
                                      [](QToolButton* button) { return button->toolTip() == u"Dismiss"_s; });
    QVERIFY(dismiss != buttons.end());
    QTest::mouseClick(*dismiss, Qt::LeftButton);
    QVERIFY(!banner->isVisible());
    QVERIFY(ryx::DetectionControllerProbe::pending(*detection).title.isEmpty());
    QCOMPARE(engine->liveCueIndex, 1);

    // Hold drops a waiting suggestion and the banner goes with it, without a dismissal.
    ryx::DetectionControllerProbe::actOrSuggest(*detection, ryx::ActionCueTake, heard);
    QVERIFY(banner->isVisible());
    // Created after the click above, so only a dismissal caused by Hold could be counted.
    QSignalSpy dismissed(banner, &ryx::DetectionSuggestionBanner::dismissed);
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(detection->followMode, int(DetectionController::Hold));
    QVERIFY(!banner->isVisible());
    QCOMPARE(dismissed.count(), 0);
    QVERIFY(ryx::DetectionControllerProbe::pending(*detection).title.isEmpty());
}

// An empty address stands for a song that the library already has; the button to search online is
// then hidden.
void DetectionTest::songHeardOnline_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("text");
    QTest::newRow("in the library") << QString()
                                    << u"Way Maker is in your Library — added to the plan, not taken live."_s;
    QTest::newRow("not in the library")
        << u"https://songselect.ccli.com/search/results?search=way%20maker"_s
        << u"Sounds like Way Maker. It isn't in your Library — import it from SongSelect under your CCLI licence."_s;
}

void DetectionTest::songHeardOnline()
{
    QFETCH(QString, address);
    QFETCH(QString, text);
    auto window = openSettledWindow();
    auto* banner = window->findChild<ryx::SongSuggestionBanner*>();
    QVERIFY(banner && !banner->isVisible());
    // With the top banners, above the microphone banner.
    QLayout* column = window->centralWidget()->layout();
    QVERIFY(column->indexOf(banner) >= 0);
    QVERIFY(column->indexOf(banner) < column->indexOf(window->findChild<ryx::DetectionMicBanner*>()));
    // Sent by hand, since the seams switch song identification off.
    emit window->detectionController()->songHeardOnline(u"Way Maker"_s, address);
    QVERIFY(banner->isVisible());
    QVERIFY(showsText(banner, text));
    // The button exists in both rows and only its visibility differs, so it is found before that
    // is checked.
    QToolButton* find = toolButton(banner, u"Find on SongSelect"_s);
    QVERIFY(find);
    QCOMPARE(find->isVisible(), !address.isEmpty());
    if (address.isEmpty())
        return;
    // The address is opened as the controller gave it.
    QTest::mouseClick(find, Qt::LeftButton);
    // Arrives through the https handler set in initTestCase, so no browser starts.
    QCOMPARE(m_browser.opened, QList<QUrl>{QUrl(address)});
    QVERIFY(!banner->isVisible());
}

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, DetectionTest)
#include "tst_detection.moc"
