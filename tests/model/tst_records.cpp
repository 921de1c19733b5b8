/*
 * Checks how cues, slides, songs, media assets, playlists and service templates are read from JSON
 * and written back. Most tests parse a small text, read it into a record and compare its fields,
 * then write the record and compare the keys or words that come out. Bad input is expected to give
 * a defined fallback, and many default values are expected to be left out of the written form, so
 * reader and writer have to agree on each default. The last test passes whole records through both
 * directions twice and requires the second text to equal the first.
 */
#include "common/TestJson.h"
#include "model/service/Cue.h"
#include "model/media/MediaAsset.h"
#include "model/media/MediaPlaylist.h"
#include "model/service/ServiceTemplate.h"
#include "model/service/Song.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace ryx::test;

namespace {

// Tests compare the complete list, so an unexpected key fails as surely as a missing one. An
// expected list has to be given in sorted order, for example id, kind, slides, title.
QStringList keys(const QJsonObject& object)
{
    return object.keys(); // sorted
}

} // namespace

// The slots share no state; each builds its own records. A slot with a _data partner runs once per
// row of that partner.
class RecordsTest : public QObject {
    Q_OBJECT

private slots:
    void emptyCue();
    void cueKindWords_data();
    void cueKindWords();
    void transitions_data();
    void transitions();
    void atemTrigger();
    void audioTrigger();
    void slides();
    void videoSlideKeepsLoopAndSound();
    void arrangementOrder();
    void slideIdsAreNewEachRead();
    void hostileNumbers();
    void songArtist_data();
    void songArtist();
    void songSections();
    void mediaAsset();
    void mediaAssetWords_data();
    void mediaAssetWords();
    void playlists();
    void playThrough_data();
    void playThrough();
    void serviceTemplate();
    void roundTripIsStable_data();
    void roundTripIsStable();
};

// An empty object is valid input: the cue gets a new id and the Custom kind, and its optional
// parts stay unset.
void RecordsTest::emptyCue()
{
    const Cue cue = cueFromJson({});
    QCOMPARE(cue.kind, CueKind::Custom);
    QVERIFY(isFreshId(cue.id));
    QVERIFY(cue.slides.isEmpty());
    QVERIFY(cue.arrangements.isEmpty());
    QVERIFY(!cue.transition && !cue.audioTrigger && !cue.atemTrigger);

    const QJsonObject written = cueToJson(cue);
    // Absent optional parts leave no key at all, while an empty title and an empty slide list are
    // still written.
    QCOMPARE(keys(written), QStringList({u"id"_s, u"kind"_s, u"slides"_s, u"title"_s}));
    QCOMPARE(written.value("kind"_L1).toString(), u"custom"_s);
    QCOMPARE(written.value("title"_L1).toString(), QString());
    QCOMPARE(written.value("slides"_L1).toArray(), QJsonArray());

    // A non-text id is kept as an empty one rather than replaced.
    QCOMPARE(cueFromJson(parse(R"({"id":7})")).id, QString());
}

// Covers the words for a kind and what is written for each. Matching is case-sensitive, and a word
// that is not known or not text gives Custom.
void RecordsTest::cueKindWords_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("written");
    QTest::newRow("song") << QByteArray(R"({"kind":"song"})") << int(CueKind::Song) << u"song"_s;
    // "video" is accepted on reading but comes back as "media", so the written word can differ
    // from the stored one.
    QTest::newRow("video is media") << QByteArray(R"({"kind":"video"})") << int(CueKind::Media) << u"media"_s;
    QTest::newRow("lowerThird") << QByteArray(R"({"kind":"lowerThird"})") << int(CueKind::LowerThird) << u"lowerThird"_s;
    QTest::newRow("timer") << QByteArray(R"({"kind":"timer"})") << int(CueKind::Timer) << u"timer"_s;
    QTest::newRow("case differs") << QByteArray(R"({"kind":"Song"})") << int(CueKind::Custom) << u"custom"_s;
    QTest::newRow("not text") << QByteArray(R"({"kind":3})") << int(CueKind::Custom) << u"custom"_s;
}

