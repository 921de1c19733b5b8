/*
 * Checks how cues and slides are read from their JSON exchange form and written back to it. The
 * table tests start from JSON text: they read it, compare the result, write it again and compare
 * that JSON, so both lenient reading and the exact written form are pinned. The random test starts
 * from cues instead: Random builds them, they pass through compact document text, and
 * cueDifferences names each compared field that changed. Random and the difference functions
 * therefore have to agree on which fields the form carries.
 */
#include "common/TestJson.h"
#include "documents/CueExchange.h"
#include "documents/SlideExchange.h"
#include "model/service/CueNames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace ryx::test;

namespace {

// An empty list gives an empty text. That is how a table row tells an arrangement without slides
// from "none", which means no arrangement.
QString joinInts(const QList<int>& values)
{
    QStringList parts;
    for (int value : values)
        parts.append(QString::number(value));
    return parts.join(u',');
}

// One field of a read cue, as text, for the table below.
QString describe(const Cue& cue, const QString& field)
{
    // Fields that may be missing show as "none", so a row can tell a missing value from one that
    // is present but empty.
    if (field == "autoAdvanceSeconds"_L1)
        return QString::number(cue.autoAdvanceSeconds);
    if (field == "kind"_L1)
        return QString::number(int(cue.kind));
    if (field == "lyricsRenderMode"_L1)
        return cue.lyricsScroll ? u"scroll"_s : u"default"_s;
    // A missing list is "none" and an empty one is "[]"; the reader keeps the two apart.
    if (field == "targetLanes"_L1) {
        if (!cue.targetLanes)
            return u"none"_s;
        QStringList names;
        for (Lane lane : *cue.targetLanes)
            names.append(laneRoleName(lane));
        return u"[%1]"_s.arg(names.join(u','));
    }
    // Looks at the first arrangement only. `order` holds indexes into the cue's slides, not slide
    // ids, so "2,0" means the third slide and then the first.
    if (field == "slideIDs"_L1)
        return cue.arrangements.isEmpty() ? u"none"_s : joinInts(cue.arrangements[0].order);
    if (field == "atemTrigger"_L1)
        return cue.atemTrigger ? u"%1,%2"_s.arg(cue.atemTrigger->programInput).arg(cue.atemTrigger->macroSlot)
                               : u"none"_s;
    // Only presence is shown here; the trigger's values are checked through the JSON it is written
    // to.
    if (field == "audioTrigger"_L1)
        return cue.audioTrigger ? u"present"_s : u"none"_s;
    if (field == "transition"_L1)
        return cue.transition ? u"%1,%2"_s.arg(int(cue.transition->style)).arg(cue.transition->durationMs) : u"none"_s;
    // Ends the test program, so a misspelt field in a row can't pass unnoticed. It does not
    // return, which is why no value follows.
    qFatal("unknown field %s", qPrintable(field));
}

// The slide ids sit inside the first arrangement, while the other fields are keys of the cue
// object itself. A missing key gives an undefined value, which the rows expect as "absent".
QJsonValue writtenValue(const QJsonObject& object, const QString& field)
{
    if (field == "slideIDs"_L1) {
        const QJsonValue arrangements = object.value("arrangements"_L1);
        return arrangements.isUndefined() ? arrangements : arrangements[0].toObject().value("slideIDs"_L1);
    }
    return object.value(field);
}

// --- random cues -------------------------------------------------------------------------

struct Random {
    // All random choices draw from this one generator, so adding, removing or reordering a draw
    // changes every later value made from the same seed.
    QRandomGenerator generator;

    // Gives 0 up to bound - 1, so `bound` must be positive; callers that pass a list size check
    // first that the list isn't empty.
    int below(int bound) { return int(generator.bounded(bound)); }
    bool chance(int percent) { return below(100) < percent; }

    QString text()
    {
        // Picks characters that JSON text must escape or encode: quotes, backslash, control
        // characters, and letters of two to four bytes in UTF-8.
        static const QStringList pieces{u"a"_s, u"Z"_s, u"09"_s, u" "_s, u"~"_s, u"-"_s, u"#"_s, u"\t"_s,
                                        u"\n"_s, u"\""_s, u"\\"_s, u"é"_s, u"ß"_s, u"Ω"_s, u"中"_s, u"😀"_s,
                                        u"\u001f"_s, u"\u00a0"_s};
        QString result;
        // Empty texts are made more likely on purpose: 20% directly, plus one in twelve of the
        // remaining 80%, about 27% in all. Otherwise there are 1 to 11 pieces.
        for (int i = chance(20) ? 0 : below(12); i > 0; --i)
            result += pieces.at(below(int(pieces.size())));
        return result;
    }

