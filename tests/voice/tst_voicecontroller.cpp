// The operator voice controller: every command's effect on a real engine, detection
// controller and Bible service, the failure messages, and where the command model is found.
#include "detection/DetectionController.h"
#include "engine/KelvaneEngine.h"
#include "model/service/Cue.h"
#include "model/service/Slide.h"
#include "scripture/bible/BibleService.h"
#include "speech/models/SpeechModels.h"
#include "voice/OperatorVoiceController.h"
#include "voice/VoiceCommandEngine.h"

#include "detection/ScriptedTranscriber.h"
#include "engine/EngineTestSupport.h"
#include "scripture/BibleFixtures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

using Commands = QList<VoiceCommand>;

// Text and number default to empty and zero, which is also how rows give a command without its
// argument: the zero-length timer row is a StartTimer with number 0.
VoiceCommand command(int kind, const QString& text = {}, double number = 0.0)
{
    VoiceCommand made;
    made.kind = kind;
    made.text = text;
    made.number = number;
    made.confidence = 0.95;
    return made;
}

// The kind stays at the Slide default, which section jumps accept as a text slide. The line given
// here is what liveLine() reports, so it has to be unique within the fixture for a row to tell
// slides apart.
Slide textSlide(const QString& line, const QString& section = {}, bool disabled = false)
{
    Slide slide;
    slide.lines = {line};
    slide.sectionLabel = section;
    slide.disabled = disabled;
    return slide;
}

// The visible line is the reference in lower case while the reference field keeps its capitals. A
// row that expects "romans 8:28" is therefore reading the slide's text, not the field a passage is
// looked up by.
Slide verseSlide(const QString& reference, bool disabled = false)
{
    Slide slide = textSlide(reference.toLower(), {}, disabled);
    slide.kind = SlideKind::Scripture;
    slide.reference = reference;
    return slide;
}

Cue cue(const QString& title, CueKind kind, const QList<Slide>& slides)
{
    Cue made;
    made.title = title;
    made.kind = kind;
    made.slides = slides;
    return made;
}

// Running order indices of the fixture.
constexpr int WelcomeCue = 0;
// These constants must follow the order of the appendCue() calls in appendFixture(). Index 1, the
// sermon, and index 4, "Welcome Back", are used only as destinations and have no name here.
constexpr int SongCue = 2;
constexpr int RomansCue = 3;
// Tells effects() to skip goLive(), so the commands meet an engine with no live slide.
constexpr int Nothing = -1;

// Slide numbers in the rows count presented slides only. In the song the disabled chorus takes no
// number, so 0 is "verse 1", 1 is "chorus a", 2 is "verse 2" and 3 is "chorus b". In Romans, 0 is
// 8:28 and 1 is 8:30.
void appendFixture(KelvaneEngine& engine)
{
    engine.appendCue(cue(u"Welcome & Announcements"_s, CueKind::Announcement,
                         {textSlide(u"welcome a"_s), textSlide(u"welcome b"_s)}));
    // A one-word title: "sermon" matches it fully, while "the sermon notes" has just one of its
    // three words in it.
    engine.appendCue(cue(u"Sermon"_s, CueKind::Sermon, {textSlide(u"sermon"_s)}));
    // The disabled chorus is not presented, so no section jump reaches it; the image
    // slide's label is no text slide's.
    Slide image;
    image.kind = SlideKind::Image;
    image.sectionLabel = u"Bridge"_s;
    image.lines = {u"bridge image"_s};
    // Two presented slides share the label "Chorus", which lets the rows check that a jump takes
    // the first of them. The live slide being a verse or the second chorus must not matter.
    engine.appendCue(cue(u"Amazing Grace"_s, CueKind::Song,
                         {textSlide(u"hidden chorus"_s, u"Chorus"_s, true), textSlide(u"verse 1"_s, u"Verse 1"_s),
                          textSlide(u"chorus a"_s, u"Chorus"_s), textSlide(u"verse 2"_s, u"Verse 2"_s),
                          textSlide(u"chorus b"_s, u"Chorus"_s), image}));
    // The middle verse is disabled, so a step from 8:28 has to land on 8:30.
    engine.appendCue(cue(u"Romans 8"_s, CueKind::Scripture,
                         {verseSlide(u"Romans 8:28"_s), verseSlide(u"Romans 8:29"_s, true),
                          verseSlide(u"Romans 8:30"_s)}));
    // Shares the word "Welcome" with the first cue, which gives the title rows a tie to settle
    // and, with "back" added, a later cue that must beat an earlier one.
    engine.appendCue(cue(u"Welcome Back"_s, CueKind::Custom, {textSlide(u"back a"_s)}));
}

// Puts the given chapter at position count by filling the places before it. For count 23 the loop
// adds 22 one-verse chapters, so the last one lands at index 22, which is chapter 23.
QJsonArray chapters(int count, const QJsonArray& last)
{
    QJsonArray all;
    for (int i = 1; i < count; ++i)
        all.append(QJsonArray{u"filler"_s});
    // The chapter goes in as one nested array, not verse by verse, because append() takes the
    // whole array as a single value.
    all.append(last);
    return all;
}