void RecordsTest::cueKindWords()
{
    QFETCH(QByteArray, json);
    QFETCH(int, kind);
    QFETCH(QString, written);
    const Cue cue = cueFromJson(parse(json));
    QCOMPARE(int(cue.kind), kind);
    QCOMPARE(cueToJson(cue).value("kind"_L1).toString(), written);

    // A cast can put a value outside the enumeration into the field. The writer has to turn it
    // into a known word, since the reader takes words only.
    Cue outside;
    outside.kind = CueKind(99);
    QCOMPARE(cueToJson(outside).value("kind"_L1).toString(), u"custom"_s);
}

// In rows where present is false, style and duration are fillers; transitions() returns before it
// looks at them.
void RecordsTest::transitions_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("durationMs");
    QTest::newRow("unknown style") << QByteArray(R"({"transition":{"style":"fade","durationMs":200}})") << false << 0 << 0;
    // A usable style decides whether there is a transition at all, so a duration alone gives none.
    QTest::newRow("duration only") << QByteArray(R"({"transition":{"durationMs":200}})") << false << 0 << 0;
    QTest::newRow("string value") << QByteArray(R"({"transition":"cut"})") << false << 0 << 0;
    QTest::newRow("cut default duration") << QByteArray(R"({"transition":{"style":"cut"}})") << true << 0 << 350;
    // A whole negative number is raised to 0. A fraction such as 12.5, or a number too large for
    // an int, is not clamped but replaced by the default 350.
    QTest::newRow("negative duration") << QByteArray(R"({"transition":{"style":"crossfade","durationMs":-20}})") << true << 1 << 0;
    QTest::newRow("fractional duration") << QByteArray(R"({"transition":{"style":"crossfade","durationMs":12.5}})") << true << 1 << 350;
    QTest::newRow("huge duration") << QByteArray(R"({"transition":{"style":"cut","durationMs":1e300}})") << true << 0 << 350;
}

void RecordsTest::transitions()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, present);
    QFETCH(int, style);
    QFETCH(int, durationMs);
    const Cue cue = cueFromJson(parse(json));
    QCOMPARE(cue.transition.has_value(), present);
    if (!present)
        return;
    QCOMPARE(int(cue.transition->style), style);
    QCOMPARE(cue.transition->durationMs, durationMs);
    // Comparing the optionals checks both that the transition is still there and that its values
    // survived the writer.
    QCOMPARE(cueFromJson(cueToJson(cue)).transition, cue.transition);
}

// Reading and writing treat an empty trigger differently: the reader keeps it, the writer drops
// it.
void RecordsTest::atemTrigger()
{
    const Cue empty = cueFromJson(parse(R"({"atemTrigger":{}})"));
    QVERIFY(empty.atemTrigger);
    // The defaults mean nothing is chosen: input 0 and macro slot -1. A trigger holding just these
    // is not written, so the next read finds none.
    QCOMPARE(empty.atemTrigger->programInput, 0);
    QCOMPARE(empty.atemTrigger->macroSlot, -1);
    QVERIFY(!cueFromJson(cueToJson(empty)).atemTrigger);

    // The presence of the key is enough for a trigger, even when its value is not an object.
    const Cue notObject = cueFromJson(parse(R"({"atemTrigger":true})"));
    QVERIFY(notObject.atemTrigger);

    // Slot 0 is a real choice because the unset value is -1. A writer that tested for zero or less
    // would lose this trigger.
    const Cue macro = cueFromJson(parse(R"({"atemTrigger":{"macroSlot":0}})"));
    const Cue back = cueFromJson(cueToJson(macro));
    QVERIFY(back.atemTrigger);
    QCOMPARE(*back.atemTrigger, (AtemTrigger{0, 0}));
}

