// Learned slide timings: the key a song is learned under, the stored form read back from
// the real settings store, and forgetting; with the title folding and the text slides
// other subsystems build from typed text.
#include "model/service/Cue.h"
#include "model/service/SongTiming.h"
#include "model/service/TextSlide.h"
#include "model/service/TitleFold.h"

#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Sets the title alone. The cue's id comes from its construction, and timingKey() relies on it
// being there.
Cue cueTitled(const QString& title)
{
    Cue cue;
    cue.title = title;
    return cue;
}

// Writes straight to the settings, past saveSongTiming(), so that tests can plant broken JSON or a
// value of another type.
void store(const QString& key, const QVariant& value)
{
    QSettings().setValue(songTimingSettingsKey(key), value);
}

// A timing stored in its own form for `key`, one slide per start.
void storeTiming(const QString& key, const QByteArray& json)
{
    store(key, json);
    // Proves the timing is really there, so a later check that it is gone can't pass on an entry
    // that never existed. A failing QCOMPARE returns from this helper only; the calling test runs
    // on but is still marked as failed.
    QCOMPARE(loadSongTiming(key).starts.isEmpty(), false);
}

} // namespace

class SongTimingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A default-constructed QSettings picks its store by these two names, so they must be set
        // before the first one is created, which happens in init().
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
    }
    // Runs before every test function and every data row, so no row sees what an earlier one
    // stored.
    void init() { QSettings().clear(); }

    void foldTitle_data();
    void foldTitle();
    void timingKey_data();
    void timingKey();
    void settingsKey_data();
    void settingsKey();
    void load_data();
    void load();
    void slideAt_data();
    void slideAt();
    void saveThenLoad_data();
    void saveThenLoad();
    void storedForm();
    void saveReplacesAndClearsUnderEveryKey_data();
    void saveReplacesAndClearsUnderEveryKey();
    void clearForgetsOnlyThatSong();
    void clearKeepsLongerTitlesUnderASlashKey();
    void textSlide();
};

void SongTimingTest::foldTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("folded");

    QTest::newRow("case, spacing and punctuation") << u" amazing   GRACE!"_s << u"amazing grace"_s;
    QTest::newRow("accents dropped") << u"Ça Plaît à Dieu"_s << u"ca plait a dieu"_s;
    // The accent is a separate combining character here (U+0301). It must vanish without splitting
    // the word or leaving a space.
    QTest::newRow("precomposed and decomposed alike") << u"Cafe\u0301"_s << u"cafe"_s;
    // The comma turns into a space and is not simply deleted, so "10,000" gives "10 000", not
    // "10000".
    QTest::newRow("digits kept, separators split") << u"10,000 Reasons (Live)"_s << u"10 000 reasons live"_s;
    QTest::newRow("apostrophe splits a word") << u"Lord, I'm Coming Home"_s << u"lord i m coming home"_s;
    // The last letter of the first word decomposes into a base letter and a breve, and the breve
    // is dropped like a Latin accent.
    QTest::newRow("Cyrillic, breve dropped") << u"Святый Боже"_s << u"святыи боже"_s;
    // This symbol takes two UTF-16 code units. Together they must give one space, and neither half
    // may remain in the result.
    QTest::newRow("symbol outside the BMP separates") << u"Joy\U0001F3B5Song"_s << u"joy song"_s;
    QTest::newRow("tabs and line breaks") << u"\tHoly\nHoly\r\n"_s << u"holy holy"_s;
    // Nothing is left after folding, which is the case where songTimingKey() has to fall back on
    // the cue's id.
    QTest::newRow("punctuation only") << u" — !?! — "_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void SongTimingTest::foldTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, folded);
    QCOMPARE(normalizeTitle(title), folded);
}

void SongTimingTest::timingKey_data()
{
    QTest::addColumn<QString>("title");
    // The cue's id isn't known while the rows are built, so this flag asks for a comparison with
    // the id and the key column is then ignored.
    QTest::addColumn<bool>("byId");
    QTest::addColumn<QString>("key");

    QTest::newRow("plain title") << u"Amazing Grace"_s << false << u"t:amazing grace"_s;
    QTest::newRow("same song written loosely") << u" amazing   GRACE!"_s << false << u"t:amazing grace"_s;
    QTest::newRow("punctuation only: the id") << u"*** — ***"_s << true << QString();
    QTest::newRow("no title: the id") << QString() << true << QString();
}

