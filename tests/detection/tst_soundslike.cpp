// Sounds-like correction: the corrector's rules and replacements on small lyric sets, its
// word fold and tokens, the lyric lines it is built from, and the controller's corrector
// rebuilt on a worker from a real engine's running order and library.
#include "detection/DetectionController.h"
#include "detection/DetectionControllerProbe.h"
#include "detection/ModelFreeSeams.h"
#include "detection/ScriptedTranscriber.h"
#include "detection/lyrics/SoundsLikeBuilder.h"
#include "detection/lyrics/SoundsLikeCorrector.h"
#include "detection/lyrics/SoundsLikeTable.h"
#include "engine/EngineTestSupport.h"

#include "detection/PowerStatus.h"
#include "engine/KelvaneEngine.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

QStringList heardForms(const SoundsLikeCorrector& corrector)
{
    QStringList forms;
    for (const SoundsLikeRule& rule : corrector.rules)
        forms << rule.heardWords.join(u' ');
    return forms;
}

Slide textSlide(const QStringList& lines, SlideKind kind = SlideKind::Text, bool disabled = false)
{
    Slide slide;
    slide.kind = kind;
    slide.lines = lines;
    slide.disabled = disabled;
    return slide;
}

Cue songCue(const QString& title, const QStringList& lines)
{
    Cue cue;
    cue.title = title;
    cue.kind = CueKind::Song;
    for (const QString& line : lines)
        cue.slides << textSlide({line});
    return cue;
}

Song librarySong(const QString& title, const QList<std::pair<QString, QStringList>>& sections)
{
    Song song;
    song.title = title;
    for (const auto& [label, lines] : sections) {
        SongSection section;
        section.label = label;
        section.lines = lines;
        song.sections << section;
    }
    return song;
}

// The last line of the detection log from the sounds-like correction (later stages of
// the same line write their own).
QString lastSoundsLikeLogLine()
{
    QFile file(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(u"detection.log"_s));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        if (it->section(u"  "_s, 1).startsWith(u"sounds-like: "_s))
            return *it;
    }
    return {};
}

// A controller on a real engine with a scripted transcriber; the controller goes first.
struct Rig {
    std::unique_ptr<KelvaneEngine> engine = std::make_unique<KelvaneEngine>();
    std::unique_ptr<DetectionController> controller;

    Rig()
    {
        DetectionController::Seams seams = test::modelFreeSeams();
        controller = std::make_unique<DetectionController>(engine.get(), seams);
    }
    ~Rig() { controller.reset(); }

    SoundsLikeBuilder& builder() { return DetectionControllerProbe::soundsLikeBuilder(*controller); }
    const SoundsLikeCorrector& corrector() const { return DetectionControllerProbe::soundsLike(*controller); }
    // What the pipeline announced for one line.
    QString announce(const QString& line)
    {
        QSignalSpy announced(controller.get(), &DetectionController::transcriptFinal);
        controller->ingestSong(line);
        return announced.isEmpty() ? QString() : announced.constFirst().at(0).toString();
    }
};

} // namespace

class SoundsLikeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void corrections_data();
    void corrections();
    void rules_data();
    void rules();
    void wholeTable();
    void words_data();
    void words();
    void lyricLines();
    void rebuiltOffTheGuiThread();
    void burstCoalescedStaleDropped();
};

void SoundsLikeTest::initTestCase()
{
    enginetest::useApplicationNames();
}

void SoundsLikeTest::init()
{
    enginetest::resetLibrary();
    QSettings().setValue(u"detection/verseSuggestions"_s, false);
}