// Two small translations: "kjv" (the service's current one) and one whose file is named
// "ES". Psalm 23 and John 3 only.
void writeBibles(const QString& folder)
{
    // Both translations get the same books, chapters and verse counts and differ only in two
    // verses, so the text on a quick screen shows which file it was read from.
    const auto translation = [](const QString& psalm, const QString& john16) {
        QJsonArray john = chapters(3, {});
        QJsonArray three;
        // Fifteen filler verses put the given text at verse 16, the last of the chapter. The row
        // for John 3:17 depends on nothing following it.
        for (int v = 1; v < 16; ++v)
            three.append(u"john verse"_s);
        three.append(john16);
        // Index 2 is chapter 3. It replaces the empty chapter that chapters(3, {}) left there as a
        // placeholder.
        john[2] = three;
        return test::json(QJsonObject{{u"books"_s, QJsonArray{
            QJsonObject{{u"name"_s, u"Psalms"_s}, {u"chapters"_s, chapters(23, {psalm, u"second"_s})}},
            QJsonObject{{u"name"_s, u"John"_s}, {u"chapters"_s, john}}}}});
    };
    // The file name matters as well as the content: the rows that name no language, or one that is
    // not installed, expect the text of this file.
    test::BibleFolders::write(folder, u"kjv.json"_s,
                              translation(u"The Lord is my shepherd"_s, u"For God so loved the world"_s));
    // Spoken language names have to lead to this file: both "in spanish" and "en español" are
    // expected to find it under its upper-case name.
    test::BibleFolders::write(folder, u"ES.json"_s,
                              translation(u"El Señor es mi pastor"_s, u"Porque de tal manera amó Dios al mundo"_s));
}

// What the live slide's first line says; "-" when nothing is live.
QString liveLine(const KelvaneEngine& engine)
{
    return enginetest::liveName(engine);
}

} // namespace

// Qt Test calls init() and cleanup() around every test function and every data row, so each row
// gets a new engine, detection controller, Bible service and voice controller. Only the shipped
// folder lives for the whole run.
class VoiceControllerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void effects_data();
    void effects();
    void detectionCommands();
    void missingTargets();
    void sessionWiring();
    void failureMessages_data();
    void failureMessages();
    void noModelAnywhere();
    void commandModel_data();
    void commandModel();

private:
    std::unique_ptr<test::BibleFolders> folders;
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<DetectionController> detection;
    std::unique_ptr<BibleService> bible;
    std::unique_ptr<OperatorVoiceController> voice;
    // A view of the transcriber that the detection controller owns. It is null until the
    // controller first asks for one, and it must be cleared whenever the controller is destroyed.
    test::ScriptedTranscriber* scripted = nullptr;
    // Nothing is ever written here, so the model root that init() derives from it holds no shipped
    // model.
    QTemporaryDir shipped;
};

void VoiceControllerTest::initTestCase()
{
    test::useKelvanePaths();
    // A failure in initTestCase() makes Qt Test skip all the test functions, so none of them needs
    // to check this folder again.
    QVERIFY(shipped.isValid());
}

// The objects are built in order of dependence: Bible files before the service that reads them,
// the engine before the detection controller that is given a pointer to it, and the voice
// controller last because it is given pointers to all three.
void VoiceControllerTest::init()
{
    enginetest::resetLibrary();
    // The verse index is not what these tests are about; building it would read a Bible.
    QSettings().setValue(u"detection/verseSuggestions"_s, false);
    // Set again for every row because cleanup() empties the roots and commandModel() points them
    // at a folder of its own.
    setShippedModelRoots({shipped.path() + u"/models"_s});
    folders = std::make_unique<test::BibleFolders>();
    writeBibles(folders->appBibles());
    bible = std::make_unique<BibleService>();
    engine = std::make_unique<KelvaneEngine>();
    appendFixture(*engine);

    DetectionController::Seams seams;
    // The pointer is noted before ownership passes to the caller. If the controller asks again,
    // the member moves on to the newest transcriber, so its counters speak for that one alone.
    seams.makeTranscriber = [this]() -> std::unique_ptr<Transcriber> {
        auto made = std::make_unique<test::ScriptedTranscriber>();
        made->needs = false;
        scripted = made.get();
        return made;
    };
    // A fixed answer keeps the power state of the machine running the tests out of the results.
    seams.probePower = [] { return unavailablePowerStatus(); };
    detection = std::make_unique<DetectionController>(engine.get(), seams);
    voice = std::make_unique<OperatorVoiceController>(engine.get(), detection.get(), bible.get(), nullptr);
}

// Takes things down in the reverse order of use: the voice controller holds pointers to the
// others, and the detection controller holds one to the engine. Resetting a pointer that a test
// has already emptied, as detectionCommands() does, has no effect.
void VoiceControllerTest::cleanup()
{
    voice.reset();
    detection.reset();
    scripted = nullptr;
    engine.reset();
    bible.reset();
    folders.reset();
    setShippedModelRoots({});
}

