// The service replay's library, running order and translation, heard in short scenes that
// once put a wrong verse or a wrong song on air: a verse of a planned passage said alone, a
// chapter named without its book, two sung lines in one text, a weak match after a strong
// vote, a hymn quoted in the sermon, the song ear's late text after stop, and a running-
// order edit under an acoustic lock.
#include "detection/ReplayFixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

using Probe = DetectionControllerProbe;

// The records of one scene, lines numbered from 0.
QStringList hearAll(replay::Service& service, const QList<replay::Line>& lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        service.recorder->lineNumber = int(i);
        service.hear(lines.at(i));
        if (!replay::settle(*service.controller))
            return {u"a worker never landed"_s};
    }
    return service.recorder->records;
}

bool anyContains(const QStringList& records, const QString& what)
{
    return std::any_of(records.cbegin(), records.cend(), [&](const QString& r) { return r.contains(what); });
}

QString dump(const QStringList& records)
{
    return records.join(u"\n"_s);
}

// Lines a scene hears, each gapMs after the last.
QList<replay::Line> scene(const QStringList& texts, bool music, TranscriptSource source = SourceMixed,
                          qint64 gapMs = 3000)
{
    QList<replay::Line> lines;
    for (qsizetype i = 0; i < texts.size(); ++i)
        lines << replay::Line{texts.at(i), source, gapMs * (i + 1), music};
    return lines;
}

} // namespace

class ByEarFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void verseOfPlannedPassage();
    void chapterWithoutItsBook();
    void twoSungLinesInOneText_data();
    void twoSungLinesInOneText();
    void weakMatchKeepsTheVote();
    void hymnQuotedInTheSermon();
    void songEarAfterStop();
    void acousticLockFollowsItsCue();

private:
    // A started service with every index built, cue `live` live at `slide` (no live change
    // recorded before the scene).
    std::unique_ptr<replay::Service> service(const QList<Cue>& order, int live = -1, int slide = 0,
                                             const std::function<void(DetectionController::Seams&)>& adjust = {});
    // The text of a line of a slide of a running-order cue.
    QString line(int cue, int slide, int line) const { return order.at(cue).slides.at(slide).lines.at(line); }

    QList<Song> songs;
    QList<Cue> order;
};

void ByEarFaultsTest::initTestCase()
{
    QCoreApplication::setOrganizationName(u"Morvath"_s);
    QCoreApplication::setApplicationName(u"Kelvane"_s);
    replay::useWholeTranslation(QStringLiteral(KELVANE_APP_DIR));
    replay::useReplaySettings();
    QVERIFY(replay::Verses().isWhole());
    songs = replay::library();
    order = replay::runningOrder(songs);
}

std::unique_ptr<replay::Service> ByEarFaultsTest::service(const QList<Cue>& cues, int live, int slide,
                                                          const std::function<void(DetectionController::Seams&)>& adjust)
{
    auto made = std::make_unique<replay::Service>(songs, cues, adjust);
    if (!replay::settle(*made->controller))
        return nullptr;
    if (live >= 0)
        made->engine.goLive(live, slide);
    made->recorder->records.clear();
    return made;
}

void ByEarFaultsTest::verseOfPlannedPassage()
{
    // The running order carries Psalm 23 one verse a slide; the reader names the chapter,
    // then a verse of it alone: that verse's slide goes live, not the passage's first.
    auto s = service(order);
    QVERIFY(s);
    const QStringList records =
        hearAll(*s, scene({u"our reading this morning is from Psalm 23"_s, u"look at verse five"_s}, false));
    QVERIFY2(anyContains(records, u"1 live Psalms 23:1-6 4/4 of 12"_s), qPrintable(dump(records)));
    QVERIFY2(!anyContains(records, u"live Psalms 23:1-6 4/0"_s), qPrintable(dump(records)));
}

