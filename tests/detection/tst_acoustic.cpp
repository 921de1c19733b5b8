// Acoustic and online identification in the controller on a real engine: the real song
// recogniser over a bank file the test writes, audio delivered from the transcriber's own
// thread, the recogniser's signals acted on per follow mode, learned slide timing, and the
// online identifier's answers on the controller's clock through a stand-in.
#include "detection/DetectionController.h"
#include "detection/DetectionControllerProbe.h"
#include "detection/DetectionLog.h"
#include "detection/ScriptedTranscriber.h"
#include "engine/EngineTestSupport.h"

#include "detection/PowerStatus.h"
#include "detection/acoustic/SongBank.h"
#include "detection/acoustic/SongRecognizer.h"
#include "engine/KelvaneEngine.h"
#include "model/service/SongTiming.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

using Probe = DetectionControllerProbe;

// Rate of the bank's songs and of the audio the tests emit, so nothing here needs resampling: a
// tenth of a second is kRate / 10 = 1600 samples.
constexpr int kRate = 16000;
// Must stay longer than the 13 s mark up to which recognisesPlayedSong cuts its excerpt, or the
// iterators there would run past the end of the song.
constexpr double kBankSeconds = 20.0;
// Zero point of the controller's clock. Tests move clockMs by hand and the controller sees kBase
// plus that many milliseconds, so waits of minutes cost no real time.
const QDateTime kBase = QDateTime(QDate(2026, 3, 1), QTime(10, 30), QTimeZone::utc());
// The bank's songs; the first two are in the running order, the third is not.
const QString kBankTitles[] = {u"Still Waters"_s, u"Mountain Fire"_s, u"Ocean Deep"_s};

// Expected log texts, compared whole and in order. With a filled bank the wired line and the
// loaded line come first, which is why later tests skip two entries with mid(2) before comparing
// their own lines.
const QString kWired = u"acoustic: audio wired to the recogniser"_s;
const QString kLoaded3 = u"acoustic: song bank loaded (3 songs)"_s;
const QString kEmpty = u"acoustic: off — the Song Bank is empty"_s;
// The peak of 0.5 comes from the larger half of the buffer that feedAudio builds; changing that
// buffer changes this text.
const QString kLive = u"input: live -- peak 0.50000 over 3s (floor 0.006)"_s;

// A note every quarter second with two overtones, different for every seed.
std::vector<float> melody(quint32 seed, double seconds)
{
    // Seeding the generator makes the notes repeatable, so the song written to the bank and the
    // one played later come from the same samples.
    QRandomGenerator random(seed);
    std::vector<float> out(std::size_t(seconds * kRate));
    double frequency = 220.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // A new note starts every 4000 samples. Index 0 also matches, so the 220 Hz starting value
        // is replaced before the first sample is made. Notes lie between 200 and 1999 Hz.
        if (i % std::size_t(kRate / 4) == 0)
            frequency = 200.0 + random.bounded(1800);
        const double t = double(i) / kRate;
        // The three amplitudes add up to 0.63, so a sample can't leave the range -1 to 1.
        out[i] = float(0.4 * std::sin(2 * std::numbers::pi * frequency * t)
                       + 0.15 * std::sin(2 * std::numbers::pi * 2.01 * frequency * t)
                       + 0.08 * std::sin(2 * std::numbers::pi * 3.02 * frequency * t));
    }
    return out;
}

// The texts of the detection log (time stamps dropped) that start with prefix.
QStringList logged(const QString& prefix)
{
    QFile file(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(u"detection.log"_s));
    // A log that can't be opened counts as an empty one, so tests can ask before the first line
    // has been written.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        // The text begins after the first pair of spaces on the line; later pairs stay part of it.
        const QString text = line.mid(line.indexOf(u"  "_s) + 2);
        // A plain prefix test: "acoustic" also picks up lines that begin with "acoustic-timing",
        // while "acoustic-timing" leaves out the wiring and bank lines.
        if (text.startsWith(prefix))
            texts << text;
    }
    return texts;
}

Cue songCue(const QString& title, int slides)
{
    Cue cue;
    cue.title = title;
    cue.kind = CueKind::Song;
    for (int s = 0; s < slides; ++s) {
        Slide slide;
        slide.lines = {u"%1 line %2"_s.arg(title.toLower()).arg(s)};
        cue.slides << slide;
    }
    return cue;
}

// Cue and slide as one string, "2/0" for cue 2 at slide 0, so one comparison checks both and a
// failure prints both.
QString place(int cue, int slide) { return u"%1/%2"_s.arg(cue).arg(slide); }

// State a row starts from. Both cue fields are indexes in the running order that init builds;
// acousticCue is the cue held by the recogniser, with -1 for none. The live slide is 0 at the
// start of every row.
struct Setup {
    int mode = DetectionController::Follow;
    int liveCue = 0;
    int acousticCue = -1;
};

// One reply of the online identifier. atSeconds is a position on the controller's clock counted
// from kBase, not a delay after the previous answer.
struct Answer {
    QString title;
    QString artist;
    double confidence = 0.0;
    int atSeconds = 0;
};
using Answers = QList<Answer>;

} // namespace