// Each row: the state before (live cue and slide, blank and its clear target, a running
// countdown), the commands, then what the engine shows afterwards and how many times it
// announced a live change.
void VoiceControllerTest::effects_data()
{
    // Qt Test builds this table before it calls init() for the first row, so the engine and
    // controllers do not exist yet and a row can hold plain values only.
    QTest::addColumn<int>("liveCue");
    // Counted over the presented slides of the cue, as goLive() takes it; it has no effect when
    // liveCue is Nothing.
    QTest::addColumn<int>("liveSlide");
    QTest::addColumn<bool>("blank");
    // Which outputs the blank covers: 0 is all of them, 1 the audience and 2 the stage.
    QTest::addColumn<int>("clearTarget");
    // When true, a 600 second countdown is already running before the commands.
    QTest::addColumn<bool>("countdownBefore");
    QTest::addColumn<bool>("toast");
    QTest::addColumn<Commands>("commands");
    // The first line of the slide that should be live at the end, or "-" for none. A blank does
    // not change it, as the slide stays live underneath.
    QTest::addColumn<QString>("live");
    QTest::addColumn<bool>("blankAfter");
    QTest::addColumn<int>("clearTargetAfter");
    QTest::addColumn<QString>("quickScreen"); // empty: none on air (always on the audience outputs)
    QTest::addColumn<int>("countdownSeconds"); // -1: none running
    // Counts only the changes made by the commands. Zero is a real check: a command that has
    // nothing to do must not announce a change either.
    QTest::addColumn<int>("liveChanges");

    using V = VoiceCommand;
    const QString none;
    // Runs the real grammar on a sentence and returns what it matched. No match gives an empty
    // list, which effects() rejects, so a sentence the grammar stops understanding fails its row
    // instead of passing as a command without effect.
    const auto heard = [](const QString& transcript) {
        const std::optional<VoiceCommand> matched = VoiceCommandEngine(0.5).match(transcript);
        return matched ? Commands{*matched} : Commands{};
    };
    // Slide moves and the blank.
    QTest::newRow("next") << WelcomeCue << 0 << false << 0 << false << true << Commands{command(V::NextSlide)}
                          << u"welcome b"_s << false << 0 << none << -1 << 1;
    // With nothing live, "next" starts the running order at the first slide of the first cue.
    QTest::newRow("next from nothing live") << Nothing << 0 << false << 0 << false << true
                                            << Commands{command(V::NextSlide)} << u"welcome a"_s << false << 0
                                            << none << -1 << 1;
    QTest::newRow("previous") << WelcomeCue << 1 << false << 0 << false << true << Commands{command(V::PreviousSlide)}
                              << u"welcome a"_s << false << 0 << none << -1 << 1;
    // The setting governs the notice alone; the result must equal that of the "next" row.
    QTest::newRow("toast off, the command still runs")
        << WelcomeCue << 0 << false << 0 << false << false << Commands{command(V::NextSlide)} << u"welcome b"_s << false
        << 0 << none << -1 << 1;
    // Blanking keeps "chorus a" live and covers all outputs, yet still counts as one live change.
    QTest::newRow("black") << SongCue << 1 << false << 0 << false << true << Commands{command(V::BlackScreen)}
                           << u"chorus a"_s << true << 0 << none << -1 << 1;
    // Three commands with one and the same effect, each tried in three states, which makes nine
    // rows. Should one of them ever get an effect of its own, it has to leave this loop.
    for (const auto& [name, kind] : {std::pair{"go live", int(V::GoLive)}, std::pair{"clear", int(V::ClearAll)},
                                     std::pair{"show", int(V::ClearBlack)}}) {
        // Only the blank is lifted: the same slide stays, nothing goes off air.
        QTest::addRow("%s lifts the blank", name) << SongCue << 1 << true << 0 << false << true << Commands{command(kind)}
                                                 << u"chorus a"_s << false << 0 << none << -1 << 1;
        // With no blank to lift these commands do nothing, so there is no live change to announce.
        QTest::addRow("%s without a blank", name) << SongCue << 1 << false << 0 << false << true << Commands{command(kind)}
                                                 << u"chorus a"_s << false << 0 << none << -1 << 0;
        QTest::addRow("%s with nothing live", name) << Nothing << 0 << false << 0 << false << true
                                                   << Commands{command(kind)} << u"-"_s << false << 0 << none << -1
                                                   << 0;
    }

    // Verse steps stay inside the live scripture cue, over its presented slides.
    QTest::newRow("next verse skips the disabled slide")
        << RomansCue << 0 << false << 0 << false << true << Commands{command(V::NextVerse)} << u"romans 8:30"_s << false
        << 0 << none << -1 << 1;
    // 8:30 is the last presented verse. The step stops there and does not run on into the next
    // cue, "Welcome Back".
    QTest::newRow("next verse on the last verse") << RomansCue << 1 << false << 0 << false << true
                                                  << Commands{command(V::NextVerse)} << u"romans 8:30"_s << false << 0
                                                  << none << -1 << 0;
    QTest::newRow("previous verse") << RomansCue << 1 << false << 0 << false << true
                                    << Commands{command(V::PreviousVerse)} << u"romans 8:28"_s << false << 0 << none
                                    << -1 << 1;
    QTest::newRow("previous verse on the first verse")
        << RomansCue << 0 << false << 0 << false << true << Commands{command(V::PreviousVerse)} << u"romans 8:28"_s
        << false << 0 << none << -1 << 0;
    // The live slide is labelled "Verse 1" and "Verse 2" follows later, but verse steps go by the
    // kind of the cue, and a song is not scripture.
    QTest::newRow("next verse in a song") << SongCue << 0 << false << 0 << false << true
                                          << Commands{command(V::NextVerse)} << u"verse 1"_s << false << 0 << none
                                          << -1 << 0;
    QTest::newRow("next verse with nothing live") << Nothing << 0 << false << 0 << false << true
                                                  << Commands{command(V::NextVerse)} << u"-"_s << false << 0 << none
                                                  << -1 << 0;

    // Sections of the live cue by their labels.
    const auto jump = [](const QString& name) { return Commands{command(VoiceCommand::JumpToSection, name)}; };
    // Case is ignored. The first slide with this label is disabled, so the jump lands on "chorus
    // a", the first one presented.
    QTest::newRow("go to chorus") << SongCue << 0 << false << 0 << false << true << jump(u"chorus"_s) << u"chorus a"_s
                                  << false << 0 << none << -1 << 1;
    // A spoken name may be just part of a label: "verse" is found in "Verse 1". The search starts
    // from the top of the cue, so from slide 3 it goes back to the first verse.
    QTest::newRow("go to verse") << SongCue << 3 << false << 0 << false << true << jump(u"verse"_s) << u"verse 1"_s
                                 << false << 0 << none << -1 << 1;
    // No label contains "chorus 2", so the match works the other way round, with the label
    // "Chorus" inside the spoken name. The number does not count occurrences: the result is
    // "chorus a", not "chorus b".
    QTest::newRow("go to chorus 2 holds the label") << SongCue << 0 << false << 0 << false << true
                                                    << jump(u"chorus 2"_s) << u"chorus a"_s << false << 0 << none
                                                    << -1 << 1;
    // Spaces around the name are dropped, and the full label must lead to "Verse 2" although
    // "Verse 1" comes earlier.
    QTest::newRow("go to verse 2") << SongCue << 0 << false << 0 << false << true << jump(u" Verse 2 "_s)
                                   << u"verse 2"_s << false << 0 << none << -1 << 1;
    QTest::newRow("no text slide holds the label") << SongCue << 0 << false << 0 << false << true << jump(u"bridge"_s)
                                                   << u"verse 1"_s << false << 0 << none << -1 << 0;
    // Every label contains the empty string, so a name with nothing left after trimming has to be
    // refused before the search, or it would jump to the first labelled slide.
    QTest::newRow("empty section name") << SongCue << 1 << false << 0 << false << true << jump(u"  "_s)
                                        << u"chorus a"_s << false << 0 << none << -1 << 0;
    QTest::newRow("section with nothing live") << Nothing << 0 << false << 0 << false << true << jump(u"chorus"_s)
                                               << u"-"_s << false << 0 << none << -1 << 0;

    // Cues of the running order by the words of their titles.
    const auto goTo = [](const QString& name) { return Commands{command(VoiceCommand::GoToCue, name)}; };
    // One of the two spoken words is in the title, and a half is enough to go there. The word
    // "the" counts like any other.
    QTest::newRow("the welcome scores 1/2") << SongCue << 0 << false << 0 << false << true << goTo(u"the welcome"_s)
                                            << u"welcome a"_s << false << 0 << none << -1 << 1;
    // Only "sermon" out of three words matches, and a third is too little. With the row above,
    // this puts the limit above 1/3 and no higher than 1/2.
    QTest::newRow("the sermon notes scores 1/3") << SongCue << 0 << false << 0 << false << true
                                                 << goTo(u"the sermon notes"_s) << u"verse 1"_s << false << 0 << none
                                                 << -1 << 0;
    // Cues 0 and 4 both hold the one spoken word and score alike, so a later cue must score
    // strictly higher to replace an earlier one.
    QTest::newRow("a tie goes to the earlier cue") << SongCue << 0 << false << 0 << false << true
                                                   << goTo(u"welcome"_s) << u"welcome a"_s << false << 0 << none
                                                   << -1 << 1;
    // Case and punctuation are ignored. "Welcome Back" holds both words and the first cue only
    // one, so the best score wins and not the first cue that is good enough.
    QTest::newRow("a later cue scoring higher") << SongCue << 0 << false << 0 << false << true
                                                << goTo(u"Welcome, back!"_s) << u"back a"_s << false << 0 << none
                                                << -1 << 1;
    // The first title contains "&" too, but a sign is not a word. A name without words has nothing
    // to score and must select no cue.
    QTest::newRow("no words") << SongCue << 0 << false << 0 << false << true << goTo(u" & "_s) << u"verse 1"_s
                              << false << 0 << none << -1 << 0;

    // Scripture: a passage in the running order goes live; any other is a quick screen of
    // its first verse on the audience outputs.
    const auto show = [](const QString& text) { return Commands{command(VoiceCommand::ShowScripture, text)}; };
    // The language ending selects the translation and is not part of the reference, so the heading
    // reads just "John 3:16". A quick screen leaves the live slide alone and announces no live
    // change.
    QTest::newRow("in spanish") << SongCue << 0 << false << 0 << false << true << show(u"john 3:16 in spanish"_s)
                                << u"verse 1"_s << false << 0 << u"John 3:16\nPorque de tal manera amó Dios al mundo"_s
                                << -1 << 0;
    QTest::newRow("en español") << SongCue << 0 << false << 0 << false << true << show(u"john 3:16 en español"_s)
                                << u"verse 1"_s << false << 0 << u"John 3:16\nPorque de tal manera amó Dios al mundo"_s
                                << -1 << 0;
    // An unknown language does not block the passage: it is shown from the current translation.
    QTest::newRow("a translation not installed") << SongCue << 0 << false << 0 << false << true
                                                 << show(u"john 3:16 in german"_s) << u"verse 1"_s << false << 0
                                                 << u"John 3:16\nFor God so loved the world"_s << -1 << 0;
    // The heading uses the book name from the Bible file, "Psalms", not the spoken "psalm". The
    // chapter's other verse, "second", must not appear.
    QTest::newRow("a chapter shows its first verse") << SongCue << 0 << false << 0 << false << true
                                                     << show(u"psalm 23"_s) << u"verse 1"_s << false << 0
                                                     << u"Psalms 23\nThe Lord is my shepherd"_s << -1 << 0;
    // The heading keeps the whole range while the text is verse 16 alone. The chapter ends there,
    // so verses 17 and 18 need not exist for the range to be shown.
    QTest::newRow("a range shows its first verse") << SongCue << 0 << false << 0 << false << true
                                                   << show(u"john 3:16-18"_s) << u"verse 1"_s << false << 0
                                                   << u"John 3:16-18\nFor God so loved the world"_s << -1 << 0;
    // The one live change comes from lifting the blank. The same slide remains live beneath the
    // quick screen.
    QTest::newRow("a quick screen lifts the blank") << SongCue << 0 << true << 0 << false << true
                                                    << show(u"psalm 23"_s) << u"verse 1"_s << false << 0
                                                    << u"Psalms 23\nThe Lord is my shepherd"_s << -1 << 1;
    // The running order is searched first. Neither Bible file has a book of Romans, so this
    // passage can come only from the cue.
    QTest::newRow("already in the running order") << SongCue << 0 << false << 0 << false << true
                                                  << show(u"romans 8:28"_s) << u"romans 8:28"_s << false << 0 << none
                                                  << -1 << 1;
    // The reference is well formed, but the chapter stops at verse 16. No screen is put up, not
    // even one with the heading alone.
    QTest::newRow("a verse without text") << SongCue << 0 << false << 0 << false << true << show(u"john 3:17"_s)
                                          << u"verse 1"_s << false << 0 << none << -1 << 0;
    QTest::newRow("no reference") << SongCue << 0 << false << 0 << false << true << show(u"the screen"_s)
                                  << u"verse 1"_s << false << 0 << none << -1 << 0;

    // The countdown, on the stage displays.
    QTest::newRow("start timer 90 seconds") << WelcomeCue << 0 << false << 0 << false << true
                                            << Commands{command(V::StartTimer, {}, 90)} << u"welcome a"_s << false << 0
                                            << none << 90 << 0;
    QTest::newRow("seconds truncate") << WelcomeCue << 0 << false << 0 << false << true
                                      << Commands{command(V::StartTimer, {}, 90.9)} << u"welcome a"_s << false << 0
                                      << none << 90 << 0;
    // The sentence asks for 5,999,999,999,940 seconds, far above the largest int. Converting such
    // a double to int is undefined in C++, so the value has to be held at the int maximum first.
    QTest::newRow("a timer longer than an int holds")
        << WelcomeCue << 0 << false << 0 << false << true << heard(u"start timer 99999999999 minutes"_s)
        << u"welcome a"_s << false << 0 << none << std::numeric_limits<int>::max() << 0;
    // A timer without a length starts no countdown, rather than one that ends at once.
    QTest::newRow("a zero-length timer") << WelcomeCue << 0 << false << 0 << false << true
                                         << Commands{command(V::StartTimer)} << u"welcome a"_s << false << 0 << none
                                         << -1 << 0;
    QTest::newRow("stop timer") << WelcomeCue << 0 << false << 0 << true << true << Commands{command(V::StopTimer)}
                                << u"welcome a"_s << false << 0 << none << -1 << 0;

    // Lifting the blank from one kind of output.
    QTest::newRow("clear audience from all") << SongCue << 1 << true << 0 << false << true
                                             << Commands{command(V::ClearAudience)} << u"chorus a"_s << true << 2
                                             << none << -1 << 1;
    // The mirror of the row above: lifting the stage from a blank on all outputs leaves it on the
    // audience, target 1.
    QTest::newRow("clear stage from all") << SongCue << 1 << true << 0 << false << true
                                          << Commands{command(V::ClearStage)} << u"chorus a"_s << true << 1 << none
                                          << -1 << 1;
    // The first command narrows the blank from 0 to 2, the stage; the second lifts what remains.
    // Each is one live change, and the target keeps its last value of 2 once the blank is gone.
    QTest::newRow("clear audience, then clear stage")
        << SongCue << 1 << true << 0 << false << true << Commands{command(V::ClearAudience), command(V::ClearStage)}
        << u"chorus a"_s << false << 2 << none << -1 << 2;
    QTest::newRow("clear audience of an audience blank") << SongCue << 1 << true << 1 << false << true
                                                         << Commands{command(V::ClearAudience)} << u"chorus a"_s
                                                         << false << 1 << none << -1 << 1;
    // The audience is not covered by this blank, so there is nothing to lift, and neither the
    // blank nor its target may change.
    QTest::newRow("clear audience of a stage blank") << SongCue << 1 << true << 2 << false << true
                                                     << Commands{command(V::ClearAudience)} << u"chorus a"_s << true
                                                     << 2 << none << -1 << 0;
    QTest::newRow("clear stage of a stage blank") << SongCue << 1 << true << 2 << false << true
                                                  << Commands{command(V::ClearStage)} << u"chorus a"_s << false << 2
                                                  << none << -1 << 1;
    QTest::newRow("clear stage of an audience blank") << SongCue << 1 << true << 1 << false << true
                                                      << Commands{command(V::ClearStage)} << u"chorus a"_s << true
                                                      << 1 << none << -1 << 0;
    // Without a blank the target must stay 0. Narrowing it to 2 here would make it no longer cover
    // all outputs.
    QTest::newRow("clear audience without a blank") << SongCue << 1 << false << 0 << false << true
                                                    << Commands{command(V::ClearAudience)} << u"chorus a"_s << false
                                                    << 0 << none << -1 << 0;

    // Spoken, through the session's grammar: what it hands over is what the effects read.
    QTest::newRow("spoken: show john 3 16 in spanish")
        << SongCue << 0 << false << 0 << false << true << heard(u"Show John 3 16 in Spanish."_s) << u"verse 1"_s
        << false << 0 << u"John 3:16\nPorque de tal manera amó Dios al mundo"_s << -1 << 0;
    QTest::newRow("spoken: show psalm 23") << SongCue << 0 << false << 0 << false << true << heard(u"show psalm 23"_s)
                                           << u"verse 1"_s << false << 0 << u"Psalms 23\nThe Lord is my shepherd"_s
                                           << -1 << 0;
    QTest::newRow("spoken: display romans 8 28") << SongCue << 0 << false << 0 << false << true
                                                 << heard(u"display romans 8 28"_s) << u"romans 8:28"_s << false << 0
                                                 << none << -1 << 1;
    QTest::newRow("spoken: go to chorus 2") << SongCue << 0 << false << 0 << false << true
                                            << heard(u"go to chorus 2"_s) << u"chorus a"_s << false << 0 << none << -1
                                            << 1;
    // Gives the same result whether or not the grammar leaves "the" in the name, since "welcome"
    // scores in full and "the welcome" still scores a half.
    QTest::newRow("spoken: go to the welcome") << SongCue << 0 << false << 0 << false << true
                                               << heard(u"go to the welcome"_s) << u"welcome a"_s << false << 0 << none
                                               << -1 << 1;
    // The controller reads the number as seconds, so the grammar must already have turned 5
    // minutes into 300.
    QTest::newRow("spoken: start a timer for 5 minutes")
        << WelcomeCue << 0 << false << 0 << false << true << heard(u"start a timer for 5 minutes"_s) << u"welcome a"_s
        << false << 0 << none << 300 << 0;
    QTest::newRow("spoken: clear the audience") << SongCue << 1 << true << 0 << false << true
                                                << heard(u"clear the audience"_s) << u"chorus a"_s << true << 2 << none
                                                << -1 << 1;
    // The hyphen must not keep the grammar from recognising the word.
    QTest::newRow("spoken: un-blank") << SongCue << 1 << true << 0 << false << true << heard(u"un-blank"_s)
                                      << u"chorus a"_s << false << 0 << none << -1 << 1;
    QTest::newRow("spoken: next verse") << RomansCue << 0 << false << 0 << false << true << heard(u"next verse"_s)
                                        << u"romans 8:30"_s << false << 0 << none << -1 << 1;

    // The row starts with a blank, a running countdown and a command that carries both text and
    // number, so an unknown kind treated as one of the real commands would have something to
    // disturb.
    QTest::newRow("an unknown kind") << SongCue << 1 << true << 0 << true << true << Commands{command(99, u"x"_s, 5)}
                                     << u"chorus a"_s << true << 0 << none << 600 << 0;
}

