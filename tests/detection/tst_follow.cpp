// Lyric follow through the whole pipeline on a real engine: lines arrive through the
// controller's slots at times on its clock, and what detection decided, announced, logged
// and did to the engine is compared per row. Slide numbers are play positions.
#include "detection/DetectionController.h"
#include "detection/DetectionControllerProbe.h"
#include "detection/ModelFreeSeams.h"
#include "detection/ScriptedTranscriber.h"
#include "detection/lyrics/LyricFollow.h"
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

// One recognised line of text. The source decides which controller slot feed() calls, and atMs is
// an offset from kBase on the fake clock, so a 20-second gap costs no real time.
struct Line {
    int source = SourceMixed;
    QString text;
    int atMs = 0;
};
using Lines = QList<Line>;

Line mixed(const QString& text, int atMs = 0)
{
    return {SourceMixed, text, atMs};
}
// The same words again must come from another source, or the near-repeat check drops them.
Line speech(const QString& text, int atMs = 0)
{
    return {SourceSpeech, text, atMs};
}

// Fixed UTC start for the controller's clock; the time it sees is this plus clockMs, whatever the
// machine's own time or zone.
const QDateTime kBase = QDateTime(QDate(2026, 3, 1), QTime(10, 30), QTimeZone::utc());

// The folder depends on the application names, so this gives the right path only after
// initTestCase() has set them.
QString dataFile(const QString& name)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(name);
}