// Each row: the lyric lines the corrector is built from, a heard transcript, what apply
// gives back.
void SoundsLikeTest::corrections_data()
{
    QTest::addColumn<QStringList>("lyrics");
    QTest::addColumn<QString>("heard");
    QTest::addColumn<QString>("corrected");

    const QStringList yeshua = {u"Yeshua beloved"_s};
    QTest::newRow("the word after vouches") << yeshua << u"is you beloved"_s << u"Yeshua beloved"_s;
    QTest::newRow("a word after that is no neighbour") << yeshua << u"is you my beloved"_s << u"is you my beloved"_s;
    QTest::newRow("the word before vouches")
        << QStringList{u"my beloved Yeshua"_s} << u"beloved issue"_s << u"beloved Yeshua"_s;
    QTest::newRow("the lyric word itself is left alone") << yeshua << u"Yeshua beloved"_s << u"Yeshua beloved"_s;
    QTest::newRow("a word glued to digits is split there") << yeshua << u"issue2 beloved"_s << u"Yeshua2 beloved"_s;
    QTest::newRow("neighbours only beside stop words")
        << QStringList{u"the name of Yeshua is"_s} << u"the name of is you is"_s << u"the name of is you is"_s;
    QTest::newRow("no table word in the lyrics")
        << QStringList{u"Amazing grace how sweet the sound"_s} << u"amazing issue grace"_s << u"amazing issue grace"_s;
    QTest::newRow("neighbours do not cross lines")
        << QStringList{u"Yeshua"_s, u"beloved"_s} << u"is you beloved"_s << u"is you beloved"_s;
    // The neighbour test reads the transcript's own words, never a replacement before it.
    QTest::newRow("a replaced word vouches for nothing")
        << QStringList{u"Yeshua Yeshua"_s} << u"issue issue"_s << u"issue issue"_s;

    QTest::newRow("typographic apostrophe and a comma between the heard words")
        << QStringList{u"Hosanna forever"_s} << u"Who\u2019s, Anna forever"_s << u"Hosanna forever"_s;
    QTest::newRow("written form: the later capitalised occurrence")
        << QStringList{u"hosanna forever"_s, u"Hosanna forever"_s} << u"hosana forever"_s << u"Hosanna forever"_s;
    QTest::newRow("written form: only lower case")
        << QStringList{u"hosanna forever"_s} << u"Hosana forever"_s << u"hosanna forever"_s;
    QTest::newRow("written form: capitals after a capitalised one win")
        << QStringList{u"Hosanna forever"_s, u"HOSANNA forever"_s} << u"osanna forever"_s << u"HOSANNA forever"_s;
    QTest::newRow("written form: as accented in the lyrics")
        << QStringList{u"Hosánna forever"_s} << u"hosannah forever"_s << u"Hosánna forever"_s;
    QTest::newRow("heard forms folded: capitals and accents")
        << QStringList{u"Hosanna forever"_s} << u"HOSÀNA forever"_s << u"Hosanna forever"_s;

    const QStringList names = {u"Jehovah Jireh provider"_s, u"Yahweh reigns"_s};
    QTest::newRow("two corrections, the text between kept")
        << names << u"jehovah jira! and yah way reigns."_s << u"jehovah Jireh! and Yahweh reigns."_s;
    QTest::newRow("the longer form wins at one place")
        << QStringList{u"Yeshua beloved"_s, u"yes"_s} << u"yes you beloved"_s << u"Yeshua beloved"_s;
    QTest::newRow("apostrophes at a span's ends stay part of it")
        << yeshua << u"'issue' beloved"_s << u"'issue' beloved"_s;
    QTest::newRow("empty text") << yeshua << QString() << QString();
}

void SoundsLikeTest::corrections()
{
    QFETCH(QStringList, lyrics);
    QFETCH(QString, heard);
    QFETCH(QString, corrected);

    const SoundsLikeCorrector corrector(lyrics, soundsLikeTable());
    QCOMPARE(corrector.apply(heard), corrected);
    // A default corrector never changes anything.
    QCOMPARE(SoundsLikeCorrector().apply(heard), heard);
}

// Each row: lyric lines, then the heard forms of the rules in match order.
void SoundsLikeTest::rules_data()
{
    QTest::addColumn<QStringList>("lyrics");
    QTest::addColumn<QStringList>("forms");

    QTest::newRow("adonai: longest first, then by the words run together")
        << QStringList{u"Adonai Lord of all"_s}
        << QStringList{u"add on i"_s, u"adon i"_s, u"adonay"_s, u"adoni"_s, u"adonis"_s};
    QTest::newRow("hosanna: the apostrophe sorts after the letters")
        << QStringList{u"HOSÁNNA forever"_s}
        << QStringList{u"ho sanna"_s, u"who's anna"_s, u"hosana"_s, u"hosannah"_s, u"osanna"_s};
    QTest::newRow("only stop words beside the word") << QStringList{u"the name of Yeshua is"_s} << QStringList{};
    QTest::newRow("no table word") << QStringList{u"Amazing grace how sweet the sound"_s} << QStringList{};
    QTest::newRow("no lyrics") << QStringList{} << QStringList{};
}

void SoundsLikeTest::rules()
{
    QFETCH(QStringList, lyrics);
    QFETCH(QStringList, forms);

    QCOMPARE(heardForms(SoundsLikeCorrector(lyrics, soundsLikeTable())), forms);
}