// Brings the engine into the row's starting state, runs the commands one after another through
// execute(), and compares the whole visible state, including the parts the command should have
// left alone.
void VoiceControllerTest::effects()
{
    QFETCH(int, liveCue);
    QFETCH(int, liveSlide);
    QFETCH(bool, blank);
    QFETCH(int, clearTarget);
    QFETCH(bool, countdownBefore);
    QFETCH(bool, toast);
    QFETCH(Commands, commands);
    QFETCH(QString, live);
    QFETCH(bool, blankAfter);
    QFETCH(int, clearTargetAfter);
    QFETCH(QString, quickScreen);
    QFETCH(int, countdownSeconds);
    QFETCH(int, liveChanges);

    QSettings().setValue(u"detection/voiceCommandToast"_s, toast);
    if (liveCue != Nothing)
        engine->goLive(liveCue, liveSlide);
    // The blank and its target are set after going live, so they hold the row's values whatever
    // goLive() does to them.
    engine->setBlank(blank);
    engine->clearTarget = clearTarget;
    // The 600 seconds, style 1 and a label match what the row for an unknown kind expects to find
    // still running.
    if (countdownBefore)
        engine->startCountdown(600, 1, u"Service"_s);
    // Created after the setup, so that going live and blanking above are not counted.
    QSignalSpy changes(engine.get(), &KelvaneEngine::liveChanged);

    // An empty list means that heard() found no command. Without this check, a row that expects
    // nothing to change would pass without having run anything.
    QVERIFY(!commands.isEmpty());
    for (const VoiceCommand& each : std::as_const(commands))
        voice->execute(each);

    QCOMPARE(liveLine(*engine), live);
    QCOMPARE(engine->blank, blankAfter);
    QCOMPARE(engine->clearTarget, clearTargetAfter);
    // The text is compared only while the screen is shown; a hidden one counts as empty whatever
    // text it still holds.
    QCOMPARE(engine->quickScreen.shown ? engine->quickScreen.text : QString(), quickScreen);
    // This number is read differently from the clear target: 2 here goes with the audience
    // outputs, while a clear target of 2 means the stage.
    if (!quickScreen.isEmpty())
        QCOMPARE(engine->quickScreen.target, 2);
    QCOMPARE(engine->countdown.active, countdownSeconds >= 0);
    if (countdownSeconds >= 0) {
        const qint64 left = QDateTime::currentDateTime().secsTo(engine->countdown.endsAt);
        // The end time is fixed when the timer starts, so some of it has passed by now. Up to two
        // seconds are allowed: a 90 second timer may show 88 to 90, but never more than it was
        // given.
        QVERIFY2(left <= countdownSeconds && left >= countdownSeconds - 2, qPrintable(QString::number(left)));
        QCOMPARE(engine->countdown.style, 1);
        // A countdown started by voice has no label. One that was running before the commands was
        // started as "Service", so it is left out of this check.
        if (!countdownBefore)
            QCOMPARE(engine->countdown.label, QString());
    }
    QCOMPARE(changes.count(), liveChanges);
}

