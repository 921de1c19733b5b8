// Spoken verse navigation: the phrase classifier as tables, and the step through the whole
// pipeline on a real engine with the step's monotonic clock under the test's control.
#include "detection/DetectionController.h"
#include "detection/DetectionControllerProbe.h"
#include "detection/ModelFreeSeams.h"
#include "detection/ScriptedTranscriber.h"
#include "detection/scripture/VerseNavIntent.h"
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

// One heard line: its source, words, when it arrives on the step's monotonic clock, and
// where the controller's own date-time clock stands then.
struct Line {
    // Decides in steps() which entry point takes the line: SourceSpeech goes to ingestSpeech(),
    // anything else to ingest().
    int source = SourceMixed;
    QString text;
    // An offset in milliseconds, added to kTickBase before the controller sees it.
    qint64 tickMs = 0;
    // An offset from kBase, kept apart from tickMs so that a row can move one clock without the
    // other.
    qint64 wallMs = 0;
};
using Lines = QList<Line>;

// Alternating sources keeps a repeated request clear of the near-repeat check.
Line mixed(const QString& text, qint64 tickMs = 0, qint64 wallMs = -1)
{
    // A wallMs left at its default of -1 takes the value of tickMs, so a plain line moves both
    // clocks by the same amount.
    return {SourceMixed, text, tickMs, wallMs < 0 ? tickMs : wallMs};
}
Line speech(const QString& text, qint64 tickMs = 0, qint64 wallMs = -1)
{
    return {SourceSpeech, text, tickMs, wallMs < 0 ? tickMs : wallMs};
}

// State put in place before the first line is heard. The defaults are the case in which a step is
// allowed: setting on, Follow mode, first slide of the first passage live. A row spells out only
// what it changes.
struct Setup {
    bool enabled = true;
    int mode = DetectionController::Follow;
    // An index into runningOrder(). A negative value makes steps() skip goLive(), so nothing is
    // live.
    int liveCue = 0;
    // Counts the slides that play, not the stored ones, which matters for the third cue with its
    // disabled slide.
    int liveSlide = 0;
};

// A fixed moment in UTC, so the date-time clock depends neither on the machine's zone nor on the
// day the test runs.
const QDateTime kBase = QDateTime(QDate(2026, 3, 1), QTime(10, 30), QTimeZone::utc());
// Far from zero, so nothing depends on the monotonic clock's origin.
constexpr qint64 kTickBase = 987654321;

Slide verseSlide(const QString& text, bool disabled = false)
{
    Slide slide;
    slide.kind = SlideKind::Scripture;
    slide.verses = {text};
    slide.disabled = disabled;
    return slide;
}

// 0: a passage of three verses; 1: a song; 2: a passage of four stored slides, the second
// disabled, so it plays three. No slide shares a word with a navigation phrase.
QList<Cue> runningOrder()
{
    Cue passage;
    passage.title = u"Romans 8:28-30"_s;
    passage.kind = CueKind::Scripture;
    passage.slides = {verseSlide(u"All things work together for good"_s),
                      verseSlide(u"Whom he foreknew he also predestined"_s),
                      verseSlide(u"Whom he called he also justified"_s)};

    Cue song = enginetest::namedCue(1, 2, CueKind::Song);
    song.title = u"Evening Hymn"_s;

    Cue trimmed;
    trimmed.title = u"Psalm 23:1-4"_s;
    trimmed.kind = CueKind::Scripture;
    trimmed.slides = {verseSlide(u"The Lord is my shepherd"_s), verseSlide(u"Kept aside"_s, true),
                      verseSlide(u"He maketh me to lie down"_s), verseSlide(u"He restoreth my soul"_s)};
    // The order is part of the test data: the rows name cues by index in Setup::liveCue and in the
    // expected "cue/slide" text, so a new cue belongs at the end.
    return {passage, song, trimmed};
}