// A file that can't be opened reads as no lines, so a log that was never written compares like an
// empty one. Blank lines are dropped and don't count.
QStringList fileLines(const QString& name)
{
    QFile file(dataFile(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// An empty label makes the slide unlabelled. In play order such a slide belongs to the section
// before it, which several rows rely on.
Slide textSlide(const QString& label, const QStringList& lines, bool disabled = false)
{
    Slide slide;
    slide.sectionLabel = label;
    slide.lines = lines;
    slide.disabled = disabled;
    return slide;
}

Cue cueOf(const QString& title, CueKind kind, const QList<Slide>& slides)
{
    Cue cue;
    cue.title = title;
    cue.kind = kind;
    cue.slides = slides;
    return cue;
}

// 0: a song of eight slides, its chorus on slide 2; 1: a scripture cue; 2: a custom cue;
// 3: a song of two near-identical long lines; 4: a song whose arrangement plays the
// chorus twice, its second half unlabelled and stored after verse 2, with a disabled tag.
QList<Cue> runningOrder()
{
    // A scripture slide carries its text in verses rather than lines, so the "focus auto takes
    // scripture" row also shows that verses are searched.
    Slide verse;
    verse.kind = SlideKind::Scripture;
    verse.verses = {u"For God so loved the world that he gave his only Son"_s};

    Cue arranged = cueOf(u"Arranged"_s, CueKind::Song,
                         {textSlide(u"Verse 1"_s, {u"quiet waters gently flowing"_s}),
                          textSlide(u"Chorus"_s, {u"worthy is the lamb forever"_s}),
                          textSlide(u"Verse 2"_s, {u"green pastures softly calling"_s}),
                          textSlide(QString(), {u"crowned with glory evermore"_s}),
                          textSlide(u"Tag"_s, {u"amen amen let it be"_s}, true)});
    Arrangement order;
    order.name = u"Sunday"_s;
    // Indexes into the stored slides above, in playing order. Entry 4 is the disabled tag and
    // takes no place, so 0, 1, 3, 4, 2, 1, 3 plays as stored slides 0, 1, 3, 2, 1, 3 at positions
    // 0 to 5.
    order.order = {0, 1, 3, 4, 2, 1, 3};
    arranged.arrangements = {order};
    // The cue names its active arrangement by id; the copy already put in the list carries the
    // same id as this local.
    arranged.activeArrangementId = order.id;

    // The place of a cue in this list is the cue index used by the rows, so a new cue belongs at
    // the end. Changing the words of a slide changes the expected scores.
    return {cueOf(u"Morning Light"_s, CueKind::Song,
                  {textSlide(u"Verse 1"_s, {u"early light upon green hills"_s}),
                   textSlide(QString(), {u"wakes a valley from its sleep"_s}),
                   textSlide(u"Chorus"_s, {u"raise up holy hands"_s, u"oh be my joy my song"_s}),
                   textSlide(QString(), {u"lift your voices high"_s}),
                   textSlide(u"Verse 2"_s, {u"rivers run toward the ocean"_s}),
                   textSlide(QString(), {u"mountains bow before dawn"_s}),
                   textSlide(u"Verse 3"_s, {u"stars are fading into morning"_s}),
                   textSlide(QString(), {u"night is over darkness gone"_s})}),
            cueOf(u"John 3:16"_s, CueKind::Scripture, {verse}),
            cueOf(u"Welcome"_s, CueKind::Custom, {textSlide(QString(), {u"welcome all to family service"_s})}),
            cueOf(u"Long Road"_s, CueKind::Song,
                  {textSlide(QString(), {u"one long road we travel home across the open plain"_s}),
                   textSlide(QString(), {u"our long road we travel home across the open plain"_s})}),
            arranged};
}

// What a row fixes beside its lines.
struct Setup {
    // With -1 nothing is put live before the lines arrive, and liveSlide is then unused. Rows fill
    // this struct by position, so the order of the fields matters.
    int liveCue = -1;
    int liveSlide = 0;
    // Saved as the minMatchConfidence setting. The rows expect it to raise the bar for a step to
    // the next slide: 0.600 with the default 0.5, but 0.700 with 0.7.
    double minMatch = 0.5;
    int mode = DetectionController::Follow;
    int focus = FocusAuto;
    // Locks detection to liveCue through the probe, standing in for a song identification, so it
    // needs a liveCue of 0 or more.
    bool lockLive = false;
};

// Writes a position as "cue/slide", the form used for both the expected and the actual live
// position; nothing live reads "-1/0".
QString place(int cue, int slide)
{
    return u"%1/%2"_s.arg(cue).arg(slide);
}

} // namespace

// These specialise a Qt template, so they must stand at global scope, outside the anonymous
// namespace. They let the two types travel through the QTest data columns.
Q_DECLARE_METATYPE(Line)
Q_DECLARE_METATYPE(Setup)

class FollowTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs initTestCase() once, then init() and cleanup() around every test function and
    // each of its data rows, so no row sees the engine or controller of another. A slot ending in
    // _data supplies the rows for its namesake.
    void initTestCase();
    void init();
    void cleanup();
    void follow_data();
    void follow();
    void stepsAlongTheArrangement();
    void repeatingSection_data();
    void repeatingSection();
    void nearestToLive_data();
    void nearestToLive();

private:
    // Must run before feed(), which uses the controller without checking it. It is separate from
    // init() because the set-up differs per row.
    void makeController(const Setup& setup);
    void feed(const Line& line);

    // Declared before the controller, which is given a raw pointer to it: members are destroyed in
    // reverse order, so the engine outlives its user.
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<DetectionController> controller;
    // Milliseconds since kBase. The controller's clock reads it afresh at each call, so assigning
    // to it is all it takes to move time.
    qint64 clockMs = 0;
};

void FollowTest::initTestCase()
{
    // QSettings and the data folder are both found through the application names, so this comes
    // before anything reads or writes either.
    enginetest::useApplicationNames();
}

void FollowTest::init()
{
    enginetest::resetLibrary();
    // Set here, before makeController() builds the controller, so the values are in place whenever
    // it reads them.
    QSettings().setValue(u"detection/verseSuggestions"_s, false);
    // follow() reads the verdict of each match from the diagnostics log, so diagnostics must be
    // on.
    QSettings().setValue(u"detection/diagnostics"_s, true);
    engine = std::make_unique<KelvaneEngine>();
    for (const Cue& cue : runningOrder())
        engine->appendCue(cue);
}

void FollowTest::cleanup()
{
    // The controller goes first because it was built on a raw pointer to the engine.
    controller.reset();
    engine.reset();
}

// Builds and starts a controller for one row. The order counts: the setting is saved before
// construction, the clock is replaced before start(), and the live slide is set last, on a
// controller that is already running.
void FollowTest::makeController(const Setup& setup)
{
    QSettings().setValue(u"detection/minMatchConfidence"_s, setup.minMatch);
    DetectionController::Seams seams = test::modelFreeSeams();
    controller = std::make_unique<DetectionController>(engine.get(), seams);
    clockMs = 0;
    // The lambda reads clockMs through this, so later changes by feed() reach the controller
    // without setting the clock again.
    controller->clock = [this] { return kBase.addMSecs(clockMs); };
    controller->start();
    controller->setFollowMode(setup.mode);
    controller->focus = setup.focus;
    // liveSlide is a play position: for "Arranged", position 3 is verse 2, although that slide is
    // stored at index 2.
    if (setup.liveCue >= 0)
        engine->goLive(setup.liveCue, setup.liveSlide);
    if (setup.lockLive)
        Probe::setLockedCue(*controller, setup.liveCue);
}

// Delivers one line by calling the slot directly. The tests compare straight after the last call,
// without running an event loop, so the whole outcome must be in place when the slot returns.
void FollowTest::feed(const Line& line)
{
    // The clock moves before the line goes in, so that the line is judged, and the age of a vote
    // measured, at its own time.
    clockMs = line.atMs;
    if (line.source == SourceSpeech)
        controller->ingestSpeech(line.text);
    else
        controller->ingest(line.text);
}

// Each row: the set-up and the lines; then the decisions ("kind cue from->to score"),
// the confidences announced, where the engine is live, the pending suggestion
// ("title|detail"), the verdict of the last diagnostics entry, and a detection log line
// that must have been written (empty: none asked for).
void FollowTest::follow_data()
{
    // Column names and types must match the QFETCH calls in follow(), and each row streams its
    // values in this order.
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<QStringList>("decisions");
    QTest::addColumn<QStringList>("confidences");
    QTest::addColumn<QString>("live");
    QTest::addColumn<QString>("pending");
    QTest::addColumn<QString>("diagnosis");
    QTest::addColumn<QString>("logged");

    const QString step = u"alpha beta lift your voices"_s;       // slide 3 at 0.651
    const QString weakStep = u"alpha beta gamma lift your voices"_s; // slide 3 at 0.588
    const QString verse3 = u"stars are fading into morning"_s;   // slide 6 at 0.947
    const QString welcome = u"welcome all to the new year"_s;    // the custom cue at 0.545
    const QString john = u"for god so loved the world"_s;        // the scripture cue at 0.667

    // Slide 3 directly follows the live slide, so one match at or above 0.600 is enough and no
    // vote is cast.
    QTest::newRow("step at 0.65") << Setup{0, 2} << Lines{mixed(step)} << QStringList{u"slideMove 0 2->3 0.65"_s}
                                  << QStringList{u"0.65"_s} << place(0, 3) << QString()
                                  << u"cue 0 slide 3  confidence 0.651 (threshold 0.600) -> JUMPED"_s << QString();
    // 0.588 clears the general minimum of 0.5 but not the 0.600 for a step. The confidence is
    // announced all the same; only the move is refused.
    QTest::newRow("none at 0.59, below the forward threshold")
        << Setup{0, 2} << Lines{mixed(weakStep)} << QStringList() << QStringList{u"0.59"_s} << place(0, 2) << QString()
        << u"cue 0 slide 3  confidence 0.588 (threshold 0.600) -> no jump"_s << QString();
    // The same line as in the first row, at the same 0.651, now fails because the configured
    // minimum is higher than the step's own 0.600.
    QTest::newRow("minMatchConfidence 0.7 refuses the step")
        << Setup{0, 2, 0.7} << Lines{mixed(step)} << QStringList() << QStringList{u"0.65"_s} << place(0, 2)
        << QString() << u"cue 0 slide 3  confidence 0.651 (threshold 0.700) -> no jump"_s << QString();

    // Slide 6 is four places on, too far for a single match on a verse. The first line only votes
    // and announces no confidence; the second agrees and moves, which is why two decisions come
    // with one confidence.
    QTest::newRow("vote confirmed 20 s later")
        << Setup{0, 2} << Lines{mixed(verse3), speech(verse3, 20000)}
        << QStringList{u"slideVote 0 2->6 0.95"_s, u"slideMove 0 2->6 0.95"_s} << QStringList{u"0.95"_s}
        << place(0, 6) << QString() << u"cue 0 slide 6  confidence 0.947 (threshold 0.600) -> JUMPED"_s << QString();
    // Together with the next row this pins the edge of the vote's life: 20,999 ms still confirms
    // and 21,000 ms does not, as if age were counted in whole seconds with 20 still allowed.
    QTest::newRow("vote confirmed 20.999 s later")
        << Setup{0, 2} << Lines{mixed(verse3), speech(verse3, 20999)}
        << QStringList{u"slideVote 0 2->6 0.95"_s, u"slideMove 0 2->6 0.95"_s} << QStringList{u"0.95"_s}
        << place(0, 6) << QString() << u"cue 0 slide 6  confidence 0.947 (threshold 0.600) -> JUMPED"_s << QString();
    // The late match is not lost: it counts as a new first vote. Lines that only vote are logged
    // against the general minimum, here 0.500, not the threshold for a move.
    QTest::newRow("vote renewed 21 s later")
        << Setup{0, 2} << Lines{mixed(verse3), speech(verse3, 21000)}
        << QStringList{u"slideVote 0 2->6 0.95"_s, u"slideVote 0 2->6 0.95"_s} << QStringList() << place(0, 2)
        << QString() << u"cue 0 slide 6  confidence 0.947 (threshold 0.500) -> no jump"_s << QString();
    // Only one vote is held at a time. The vote for slide 7 replaces the one for slide 6, so the
    // third line is a first vote again, although slide 6 was heard just two seconds earlier.
    QTest::newRow("a vote for another slide starts afresh")
        << Setup{0, 2} << Lines{mixed(verse3), mixed(u"night is over darkness gone"_s, 1000), speech(verse3, 2000)}
        << QStringList{u"slideVote 0 2->6 0.95"_s, u"slideVote 0 2->7 0.95"_s, u"slideVote 0 2->6 0.95"_s}
        << QStringList() << place(0, 2) << QString()
        << u"cue 0 slide 6  confidence 0.947 (threshold 0.500) -> no jump"_s << QString();

    // Going back normally needs a second match, but a strong match on a repeating section is
    // enough alone. It gets its own decision kind and a log line giving the reason.
    QTest::newRow("chorus with 3 strong words jumps back at once")
        << Setup{0, 6} << Lines{mixed(u"raise up holy hands"_s)} << QStringList{u"slideMoveRepeating 0 6->2 0.96"_s}
        << QStringList{u"0.96"_s} << place(0, 2) << QString()
        << u"cue 0 slide 2  confidence 0.961 (threshold 0.750) -> JUMPED"_s
        << u"lyric-follow: nav slide 2 in Morning Light (96%, back) from 6 (repeating section, one strong match)"_s;
    // Same slide and nearly the same score as the row above, 0.933 against 0.961, yet only a vote:
    // the score alone does not earn the jump, the line also needs enough strong words.
    QTest::newRow("chorus with 2 strong words casts a vote")
        << Setup{0, 6} << Lines{mixed(u"oh be my joy my song"_s)} << QStringList{u"slideVote 0 6->2 0.93"_s}
        << QStringList() << place(0, 6) << QString()
        << u"cue 0 slide 2  confidence 0.933 (threshold 0.500) -> no jump"_s << QString();
    // Below the backward threshold a match neither casts, confirms nor clears a vote.
    QTest::newRow("backward move at 0.70 casts no vote and is refused")
        << Setup{0, 6}
        << Lines{mixed(u"alpha beta rivers run toward the"_s), speech(u"alpha beta rivers run toward the"_s, 5000)}
        << QStringList() << QStringList{u"0.70"_s, u"0.70"_s} << place(0, 6) << QString()
        << u"cue 0 slide 4  confidence 0.701 (threshold 0.750) -> no jump"_s << QString();
    // The text is exactly that of slide 1, but slide 0 differs in a single word and is live. The
    // match is therefore reported for slide 0 at 0.800 and nothing moves, which keeps look-alike
    // lines from flipping the slide.
    QTest::newRow("live slide within the margin of the next: stays")
        << Setup{3, 0} << Lines{mixed(u"our long road we travel home across the open plain"_s)} << QStringList()
        << QStringList{u"0.80"_s} << place(3, 0) << QString()
        << u"cue 3 slide 0  confidence 0.800 (threshold 0.600) -> no jump"_s << QString();

    // Taking another cue needs only the general minimum and no vote. The "from" slide is -1
    // because the cue taken was not live.
    QTest::newRow("custom cue taken with nothing live")
        << Setup{} << Lines{mixed(welcome)} << QStringList{u"cueTake 2 -1->0 0.55"_s} << QStringList{u"0.55"_s}
        << place(2, 0) << QString() << u"cue 2 slide 0  confidence 0.545 (threshold 0.500) -> JUMPED"_s << QString();
    // "From" is still -1 although slide 0/2 is live: it refers to the cue being taken, not to the
    // one being left.
    QTest::newRow("custom cue taken from a live song")
        << Setup{0, 2} << Lines{mixed(welcome)} << QStringList{u"cueTake 2 -1->0 0.55"_s} << QStringList{u"0.55"_s}
        << place(2, 0) << QString() << u"cue 2 slide 0  confidence 0.545 (threshold 0.500) -> JUMPED"_s << QString();
    // The line that took the custom cue in the row above now finds nothing. With the search held
    // to the live song, a confidence of 0.00 is announced and the diagnosis is "none".
    QTest::newRow("song-id lock on the live song searches nothing else")
        << Setup{0, 2, 0.5, DetectionController::Follow, FocusAuto, true} << Lines{mixed(welcome)} << QStringList()
        << QStringList{u"0.00"_s} << place(0, 2) << QString() << u"none"_s << QString();

    QTest::newRow("focus auto takes scripture")
        << Setup{} << Lines{mixed(john)} << QStringList{u"cueTake 1 -1->0 0.67"_s} << QStringList{u"0.67"_s}
        << place(1, 0) << QString() << u"cue 1 slide 0  confidence 0.667 (threshold 0.500) -> JUMPED"_s << QString();
    // The focus does not hide the match, which is still announced and logged at 0.667; it stops
    // the take, and the verdict becomes "no jump".
    QTest::newRow("focus song never takes scripture")
        << Setup{-1, 0, 0.5, DetectionController::Follow, FocusSong} << Lines{mixed(john)} << QStringList()
        << QStringList{u"0.67"_s} << place(-1, 0) << QString()
        << u"cue 1 slide 0  confidence 0.667 (threshold 0.500) -> no jump"_s << QString();
    // The counterpart for songs: 0.651 would pass the 0.600 for a step, but with this focus the
    // live song is left where it is.
    QTest::newRow("focus bible never moves in the live song")
        << Setup{0, 2, 0.5, DetectionController::Follow, FocusBible} << Lines{mixed(step)} << QStringList()
        << QStringList{u"0.65"_s} << place(0, 2) << QString()
        << u"cue 0 slide 3  confidence 0.651 (threshold 0.600) -> no jump"_s << QString();

    // Both lines announce a confidence, but the second makes no new offer while the first is
    // pending. "JUMPED" in the diagnosis says that the match passed its threshold, not that it
    // went live. The percentage is cut, not rounded, so 0.545 shows as 54% beside 0.55.
    QTest::newRow("suggest offers a cue take once")
        << Setup{-1, 0, 0.5, DetectionController::Suggest} << Lines{mixed(welcome), speech(welcome, 1000)}
        << QStringList() << QStringList{u"0.55"_s, u"0.55"_s} << place(-1, 0) << u"Welcome|54%"_s
        << u"cue 2 slide 0  confidence 0.545 (threshold 0.500) -> JUMPED"_s
        << u"SUGGEST (not taken live): Welcome — 54%"_s;
    // Only taking another cue is offered as a suggestion; a step within the live song passes its
    // threshold and is then dropped.
    QTest::newRow("suggest neither takes nor offers a move in the live song")
        << Setup{0, 2, 0.5, DetectionController::Suggest} << Lines{mixed(step)} << QStringList()
        << QStringList{u"0.65"_s} << place(0, 2) << QString()
        << u"cue 0 slide 3  confidence 0.651 (threshold 0.600) -> JUMPED"_s << QString();
    // Matching and announcing carry on as usual in this mode; only the acting on a match is left
    // out.
    QTest::newRow("hold moves nothing and offers nothing")
        << Setup{-1, 0, 0.5, DetectionController::Hold} << Lines{mixed(welcome)} << QStringList()
        << QStringList{u"0.55"_s} << place(-1, 0) << QString()
        << u"cue 2 slide 0  confidence 0.545 (threshold 0.500) -> JUMPED"_s << QString();

    // Play positions of "Arranged": 0 verse 1, 1 chorus, 2 its unlabelled second half,
    // 3 verse 2, 4 chorus, 5 second half; the disabled tag plays nowhere.
    QTest::newRow("play order: a verse three places on needs a vote")
        << Setup{4, 0} << Lines{mixed(u"green pastures softly calling"_s)} << QStringList{u"slideVote 4 0->3 0.96"_s}
        << QStringList() << place(4, 0) << QString()
        << u"cue 4 slide 3  confidence 0.961 (threshold 0.500) -> no jump"_s << QString();
    // This slide is stored after verse 2 but plays after the chorus, so it takes the chorus's
    // standing from play order, not storage order. That lets one strong match carry it two places
    // on, where a verse would need a vote.
    QTest::newRow("play order: the unlabelled half of the chorus counts as chorus")
        << Setup{4, 0} << Lines{mixed(u"crowned with glory evermore"_s)}
        << QStringList{u"slideMoveRepeating 4 0->2 0.96"_s} << QStringList{u"0.96"_s} << place(4, 2) << QString()
        << u"cue 4 slide 2  confidence 0.961 (threshold 0.600) -> JUMPED"_s
        << u"lyric-follow: nav slide 2 in Arranged (96%, far) from 0 (repeating section, one strong match)"_s;
    // The words are exactly those of the tag, yet the confidence is 0.00: a disabled slide is left
    // out of the search itself, not refused afterwards.
    QTest::newRow("play order: a disabled slide is never followed")
        << Setup{4, 0} << Lines{mixed(u"amen amen let it be"_s)} << QStringList() << QStringList{u"0.00"_s}
        << place(4, 0) << QString() << u"none"_s << QString();
}

void FollowTest::follow()
{
    QFETCH(Setup, setup);
    QFETCH(Lines, lines);
    QFETCH(QStringList, decisions);
    QFETCH(QStringList, confidences);
    QFETCH(QString, live);
    QFETCH(QString, pending);
    QFETCH(QString, diagnosis);
    QFETCH(QString, logged);

    // Comes before the connections below, so signals caused by the set-up itself are not recorded.
    makeController(setup);
    QStringList decided;
    QStringList confidence;
    QStringList jumps;
    QStringList offered;
    connect(controller.get(), &DetectionController::decision, this,
            [&](const QString& kind, int cue, int from, int to, double score) {
                // Scores are written with two decimals, which keeps the comparison free of
                // floating-point noise: 0.651 becomes "0.65".
                decided << u"%1 %2 %3->%4 %5"_s.arg(kind).arg(cue).arg(from).arg(to).arg(score, 0, 'f', 2);
            });
    connect(controller.get(), &DetectionController::confidenceChanged, this,
            [&](double c) { confidence << QString::number(c, 'f', 2); });
    connect(controller.get(), &DetectionController::jumped, this,
            [&](int cue, int slide, double c) { jumps << u"%1 %2"_s.arg(place(cue, slide)).arg(c, 0, 'f', 2); });
    connect(controller.get(), &DetectionController::suggested, this,
            [&](const QString& title, const QString& detail) { offered << title + u'|' + detail; });
    // detection.log may already hold lines from earlier rows or the set-up, so its length is noted
    // and only later lines are examined. The diagnostics log is removed instead, so its last match
    // belongs to this row.
    const qsizetype logLines = fileLines(u"detection.log"_s).size();
    QFile::remove(dataFile(u"detection-diag.log"_s));

    for (const Line& line : lines)
        feed(line);

    QCOMPARE(decided, decisions);
    QCOMPARE(confidence, confidences);
    QCOMPARE(place(engine->liveCueIndex, engine->liveSlideIndex), live);
    // Detection jumps exactly when it took or moved: after a decision other than a vote.
    QStringList expectedJumps;
    // The expected jumps are derived from the decisions: "slideMove 0 2->3 0.65" splits at spaces
    // into four parts and becomes "0/3 0.65".
    for (const QString& d : decisions) {
        if (!d.startsWith(u"slideVote"_s)) {
            const QStringList parts = d.split(u' ');
            expectedJumps << u"%1/%2 %3"_s.arg(parts.at(1), parts.at(2).section(u"->"_s, 1), parts.at(3));
        }
    }
    QCOMPARE(jumps, expectedJumps);
    // The list holds one entry however many lines were fed, so a repeated offer fails here.
    QCOMPARE(offered, pending.isEmpty() ? QStringList() : QStringList{pending});
    // Checks the state beside the signal: the title before the bar must still be pending, or be
    // empty when no offer is expected.
    QCOMPARE(Probe::pending(*controller).title, pending.section(u'|', 0, 0));

    // Each match entry overwrites the one before, so the last one is compared. mid(7) drops the
    // seven characters of "match: ".
    QString lastMatch;
    for (const QString& l : fileLines(u"detection-diag.log"_s)) {
        if (l.trimmed().startsWith(u"match: "_s))
            lastMatch = l.trimmed().mid(7);
    }
    QCOMPARE(lastMatch, diagnosis);

    const QStringList written = fileLines(u"detection.log"_s).mid(logLines);
    const auto writtenWith = [&](const QString& prefix) {
        QStringList found;
        for (const QString& l : written) {
            // Takes everything after the first double space, where the message starts; a line
            // without one gives an empty text and matches no prefix.
            const QString text = l.section(u"  "_s, 1);
            if (text.startsWith(prefix))
                found << text;
        }
        return found;
    };
    // An empty logged column demands that neither kind of line was written, so the rows also show
    // that plain steps, votes and cue takes leave no such line.
    const QStringList followLines = writtenWith(u"lyric-follow:"_s) + writtenWith(u"SUGGEST"_s);
    QCOMPARE(followLines, logged.isEmpty() ? QStringList() : QStringList{logged});
}

// Singing down the arrangement: the chorus after verse 2 goes to the chorus's second
// place, which then shows the sung line, and the song carries on from there.
void FollowTest::stepsAlongTheArrangement()
{
    // Position 3 is verse 2. The chorus plays at 1 and 4, so its words fit both places, and the
    // step to 4 must win over going back to 1.
    makeController(Setup{4, 3});
    QSignalSpy decided(controller.get(), &DetectionController::decision);
    feed(mixed(u"worthy is the lamb forever"_s));
    QCOMPARE(place(engine->liveCueIndex, engine->liveSlideIndex), place(4, 4));
    // The live position alone could hide a mix-up between play and stored order, so the words
    // shown are checked too: position 4 must show stored slide 1.
    QCOMPARE(engine->rawLiveSlide().lines, QStringList{u"worthy is the lamb forever"_s});
    feed(mixed(u"crowned with glory evermore"_s, 4000));
    // The same choice again for the second half, which plays at 2 and 5: from 4 the next place is
    // 5.
    QCOMPARE(place(engine->liveCueIndex, engine->liveSlideIndex), place(4, 5));
    QCOMPARE(engine->rawLiveSlide().lines, QStringList{u"crowned with glory evermore"_s});
    // Exactly two decisions, both plain moves, so neither step needed a vote. mid(0, 4) leaves out
    // the score, which is not the point here.
    QCOMPARE(decided.size(), 2);
    QCOMPARE(decided.at(0).mid(0, 4), (QVariantList{u"slideMove"_s, 4, 3, 4}));
    QCOMPARE(decided.at(1).mid(0, 4), (QVariantList{u"slideMove"_s, 4, 4, 5}));
}

void FollowTest::repeatingSection_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("repeats");
    // The section word must open the label, in any case, after optional spaces or brackets; a
    // number may follow, even joined on, as in "chorus2". More letters make it another word, so
    // "Choruses" and "Tagline" fail, and "Intro chorus" fails because the word is not first.
    const std::pair<const char*, bool> rows[] = {
        {"Chorus", true},      {"[Chorus 2]", true}, {"(Tag)", true},      {"Pre-Chorus", true},
        {"pre chorus", true},  {"PreChorus", true},  {"Bridge 1", true},   {"  refrain", true},
        {"{<[ chorus", true},  {"chorus2", true},    {"Choruses", false},  {"Tagline", false},
        {"Verse 2", false},    {"", false},          {"( [Chorus", false}, {"Intro chorus", false},
        {"Pre-Choruses", false}};
    // The empty label gets the row name "empty", since it would otherwise leave its row without a
    // name.
    for (const auto& [label, repeats] : rows)
        QTest::newRow(label[0] ? label : "empty") << QString::fromUtf8(label) << repeats;
}