    QStringList texts()
    {
        QStringList list;
        for (int i = below(4); i > 0; --i)
            list.append(text());
        return list;
    }

    // Fills only the fields that the chosen kind carries. The others stay at their defaults,
    // because the form drops them and a value set here would be reported as a difference.
    Slide slide()
    {
        Slide slide;
        if (chance(5))
            slide.id = text(); // ids from other programs need not be UUIDs
        // The bound matches the five kinds handled by the switch below; a new kind needs both
        // changed.
        slide.kind = SlideKind(below(5));
        slide.disabled = chance(20);
        // Six hex digits, padded with zeros and in capitals: 0xff3b gives "#00FF3B".
        if (chance(30))
            slide.labelColor = u"#%1"_s.arg(uint(generator.generate() & 0xffffffu), 6, 16, QChar(u'0')).toUpper();
        switch (slide.kind) {
        case SlideKind::Text:
            slide.lines = texts();
            slide.sectionLabel = text();
            break;
        case SlideKind::Scripture:
            slide.reference = text();
            slide.translation = text();
            slide.verses = texts();
            slide.isLicensed = chance(50);
            break;
        // Only a video carries the two flags; it then falls through to share source and fit with
        // the image. An image keeps the default flags, since they would not come back.
        case SlideKind::Video:
            slide.loops = chance(50);
            slide.muted = chance(50);
            [[fallthrough]];
        case SlideKind::Image:
            slide.source = text();
            slide.fit = MediaFit(below(5));
            break;
        case SlideKind::Blank:
            break;
        }
        // Not carried by the document form: may be anything.
        slide.playlistTrigger = text();
        slide.creditLine = text();
        slide.isSongSlide = chance(50);
        return slide;
    }