// Follows the trigger through the cue first, then through its own reader and writer, where the
// handling of single fields shows.
void RecordsTest::audioTrigger()
{
    // A fade time without any media is read but not written back, so the cue loses it on the next
    // save.
    const Cue fadeOnly = cueFromJson(parse(R"({"audioTrigger":{"fadeInSeconds":2}})"));
    QVERIFY(fadeOnly.audioTrigger);
    QCOMPARE(fadeOnly.audioTrigger->fadeInSeconds, 2.0);
    QVERIFY(!fadeOnly.audioTrigger->hasMedia());
    QVERIFY(!cueToJson(fadeOnly).contains("audioTrigger"_L1));

    // Ducking is on by default and only the value false is written, so a missing key has to read
    // as true.
    AudioTrigger trigger;
    trigger.mediaAssetID = u"ma-1"_s;
    QVERIFY(!audioTriggerToJson(trigger).contains("ducksOnQuickScreen"_L1));
    trigger.ducksOnQuickScreen = false;
    QCOMPARE(audioTriggerToJson(trigger).value("ducksOnQuickScreen"_L1), QJsonValue(false));

    // A channel whose value is not text keeps its key with an empty string: "de":5 stays listed as
    // de. The text "yes" is no bool, so loops stays false.
    const AudioTrigger channels = audioTriggerFromJson(
        parse(R"({"translationChannels":{"es":"ma-es","de":5,"fr":"ma-fr"},"gainDB":-3,"loops":"yes"})"));
    QCOMPARE(channels.translationChannels.keys(), QStringList({u"de"_s, u"es"_s, u"fr"_s}));
    QCOMPARE(channels.translationChannels.value(u"de"_s), QString());
    QCOMPARE(channels.gainDB, -3.0);
    QCOMPARE(channels.loops, false);
    QCOMPARE(audioTriggerFromJson(audioTriggerToJson(channels)), channels);
    // An array in place of the channel object gives no channels instead of numbered ones.
    QCOMPARE(audioTriggerFromJson(parse(R"({"translationChannels":[1,2]})")).translationChannels.size(), 0);
}

// Slides are accepted in two shapes, with their fields inside "content" or directly on the slide.
void RecordsTest::slides()
{
    // The document form nests content; "disabled" is read only from the slide itself.
    const Slide nested = slideFromJson(parse(
        R"({"disabled":false,"content":{"kind":"video","source":"/m/a.mp4","loops":false,"disabled":true}})"));
    QCOMPARE(nested.kind, SlideKind::Video);
    QCOMPARE(nested.source, u"/m/a.mp4"_s);
    QCOMPARE(nested.loops, false);
    // Neither level mentions muted, so this is the reader's default of true.
    QCOMPARE(nested.muted, true);
    QCOMPARE(nested.disabled, false);

    const Slide flat = slideFromJson(parse(R"({"kind":"image","fit":"tile","isLicensed":true})"));
    QCOMPARE(flat.kind, SlideKind::Image);
    QCOMPARE(flat.fit, MediaFit::Tile);
    QVERIFY(flat.isLicensed);
    // Words are matched with their exact case: "Tile" falls back to Fill, and "Image" in the next
    // check falls back to Text.
    QCOMPARE(slideFromJson(parse(R"({"fit":"Tile","kind":"Image"})")).fit, MediaFit::Fill);
    QCOMPARE(slideFromJson(parse(R"({"kind":"Image"})")).kind, SlideKind::Text);
    // A "content" value that is not an object leaves the slide flat.
    QCOMPARE(slideFromJson(parse(R"({"content":"x","kind":"blank"})")).kind, SlideKind::Blank);

    // Entries that are not text become empty strings instead of being skipped, so the later lines
    // keep their positions: three entries in, three lines out. A bare string is not taken as a
    // one-line list.
    QCOMPARE(slideFromJson(parse(R"({"lines":["a",3,null]})")).lines, QStringList({u"a"_s, QString(), QString()}));
    QCOMPARE(slideFromJson(parse(R"({"lines":"a"})")).lines, QStringList());

    // The writer uses the flat shape. An image slide carries no loops or muted key, but its text
    // fields are there even when empty.
    const QJsonObject written = slideToJson(flat);
    QCOMPARE(keys(written), QStringList({u"disabled"_s, u"fit"_s, u"isLicensed"_s, u"kind"_s, u"lines"_s,
                                         u"reference"_s, u"sectionLabel"_s, u"source"_s, u"translation"_s,
                                         u"verses"_s}));
    // Values outside both enumerations are written as "text" and "fill", the same fallbacks the
    // reader uses for unknown words.
    Slide outside;
    outside.kind = SlideKind(42);
    outside.fit = MediaFit(-1);
    QCOMPARE(slideToJson(outside).value("kind"_L1).toString(), u"text"_s);
    QCOMPARE(slideToJson(outside).value("fit"_L1).toString(), u"fill"_s);
}