// Test columns carry their values through Qt's meta-type system. The macro has to be used at
// global scope, hence its place after the unnamed namespace closes.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Answer)

class AcousticTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, but init and cleanup around every data row, so each row
    // gets a new engine and, where it makes one, a new controller.
    void initTestCase();
    void init();
    void cleanup();

    void setUp_data();
    void setUp();
    void bankChangedWhileListening();
    void recognisesPlayedSong();
    void recognisedSong_data();
    void recognisedSong();
    void storedTiming_data();
    void storedTiming();
    void lost_data();
    void lost();

    void unmatchedLinesAskOnline();
    void onlineRequest_data();
    void onlineRequest();
    void onlineAnswers_data();
    void onlineAnswers();
    void answerAfterControllerGone();

private:
    // The helpers stand outside the slots section because Qt Test would run a private slot without
    // arguments as a test.
    void writeBank(int songs);
    // Starts a controller; unless told not to, waits for the bank read at its start.
    void makeController(bool waitForBank = true);
    // Audio from the transcriber's thread in 100 ms buffers for about ms, the event loop
    // running in between.
    void feedAudio(int ms);
    // Looks the recogniser up among the controller's children at each call. The result is null
    // when acoustic identification is off, and a controller must exist.
    SongRecognizer* recognizer() const { return controller->findChild<SongRecognizer*>(); }
    // Sets an online request going and answers it at atSeconds on the controller's clock.
    void answer(const Answer& a);

    // Index i here belongs to kBankTitles[i]; writeBank relies on the two running in step.
    std::vector<std::vector<float>> songs;
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<DetectionController> controller;
    // Not owned: the factory in makeController hands the object over and keeps this pointer for
    // emitting audio. It's valid while the controller lives, and a new controller replaces it.
    test::ScriptedTranscriber* scripted = nullptr;
    qint64 clockMs = 0;
    // Read through the seam at the moment the controller asks, so a test may change it before or
    // after makeController.
    bool canIdentify = true;
    QStringList requests;
    // Callbacks of the requests at the same index in requests. They're kept rather than called,
    // which leaves a request open until the test chooses to answer it.
    QList<OnlineSongIdentifier::Callback> callbacks;
};

void AcousticTest::initTestCase()
{
    // Both QSettings() and the data folder read by logged depend on the application's names, so
    // this comes before either is used.
    enginetest::useApplicationNames();
    // Seeds 200 to 202 give three different melodies. They're made once because no test changes
    // them.
    for (quint32 s = 0; s < 3; ++s)
        songs.push_back(melody(200 + s, kBankSeconds));
}

// Builds the state whose numbers the rows use: cue 0 is Welcome, cue 1 Still Waters with slides 0
// to 2, cue 2 Mountain Fire with slides 0 and 1. Anything at index 3 or above was added by the
// controller.
void AcousticTest::init()
{
    enginetest::resetLibrary();
    QSettings().setValue(u"detection/verseSuggestions"_s, false);
    engine = std::make_unique<KelvaneEngine>();
    Cue welcome = enginetest::namedCue(0, 1);
    welcome.title = u"Welcome"_s;
    engine->appendCue(welcome);
    engine->appendCue(songCue(u"Still Waters"_s, 3));
    engine->appendCue(songCue(u"Mountain Fire"_s, 2));
    // Goes into the library but not into the running order, so the online tests can see the
    // controller add it as a cue.
    Song rose;
    rose.title = u"Desert Rose"_s;
    SongSection verse;
    verse.label = u"Verse"_s;
    verse.lines = {u"desert rose blooming sand"_s};
    rose.sections << verse;
    engine->createSong(rose);
    // The test object is shared by all tests and rows, so what one of them asked or switched off
    // has to be cleared here.
    canIdentify = true;
    requests.clear();
    callbacks.clear();
}

// The controller holds a plain pointer to the engine and must go first; the other order would
// leave it pointing at a destroyed engine.
void AcousticTest::cleanup()
{
    controller.reset();
    engine.reset();
}

// Saves the first count songs; count may be 0, which writes a bank without songs, and must not
// exceed the three titles. A failed QVERIFY leaves this function but not its caller. The recording
// paths are labels here, since the samples are handed over directly.
void AcousticTest::writeBank(int count)
{
    SongBank bank;
    for (int i = 0; i < count; ++i)
        QVERIFY(bank.addSong(u"id%1"_s.arg(i), kBankTitles[i], QString(), u"/recordings/%1.wav"_s.arg(kBankTitles[i]),
                             songs[std::size_t(i)], kRate));
    QVERIFY(bank.save());
}

