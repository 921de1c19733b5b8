// Bible references heard in speech, through the pipeline of a controller on a real engine
// and a small translation of its own: what each decision shows, logs to the diagnostics,
// suggests and takes live, for every follow mode, with and without "Scripture to Program",
// and the book and chapter a later bare verse is read against.
#include "detection/DetectionController.h"
#include "detection/DetectionControllerProbe.h"
#include "detection/ModelFreeSeams.h"
#include "detection/ScriptedTranscriber.h"
#include "engine/EngineTestSupport.h"

#include "detection/PowerStatus.h"
#include "engine/KelvaneEngine.h"
#include "scripture/slides/ScriptureSlide.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

using Probe = DetectionControllerProbe;
using D = DetectionController;

// Tests that depend on this setting write it before they build the controller.
const auto kProgramKey = u"detection/autoProgramBibleRegex"_s;

// The fixture translation "web": Romans 8 ends at verse 39 and lacks verse 30.
const QList<std::tuple<const char*, int, int, const char*>> kVerses{
    {"Romans", 8, 1, "There is therefore now no condemnation"},
    {"Romans", 8, 28, "And we know that all things work together for good"},
    {"Romans", 8, 29, "For whom he did foreknow"},
    {"Romans", 8, 39, "Nor height, nor depth"},
    {"Romans", 9, 1, "I say the truth in Christ"},
    {"John", 3, 1, "There was a man of the Pharisees"},
    {"John", 3, 16, "For God so loved the world"},
    {"1 John", 3, 16, "Hereby perceive we the love of God"},
};

// The expected text of a verse, taken from the same table the translation is written from. The
// book must match exactly, so "John" does not find "1 John"; a verse outside the table gives a
// null string.
QString verseOf(const QString& book, int chapter, int verse)
{
    for (const auto& [b, c, v, text] : kVerses) {
        if (QLatin1StringView(b) == book && c == chapter && v == verse)
            return QString::fromUtf8(text);
    }
    return {};
}

// The path is made from the organisation and application names, so initTestCase has to set them
// before anything here is written or read.
QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void writeTranslation()
{
    QJsonArray verses;
    for (const auto& [book, chapter, verse, text] : kVerses)
        verses.append(QJsonObject{{u"book_name"_s, QString::fromUtf8(book)}, {u"chapter"_s, chapter},
                                  {u"verse"_s, verse}, {u"text"_s, QString::fromUtf8(text)}});
    QVERIFY(QDir().mkpath(dataFolder() + u"/Bibles"_s));
    // The file is closed, and its buffer flushed, when this object goes out of scope, which is
    // before init creates the engine.
    QFile file(dataFolder() + u"/Bibles/web.json"_s);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{u"verses"_s, verses}}).toJson());
}

// The "reference:" lines of the diagnostics log, without their indent, each after the
// line it was heard on.
QStringList referenceOutcomes()
{
    QFile file(dataFolder() + u"/detection-diag.log"_s);
    // A log that cannot be opened reads as no outcomes, the same value the rows expect when
    // nothing was decided.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList outcomes;
    QString heard;
    // Walks the log in order, remembering the latest heard line and pairing each outcome with it.
    // The indent and "reference: " take 4 + 11 = 15 characters, so "    reference: Romans 8:28 ->
    // matched cue 1, LIVE" after "verse 28" becomes "verse 28 | Romans 8:28 -> matched cue 1,
    // LIVE". The indent is part of the test, so the same word inside a heard line is not taken for
    // an outcome.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.contains(u"  heard: "_s))
            heard = line.section(u"  heard: "_s, 1);
        else if (line.startsWith(u"    reference: "_s))
            outcomes.append(heard + u" | "_s + line.mid(15));
    }
    return outcomes;
}

// A scripture cue showing one reference.
Cue scriptureCue(const QString& reference)
{
    Cue cue;
    cue.title = reference;
    cue.kind = CueKind::Scripture;
    // The slide carries the reference as well as the title does, with the translation label "WEB"
    // that a cue built by the controller also gets.
    cue.slides = {makeScriptureSlide(reference, u"WEB"_s, {u"1. text"_s})};
    return cue;
}

