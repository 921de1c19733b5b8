// The song-id lock through the whole pipeline on a real engine: the matcher's profiles are
// built on their worker and swapped in, lines arrive through the controller's slots at
// times on its clock, and what the lock decided, announced, logged and did to the engine is
// compared per row. Slide numbers are play positions.
#include "detection/DetectionController.h"
#include "detection/DetectionControllerProbe.h"
#include "detection/DetectionLog.h"
#include "detection/ModelFreeSeams.h"
#include "detection/ScriptedTranscriber.h"
#include "engine/EngineTestSupport.h"

#include "detection/PowerStatus.h"
#include "engine/KelvaneEngine.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimeZone>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

using Probe = DetectionControllerProbe;

struct Line {
    QString text;
    int atMs = 0;
};
using Lines = QList<Line>;

const QDateTime kBase = QDateTime(QDate(2026, 3, 1), QTime(10, 30), QTimeZone::utc());

QStringList fileLines(const QString& name)
{
    QFile file(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

Slide textSlide(const QStringList& lines)
{
    Slide slide;
    slide.lines = lines;
    return slide;
}

Cue cueOf(const QString& title, CueKind kind, const QList<QStringList>& slides)
{
    Cue cue;
    cue.title = title;
    cue.kind = kind;
    for (const QStringList& lines : slides)
        cue.slides << textSlide(lines);
    return cue;
}

// 0, 2 and 3 are songs with words of their own (and one line of common words that the
// matcher weighs at almost nothing); 1 is a custom cue.
QList<Cue> runningOrder()
{
    return {cueOf(u"Still Waters"_s, CueKind::Song,
                  {{u"quiet waters gently flowing"_s, u"shepherd leads beside them"_s},
                   {u"green pastures softly calling"_s, u"restoring weary soul"_s},
                   {u"goodness mercy follow me"_s, u"dwelling forever"_s}}),
            cueOf(u"Welcome"_s, CueKind::Custom, {{u"welcome all to family service"_s}}),
            cueOf(u"Mountain Fire"_s, CueKind::Song,
                  {{u"mountain fire burning bright"_s, u"thunder rolling over plains"_s},
                   {u"lightning splits the midnight sky"_s, u"trumpets sounding jubilee"_s},
                   {u"kingdom banners raised high"_s, u"marching drummers victory"_s, u"praise the lord our god"_s}}),
            cueOf(u"Ocean Deep"_s, CueKind::Song,
                  {{u"ocean deep endless blue"_s, u"anchors hold through stormy waves"_s},
                   {u"sailors singing harbor songs"_s, u"lanterns glowing safe ashore"_s}})};
}

// A library song with no cue in the running order.
Song desertRose()
{
    Song song;
    song.title = u"Desert Rose"_s;
    for (const QStringList& lines : {QStringList{u"desert rose blooming sand"_s, u"camels crossing dunes gold"_s},
                                     QStringList{u"oasis springs refreshing"_s, u"palm trees swaying slowly"_s}}) {
        SongSection section;
        section.label = u"Verse"_s;
        section.lines = lines;
        song.sections << section;
    }
    return song;
}

struct Setup {
    int liveCue = -1;
    int mode = DetectionController::Follow;
    int focus = FocusAuto;
    int acousticCue = -1;
};

QString place(int cue, int slide)
{
    return u"%1/%2"_s.arg(cue).arg(slide);
}

const QString kFire1 = u"mountain fire burning bright"_s;
const QString kFire2 = u"lightning splits the midnight sky"_s;
const QString kOcean1 = u"sailors singing harbor songs"_s;
const QString kOcean2 = u"lanterns glowing safe ashore"_s;
const QString kRose3 = u"palm trees swaying slowly"_s;
const QString kRose2 = u"oasis springs refreshing"_s;
const QString kChatter = u"please turn to your neighbour now"_s;
const QString kCommon = u"praise the lord our god"_s;

} // namespace

Q_DECLARE_METATYPE(Line)
Q_DECLARE_METATYPE(Setup)

class SongLockTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void lock_data();
    void lock();
    void inactiveLeavesTheLock_data();
    void inactiveLeavesTheLock();
    void takesThePlayPositionOfAnArrangedSong();
    void lockedLiveSongSearchesNoOtherCue();
    void cueInsertedAboveBeforeTheDecision_data();
    void cueInsertedAboveBeforeTheDecision();
    void lockFollowsItsCue();
    void logLines();
    void libraryConfirmedTwiceAddedOnce();

private:
    void makeController(const Setup& setup);
    void feed(const Line& line);

    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<DetectionController> controller;
    qint64 clockMs = 0;
};