// The seams go in at construction, and the clock is replaced before start so that listening begins
// on the test's time. A test that needs to see the state before the bank arrives passes false and
// does its own waiting.
void AcousticTest::makeController(bool waitForBank)
{
    DetectionController::Seams seams;
    seams.makeTranscriber = [this]() -> std::unique_ptr<Transcriber> {
        // The raw pointer is taken before the object is returned, as ownership passes to the
        // caller then. With needs false, start isn't held up by a missing model.
        auto made = std::make_unique<test::ScriptedTranscriber>();
        made->needs = false;
        scripted = made.get();
        return made;
    };
    seams.probePower = [] { return unavailablePowerStatus(); };
    seams.canIdentifySong = [this] { return canIdentify; };
    // Stands in for the online service: it notes the text and stores the callback without calling
    // it, so the request stays open.
    seams.identifySong = [this](const QString& text, OnlineSongIdentifier::Callback done) {
        requests << text;
        callbacks << std::move(done);
    };
    controller = std::make_unique<DetectionController>(engine.get(), seams);
    clockMs = 0;
    controller->clock = [this] { return kBase.addMSecs(clockMs); };
    controller->start();
    // The wait runs the event loop, through which the worker's result comes back. An empty or
    // absent bank also ends it, with its "off" line; without a recogniser there is nothing to wait
    // for.
    if (waitForBank)
        QTRY_VERIFY(!recognizer() || !logged(u"acoustic"_s).isEmpty());
}

// Runs in real time, because the silence watch isn't driven by clockMs: 3300 ms takes about 33
// buffers. The time is checked before each buffer, so a call with 100 still sends at least one.
void AcousticTest::feedAudio(int ms)
{
    std::vector<float> buffer(kRate / 10);
    // Alternates -0.25 and 0.5, so every buffer holds the same peak of 0.5, well over the logged
    // floor of 0.006.
    for (std::size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = i % 2 ? 0.5f : -0.25f;
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < ms) {
        scripted->emitAudioFromThread(buffer);
        // Besides keeping the pace, this lets signals queued from the emitting thread reach
        // objects that live in this one.
        QTest::qWait(100);
    }
}

// What start wrote about the recogniser, whether one exists and runs, and whether audio
// reached the silence watch within a little more than its 3 s.
void AcousticTest::setUp_data()
{
    // The columns split what is true after start: a recogniser can exist without running, as with
    // an empty bank, and then no verdict on the input is expected either.
    QTest::addColumn<bool>("acousticId");
    QTest::addColumn<int>("bankSongs"); // -1: no bank file
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QStringList>("verdict");

    QTest::newRow("a bank of three songs") << true << 3 << QStringList{kWired, kLoaded3} << true << true
                                          << QStringList{kLive};
    QTest::newRow("acoustic identification off") << false << 3 << QStringList() << false << false << QStringList();
    QTest::newRow("an empty bank") << true << 0 << QStringList{kEmpty} << true << false << QStringList();
    QTest::newRow("no bank file") << true << -1 << QStringList{kEmpty} << true << false << QStringList();
}