// Loop and sound default to true on reading, so the value that must reach the stored form is
// false. If the writer dropped it, a video set to play once with sound would come back looping and
// muted.
void RecordsTest::videoSlideKeepsLoopAndSound()
{
    Slide video;
    video.kind = SlideKind::Video;
    video.loops = false;
    video.muted = false;
    const QJsonObject written = slideToJson(video);
    QCOMPARE(written.value("loops"_L1), QJsonValue(false));
    QCOMPARE(written.value("muted"_L1), QJsonValue(false));
    const Slide back = slideFromJson(written);
    QCOMPARE(back.loops, false);
    QCOMPARE(back.muted, false);

    // Neither key is written for a default slide, which is why the reader has to supply true for
    // both.
    const QJsonObject defaults = slideToJson(Slide());
    QVERIFY(!defaults.contains("loops"_L1));
    QVERIFY(!defaults.contains("muted"_L1));
    // The number 0 is not a JSON bool and does not count as false.
    QCOMPARE(slideFromJson(parse(R"({"loops":0})")).loops, true);
}

void RecordsTest::arrangementOrder()
{
    // The order mixes usable numbers with text, a fraction and values too large for an int;
    // 2147483648 is one past the largest. The entry 7 is not an object at all.
    const Cue cue = cueFromJson(parse(
        R"({"arrangements":[{"id":"a1","name":"Short","order":[2,"x",1.5,0,-3,1e10,2147483648]},7]})"));
    QCOMPARE(cue.arrangements.size(), 2);
    QCOMPARE(cue.arrangements[0].id, u"a1"_s);
    // Each unusable entry becomes 0 in its own place, so the list stays seven long. The value -3
    // fits an int and is kept; no check against the number of slides happens here.
    QCOMPARE(cue.arrangements[0].order, QList<int>({2, 0, 0, 0, -3, 0, 0}));
    // The entry 7 still gives an arrangement, filled with defaults and a new id.
    QVERIFY(isFreshId(cue.arrangements[1].id));

    const QJsonObject written = cueToJson(cue);
    QCOMPARE(written.value("arrangements"_L1).toArray().at(0).toObject(),
             parse(R"({"id":"a1","name":"Short","order":[2,0,0,0,-3,0,0]})"));
}

// A cue keeps its stored id, but slide ids exist only in memory: every read makes new ones and the
// writer leaves them out. Code must not store a slide id and expect to find it after a reload.
void RecordsTest::slideIdsAreNewEachRead()
{
    const QJsonObject stored = parse(R"({"id":"c1","slides":[{"lines":["a"]},{"lines":["b"]}],
        "arrangements":[{"id":"a","order":[1,0]}]})");
    const Cue first = cueFromJson(stored);
    const Cue second = cueFromJson(stored);
    QCOMPARE(first.id, second.id);
    QVERIFY(first.slides[0].id != second.slides[0].id);
    QVERIFY(first.slides[0].id != first.slides[1].id);
    // The order holds numbers rather than slide ids, so it stays the same from one read to the
    // next.
    QCOMPARE(first.arrangements[0].order, second.arrangements[0].order);
    QVERIFY(!slideToJson(first.slides[0]).contains("id"_L1));
}

// JSON numbers are doubles, and converting one that is out of range to an integer is undefined in
// C++. The readers therefore have to check the range first, and these cases show that the fallback
// differs from field to field.
void RecordsTest::hostileNumbers()
{
    struct Case {
        const char* json;
        int expected;
    };
    // Out of range gives 0, not the nearest limit. 2147483648 is one too many and becomes 0, while
    // -2147483648 is the smallest int and is kept. 3.0 counts as whole, and the text "5" is not
    // converted.
    const Case autoAdvance[] = {
        {R"({"autoAdvanceSeconds":1e300})", 0},
        {R"({"autoAdvanceSeconds":-1e300})", 0},
        {R"({"autoAdvanceSeconds":2147483648})", 0},
        {R"({"autoAdvanceSeconds":-2147483648})", std::numeric_limits<int>::min()},
        {R"({"autoAdvanceSeconds":3.0})", 3},
        {R"({"autoAdvanceSeconds":"5"})", 0},
    };
    // QCOMPARE leaves the function at the first mismatch, so the cases after a failing one are not
    // tried.
    for (const Case& c : autoAdvance)
        QCOMPARE(cueFromJson(parse(c.json)).autoAdvanceSeconds, c.expected);

    struct Case64 {
        const char* json;
        qint64 expected;
    };
    // This field is clamped instead: a huge value becomes the largest or smallest qint64.
    // Fractions are cut towards zero, so -2.5 gives -2 and not -3.
    const Case64 lastUsed[] = {
        {R"({"lastUsedAt":1e300})", std::numeric_limits<qint64>::max()},
        {R"({"lastUsedAt":-1e300})", std::numeric_limits<qint64>::min()},
        {R"({"lastUsedAt":1700000000123.9})", 1700000000123},
        {R"({"lastUsedAt":-2.5})", -2},
        {R"({"lastUsedAt":true})", 0},
    };
    for (const Case64& c : lastUsed)
        QCOMPARE(mediaAssetFromJson(parse(c.json)).lastUsedAt, c.expected);

    // A revision that is fractional, too large or missing becomes 1, not 0.
    QCOMPARE(songFromJson(parse(R"({"rev":2.5})")).rev, 1);
    QCOMPARE(songFromJson(parse(R"({"rev":9e99})")).rev, 1);
    QCOMPARE(songFromJson(parse(R"({})")).rev, 1);
    QCOMPARE(songFromJson(parse(R"({"rev":4})")).rev, 4);
}