// "-" stands for nothing live, so the tables can tell that apart from a live cue with an empty
// title.
QString liveTitle(const KelvaneEngine& engine)
{
    return engine.liveCue() ? engine.liveCue()->title : u"-"_s;
}

} // namespace

// Drives a real engine and controller with typed lines and reads back what came of them: signals,
// the diagnostics log, the running order and the pending suggestion. init writes a fresh
// translation and makes the engine; each test then fills the running order, writes its settings
// and only then makes the controller, after which ingest feeds it lines. decision takes one line
// per row and checks everything it leaves behind, while conversation feeds several lines to one
// controller to check what carries over between them. The last two tests cover taking a suggestion
// and what happens to a line after the reference stage.
class ScriptureRefsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void decision_data();
    void decision();
    void conversation_data();
    void conversation();
    void suggestionTakenAppendsTheCue();
    void referenceStageEndsTheLine();

private:
    void makeController();
    void buildOrder(const QStringList& references);

    // The controller is given a raw pointer to the engine, so the engine is declared first and
    // therefore destroyed last.
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<DetectionController> controller;
};

void ScriptureRefsTest::initTestCase()
{
    enginetest::useApplicationNames();
}

void ScriptureRefsTest::init()
{
    enginetest::resetLibrary();
    writeTranslation();
    // The outcomes are read from the diagnostics log, so without this setting the comparisons of
    // outcomes would have nothing to read.
    QSettings().setValue(u"detection/diagnostics"_s, true);
    QSettings().setValue(u"detection/verseSuggestions"_s, false);
    engine = std::make_unique<KelvaneEngine>();
}

void ScriptureRefsTest::cleanup()
{
    // The controller goes first because it was built on a raw pointer to the engine.
    controller.reset();
    engine.reset();
}

// Kept out of init so that a test can fill the running order and write its settings first. The
// model-free seams leave ingest as the way lines come in.
void ScriptureRefsTest::makeController()
{
    DetectionController::Seams seams = test::modelFreeSeams();
    controller = std::make_unique<DetectionController>(engine.get(), seams);
}

// A song first, then one scripture cue per reference.
void ScriptureRefsTest::buildOrder(const QStringList& references)
{
    // The song takes index 0, so the position of a reference in the list, counted from 1, is also
    // its cue index: with {"John 3:16", "Romans 8:28"}, Romans 8:28 is cue 2 of 3.
    engine->appendCue(enginetest::namedCue(0, 2, CueKind::Song));
    for (const QString& reference : references)
        engine->appendCue(scriptureCue(reference));
}

