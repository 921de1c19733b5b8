// The transcript pipeline on a real engine: mixed lines come from a scripted main
// transcriber emitting on a thread of its own, speech and song lines through the slots,
// and the controller's clock places each line in time.
#include "detection/DetectionController.h"
#include "detection/DetectionControllerProbe.h"
#include "detection/ScriptedTranscriber.h"
#include "engine/EngineTestSupport.h"

#include "detection/PowerStatus.h"
#include "engine/KelvaneEngine.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimeZone>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// One line for feed(). atMs is absolute time on the test clock, not a delay after the previous
// step, so a row gives its times in the order they should pass.
struct Step {
    int source = SourceMixed;
    QString text;
    int atMs = 0;
};

// With atMs left out, every line of a row carries the same instant. Such rows show that dropping a
// repeat needs no elapsed time.
Step mixed(const QString& text, int atMs = 0)
{
    return {SourceMixed, text, atMs};
}
Step speech(const QString& text, int atMs = 0)
{
    return {SourceSpeech, text, atMs};
}
Step song(const QString& text, int atMs = 0)
{
    return {SourceSong, text, atMs};
}

// A fixed instant in UTC, so no result depends on the wall clock or the local time zone. A step at
// 6999 ms reads as 10:30:06.999.
const QDateTime kBase = QDateTime(QDate(2026, 3, 1), QTime(10, 30), QTimeZone::utc());

// Builds a new QFileInfo on each call, so the size is not a cached one. A log that does not exist
// yet counts as 0 bytes, which lets two readings be compared either way.
qint64 detectionLogSize()
{
    return QFileInfo(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                         .filePath(u"detection.log"_s))
        .size();
}

} // namespace

// QTest keeps column values as variants, so the list of steps must be a known metatype before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(QList<Step>)

class PipelineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void lineSequences_data();
    void lineSequences();
    void junkChangesNothing_data();
    void junkChangesNothing();

private:
    // Sends one line the way its source arrives, at its time on the controller's clock,
    // and lets the queued hand-over from the transcriber's thread run.
    void feed(const Step& step);

    // Declared before the controller, which is given a raw pointer to it. Members are destroyed in
    // reverse order, so the engine also outlives the controller when cleanup() has not run.
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<DetectionController> controller;
    // Not owned: the factory in init() sets it while handing the object itself over. It must be
    // cleared when the controller goes.
    test::ScriptedTranscriber* scripted = nullptr;
    qint64 clockMs = 0;
};

// Runs once, ahead of the first init(), whose default-constructed QSettings takes its storage
// place from the application and organisation names.
void PipelineTest::initTestCase()
{
    enginetest::useApplicationNames();
}

// Runs before every data row, so each row starts with an empty line memory and the clock at 0. The
// settings are written before the controller is built, so they hold from its first moment.
void PipelineTest::init()
{
    enginetest::resetLibrary();
    // The verse index is not what these tests are about; building it would read a Bible.
    QSettings().setValue(u"detection/verseSuggestions"_s, false);
    // Nor is song identification: its bank is read on a worker and logged when it arrives,
    // which would land in the middle of a test that compares the log.
    QSettings().setValue(u"detection/acousticId"_s, false);
    engine = std::make_unique<KelvaneEngine>();
    engine->appendCue(enginetest::namedCue(0, 2));
    engine->appendCue(enginetest::namedCue(1, 3));

    DetectionController::Seams seams;
    seams.makeTranscriber = [this]() -> std::unique_ptr<Transcriber> {
        auto made = std::make_unique<test::ScriptedTranscriber>();
        made->needs = false;
        // The raw pointer has to be taken before the return moves ownership away.
        scripted = made.get();
        return made;
    };
    // Replaces the probe of the real machine, so a laptop running on battery gives the same
    // results as a desktop.
    seams.probePower = [] { return unavailablePowerStatus(); };
    controller = std::make_unique<DetectionController>(engine.get(), seams);
    clockMs = 0;
    // clockMs is read at each call and not copied, so feed() moves time by assigning to it. The
    // clock is set before start(), so anything start() reads is already test time.
    controller->clock = [this] { return kBase.addMSecs(clockMs); };
    controller->start();
    QVERIFY(controller->isListening());
    QVERIFY(scripted && scripted->running);
}

// The controller goes first because it holds the raw engine pointer. The scripted transcriber was
// handed over to the controller, so its pointer is dropped before anyone could use it again.
void PipelineTest::cleanup()
{
    controller.reset();
    scripted = nullptr;
    engine.reset();
}

// The clock moves before the line is sent, because the line is placed by the time read while it is
// handled. Speech and song are plain calls, finished on return. A mixed line crosses threads, so
// it needs the event loop to run, and the line must already be posted when emitFinalFromThread()
// returns.
void PipelineTest::feed(const Step& step)
{
    clockMs = step.atMs;
    switch (step.source) {
    case SourceMixed:
        scripted->emitFinalFromThread(step.text);
        QCoreApplication::processEvents();
        break;
    case SourceSpeech:
        controller->ingestSpeech(step.text);
        break;
    case SourceSong:
        controller->ingestSong(step.text);
        break;
    }
}