    Cue cue()
    {
        Cue cue;
        cue.title = text();
        // Covers the kinds 0 to 10 that nameTables() lists. A number beyond them would be written
        // as "custom" and come back changed.
        cue.kind = CueKind(below(11));
        // The slides have to be made before the arrangements, which refer to them by index.
        for (int i = below(6); i > 0; --i)
            cue.slides.append(slide());
        if (chance(40))
            cue.lookID = text();
        if (chance(40))
            cue.themeID = text();
        if (chance(40))
            cue.labelColor = u"#FF3B30"_s;
        cue.lyricsScroll = chance(30);
        // Never negative: the form leaves out negative seconds, so they would come back as 0.
        cue.autoAdvanceSeconds = chance(50) ? 0 : below(3600);
        cue.operatorNote = text();
        cue.lowerThirdRef = chance(30) ? text() : QString();
        if (chance(50)) {
            AudioTrigger trigger;
            // Always set, because a trigger with neither an asset nor a translation channel is not
            // written and would come back as no trigger.
            trigger.mediaAssetID = u"ma-%1"_s.arg(below(1000));
            if (chance(40))
                trigger.translationChannels.insert(u"es"_s, u"ma-%1"_s.arg(below(1000)));
            trigger.fadeInSeconds = chance(50) ? 0 : generator.bounded(10.0);
            trigger.fadeOutSeconds = chance(50) ? 0 : generator.bounded(10.0);
            trigger.loops = chance(50);
            // Ranges from -12 up to, but not including, 12. Like the fades, it is a fraction with
            // many digits that has to pass through the JSON text.
            trigger.gainDB = chance(50) ? 0 : generator.bounded(24.0) - 12;
            trigger.ducksOnQuickScreen = chance(50);
            cue.audioTrigger = trigger;
        }
        if (chance(50)) {
            AtemTrigger trigger;
            // One time in three there is no input (0), and likewise no macro (-1). Macro slot 0 is
            // a real slot, so it can't stand for "none".
            trigger.programInput = below(3) == 0 ? 0 : 1 + below(20);
            trigger.macroSlot = below(3) == 0 ? -1 : below(100);
            // Both "none" values meet in about one draw of nine. Such a trigger is not written, so
            // the cue is left without one.
            if (trigger.hasAction())
                cue.atemTrigger = trigger;
        }
        // Durations start at 0 because the reader turns a negative one into 0.
        if (chance(50))
            cue.transition = CueTransition{TransitionStyle(below(2)), below(2000)};
        for (int i = below(3); i > 0; --i) {
            Arrangement arrangement;
            arrangement.name = text();
            // With no slides the order stays empty, as there is no index to draw. Otherwise it has
            // 0 to 7 entries, and the same slide may come up more than once.
            for (int j = cue.slides.isEmpty() ? 0 : below(8); j > 0; --j)
                arrangement.order.append(below(int(cue.slides.size())));
            cue.arrangements.append(arrangement);
        }
        if (chance(50)) {
            // Written as a sorted set of names, so only such lists come back unchanged.
            QStringList names;
            // Goes through the five lanes by number, each at most once, so the list holds no
            // duplicates for the writer to remove.
            for (int lane = 0; lane < 5; ++lane) {
                if (chance(40))
                    names.append(laneRoleName(Lane(lane)));
            }
            // Name order differs from lane order: lanes 0, 3 and 4 become audienceVisual,
            // audioTranslation, utility, which is 0, 4, 3. Unsorted, they would come back in
            // another order than they went in.
            names.sort();
            // The lookup can be dereferenced because each name came from laneRoleName() for a
            // known lane; nameTables() checks that the two agree.
            QList<Lane> lanes;
            for (const QString& name : names)
                lanes.append(*laneFromName(name));
            // May be an empty list, which the form keeps as a list and not as a missing value.
            cue.targetLanes = lanes;
        }
        // Not carried by the document form.
        cue.activeArrangementId = chance(50) ? cue.arrangements.value(0).id : text();
        return cue;
    }
};

// Notes the field's name instead of failing, so one run lists all the differences of a cue. For a
// QString, null and empty count as equal, as Qt's comparison has it.
template <typename T>
void diff(QStringList& out, const QString& field, const T& a, const T& b)
{
    if (!(a == b))
        out.append(field);
}

// The prefix places the slide in its cue, as in "slides[2].lines". A field added to the form needs
// a line here too, or its loss goes unnoticed.
QStringList slideDifferences(const Slide& a, const Slide& b, const QString& prefix)
{
    QStringList out;
    diff(out, prefix + u"id"_s, a.id, b.id);
    diff(out, prefix + u"kind"_s, a.kind, b.kind);
    diff(out, prefix + u"lines"_s, a.lines, b.lines);
    diff(out, prefix + u"sectionLabel"_s, a.sectionLabel, b.sectionLabel);
    diff(out, prefix + u"reference"_s, a.reference, b.reference);
    diff(out, prefix + u"translation"_s, a.translation, b.translation);
    diff(out, prefix + u"verses"_s, a.verses, b.verses);
    diff(out, prefix + u"isLicensed"_s, a.isLicensed, b.isLicensed);
    diff(out, prefix + u"source"_s, a.source, b.source);
    diff(out, prefix + u"fit"_s, a.fit, b.fit);
    diff(out, prefix + u"loops"_s, a.loops, b.loops);
    diff(out, prefix + u"muted"_s, a.muted, b.muted);
    diff(out, prefix + u"disabled"_s, a.disabled, b.disabled);
    diff(out, prefix + u"labelColor"_s, a.labelColor, b.labelColor);
    return out;
}

// Every field the document form carries; the active arrangement and the slides'
// playlist trigger, credit line and song flag are not carried.
QStringList cueDifferences(const Cue& a, const Cue& b)
{
    QStringList out;
    diff(out, u"id"_s, a.id, b.id);
    diff(out, u"title"_s, a.title, b.title);
    diff(out, u"kind"_s, a.kind, b.kind);
    diff(out, u"themeID"_s, a.themeID, b.themeID);
    diff(out, u"lookID"_s, a.lookID, b.lookID);
    diff(out, u"labelColor"_s, a.labelColor, b.labelColor);
    diff(out, u"lyricsScroll"_s, a.lyricsScroll, b.lyricsScroll);
    diff(out, u"autoAdvanceSeconds"_s, a.autoAdvanceSeconds, b.autoAdvanceSeconds);
    diff(out, u"operatorNote"_s, a.operatorNote, b.operatorNote);
    diff(out, u"audioTrigger"_s, a.audioTrigger, b.audioTrigger);
    diff(out, u"atemTrigger"_s, a.atemTrigger, b.atemTrigger);
    diff(out, u"transition"_s, a.transition, b.transition);
    diff(out, u"lowerThirdRef"_s, a.lowerThirdRef, b.lowerThirdRef);
    diff(out, u"targetLanes"_s, a.targetLanes, b.targetLanes);
    // With different sizes only the size is reported, since comparing by index would run past the
    // end of the shorter list.
    if (a.arrangements.size() != b.arrangements.size()) {
        out.append(u"arrangements.size"_s);
    } else {
        for (qsizetype i = 0; i < a.arrangements.size(); ++i) {
            const QString prefix = u"arrangements[%1]."_s.arg(i);
            diff(out, prefix + u"id"_s, a.arrangements[i].id, b.arrangements[i].id);
            diff(out, prefix + u"name"_s, a.arrangements[i].name, b.arrangements[i].name);
            diff(out, prefix + u"order"_s, a.arrangements[i].order, b.arrangements[i].order);
        }
    }
    if (a.slides.size() != b.slides.size()) {
        out.append(u"slides.size"_s);
    } else {
        for (qsizetype i = 0; i < a.slides.size(); ++i)
            out += slideDifferences(a.slides[i], b.slides[i], u"slides[%1]."_s.arg(i));
    }
    return out;
}

} // namespace