// One heard line against a running order (a song, then scripture cues showing the given
// references): the outcome written, what is live after, how many cues there are, the
// pending suggestion's title and the jump.
void ScriptureRefsTest::decision_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("program");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("label");
    // The cue number in an outcome is the zero-based index in the running order, the same number
    // jumpedTo and liveCueIndex hold.
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("live");
    // Counts the leading song too, so a row whose list holds one reference starts with 2 cues.
    QTest::addColumn<int>("cues");
    QTest::addColumn<QString>("pending");
    QTest::addColumn<int>("jumpedTo"); // -1: no jump

    const QString line = u"turn to Romans 8:28"_s;
    const QStringList inOrder{u"John 3:16"_s, u"Romans 8:28"_s};
    // A reference already in the running order needs no new cue, so the setting must make no
    // difference: both passes expect identical results in each mode.
    for (const bool program : {false, true}) {
        const QByteArray on = program ? "Scripture to Program on" : "Scripture to Program off";
        QTest::newRow("in the order, follow, " + on)
            << line << inOrder << program << int(D::Follow) << u"Romans 8:28"_s << u"matched cue 2, LIVE"_s
            << u"Romans 8:28"_s << 3 << QString() << 2;
        // Suggest leaves the program alone and puts the cue in the pending suggestion. Hold, in
        // the next row, does neither, yet the match is still logged.
        QTest::newRow("in the order, suggest, " + on)
            << line << inOrder << program << int(D::Suggest) << u"Romans 8:28"_s
            << u"matched cue 2, held by suggest"_s << u"-"_s << 3 << u"Romans 8:28"_s << -1;
        QTest::newRow("in the order, hold, " + on)
            << line << inOrder << program << int(D::Hold) << u"Romans 8:28"_s << u"matched cue 2, held by hold"_s
            << u"-"_s << 3 << QString() << -1;
    }
    const QString off = u"no cue and Scripture to Program is off, shown but not fired"_s;
    // With no cue and the setting off there is nothing to fire or offer, so the three modes share
    // one outcome, and even suggest leaves nothing pending.
    for (const int mode : {int(D::Follow), int(D::Suggest), int(D::Hold)}) {
        QTest::newRow(("not in the order, program off, mode " + QByteArray::number(mode)).constData())
            << line << QStringList{u"John 3:16"_s} << false << mode << u"Romans 8:28"_s << off << u"-"_s << 2
            << QString() << -1;
    }
    // The song and John 3:16 are cues 0 and 1, so the built cue is appended as cue 2 and the count
    // grows from 2 to 3.
    QTest::newRow("not in the order, program on, follow")
        << line << QStringList{u"John 3:16"_s} << true << int(D::Follow) << u"Romans 8:28"_s
        << u"built cue 2, LIVE"_s << u"Romans 8:28"_s << 3 << QString() << 2;
    // The count stays at 2: the new cue exists only inside the suggestion until it is taken.
    QTest::newRow("not in the order, program on, suggest")
        << line << QStringList{u"John 3:16"_s} << true << int(D::Suggest) << u"Romans 8:28"_s
        << u"no cue, held by suggest"_s << u"-"_s << 2 << u"Romans 8:28"_s << -1;
    QTest::newRow("not in the order, program on, hold")
        << line << QStringList{u"John 3:16"_s} << true << int(D::Hold) << u"Romans 8:28"_s
        << u"no cue, held by hold"_s << u"-"_s << 2 << QString() << -1;

    // The running order is read as references, not searched as text.
    QTest::newRow("John 3:1 does not take John 3:16")
        << u"read John 3:1"_s << QStringList{u"John 3:16"_s} << false << int(D::Follow) << u"John 3:1"_s << off
        << u"-"_s << 2 << QString() << -1;
    // "John 3:16" is the tail of "1 John 3:16", so a text search would take the wrong book's cue
    // live here.
    QTest::newRow("John 3:16 does not take 1 John 3:16")
        << u"read John 3:16"_s << QStringList{u"1 John 3:16"_s} << false << int(D::Follow) << u"John 3:16"_s << off
        << u"-"_s << 2 << QString() << -1;
    // Both books are in the order, with John's cue first. Ending on cue 2 shows that the number in
    // front of the book takes part in the match.
    QTest::newRow("1 John 3:16 takes its own cue, not John's")
        << u"read 1 John 3:16"_s << QStringList{u"John 3:16"_s, u"1 John 3:16"_s} << false << int(D::Follow)
        << u"1 John 3:16"_s << u"matched cue 2, LIVE"_s << u"1 John 3:16"_s << 3 << QString() << 2;
    // The live title stays "Romans 8:28-30": the existing range cue is used as it is and no cue is
    // made for the single verse.
    QTest::newRow("a cue showing a range is found by its first verse")
        << line << QStringList{u"Romans 8:28-30"_s} << false << int(D::Follow) << u"Romans 8:28"_s
        << u"matched cue 1, LIVE"_s << u"Romans 8:28-30"_s << 2 << QString() << 1;

    // Only the first reference of a line, and of a range only its first verse.
    QTest::newRow("two references: the first")
        << u"turn to Romans chapter 8 verse 28 and Romans 9:1"_s << QStringList{u"Romans 9:1"_s} << false
        << int(D::Follow) << u"Romans 8:28"_s << off << u"-"_s << 2 << QString() << -1;
    // The end of the spoken range is dropped from the label, so the match is made on Romans 8:28
    // alone.
    QTest::newRow("range: its first verse")
        << u"turn to Romans 8:28-30"_s << QStringList{u"Romans 8:28"_s} << false << int(D::Follow)
        << u"Romans 8:28"_s << u"matched cue 1, LIVE"_s << u"Romans 8:28"_s << 2 << QString() << 1;
}