void VoiceControllerTest::detectionCommands()
{
    voice->execute(command(VoiceCommand::StartDetection));
    QVERIFY(detection->isListening());
    // The first start makes the detection controller ask for its transcriber, which fills the
    // pointer. It is checked here because the next line reads through it.
    QVERIFY(scripted);
    QCOMPARE(scripted->starts, 1);
    // Already listening: not started over.
    voice->execute(command(VoiceCommand::StartDetection));
    QCOMPARE(scripted->starts, 1);
    voice->execute(command(VoiceCommand::StopDetection));
    QVERIFY(!detection->isListening());
    // A stop is not final: the same controller must be able to listen again.
    voice->execute(command(VoiceCommand::StartDetection));
    QVERIFY(detection->isListening());

    // A detection controller that is gone is left alone.
    detection.reset();
    // The transcriber was destroyed together with the controller, so the pointer would dangle.
    scripted = nullptr;
    // The voice controller is still alive and was given a plain pointer to the object just
    // deleted, so it has to notice the deletion by itself. The check here is simply that neither
    // call crashes.
    voice->execute(command(VoiceCommand::StopDetection));
    voice->execute(command(VoiceCommand::StartDetection));
}

// Without an engine only the toast would show; without a Bible service a passage outside
// the running order shows nothing, while one inside it still goes live.
void VoiceControllerTest::missingTargets()
{
    OperatorVoiceController bare(nullptr, nullptr, nullptr, nullptr);
    // Every command gets both a text and a number, so none of them stops early for want of an
    // argument. The loop relies on the kinds being numbered from 0 with ClearStage last; a kind
    // added after it would not be tried.
    for (int kind = 0; kind <= VoiceCommand::ClearStage; ++kind)
        bare.execute(command(kind, u"john 3:16"_s, 90));

    OperatorVoiceController noBible(engine.get(), nullptr, nullptr, nullptr);
    // There is no detection controller behind this one. The last check of the test confirms that
    // the fixture's own controller was not started in its place.
    noBible.execute(command(VoiceCommand::StartDetection));
    noBible.execute(command(VoiceCommand::ShowScripture, u"john 3:16"_s));
    QVERIFY(!engine->quickScreen.shown);
    QCOMPARE(liveLine(*engine), u"-"_s);
    // The passage finds the Romans cue, and the cue goes live from its first slide. That is why
    // the line expected below is 8:28 although 8:30 was asked for.
    noBible.execute(command(VoiceCommand::ShowScripture, u"romans 8:30"_s));
    QCOMPARE(liveLine(*engine), u"romans 8:28"_s);
    QVERIFY(!detection->isListening());
}