// Qt Test pairs a slot with the one named after it plus "_data": cueFields() and slides() run once
// for each row added there.
class CueExchangeTest : public QObject {
    Q_OBJECT

private slots:
    void nameTables();
    void emptyObject();
    void cueFields_data();
    void cueFields();
    void libraryRef();
    void slides_data();
    void slides();
    void slideDefaults();
    void randomCuesRoundTrip();
};

void CueExchangeTest::nameTables()
{
    // The order matters: the position in the list is cast to the enum, so the list has to follow
    // the numbers of CueKind.
    const QStringList kinds{u"song"_s,         u"scripture"_s,  u"video"_s,  u"announcement"_s,
                            u"sermon"_s,       u"custom"_s,     u"presentation"_s,
                            u"lowerThird"_s,   u"prayer"_s,     u"offering"_s, u"timer"_s};
    for (int kind = 0; kind < kinds.size(); ++kind) {
        QCOMPARE(cueKindName(CueKind(kind)), kinds[kind]);
        QCOMPARE(cueKindFromName(kinds[kind]), CueKind(kind));
    }
    // One past the last kind and one before the first: numbers without a name are written as
    // "custom".
    QCOMPARE(cueKindName(CueKind(11)), u"custom"_s);
    QCOMPARE(cueKindName(CueKind(-1)), u"custom"_s);
    // "media" is a second name accepted in reading only; the cue is written back as "video", as a
    // row in cueFields_data() shows.
    QCOMPARE(cueKindFromName(u"media"_s), CueKind::Media);
    // Names compare by exact case, and whatever isn't known, the empty text included, becomes
    // Custom.
    QCOMPARE(cueKindFromName(u"Song"_s), CueKind::Custom);
    QCOMPARE(cueKindFromName(QString()), CueKind::Custom);

    const QStringList lanes{u"audienceVisual"_s, u"stageConfidence"_s, u"streamGraphic"_s, u"utility"_s,
                            u"audioTranslation"_s};
    for (int lane = 0; lane < lanes.size(); ++lane) {
        QCOMPARE(laneRoleName(Lane(lane)), lanes[lane]);
        QCOMPARE(laneFromName(lanes[lane]), std::optional<Lane>(Lane(lane)));
    }
    // The two directions fall back differently: an unknown lane number still gets a name, while an
    // unknown name gives no lane at all.
    QCOMPARE(laneRoleName(Lane(9)), u"audienceVisual"_s);
    QCOMPARE(laneFromName(u"Utility"_s), std::nullopt);
    QCOMPARE(laneFromName(QString()), std::nullopt);
}

void CueExchangeTest::emptyObject()
{
    const Cue cue = cueFromExchangeJson(QJsonObject());
    QVERIFY(isFreshId(cue.id));
    // Null, like the number 7 in the next check, is not text, so it counts as a missing id and a
    // new one is made.
    QVERIFY(isFreshId(cueFromExchangeJson(parse(R"({"id":null})")).id));
    const Cue noArrangementId = cueFromExchangeJson(parse(R"({"arrangements":[{"id":7,"name":"A"}]})"));
    QVERIFY(isFreshId(noArrangementId.arrangements.value(0).id));
    QCOMPARE(cue.kind, CueKind::Custom);
    QVERIFY(cue.title.isEmpty());
    QVERIFY(cue.slides.isEmpty());
    QVERIFY(cue.arrangements.isEmpty());
    QVERIFY(!cue.targetLanes);
    QVERIFY(!cue.audioTrigger);
    QVERIFY(!cue.atemTrigger);
    QVERIFY(!cue.transition);
    QCOMPARE(cue.autoAdvanceSeconds, 0);
    QVERIFY(!cue.lyricsScroll);

    // Written back: only the four keys that are always there.
    const QJsonObject written = cueToExchangeJson(cue, QString());
    // QJsonObject keeps its keys sorted, so this compares the whole set of keys without depending
    // on the order they were written in.
    QCOMPARE(written.keys(), (QStringList{u"id"_s, u"kind"_s, u"slides"_s, u"title"_s}));
    QCOMPARE(written.value("kind"_L1).toString(), u"custom"_s);
    QCOMPARE(written.value("slides"_L1), QJsonValue(QJsonArray()));
}