void AcousticTest::setUp()
{
    QFETCH(bool, acousticId);
    QFETCH(int, bankSongs);
    QFETCH(QStringList, lines);
    QFETCH(bool, exists);
    QFETCH(bool, running);
    QFETCH(QStringList, verdict);

    // Written before the controller is made, because whether there is a recogniser is checked as
    // soon as start has returned.
    QSettings().setValue(u"detection/acousticId"_s, acousticId);
    if (bankSongs >= 0)
        writeBank(bankSongs);
    makeController(false);
    // The bank is read on the recogniser's worker, so start has logged nothing of it yet.
    QCOMPARE(logged(u"acoustic"_s), QStringList());
    // No event loop has run since start, so these checks see the recogniser made but still waiting
    // for its bank.
    QCOMPARE(recognizer() != nullptr, exists);
    QVERIFY(!recognizer() || !recognizer()->isRunning());
    QTRY_COMPARE(logged(u"acoustic"_s), lines);
    QCOMPARE(recognizer() && recognizer()->isRunning(), running);
    feedAudio(3300);
    // The extra wait makes sense only for an expected line, as waiting for an empty list would
    // succeed at once. The plain comparison after it serves both cases and also catches a line too
    // many.
    if (!verdict.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(logged(u"input:"_s), verdict, 2000);
    QCOMPARE(logged(u"input:"_s), verdict);
}

void AcousticTest::bankChangedWhileListening()
{
    // The log is never cleared within this test, so the counts below run on: two lines from the
    // first start, then one more for each bank read that is taken.
    writeBank(3);
    makeController();
    // The comma expression is evaluated again at every attempt, so each attempt feeds another 100
    // ms of audio and then reads the log. The inner parentheses keep the macro from taking the
    // comma as an argument separator.
    QTRY_COMPARE_WITH_TIMEOUT((feedAudio(100), logged(u"input:"_s)), QStringList{kLive}, 6000);

    writeBank(2);
    QElapsedTimer since;
    // Started just before the change that arms the watch again, so a second verdict sooner than 3
    // s would fail the check on this timer below.
    since.start();
    controller->songBankChanged();
    // Recognition pauses while the changed bank is read, and resumes with it.
    QVERIFY(!recognizer()->isRunning());
    // Only a loaded line is added: the wiring is reported once and survives a change of bank.
    QTRY_COMPARE(logged(u"acoustic"_s), (QStringList{kWired, kLoaded3, u"acoustic: song bank loaded (2 songs)"_s}));
    QVERIFY(recognizer()->isRunning());
    QCOMPARE(recognizer()->songCount(), 2);

    // The watch is armed again: one more verdict, not before its 3 s.
    feedAudio(2700);
    QCOMPARE(logged(u"input:"_s), QStringList{kLive});
    QTRY_COMPARE_WITH_TIMEOUT((feedAudio(100), logged(u"input:"_s)), (QStringList{kLive, kLive}), 3000);
    QVERIFY(since.elapsed() >= 3000);

    // Not listening: the recogniser stops, and a changed bank waits for the next start.
    controller->stop();
    QVERIFY(!recognizer()->isRunning());
    writeBank(1);
    controller->songBankChanged();
    // Gives a read that was started by mistake time to land in the log; the count must still be
    // three.
    QTest::qWait(300);
    QCOMPARE(logged(u"acoustic"_s).size(), 3);
    QVERIFY(!recognizer()->isRunning());

    // Stopped before the bank read at start arrives: it is taken, recognition stays off.
    controller->start();
    // Start and stop follow each other without the event loop running, so the bank's arrival can't
    // be handled until listening has ended.
    controller->stop();
    QTRY_COMPARE(logged(u"acoustic"_s).size(), 4);
    QCOMPARE(logged(u"acoustic"_s).last(), u"acoustic: song bank loaded (1 songs)"_s);
    QCOMPARE(recognizer()->songCount(), 1);
    QVERIFY(!recognizer()->isRunning());

    // Two changes in a row while listening: only the newer bank is read in and reported.
    controller->start();
    // Every start reads the bank again and logs it, even though the same one-song bank was already
    // taken after the stop.
    QTRY_COMPARE(logged(u"acoustic"_s).size(), 5);
    QVERIFY(recognizer()->isRunning());
    writeBank(2);
    controller->songBankChanged();
    writeBank(3);
    controller->songBankChanged();
    QTRY_COMPARE(logged(u"acoustic"_s).size(), 6);
    // The sixth line alone doesn't show that the older read was dropped. The pause lets a late
    // seventh line appear before the count is checked again.
    QTest::qWait(300);
    QCOMPARE(logged(u"acoustic"_s).size(), 6);
    QCOMPARE(logged(u"acoustic"_s).last(), kLoaded3);
    QVERIFY(recognizer()->isRunning());
    QCOMPARE(recognizer()->songCount(), 3);
}

// The room plays a bank song: the audio from the capture thread reaches the recogniser,
// whose own timer identifies it, and the controller takes its cue live.
void AcousticTest::recognisesPlayedSong()
{
    writeBank(3);
    makeController();
    // The spies are connected before any audio is sent, so an early identification can't be
    // missed.
    QSignalSpy identified(controller.get(), &DetectionController::songIdentified);
    QSignalSpy jumped(controller.get(), &DetectionController::jumped);
    const std::vector<float>& song = songs[1];
    // Sends seconds 4 to 13 of the song as 90 buffers of 1600 samples, with no pause between them,
    // so nine seconds of music arrive much faster than real time.
    for (std::size_t at = 4 * kRate; at < std::size_t(13 * kRate); at += kRate / 10)
        scripted->emitAudioFromThread(std::vector<float>(song.begin() + qsizetype(at), song.begin() + qsizetype(at + kRate / 10)));
    // The recogniser decides on its own timer and the length of its work depends on the machine,
    // hence the generous limit; the wait ends as soon as the signal comes.
    QTRY_COMPARE_WITH_TIMEOUT(identified.size(), 1, 60000);
    // The number is the place in the running order, 2, not the song's place in the bank, which is
    // 1.
    QCOMPARE(identified.first(), (QVariantList{u"Mountain Fire"_s, 2}));
    QCOMPARE(jumped.size(), 1);
    QCOMPARE(jumped.first(), (QVariantList{2, 0, 1.0}));
    QCOMPARE(place(engine->liveCueIndex, engine->liveSlideIndex), place(2, 0));
    QCOMPARE(Probe::acousticCue(*controller), 2);
}

void AcousticTest::recognisedSong_data()
{
    // heard is the title the recogniser reports, and offered is "title|detail" of the pending
    // suggestion. An empty afterTake means that no suggestion is taken in that row.
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("heard");
    QTest::addColumn<QStringList>("identified");
    QTest::addColumn<QStringList>("jumps");
    QTest::addColumn<QString>("live");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("afterTake");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("acousticCue");

    const QString fire = u"Mountain Fire"_s;
    const QStringList toFire{u"acoustic: 'Mountain Fire' -> cue Mountain Fire"_s};
    QTest::newRow("follow: live at slide 0")
        << Setup{DetectionController::Follow} << fire << QStringList{u"Mountain Fire 2"_s} << QStringList{u"2/0 1.0"_s}
        << place(2, 0) << QString() << QString() << toFire << 2;
    QTest::newRow("suggest: offered from the Song Bank, taken at slide 0")
        << Setup{DetectionController::Suggest} << fire << QStringList{u"Mountain Fire 2"_s} << QStringList()
        << place(0, 0) << u"Mountain Fire|Song Bank"_s << place(2, 0) << toFire << 2;
    QTest::newRow("hold: nothing moves")
        << Setup{DetectionController::Hold} << fire << QStringList{u"Mountain Fire 2"_s} << QStringList() << place(0, 0)
        << QString() << QString() << toFire << 2;
    QTest::newRow("already live: identified only")
        << Setup{DetectionController::Follow, 2} << fire << QStringList{u"Mountain Fire 2"_s} << QStringList()
        << place(2, 0) << QString() << QString() << toFire << 2;
    // The held cue is 1 before and after: a song outside the running order neither takes over the
    // hold nor releases it.
    QTest::newRow("not in the running order: its line only")
        << Setup{DetectionController::Follow, 0, 1} << u"Ocean Deep"_s << QStringList() << QStringList() << place(0, 0)
        << QString() << QString() << QStringList{u"acoustic: heard 'Ocean Deep', not in the running order"_s} << 1;
}

void AcousticTest::recognisedSong()
{
    QFETCH(Setup, setup);
    QFETCH(QString, heard);
    QFETCH(QStringList, identified);
    QFETCH(QStringList, jumps);
    QFETCH(QString, live);
    QFETCH(QString, offered);
    QFETCH(QString, afterTake);
    QFETCH(QStringList, lines);
    QFETCH(int, acousticCue);

    writeBank(3);
    makeController();
    // Stops the recogniser's own timer so that its decisions can't mix with the signals the test
    // emits by hand.
    recognizer()->findChild<QTimer*>()->stop();
    controller->setFollowMode(setup.mode);
    // Going live and setting the held cue happen before the connections below, so the lists
    // contain only what the recogniser's signal causes.
    engine->goLive(setup.liveCue, 0);
    Probe::setAcousticCue(*controller, setup.acousticCue);
    QStringList ids;
    QStringList jumpsSeen;
    connect(controller.get(), &DetectionController::songIdentified, this,
            [&ids](const QString& title, int cue) { ids << u"%1 %2"_s.arg(title).arg(cue); });
    connect(controller.get(), &DetectionController::jumped, this, [&jumpsSeen](int cue, int slide, double confidence) {
        jumpsSeen << u"%1 %2"_s.arg(place(cue, slide), QString::number(confidence, 'f', 1));
    });

    // Emitted from the test's own thread and checked straight away without running the event loop,
    // so the controller has to act within the signal call.
    emit recognizer()->identified(heard, u"id"_s);
    QCOMPARE(ids, identified);
    QCOMPARE(jumpsSeen, jumps);
    QCOMPARE(place(engine->liveCueIndex, engine->liveSlideIndex), live);
    // A reference to the controller's own state, not a copy, so its fields are read before
    // takeSuggestion, which may change them.
    const DetectionSuggestion& pending = Probe::pending(*controller);
    QCOMPARE(pending.title.isEmpty() ? QString() : pending.title + u'|' + pending.detail, offered);
    // The first two entries are the wiring and bank lines from the start.
    QCOMPARE(logged(u"acoustic"_s).mid(2), lines);
    QCOMPARE(Probe::acousticCue(*controller), acousticCue);
    if (!afterTake.isEmpty()) {
        QCOMPARE(pending.slideIndex, 0);
        controller->takeSuggestion();
        QCOMPARE(place(engine->liveCueIndex, engine->liveSlideIndex), afterTake);
    }
}

// Positions reported for the held cue "Still Waters" (three slides), its timing as stored.
void AcousticTest::storedTiming_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QByteArray>("timing"); // empty: none learned
    QTest::addColumn<QList<double>>("offsets");
    QTest::addColumn<QStringList>("jumps");
    QTest::addColumn<QString>("live");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("acousticCue");

    // The two arrays run in step: slide 0 starts at 0 s, slide 1 at 10 s, slide 2 at 20 s. The
    // latest start not after the offset decides, so 11.04 s falls on slide 1 and 21.26 s on slide
    // 2. The log rounds these to 11.0 and 21.3.
    const QByteArray learned = R"({"slides":[0,1,2],"starts":[0,10,20]})";
    const QString toSlide1 = u"acoustic-timing: Still Waters -> slide 1 @ 11.0s"_s;
    const Setup held{DetectionController::Follow, 1, 1};
    // All three offsets lie between 10 and 20 s, so the second and third find slide 1 already live
    // and cause neither a jump nor a log line.
    QTest::newRow("offsets on one slide move once")
        << held << learned << QList<double>{11.04, 12.5, 14.0} << QStringList{u"1/1"_s} << place(1, 1)
        << QStringList{toSlide1} << 1;
    QTest::newRow("each new slide moves again")
        << held << learned << QList<double>{11.04, 21.26} << QStringList{u"1/1"_s, u"1/2"_s} << place(1, 2)
        << QStringList{toSlide1, u"acoustic-timing: Still Waters -> slide 2 @ 21.3s"_s} << 1;
    QTest::newRow("no timing learned") << held << QByteArray() << QList<double>{11.0} << QStringList() << place(1, 0)
                                       << QStringList() << 1;
    QTest::newRow("the held cue not live")
        << Setup{DetectionController::Follow, 0, 1} << learned << QList<double>{11.0} << QStringList() << place(0, 0)
        << QStringList() << 1;
    QTest::newRow("suggest: the slide stays")
        << Setup{DetectionController::Suggest, 1, 1} << learned << QList<double>{11.0} << QStringList() << place(1, 0)
        << QStringList() << 1;
    QTest::newRow("hold: the slide stays")
        << Setup{DetectionController::Hold, 1, 1} << learned << QList<double>{11.0} << QStringList() << place(1, 0)
        << QStringList() << 1;
    // 25 s falls on stored slide 5, but the cue ends at slide 2. Stored timing can disagree with
    // the cue as it is now, and such an entry is ignored rather than moved to the nearest slide.
    QTest::newRow("a slide the cue does not have")
        << held << QByteArray(R"({"slides":[0,1,5],"starts":[0,10,20]})") << QList<double>{25.0} << QStringList()
        << place(1, 0) << QStringList() << 1;
    // With the first start at 5 s, an offset of 2 s belongs to no slide, so the live one stays.
    QTest::newRow("before the first start")
        << held << QByteArray(R"({"slides":[0,1,2],"starts":[5,10,20]})") << QList<double>{2.0} << QStringList()
        << place(1, 0) << QStringList() << 1;
    // Index 7 lies beyond the three cues. The hold is dropped to -1, while in the rows above that
    // merely don't move, it stays at 1.
    QTest::newRow("the held cue gone from the running order: released")
        << Setup{DetectionController::Follow, 1, 7} << learned << QList<double>{11.0} << QStringList() << place(1, 0)
        << QStringList() << -1;
    QTest::newRow("no cue held") << Setup{DetectionController::Follow, 1, -1} << learned << QList<double>{11.0}
                                 << QStringList() << place(1, 0) << QStringList() << -1;
}