void SongTimingTest::timingKey()
{
    QFETCH(QString, title);
    QFETCH(bool, byId);
    QFETCH(QString, key);

    const Cue cue = cueTitled(title);
    QCOMPARE(songTimingKey(cue), byId ? cue.id : key);
    // Holds for untitled cues as well: with an empty key, all of them would share one learned
    // timing.
    QVERIFY(!songTimingKey(cue).isEmpty());
}

void SongTimingTest::settingsKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("settingsKey");

    // Seven bytes encode to ten characters and two "=" signs, and the padding stays in the
    // settings key.
    QTest::newRow("padded") << u"t:grace"_s << u"songTimings/dDpncmFjZQ=="_s;
    // The accented letter takes two bytes in UTF-8, making five in all and one "=" of padding. A
    // one-byte encoding would give four bytes and a different key.
    QTest::newRow("UTF-8 bytes") << u"t:ë?"_s << u"songTimings/dDrDqz8="_s;
    // The third byte, "?" (0x3F), ends in six set bits, which is value 63 and the character "/".
    // QSettings reads that as a group separator, so the entry lies in a group "dDo" under
    // "songTimings".
    QTest::newRow("a slash: one group deeper") << u"t:?a"_s << u"songTimings/dDo/YQ=="_s;
    // The byte for ">" (0x3E) ends in the bits for value 62, written "+". The standard Base64
    // alphabet is expected, not the URL variant with "-" and "_".
    QTest::newRow("a plus") << u"t:>?~"_s << u"songTimings/dDo+P34="_s;
}

void SongTimingTest::settingsKey()
{
    QFETCH(QString, key);
    QFETCH(QString, settingsKey);
    QCOMPARE(songTimingSettingsKey(key), settingsKey);

    // Stored and read back through the real store, characters of Base64 included.
    store(key, QByteArray(R"({"slides":[0],"starts":[1.5]})"));
    QCOMPARE(loadSongTiming(key).starts, QList<double>{1.5});
}

void SongTimingTest::load_data()
{
    QTest::addColumn<QVariant>("stored"); // an invalid value stores nothing
    QTest::addColumn<QList<double>>("starts");
    QTest::addColumn<QList<int>>("slides");

    QTest::newRow("nothing stored") << QVariant() << QList<double>{} << QList<int>{};
    QTest::newRow("as written")
        << QVariant(QByteArray(R"({"slides":[0,1,2],"starts":[0.9,14.2,29.8]})"))
        << QList<double>{0.9, 14.2, 29.8} << QList<int>{0, 1, 2};
    QTest::newRow("unsorted and repeated slides kept")
        << QVariant(QByteArray(R"({"slides":[3,3,0],"starts":[20,5,5]})"))
        << QList<double>{20, 5, 5} << QList<int>{3, 3, 0};
    // Without a slides list each start stands for the slide at its own position, so two starts
    // give 0 and 1.
    QTest::newRow("no slides array") << QVariant(QByteArray(R"({"starts":[10,20]})"))
                                     << QList<double>{10, 20} << QList<int>{0, 1};
    // A list of the wrong length is dropped whole, not filled up: [4,5] for three starts becomes
    // 0, 1, 2, not 4, 5, 2.
    QTest::newRow("fewer slides than starts")
        << QVariant(QByteArray(R"({"slides":[4,5],"starts":[1,2,3]})"))
        << QList<double>{1, 2, 3} << QList<int>{0, 1, 2};
    // A longer list isn't cut to fit either: the result is 0, not 4.
    QTest::newRow("more slides than starts") << QVariant(QByteArray(R"({"slides":[4,5],"starts":[1]})"))
                                             << QList<double>{1} << QList<int>{0};
    // Both lists have four elements, so the slides are used and not replaced by positions. The 2.5
    // is valid as a start, but as a slide it isn't a whole number and reads as 0, not 2.
    QTest::newRow("elements that are not numbers read as 0")
        << QVariant(QByteArray(R"({"slides":["a",null,2.5,7],"starts":["x",true,2.5,{}]})"))
        << QList<double>{0, 0, 2.5, 0} << QList<int>{0, 0, 0, 7};
    QTest::newRow("not JSON") << QVariant(QByteArray("0.9,14.2,29.8")) << QList<double>{} << QList<int>{};
    QTest::newRow("JSON cut short") << QVariant(QByteArray(R"({"slides":[0],"starts":[1)"))
                                    << QList<double>{} << QList<int>{};
    QTest::newRow("an array, not an object") << QVariant(QByteArray("[[0],[1]]")) << QList<double>{}
                                             << QList<int>{};
    // Without usable starts the slides are dropped too, although [0] is a valid list by itself.
    QTest::newRow("starts not an array") << QVariant(QByteArray(R"({"slides":[0],"starts":3})"))
                                         << QList<double>{} << QList<int>{};
    // A setting held as a string converts to its UTF-8 bytes and loads the same way.
    QTest::newRow("stored as text") << QVariant(u"{\"starts\":[4]}"_s) << QList<double>{4} << QList<int>{0};
}