void CueExchangeTest::cueFields_data()
{
    // The rows below give their values in this column order. "absent" in the last column means
    // that the key is not written at all.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("read");       // the field after reading
    QTest::addColumn<QByteArray>("written"); // its value after writing that cue back

    // Two fragments without outer braces, which the arrangement rows add. In `ab` the slides a and
    // b have the indexes 0 and 1; in `aab` the id a is used twice, at 0 and 1, and b is at 2.
    const QByteArray ab = R"("slides":[{"id":"a","content":{"kind":"blank"}},{"id":"b","content":{"kind":"blank"}}])";
    const QByteArray aab = R"("slides":[{"id":"a","content":{"kind":"text","lines":["1"]}},)"
                           R"({"id":"a","content":{"kind":"text","lines":["2"]}},{"id":"b"}])";

    QTest::newRow("seconds: half rounds up") << QByteArray(R"({"autoAdvanceSeconds":2.5})") << u"autoAdvanceSeconds"_s << u"3"_s << QByteArray("3");
    // The negative value is read as it stands but not written, so it lasts only until the cue is
    // saved.
    QTest::newRow("seconds: negative half rounds away from zero") << QByteArray(R"({"autoAdvanceSeconds":-2.5})") << u"autoAdvanceSeconds"_s << u"-3"_s << QByteArray("absent");
    QTest::newRow("seconds: 2.49 rounds down") << QByteArray(R"({"autoAdvanceSeconds":2.49})") << u"autoAdvanceSeconds"_s << u"2"_s << QByteArray("2");
    QTest::newRow("seconds: zero not written") << QByteArray(R"({"autoAdvanceSeconds":0})") << u"autoAdvanceSeconds"_s << u"0"_s << QByteArray("absent");
    QTest::newRow("seconds: text is missing") << QByteArray(R"({"autoAdvanceSeconds":"5"})") << u"autoAdvanceSeconds"_s << u"0"_s << QByteArray("absent");
    // A number too large for an int is not clamped to the maximum; it counts as missing and gives
    // 0. The next row has the largest value that is kept.
    QTest::newRow("seconds: past the int range is missing") << QByteArray(R"({"autoAdvanceSeconds":1e12})") << u"autoAdvanceSeconds"_s << u"0"_s << QByteArray("absent");
    QTest::newRow("seconds: int max kept") << QByteArray(R"({"autoAdvanceSeconds":2147483647})") << u"autoAdvanceSeconds"_s << u"2147483647"_s << QByteArray("2147483647");

    QTest::newRow("kind: media read, video written") << QByteArray(R"({"kind":"media"})") << u"kind"_s << u"2"_s << QByteArray(R"("video")");
    QTest::newRow("kind: video") << QByteArray(R"({"kind":"video"})") << u"kind"_s << u"2"_s << QByteArray(R"("video")");
    QTest::newRow("kind: capital S is custom") << QByteArray(R"({"kind":"Song"})") << u"kind"_s << u"5"_s << QByteArray(R"("custom")");
    QTest::newRow("kind: not text is custom") << QByteArray(R"({"kind":0})") << u"kind"_s << u"5"_s << QByteArray(R"("custom")");
    QTest::newRow("kind: lowerThird") << QByteArray(R"({"kind":"lowerThird"})") << u"kind"_s << u"7"_s << QByteArray(R"("lowerThird")");

    // Reading drops only the unknown name and keeps order and repeats. Sorting and removing
    // duplicates happen in writing, so the two columns differ.
    QTest::newRow("lanes: sorted, de-duplicated, unknown dropped")
        << QByteArray(R"({"targetLanes":["utility","audienceVisual","utility","balcony"]})") << u"targetLanes"_s
        << u"[utility,audienceVisual,utility]"_s << QByteArray(R"(["audienceVisual","utility"])");
    // An empty list is written as such, while a value that is no list, two rows below, leaves the
    // key out.
    QTest::newRow("lanes: empty list kept") << QByteArray(R"({"targetLanes":[]})") << u"targetLanes"_s << u"[]"_s << QByteArray("[]");
    QTest::newRow("lanes: only unknown names give an empty list") << QByteArray(R"({"targetLanes":["Utility",3]})") << u"targetLanes"_s << u"[]"_s << QByteArray("[]");
    QTest::newRow("lanes: text is no list") << QByteArray(R"({"targetLanes":"utility"})") << u"targetLanes"_s << u"none"_s << QByteArray("absent");
    // The names "stage…" and "stream…" first differ at their third letter, where "a" sorts before
    // "r".
    QTest::newRow("lanes: code-unit order puts stage before stream")
        << QByteArray(R"({"targetLanes":["streamGraphic","stageConfidence","audioTranslation"]})") << u"targetLanes"_s
        << u"[streamGraphic,stageConfidence,audioTranslation]"_s << QByteArray(R"(["audioTranslation","stageConfidence","streamGraphic"])");

    // Each id is looked up as a slide index: a gives 0, x is dropped and a gives 0 again. Writing
    // turns the indexes back into ids, so the unknown one is gone.
    QTest::newRow("arrangement: repeated and unknown ids") << QByteArray("{" + ab + R"(,"arrangements":[{"slideIDs":["a","x","a"]}]})") << u"slideIDs"_s << u"0,0"_s << QByteArray(R"(["a","a"])");
    // Here b is index 2, and a resolves to 0, the first slide with that id, not to the second one
    // at 1.
    QTest::newRow("arrangement: a shared id names the first slide") << QByteArray("{" + aab + R"(,"arrangements":[{"slideIDs":["b","a"]}]})") << u"slideIDs"_s << u"2,0"_s << QByteArray(R"(["b","a"])");
    QTest::newRow("arrangement: ids compare exactly, non-text skipped") << QByteArray("{" + ab + R"(,"arrangements":[{"slideIDs":["A",0,null,"b"]}]})") << u"slideIDs"_s << u"1"_s << QByteArray(R"(["b"])");
    // The cue has no slides, so no id can be found. The arrangement itself stays, with an empty
    // order.
    QTest::newRow("arrangement: empty one still written") << QByteArray(R"({"arrangements":[{"slideIDs":["a"]}]})") << u"slideIDs"_s << u""_s << QByteArray("[]");

    // Input 0 with macro slot -1 means that nothing is to be done. The cue holds such a trigger
    // after reading, but writing leaves it out.
    QTest::newRow("switcher: empty object gives a trigger with no action") << QByteArray(R"({"atemTrigger":{}})") << u"atemTrigger"_s << u"0,-1"_s << QByteArray("absent");
    QTest::newRow("switcher: not an object still gives a trigger") << QByteArray(R"({"atemTrigger":"x"})") << u"atemTrigger"_s << u"0,-1"_s << QByteArray("absent");
    // Slot 0 is a macro, so the trigger is written, input 0 included. In the next row the slot is
    // -1 and its key is left out.
    QTest::newRow("switcher: macro slot 0 is an action") << QByteArray(R"({"atemTrigger":{"programInput":0,"macroSlot":0}})") << u"atemTrigger"_s << u"0,0"_s << QByteArray(R"({"macroSlot":0,"programInput":0})");
    QTest::newRow("switcher: no macro not written") << QByteArray(R"({"atemTrigger":{"programInput":4}})") << u"atemTrigger"_s << u"4,-1"_s << QByteArray(R"({"programInput":4})");
    QTest::newRow("switcher: a negative input with a macro") << QByteArray(R"({"atemTrigger":{"programInput":-2,"macroSlot":3}})") << u"atemTrigger"_s << u"-2,3"_s << QByteArray(R"({"macroSlot":3,"programInput":-2})");

    // Fades, gain and looping alone don't make a trigger worth writing; it needs an asset or, as
    // in the next row, a translation channel.
    QTest::newRow("audio: no media is not written") << QByteArray(R"({"audioTrigger":{"fadeInSeconds":2,"gainDB":-3,"loops":true}})") << u"audioTrigger"_s << u"present"_s << QByteArray("absent");
    QTest::newRow("audio: translation channel only") << QByteArray(R"({"audioTrigger":{"translationChannels":{"es":"ma-2"}}})") << u"audioTrigger"_s << u"present"_s << QByteArray(R"({"translationChannels":{"es":"ma-2"}})");
    QTest::newRow("audio: asset") << QByteArray(R"({"audioTrigger":{"mediaAssetID":"ma-1","ducksOnQuickScreen":false}})") << u"audioTrigger"_s << u"present"_s << QByteArray(R"({"ducksOnQuickScreen":false,"mediaAssetID":"ma-1"})");

    // A duration that was missing is filled in with 350 when read, and writing then states it.
    QTest::newRow("transition: default duration") << QByteArray(R"({"transition":{"style":"crossfade"}})") << u"transition"_s << u"1,350"_s << QByteArray(R"({"durationMs":350,"style":"crossfade"})");
    QTest::newRow("transition: negative duration is 0") << QByteArray(R"({"transition":{"style":"cut","durationMs":-5}})") << u"transition"_s << u"0,0"_s << QByteArray(R"({"durationMs":0,"style":"cut"})");
    // An unknown style drops the whole transition instead of falling back to a cut.
    QTest::newRow("transition: style is case-sensitive") << QByteArray(R"({"transition":{"style":"Crossfade"}})") << u"transition"_s << u"none"_s << QByteArray("absent");
    QTest::newRow("transition: text is none") << QByteArray(R"({"transition":"cut"})") << u"transition"_s << u"none"_s << QByteArray("absent");

    QTest::newRow("lyrics: scroll") << QByteArray(R"({"lyricsRenderMode":"scroll"})") << u"lyricsRenderMode"_s << u"scroll"_s << QByteArray(R"("scroll")");
    QTest::newRow("lyrics: anything else is default") << QByteArray(R"({"lyricsRenderMode":"Scroll"})") << u"lyricsRenderMode"_s << u"default"_s << QByteArray("absent");
}

