// The follow modes on a real engine: the mode restored from the settings at construction,
// setFollowMode and the hold toggle with what they write, log and emit, the gate for every
// mode and action, and the pending suggestion taken or dismissed by the operator.
#include "detection/DetectionController.h"
#include "detection/DetectionControllerProbe.h"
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

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

using Probe = DetectionControllerProbe;

// The name and the time are two separate keys, so a stored mode can be found with no time beside
// it; the "time missing" row depends on that.
const auto kModeKey = u"detection/followMode"_s;
const auto kModeAtKey = u"detection/followModeAt"_s;

// Reads the whole file from disk on each call, so it sees what has been written up to that moment.
// A file that can't be opened counts as an empty log, which lets a test take its starting size
// before the first line is ever written.
QStringList detectionLog()
{
    QFile file(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(u"detection.log"_s));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    // section() with start 1 drops the text up to the first double space and keeps the rest, later
    // double spaces included: "<stamp>  follow mode -> HOLD" becomes "follow mode -> HOLD".
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        lines.append(line.section(u"  "_s, 1)); // without the time stamp
    return lines;
}

// Takes a line count noted earlier with detectionLog().size() and returns what was added after it.
// This holds as long as the log only grows during a test; with nothing added, the list is empty.
QStringList logSince(qsizetype from)
{
    return detectionLog().mid(from);
}

// Describes a cue already in the running order, which is why only its id is given. The fields for
// a cue to append and for a library song keep their defaults; takeSuggestion() fills those by
// hand.
DetectionSuggestion suggestionFor(const Cue& cue, int slide, const QString& detail = u"80%"_s)
{
    DetectionSuggestion s;
    s.title = cue.title;
    s.detail = detail;
    s.cueId = cue.id;
    s.slideIndex = slide;
    return s;
}

} // namespace

// Qt Test runs each private slot as a test, feeds it the rows of the slot with the same name plus
// "_data", and puts init() and cleanup() around every row. makeController() is kept out of the
// slots so that it isn't run as a test.
class FollowModesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void restoresSavedMode_data();
    void restoresSavedMode();
    void sameModeWritesNothing();
    void suggestToHoldOrder();
    void gate_data();
    void gate();
    void suggestionOfferedOncePerTitle();
    void takeSuggestion_data();
    void takeSuggestion();

private:
    std::unique_ptr<DetectionController> makeController();

    // Rebuilt for each row by init(). The controllers receive it as a raw pointer, so it has to
    // outlive them.
    std::unique_ptr<KelvaneEngine> engine;
};

void FollowModesTest::initTestCase()
{
    // A default-constructed QSettings and AppDataLocation both depend on the application's names,
    // so this comes once, before any test opens the settings or the log.
    enginetest::useApplicationNames();
}

void FollowModesTest::init()
{
    enginetest::resetLibrary();
    // Stored before the engine or a controller exists, so whatever reads the setting during
    // construction already finds it off.
    QSettings().setValue(u"detection/verseSuggestions"_s, false);
    engine = std::make_unique<KelvaneEngine>();
    // Two cues at indexes 0 and 1, with nothing live yet. Tests rely on this: a cue added later
    // lands at index 2, and the second one carries the title "Cue 1".
    engine->appendCue(enginetest::namedCue(0, 3));
    engine->appendCue(enginetest::namedCue(1, 4));
}

void FollowModesTest::cleanup()
{
    // Each test holds its controller in a local variable, so it is destroyed before this runs,
    // even when a failed check returns early.
    engine.reset();
}

// Called by the tests themselves and not by init(), because the saved mode is read during
// construction and restoresSavedMode() must write the settings first.
std::unique_ptr<DetectionController> FollowModesTest::makeController()
{
    DetectionController::Seams seams = test::modelFreeSeams();
    return std::make_unique<DetectionController>(engine.get(), seams);
}