// Runs one row from start to finish. The expected book, chapter and verse text are worked out from
// the label, so a row doesn't have to repeat them.
void ScriptureRefsTest::decision()
{
    QFETCH(QString, line);
    QFETCH(QStringList, shown);
    QFETCH(bool, program);
    QFETCH(int, mode);
    QFETCH(QString, label);
    QFETCH(QString, outcome);
    QFETCH(QString, live);
    QFETCH(int, cues);
    QFETCH(QString, pending);
    QFETCH(int, jumpedTo);

    buildOrder(shown);
    QSettings().setValue(kProgramKey, program);
    makeController();
    controller->setFollowMode(mode);
    // The spies are attached before ingest, since they record only what is emitted while they
    // exist. The results are compared right after the call, with no event loop in between.
    QSignalSpy detected(controller.get(), &DetectionController::bibleDetected);
    QSignalSpy jumped(controller.get(), &DetectionController::jumped);
    QSignalSpy suggested(controller.get(), &DetectionController::suggested);

    controller->ingest(line);

    // Everything but the last word is the book, which keeps numbered books whole: "1 John 3:16"
    // gives "1 John", 3 and 16.
    const QString book = label.section(u' ', 0, -2);
    const int chapter = label.section(u' ', -1).section(u':', 0, 0).toInt();
    const int verse = label.section(u':', 1).toInt();
    QCOMPARE(detected.size(), 1);
    // The reference is announced exactly once with its verse text, whatever the mode or the
    // outcome; even a held or unfired reference is shown.
    QCOMPARE(detected.first(), (QVariantList{label, verseOf(book, chapter, verse)}));
    QCOMPARE(referenceOutcomes(), QStringList{line + u" | "_s + label + u" -> "_s + outcome});
    QCOMPARE(liveTitle(*engine), live);
    QCOMPARE(int(engine->runningOrder.size()), cues);
    QCOMPARE(Probe::pending(*controller).title, pending);
    // The signal and the pending suggestion must agree: one emission when a title is expected,
    // none otherwise.
    QCOMPARE(suggested.size(), pending.isEmpty() ? 0 : 1);
    if (!pending.isEmpty()) {
        const DetectionSuggestion& s = Probe::pending(*controller);
        QCOMPARE(s.detail, u"Bible"_s);
        QCOMPARE(s.slideIndex, 0);
        // A matched cue is named by its id; a new cue travels in the suggestion.
        QCOMPARE(s.appendCue, outcome.startsWith(u"no cue"_s));
        // Comparing with the last cue works because the one table entry that suggests a matched
        // cue, Romans 8:28, has it at the end of the order. A new row matching an earlier cue
        // would need another way to find the id.
        QCOMPARE(s.cueId, s.appendCue ? QString() : engine->runningOrder.last().id);
        if (s.appendCue)
            QCOMPARE(s.cue.title, label);
    }
    // A row without a jump must emit no jumped signal at all; the live title compared above covers
    // the engine's side.
    if (jumpedTo < 0) {
        QCOMPARE(jumped.size(), 0);
    } else {
        QCOMPARE(jumped.size(), 1);
        QCOMPARE(jumped.first(), (QVariantList{jumpedTo, 0, 1.0}));
        QCOMPARE(engine->liveCueIndex, jumpedTo);
        QCOMPARE(engine->liveSlideIndex, 0);
    }
    if (outcome.startsWith(u"built cue"_s)) {
        const Cue& made = engine->runningOrder.last();
        // "bible-" is 6 characters, which leaves 8 for the rest of the id.
        QVERIFY2(made.id.startsWith(u"bible-"_s) && made.id.size() == 14, qPrintable(made.id));
        QCOMPARE(made.title, label);
        QCOMPARE(made.kind, CueKind::Scripture);
        QCOMPARE(made.slides.size(), 1);
        QCOMPARE(made.slides.first().kind, SlideKind::Scripture);
        QCOMPARE(made.slides.first().reference, label);
        QCOMPARE(made.slides.first().translation, u"WEB"_s);
        // The "28. " is fixed because the table's only built cue is Romans 8:28. A new row
        // building another verse would have to derive the number.
        QCOMPARE(made.slides.first().verses, QStringList{u"28. "_s + verseOf(book, chapter, verse)});
    }
    // Checked for every row, fired or not: a reference that was held or merely shown still becomes
    // the context for a later bare verse.
    QCOMPARE(Probe::lastBook(*controller), book);
    QCOMPARE(Probe::lastChapter(*controller), chapter);
}