void SongLockTest::initTestCase()
{
    enginetest::useApplicationNames();
}

void SongLockTest::init()
{
    enginetest::resetLibrary();
    QSettings().setValue(u"detection/verseSuggestions"_s, false);
    engine = std::make_unique<KelvaneEngine>();
    for (const Cue& cue : runningOrder())
        engine->appendCue(cue);
    engine->createSong(desertRose());
}

void SongLockTest::cleanup()
{
    controller.reset();
    engine.reset();
}

void SongLockTest::makeController(const Setup& setup)
{
    QSettings().setValue(u"detection/minMatchConfidence"_s, 0.5);
    DetectionController::Seams seams = test::modelFreeSeams();
    controller = std::make_unique<DetectionController>(engine.get(), seams);
    clockMs = 0;
    controller->clock = [this] { return kBase.addMSecs(clockMs); };
    controller->start();
    // The profiles of the running order and the library, built on their worker.
    QSignalSpy built(&Probe::songProfileBuilder(*controller), &SongProfileBuilder::built);
    QVERIFY(built.wait());
    QVERIFY(!Probe::songProfileBuilder(*controller).isBusy());
    QVERIFY(Probe::songMatcher(*controller).hasSongs());
    controller->setFollowMode(setup.mode);
    controller->focus = setup.focus;
    Probe::setAcousticCue(*controller, setup.acousticCue);
    if (setup.liveCue >= 0)
        engine->goLive(setup.liveCue, 0);
}

void SongLockTest::feed(const Line& line)
{
    clockMs = line.atMs;
    controller->ingest(line.text);
}