// "author" is a second name for the artist, used only when "artist" holds no text. An empty
// "artist" is still text, so it wins and the author is ignored.
void RecordsTest::songArtist_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("artist");
    QTest::newRow("author only") << QByteArray(R"({"author":"Fanny"})") << u"Fanny"_s;
    QTest::newRow("empty artist wins") << QByteArray(R"({"artist":"","author":"Fanny"})") << QString();
    QTest::newRow("numeric artist") << QByteArray(R"({"artist":12,"author":"Fanny"})") << u"Fanny"_s;
    QTest::newRow("both") << QByteArray(R"({"artist":"Isaac","author":"Fanny"})") << u"Isaac"_s;
}

// Whichever name supplied the value, it is written as "artist", so a stored "author" disappears
// after one save.
void RecordsTest::songArtist()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, artist);
    const Song song = songFromJson(parse(json));
    QCOMPARE(song.artist, artist);
    const QJsonObject written = songToJson(song);
    QVERIFY(!written.contains("author"_L1));
    QCOMPARE(written.value("artist"_L1).toString(), artist);
}

void RecordsTest::songSections()
{
    // The first section has no id, the second has an empty colour, and the third is not an object.
    // The arrangement repeats an id and ends in a number.
    const QJsonObject stored = parse(R"({"id":"song-1","sections":[{"label":"Verse 1","lines":["a","b"]},
        {"id":"c","label":"Chorus","labelColor":"","lines":["c"]},"junk"],"arrangement":["c","c",4]})");
    const Song first = songFromJson(stored);
    const Song second = songFromJson(stored);
    // The entry "junk" still takes a place as a section with defaults, and the 4 in the
    // arrangement becomes an empty string.
    QCOMPARE(first.sections.size(), 3);
    QVERIFY(first.sections[0].id != second.sections[0].id); // no stored id: new each read
    QCOMPARE(first.sections[1].id, u"c"_s);
    QCOMPARE(first.arrangement, QStringList({u"c"_s, u"c"_s, QString()}));

    const QJsonObject written = songToJson(first);
    QCOMPARE(keys(written), QStringList({u"arrangement"_s, u"artist"_s, u"ccli"_s, u"copyright"_s, u"id"_s,
                                         u"rev"_s, u"sections"_s, u"title"_s}));
    // An empty labelColor is left out, like one that was not given.
    const QJsonObject chorus = written.value("sections"_L1).toArray().at(1).toObject();
    QCOMPARE(keys(chorus), QStringList({u"id"_s, u"label"_s, u"lines"_s}));
    // Written sections carry their ids, so the arrangement still finds them.
    const Song back = songFromJson(written);
    // The first section got its id on reading. Once written, that id is stable, unlike the ids
    // from reading the original text twice.
    QCOMPARE(back.sections[0].id, first.sections[0].id);
}