// Lyrics holding every table word beside a word of its own give all 64 rules, each of its
// own row, longest first.
void SoundsLikeTest::wholeTable()
{
    const SoundsLikeTable& table = soundsLikeTable();
    QCOMPARE(table.size(), 13);
    QCOMPARE(soundsLikeStopWords().size(), 28);
    QStringList lyrics;
    for (auto row = table.cbegin(); row != table.cend(); ++row)
        lyrics << u"Glory %1"_s.arg(row.key());
    const SoundsLikeCorrector corrector(lyrics, table);
    QCOMPARE(corrector.rules.size(), 64);
    for (const SoundsLikeRule& rule : corrector.rules)
        QVERIFY(table.value(rule.word).contains(rule.heardWords.join(u' ')));
    for (qsizetype i = 1; i < corrector.rules.size(); ++i)
        QVERIFY(corrector.rules.at(i - 1).heardWords.size() >= corrector.rules.at(i).heardWords.size());
    QCOMPARE(corrector.rules.constFirst().heardWords, (QStringList{u"add"_s, u"on"_s, u"i"_s}));
    QCOMPARE(corrector.neighbours.value(u"yeshua"_s), (QSet<QString>{u"glory"_s}));
}

// Each row: a line, its lyric tokens, and each token folded.
void SoundsLikeTest::words_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("tokens");
    QTest::addColumn<QStringList>("folded");

    QTest::newRow("glued to digits") << u"issue2 beloved"_s << QStringList{u"issue"_s, u"beloved"_s}
                                     << QStringList{u"issue"_s, u"beloved"_s};
    QTest::newRow("accents and capitals") << u"Hosánna HOSANNA"_s << QStringList{u"Hosánna"_s, u"HOSANNA"_s}
                                          << QStringList{u"hosanna"_s, u"hosanna"_s};
    QTest::newRow("typographic apostrophe inside a word")
        << u"Who\u2019s O\u2019er"_s << QStringList{u"Who\u2019s"_s, u"O\u2019er"_s} << QStringList{u"who's"_s, u"o'er"_s};
    QTest::newRow("apostrophes stripped from the ends, both kinds")
        << u"'Tis the \u2019season'\u2019 ''"_s << QStringList{u"Tis"_s, u"the"_s, u"season"_s}
        << QStringList{u"tis"_s, u"the"_s, u"season"_s};
    QTest::newRow("punctuation and hyphens separate") << u"rock-solid, (3rd) love!"_s
                                                      << QStringList{u"rock"_s, u"solid"_s, u"rd"_s, u"love"_s}
                                                      << QStringList{u"rock"_s, u"solid"_s, u"rd"_s, u"love"_s};
    QTest::newRow("a letter outside the basic plane, a lone surrogate")
        << u"\U0001D400men a"_s + QChar(0xD800) + u"b"_s << QStringList{u"\U0001D400men"_s, u"a"_s, u"b"_s}
        << QStringList{u"\U0001D400men"_s, u"a"_s, u"b"_s};
    QTest::newRow("nothing but separators") << u" 12, !"_s << QStringList{} << QStringList{};
}

void SoundsLikeTest::words()
{
    QFETCH(QString, line);
    QFETCH(QStringList, tokens);
    QFETCH(QStringList, folded);

    const QStringList found = lyricTokens(line);
    QCOMPARE(found, tokens);
    QStringList foldedFound;
    for (const QString& token : found)
        foldedFound << foldWord(token);
    QCOMPARE(foldedFound, folded);
}

// Song cues' enabled text slides in slide order, other cue kinds and slide kinds left out,
// then the library songs that are not in the running order, in play order.
void SoundsLikeTest::lyricLines()
{
    Cue sung;
    sung.id = u"song-in-service"_s;
    sung.kind = CueKind::Song;
    sung.slides = {textSlide({u"first"_s}), textSlide({u"disabled"_s}, SlideKind::Text, true),
                   textSlide({u"scripture"_s}, SlideKind::Scripture), textSlide({u"second a"_s, u"second b"_s})};
    Cue custom;
    custom.kind = CueKind::Custom;
    custom.slides = {textSlide({u"custom"_s})};

    Song inService = librarySong(u"In service"_s, {{u"Verse"_s, {u"library copy"_s}}});
    inService.id = sung.id;
    Song arranged = librarySong(u"Arranged"_s, {{u"Verse"_s, {u"verse"_s}}, {u"Chorus"_s, {u"chorus"_s}}});
    arranged.arrangement = {arranged.sections.at(1).id, arranged.sections.at(0).id, arranged.sections.at(1).id};
    const Song plain = librarySong(u"Plain"_s, {{u"Verse 1"_s, {u"one a"_s, u"one b"_s}}, {u"Verse 2"_s, {u"two"_s}}});

    QCOMPARE(lyricLinesForSoundsLike({sung, custom}, {inService, arranged, plain}),
             (QStringList{u"first"_s, u"second a"_s, u"second b"_s, u"chorus"_s, u"verse"_s, u"chorus"_s, u"one a"_s,
                          u"one b"_s, u"two"_s}));
    QCOMPARE(lyricLinesForSoundsLike({}, {}), QStringList{});
}