void ByEarFaultsTest::chapterWithoutItsBook()
{
    // Psalm 23 is held; "chapter five verse three" lost its book to noise and names no verse
    // of Psalm 23. The held chapter named with a verse still moves.
    auto s = service(order);
    QVERIFY(s);
    const QStringList records = hearAll(*s, scene({u"our reading this morning is from Psalm 23"_s,
                                                   u"now chapter five verse three"_s,
                                                   u"back in chapter twenty three verse two"_s},
                                                  false));
    QVERIFY2(!anyContains(records, u"1 bible"_s) && !anyContains(records, u"1 live"_s), qPrintable(dump(records)));
    QVERIFY2(anyContains(records, u"2 live Psalms 23:1-6 4/1 of 12"_s), qPrintable(dump(records)));
}

void ByEarFaultsTest::twoSungLinesInOneText_data()
{
    // The first planned song live; the recogniser hands two sung lines over as one text.
    QTest::addColumn<int>("liveSlide");
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<QString>("move");
    const auto two = [this](int slide, int first) { return line(1, slide, first) + u' ' + line(1, slide, first + 1); };
    const auto wrong = [](QString text, int word) {
        QStringList words = text.split(u' ');
        words[word] = u"wrongword"_s;
        return words.join(u' ');
    };
    const QString across = line(1, 1, 3) + u' ' + line(1, 2, 0);
    QTest::newRow("next slide") << 0 << QStringList{two(1, 1)} << u"0 decision slideMove 1 0->1"_s;
    QTest::newRow("next slide, one wrong word") << 0 << QStringList{wrong(two(1, 1), 9)}
                                                << u"0 decision slideMove 1 0->1"_s;
    QTest::newRow("across the boundary, the later line decides") << 1 << QStringList{across}
                                                                 << u"0 decision slideMove 1 1->2"_s;
    QTest::newRow("across the boundary, one wrong word") << 1 << QStringList{wrong(across, 8)}
                                                         << u"0 decision slideMove 1 1->2"_s;
    // Back a slide asks for a stronger match and a second hearing.
    QTest::newRow("back a slide") << 2 << QStringList{two(1, 0), two(1, 2)} << u"1 decision slideMove 1 2->1"_s;
    QTest::newRow("back a slide, one wrong word")
        << 2 << QStringList{wrong(two(1, 0), 9), wrong(two(1, 2), 9)} << u"1 decision slideMove 1 2->1"_s;
}

void ByEarFaultsTest::twoSungLinesInOneText()
{
    QFETCH(int, liveSlide);
    QFETCH(QStringList, heard);
    QFETCH(QString, move);
    auto s = service(order, 1, liveSlide);
    QVERIFY(s);
    const QStringList records = hearAll(*s, scene(heard, true));
    QVERIFY2(anyContains(records, move), qPrintable(dump(records)));
}

void ByEarFaultsTest::weakMatchKeepsTheVote()
{
    // A jump into the second verse waits for a second match; a weak match of another slide
    // in between neither confirms nor clears it, so the next strong line confirms.
    auto s = service(order, 1, 0);
    QVERIFY(s);
    const QStringList verseTwo = order.at(1).slides.at(2).lines;
    const QStringList third = line(1, 3, 0).split(u' ');
    const QString weak = third.mid(0, 2).join(u' ') + u" and then we go on"_s;
    const QStringList records = hearAll(*s, scene({verseTwo.at(0), weak, verseTwo.at(1)}, true));
    QVERIFY2(anyContains(records, u"0 decision slideVote 1 0->2"_s), qPrintable(dump(records)));
    QVERIFY2(anyContains(records, u"2 decision slideMove 1 0->2"_s), qPrintable(dump(records)));
}