// What a row ends with: the decisions ("kind cue from->to confidence"), jumps, where the
// engine is live, the pending suggestion ("title|detail") as offered, the song-id lines of
// the detection log (a matcher decision by its kind alone: its figures are the table's),
// whether a song is locked and on which cue, and the unmatched-line count.
void SongLockTest::lock_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<QStringList>("decisions");
    QTest::addColumn<QStringList>("jumps");
    QTest::addColumn<QString>("live");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QStringList>("logged");
    QTest::addColumn<int>("lockedCue");
    QTest::addColumn<int>("unmatched");

    const QString none = u"song-id: none"_s;
    const QString confirm = u"song-id: confirm"_s;
    const QString hold = u"song-id: hold"_s;
    const QString tookOcean = u"song-id: took 'Ocean Deep' live at slide 1 (heard: lanterns glowing safe ashore)"_s;

    QTest::newRow("the live song confirmed: locked, the line goes on")
        << Setup{2} << Lines{{kFire1, 0}, {kFire2, 1000}}
        << QStringList{u"locked 2 -1->-1 1.00"_s, u"slideMove 2 0->1 0.95"_s}
        << QStringList{u"2/1 0.95"_s} << place(2, 1) << QStringList() << QStringList{none, confirm} << 2 << 0;
    QTest::newRow("another song in follow: taken at the slide of the last lines")
        << Setup{1} << Lines{{kOcean1, 0}, {kOcean2, 1000}}
        << QStringList{u"locked 3 -1->-1 1.00"_s, u"songConfirm 3 -1->1 1.00"_s} << QStringList{u"3/1 1.00"_s}
        << place(3, 1) << QStringList()
        << QStringList{none, confirm, tookOcean} << 3 << 0;
    QTest::newRow("suggest: offered once, nothing locked")
        << Setup{1, DetectionController::Suggest}
        << Lines{{kOcean1, 0},
                 {kOcean2, 1000},
                 {u"ocean deep endless blue"_s, 2000},
                 {u"anchors hold through stormy waves"_s, 3000}}
        << QStringList() << QStringList() << place(1, 0) << QStringList{u"Ocean Deep|100%"_s}
        << QStringList{none, confirm, none, confirm} << -1 << 0;
    QTest::newRow("hold: nothing happens")
        << Setup{1, DetectionController::Hold} << Lines{{kOcean1, 0}, {kOcean2, 1000}} << QStringList() << QStringList()
        << place(1, 0) << QStringList() << QStringList{none, confirm} << -1 << 0;
    QTest::newRow("a library song added, locked and taken live")
        << Setup{} << Lines{{kRose2, 0}, {kRose3, 1000}}
        << QStringList{u"locked 4 -1->-1 1.00"_s, u"songConfirm 4 -1->1 1.00"_s} << QStringList{u"4/1 1.00"_s}
        << place(4, 1) << QStringList()
        << QStringList{none, confirm, u"song-id: added 'Desert Rose' from the library"_s,
                       u"song-id: took 'Desert Rose' live at slide 1 (heard: palm trees swaying slowly)"_s}
        << 4 << 0;
    QTest::newRow("the locked song held by the matcher")
        << Setup{2} << Lines{{kFire1, 0}, {kFire2, 1000}, {u"trumpets sounding jubilee"_s, 2000}}
        << QStringList{u"locked 2 -1->-1 1.00"_s, u"slideMove 2 0->1 0.95"_s, u"songHeld 2 -1->-1 1.00"_s}
        << QStringList{u"2/1 0.95"_s} << place(2, 1) << QStringList() << QStringList{none, confirm, hold} << 2 << 0;
    // The line hold at 30 s is the last renewal; its words alone stay below the matcher's
    // minimum, so later lines decide none while it is still in the window.
    const Lines heldByLine{{kFire1, 0}, {kFire2, 1000}, {kCommon, 30000}};
    QTest::newRow("not released 15.999 s after the last renewal")
        << Setup{2} << (heldByLine + Lines{{kChatter, 45999}})
        << QStringList{u"locked 2 -1->-1 1.00"_s, u"slideMove 2 0->1 0.95"_s, u"lineHeld 2 -1->2 0.95"_s,
                       u"slideMove 2 1->2 0.95"_s}
        << QStringList{u"2/1 0.95"_s, u"2/2 0.95"_s} << place(2, 2) << QStringList()
        << QStringList{none, confirm, none, none} << 2 << 0;
    QTest::newRow("released 16 s after the last renewal")
        << Setup{2} << (heldByLine + Lines{{kChatter, 46000}})
        << QStringList{u"locked 2 -1->-1 1.00"_s, u"slideMove 2 0->1 0.95"_s, u"lineHeld 2 -1->2 0.95"_s,
                       u"slideMove 2 1->2 0.95"_s, u"released 2 -1->-1 0.00"_s}
        << QStringList{u"2/1 0.95"_s, u"2/2 0.95"_s} << place(2, 2) << QStringList()
        << QStringList{none, confirm, none, none, u"song-id: lock released after 15s without the song"_s} << -1 << 0;
    QTest::newRow("a line of the locked song the matcher misses holds it")
        << Setup{2} << heldByLine
        << QStringList{u"locked 2 -1->-1 1.00"_s, u"slideMove 2 0->1 0.95"_s, u"lineHeld 2 -1->2 0.95"_s,
                       u"slideMove 2 1->2 0.95"_s}
        << QStringList{u"2/1 0.95"_s, u"2/2 0.95"_s} << place(2, 2) << QStringList()
        << QStringList{none, confirm, none} << 2 << 0;
    QTest::newRow("unmatched lines counted until a decision")
        << Setup{} << Lines{{kChatter, 0}, {u"open your bibles please"_s, 1000}, {u"we will pray together"_s, 2000}}
        << QStringList() << QStringList() << place(-1, 0) << QStringList() << QStringList{none, none, none} << -1 << 3;
    QTest::newRow("a clear first win still counts, the confirm resets")
        << Setup{} << Lines{{kChatter, 0}, {kOcean1, 1000}, {kOcean2, 2000}}
        << QStringList{u"locked 3 -1->-1 1.00"_s, u"songConfirm 3 -1->1 1.00"_s} << QStringList{u"3/1 1.00"_s}
        << place(3, 1) << QStringList()
        << QStringList{none, none, confirm, tookOcean} << 3 << 0;
    QTest::newRow("focus bible: the lock does nothing")
        << Setup{1, DetectionController::Follow, FocusBible} << Lines{{kOcean1, 0}, {kOcean2, 1000}} << QStringList()
        << QStringList() << place(1, 0) << QStringList() << QStringList() << -1 << 0;
    QTest::newRow("an acoustic cue: the lock does nothing")
        << Setup{1, DetectionController::Follow, FocusAuto, 2} << Lines{{kOcean1, 0}, {kOcean2, 1000}} << QStringList()
        << QStringList() << place(1, 0) << QStringList() << QStringList() << -1 << 0;
}