// A new asset and one read without "scaling" differ on purpose of the check: Fit for the first,
// Fill for the second. The writer must therefore store Fit, since leaving it out as a default
// would turn it into Fill on the next read.
void RecordsTest::mediaAsset()
{
    QCOMPARE(MediaAsset().scaling, MediaFit::Fit);
    const MediaAsset bare = mediaAssetFromJson({});
    QCOMPARE(bare.scaling, MediaFit::Fill);
    QCOMPARE(bare.kind, MediaAssetKind::Photo);

    MediaAsset asset;
    asset.scaling = MediaFit::Fit;
    asset.lastUsedAt = 1700000000123;
    const QJsonObject written = mediaAssetToJson(asset);
    // The number of keys is pinned, so a key newly written for a default asset has to be counted
    // here too.
    QCOMPARE(written.size(), 13);
    // Whole numbers up to 2^53 are exact in a double, so 1700000000123 passes through JSON
    // unchanged.
    QVERIFY(written.value("lastUsedAt"_L1).isDouble());
    const MediaAsset back = mediaAssetFromJson(written);
    QCOMPARE(back.scaling, MediaFit::Fit);
    QCOMPARE(back.lastUsedAt, asset.lastUsedAt);
}

// The enumeration columns hold plain ints, so these rows also fix the numeric order of the values.
// The last column lists, in sorted order, which of four optional keys should be written.
void RecordsTest::mediaAssetWords_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("loopMode");
    QTest::addColumn<int>("endBehavior");
    QTest::addColumn<QStringList>("optionalKeys");
    // "Video" with a capital is unknown and gives 0, the same value as "photo" in the next row.
    QTest::newRow("capital kind") << QByteArray(R"({"kind":"Video"})") << 0 << 0 << 0 << QStringList();
    QTest::newRow("photo") << QByteArray(R"({"kind":"photo"})") << 0 << 0 << 0 << QStringList();
    QTest::newRow("slides loop") << QByteArray(R"({"kind":"slides","loopMode":"loop"})") << 4 << 1 << 0
                                 << QStringList({u"loopMode"_s});
    QTest::newRow("once fade") << QByteArray(R"({"kind":"motion","loopMode":"once","endBehavior":"fadeToClear"})")
                               << 2 << 2 << 4 << QStringList({u"endBehavior"_s, u"loopMode"_s});
    QTest::newRow("unknown loop") << QByteArray(R"({"loopMode":"Loop"})") << 0 << 0 << 0 << QStringList();
    // The word names the default behaviour, so it reads as 0 and is not written back.
    QTest::newRow("hold not written") << QByteArray(R"({"endBehavior":"holdLastFrame"})") << 0 << 0 << 0 << QStringList();
    QTest::newRow("smart source") << QByteArray(R"({"smartSource":"pl-1","scalingChosen":true})") << 0 << 0 << 0
                                  << QStringList({u"scalingChosen"_s, u"smartSource"_s});
}

void RecordsTest::mediaAssetWords()
{
    QFETCH(QByteArray, json);
    QFETCH(int, kind);
    QFETCH(int, loopMode);
    QFETCH(int, endBehavior);
    QFETCH(QStringList, optionalKeys);
    const MediaAsset asset = mediaAssetFromJson(parse(json));
    QCOMPARE(int(asset.kind), kind);
    QCOMPARE(int(asset.loopMode), loopMode);
    QCOMPARE(int(asset.endBehavior), endBehavior);
    QJsonObject written = mediaAssetToJson(asset);
    QStringList extra;
    // The keys arrive sorted, so the filtered list can be compared directly with the row. Other
    // keys are ignored here.
    for (const QString& key : written.keys()) {
        if (key == "loopMode"_L1 || key == "endBehavior"_L1 || key == "scalingChosen"_L1 || key == "smartSource"_L1)
            extra.append(key);
    }
    QCOMPARE(extra, optionalKeys);
}

