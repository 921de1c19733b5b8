/*
 * Checks how songs are turned into exchange entries and back, and how an incoming title and slides
 * are matched to a song in a library. The helpers build sections, slides and entries in memory;
 * most import tests send slides through entryOf() into songFromExchangeJson() and look at the
 * sections, ids and arrangement that come out. On import, slides with equal label and lines merge
 * into one section, and the arrangement is filled only when the play order differs from the plain
 * section order. The matching tests compare folded titles and lyrics. Each test builds its own
 * songs, so the tests share no state and can run in any order.
 */
#include "common/TestJson.h"
#include "documents/SlideExchange.h"
#include "documents/SongExchange.h"
#include "documents/SongMatch.h"
#include "model/service/Song.h"
#include "model/service/SongSlides.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace ryx::test;

namespace {

SongSection section(const QString& id, const QString& label, const QStringList& lines, const QString& color = {})
{
    SongSection s;
    s.id = id;
    s.label = label;
    s.lines = lines;
    s.labelColor = color;
    return s;
}

// The kind is left at its default, which the tests below rely on being a text slide.
Slide textSlide(const QString& id, const QString& label, const QStringList& lines)
{
    Slide slide;
    slide.id = id;
    slide.sectionLabel = label;
    slide.lines = lines;
    return slide;
}

// Writes only id, title and slides. Tests that read such an entry also show that kind and tags
// aren't needed for import.
QJsonObject entryOf(const QList<Slide>& slides)
{
    QJsonArray array;
    for (const Slide& slide : slides)
        array.append(slideContentToJson(slide));
    return {{"id"_L1, u"song-1"_s}, {"title"_L1, u"T"_s}, {"slides"_L1, array}};
}

// Ids come in play order, one for each slide, so a repeated section shows up as often as it is
// played.
QStringList slideIds(const QJsonObject& entry)
{
    QStringList ids;
    for (const QJsonValue& slide : entry.value("slides"_L1).toArray())
        ids.append(slide["id"_L1].toString());
    return ids;
}

QStringList sectionIds(const Song& song)
{
    QStringList ids;
    for (const SongSection& s : song.sections)
        ids.append(s.id);
    return ids;
}

// The arrangement names a "bridge" that has no section. Export must skip it, which is why the
// round trip gives four plays and not five.
Song arrangedSong()
{
    Song song;
    song.id = u"song-amazing"_s;
    song.title = u"Amazing Grace"_s;
    song.sections = {section(u"verse"_s, u"Verse"_s, {u"Amazing grace how sweet the sound"_s, u"That saved a wretch"_s}, u"#34C759"_s),
                     section(u"chorus"_s, u"Chorus"_s, {u"My chains are gone"_s})};
    song.arrangement = {u"verse"_s, u"chorus"_s, u"verse"_s, u"chorus"_s, u"bridge"_s};
    return song;
}

} // namespace

class SongExchangeTest : public QObject {
    Q_OBJECT

private slots:
    void arrangedSongRoundTrip();
    void plainSongRoundTrip();
    void entryKeys();
    void sectionsFromSlides_data();
    void sectionsFromSlides();
    void scriptureSlidesBecomeSections();
    void nothingToBuildLeavesSongAlone();
    void normalizeForMatch_data();
    void normalizeForMatch();
    void findMatchingSong_data();
    void findMatchingSong();
    void firstMatchWinsAndPointsIntoList();
};