void SongLockTest::lock()
{
    QFETCH(Setup, setup);
    QFETCH(Lines, lines);
    QFETCH(QStringList, decisions);
    QFETCH(QStringList, jumps);
    QFETCH(QString, live);
    QFETCH(QStringList, offered);
    QFETCH(QStringList, logged);
    QFETCH(int, lockedCue);
    QFETCH(int, unmatched);

    makeController(setup);
    QStringList decided;
    QStringList jumped;
    QStringList suggested;
    connect(controller.get(), &DetectionController::decision, this,
            [&](const QString& kind, int cue, int from, int to, double score) {
                decided << u"%1 %2 %3->%4 %5"_s.arg(kind).arg(cue).arg(from).arg(to).arg(score, 0, 'f', 2);
            });
    connect(controller.get(), &DetectionController::jumped, this,
            [&](int cue, int slide, double c) { jumped << u"%1 %2"_s.arg(place(cue, slide)).arg(c, 0, 'f', 2); });
    connect(controller.get(), &DetectionController::suggested, this,
            [&](const QString& title, const QString& detail) { suggested << title + u'|' + detail; });
    const qsizetype logLines = fileLines(u"detection.log"_s).size();

    for (const Line& line : lines)
        feed(line);

    QCOMPARE(decided, decisions);
    QCOMPARE(jumped, jumps);
    QCOMPARE(place(engine->liveCueIndex, engine->liveSlideIndex), live);
    QCOMPARE(suggested, offered);
    QStringList written;
    for (const QString& l : fileLines(u"detection.log"_s).mid(logLines)) {
        const QString text = l.section(u"  "_s, 1);
        if (!text.startsWith(u"song-id: "_s))
            continue;
        const QString kind = text.section(u' ', 0, 1);
        written << (text.section(u' ', 2, 2).startsWith(u"lead="_s) ? kind : text);
    }
    QCOMPARE(written, logged);
    const Probe::Lock state = Probe::lock(*controller);
    QCOMPARE(state.cue, lockedCue);
    QCOMPARE(state.locked, lockedCue >= 0);
    QCOMPARE(state.unmatched, unmatched);
}

// While the lock does not run, a lock taken earlier is neither renewed by the song's
// words nor released by a long silence; when it runs again the silence releases it.
void SongLockTest::inactiveLeavesTheLock_data()
{
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("acousticCue");
    QTest::newRow("focus bible") << int(FocusBible) << -1;
    QTest::newRow("an acoustic cue") << int(FocusAuto) << 0;
}

void SongLockTest::inactiveLeavesTheLock()
{
    QFETCH(int, focus);
    QFETCH(int, acousticCue);

    makeController(Setup{2});
    feed({kFire1, 0});
    feed({kFire2, 1000});
    const Probe::Lock locked = Probe::lock(*controller);
    QCOMPARE(locked.cue, 2);
    controller->focus = focus;
    Probe::setAcousticCue(*controller, acousticCue);
    QSignalSpy decisions(controller.get(), &DetectionController::decision);
    feed({u"trumpets sounding jubilee"_s, 2000});
    feed({kChatter, 40000});
    QCOMPARE(Probe::lock(*controller), locked);
    for (const QList<QVariant>& d : decisions)
        QVERIFY(d.at(0).toString().startsWith(u"slide"_s));

    controller->focus = FocusAuto;
    Probe::setAcousticCue(*controller, -1);
    feed({u"open your bibles please"_s, 41000});
    QCOMPARE(Probe::lock(*controller).cue, -1);
}