// Each row: the saved name and its age in seconds (or no time at all), the mode the new
// controller starts in, and where toggleHold then takes it.
void FollowModesTest::restoresSavedMode_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("savedAt"); // seconds before now; a null QVariant: key missing
    QTest::addColumn<bool>("absolute");    // savedAt is the stored value itself
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("afterToggle");

    using D = DetectionController;
    // A controller restored into hold knows no earlier active mode, so the toggle leaves hold for
    // follow.
    QTest::newRow("hold 100 s ago, toggles to follow") << u"hold"_s << QVariant(100) << false << int(D::Hold) << int(D::Follow);
    // This row and the next enclose the age limit: 5 h (18000 s) still restores suggest, while 7 h
    // (25200 s) falls back to follow.
    QTest::newRow("suggest 5 h ago") << u"suggest"_s << QVariant(5 * 3600) << false << int(D::Suggest) << int(D::Hold);
    QTest::newRow("suggest 7 h ago") << u"suggest"_s << QVariant(7 * 3600) << false << int(D::Follow) << int(D::Hold);
    QTest::newRow("follow 100 s ago") << u"follow"_s << QVariant(100) << false << int(D::Follow) << int(D::Hold);
    QTest::newRow("time missing") << u"hold"_s << QVariant() << false << int(D::Follow) << int(D::Hold);
    // The absolute flag matters here: without it, 0 would mean "zero seconds ago", a fresh time,
    // instead of a stored value of 0.
    QTest::newRow("time zero") << u"suggest"_s << QVariant(0) << true << int(D::Follow) << int(D::Hold);
    // A negative age puts the stored time ahead of the clock: now - (-600) is ten minutes from
    // now. Such a time is not accepted as recent.
    QTest::newRow("time in the future") << u"hold"_s << QVariant(-600) << false << int(D::Follow) << int(D::Hold);
    // Names are matched with their case, so a recent time does not help "SUGGEST"; it ends in
    // follow like any unknown name.
    QTest::newRow("name in capitals") << u"SUGGEST"_s << QVariant(100) << false << int(D::Follow) << int(D::Hold);
    QTest::newRow("unknown name") << u"pause"_s << QVariant(100) << false << int(D::Follow) << int(D::Hold);
}

void FollowModesTest::restoresSavedMode()
{
    QFETCH(QString, name);
    QFETCH(QVariant, savedAt);
    QFETCH(bool, absolute);
    QFETCH(int, mode);
    QFETCH(int, afterToggle);

    QSettings().setValue(kModeKey, name);
    if (savedAt.isValid()) {
        const qint64 at = absolute ? savedAt.toLongLong() : QDateTime::currentSecsSinceEpoch() - savedAt.toLongLong();
        QSettings().setValue(kModeAtKey, at);
    }
    // Read back from the settings instead of reusing the number written, so that the row without a
    // time compares an invalid QVariant with another one.
    const QVariant storedAt = QSettings().value(kModeAtKey);
    const qsizetype logged = detectionLog().size();

    auto controller = makeController();
    QCOMPARE(controller->followMode, mode);
    // Restoring writes, logs and emits nothing.
    QCOMPARE(QSettings().value(kModeKey).toString(), name);
    QCOMPARE(QSettings().value(kModeAtKey), storedAt);
    // Looks only for lines about the follow mode, so other lines logged during construction do not
    // fail the test.
    QVERIFY2(!logSince(logged).join(u'|').contains(u"follow mode"_s), qPrintable(logSince(logged).join(u'|')));

    QSignalSpy changed(controller.get(), &DetectionController::followModeChanged);
    controller->toggleHold();
    QCOMPARE(controller->followMode, afterToggle);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), afterToggle);
}