// Several lines in turn: every bibleDetected as "label | verse text", every outcome after
// the line it was heard on, and the book and chapter held at the end.
void ScriptureRefsTest::conversation_data()
{
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("program");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("detected");
    QTest::addColumn<QStringList>("outcomes");
    // Book and chapter joined by a space. With nothing held the book is empty and the chapter 0,
    // which reads as " 0".
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("live");
    QTest::addColumn<int>("cues");

    // Builds an expected detection such as "John 3:16 | For God so loved the world". The label is
    // passed separately for a chapter heard alone, which is announced as "Romans 8" but shows the
    // text of verse 1.
    const auto v = [](const QString& book, int chapter, int verse, const QString& label = {}) {
        return (label.isEmpty() ? u"%1 %2:%3"_s.arg(book).arg(chapter).arg(verse) : label) + u" | "_s
               + verseOf(book, chapter, verse);
    };
    const QString off = u"no cue and Scripture to Program is off, shown but not fired"_s;

    // The chapter alone fires nothing, though it sets what "verse 29" is read against. That bare
    // verse then goes through the usual match and takes cue 1 live.
    QTest::newRow("chapter only, then a bare verse")
        << int(FocusAuto) << int(D::Follow) << false << QStringList{u"Romans 8:29"_s}
        << QStringList{u"turn to Romans 8"_s, u"verse 29"_s}
        << QStringList{v(u"Romans"_s, 8, 1, u"Romans 8"_s), v(u"Romans"_s, 8, 29)}
        << QStringList{u"turn to Romans 8 | Romans 8 -> chapter only, shown to operator, not fired"_s,
                       u"verse 29 | Romans 8:29 -> bare verse, matched cue 1, LIVE"_s}
        << u"Romans 8"_s << u"Romans 8:29"_s << 2;
    // Only the song is in the order, so the built cue lands at index 1 and the count becomes 2.
    QTest::newRow("bare verse, Scripture to Program on, builds its cue")
        << int(FocusBible) << int(D::Follow) << true << QStringList{}
        << QStringList{u"Romans chapter 8"_s, u"verse 28"_s}
        << QStringList{v(u"Romans"_s, 8, 1, u"Romans 8"_s), v(u"Romans"_s, 8, 28)}
        << QStringList{u"Romans chapter 8 | Romans 8 -> chapter only, shown to operator, not fired"_s,
                       u"verse 28 | Romans 8:28 -> bare verse, built cue 1, LIVE"_s}
        << u"Romans 8"_s << u"Romans 8:28"_s << 2;
    QTest::newRow("bare verse held in suggest mode")
        << int(FocusAuto) << int(D::Suggest) << true << QStringList{}
        << QStringList{u"Romans 8"_s, u"verse 28"_s}
        << QStringList{v(u"Romans"_s, 8, 1, u"Romans 8"_s), v(u"Romans"_s, 8, 28)}
        << QStringList{u"Romans 8 | Romans 8 -> chapter only, shown to operator, not fired"_s,
                       u"verse 28 | Romans 8:28 -> bare verse, no cue, held by suggest"_s}
        << u"Romans 8"_s << u"-"_s << 1;
    // Romans 8:28 is cue 1 and would have gone live in follow mode; the mention alone stops it. It
    // still leaves Romans 8 held, so "verse 29" reaches cue 2.
    QTest::newRow("a passing mention is shown, not fired, and holds its chapter")
        << int(FocusAuto) << int(D::Follow) << false << QStringList{u"Romans 8:28"_s, u"Romans 8:29"_s}
        << QStringList{u"my favourite verse is Romans 8:28"_s, u"verse 29"_s}
        << QStringList{v(u"Romans"_s, 8, 28), v(u"Romans"_s, 8, 29)}
        << QStringList{u"my favourite verse is Romans 8:28 | Romans 8:28 -> mentioned in passing, shown but not fired"_s,
                       u"verse 29 | Romans 8:29 -> bare verse, matched cue 2, LIVE"_s}
        << u"Romans 8"_s << u"Romans 8:29"_s << 3;
    // The first line holds no reference and logs no outcome, but it is remembered as the previous
    // line and turns the plain reference after it into a passing mention.
    QTest::newRow("a passing mention in the line before")
        << int(FocusAuto) << int(D::Follow) << false << QStringList{u"Romans 8:28"_s}
        << QStringList{u"last week we read"_s, u"Romans 8:28"_s} << QStringList{v(u"Romans"_s, 8, 28)}
        << QStringList{u"Romans 8:28 | Romans 8:28 -> mentioned in passing, shown but not fired"_s}
        << u"Romans 8"_s << u"-"_s << 2;
    // Verse 1 exists in both John 3 and Romans 8, so the last line tells which chapter is held. It
    // resolves to John 3:1 because the rejected Romans 8:99 did not replace the context.
    QTest::newRow("a verse the translation lacks is ignored, the held chapter kept")
        << int(FocusAuto) << int(D::Follow) << false << QStringList{}
        << QStringList{u"John 3:16"_s, u"Romans 8:99"_s, u"verse 1"_s}
        << QStringList{v(u"John"_s, 3, 16), v(u"John"_s, 3, 1)}
        << QStringList{u"John 3:16 | John 3:16 -> "_s + off,
                       u"Romans 8:99 | Romans 8:99 -> no such verse in the loaded translation, ignored"_s,
                       u"verse 1 | John 3:1 -> bare verse, "_s + off}
        << u"John 3"_s << u"-"_s << 1;
    // A full reference to a missing verse is logged as ignored, but a bare one leaves no trace:
    // the only outcome is the chapter's.
    QTest::newRow("a bare verse the translation lacks is ignored silently")
        << int(FocusAuto) << int(D::Follow) << true << QStringList{}
        << QStringList{u"Romans 8"_s, u"verse 30"_s} << QStringList{v(u"Romans"_s, 8, 1, u"Romans 8"_s)}
        << QStringList{u"Romans 8 | Romans 8 -> chapter only, shown to operator, not fired"_s}
        << u"Romans 8"_s << u"-"_s << 1;
    // A chapter alone is looked up by its verse 1, hence "Romans 12:1" in the outcome although no
    // verse was spoken. Nothing is announced or held, so the context stays " 0".
    QTest::newRow("a chapter the translation lacks")
        << int(FocusAuto) << int(D::Follow) << true << QStringList{} << QStringList{u"Romans 12"_s}
        << QStringList{}
        << QStringList{u"Romans 12 | Romans 12:1 -> no such verse in the loaded translation, ignored"_s}
        << u" 0"_s << u"-"_s << 1;
    QTest::newRow("a bare verse before any reference")
        << int(FocusAuto) << int(D::Follow) << true << QStringList{} << QStringList{u"verse 5"_s}
        << QStringList{} << QStringList{} << u" 0"_s << u"-"_s << 1;
    // The cue is in the order and the mode is follow, so only the focus can account for there
    // being no detection, no outcome and no held chapter.
    QTest::newRow("focus song does nothing")
        << int(FocusSong) << int(D::Follow) << true << QStringList{u"Romans 8:28"_s}
        << QStringList{u"Romans 8:28"_s, u"Romans 8"_s} << QStringList{} << QStringList{} << u" 0"_s << u"-"_s << 2;
    // The first hearing builds cue 1 and the second finds it there, so the count stops at 2
    // instead of growing with each repeat.
    QTest::newRow("heard twice in follow: one cue appended, then reused")
        << int(FocusAuto) << int(D::Follow) << true << QStringList{}
        << QStringList{u"turn to Romans 8:28"_s, u"let us read Romans 8:28 together"_s}
        << QStringList{v(u"Romans"_s, 8, 28), v(u"Romans"_s, 8, 28)}
        << QStringList{u"turn to Romans 8:28 | Romans 8:28 -> built cue 1, LIVE"_s,
                       u"let us read Romans 8:28 together | Romans 8:28 -> matched cue 1, LIVE"_s}
        << u"Romans 8"_s << u"Romans 8:28"_s << 2;
    // Both hearings are announced and logged as held, and the second again says "no cue" because
    // the first one's cue is still only in the suggestion. The count stays at 1, the song.
    QTest::newRow("heard twice in suggest: one suggestion, nothing appended")
        << int(FocusAuto) << int(D::Suggest) << true << QStringList{}
        << QStringList{u"turn to Romans 8:28"_s, u"let us read Romans 8:28 together"_s}
        << QStringList{v(u"Romans"_s, 8, 28), v(u"Romans"_s, 8, 28)}
        << QStringList{u"turn to Romans 8:28 | Romans 8:28 -> no cue, held by suggest"_s,
                       u"let us read Romans 8:28 together | Romans 8:28 -> no cue, held by suggest"_s}
        << u"Romans 8"_s << u"-"_s << 1;
    // A near repeat naming another verse still reaches the reference stage.
    QTest::newRow("a near repeat with a new verse passes")
        << int(FocusAuto) << int(D::Follow) << false << QStringList{u"Romans 8:29"_s}
        << QStringList{u"Romans 8:28"_s, u"Romans 8:29"_s}
        << QStringList{v(u"Romans"_s, 8, 28), v(u"Romans"_s, 8, 29)}
        << QStringList{u"Romans 8:28 | Romans 8:28 -> "_s + off,
                       u"Romans 8:29 | Romans 8:29 -> matched cue 1, LIVE"_s}
        << u"Romans 8"_s << u"Romans 8:29"_s << 2;
}