// Returns the verse-nav entries of the whole log file, oldest first, including those left by
// earlier rows. Callers compare against a count taken beforehand.
QStringList verseNavLog()
{
    QFile file(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(u"detection.log"_s));
    // A log that does not exist yet counts as empty, which lets the first row take its starting
    // count before anything has been written.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        // Whatever stands before the marker on the line is cut off, so the expected strings need
        // not know about any prefix.
        const qsizetype at = line.indexOf(u"verse-nav:"_s);
        if (at >= 0)
            lines.append(line.mid(at));
    }
    return lines;
}

} // namespace

// QTest carries column values as QVariant, which needs these types known to the meta-type system.
// The macro has to stand outside any namespace. Lines needs no declaration of its own, since Qt
// handles a QList of a known type.
Q_DECLARE_METATYPE(Line)
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(ryx::VerseNavIntent)

class VerseNavTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before everything else, init() and cleanup() around each data row,
    // and a slot ending in _data to fill the table for the slot of the same name.
    void initTestCase();
    void init();
    void cleanup();
    void normalize_data();
    void normalize();
    void intent_data();
    void intent();
    void phraseLists();
    void steps_data();
    void steps();

private:
    // Declared before the controller, which is given a raw pointer to it, so that default
    // destruction also takes the controller down first.
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<DetectionController> controller;
    // Read by the clock lambdas installed in steps() at the time of the call, so assigning here is
    // what moves time forward.
    qint64 tickMs = 0;
    qint64 wallMs = 0;
};

// QSettings() and AppDataLocation both resolve through the application's names, so this has to
// come before the first use of either.
void VerseNavTest::initTestCase()
{
    enginetest::useApplicationNames();
}

// Builds a new engine for each row, so a step made in one row cannot shift the live position in
// the next.
void VerseNavTest::init()
{
    enginetest::resetLibrary();
    QSettings().setValue(u"detection/verseSuggestions"_s, false);
    engine = std::make_unique<KelvaneEngine>();
    for (const Cue& cue : runningOrder())
        engine->appendCue(cue);
}

void VerseNavTest::cleanup()
{
    // The controller goes first because it was constructed with a pointer to the engine.
    controller.reset();
    engine.reset();
}

void VerseNavTest::normalize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized");

    QTest::newRow("case, punctuation, runs of space")
        << u"  The NEXT-verse,\tsays!  "_s << u"the next verse says"_s;
    QTest::newRow("typographic apostrophe") << u"Let\u2019s continue"_s << u"let's continue"_s;
    QTest::newRow("lets written let's") << u"lets continue"_s << u"let's continue"_s;
    // Together with the rows on either side, this pins a plain text replacement of "lets" followed
    // by a space, with no check for a word start: "outlets near" changes, while "outlets" at the
    // end has no space after it and stays.
    QTest::newRow("lets inside a word") << u"outlets near"_s << u"outlet's near"_s;
    QTest::newRow("lets at the very end stays") << u"outlets"_s << u"outlets"_s;
    QTest::newRow("digits and accents kept") << u"Verse 16: Élan"_s << u"verse 16 élan"_s;
    // U+20000 takes two UTF-16 units, and neither half is a letter by itself. Classifying one
    // QChar at a time would lose the character.
    QTest::newRow("a letter beyond the basic plane is a letter") << u"read \U00020000 on"_s << u"read \U00020000 on"_s;
    // Separators at the ends leave no space behind, so text without letters or digits comes out
    // empty.
    QTest::newRow("punctuation only") << u"?!. \u2014 ,"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void VerseNavTest::normalize()
{
    QFETCH(QString, text);
    QFETCH(QString, normalized);
    QCOMPARE(normalizeVerseNavText(text), normalized);
}