// The take counts slides as they play: the arrangement's order, the disabled slide left out.
void SongLockTest::takesThePlayPositionOfAnArrangedSong()
{
    Cue arranged = cueOf(u"Harvest Moon"_s, CueKind::Song,
                         {{u"golden harvest moon rising"_s, u"reapers gather wheat"_s},
                          {u"silver frost tonight"_s},
                          {u"barley fields whisper secrets"_s}});
    arranged.slides[1].disabled = true;
    Arrangement order;
    order.name = u"Evening"_s;
    order.order = {2, 1, 0};
    arranged.arrangements = {order};
    arranged.activeArrangementId = order.id;
    engine->appendCue(arranged);

    makeController(Setup{1});
    QSignalSpy jumps(controller.get(), &DetectionController::jumped);
    feed({u"golden harvest moon rising"_s, 0});
    feed({u"reapers gather wheat"_s, 1000});
    QCOMPARE(jumps.size(), 1);
    QCOMPARE(jumps.at(0).at(0).toInt(), 4);
    QCOMPARE(jumps.at(0).at(1).toInt(), 1);
    QCOMPARE(engine->liveCueIndex, 4);
    QCOMPARE(engine->rawLiveSlide().lines.first(), u"golden harvest moon rising"_s);
}

// With the live song locked, a line that sings none of its lines is not looked for in any
// other cue; without the lock the same line takes the custom cue.
void SongLockTest::lockedLiveSongSearchesNoOtherCue()
{
    makeController(Setup{2});
    feed({kFire1, 0});
    feed({kFire2, 1000});
    QCOMPARE(Probe::lock(*controller).cue, 2);
    QSignalSpy jumps(controller.get(), &DetectionController::jumped);
    feed({u"welcome all to family service"_s, 2000});
    QCOMPARE(jumps.size(), 0);
    QCOMPARE(engine->liveCueIndex, 2);

    // Stopping and starting let go of the lock without a word.
    QSignalSpy decisions(controller.get(), &DetectionController::decision);
    controller->stop();
    controller->start();
    QCOMPARE(Probe::lock(*controller).cue, -1);
    QVERIFY(!Probe::lock(*controller).locked);
    QCOMPARE(decisions.size(), 0);
    feed({u"welcome all to family service"_s, 3000});
    QCOMPARE(engine->liveCueIndex, 1);
}

// A cue arrives above the matched song after its profiles were built and before the
// decision: the take goes to the song by its id, never to the position the profile had;
// a song removed meanwhile is taken nowhere.
void SongLockTest::cueInsertedAboveBeforeTheDecision_data()
{
    QTest::addColumn<bool>("removeIt");
    QTest::addColumn<QString>("liveTitle");
    QTest::addColumn<int>("lockedCue");
    QTest::newRow("inserted above") << false << u"Ocean Deep"_s << 4;
    QTest::newRow("the song removed") << true << u"Welcome"_s << -1;
}

void SongLockTest::cueInsertedAboveBeforeTheDecision()
{
    QFETCH(bool, removeIt);
    QFETCH(QString, liveTitle);
    QFETCH(int, lockedCue);

    makeController(Setup{1});
    feed({kOcean1, 0});
    engine->appendCue(cueOf(u"Announcements"_s, CueKind::Custom, {{u"notices for the week"_s}}));
    engine->moveCue(int(engine->runningOrder.size()) - 1, 0);
    if (removeIt)
        engine->removeCue(engine->runningOrder.at(4).id);
    // The rebuild these edits asked for has not been swapped in yet.
    QVERIFY(Probe::songProfileBuilder(*controller).isBusy());
    QCOMPARE(Probe::songMatcher(*controller).profileForId(3)->cueId.isEmpty(), false);
    feed({kOcean2, 1000});
    QVERIFY(engine->liveCue());
    QCOMPARE(engine->liveCue()->title, liveTitle);
    QCOMPARE(Probe::lock(*controller).cue, lockedCue);
}