void SongTimingTest::load()
{
    QFETCH(QVariant, stored);
    QFETCH(QList<double>, starts);
    QFETCH(QList<int>, slides);

    const QString key = songTimingKey(cueTitled(u"Amazing Grace"_s));
    if (stored.isValid())
        store(key, stored);
    const SongTiming timing = loadSongTiming(key);
    QCOMPARE(timing.starts, starts);
    QCOMPARE(timing.slides, slides);
    // The pure reader behind it agrees.
    if (stored.isValid())
        QCOMPARE(songTimingFromStored(stored.toByteArray()).slides, slides);
}

void SongTimingTest::slideAt_data()
{
    QTest::addColumn<QList<double>>("starts");
    QTest::addColumn<QList<int>>("slides");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("slide");

    const QList<double> starts{0.9, 14.2, 29.8};
    const QList<int> inOrder{0, 1, 2};
    QTest::newRow("nothing learned") << QList<double>() << QList<int>() << 10.0 << -1;
    QTest::newRow("before the first start") << starts << inOrder << 0.0 << -1;
    // The first start is 0.9, and 0.84 lies 0.06 s before it, just over the 0.05 s allowed.
    QTest::newRow("just outside the tolerance") << starts << inOrder << 0.84 << -1;
    QTest::newRow("within 50 ms of the first start") << starts << inOrder << 0.87 << 0;
    QTest::newRow("between two starts") << starts << inOrder << 14.0 << 0;
    // 14.16 is 0.04 s short of 14.2, so the second slide already counts as reached.
    QTest::newRow("within 50 ms of the second start") << starts << inOrder << 14.16 << 1;
    QTest::newRow("after the last start") << starts << inOrder << 500.0 << 2;
    // At 20 s the second start is the latest one reached, and its entry in slides is 0. The answer
    // is the slide stored there, not the position of the start.
    QTest::newRow("slides out of play order")
        << starts << QList<int>{3, 0, 3} << 20.0 << 0;
    // At 30 s the third start applies, but slides has no entry at index 2, so the index itself is
    // returned.
    QTest::newRow("fewer slides than starts: the start's own index")
        << starts << QList<int>{4} << 30.0 << 2;
    // The walk passes 5, meets 40 and ends there, so the 10 behind it is never looked at. A search
    // for the last start not after 20 s would give 2 instead.
    QTest::newRow("unsorted: stops at the first start beyond")
        << QList<double>{5.0, 40.0, 10.0} << inOrder << 20.0 << 0;
}

void SongTimingTest::slideAt()
{
    QFETCH(QList<double>, starts);
    QFETCH(QList<int>, slides);
    QFETCH(double, seconds);
    QFETCH(int, slide);
    // Filled in directly and not loaded, because loading would already have replaced a slides list
    // of the wrong length and that row would test nothing.
    SongTiming timing;
    timing.starts = starts;
    timing.slides = slides;
    QCOMPARE(timing.slideAt(seconds), slide);
}

void SongTimingTest::saveThenLoad_data()
{
    QTest::addColumn<QList<double>>("starts");
    QTest::addColumn<QList<int>>("slides");
    // Empty means that the stored bytes are not compared for that row, only the values read back.
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("fractions kept") << QList<double>{0.9, 14.25, 29.8, 61.2}
                                    << QList<int>{0, 1, 2, 3}
                                    << QByteArray(R"({"slides":[0,1,2,3],"starts":[0.9,14.25,29.8,61.2]})");
    // Saving neither sorts, removes repeats nor clamps: what the caller passes is what gets
    // written.
    QTest::newRow("as passed: unsorted, repeated, negative")
        << QList<double>{40, 10, 10, -1.5} << QList<int>{3, 3, 0, -2}
        << QByteArray(R"({"slides":[3,3,0,-2],"starts":[40,10,10,-1.5]})");
    QTest::newRow("long fractions round-trip") << QList<double>{1.0 / 3.0, 123456.789012345}
                                               << QList<int>{0, 1} << QByteArray();
    // An empty timing is still written, as two empty arrays, and loads just like a key that was
    // never stored.
    QTest::newRow("nothing") << QList<double>{} << QList<int>{}
                             << QByteArray(R"({"slides":[],"starts":[]})");
}