void VerseNavTest::intent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<VerseNavIntent>("intent");

    const auto next = VerseNavIntent::Next;
    const auto previous = VerseNavIntent::Previous;
    const auto none = VerseNavIntent::None;
    QTest::newRow("the next verse says") << u"The next verse says"_s << next;
    QTest::newRow("upper case") << u"NEXT VERSE"_s << next;
    QTest::newRow("hyphen and exclamation") << u"Next-verse!"_s << next;
    QTest::newRow("typographic apostrophe") << u"Let\u2019s continue"_s << next;
    QTest::newRow("lets without apostrophe") << u"lets continue"_s << next;
    QTest::newRow("let us continue") << u"let us continue"_s << next;
    QTest::newRow("this verse says") << u"This verse says"_s << none;
    QTest::newRow("that same verse") << u"that same verse"_s << none;
    // Holds both "same verse" and "read on". The same-verse list has to win, or reading on within
    // a verse would move the slide.
    QTest::newRow("same verse beats next") << u"in the same verse we read on"_s << none;
    // Holds a phrase from both directions, so the previous list has to be tried before the next
    // list.
    QTest::newRow("previous beats next") << u"go back one verse, not the next verse"_s << previous;
    QTest::newRow("previous verses") << u"The previous verses"_s << previous;
    QTest::newRow("the verse before that") << u"the verse before that"_s << previous;
    QTest::newRow("the verse after that") << u"the verse after that"_s << next;
    // Matching is by substring: "spread on" contains "read on" and counts as a request.
    QTest::newRow("inside a longer word") << u"spread on the altar"_s << next;
    QTest::newRow("verse alone") << u"verse sixteen"_s << none;
    // The full stop turns into a space before matching, so a phrase may run across a sentence
    // break.
    QTest::newRow("words split across a break") << u"next. Verse"_s << next;
    QTest::newRow("no phrase") << u"thank you all for coming"_s << none;
    QTest::newRow("punctuation only") << u"... !? --"_s << none;
    QTest::newRow("empty") << QString() << none;
}

void VerseNavTest::intent()
{
    QFETCH(QString, text);
    QFETCH(VerseNavIntent, intent);
    QCOMPARE(verseNavIntent(text), intent);
}

// Every phrase, as the lists hold it, gives its list's intent, and the lists stay what they
// are from call to call.
void VerseNavTest::phraseLists()
{
    // The sizes are fixed on purpose: adding or removing a phrase means changing the number here
    // as well.
    QCOMPARE(nextVersePhrases().size(), 15);
    QCOMPARE(previousVersePhrases().size(), 7);
    QCOMPARE(sameVersePhrases().size(), 7);
    // Equal addresses show that the accessor hands out one lasting list, not a new one per call.
    // The pointers gathered below rely on that.
    QCOMPARE(&nextVersePhrases(), &nextVersePhrases());
    const QList<QPair<const QStringList*, VerseNavIntent>> lists{{&nextVersePhrases(), VerseNavIntent::Next},
                                                                {&previousVersePhrases(), VerseNavIntent::Previous},
                                                                {&sameVersePhrases(), VerseNavIntent::None}};
    for (const auto& [phrases, intent] : lists) {
        for (const QString& phrase : *phrases) {
            // Heard text is normalized before it is searched, so a phrase holding capitals,
            // punctuation or "lets " could never match.
            QCOMPARE(normalizeVerseNavText(phrase), phrase);
            // Also catches clashes between lists: a next phrase that contained a same-verse phrase
            // would come back as None.
            QVERIFY2(verseNavIntent(phrase) == intent, qPrintable(phrase));
            QVERIFY2(verseNavIntent(u"and now "_s + phrase.toUpper() + u" please"_s) == intent, qPrintable(phrase));
        }
    }
}