void SongExchangeTest::arrangedSongRoundTrip()
{
    const Song song = arrangedSong();
    const QJsonObject entry = songToExchangeJson(song, {});
    // A repeat gets "~" and its play number, so slide ids stay unique within the entry while the
    // part before "~" still names the section.
    QCOMPARE(slideIds(entry), (QStringList{u"verse"_s, u"chorus"_s, u"verse~2"_s, u"chorus~2"_s}));

    Song back;
    // Set to a value that import must replace: a song read from an entry starts again at revision
    // 1.
    back.rev = 9;
    // Goes through real JSON text instead of handing over the object, so the written form is
    // tested too.
    QVERIFY(songFromExchangeJson(parse(QJsonDocument(entry).toJson()), back));
    QCOMPARE(back.id, song.id);
    QCOMPARE(back.title, song.title);
    QCOMPARE(sectionIds(back), (QStringList{u"verse"_s, u"chorus"_s}));
    QCOMPARE(back.arrangement, (QStringList{u"verse"_s, u"chorus"_s, u"verse"_s, u"chorus"_s}));
    QCOMPARE(back.sections[0].label, u"Verse"_s);
    QCOMPARE(back.sections[0].lines, song.sections[0].lines);
    QCOMPARE(back.sections[0].labelColor, u"#34C759"_s);
    QCOMPARE(back.rev, 1);
}

void SongExchangeTest::plainSongRoundTrip()
{
    // No arrangement is set, so the sections play once each in list order.
    Song song;
    song.sections = {section(u"v1"_s, u"Verse 1"_s, {u"a"_s, u"b"_s}, u"#FF9500"_s),
                     section(u"v2"_s, u"Verse 2"_s, {u"a"_s, u"b"_s}),          // same lines, other label
                     section(u"c"_s, u"Chorus"_s, {u"c"_s}),
                     section(u"c-again"_s, u"Chorus"_s, {u"c"_s}),              // same label and lines
                     section(u"x~y"_s, u"Tag"_s, {u"t"_s, QString(), u"t"_s})}; // "~" in a section id
    Song back;
    QVERIFY(songFromExchangeJson(songToExchangeJson(song, {}), back));
    // Five sections come back as four. The two verses differ in label and stay apart, the second
    // chorus merges into "c", and "x~y" is cut at the "~" to "x", which is free.
    QCOMPARE(sectionIds(back), (QStringList{u"v1"_s, u"v2"_s, u"c"_s, u"x"_s}));
    QCOMPARE(back.sections[0].labelColor, u"#FF9500"_s);
    QCOMPARE(back.sections[1].label, u"Verse 2"_s);
    // The indexes differ because the merged chorus moved the tag up from 4 to 3. Its empty middle
    // line has to survive.
    QCOMPARE(back.sections[3].lines, song.sections[4].lines);
    // The merged chorus now plays twice, so the order is no longer the plain one.
    QCOMPARE(back.arrangement, (QStringList{u"v1"_s, u"v2"_s, u"c"_s, u"c"_s, u"x"_s}));

    // Takes out the repeated chorus, so every section plays once. As back still holds the
    // arrangement from the first import, the empty result also shows that an old one is cleared.
    song.sections.removeAt(3);
    QVERIFY(songFromExchangeJson(songToExchangeJson(song, {}), back));
    QCOMPARE(sectionIds(back), (QStringList{u"v1"_s, u"v2"_s, u"c"_s, u"x"_s}));
    QVERIFY(back.arrangement.isEmpty());
}

void SongExchangeTest::entryKeys()
{
    Song song = arrangedSong();
    QJsonObject entry = songToExchangeJson(song, {});
    QCOMPARE(entry.keys(), (QStringList{u"id"_s, u"kind"_s, u"slides"_s, u"tags"_s, u"title"_s}));
    QCOMPARE(entry.value("kind"_L1).toString(), u"song"_s);
    QCOMPARE(entry.value("tags"_L1), QJsonValue(QJsonArray{u"song"_s}));

    song.artist = u"John Newton"_s;
    song.ccli = u"22025"_s;
    song.copyright = u"Public Domain"_s;
    // A slide list that isn't empty replaces the slides made from the song's own sections; the {}
    // passed above asks for the latter.
    entry = songToExchangeJson(song, {textSlide(u"given"_s, u"Intro"_s, {u"i"_s})});
    QCOMPARE(entry.value("artist"_L1).toString(), u"John Newton"_s);
    QCOMPARE(entry.value("ccli"_L1).toString(), u"22025"_s);
    QCOMPARE(entry.value("copyright"_L1).toString(), u"Public Domain"_s);
    QCOMPARE(slideIds(entry), QStringList{u"given"_s}); // given slides are written as they are

    Song back;
    QVERIFY(songFromExchangeJson(entry, back));
    QCOMPARE(back.artist, song.artist);
    QCOMPARE(back.ccli, song.ccli);
    QCOMPARE(back.copyright, song.copyright);

    // back still has the id from the import above, so a fresh id shows that the old one isn't
    // kept. An id that isn't a string, like 42, counts as missing.
    entry.remove("id"_L1);
    QVERIFY(songFromExchangeJson(entry, back));
    QVERIFY(isFreshId(back.id));
    entry.insert("id"_L1, 42);
    QVERIFY(songFromExchangeJson(entry, back));
    QVERIFY(isFreshId(back.id));
}