void FollowTest::repeatingSection()
{
    QFETCH(QString, label);
    QFETCH(bool, repeats);
    QCOMPARE(isRepeatingSection(label), repeats);
}

// Each row: the candidates ("cue/slide score", list order), the live slide of cue 0, and
// the slide chosen; best is always cue 0 slide 9 at 0.9.
void FollowTest::nearestToLive_data()
{
    // Candidates are written as text to keep the rows readable; nearestToLive() parses them.
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<int>("liveSlide");
    QTest::addColumn<int>("chosen");

    // Slide 5 scores higher, but a candidate that is already live wins, so the slide does not move
    // without need.
    QTest::newRow("the live slide itself") << QStringList{u"0/5 0.9"_s, u"0/3 0.85"_s, u"0/4 0.84"_s} << 3 << 3;
    // From slide 3, slide 2 is one back and scores best, while slide 5 is two on and scores least,
    // yet 5 is chosen: direction comes first, then distance, and score does not override either.
    QTest::newRow("nearest after beats nearer before")
        << QStringList{u"0/2 0.9"_s, u"0/6 0.85"_s, u"0/5 0.84"_s} << 3 << 5;
    QTest::newRow("nearest before when none after") << QStringList{u"0/0 0.9"_s, u"0/2 0.85"_s} << 3 << 2;
    QTest::newRow("equal distance: higher score") << QStringList{u"0/5 0.84"_s, u"0/5 0.88"_s} << 3 << 5;
    // Cue 1 has the live slide's number and the higher score, but a slide number means something
    // only within its own cue.
    QTest::newRow("other cues ignored") << QStringList{u"1/3 0.95"_s, u"0/7 0.9"_s} << 3 << 7;
    QTest::newRow("no candidate of the cue: best") << QStringList{u"1/3 0.95"_s} << 3 << 9;
    // Without a live slide there is nothing to be near to, so the best match stands even though
    // slide 3 is a candidate.
    QTest::newRow("nothing live in the cue: best") << QStringList{u"0/3 0.9"_s} << -1 << 9;
}

void FollowTest::nearestToLive()
{
    QFETCH(QStringList, candidates);
    QFETCH(int, liveSlide);
    QFETCH(int, chosen);
    QList<LyricMatch> list;
    // "0/5 0.9" is cut at the slash into cue 0 and "5 0.9", and at the space into slide 5 and
    // score 0.9.
    for (const QString& c : candidates)
        list.append({c.section(u'/', 0, 0).toInt(), c.section(u'/', 1).section(u' ', 0, 0).toInt(),
                     c.section(u' ', 1).toDouble()});
    // Slide 9 appears in none of the candidate lists, so a result of 9 can only mean that the best
    // match was returned unchanged.
    const LyricMatch best{0, 9, 0.9};
    const LyricMatch result = nearestToLiveSlide(best, list, 0, liveSlide);
    QCOMPARE(result.cueIndex, 0);
    QCOMPARE(result.slideIndex, chosen);
    // Another cue's best is never refined.
    QCOMPARE(nearestToLiveSlide(LyricMatch{1, 2, 0.7}, list, 0, liveSlide), (LyricMatch{1, 2, 0.7}));
}

// Runs on a core application without a GUI, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(FollowTest)
#include "tst_follow.moc"