void SongTimingTest::saveThenLoad()
{
    QFETCH(QList<double>, starts);
    QFETCH(QList<int>, slides);
    QFETCH(QByteArray, stored);

    const QString key = songTimingKey(cueTitled(u"Amazing Grace"_s));
    SongTiming timing;
    timing.starts = starts;
    timing.slides = slides;
    saveSongTiming(key, timing);
    if (!stored.isEmpty())
        QCOMPARE(QSettings().value(songTimingSettingsKey(key)).toByteArray(), stored);
    const SongTiming loaded = loadSongTiming(key);
    QCOMPARE(loaded.starts, starts);
    QCOMPARE(loaded.slides, slides);
}

void SongTimingTest::storedForm()
{
    // The bytes themselves, under the Base64 of the key, in a byte-array setting.
    SongTiming timing;
    timing.starts = {10, 20, 30, 40, 50};
    // Slide 1 comes last, so the stored list must keep the order in which the slides were played.
    timing.slides = {0, 2, 3, 4, 1};
    saveSongTiming(u"t:grace"_s, timing);
    // The path is spelled out and not taken from songTimingSettingsKey(), so a change to that
    // function fails here. Such a change would leave timings already saved out of reach.
    const QVariant stored = QSettings().value(u"songTimings/dDpncmFjZQ=="_s);
    // Loading also accepts text, but saving must produce a byte array.
    QCOMPARE(stored.typeId(), QMetaType::QByteArray);
    QCOMPARE(stored.toByteArray(), QByteArray(R"({"slides":[0,2,3,4,1],"starts":[10,20,30,40,50]})"));

    // Lists of different lengths are written as passed; only loading pairs them up.
    timing.slides = {7};
    saveSongTiming(u"t:grace"_s, timing);
    QCOMPARE(QSettings().value(u"songTimings/dDpncmFjZQ=="_s).toByteArray(),
             QByteArray(R"({"slides":[7],"starts":[10,20,30,40,50]})"));
    // One slide against five starts: the 7 is ignored and each start gets its own position.
    QCOMPARE(loadSongTiming(u"t:grace"_s).slides, (QList<int>{0, 1, 2, 3, 4}));
}

void SongTimingTest::saveReplacesAndClearsUnderEveryKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("plain") << u"t:grace"_s;
    QTest::newRow("a slash inside the Base64") << u"t:?a"_s;
    // Here the settings key itself ends in "/", unlike the row above, where the slash has
    // characters after it.
    QTest::newRow("a slash at the end of the Base64") << songTimingKey(cueTitled(u"Укроп"_s));
    QTest::newRow("a plus") << u"t:>?~"_s;
}

void SongTimingTest::saveReplacesAndClearsUnderEveryKey()
{
    QFETCH(QString, key);
    // A bystander saved first: storing, replacing and clearing the tested key must all leave it as
    // it was.
    const QString other = u"t:other song"_s;
    SongTiming first;
    first.starts = {1, 2};
    first.slides = {0, 1};
    saveSongTiming(other, first);

    saveSongTiming(key, first);
    QCOMPARE(loadSongTiming(key).starts, first.starts);
    SongTiming second;
    // Shorter than the first timing, so values left over from it would show up in the comparison.
    second.starts = {3.5};
    second.slides = {4};
    saveSongTiming(key, second);
    QCOMPARE(loadSongTiming(key).starts, second.starts);
    QCOMPARE(loadSongTiming(key).slides, second.slides);

    clearSongTiming(key);
    QVERIFY(loadSongTiming(key).starts.isEmpty());
    QCOMPARE(loadSongTiming(other).starts, first.starts);
}