// What the session announces reaches the shell and the engine through the controller.
void VoiceControllerTest::sessionWiring()
{
    // The session's signals are emitted by hand, which tests the connections without a microphone
    // or a model.
    QSignalSpy states(voice.get(), &OperatorVoiceController::stateChanged);
    OperatorMicSession* session = voice->session();
    QVERIFY(session);
    // As a child of the controller the session is deleted with it, so the plain pointer is valid
    // only as long as the controller lives.
    QCOMPARE(session->parent(), voice.get());
    emit session->runningChanged(true);
    emit session->loadingChanged(true);
    emit session->loadingChanged(false);
    // Each of the three signals is passed on once, the two that report an end or a start of
    // loading included; the controller does not merge them.
    QCOMPARE(states.count(), 3);
    emit session->commandRecognised(command(VoiceCommand::GoToCue, u"sermon"_s));
    QCOMPARE(liveLine(*engine), u"sermon"_s);
    // "next" is worded like a command, but a transcript is only text that was heard. Only
    // commandRecognised may act on the engine, or one sentence could take effect twice.
    emit session->transcriptHeard(u"next"_s);
    QCOMPARE(liveLine(*engine), u"sermon"_s);
    // Neither a command nor a transcript counts as a change of the session's state.
    QCOMPARE(states.count(), 3);
}