void CueExchangeTest::cueFields()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, field);
    QFETCH(QString, read);
    QFETCH(QByteArray, written);
    // Both checks use the same cue, so each row fixes what is read and then what that reading
    // becomes when written.
    const Cue cue = cueFromExchangeJson(parse(json));
    QCOMPARE(describe(cue, field), read);
    QCOMPARE(compact(writtenValue(cueToExchangeJson(cue, QString()), field)), written);
}

void CueExchangeTest::libraryRef()
{
    Cue cue;
    // The reference travels beside the cue as a separate argument and is not a field of Cue. An
    // empty one leaves the key out.
    const QJsonObject with = cueToExchangeJson(cue, u"song-7"_s);
    QCOMPARE(with.value("libraryRef"_L1).toString(), u"song-7"_s);
    QVERIFY(!cueToExchangeJson(cue, QString()).contains("libraryRef"_L1));

    // Starts with a value on purpose: after reading an object without the key, the receiver must
    // be cleared and not keep the reference of an earlier cue.
    QString ref = u"stale"_s;
    cueFromExchangeJson(with, &ref);
    QCOMPARE(ref, u"song-7"_s);
    cueFromExchangeJson(QJsonObject(), &ref);
    QVERIFY(ref.isEmpty());
    cueFromExchangeJson(with, nullptr); // no receiver: nothing to hand back
}