// All of a row's lines go to one controller, so the held chapter, the previous line and the
// pending suggestion carry over from one ingest to the next.
void ScriptureRefsTest::conversation()
{
    QFETCH(int, focus);
    QFETCH(int, mode);
    QFETCH(bool, program);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, detected);
    QFETCH(QStringList, outcomes);
    QFETCH(QString, held);
    QFETCH(QString, live);
    QFETCH(int, cues);

    buildOrder(shown);
    QSettings().setValue(kProgramKey, program);
    makeController();
    // The focus is a plain member that can only be set once the controller exists; it must be in
    // place before the first ingest to affect every line.
    controller->focus = focus;
    controller->setFollowMode(mode);
    QSignalSpy heard(controller.get(), &DetectionController::bibleDetected);
    QSignalSpy suggested(controller.get(), &DetectionController::suggested);

    for (const QString& line : std::as_const(lines))
        controller->ingest(line);

    // Flattens each announcement to "label | text", the form the table's v helper produces, so
    // that order, number and content are compared at once.
    QStringList heardLabels;
    for (const QVariantList& args : std::as_const(heard))
        heardLabels.append(args.at(0).toString() + u" | "_s + args.at(1).toString());
    QCOMPARE(heardLabels, detected);
    QCOMPARE(referenceOutcomes(), outcomes);
    QCOMPARE(Probe::lastBook(*controller) + u' ' + QString::number(Probe::lastChapter(*controller)), held);
    QCOMPARE(liveTitle(*engine), live);
    QCOMPARE(int(engine->runningOrder.size()), cues);
    // The same label offered again while it waits leaves the one suggestion as it was.
    const bool offered = std::any_of(outcomes.cbegin(), outcomes.cend(),
                                     [](const QString& o) { return o.contains(u"held by suggest"_s); });
    QCOMPARE(suggested.size(), offered ? 1 : 0);
}