void SongExchangeTest::sectionsFromSlides_data()
{
    QTest::addColumn<QList<Slide>>("slides");
    QTest::addColumn<QStringList>("ids"); // "*" stands for a new id
    // Empty means the sections play once each in their own order.
    QTest::addColumn<QStringList>("arrangement");

    const QStringList one{u"1"_s};
    const QStringList two{u"2"_s};
    Slide image;
    image.kind = SlideKind::Image;
    image.id = u"img"_s;

    // The second slide's id "b" is lost: the arrangement refers to the merged section by the id of
    // its first slide.
    QTest::newRow("same label and lines merge whatever the ids")
        << QList<Slide>{textSlide(u"a"_s, u"C"_s, one), textSlide(u"b"_s, u"C"_s, one)} << QStringList{u"a"_s}
        << QStringList{u"a"_s, u"a"_s};
    // "w~2" is cut to "w" even though no slide is called "w". The number alone doesn't make a
    // slide a repeat; only label and lines do.
    QTest::newRow("other lines: base id when free") << QList<Slide>{textSlide(u"v"_s, u"V"_s, one), textSlide(u"w~2"_s, u"V"_s, two)}
                                                     << QStringList{u"v"_s, u"w"_s} << QStringList{};
    // "chorus" already belongs to the section with other lines, so the second one keeps "chorus~2"
    // in full.
    QTest::newRow("other lines: full id when the base is taken")
        << QList<Slide>{textSlide(u"chorus"_s, u"C"_s, one), textSlide(u"chorus~2"_s, u"C"_s, two)}
        << QStringList{u"chorus"_s, u"chorus~2"_s} << QStringList{};
    // With no "~" the base and the full id are both "x", and both are taken, which leaves only a
    // new id.
    QTest::newRow("other lines: new id when both are taken")
        << QList<Slide>{textSlide(u"x"_s, u"C"_s, one), textSlide(u"x"_s, u"C"_s, two)} << QStringList{u"x"_s, u"*"_s}
        << QStringList{};
    QTest::newRow("empty base: full id") << QList<Slide>{textSlide(u"~2"_s, u"C"_s, one)} << QStringList{u"~2"_s} << QStringList{};
    QTest::newRow("empty id: new id") << QList<Slide>{textSlide(QString(), u"C"_s, one)} << QStringList{u"*"_s} << QStringList{};
    // All five would look alike, or nearly so, if label and lines were simply joined: "A" with
    // "BC" and "AB" with "C" both give "ABC". The label with a control character covers joining by
    // a separator, and the trailing empty line must count as a difference.
    QTest::newRow("label and lines are told apart")
        << QList<Slide>{textSlide(u"a"_s, u"A"_s, {u"BC"_s}), textSlide(u"b"_s, u"AB"_s, {u"C"_s}),
                        textSlide(u"c"_s, u"A\u001fBC"_s, {}), textSlide(u"d"_s, u"A"_s, {u"BC"_s, QString()}),
                        textSlide(u"e"_s, u"A"_s, {u"B"_s, u"C"_s})}
        << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s} << QStringList{};
    // The image gives no section and no place in the arrangement, and it doesn't stop the slides
    // on either side from merging.
    QTest::newRow("media slides leave no trace")
        << QList<Slide>{textSlide(u"a"_s, u"C"_s, one), image, textSlide(u"a~2"_s, u"C"_s, one)} << QStringList{u"a"_s}
        << QStringList{u"a"_s, u"a"_s};
    QTest::newRow("repeat before a new section")
        << QList<Slide>{textSlide(u"v"_s, u"V"_s, one), textSlide(u"v~2"_s, u"V"_s, one), textSlide(u"c"_s, u"C"_s, two)}
        << QStringList{u"v"_s, u"c"_s} << QStringList{u"v"_s, u"v"_s, u"c"_s};
}