// The exact wording shown to the operator, one text for each reason. The text for a missing model
// is also compared in noModelAnywhere(), so a new wording has to be changed in both places.
void VoiceControllerTest::failureMessages_data()
{
    QTest::addColumn<OperatorMicSession::Failure>("why");
    QTest::addColumn<QString>("text");
    QTest::newRow("no whisper") << OperatorMicSession::NoWhisper
                                << u"Voice commands can't run here: on-device speech recognition isn't installed."_s;
    QTest::newRow("no model") << OperatorMicSession::NoModel
                              << u"Voice commands need a Whisper model. Choose one in Detection Settings."_s;
    QTest::newRow("model failed") << OperatorMicSession::ModelFailed
                                  << u"The voice-command model could not be loaded."_s;
    QTest::newRow("no microphone")
        << OperatorMicSession::NoMicrophone
        << u"The microphone could not be opened. Check that one is connected and chosen as the input in your sound "
           "settings."_s;
}

void VoiceControllerTest::failureMessages()
{
    QFETCH(OperatorMicSession::Failure, why);
    QFETCH(QString, text);
    // Both signals write into one list because their order matters and two separate spies could
    // not show it: the message has to come before the state change.
    QStringList order;
    connect(voice.get(), &OperatorVoiceController::message, this, [&order](const QString& m) { order << m; });
    connect(voice.get(), &OperatorVoiceController::stateChanged, this, [&order] { order << u"stateChanged"_s; });
    emit voice->session()->failed(why);
    QCOMPARE(order, (QStringList{text, u"stateChanged"_s}));
}