// Each row: the lines in order, then what transcriptFinal announced and what the pipeline
// keeps afterwards.
void PipelineTest::lineSequences_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QStringList>("finals");
    QTest::addColumn<QStringList>("recent");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("previous");

    const QString grace = u"amazing grace how sweet the sound"_s;
    const QString graceThat = u"amazing grace how sweet the sound that"_s;
    // Near the second line (one new word in seven) but not the first (two new words).
    const QString graceSaved = u"grace how sweet the sound that saved"_s;
    // graceThat adds one word to grace and is dropped. Because a dropped line does not become the
    // new reference, graceSaved is compared with grace, has two new words and passes. Against
    // graceThat it would have had only one and been dropped too.
    QTest::newRow("near repeat dropped, third compared with the first")
        << QList<Step>{mixed(grace), mixed(graceThat), mixed(graceSaved)}
        << QStringList{grace, graceSaved} << QStringList{grace, graceSaved} << graceSaved << grace;

    const QString romans28 = u"turn with me to Romans 8:28"_s;
    // Adding "now" leaves the reference the same, so the line is dropped. The change from 8:28 to
    // 8:29 is just as small as text, yet it passes because the verse differs.
    QTest::newRow("the same reference again is a repeat, the next verse passes")
        << QList<Step>{mixed(romans28), mixed(u"turn with me now to Romans 8:28"_s), mixed(u"turn with me to Romans 8:29"_s)}
        << QStringList{romans28, u"turn with me to Romans 8:29"_s}
        << QStringList{romans28, u"turn with me to Romans 8:29"_s} << u"turn with me to Romans 8:29"_s << romans28;
    // Only the book differs here. The lines are speech, so they move current and previous but
    // leave recentLines empty.
    QTest::newRow("another book passes")
        << QList<Step>{speech(u"open your bibles to John 3:16"_s), speech(u"open your bibles to Romans 3:16"_s)}
        << QStringList{u"open your bibles to John 3:16"_s, u"open your bibles to Romans 3:16"_s} << QStringList{}
        << u"open your bibles to Romans 3:16"_s << u"open your bibles to John 3:16"_s;

    const QString holy = u"holy holy holy lord god almighty"_s;
    // Repeats are judged within one source, so the same words pass once as speech and once as
    // song. The song comes at 6000 ms because any sooner it would not be announced at all.
    QTest::newRow("per source: speech then song of the same text")
        << QList<Step>{speech(holy, 0), song(holy, 6000)} << QStringList{holy, holy} << QStringList{holy} << holy
        << QString();
    // Both lines count for current and previous, which therefore hold the same text, while only
    // the mixed one enters recentLines.
    QTest::newRow("per source: mixed then speech of the same text")
        << QList<Step>{mixed(holy), speech(holy)} << QStringList{holy, holy} << QStringList{holy} << holy << holy;
    // The second line differs only in capitals and punctuation, which the repeat check ignores.
    // Songs never set current or previous here, so both stay empty.
    QTest::newRow("per source: a song repeat is dropped")
        << QList<Step>{song(holy), song(u"Holy, holy, holy! Lord God almighty"_s)} << QStringList{holy}
        << QStringList{holy} << QString() << QString();

    const QString pray = u"let us pray for the nations"_s;
    const QString sung = u"how great thou art"_s;
    // 6999 - 1000 = 5999 ms: the song is remembered in recentLines but not announced. The next
    // row, at 7000 - 1000 = 6000 ms, shows that the limit itself already counts as long enough.
    QTest::newRow("song 5999 ms after speech reaches only the lock")
        << QList<Step>{speech(pray, 1000), song(sung, 6999)} << QStringList{pray} << QStringList{sung} << pray
        << QString();
    QTest::newRow("song 6000 ms after speech follows the full path")
        << QList<Step>{speech(pray, 1000), song(sung, 7000)} << QStringList{pray, sung} << QStringList{sung} << pray
        << QString();
    // The song is 6000 ms after the first speech line but only 3000 ms after the repeat. It is
    // announced only because the dropped repeat left the speech time at 0.
    QTest::newRow("a dropped speech repeat does not stamp the speech time")
        << QList<Step>{speech(pray, 0), speech(u"let us pray for the nations now"_s, 3000), song(sung, 6000)}
        << QStringList{pray, sung} << QStringList{sung} << pray << QString();
    QTest::newRow("song with no speech heard follows the full path")
        << QList<Step>{song(sung, 0)} << QStringList{sung} << QStringList{sung} << QString() << QString();

    // The song comes 9000 - 2000 = 7000 ms after the last speech and is announced. It joins
    // recentLines behind grace, while current and previous still hold the two speech lines.
    QTest::newRow("speech stays out of recentLines, song leaves the lines alone")
        << QList<Step>{mixed(grace, 0), speech(pray, 1000), speech(u"and for our city"_s, 2000), song(sung, 9000)}
        << QStringList{grace, pray, u"and for our city"_s, sung} << QStringList{grace, sung}
        << u"and for our city"_s << pray;

    // Each line is two words found in no other line, such as "alpha alphas", so none is dropped as
    // a repeat. Ten lines lose the first two from recentLines, and mid(2) begins at "charlie
    // charlies".
    QList<Step> ten;
    QStringList tenLines;
    const QStringList words = {u"alpha"_s, u"bravo"_s, u"charlie"_s, u"delta"_s, u"echo"_s,
                               u"foxtrot"_s, u"golf"_s, u"hotel"_s, u"india"_s, u"juliet"_s};
    for (const QString& word : words) {
        tenLines << u"%1 %1s"_s.arg(word);
        ten << mixed(tenLines.last());
    }
    QTest::newRow("recentLines keeps the last eight")
        << ten << tenLines << tenLines.mid(2) << tenLines.last() << tenLines.at(8);

    // The skipped lines do not become current either, so the previous line of pray is still grace.
    QTest::newRow("junk between lines is skipped")
        << QList<Step>{mixed(grace), mixed(u"[Music]"_s), mixed(u"Thanks for watching!"_s), mixed(pray)}
        << QStringList{grace, pray} << QStringList{grace, pray} << pray << grace;
    // The bracketed note and the music sign are removed and the spaces collapsed, but the capital
    // stays. The same cleaned text goes to the signal and into the memory.
    QTest::newRow("the announced text is the cleaned text")
        << QList<Step>{mixed(u"  Holy  [inaudible] holy \u266A "_s)} << QStringList{u"Holy holy"_s}
        << QStringList{u"Holy holy"_s} << u"Holy holy"_s << QString();
}