// Each row: the set-up, the lines; then where the engine is live ("cue/slide") and the
// verse-nav lines of the detection log in order. No row may emit decision or jumped.
void VerseNavTest::steps_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<QString>("live");
    QTest::addColumn<QStringList>("logged");

    // The two-argument form of arg() fills both places in one pass, so a percent sign in the heard
    // text is not taken for a place marker.
    const auto stepped = [](const QString& direction, const QString& heard) {
        return u"verse-nav: %1 from \"%2\""_s.arg(direction, heard);
    };
    const QString cooldown = u"verse-nav: suppressed \u2014 within cooldown"_s;
    const QString atEnd = u"verse-nav: at the end of the passage \u2014 not moving"_s;

    // An empty log list is part of the expectation here and in the rows down to "same verse":
    // these requests are dropped silently, unlike those stopped by the cooldown or the end of the
    // passage.
    QTest::newRow("setting off") << Setup{false} << Lines{mixed(u"the next verse says"_s)} << u"0/0"_s
                                 << QStringList();
    QTest::newRow("suggest mode") << Setup{true, DetectionController::Suggest}
                                  << Lines{mixed(u"the next verse says"_s)} << u"0/0"_s << QStringList();
    QTest::newRow("hold mode") << Setup{true, DetectionController::Hold} << Lines{mixed(u"the next verse says"_s)}
                               << u"0/0"_s << QStringList();
    QTest::newRow("a song live") << Setup{true, DetectionController::Follow, 1, 0}
                                 << Lines{mixed(u"the next verse says"_s)} << u"1/0"_s << QStringList();
    // The expected "-1/0" is the engine's position before anything has gone live.
    QTest::newRow("nothing live") << Setup{true, DetectionController::Follow, -1, 0}
                                  << Lines{mixed(u"the next verse says"_s)} << u"-1/0"_s << QStringList();
    QTest::newRow("no request") << Setup{} << Lines{mixed(u"thank you all for coming"_s)} << u"0/0"_s
                                << QStringList();
    QTest::newRow("same verse") << Setup{} << Lines{mixed(u"in that same verse we read on"_s)} << u"0/0"_s
                                << QStringList();

    QTest::newRow("next") << Setup{} << Lines{mixed(u"the next verse says"_s)} << u"0/1"_s
                          << QStringList{stepped(u"next"_s, u"the next verse says"_s)};
    QTest::newRow("previous") << Setup{true, DetectionController::Follow, 0, 2}
                              << Lines{mixed(u"go back one verse"_s)} << u"0/1"_s
                              << QStringList{stepped(u"previous"_s, u"go back one verse"_s)};
    // The phrase is matched in normalized form, but the log quotes the words as heard, curly
    // apostrophe included.
    QTest::newRow("typographic apostrophe through the pipeline")
        << Setup{} << Lines{mixed(u"Let\u2019s continue"_s)} << u"0/1"_s
        << QStringList{stepped(u"next"_s, u"Let\u2019s continue"_s)};

    // Being stopped at the end must not start the cooldown: the request at 1000 ms still steps,
    // from slide 2 to 1.
    QTest::newRow("next on the last slide, previous a second later")
        << Setup{true, DetectionController::Follow, 0, 2}
        << Lines{mixed(u"the next verse says"_s), speech(u"go back one verse"_s, 1000)} << u"0/1"_s
        << QStringList{atEnd, stepped(u"previous"_s, u"go back one verse"_s)};
    QTest::newRow("previous on the first slide") << Setup{} << Lines{mixed(u"the previous verse"_s)} << u"0/0"_s
                                                 << QStringList{atEnd};
    // The third cue stores four slides and plays three, so index 2 is already the last. Measured
    // against the stored count, the step would wrongly be allowed.
    QTest::newRow("the end is the played count, not the stored one")
        << Setup{true, DetectionController::Follow, 2, 2} << Lines{mixed(u"the next verse says"_s)} << u"2/2"_s
        << QStringList{atEnd};
    // Index 1 is the second slide that plays, "He maketh me to lie down", which is stored third,
    // behind the disabled one.
    QTest::newRow("a disabled slide is stepped over")
        << Setup{true, DetectionController::Follow, 2, 0} << Lines{mixed(u"the next verse says"_s)} << u"2/1"_s
        << QStringList{stepped(u"next"_s, u"the next verse says"_s)};

    // Fixes the edge of the cooldown: 3999 ms is inside, 4000 ms is outside. It also shows that
    // the suppressed request does not restart the wait, since the third line comes just 1 ms after
    // it.
    QTest::newRow("3999 ms suppressed, 4000 ms after the first step steps")
        << Setup{}
        << Lines{mixed(u"the next verse says"_s), speech(u"let us continue"_s, 3999), mixed(u"read on"_s, 4000)}
        << u"0/2"_s
        << QStringList{stepped(u"next"_s, u"the next verse says"_s), cooldown, stepped(u"next"_s, u"read on"_s)};
    // The step at 0 reaches the last slide and the request at 3000 is suppressed. Had that
    // restarted the wait, 4100 would be only 1100 ms in and log the cooldown; instead it gets as
    // far as the end check.
    QTest::newRow("a refused step leaves the cooldown alone")
        << Setup{true, DetectionController::Follow, 0, 1}
        << Lines{mixed(u"the next verse says"_s), speech(u"read on"_s, 3000), mixed(u"let us continue"_s, 4100)}
        << u"0/2"_s << QStringList{stepped(u"next"_s, u"the next verse says"_s), cooldown, atEnd};
    QTest::newRow("wall clock an hour back does not block")
        << Setup{} << Lines{mixed(u"the next verse says"_s), speech(u"read on"_s, 4000, -3600000 + 4000)} << u"0/2"_s
        << QStringList{stepped(u"next"_s, u"the next verse says"_s), stepped(u"next"_s, u"read on"_s)};
    // The date-time clock has moved 3601000 ms but the monotonic one only 1000, which is under
    // 4000, so the request is suppressed.
    QTest::newRow("wall clock an hour on does not double")
        << Setup{} << Lines{mixed(u"the next verse says"_s), speech(u"read on"_s, 1000, 3600000 + 1000)} << u"0/1"_s
        << QStringList{stepped(u"next"_s, u"the next verse says"_s), cooldown};
}