void AcousticTest::storedTiming()
{
    QFETCH(Setup, setup);
    QFETCH(QByteArray, timing);
    QFETCH(QList<double>, offsets);
    QFETCH(QStringList, jumps);
    QFETCH(QString, live);
    QFETCH(QStringList, lines);
    QFETCH(int, acousticCue);

    // Stored under the key derived from the cue itself, Still Waters at index 1. With an empty
    // column nothing is written, which is the case of a song without learned timing.
    if (!timing.isEmpty())
        QSettings().setValue(songTimingSettingsKey(songTimingKey(engine->runningOrder.at(1))), timing);
    writeBank(3);
    makeController();
    recognizer()->findChild<QTimer*>()->stop();
    controller->setFollowMode(setup.mode);
    engine->goLive(setup.liveCue, 0);
    Probe::setAcousticCue(*controller, setup.acousticCue);
    QStringList jumpsSeen;
    connect(controller.get(), &DetectionController::jumped, this, [&jumpsSeen](int cue, int slide, double confidence) {
        // A failed comparison leaves only this lambda, but still marks the test as failed.
        QCOMPARE(confidence, 1.0);
        jumpsSeen << place(cue, slide);
    });
    for (const double seconds : offsets)
        emit recognizer()->offset(u"Still Waters"_s, seconds);
    QCOMPARE(jumpsSeen, jumps);
    QCOMPARE(place(engine->liveCueIndex, engine->liveSlideIndex), live);
    QCOMPARE(logged(u"acoustic-timing"_s), lines);
    QCOMPARE(Probe::acousticCue(*controller), acousticCue);
}