void FollowModesTest::sameModeWritesNothing()
{
    // With the mode already equal to the one asked for, setFollowMode() must stay silent and yet
    // bring the last active mode up to date.
    auto controller = makeController();
    // The shell may write the public member directly; the last active mode then lags.
    controller->followMode = DetectionController::Suggest;
    QCOMPARE(Probe::lastActiveMode(*controller), int(DetectionController::Follow));
    // With both keys gone, any write by setFollowMode() shows up as a key that exists again, even
    // if it stored the same value.
    QSettings().remove(kModeKey);
    QSettings().remove(kModeAtKey);
    const qsizetype logged = detectionLog().size();
    QSignalSpy changed(controller.get(), &DetectionController::followModeChanged);
    QSignalSpy suggested(controller.get(), &DetectionController::suggested);

    controller->setFollowMode(DetectionController::Suggest);
    QVERIFY(!QSettings().contains(kModeKey));
    QVERIFY(!QSettings().contains(kModeAtKey));
    QCOMPARE(logSince(logged), QStringList());
    QCOMPARE(changed.size(), 0);
    QCOMPARE(suggested.size(), 0);
    // Without this update the toggle pair below would come back to follow, the mode remembered
    // from construction.
    QCOMPARE(Probe::lastActiveMode(*controller), int(DetectionController::Suggest));

    // Hold and back returns to the mode just confirmed, each change saved with its time.
    controller->toggleHold();
    QCOMPARE(QSettings().value(kModeKey).toString(), u"hold"_s);
    controller->toggleHold();
    QCOMPARE(controller->followMode, int(DetectionController::Suggest));
    QCOMPARE(QSettings().value(kModeKey).toString(), u"suggest"_s);
    // The clock may move on between the write and this check, so two seconds of difference are
    // allowed.
    QVERIFY(qAbs(QSettings().value(kModeAtKey).toLongLong() - QDateTime::currentSecsSinceEpoch()) <= 2);
    QCOMPARE(logSince(logged), (QStringList{u"follow mode -> HOLD"_s, u"follow mode -> SUGGEST"_s}));
    QCOMPARE(changed.size(), 2);
}

// Leaving suggest for hold with a suggestion pending: the banner is cleared first, then
// the change is logged, then announced.
void FollowModesTest::suggestToHoldOrder()
{
    auto controller = makeController();
    controller->setFollowMode(DetectionController::Suggest);
    // A false result tells the caller not to act; the suggestion has become the pending one
    // instead.
    QVERIFY(!Probe::actOrSuggest(*controller, ActionCueTake, suggestionFor(engine->runningOrder.at(1), 2)));
    QCOMPARE(Probe::pending(*controller).title, u"Cue 1"_s);

    // Both signals append to this one list, which records their order. Each entry also holds the
    // log as it stood during the emission, so it shows whether the line was already on disk by
    // then.
    QStringList events;
    const qsizetype logged = detectionLog().size();
    connect(controller.get(), &DetectionController::suggested, this, [&](const QString& title, const QString& detail) {
        events << u"suggested(%1,%2) log=%3"_s.arg(title, detail, logSince(logged).join(u'|'));
    });
    connect(controller.get(), &DetectionController::followModeChanged, this, [&](int mode) {
        events << u"followModeChanged(%1) log=%2"_s.arg(mode).arg(logSince(logged).join(u'|'));
    });
    controller->setFollowMode(DetectionController::Hold);
    // The clearing signal still saw an empty log, and the mode signal saw the HOLD line. The 2 is
    // the value of Hold.
    QCOMPARE(events, (QStringList{u"suggested(,) log="_s, u"followModeChanged(2) log=follow mode -> HOLD"_s}));
    QCOMPARE(Probe::pending(*controller).title, QString());
    QCOMPARE(QSettings().value(kModeKey).toString(), u"hold"_s);

    // Outside suggest nothing is ever pending.
    QVERIFY(!Probe::actOrSuggest(*controller, ActionCueTake, suggestionFor(engine->runningOrder.at(1), 2)));
    QCOMPARE(Probe::pending(*controller).title, QString());
}