void CueExchangeTest::slides_data()
{
    // The expected JSON lists its keys in alphabetical order, as QJsonObject writes them.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("no content is blank") << QByteArray(R"({"id":"s"})") << QByteArray(R"({"content":{"kind":"blank"},"id":"s"})");
    QTest::newRow("content not an object is blank") << QByteArray(R"({"id":"s","content":"text"})") << QByteArray(R"({"content":{"kind":"blank"},"id":"s"})");
    QTest::newRow("kind is case-sensitive") << QByteArray(R"({"id":"s","content":{"kind":"Text","lines":["a"]}})") << QByteArray(R"({"content":{"kind":"blank"},"id":"s"})");
    // A line that isn't text becomes an empty line instead of vanishing, so the lines after it
    // keep their places. The `source` key does not belong to a text slide and is dropped.
    QTest::newRow("text: empty label left out, non-text line is empty")
        << QByteArray(R"({"id":"s","content":{"kind":"text","lines":["a",7],"sectionLabel":"","source":"x.png"}})")
        << QByteArray(R"({"content":{"kind":"text","lines":["a",""]},"id":"s"})");
    QTest::newRow("text: label, colour, disabled")
        << QByteArray(R"({"id":"s","disabled":true,"labelColor":"#FF9500","content":{"kind":"text","lines":[],"sectionLabel":"Chorus"}})")
        << QByteArray(R"({"content":{"kind":"text","lines":[],"sectionLabel":"Chorus"},"disabled":true,"id":"s","labelColor":"#FF9500"})");
    QTest::newRow("text: disabled false not written") << QByteArray(R"({"id":"s","disabled":false,"content":{"kind":"text"}})") << QByteArray(R"({"content":{"kind":"text","lines":[]},"id":"s"})");
    // Scripture writes its empty fields too, unlike the text slide, which leaves out an empty
    // section label.
    QTest::newRow("scripture: every key, licence even when false")
        << QByteArray(R"({"id":"s","content":{"kind":"scripture","reference":"John 3:16"}})")
        << QByteArray(R"({"content":{"isLicensed":false,"kind":"scripture","reference":"John 3:16","translation":"","verses":[]},"id":"s"})");
    QTest::newRow("image: fit read, loop flags not carried")
        << QByteArray(R"({"id":"s","content":{"kind":"image","source":"a.png","fit":"blurFill","loops":false}})")
        << QByteArray(R"({"content":{"fit":"blurFill","kind":"image","source":"a.png"},"id":"s"})");
    QTest::newRow("image: unknown fit is fill") << QByteArray(R"({"id":"s","content":{"kind":"image","fit":"Fit"}})") << QByteArray(R"({"content":{"fit":"fill","kind":"image","source":""},"id":"s"})");
    // `autoplay` is written as true whatever was read, so false goes in and true comes out.
    QTest::newRow("video: flags kept, autoplay not read")
        << QByteArray(R"({"id":"s","content":{"kind":"video","source":"a.mp4","fit":"fit","loops":false,"muted":false,"autoplay":false}})")
        << QByteArray(R"({"content":{"autoplay":true,"fit":"fit","kind":"video","loops":false,"muted":false,"source":"a.mp4"},"id":"s"})");
    QTest::newRow("video: flags default on") << QByteArray(R"({"id":"s","content":{"kind":"video"}})") << QByteArray(R"({"content":{"autoplay":true,"fit":"fill","kind":"video","loops":true,"muted":true,"source":""},"id":"s"})");
}

void CueExchangeTest::slides()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, written);
    const QByteArray once = compact(slideContentToJson(slideContentFromJson(parse(json))));
    QCOMPARE(once, written);
    // A second trip must change nothing: defaults and dropped keys settle in the first one.
    QCOMPARE(compact(slideContentToJson(slideContentFromJson(parse(once)))), once);
}