void SongExchangeTest::sectionsFromSlides()
{
    QFETCH(QList<Slide>, slides);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, arrangement);
    Song song;
    QVERIFY(songFromExchangeJson(entryOf(slides), song));
    // Comes before the loop because QCOMPARE returns on failure; otherwise a short section list
    // would be indexed past its end.
    QCOMPARE(song.sections.size(), ids.size());
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (ids[i] == "*"_L1)
            QVERIFY2(isFreshId(song.sections[i].id), qPrintable(song.sections[i].id));
        else
            QCOMPARE(song.sections[i].id, ids[i]);
    }
    QCOMPARE(song.arrangement, arrangement);
}

void SongExchangeTest::scriptureSlidesBecomeSections()
{
    Slide psalm;
    psalm.kind = SlideKind::Scripture;
    psalm.reference = u"Psalm 23:1"_s;
    psalm.translation = u"KJV"_s;
    psalm.verses = {u"The LORD is my shepherd; I shall not want."_s};
    // Same verses as the psalm, so only the label keeps the two from merging. Without a
    // translation the label must also end cleanly, with no trailing space.
    Slide bare = psalm;
    bare.id = u"bare"_s;
    bare.translation.clear();

    Song song;
    QVERIFY(songFromExchangeJson(entryOf({psalm, bare}), song));
    QCOMPARE(song.sections.size(), 2);
    QCOMPARE(song.sections[0].label, u"Psalm 23:1 KJV"_s);
    QCOMPARE(song.sections[0].lines, psalm.verses);
    QCOMPARE(song.sections[1].label, u"Psalm 23:1"_s);
}

void SongExchangeTest::nothingToBuildLeavesSongAlone()
{
    Song song = arrangedSong();
    // Moved away from 1, the value a successful import sets.
    song.rev = 4;
    const QJsonObject before = songToJson(song);

    Slide image;
    image.kind = SlideKind::Image;
    Slide video;
    video.kind = SlideKind::Video;
    Slide blank;
    blank.kind = SlideKind::Blank;
    QVERIFY(!songFromExchangeJson(entryOf({image, video, blank}), song));
    // The entry has a usable id and title and only its slides are of the wrong type. Writing those
    // fields before checking the slides would leave the song half changed.
    QVERIFY(!songFromExchangeJson(parse(R"({"id":"x","title":"Other","slides":"no"})"), song));
    QVERIFY(!songFromExchangeJson(QJsonObject(), song));
    QCOMPARE(songToJson(song), before);
}

// Folding trims the ends, turns each run of white space into one space and lowers the case. A run
// may mix characters, so "\r\n" and "\n\n" each become a single space, while punctuation is kept.
void SongExchangeTest::normalizeForMatch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("runs of white space") << u"  Amazing   GRACE\thow sweet "_s << u"amazing grace how sweet"_s;
    QTest::newRow("line breaks") << u"a\r\nb\n\nc"_s << u"a b c"_s;
    QTest::newRow("punctuation stays") << u"Amazing Grace!"_s << u"amazing grace!"_s;
    QTest::newRow("Unicode lower case") << u"ÉCOUTE ΣΟΦΙΑ"_s << u"écoute σοφια"_s;
    QTest::newRow("only white space") << u" \t "_s << QString();
}

void SongExchangeTest::normalizeForMatch()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    // The ryx:: is needed: inside the class the plain name finds this test method, not the
    // function under test.
    QCOMPARE(ryx::normalizeForMatch(text), folded);
}