// Each row: a mode and an action; whether the gate lets the caller act, and whether the
// suggestion it was given becomes the pending one.
void FollowModesTest::gate_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("acts");
    QTest::addColumn<bool>("offered");

    // Four modes by four actions give 16 rows. Mode 7 is no enumerator and stands for a value
    // written by mistake or unknown to this code.
    const struct {
        const char* name;
        int mode;
    } modes[] = {{"follow", DetectionController::Follow},
                 {"suggest", DetectionController::Suggest},
                 {"hold", DetectionController::Hold},
                 {"mode 7", 7}};
    const struct {
        const char* name;
        int action;
    } actions[] = {{"cue take", ActionCueTake},
                   {"slide move", ActionSlideMove},
                   {"scripture", ActionScripture},
                   {"verse step", ActionVerseStep}};
    for (const auto& m : modes) {
        for (const auto& a : actions) {
            // Only the two actions that bring something new live can be offered. In suggest, a
            // slide move or verse step is refused and leaves nothing pending: acts and offered are
            // both false.
            const bool take = a.action == ActionCueTake || a.action == ActionScripture;
            // Written as "neither suggest nor hold", so mode 7 lets the caller act just as follow
            // does.
            const bool acts = m.mode != DetectionController::Suggest && m.mode != DetectionController::Hold;
            const bool offered = m.mode == DetectionController::Suggest && take;
            QTest::addRow("%s, %s", m.name, a.name) << m.mode << a.action << acts << offered;
        }
    }
}

void FollowModesTest::gate()
{
    QFETCH(int, mode);
    QFETCH(int, action);
    QFETCH(bool, acts);
    QFETCH(bool, offered);

    auto controller = makeController();
    // The mode is set before the spy and the log count, so that its own signals and log line don't
    // enter the numbers checked below.
    controller->setFollowMode(mode);
    QSignalSpy suggested(controller.get(), &DetectionController::suggested);
    const qsizetype logged = detectionLog().size();
    const auto kind = DetectionAction(action);

    // followPermits() only answers the question; the spy must still be empty after it.
    // actOrSuggest() gives the same answer but may also store, log and announce the suggestion.
    QCOMPARE(Probe::followPermits(*controller, kind), acts);
    QCOMPARE(suggested.size(), 0);

    const DetectionSuggestion s = suggestionFor(engine->runningOrder.at(1), 3, u"73%"_s);
    QCOMPARE(Probe::actOrSuggest(*controller, kind, s), acts);
    QCOMPARE(Probe::pending(*controller).title, offered ? s.title : QString());
    // 0 is the slide of an empty suggestion, which is why the offered one uses 3: the two results
    // can't be confused.
    QCOMPARE(Probe::pending(*controller).slideIndex, offered ? 3 : 0);
    QCOMPARE(suggested.size(), offered ? 1 : 0);
    QCOMPARE(logSince(logged), offered ? QStringList{u"SUGGEST (not taken live): Cue 1 — 73%"_s} : QStringList());
    QCOMPARE(engine->liveCueIndex, -1); // the gate itself never moves the engine
}

void FollowModesTest::suggestionOfferedOncePerTitle()
{
    auto controller = makeController();
    controller->setFollowMode(DetectionController::Suggest);
    QSignalSpy suggested(controller.get(), &DetectionController::suggested);
    const Cue first = engine->runningOrder.at(0);
    const Cue second = engine->runningOrder.at(1);

    // The first call is offered. The second has the same title, so its other action, slide and
    // detail change nothing, and the third has no title at all. That leaves one signal and slide 1
    // still pending.
    Probe::actOrSuggest(*controller, ActionCueTake, suggestionFor(first, 1));
    Probe::actOrSuggest(*controller, ActionScripture, suggestionFor(first, 2, u"99%"_s));
    Probe::actOrSuggest(*controller, ActionCueTake, DetectionSuggestion{});
    QCOMPARE(suggested.size(), 1);
    QCOMPARE(Probe::pending(*controller).slideIndex, 1);

    // A newer title replaces the pending one without taking it.
    Probe::actOrSuggest(*controller, ActionCueTake, suggestionFor(second, 3));
    QCOMPARE(suggested.size(), 2);
    QCOMPARE(suggested.at(1), (QVariantList{u"Cue 1"_s, u"80%"_s}));
    QCOMPARE(Probe::pending(*controller).cueId, second.id);
    QCOMPARE(engine->liveCueIndex, -1);

    controller->dismissSuggestion();
    QCOMPARE(suggested.size(), 3);
    QCOMPARE(suggested.at(2), (QVariantList{QString(), QString()}));
    // With nothing pending any more, a second dismissal emits nothing; the count stays at 3.
    controller->dismissSuggestion();
    QCOMPARE(suggested.size(), 3);
    // Dismissed, the same title may be offered again.
    Probe::actOrSuggest(*controller, ActionCueTake, suggestionFor(second, 3));
    QCOMPARE(suggested.size(), 4);
}