// The spy is attached after init() has started the controller and before the first line, so it
// holds this row's announcements only. Comparing whole lists checks number and order as well as
// text.
void PipelineTest::lineSequences()
{
    QFETCH(QList<Step>, steps);
    QFETCH(QStringList, finals);
    QFETCH(QStringList, recent);
    QFETCH(QString, current);
    QFETCH(QString, previous);

    QSignalSpy announced(controller.get(), &DetectionController::transcriptFinal);
    for (const Step& step : steps)
        feed(step);

    QStringList texts;
    for (const QList<QVariant>& arguments : announced)
        texts << arguments.at(0).toString();
    QCOMPARE(texts, finals);
    const DetectionControllerProbe::Memory memory = DetectionControllerProbe::memory(*controller);
    QCOMPARE(memory.recentLines, recent);
    QCOMPARE(memory.currentLine, current);
    QCOMPARE(memory.previousLine, previous);
}

// Crosses three sources with five kinds of junk, 15 rows, because each source has its own way in
// and must reject junk by itself. The longest line is "word " 49 times.
void PipelineTest::junkChangesNothing_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("junk");

    const QList<std::pair<int, const char*>> sources = {
        {SourceMixed, "mixed"}, {SourceSpeech, "speech"}, {SourceSong, "song"}};
    const QList<std::pair<QString, const char*>> lines = {
        {QString(), "empty"},
        {u"[Music] \u266A"_s, "annotations"},
        {u"thank you for watching"_s, "hallucination"},
        {u"yeah, yeah, oh"_s, "filler"},
        {QString(u"word "_s).repeated(49), "too many words"},
    };
    for (const auto& [source, sourceName] : sources) {
        for (const auto& [line, lineName] : lines)
            QTest::addRow("%s %s", sourceName, lineName) << source << line;
    }
}

void PipelineTest::junkChangesNothing()
{
    QFETCH(int, source);
    QFETCH(QString, junk);

    // One good line from each source fills the memory first, so that junk wiping or shifting any
    // of it would show. The song at 9000 is 8000 ms after the speech and takes the full path.
    feed(mixed(u"amazing grace how sweet the sound"_s, 0));
    feed(speech(u"let us pray for the nations"_s, 1000));
    feed(song(u"how great thou art"_s, 9000));
    const DetectionControllerProbe::Memory before = DetectionControllerProbe::memory(*controller);
    const int checksBefore = DetectionControllerProbe::speedChecks(*controller);
    const qint64 logBefore = detectionLogSize();

    // The spies start after the good lines, so a count of 0 speaks for the junk alone.
    QSignalSpy announced(controller.get(), &DetectionController::transcriptFinal);
    QSignalSpy verses(controller.get(), &DetectionController::verseSuggestions);
    QSignalSpy decisions(controller.get(), &DetectionController::decision);
    // At 10000 the last speech is 9000 ms old, so a song row stays silent because of its text and
    // not because of the 6000 ms gap.
    feed({source, junk, 10000});

    QCOMPARE(DetectionControllerProbe::memory(*controller), before);
    QCOMPARE(announced.count(), 0);
    QCOMPARE(verses.count(), 0);
    QCOMPARE(decisions.count(), 0);
    QCOMPARE(detectionLogSize(), logBefore);
    // Only the model-speed watch has counted the line.
    QVERIFY(DetectionControllerProbe::speedChecks(*controller) != checksBefore);
}

QTEST_GUILESS_MAIN(PipelineTest)
#include "tst_pipeline.moc"