void SongExchangeTest::findMatchingSong_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QList<Slide>>("slides");
    QTest::addColumn<bool>("matches");

    // The library song plays verse, chorus, verse, chorus.
    const Slide verse = textSlide(u"a"_s, u"Verse"_s, {u"Amazing grace how sweet the sound"_s, u"That saved a wretch"_s});
    const Slide chorus = textSlide(u"b"_s, u"Chorus"_s, {u"My chains are gone"_s});
    const QList<Slide> lyrics{verse, chorus, verse, chorus};
    // Folds to "my chains are gone" once the blank lines are dropped, and its label differs from
    // the library's, so label, case, spacing and blanks are tested in one slide.
    Slide shouted = textSlide(u"c"_s, u"Refrain"_s, {u"  MY chains   are gone"_s, QString(), u"  "_s});
    Slide blanks = textSlide(u"d"_s, u"Verse"_s, {QString(), u"   "_s});
    Slide scripture;
    scripture.kind = SlideKind::Scripture;
    scripture.verses = {u"My chains are gone"_s};
    scripture.lines = scripture.verses; // only text slides count, whatever they carry

    QTest::newRow("same title and lyrics") << u"Amazing Grace"_s << lyrics << true;
    QTest::newRow("title differs in case and spacing") << u"amazing  grace"_s << lyrics << true;
    QTest::newRow("title differs in punctuation") << u"Amazing Grace!"_s << lyrics << false;
    QTest::newRow("lines differ only in case, spacing, blanks and labels")
        << u" AMAZING GRACE "_s << QList<Slide>{verse, shouted, verse, chorus} << true;
    // One slide of 2 + 1 + 2 lines and one of 1 line give the same six lines in the same order as
    // the library song's four slides.
    QTest::newRow("slides cut differently, same lines") << u"Amazing Grace"_s
        << QList<Slide>{textSlide(u"e"_s, {}, verse.lines + chorus.lines + verse.lines), chorus} << true;
    // Three lines against the six that are played. Having the same sections isn't enough; the
    // repeats count.
    QTest::newRow("play order matters") << u"Amazing Grace"_s << QList<Slide>{verse, chorus} << false;
    QTest::newRow("scripture lines are not lyrics") << u"Amazing Grace"_s << QList<Slide>{verse, chorus, verse, scripture} << false;
    // Nothing is left after blanks are dropped, and a title on its own must not make a match.
    QTest::newRow("only blank lines, same title") << u"Amazing Grace"_s << QList<Slide>{blanks} << false;
    QTest::newRow("no slides") << u"Amazing Grace"_s << QList<Slide>{} << false;
}

void SongExchangeTest::findMatchingSong()
{
    QFETCH(QString, title);
    QFETCH(QList<Slide>, slides);
    QFETCH(bool, matches);

    // Has the same lyrics under another title and stands first, so matching by lyrics alone would
    // return the wrong song.
    Song other = arrangedSong();
    other.id = u"other"_s;
    other.title = u"Amazing Love"_s;
    const QList<Song> library{other, arrangedSong()};
    const Song* found = ryx::findMatchingSong(title, slides, library);
    QCOMPARE(found != nullptr, matches);
    if (found)
        QCOMPARE(found, &library[1]);
}

void SongExchangeTest::firstMatchWinsAndPointsIntoList()
{
    // Both songs in the list fit, because the titles fold to the same text and neither id nor
    // artist takes part in matching. The order of the list decides.
    Song copy = arrangedSong();
    copy.id = u"copy"_s;
    copy.title = u"AMAZING GRACE"_s;
    copy.artist = u"someone else"_s;
    const QList<Song> library{copy, arrangedSong()};
    const Song* found = ryx::findMatchingSong(u"Amazing Grace"_s, slidesForSong(arrangedSong()), library);
    QCOMPARE(found, &library[0]);
    // An empty library gives a null pointer, so callers have to test the result before using it.
    QVERIFY(!ryx::findMatchingSong(u"Amazing Grace"_s, slidesForSong(arrangedSong()), {}));
}

QTEST_GUILESS_MAIN(SongExchangeTest)
#include "tst_songexchange.moc"