// In suggest mode the new cue waits in the suggestion; taking it appends it and goes live,
// and the next hearing finds it in the running order.
void ScriptureRefsTest::suggestionTakenAppendsTheCue()
{
    buildOrder({});
    QSettings().setValue(kProgramKey, true);
    makeController();
    controller->setFollowMode(D::Suggest);
    controller->ingest(u"turn to Romans 8:28"_s);
    // Still the song alone: a waiting suggestion adds nothing to the running order.
    QCOMPARE(engine->runningOrder.size(), 1);

    controller->takeSuggestion();
    QCOMPARE(engine->runningOrder.size(), 2);
    QCOMPARE(liveTitle(*engine), u"Romans 8:28"_s);
    QVERIFY(engine->runningOrder.last().id.startsWith(u"bible-"_s));

    controller->setFollowMode(D::Follow);
    // Attached after the suggestion was taken, so the single jump counted below belongs to the
    // second hearing.
    QSignalSpy jumped(controller.get(), &DetectionController::jumped);
    controller->ingest(u"again Romans 8:28 please friends"_s);
    QCOMPARE(engine->runningOrder.size(), 2);
    QCOMPARE(jumped.size(), 1);
    // The cue appended by taking the suggestion sits at index 1 behind the song, and the
    // controller now reports it as matched instead of building another.
    QCOMPARE(referenceOutcomes().last(), u"again Romans 8:28 please friends | Romans 8:28 -> matched cue 1, LIVE"_s);
}