// Starts from the smallest playlist, then sets nearly everything, to show which keys depend on a
// value differing from its default.
void RecordsTest::playlists()
{
    const MediaPlaylist minimal = mediaPlaylistFromJson(parse(R"({"id":"pl-1","name":"Walk-in"})"));
    QCOMPARE(minimal.kind, PlaylistKind::Playlist);
    QCOMPARE(minimal.smartLayer, PlaylistLayer::Background);
    QVERIFY(minimal.isExpanded);
    QVERIFY(!minimal.playThrough);
    // The asset list is written even when empty; the default kind, layer and expanded state are
    // not.
    QCOMPARE(keys(mediaPlaylistToJson(minimal)), QStringList({u"assetIds"_s, u"id"_s, u"name"_s}));

    // The text "no" is not a bool, so the playlist stays expanded.
    QVERIFY(mediaPlaylistFromJson(parse(R"({"isExpanded":"no"})")).isExpanded);
    QCOMPARE(mediaPlaylistFromJson(parse(R"({"smartLayer":"Foreground"})")).smartLayer, PlaylistLayer::Background);

    const MediaPlaylist smart = mediaPlaylistFromJson(parse(R"({"kind":"smart","smartLayer":"foreground",
        "isExpanded":false,"parentID":"f","smartDirectory":"/m","foregroundAssetIds":["a"],
        "playThrough":{"order":"shuffle","loops":true,"stillSeconds":8}})"));
    // Each value that differs from its default adds its key. assetIds appears although the input
    // had none.
    QCOMPARE(keys(mediaPlaylistToJson(smart)),
             QStringList({u"assetIds"_s, u"foregroundAssetIds"_s, u"id"_s, u"isExpanded"_s, u"kind"_s, u"name"_s,
                          u"parentID"_s, u"playThrough"_s, u"smartDirectory"_s, u"smartLayer"_s}));
    const MediaPlaylist back = mediaPlaylistFromJson(mediaPlaylistToJson(smart));
    QCOMPARE(back.kind, PlaylistKind::Smart);
    QCOMPARE(back.playThrough, smart.playThrough);

    MediaPlaylist outside;
    outside.kind = PlaylistKind(9);
    QCOMPARE(mediaPlaylistToJson(outside).value("kind"_L1).toString(), u"playlist"_s);
}

// A play-through is read whole or not at all: one field that is missing, mistyped or unknown
// discards the rest. Only a number of seconds outside the range is corrected, to between 1 and
// 2147483.
void RecordsTest::playThrough_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("present");
    QTest::addColumn<double>("stillSeconds");
    QTest::newRow("raised to one") << QByteArray(R"({"order":"inOrder","loops":true,"stillSeconds":0.2})") << true << 1.0;
    QTest::newRow("loops missing") << QByteArray(R"({"order":"inOrder","stillSeconds":8})") << false << 0.0;
    QTest::newRow("loops as text") << QByteArray(R"({"order":"inOrder","loops":"true","stillSeconds":8})") << false << 0.0;
    QTest::newRow("other order") << QByteArray(R"({"order":"random","loops":true,"stillSeconds":8})") << false << 0.0;
    QTest::newRow("seconds as text") << QByteArray(R"({"order":"shuffle","loops":false,"stillSeconds":"8"})") << false << 0.0;
    QTest::newRow("kept") << QByteArray(R"({"order":"shuffle","loops":false,"stillSeconds":12.5})") << true << 12.5;
    // A millisecond timer holds about 24 days; a longer stored dwell is cut to that.
    QTest::newRow("cut to the longest dwell")
        << QByteArray(R"({"order":"inOrder","loops":false,"stillSeconds":3000000})") << true << 2147483.0;
    // 2147483 seconds are 2147483000 ms, which fits an int; one second more would pass the limit
    // of 2147483647.
    QTest::newRow("far past it") << QByteArray(R"({"order":"inOrder","loops":false,"stillSeconds":1e300})") << true
                                 << 2147483.0;
}

void RecordsTest::playThrough()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, present);
    QFETCH(double, stillSeconds);
    const std::optional<PlayThrough> read = playThroughFromJson(parse(json));
    QCOMPARE(read.has_value(), present);
    if (!present)
        return;
    QCOMPARE(read->stillSeconds, stillSeconds);
    // Checks the cut value in the unit the timer takes: 12.5 seconds give 12500, and the longest
    // dwell gives 2147483000 without overflowing.
    QCOMPARE(stillIntervalMs(*read), int(stillSeconds * 1000));
    QCOMPARE(keys(playThroughToJson(*read)), QStringList({u"loops"_s, u"order"_s, u"stillSeconds"_s}));
    // The clamped value must be accepted unchanged, so a second read does not move it again.
    QCOMPARE(playThroughFromJson(playThroughToJson(*read)), read);
}

// A template without an id gets a different one on each read. The number in cueIDs becomes an
// empty string and keeps its place.
void RecordsTest::serviceTemplate()
{
    const QJsonObject stored = parse(R"({"name":"Sunday","cueIDs":["a",1]})");
    const ServiceTemplate first = serviceTemplateFromJson(stored);
    QVERIFY(isFreshId(first.id));
    QVERIFY(first.id != serviceTemplateFromJson(stored).id);
    QCOMPARE(first.cueIDs, QStringList({u"a"_s, QString()}));
    QCOMPARE(keys(serviceTemplateToJson(first)), QStringList({u"cueIDs"_s, u"id"_s, u"name"_s}));
}