void SongTimingTest::clearForgetsOnlyThatSong()
{
    const QString grace = songTimingKey(cueTitled(u"Amazing Grace"_s));
    const QString holy = songTimingKey(cueTitled(u"Holy, Holy, Holy"_s));
    storeTiming(grace, R"({"slides":[0,1],"starts":[1,2]})");
    storeTiming(holy, R"({"slides":[0],"starts":[3]})");

    clearSongTiming(grace);
    QVERIFY(loadSongTiming(grace).starts.isEmpty());
    // An empty result from loading could also come from a stored empty timing, so this checks that
    // the entry itself is gone.
    QVERIFY(!QSettings().contains(songTimingSettingsKey(grace)));
    QCOMPARE(loadSongTiming(holy).starts, QList<double>{3});

    // Forgetting what was never learned, or forgetting twice, is harmless.
    clearSongTiming(grace);
    clearSongTiming(u"t:never learned"_s);
    QCOMPARE(loadSongTiming(holy).starts, QList<double>{3});
}

void SongTimingTest::clearKeepsLongerTitlesUnderASlashKey()
{
    // "t:укроп" is twelve UTF-8 bytes ending in 0xBF: its Base64 text ends in "/", and the
    // Base64 text of any longer title starting with it continues after that "/", one
    // settings group deeper.
    const QString shortTitle = songTimingKey(cueTitled(u"Укроп"_s));
    const QString longTitle = songTimingKey(cueTitled(u"Укроп и мята"_s));
    // These two checks secure the premise. If folding or encoding changed so that the keys no
    // longer nested, the rest would pass without testing the case.
    QVERIFY(songTimingSettingsKey(shortTitle).endsWith(u'/'));
    QVERIFY(songTimingSettingsKey(longTitle).startsWith(songTimingSettingsKey(shortTitle)));

    storeTiming(shortTitle, R"({"slides":[0],"starts":[1]})");
    storeTiming(longTitle, R"({"slides":[0,1],"starts":[5,9.25]})");
    // Read again after the longer title was stored, since writing into the group below must not
    // disturb the entry that shares its name.
    QCOMPARE(loadSongTiming(shortTitle).starts, QList<double>{1});

    // QSettings::remove() also deletes everything below the key it is given, and a trailing "/"
    // doesn't count as part of the key. Removing the short title's entry that way alone would take
    // the longer title with it.
    clearSongTiming(shortTitle);
    QVERIFY(loadSongTiming(shortTitle).starts.isEmpty());
    const SongTiming kept = loadSongTiming(longTitle);
    QCOMPARE(kept.starts, (QList<double>{5, 9.25}));
    QCOMPARE(kept.slides, (QList<int>{0, 1}));

    // And the other way round.
    storeTiming(shortTitle, R"({"slides":[0],"starts":[1]})");
    // Clearing the deeper entry must not reach up to the shorter title, whose entry shares its
    // name with the group.
    clearSongTiming(longTitle);
    QVERIFY(loadSongTiming(longTitle).starts.isEmpty());
    QCOMPARE(loadSongTiming(shortTitle).starts, QList<double>{1});
}

void SongTimingTest::textSlide()
{
    const QStringList lines{u"Amazing grace, how sweet the sound"_s, u"That saved a wretch like me"_s};
    const Slide slide = makeTextSlide(lines, u"Verse 1"_s);
    QCOMPARE(slide.kind, SlideKind::Text);
    QCOMPARE(slide.lines, lines);
    QCOMPARE(slide.sectionLabel, u"Verse 1"_s);
    // The media settings have fixed values even on a text slide, which has no source. Callers get
    // these unless they change them.
    QVERIFY(slide.loops);
    QVERIFY(slide.muted);
    QCOMPARE(slide.fit, MediaFit::Fill);
    QVERIFY(!slide.disabled && !slide.isLicensed && !slide.isSongSlide);
    QVERIFY(slide.reference.isEmpty() && slide.translation.isEmpty() && slide.verses.isEmpty());
    QVERIFY(slide.source.isEmpty() && slide.playlistTrigger.isEmpty() && slide.labelColor.isEmpty());
    QVERIFY(slide.creditLine.isEmpty());

    // A UUID without braces, new for every slide.
    QCOMPARE(slide.id.size(), 36);
    QVERIFY(!slide.id.startsWith(u'{'));
    QVERIFY(makeTextSlide(lines, u"Verse 1"_s).id != slide.id);
    // Without lines the result is still a slide, one with an empty list and not with a single
    // blank line.
    QVERIFY(makeTextSlide({}, QString()).lines.isEmpty());
}

QTEST_GUILESS_MAIN(SongTimingTest)
#include "tst_songtiming.moc"