// After a running-order edit the lock is on its cue's new place; with the cue gone it ends
// quietly, as at stop.
void SongLockTest::lockFollowsItsCue()
{
    makeController(Setup{1});
    feed({kOcean1, 0});
    feed({kOcean2, 1000});
    QCOMPARE(Probe::lock(*controller).cue, 3);
    QStringList held;
    connect(controller.get(), &DetectionController::decision, this,
            [&](const QString& kind, int cue) {
                if (kind != u"slideVote"_s && !kind.startsWith(u"slideMove"_s))
                    held << u"%1 %2"_s.arg(kind).arg(cue);
            });

    engine->moveCue(3, 0);
    QCOMPARE(Probe::lock(*controller).cue, 0);
    QVERIFY(Probe::lock(*controller).locked);
    // Held under its new place, before and after the new profiles arrive.
    feed({u"ocean deep endless blue"_s, 2000});
    QSignalSpy built(&Probe::songProfileBuilder(*controller), &SongProfileBuilder::built);
    QVERIFY(built.wait());
    feed({u"anchors hold through stormy waves"_s, 3000});
    QCOMPARE(held, (QStringList{u"songHeld 0"_s, u"songHeld 0"_s}));

    held.clear();
    engine->removeCue(engine->runningOrder.at(0).id);
    QCOMPARE(Probe::lock(*controller).cue, -1);
    QVERIFY(!Probe::lock(*controller).locked);
    QCOMPARE(held, QStringList());
}

// A library song confirmed again before its new profile arrives (no event runs between the
// lines) is found in the service: one cue, one "added from the library".
void SongLockTest::libraryConfirmedTwiceAddedOnce()
{
    makeController(Setup{});
    const qsizetype before = fileLines(u"detection.log"_s).size();
    for (const Line& line : Lines{{kRose2, 0},
                                  {kRose3, 1000},
                                  {u"desert rose blooming sand"_s, 2000},
                                  {u"camels crossing dunes gold"_s, 3000}})
        feed(line);
    int confirms = 0;
    int added = 0;
    for (const QString& line : fileLines(u"detection.log"_s).mid(before)) {
        confirms += line.contains(u"song-id: confirm "_s);
        added += line.contains(u"from the library"_s);
    }
    QVERIFY2(confirms >= 2, "the second confirm never came: the case was not reached");
    QCOMPARE(added, 1);
    int cues = 0;
    for (const Cue& cue : engine->runningOrder)
        cues += cue.title == u"Desert Rose"_s;
    QCOMPARE(cues, 1);
}

// The lock's log lines as written: percentages truncated, scores with one decimal, the
// heard text on one line.
void SongLockTest::logLines()
{
    QCOMPARE(detectionlog::songIdDecision(u"hold"_s, 0.8199, 24.26, 5.35, {{2, 24.26}, {-3, 5.35}, {0, 0.0}}),
             u"song-id: hold lead=81% score=24.3 runnerUp=5.3 top=[2 24.3, -3 5.3, 0 0.0]"_s);
    QCOMPARE(detectionlog::songIdDecision(u"none"_s, 0.0, 0.0, 0.0, {}),
             u"song-id: none lead=0% score=0.0 runnerUp=0.0 top=[]"_s);
    QCOMPARE(detectionlog::songIdTookLive(u"Ocean Deep"_s, 3, u"two\nlines"_s),
             u"song-id: took 'Ocean Deep' live at slide 3 (heard: two lines)"_s);
    QCOMPARE(detectionlog::songIdAddedFromLibrary(u"Desert Rose"_s),
             u"song-id: added 'Desert Rose' from the library"_s);
    QCOMPARE(detectionlog::songIdLockReleased(15), u"song-id: lock released after 15s without the song"_s);
}

QTEST_GUILESS_MAIN(SongLockTest)
#include "tst_songlock.moc"