void CueExchangeTest::slideDefaults()
{
    // A missing id, or one that is not text, gives a new one; an empty text is kept.
    QVERIFY(isFreshId(slideContentFromJson(parse(R"({"content":{"kind":"text"}})")).id));
    QVERIFY(isFreshId(slideContentFromJson(parse(R"({"id":3})")).id));
    QCOMPARE(slideContentFromJson(parse(R"({"id":""})")).id, QString());

    // An image carries no loop flags: they come back at their defaults.
    Slide image;
    // Both flags are set against their defaults, so finding them on again shows that they were not
    // carried. With the defaults left in place the check would prove nothing.
    image.kind = SlideKind::Image;
    image.loops = false;
    image.muted = false;
    image.playlistTrigger = u"pl-1"_s;
    const Slide back = slideContentFromJson(slideContentToJson(image));
    QCOMPARE(back.id, image.id);
    QVERIFY(back.loops);
    QVERIFY(back.muted);
    QVERIFY(back.playlistTrigger.isEmpty());

    // The 7 in the middle keeps its place as a blank slide with a new id, so the slide with id 3
    // stays at index 2.
    const QList<Slide> list = slidesFromExchangeJson(parse(R"({"slides":[{"id":"1"},7,{"id":"3","content":{"kind":"text"}}]})"));
    QCOMPARE(list.size(), 3);
    QCOMPARE(list[0].kind, SlideKind::Blank);
    QCOMPARE(list[1].kind, SlideKind::Blank); // not an object: an empty one
    QVERIFY(isFreshId(list[1].id));
    QCOMPARE(list[2].kind, SlideKind::Text);
    // An object in place of the list counts as no slides.
    QVERIFY(slidesFromExchangeJson(parse(R"({"slides":{}})")).isEmpty());
}

void CueExchangeTest::randomCuesRoundTrip()
{
    // A fixed seed makes every run build the same cues, so the seed and cue number in a failure
    // message are enough to find the cue again.
    constexpr quint32 seed = 0x5eed0612;
    Random random{QRandomGenerator(seed)};
    for (int index = 0; index < 1000; ++index) {
        const Cue cue = random.cue();
        const QString ref = random.chance(50) ? random.text() : QString();
        // Through the document text, as a file carries it.
        const QByteArray text = QJsonDocument(cueToExchangeJson(cue, ref)).toJson(QJsonDocument::Compact);
        // Starts with a value that no generated reference can have, so a reader that leaves the
        // receiver untouched shows up as a difference.
        QString readRef = u"unset"_s;
        const Cue back = cueFromExchangeJson(QJsonDocument::fromJson(text).object(), &readRef);
        QStringList differences = cueDifferences(cue, back);
        if (readRef != ref)
            differences.append(u"libraryRef"_s);
        if (!differences.isEmpty()) {
            // The last two texts go in with one arg() call, which fills both places in a single
            // pass and can't take part of an inserted text for a placeholder.
            QFAIL(qPrintable(u"seed %1, cue %2 differs in %3\n%4"_s.arg(seed, 0, 16)
                                 .arg(index)
                                 .arg(differences.join(u", "_s), QString::fromUtf8(text))));
        }
        // Checked on its own because cueDifferences() leaves it out: the cue may have had an
        // active arrangement, but it must come back with none.
        QVERIFY(back.activeArrangementId.isEmpty());
    }
}

// Runs with a QCoreApplication only, so no display is needed.
QTEST_GUILESS_MAIN(CueExchangeTest)
#include "tst_cueexchange.moc"