void AcousticTest::lost_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<QStringList>("lines");

    // The songLost signal is expected in both rows; the log line and the release depend on a cue
    // being held.
    QTest::newRow("a cue held: released") << 2 << QStringList{u"acoustic: lock released"_s};
    QTest::newRow("no cue held: no line") << -1 << QStringList();
}

void AcousticTest::lost()
{
    QFETCH(int, held);
    QFETCH(QStringList, lines);

    writeBank(3);
    makeController();
    recognizer()->findChild<QTimer*>()->stop();
    Probe::setAcousticCue(*controller, held);
    QSignalSpy songLost(controller.get(), &DetectionController::songLost);
    emit recognizer()->lost();
    QCOMPARE(songLost.size(), 1);
    QCOMPARE(logged(u"acoustic"_s).mid(2), lines);
    QCOMPARE(Probe::acousticCue(*controller), -1);
}

// Lines the word matcher names no song for, through the pipeline: the sixth asks.
void AcousticTest::unmatchedLinesAskOnline()
{
    // Not waiting for the bank, so the profile build the start began is still to report.
    makeController(false);
    // Connected before the event loop first runs, because the build reports once and a spy made
    // later would wait in vain.
    QSignalSpy built(&Probe::songProfileBuilder(*controller), &SongProfileBuilder::built);
    QVERIFY(built.wait());
    const QStringList chatter{u"good morning and welcome everybody"_s, u"please find a seat near the front"_s,
                              u"the children will leave after this"_s, u"coffee is served in the hall later"_s,
                              u"remember the picnic next sunday"_s,   u"we have visitors with us today"_s};
    for (int i = 0; i < chatter.size(); ++i) {
        // Moves the controller's clock five seconds a line, so the six lines span 25 s without any
        // real waiting.
        clockMs = i * 5000;
        controller->ingest(chatter.at(i));
        QCOMPARE(requests.size(), i < 5 ? 0 : 1);
    }
    // The request carries all six lines joined by spaces, not just the one that tipped the count.
    QCOMPARE(requests.first(), chatter.join(u' '));
    // Sending the request sets the count back to zero, and as no callback is called here, the
    // controller stays busy.
    QCOMPARE(Probe::lock(*controller).unmatched, 0);
    QVERIFY(Probe::onlineBusy(*controller));
}