// The real session with the program's own transcriber: no command model anywhere and a
// detection model that is gone.
void VoiceControllerTest::noModelAnywhere()
{
    // The path names a file that is never created, so the last resort, the detection model, is
    // ruled out as well.
    QSettings().setValue(u"detection/modelPath"_s, shipped.path() + u"/gone/ggml-base.bin"_s);
    QSignalSpy messages(voice.get(), &OperatorVoiceController::message);
    QSignalSpy states(voice.get(), &OperatorVoiceController::stateChanged);
    voice->session()->start();
    // No event loop runs between start() and this check, so the failure has to be reported before
    // start() returns, and only once.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).toString(),
             u"Voice commands need a Whisper model. Choose one in Detection Settings."_s);
    // Only a minimum is required here, as start() may announce more than one change on its way to
    // failing.
    QVERIFY(states.count() >= 1);
    QVERIFY(!voice->session()->isRunning());
}

// Each row: the model files present ("s/<name>" shipped, "d/<name>" downloaded), the
// detection model setting ("" unset, "present" an existing file, "missing"), and which
// file is used for commands ("detection" for the detection model).
void VoiceControllerTest::commandModel_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("detectionModel");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing") << QStringList{} << u""_s << u""_s;
    QTest::newRow("only the detection model") << QStringList{} << u"present"_s << u"detection"_s;
    QTest::newRow("a detection model that is gone") << QStringList{} << u"missing"_s << u""_s;
    // The same model is in both places and the shipped copy wins. The download is listed first, so
    // the order in which the files are created cannot be the reason.
    QTest::newRow("shipped before downloaded")
        << QStringList{u"d/ggml-tiny.en.bin"_s, u"s/ggml-tiny.en.bin"_s} << u""_s << u"s/ggml-tiny.en.bin"_s;
    // The model's name decides before its location: tiny is preferred to base even though base is
    // the shipped one.
    QTest::newRow("the smaller download before a larger shipped one")
        << QStringList{u"s/ggml-base.bin"_s, u"d/ggml-tiny.bin"_s} << u""_s << u"d/ggml-tiny.bin"_s;
    // The preferred file is the downloaded one, so this result comes from the order of names and
    // not from the preference for shipped files.
    QTest::newRow("base before base.en") << QStringList{u"s/ggml-base.en.bin"_s, u"d/ggml-base.bin"_s} << u""_s
                                         << u"d/ggml-base.bin"_s;
    // The detection model is used only when none of the listed models is found, even if its file
    // exists.
    QTest::newRow("a listed model before the detection model")
        << QStringList{u"s/ggml-small.bin"_s} << u"present"_s << u"s/ggml-small.bin"_s;
    // Here the English model comes first, the reverse of the order for base. Again the winner is
    // the download, so its location does not explain the result.
    QTest::newRow("small.en before small") << QStringList{u"s/ggml-small.bin"_s, u"d/ggml-small.en.bin"_s} << u""_s
                                           << u"d/ggml-small.en.bin"_s;
    // Both files lie in the right folders and are still passed over: a command model is looked for
    // by its listed names, not by taking whatever is there.
    QTest::newRow("an unlisted model is no command model")
        << QStringList{u"s/ggml-medium.bin"_s, u"d/ggml-large-v3-turbo.bin"_s} << u"missing"_s << u""_s;
}

void VoiceControllerTest::commandModel()
{
    QFETCH(QStringList, files);
    QFETCH(QString, detectionModel);
    QFETCH(QString, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    setShippedModelRoots({root.path() + u"/models"_s});
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Turns the short names of the table into full paths. "s/ggml-base.bin" becomes
    // models/ggml-base.bin under the shipped root, and "d/ggml-tiny.en.bin" becomes
    // Extras/whisper-tiny.en/ggml-tiny.en.bin under the application data folder.
    const auto pathOf = [&](const QString& file) {
        const QString name = file.mid(2);
        if (file.startsWith(u"s/"_s))
            return root.path() + u"/models/"_s + name;
        // completeBaseName() cuts off only the last suffix and keeps "ggml-tiny.en". baseName()
        // would stop at the first dot and give tiny.en the folder of tiny.
        const QString folder = QFileInfo(name).completeBaseName().replace(u"ggml-"_s, u"whisper-"_s);
        return appData + u"/Extras/"_s + folder + u'/' + name;
    };
    // Makes an empty file, which is enough because the lookup goes by name and presence. The
    // folder has to be made first, since opening a QFile does not create it.
    const auto touch = [](const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    };
    for (const QString& file : std::as_const(files))
        QVERIFY(touch(pathOf(file)));
    const QString detectionPath = root.path() + u"/picked/ggml-large-v3.bin"_s;
    if (detectionModel == u"present"_s)
        QVERIFY(touch(detectionPath));
    // "present" and "missing" store the same path and differ only in whether the file was created
    // above, so the lookup has to check the disk and not trust the setting.
    if (!detectionModel.isEmpty())
        QSettings().setValue(u"detection/modelPath"_s, detectionPath);

    const QString want = expected.isEmpty() ? QString()
                         : expected == u"detection"_s ? detectionPath
                                                       : pathOf(expected);
    // A static function that works from the settings and folders as they are at the time of the
    // call, so the controller that init() built before these files existed plays no part.
    QCOMPARE(OperatorVoiceController::operatorModelPath(), want);
}

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// below, after the class is complete; without it the program does not link.
QTEST_MAIN(VoiceControllerTest)
#include "tst_voicecontroller.moc"