// Each row: what is pending (nothing, a running-order cue, a cue removed since, a cue to
// append, a library song to add) and where the engine is live afterwards.
void FollowModesTest::takeSuggestion_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("liveCue");
    QTest::addColumn<int>("liveSlide");
    QTest::addColumn<bool>("takenLine");

    QTest::newRow("nothing pending") << u"none"_s << -1 << 0 << false;
    QTest::newRow("cue of the running order") << u"cue"_s << 1 << 2 << true;
    // The suggestion is still cleared, but with its cue gone nothing goes live and no "taken" line
    // is logged.
    QTest::newRow("cue removed since") << u"removed"_s << -1 << 0 << false;
    // The new cue follows the two from init(), hence index 2; the slide is the one named by the
    // suggestion.
    QTest::newRow("cue appended first") << u"append"_s << 2 << 1 << true;
    QTest::newRow("library song added first") << u"library"_s << 2 << 1 << true;
}

void FollowModesTest::takeSuggestion()
{
    QFETCH(QString, kind);
    QFETCH(int, liveCue);
    QFETCH(int, liveSlide);
    QFETCH(bool, takenLine);

    Song song;
    song.title = u"Library Song"_s;
    for (const QString& label : {u"Verse 1"_s, u"Chorus"_s}) {
        SongSection section;
        section.label = label;
        section.lines = {label + u" line"_s};
        song.sections.append(section);
    }
    // Added in every row, though only the library row refers to it, by its id. Its two sections
    // give slide index 1 something to point at.
    engine->songs.append(song);

    auto controller = makeController();
    controller->setFollowMode(DetectionController::Suggest);
    // The three ways to name a target: an id in the running order, a whole cue with appendCue set,
    // or the id of a library song. For "none" it stays empty and is never offered.
    DetectionSuggestion s;
    if (kind == u"cue"_s || kind == u"removed"_s) {
        s = suggestionFor(engine->runningOrder.at(1), 2);
    } else if (kind == u"append"_s) {
        s.cue = enginetest::namedCue(7, 3);
        s.title = s.cue.title;
        s.appendCue = true;
        s.slideIndex = 1;
    } else if (kind == u"library"_s) {
        s.title = song.title;
        s.librarySongId = song.id;
        s.slideIndex = 1;
    }
    if (kind != u"none"_s)
        QVERIFY(!Probe::actOrSuggest(*controller, ActionCueTake, s));
    // Removed after the offer and before the taking, so the pending suggestion holds an id that no
    // longer leads to a cue.
    if (kind == u"removed"_s)
        engine->removeCue(s.cueId);

    // The spies start after the offer, so the one signal expected below is the clearing of the
    // banner and not the offer itself.
    QSignalSpy suggested(controller.get(), &DetectionController::suggested);
    QSignalSpy jumped(controller.get(), &DetectionController::jumped);
    const qsizetype logged = detectionLog().size();
    controller->takeSuggestion();

    QCOMPARE(suggested.size(), kind == u"none"_s ? 0 : 1);
    if (!suggested.isEmpty())
        QCOMPARE(suggested.at(0), (QVariantList{QString(), QString()}));
    QCOMPARE(Probe::pending(*controller).title, QString());
    QCOMPARE(engine->liveCueIndex, liveCue);
    QCOMPARE(engine->liveSlideIndex, liveSlide);
    // For the appended cue and the library song, an index of 2 alone would not show what was added
    // there; the title does.
    if (liveCue >= 0 && kind != u"cue"_s)
        QCOMPARE(engine->runningOrder.at(liveCue).title, s.title);
    QCOMPARE(logSince(logged), takenLine ? QStringList{u"SUGGEST taken by the operator: "_s + s.title} : QStringList());
    // The move is the operator's: detection reports no jump.
    QCOMPARE(jumped.size(), 0);
}

QTEST_GUILESS_MAIN(FollowModesTest)
#include "tst_followmodes.moc"