void AcousticTest::onlineRequest_data()
{
    QTest::addColumn<int>("unmatched");
    QTest::addColumn<QStringList>("recent");
    QTest::addColumn<bool>("setting");
    QTest::addColumn<bool>("canIdentify");
    QTest::addColumn<bool>("alreadyAsked");
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("unmatchedAfter");

    // Joined with single spaces: 30 and 29 characters.
    const QStringList thirty{u"we are gathered"_s, u"here today now"_s};
    const QStringList twentyNine{u"we are gathered"_s, u"here today no"_s};
    // These rows vary one condition at a time around the row that sends: six lines, 30 characters,
    // the setting on, an identifier at hand and no request open. Where nothing is sent the count
    // is kept, so a later line can still trigger the request.
    QTest::newRow("five unmatched lines") << 5 << thirty << true << true << false << 0 << 5;
    QTest::newRow("six, 30 characters") << 6 << thirty << true << true << false << 1 << 0;
    QTest::newRow("six, 29 characters: the count stays") << 6 << twentyNine << true << true << false << 0 << 6;
    QTest::newRow("online identification off") << 6 << thirty << false << true << false << 0 << 6;
    QTest::newRow("nothing to identify with") << 6 << thirty << true << false << false << 0 << 6;
    // The one request counted here is the earlier one. The second attempt sends nothing and leaves
    // its six lines counted.
    QTest::newRow("a request already out") << 6 << thirty << true << true << true << 1 << 6;
}

void AcousticTest::onlineRequest()
{
    QFETCH(int, unmatched);
    QFETCH(QStringList, recent);
    QFETCH(bool, setting);
    QFETCH(bool, canIdentify);
    QFETCH(bool, alreadyAsked);
    QFETCH(int, sent);
    QFETCH(int, unmatchedAfter);

    QSettings().setValue(u"detection/onlineSongID"_s, setting);
    // The fetched value hides the member of the same name, so this-> is needed to reach the one
    // the seam reads.
    this->canIdentify = canIdentify;
    makeController();
    if (alreadyAsked) {
        // Sends a first request and leaves it unanswered. Sending resets the count, so the state
        // is primed again below for the attempt under test.
        Probe::primeOnline(*controller, 6, recent);
        Probe::maybeIdentifyOnline(*controller);
        QCOMPARE(requests.size(), 1);
    }
    Probe::primeOnline(*controller, unmatched, recent);
    Probe::maybeIdentifyOnline(*controller);
    QCOMPARE(requests.size(), sent);
    if (sent)
        QCOMPARE(requests.last(), recent.join(u' '));
    QCOMPARE(Probe::lock(*controller).unmatched, unmatchedAfter);
}