// A running-order change and a library change each rebuild the controller's corrector on
// a worker; until the new one is swapped in, the pipeline corrects with the old one, and
// every change it makes goes to the detection log.
void SoundsLikeTest::rebuiltOffTheGuiThread()
{
    // Declared before the rig: a build still running when it goes calls the hook.
    std::atomic<int> onGuiThread{0};
    std::atomic<int> builds{0};
    const QThread* gui = QThread::currentThread();
    Rig rig;
    rig.builder().onWorker = [&] {
        ++builds;
        if (QThread::currentThread() == gui)
            ++onGuiThread;
    };
    QSignalSpy built(&rig.builder(), &SoundsLikeBuilder::built);
    QVERIFY(built.wait());
    QVERIFY(rig.corrector().rules.isEmpty());

    rig.engine->appendCue(songCue(u"Beloved"_s, {u"Yeshua beloved"_s}));
    QVERIFY(rig.builder().isBusy());
    QCOMPARE(rig.announce(u"is you beloved"_s), u"is you beloved"_s);
    QVERIFY(built.wait());
    QCOMPARE(rig.announce(u"a shoe beloved"_s), u"Yeshua beloved"_s);
    QCOMPARE(lastSoundsLikeLogLine().section(u"  "_s, 1), u"sounds-like: \"a shoe beloved\" -> \"Yeshua beloved\""_s);

    rig.engine->createSong(librarySong(u"Provider"_s, {{u"Chorus"_s, {u"Jehovah Jireh provider"_s}}}));
    QCOMPARE(rig.announce(u"jehovah jira"_s), u"jehovah jira"_s);
    QVERIFY(built.wait());
    QCOMPARE(rig.announce(u"jehovah jaira"_s), u"jehovah Jireh"_s);

    // Starting to listen builds once more, from the same lyrics.
    rig.controller->start();
    QVERIFY(built.wait());
    rig.controller->stop();
    QCOMPARE(heardForms(rig.corrector()).size(), 16);
    QCOMPARE(builds.load(), 4);
    QCOMPARE(onGuiThread.load(), 0);
}

// Changes that arrive while a build runs wait for it as one; the build they overtook is
// dropped, so only the corrector of the newest lyrics is announced.
void SoundsLikeTest::burstCoalescedStaleDropped()
{
    QSemaphore entered;
    QSemaphore gate;
    std::atomic<int> builds{0};
    Rig rig;
    // A failed check must not leave the worker held while the rig waits for it.
    const auto open = qScopeGuard([&] { gate.release(8); });
    rig.builder().onWorker = [&] {
        ++builds;
        entered.release();
        gate.acquire();
    };
    QSignalSpy built(&rig.builder(), &SoundsLikeBuilder::built);
    // The build asked for at construction is now held on the worker.
    QTRY_VERIFY(entered.available() > 0);

    rig.engine->appendCue(songCue(u"Beloved"_s, {u"Yeshua beloved"_s}));
    rig.engine->createSong(librarySong(u"Provider"_s, {{u"Chorus"_s, {u"Jehovah Jireh provider"_s}}}));
    rig.engine->appendCue(songCue(u"Reigns"_s, {u"Yahweh reigns"_s}));
    QTest::qWait(50);
    QCOMPARE(builds.load(), 1);

    gate.release(8);
    QVERIFY(built.wait());
    QTRY_VERIFY(!rig.builder().isBusy());
    QTest::qWait(50);
    QCOMPARE(built.count(), 1);
    QCOMPARE(builds.load(), 2);
    const SoundsLikeCorrector corrector = qvariant_cast<SoundsLikeCorrector>(built.constFirst().at(0));
    QCOMPARE(QSet<QString>(corrector.writtenForms.keyBegin(), corrector.writtenForms.keyEnd()),
             (QSet<QString>{u"yeshua"_s, u"jireh"_s, u"yahweh"_s}));
    QCOMPARE(rig.announce(u"ya way reigns"_s), u"Yahweh reigns"_s);
}

QTEST_GUILESS_MAIN(SoundsLikeTest)
#include "tst_soundslike.moc"