// The record column picks the reader and writer in roundTripIsStable(). The texts fill many fields
// with values other than the defaults, since a default that is left out would show little.
void RecordsTest::roundTripIsStable_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("json");
    // The slides mix the flat and the nested shape, so the first pass has to bring the nested
    // video into the written form.
    QTest::newRow("cue") << u"cue"_s << QByteArray(R"({"id":"c1","title":"Amazing Grace","kind":"song",
        "operatorNote":"Key of G","lowerThirdRef":"lt-1","activeArrangementId":"a1","autoAdvanceSeconds":8,
        "transition":{"style":"crossfade","durationMs":500},
        "audioTrigger":{"mediaAssetID":"ma-1","translationChannels":{"es":"ma-2"},"fadeInSeconds":1.5,
          "fadeOutSeconds":2,"loops":true,"gainDB":-6,"ducksOnQuickScreen":false},
        "atemTrigger":{"programInput":3,"macroSlot":-1},
        "arrangements":[{"id":"a1","name":"Short","order":[1,0,1]}],
        "slides":[{"kind":"text","lines":["Amazing grace","how sweet"],"sectionLabel":"Verse 1"},
          {"content":{"kind":"video","source":"/v.mp4","fit":"blurFill","loops":false,"muted":false},
           "disabled":true,"playlistTrigger":"pl-9"},
          {"kind":"scripture","reference":"John 3:16","translation":"KJV","verses":["For God"],"isLicensed":true}]})");
    // "author" is used here, so the first written text already differs from the stored one.
    QTest::newRow("song") << u"song"_s << QByteArray(R"({"id":"song-1","title":"T","author":"A","ccli":"22025",
        "copyright":"PD","rev":3,"sections":[{"id":"v1","label":"Verse 1","lines":["a"],"labelColor":"#FF0000"}],
        "arrangement":["v1","v1"]})");
    QTest::newRow("asset") << u"asset"_s << QByteArray(R"({"id":"ma-1","name":"Intro","kind":"video","url":"/m/i.mp4",
        "hasAudio":true,"durationSeconds":12.25,"tags":["x"],"colorTag":"red","isFavorite":true,"scaling":"stretch",
        "scalingChosen":true,"loopMode":"once","smartSource":"pl-2","endBehavior":"black","lastUsedAt":1.5e12,
        "slidePaths":["/d/page-001.png"]})");
    QTest::newRow("playlist") << u"playlist"_s << QByteArray(R"({"id":"pl-1","name":"N","assetIds":["a","b"],
        "kind":"folder","playThrough":{"order":"inOrder","loops":false,"stillSeconds":5}})");
    QTest::newRow("template") << u"template"_s << QByteArray(R"({"id":"t","name":"Sunday","cueIDs":["a","b"]})");
}

// The first write may change shape, for example from author to artist or from nested to flat.
// After that nothing may move, so the second text is compared with the first and not with the row.
void RecordsTest::roundTripIsStable()
{
    QFETCH(QString, record);
    QFETCH(QByteArray, json);
    const auto writeRead = [&record](const QJsonObject& object) {
        if (record == "cue"_L1)
            return cueToJson(cueFromJson(object));
        if (record == "song"_L1)
            return songToJson(songFromJson(object));
        if (record == "asset"_L1)
            return mediaAssetToJson(mediaAssetFromJson(object));
        if (record == "playlist"_L1)
            return mediaPlaylistToJson(mediaPlaylistFromJson(object));
        // Any other name ends up here, so a new record type needs its own branch above or it would
        // be read as a template.
        return serviceTemplateToJson(serviceTemplateFromJson(object));
    };
    const QByteArray once = compact(writeRead(parse(json)));
    const QByteArray twice = compact(writeRead(parse(once)));
    QCOMPARE(twice, once);
    // Stable text alone can't show a value lost in the first pass, because both texts would lack
    // it. These checks look for values that must have survived it.
    if (record == "cue"_L1) {
        const Cue cue = cueFromJson(parse(once));
        QCOMPARE(cue.slides[1].loops, false);
        QCOMPARE(cue.slides[1].muted, false);
        QCOMPARE(cue.audioTrigger->translationChannels.value(u"es"_s), u"ma-2"_s);
    }
}

QTEST_GUILESS_MAIN(RecordsTest)
#include "tst_records.moc"