// A line taken as scripture goes no further: neither the song-id lock nor lyric follow
// sees it, though its words are on the live song's next slide. An ignored reference goes on.
void ScriptureRefsTest::referenceStageEndsTheLine()
{
    Cue song = enginetest::namedCue(0, 2, CueKind::Song);
    // The second slide repeats nearly all the words of the line to come. If lyric follow saw that
    // line, it would have good reason to leave slide 0.
    song.slides[1].lines = {u"Romans eight twenty eight says all things work together"_s};
    engine->appendCue(song);
    engine->goLive(0, 0);
    makeController();
    // confidenceChanged serves as the sign that a line got past the reference stage to the song
    // stages. No setting or mode is chosen here, as the test concerns only where the line stops.
    QSignalSpy confidence(controller.get(), &DetectionController::confidenceChanged);
    QSignalSpy finals(controller.get(), &DetectionController::transcriptFinal);

    controller->ingest(u"Romans 8:28 says all things work together"_s);
    // The line is still published as a final transcript; only the stages after the reference are
    // skipped, hence no confidence and the same slide.
    QCOMPARE(finals.size(), 1);
    QCOMPARE(confidence.size(), 0);
    QCOMPARE(engine->liveSlideIndex, 0);

    // The translation ends Romans 8 at verse 39, so this reference is ignored and the same
    // controller passes the line on, which the confidence signal then shows.
    controller->ingest(u"Romans 8:99 says all things work together for the good"_s);
    QCOMPARE(referenceOutcomes().last(),
             u"Romans 8:99 says all things work together for the good | Romans 8:99 -> no such verse in the loaded translation, ignored"_s);
    QVERIFY(!confidence.isEmpty());
}

QTEST_GUILESS_MAIN(ScriptureRefsTest)
#include "tst_scripturerefs.moc"