// Answers of the identifier at seconds on the controller's clock, with the live cue 0:
// the online lines logged, what was offered ("title|address"), the cues added.
void AcousticTest::onlineAnswers_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<QStringList>("added");

    const int follow = DetectionController::Follow;
    const QString searchOcean = u"https://songselect.ccli.com/search/results?search=Ocean%20Deep%20Harbour%20Band"_s;
    const QString heardOcean = u"online-id: heard 'Ocean Deep' (Harbour Band, 55%)"_s;
    const Answer ocean{u"Ocean Deep"_s, u"Harbour Band"_s, 0.55, 0};
    // Takes its answer by value, so the shared ocean keeps its time of 0.
    const auto at = [](Answer a, int seconds) {
        a.atSeconds = seconds;
        return a;
    };

    // Together with the 0.55 row this pins the limit from both sides: exactly 0.5 isn't enough.
    QTest::newRow("confidence 0.5: ignored silently")
        << follow << Answers{{u"Ocean Deep"_s, u"Harbour Band"_s, 0.5, 0}} << QStringList() << QStringList()
        << QStringList();
    QTest::newRow("no title: ignored silently")
        << follow << Answers{{QString(), u"Harbour Band"_s, 0.9, 0}} << QStringList() << QStringList() << QStringList();
    QTest::newRow("unknown song, 0.55: the SongSelect search for title and artist")
        << follow << Answers{ocean} << QStringList{heardOcean} << QStringList{u"Ocean Deep|"_s + searchOcean}
        << QStringList();
    QTest::newRow("unknown song without an artist: the search for the title")
        << follow << Answers{{u"Ocean Deep"_s, QString(), 0.8, 0}}
        << QStringList{u"online-id: heard 'Ocean Deep' (, 80%)"_s}
        << QStringList{u"Ocean Deep|https://songselect.ccli.com/search/results?search=Ocean%20Deep"_s} << QStringList();
    // Only the log line has its breaks turned into spaces, with a carriage return and line feed
    // becoming one. The offered title keeps its break and the address encodes them as %0A and
    // %0D%0A.
    QTest::newRow("line breaks in the answer: one log line")
        << follow << Answers{{u"Ocean\nDeep"_s, u"Harbour\r\nBand"_s, 0.9, 0}}
        << QStringList{u"online-id: heard 'Ocean Deep' (Harbour Band, 90%)"_s}
        << QStringList{u"Ocean\nDeep|https://songselect.ccli.com/search/results?search=Ocean%0ADeep%20Harbour%0D%0ABand"_s}
        << QStringList();
    QTest::newRow("the same song 5 minutes later: ignored")
        << follow << Answers{ocean, at(ocean, 300)} << QStringList{heardOcean}
        << QStringList{u"Ocean Deep|"_s + searchOcean} << QStringList();
    QTest::newRow("the same song 11 minutes later: acted on")
        << follow << Answers{ocean, at(ocean, 660)} << QStringList{heardOcean, heardOcean}
        << QStringList{u"Ocean Deep|"_s + searchOcean, u"Ocean Deep|"_s + searchOcean} << QStringList();
    QTest::newRow("hold: its two lines only")
        << int(DetectionController::Hold) << Answers{ocean}
        << QStringList{heardOcean, u"online-id: held (HOLD) -- not added, not offered"_s} << QStringList()
        << QStringList();
    // The title is matched without regard to case. The log shows it as heard, while the offer and
    // the new cue use the library's spelling.
    QTest::newRow("a library song not in the plan: added, not live, no address")
        << follow << Answers{{u"desert ROSE"_s, u"Dune Choir"_s, 0.9, 0}}
        << QStringList{u"online-id: heard 'desert ROSE' (Dune Choir, 90%)"_s} << QStringList{u"Desert Rose|"_s}
        << QStringList{u"Desert Rose"_s};
    // The second answer comes at 700 s, late enough to be acted on again as the 660 s row shows,
    // so it is the cue already planned that prevents a second one.
    QTest::newRow("a library song already planned: not added twice")
        << follow << Answers{{u"Desert Rose"_s, QString(), 0.9, 0}, {u"Desert Rose"_s, QString(), 0.9, 700}}
        << QStringList{u"online-id: heard 'Desert Rose' (, 90%)"_s, u"online-id: heard 'Desert Rose' (, 90%)"_s}
        << QStringList{u"Desert Rose|"_s, u"Desert Rose|"_s} << QStringList{u"Desert Rose"_s};
}

// Goes through the whole request path instead of calling the controller directly: it sets the
// clock, primes six unmatched lines with a 42-character text, which passes the 30-character
// minimum, and answers the callback this produces.
void AcousticTest::answer(const Answer& a)
{
    clockMs = qint64(a.atSeconds) * 1000;
    const qsizetype before = callbacks.size();
    Probe::primeOnline(*controller, 6, {u"a long enough line of chatter to ask about"_s});
    Probe::maybeIdentifyOnline(*controller);
    // A new callback proves that the request went out, and so that the answer before it had
    // cleared the busy state.
    QCOMPARE(callbacks.size(), before + 1);
    callbacks.last()(SongIdentification{a.title, a.artist, a.confidence});
    QVERIFY(!Probe::onlineBusy(*controller));
}

void AcousticTest::onlineAnswers()
{
    QFETCH(int, mode);
    QFETCH(Answers, answers);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, heard);
    QFETCH(QStringList, added);

    makeController();
    controller->setFollowMode(mode);
    engine->goLive(0, 0);
    QStringList offered;
    connect(controller.get(), &DetectionController::songHeardOnline, this,
            [&offered](const QString& title, const QString& url) { offered << title + u'|' + url; });
    for (const Answer& a : answers) {
        answer(a);
        // A failed check inside answer returns only from answer, so the loop has to stop here
        // itself.
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(logged(u"online-id"_s), lines);
    QCOMPARE(offered, heard);
    QStringList addedTitles;
    // init leaves three cues, so whatever stands from index 3 on was added by an answer.
    for (qsizetype i = 3; i < engine->runningOrder.size(); ++i)
        addedTitles << engine->runningOrder.at(i).title;
    QCOMPARE(addedTitles, added);
    // Adding a cue must not move what is on screen, whatever the mode.
    QCOMPARE(place(engine->liveCueIndex, engine->liveSlideIndex), place(0, 0));
}

// A reply can arrive after the controller has been destroyed. The stored callback outlives it, and
// calling it then must neither touch the dead object nor change the running order.
void AcousticTest::answerAfterControllerGone()
{
    makeController();
    Probe::primeOnline(*controller, 6, {u"a long enough line of chatter to ask about"_s});
    Probe::maybeIdentifyOnline(*controller);
    QCOMPARE(callbacks.size(), 1);
    controller.reset();
    // The same title and confidence add a cue while the controller lives, so a count still at
    // three shows that the late answer was dropped.
    callbacks.first()(SongIdentification{u"Desert Rose"_s, QString(), 0.9});
    QCOMPARE(engine->runningOrder.size(), 3);
}

// Creates a QCoreApplication without a GUI, which is enough for the timers, queued signals and
// waits used here.
QTEST_GUILESS_MAIN(AcousticTest)
#include "tst_acoustic.moc"