void VerseNavTest::steps()
{
    QFETCH(Setup, setup);
    QFETCH(Lines, lines);
    QFETCH(QString, live);
    QFETCH(QStringList, logged);

    QSettings().setValue(u"detection/spokenVerseNav"_s, setup.enabled);
    DetectionController::Seams seams = test::modelFreeSeams();
    controller = std::make_unique<DetectionController>(engine.get(), seams);
    tickMs = 0;
    wallMs = 0;
    // Both clocks are replaced before start(), so the controller does not run on real time. They
    // capture this, and cleanup() destroys the controller while the test object is still alive.
    controller->clock = [this] { return kBase.addMSecs(wallMs); };
    Probe::setVerseNavClock(*controller, [this] { return kTickBase + tickMs; });
    controller->start();
    controller->setFollowMode(setup.mode);
    if (setup.liveCue >= 0)
        engine->goLive(setup.liveCue, setup.liveSlide);
    // The log file outlives a row, so only entries past this count belong to the lines fed below.
    const QStringList before = verseNavLog();

    // The spies are attached after the set-up, so signals caused by going live are not counted.
    QSignalSpy decisions(controller.get(), &DetectionController::decision);
    QSignalSpy jumps(controller.get(), &DetectionController::jumped);
    for (const Line& line : lines) {
        // Time has to be set before the line is handed over, because the controller reads its
        // clocks while taking it in.
        tickMs = line.tickMs;
        wallMs = line.wallMs;
        if (line.source == SourceSpeech)
            controller->ingestSpeech(line.text);
        else
            controller->ingest(line.text);
    }

    QCOMPARE(u"%1/%2"_s.arg(engine->liveCueIndex).arg(engine->liveSlideIndex), live);
    // Skipping the earlier entries by count relies on the log only growing while the row runs.
    QCOMPARE(verseNavLog().mid(before.size()), logged);
    QCOMPARE(decisions.size(), 0);
    QCOMPARE(jumps.size(), 0);
    // A navigation phrase must not leave a suggestion waiting for the operator either.
    QVERIFY(Probe::pending(*controller).title.isEmpty());
}

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(VerseNavTest)
#include "tst_versenav.moc"