void ByEarFaultsTest::hymnQuotedInTheSermon()
{
    // The sermon is live and the preacher quotes a library hymn: with no music heard it is
    // offered, not taken, and the operator's one click takes it. Sung with the band, the
    // same lines take it live.
    QList<Cue> withSermon = order;
    Cue sermon = replay::textCue(u"cue-sermon"_s, u"Sermon"_s, {{u"The good shepherd"_s}});
    sermon.kind = CueKind::Sermon;
    withSermon << sermon;
    const Cue hymn = replay::songCue(songs.at(replay::kUnplannedSong), -1);
    const QStringList quoted = hymn.slides.at(0).lines.mid(0, 3);
    {
        auto s = service(withSermon, 12);
        QVERIFY(s);
        const QStringList records = hearAll(*s, scene(quoted, false));
        QVERIFY2(!anyContains(records, u" live "_s), qPrintable(dump(records)));
        QVERIFY2(anyContains(records, u"suggested Song 1999"_s), qPrintable(dump(records)));
        s->controller->takeSuggestion();
        QCOMPARE(s->engine.liveCue() ? s->engine.liveCue()->title : QString(), u"Song 1999"_s);
    }
    {
        auto s = service(withSermon, 12);
        QVERIFY(s);
        const QStringList records = hearAll(*s, scene(quoted, true));
        QVERIFY2(anyContains(records, u"live Song 1999"_s), qPrintable(dump(records)));
    }
    {
        // Offered while only spoken, then sung with the band: taken, and the offer withdrawn.
        auto s = service(withSermon, 12);
        QVERIFY(s);
        QList<replay::Line> lines = scene(quoted, false);
        for (const replay::Line& sung : scene(hymn.slides.at(0).lines + hymn.slides.at(1).lines, true))
            lines << replay::Line{sung.text, sung.source, lines.last().atMs + 2200, true};
        const QStringList records = hearAll(*s, lines);
        QVERIFY2(anyContains(records, u"live Song 1999"_s), qPrintable(dump(records)));
        QVERIFY2(anyContains(records, u"suggested Song 1999"_s), qPrintable(dump(records)));
        QVERIFY2(Probe::pending(*s->controller).title.isEmpty(), qPrintable(dump(records)));
    }
}

void ByEarFaultsTest::songEarAfterStop()
{
    // Beside the cloud backend a local song ear hears the band; its round still in flight at
    // stop lands late and must move nothing.
    QSettings settings;
    settings.setValue(u"detection/backend"_s, u"deepgram"_s);
    settings.setValue(u"detection/modelPath"_s, u"/nowhere/ggml-base.bin"_s);
    test::ScriptedTranscriber* ear = nullptr;
    auto s = service(order, 0, 0, [&ear](DetectionController::Seams& seams) {
        seams.makeSongEarTranscriber = [&ear]() -> std::unique_ptr<Transcriber> {
            auto made = std::make_unique<test::ScriptedTranscriber>();
            made->autoReport = true;
            ear = made.get();
            return made;
        };
    });
    settings.remove(u"detection/backend"_s);
    settings.remove(u"detection/modelPath"_s);
    QVERIFY(s);
    QVERIFY(ear);
    QVERIFY(ear->running);

    s->controller->stop();
    QVERIFY(!ear->running);
    for (const QString& sung : order.at(1).slides.at(0).lines) {
        s->clockMs += 2200;
        emit ear->finalText(sung);
        QVERIFY(replay::settle(*s->controller));
    }
    const QStringList& records = s->recorder->records;
    QVERIFY2(!anyContains(records, u" live "_s) && !anyContains(records, u"decision"_s), qPrintable(dump(records)));
}

void ByEarFaultsTest::acousticLockFollowsItsCue()
{
    // The song bank holds the first planned song, live. The welcome is taken out: the lock
    // follows its song to the new place. Then the song itself is taken out: the lock ends,
    // and the word lock hears the next song again.
    auto s = service(order, 1, 0);
    QVERIFY(s);
    Probe::setAcousticCue(*s->controller, 1);
    s->engine.removeCue(u"cue-welcome"_s);
    QCOMPARE(Probe::acousticCue(*s->controller), 0);

    s->engine.removeCue(order.at(1).id);
    QCOMPARE(Probe::acousticCue(*s->controller), -1);
    QStringList sung;
    for (const Slide& slide : order.at(2).slides.mid(0, 2))
        sung << slide.lines;
    const QStringList records = hearAll(*s, scene(sung, true, SourceMixed, 2200));
    QVERIFY2(anyContains(records, u"decision locked 0"_s), qPrintable(dump(records)));
    QVERIFY2(anyContains(records, u"live "_s + order.at(2).title + u" 0/"_s), qPrintable(dump(records)));
}

QTEST_GUILESS_MAIN(ByEarFaultsTest)
#include "tst_byearfaults.moc"
