/*
 * Checks the built-in lyrics, scripture and compare looks against fixed lists, worked geometry and
 * golden JSON files, and tests the makers, lookups and copies built around them. Small helpers
 * fetch a look by its key and an object by its id, so a test slot mostly states expected values.
 * Broad rules run over all three families at once, while the detail slots pin the numbers that set
 * single looks apart. Whole looks and motions are mostly compared through their JSON form, which
 * makes a changed field show up without a check of its own. The slots share no mutable state, so
 * they can run alone or in another order.
 */
#include "looks/BuiltInLooks.h"
#include "looks/CompareLooks.h"
#include "looks/GoldenJson.h"
#include "looks/LookBuilders.h"
#include "looks/LyricsLooks.h"
#include "looks/PresetBuilders.h"
#include "looks/ScriptureLooks.h"
#include "model/motion/TextTransition.h"
#include "render/motion/ContentChangeMotion.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <cstdint>
#include <limits>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Keys without the "preset." prefix, in the order the built-in list must have. The order is part
// of the check, because ids are compared as whole lists and galleryIds() expects the first four
// looks of a list to be gallery presets.
const QStringList kLyricsKeys = {u"lyrics.cleanText"_s,  u"lyrics.solidBand"_s,  u"lyrics.gradientFade"_s,
                                 u"lyrics.parallelLines"_s, u"lyrics.riseReveal"_s, u"lyrics.wordByWord"_s,
                                 u"lyrics.accentWipe"_s, u"lyrics.linesDrawOut"_s};
// Matched to kLyricsKeys by position, so a look added, removed or moved in one list needs the same
// change in the other.
const QStringList kLyricsNames = {u"Clean Text"_s,   u"Solid Band"_s,   u"Gradient Fade"_s, u"Parallel Lines"_s,
                                  u"Rise & Reveal"_s, u"Word by Word"_s, u"Accent Wipe"_s,   u"Lines Draw Out"_s};
const QStringList kScriptureKeys = {u"scripture.referenceTab"_s, u"scripture.quoteCard"_s,
                                    u"scripture.wideBand"_s,     u"scripture.minimal"_s,
                                    u"scripture.tabDrop"_s,      u"scripture.typewriter"_s,
                                    u"scripture.ribbonUnfold"_s, u"scripture.referenceFirst"_s};
const QStringList kScriptureNames = {u"Reference Tab"_s, u"Quote Card"_s,    u"Wide Band"_s,     u"Minimal"_s,
                                     u"Tab Drop"_s,      u"Typewriter"_s,    u"Ribbon Unfold"_s, u"Reference First"_s};

// The whole set a built-in look may use for colour. A new token has to be added here too, or
// everyLookIsWellFormed() rejects each object that carries it.
const QStringList kColourTokens = {u"{{panel}}"_s, u"{{accent}}"_s, u"{{text}}"_s, u"{{textDim}}"_s};

QStringList ids(const QList<ContentTemplate>& looks)
{
    QStringList list;
    for (const ContentTemplate& look : looks)
        list << look.id;
    return list;
}

// Turns keys into full look ids, for example "lyrics.cleanText" into "preset.lyrics.cleanText",
// and keeps their order.
QStringList prefixed(const QStringList& keys)
{
    QStringList list;
    for (const QString& key : keys)
        list << u"preset."_s + key;
    return list;
}

QStringList objectIds(const ContentTemplate& look)
{
    QStringList list;
    for (const ThemeObject& o : look.objects)
        list << o.id;
    return list;
}

// Returns a copy, so callers may bind it to a const reference even when the look passed in was
// itself a temporary. An unknown id ends the whole test run through qFatal, since the QtTest check
// macros leave with a plain return and cannot be used in a function that returns a value.
ThemeObject object(const ContentTemplate& look, const QString& id)
{
    for (const ThemeObject& candidate : look.objects) {
        if (candidate.id == id)
            return candidate;
    }
    qFatal("no object %s in %s", qPrintable(id), qPrintable(look.id));
}

// Takes the key without "preset." and goes through the public lookup rather than the list, so the
// detail tests depend on findBuiltInLook() as well. An unknown key aborts the run.
ContentTemplate look(const QString& key)
{
    const std::optional<ContentTemplate> found = findBuiltInLook(u"preset."_s + key);
    if (!found)
        qFatal("no look %s", qPrintable(key));
    return *found;
}

// Gives six looks, the static one before the animated one for 2, 3 and 4 columns. These are the
// counts that makeComparePreset() keeps as they are; others are brought to one of them.
QList<ContentTemplate> allCompareLooks()
{
    QList<ContentTemplate> list;
    for (std::size_t n = 2; n <= 4; ++n) {
        list << makeComparePreset(n, false) << makeComparePreset(n, true);
    }
    return list;
}

// Reduces a look to what is left when its motions, id and name are taken away, so that two looks
// can be shown to share every other serialised value. Motions are cleared on a copy of the look,
// while id and name are dropped from the JSON.
QJsonObject withoutMotions(const ContentTemplate& look)
{
    ContentTemplate copy = look;
    for (ThemeObject& o : copy.objects)
        o.motion.reset();
    QJsonObject json = contentTemplateToJson(copy);
    json.remove("id"_L1);
    json.remove("name"_L1);
    return json;
}

} // namespace

// QtTest runs the private slots as tests, except that a slot ending in _data fills the rows for
// the slot of the same name. A new test must therefore be declared here, and a renamed one must
// keep its pair in step.
class LooksTest : public QObject {
    Q_OBJECT

private slots:
    void lyricsList();
    void scriptureList();
    void everyLookIsWellFormed();
    void lyricsDetails();
    void scriptureDetails();
    void goldens_data();
    void goldens();
    void compareGeometry_data();
    void compareGeometry();
    void compareColumns();
    void compareMotions();
    void textMaker();
    void shapeAndMotionMakers();
    void transitionBlocks();
    void lookup_data();
    void lookup();
    void lookupByKind();
    void galleryIds();
    void operatorCopies();
};

void LooksTest::lyricsList()
{
    const QList<ContentTemplate>& looks = builtInLyricsLooks();
    // Compares addresses, not contents: both calls must hand out the same list object. A function
    // that rebuilt its list on each call would fail here even with equal looks.
    QCOMPARE(&looks, &builtInLyricsLooks());
    QCOMPARE(ids(looks), prefixed(kLyricsKeys));
    QStringList names;
    QStringList unplaced;
    for (const ContentTemplate& l : looks) {
        names << l.name;
        QCOMPARE(l.role, u"lowerThird"_s);
        QCOMPARE(l.lowerThirdContent, u"lyrics"_s);
        // The ids are gathered and compared after the loop, so a failure names the look that
        // gained or lost auto-placing instead of only reporting a false flag.
        if (!l.autoPlace)
            unplaced << l.id;
    }
    QCOMPARE(names, kLyricsNames);
    QCOMPARE(unplaced, QStringList{u"preset.lyrics.gradientFade"_s});
}

void LooksTest::scriptureList()
{
    const QList<ContentTemplate>& looks = builtInScriptureLooks();
    QCOMPARE(ids(looks), prefixed(kScriptureKeys));
    QStringList names;
    for (const ContentTemplate& l : looks) {
        names << l.name;
        QCOMPARE(l.role, u"lowerThird"_s);
        QCOMPARE(l.lowerThirdContent, u"scripture"_s);
        QVERIFY(l.autoPlace);
    }
    QCOMPARE(names, kScriptureNames);
}

void LooksTest::everyLookIsWellFormed()
{
    const QList<ContentTemplate> looks = builtInLyricsLooks() + builtInScriptureLooks() + allCompareLooks();
    for (const ContentTemplate& l : looks) {
        const QStringList objects = objectIds(l);
        // A set drops duplicates, so equal sizes mean unique ids. Uniqueness matters because
        // object() returns the first match, and a fit target given by id would be ambiguous.
        QCOMPARE(QSet<QString>(objects.cbegin(), objects.cend()).size(), objects.size());
        for (const ThemeObject& o : l.objects) {
            const QString where = l.id + u'/' + o.id;
            QVERIFY2(o.kind != ThemeObjectKind::Image && o.imagePath.isEmpty(), qPrintable(where));
            // Colour only through tokens: texts carry a colour token, shapes a fill token.
            if (o.kind == ThemeObjectKind::Text) {
                QVERIFY2(kColourTokens.contains(o.colorToken) && o.fillToken.isEmpty(), qPrintable(where));
                QVERIFY2(o.fontFamily == "System"_L1 || o.fontFamily == "System Mono"_L1, qPrintable(where));
                // White is what the text maker leaves in the plain colour when a token is given,
                // as textMaker() shows. Another value here would mean a fixed colour had been set
                // beside the token.
                QCOMPARE(o.color, QColor(255, 255, 255));
            } else {
                QVERIFY2(kColourTokens.contains(o.fillToken) && o.colorToken.isEmpty(), qPrintable(where));
                QCOMPARE(o.strokeWidth, 0.0);
            }
            // Auto-place rules name objects of the same look.
            if (o.fit) {
                for (const QString& target : o.fit->targets)
                    QVERIFY2(objects.contains(target), qPrintable(where + u" -> "_s + target));
            }
            // Entrances and exits come from the motion, never from the classic build.
            QCOMPARE(o.buildStyle, BuildStyle::None);
            QCOMPARE(o.buildDurationMs, 400);
            // One of the two is enough, because Word by Word and Typewriter have texts without a
            // keyframe entrance: those appear through their text animation and still need an exit.
            QVERIFY2(o.motion && (o.motion->out || o.motion->in), qPrintable(where));
            QVERIFY(!o.motion->loop);
            QVERIFY(!o.motion->originGroup);
        }
    }
}

void LooksTest::lyricsDetails()
{
    // Every rule of a lyrics look wraps the lyrics.
    for (const ContentTemplate& l : builtInLyricsLooks()) {
        QCOMPARE(object(l, u"lyrics"_s).text, u"{{lyrics}}"_s);
        QCOMPARE(object(l, u"lyrics"_s).label, u"Lyrics"_s);
        for (const ThemeObject& o : l.objects) {
            if (o.fit)
                QCOMPARE(o.fit->targets, QStringList{u"lyrics"_s});
        }
    }
    // Word by Word builds its words in: no keyframe entrance, but exit, text and change.
    const ThemeObject& words = object(look(u"lyrics.wordByWord"_s), u"lyrics"_s);
    QVERIFY(!words.motion->in);
    QCOMPARE(words.motion->text->unit, TextUnit::Word);
    QCOMPARE(words.motion->text->stagger, 0.07);
    QCOMPARE(words.motion->text->easing, Easing::expoOut());
    QVERIFY(words.motion->out);
    // The look must carry the same block that the shared maker gives for this style, so a change
    // to one without the other fails.
    QVERIFY(changeMotionsEqual(*words.motion->change, *makeTransitionMotion(TextTransitionStyle::WordByWord)));

    // The Clean Text lyrics: derived spacing and the fit block.
    const ThemeObject& clean = object(look(u"lyrics.cleanText"_s), u"lyrics"_s);
    QCOMPARE(clean.letterSpacing, 2.0);
    QVERIFY(qFuzzyCompare(clean.lineSpacing, 9.0));
    QCOMPARE(clean.textFit->maxLines, 2);
    QCOMPARE(clean.textFit->minScale, 0.72);
    // Alpha 204 is 80 percent of 255. The Gradient Fade lyrics below use 128, about half.
    QCOMPARE(clean.shadowColor, QColor(0, 0, 0, 204));
    QCOMPARE(clean.shadowRadius, 14.0);
    QCOMPARE(clean.shadowDy, 3.0);

    // The only section label is the Accent Wipe's, in accent colour above the lyrics.
    const ThemeObject& section = object(look(u"lyrics.accentWipe"_s), u"section"_s);
    QCOMPARE(section.text, u"{{section}}"_s);
    QCOMPARE(section.colorToken, u"{{accent}}"_s);
    QCOMPARE(section.zIndex, 3);
    QCOMPARE(section.vAlign, VerticalAlignment::Bottom);

    const ThemeObject& shade = object(look(u"lyrics.gradientFade"_s), u"shade"_s);
    QCOMPARE(shade.shapePath, u"fadeUp"_s);
    // Without a fit rule nothing ties the shade to the lyrics. It belongs to the one lyrics look
    // that lyricsList() expects with auto-placing off.
    QVERIFY(!shade.fit);
    QCOMPARE(object(look(u"lyrics.gradientFade"_s), u"lyrics"_s).shadowColor, QColor(0, 0, 0, 128));
    // The draw rule names its entrance and exit apart.
    const ThemeObject& rule = object(look(u"lyrics.linesDrawOut"_s), u"ruleTop"_s);
    QCOMPARE(rule.motion->in->preset, u"drawOut"_s);
    QCOMPARE(rule.motion->out->preset, u"drawIn"_s);
}

void LooksTest::scriptureDetails()
{
    // Four looks show reference and translation in one text, two spaces apart.
    QStringList combined;
    for (const ContentTemplate& l : builtInScriptureLooks()) {
        if (object(l, u"reference"_s).text == "{{reference}}  {{translation}}"_L1)
            combined << l.id;
        QCOMPARE(object(l, u"verse"_s).text, u"{{verse}}"_s);
        QCOMPARE(object(l, u"verse"_s).textFit->maxLines, 3);
    }
    // The ids were collected while walking the built-in list, so the expected keys must stand in
    // list order and not in any order of the four.
    QCOMPARE(combined, prefixed({u"scripture.wideBand"_s, u"scripture.minimal"_s, u"scripture.typewriter"_s,
                                 u"scripture.ribbonUnfold"_s}));

    // Reference Tab and Tab Drop differ only in their motions.
    QCOMPARE(withoutMotions(look(u"scripture.referenceTab"_s)), withoutMotions(look(u"scripture.tabDrop"_s)));
    QVERIFY(contentTemplateToJson(look(u"scripture.referenceTab"_s))
            != contentTemplateToJson(look(u"scripture.tabDrop"_s)));

    // The typed verse appears through its characters alone.
    const ThemeObject& typed = object(look(u"scripture.typewriter"_s), u"verse"_s);
    QVERIFY(!typed.motion->in);
    QCOMPARE(typed.motion->text->unit, TextUnit::Character);
    QCOMPARE(typed.motion->text->style, TextAnimationStyle::Fade);
    QCOMPARE(typed.motion->text->stagger, 0.011);
    QCOMPARE(typed.motion->text->duration, 0.12);
    // By the sum used in transitionBlocks(), gaps x stagger + delay + duration, a verse of 101
    // characters is complete after 100 x 0.011 + 0.3 + 0.12 = 1.52 s.
    QCOMPARE(typed.motion->text->delay, 0.3);
    QVERIFY(changeMotionsEqual(*typed.motion->change, *makeTransitionMotion(TextTransitionStyle::Typewriter)));

    // Reference First's pill lies between its panel and its two texts.
    const ContentTemplate first = look(u"scripture.referenceFirst"_s);
    QCOMPARE(object(first, u"panel"_s).zIndex, 0);
    QCOMPARE(object(first, u"pill"_s).zIndex, 3);
    QCOMPARE(object(first, u"reference"_s).zIndex, 4);
    QCOMPARE(object(first, u"translation"_s).zIndex, 4);
    // The comparison includes the order of the targets, so swapping the two ids in the look fails
    // as well.
    QCOMPARE(object(first, u"pill"_s).fit->targets, QStringList({u"reference"_s, u"translation"_s}));

    // The Quote Card's panel and stripe wrap all three texts.
    const ContentTemplate quote = look(u"scripture.quoteCard"_s);
    QCOMPARE(object(quote, u"stripe"_s).fit->targets, QStringList({u"verse"_s, u"reference"_s, u"translation"_s}));
    QCOMPARE(object(quote, u"verse"_s).italic, true);
    QVERIFY(qFuzzyCompare(object(quote, u"verse"_s).lineSpacing, 9.0)); // (1.25 - 1) x 36
}

void LooksTest::goldens_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QJsonObject>("json");
    const QList<ContentTemplate> looks = builtInLyricsLooks() + builtInScriptureLooks() + allCompareLooks();
    for (const ContentTemplate& l : looks) {
        // Cuts the seven characters of "preset.", so "preset.lyrics.cleanText" becomes the row
        // "lyrics.cleanText" and the file looks/lyrics.cleanText.json. Renaming a look's key
        // therefore needs its golden file under the new name.
        const QString key = l.id.mid(QStringLiteral("preset.").size());
        QTest::newRow(qPrintable(key)) << u"looks/"_s + key << contentTemplateToJson(l);
    }
}

void LooksTest::goldens()
{
    QFETCH(QString, name);
    QFETCH(QJsonObject, json);
    // Stops at the first differing path of a look; the remaining rows still run. When goldens are
    // being regenerated, a row writes its file and passes unless the file cannot be opened, so
    // such a run proves nothing about the values.
    KELVANE_COMPARE_GOLDEN(name, json);
}

void LooksTest::compareGeometry_data()
{
    QTest::addColumn<quint64>("count");
    QTest::addColumn<int>("columns");
    QTest::addColumn<double>("width");
    QTest::addColumn<QList<double>>("xs");
    QTest::addColumn<double>("verseSize");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<double>("lastColumnStart");

    // Columns fill 1536 from x = 192 with gaps of 40. Two columns give 2 x 748 + 40 = 1536, so the
    // second starts at 192 + 748 + 40 = 980. Three give (1536 - 80) / 3 = 1456 / 3, and four give
    // (1536 - 120) / 4 = 354.
    const QList<double> two = {192, 980};
    const QList<double> three = {192, 192 + (1456.0 / 3 + 40), 192 + 2 * (1456.0 / 3 + 40)};
    const QList<double> four = {192, 586, 980, 1374};
    // Counts below 2 must give the two-column look, and counts above 4 the four-column look, as
    // the row for 7 shows.
    QTest::newRow("0") << quint64(0) << 2 << 748.0 << two << 28.0 << 4 << 0.62;
    QTest::newRow("1") << quint64(1) << 2 << 748.0 << two << 28.0 << 4 << 0.62;
    QTest::newRow("2") << quint64(2) << 2 << 748.0 << two << 28.0 << 4 << 0.62;
    QTest::newRow("3") << quint64(3) << 3 << 1456.0 / 3 << three << 24.0 << 5 << 0.74;
    // The last value is the start of the last column's entrance, 0.5 + 0.12 x (columns - 1): 0.62
    // for two columns, 0.74 for three and 0.86 for four.
    QTest::newRow("4") << quint64(4) << 4 << 354.0 << four << 22.0 << 5 << 0.86;
    QTest::newRow("7") << quint64(7) << 4 << 354.0 << four << 22.0 << 5 << 0.86;
    QTest::newRow("signed max") << quint64(std::numeric_limits<std::int64_t>::max()) << 4 << 354.0 << four << 22.0
                                << 5 << 0.86;
    // One past the signed maximum must behave like a negative count and fall to two columns, while
    // the signed maximum itself still gives four. The conversion to quint64 comes before the + 1,
    // since adding to the signed maximum would overflow.
    QTest::newRow("beyond signed") << quint64(std::numeric_limits<std::int64_t>::max()) + 1 << 2 << 748.0 << two
                                   << 28.0 << 4 << 0.62;
    QTest::newRow("unsigned max") << std::numeric_limits<quint64>::max() << 2 << 748.0 << two << 28.0 << 4 << 0.62;
}

void LooksTest::compareGeometry()
{
    QFETCH(quint64, count);
    QFETCH(int, columns);
    QFETCH(double, width);
    QFETCH(QList<double>, xs);
    QFETCH(double, verseSize);
    QFETCH(int, maxLines);
    QFETCH(double, lastColumnStart);

    const ContentTemplate still = makeComparePreset(std::size_t(count), false);
    const ContentTemplate moving = makeComparePreset(std::size_t(count), true);
    // The id and the name carry the number of columns actually built, not the count asked for: a
    // request for 7 yields "preset.compare.static.4".
    QCOMPARE(still.id, u"preset.compare.static.%1"_s.arg(columns));
    QCOMPARE(moving.id, u"preset.compare.animated.%1"_s.arg(columns));
    QCOMPARE(still.name, u"Compare %1"_s.arg(columns));
    // Panel, tab and reference are shared by the columns; each column adds a label and a verse, so
    // four columns make 3 + 8 = 11 objects.
    QCOMPARE(still.objects.size(), 3 + 2 * columns);

    for (int i = 0; i < columns; ++i) {
        // Object ids and text placeholders count from 1, while xs is indexed from 0.
        const QString k = QString::number(i + 1);
        const ThemeObject& label = object(still, u"translation"_s + k);
        const ThemeObject& verse = object(still, u"verse"_s + k);
        // Stored as the exact quotients.
        QCOMPARE(label.rect, canvasRect(xs.at(i), 842, width, 26));
        // The label above ends at 842 + 26 = 868, which leaves 8 before the verse; the verse ends
        // at 876 + 140 = 1016.
        QCOMPARE(verse.rect, canvasRect(xs.at(i), 876, width, 140));
        QCOMPARE(verse.fontSize, verseSize);
        QCOMPARE(verse.textFit->maxLines, maxLines);
        QCOMPARE(label.fontSize, 18.0);
        QCOMPARE(label.text, u"{{translation:%1}}"_s.arg(k));
        QCOMPARE(verse.text, u"{{verse:%1}}"_s.arg(k));
    }
    const ThemeObject& last = object(moving, u"verse%1"_s.arg(columns));
    // qFuzzyCompare allows for the rounding in the summed start time. It suits these values
    // because none of them is zero, where its relative tolerance would be useless.
    QVERIFY(qFuzzyCompare(keyframeAnimationStart(*last.motion->in), lastColumnStart));
    QVERIFY(qFuzzyCompare(keyframeAnimationStart(*object(moving, u"translation%1"_s.arg(columns)).motion->in),
                          lastColumnStart));
}

void LooksTest::compareColumns()
{
    const ContentTemplate three = makeComparePreset(3, false);
    // The order of the objects is pinned too: the three shared ones first, then label and verse
    // column by column.
    QCOMPARE(objectIds(three), QStringList({u"panel"_s, u"tab"_s, u"reference"_s, u"translation1"_s, u"verse1"_s,
                                            u"translation2"_s, u"verse2"_s, u"translation3"_s, u"verse3"_s}));
    const ThemeObject& panel = object(three, u"panel"_s);
    QCOMPARE(panel.fit->targets, QStringList({u"translation1"_s, u"verse1"_s, u"translation2"_s, u"verse2"_s,
                                              u"translation3"_s, u"verse3"_s}));
    QCOMPARE(panel.fit->axes, AutoPlaceAxes::Vertical);
    // The panel spans 160 to 1760, which is 32 beyond the columns' 192 to 1728 on both sides.
    QCOMPARE(panel.rect, canvasRect(160, 0, 1600, 1));
    QCOMPARE(object(three, u"tab"_s).fit->targets, QStringList{u"reference"_s});
    QCOMPARE(object(three, u"translation2"_s).label, u"Translation 2"_s);
    QCOMPARE(object(three, u"verse2"_s).label, u"Verse 2"_s);
    QCOMPARE(three.lowerThirdContent, u"scripture"_s);
    QVERIFY(three.autoPlace);
    QCOMPARE(three.role, u"lowerThird"_s);

    // Pure: two calls give the same look, value for value.
    QCOMPARE(contentTemplateToJson(makeComparePreset(4, true)), contentTemplateToJson(makeComparePreset(4, true)));
    // A count of 1 is raised to 2 before anything is built, so even the id in the JSON is the
    // same.
    QCOMPARE(contentTemplateToJson(makeComparePreset(1, false)), contentTemplateToJson(makeComparePreset(2, false)));
}

void LooksTest::compareMotions()
{
    // Static: the plain fade everywhere.
    const QJsonObject fade = objectMotionToJson(presetFadeMotion(0));
    const ContentTemplate still = makeComparePreset(4, false);
    for (const ThemeObject& o : still.objects)
        QCOMPARE(objectMotionToJson(*o.motion), fade);

    const ContentTemplate moving = makeComparePreset(4, true);
    // The reference drops in and lifts out without moving.
    const ObjectMotion reference = *object(moving, u"reference"_s).motion;
    QCOMPARE(reference.in->preset, u"drop"_s);
    QCOMPARE(reference.out->preset, u"lift"_s);
    // A single opacity track is what keeps the exit still, whatever the preset's name suggests; a
    // second track here could move the text.
    QCOMPARE(reference.out->tracks.size(), 1);
    QCOMPARE(reference.out->tracks.constFirst().property, KeyframeProperty::Opacity);
    QVERIFY(!reference.change);
    QCOMPARE(objectMotionToJson(*object(moving, u"tab"_s).motion), objectMotionToJson(reference));
    QCOMPARE(object(moving, u"panel"_s).motion->in->preset, u"wipeRight"_s);
    // Label and verse of one column move together and rise on a change.
    for (int k = 1; k <= 4; ++k) {
        const ObjectMotion label = *object(moving, u"translation%1"_s.arg(k)).motion;
        QCOMPARE(objectMotionToJson(label), objectMotionToJson(*object(moving, u"verse%1"_s.arg(k)).motion));
        QVERIFY(!label.text);
        QVERIFY(changeMotionsEqual(*label.change, *riseChangeMotion()));
        // The columns start at 0.5, 0.62, 0.74 and 0.86, each 0.12 after its left neighbour.
        QVERIFY(qFuzzyCompare(keyframeAnimationStart(*label.in), 0.5 + 0.12 * (k - 1)));
    }
}

void LooksTest::textMaker()
{
    PresetTextStyle style{.size = 50, .letterSpacingPx = 1, .maxLines = 2};
    ThemeObject text = makePresetTextObject(u"t"_s, u"T"_s, u"{{lyrics}}"_s, QRectF(), style);
    // Letter spacing is stored as a percentage of the font size: 1 px at size 50 gives 1 / 50 x
    // 100 = 2.
    QCOMPARE(text.letterSpacing, 2.0);
    // With the formula noted at the Quote Card, 9 at size 50 corresponds to a line height of 1.18:
    // (1.18 - 1) x 50. Such a product is not exact in binary, hence the tolerance.
    QVERIFY(qAbs(text.lineSpacing - 9.0) < 1e-9);
    QCOMPARE(text.textFit->maxLines, 2);
    QCOMPARE(text.textFit->minScale, 0.72);
    QCOMPARE(text.colorToken, u"{{text}}"_s);
    QCOMPARE(text.alignment, HorizontalAlignment::Center);
    QCOMPARE(text.vAlign, VerticalAlignment::Bottom);
    QCOMPARE(text.zIndex, 2);
    QCOMPARE(text.shadowColor.alpha(), 0);
    QVERIFY(!text.motion);

    // Size zero must give zero letter spacing rather than a division by zero, and zero lines must
    // give no fit block at all. The style is reused from here on, so the texts built further down
    // also have size 0 and only fields that do not depend on it are checked.
    style.size = 0;
    style.maxLines = 0;
    text = makePresetTextObject(u"t"_s, u"T"_s, u"{{lyrics}}"_s, QRectF(), style);
    QCOMPARE(text.letterSpacing, 0.0);
    QVERIFY(!text.textFit);

    style.color = u"{{accent}}"_s;
    text = makePresetTextObject(u"t"_s, u"T"_s, u"x"_s, QRectF(), style);
    QCOMPARE(text.colorToken, u"{{accent}}"_s);
    QCOMPARE(text.color, QColor(255, 255, 255));

    // A plain colour is hex text with alpha last; what does not parse keeps white.
    style.color = u"#FF000080"_s;
    text = makePresetTextObject(u"t"_s, u"T"_s, u"x"_s, QRectF(), style);
    QVERIFY(text.colorToken.isEmpty());
    // Read as red FF, green 00, blue 00, alpha 80, which is 128. QColor's own reading of eight
    // digits puts alpha first and would give an opaque dark blue instead.
    QCOMPARE(text.color, QColor(255, 0, 0, 128));
    // QColor knows "red" as a colour name, so this shows that the text maker accepts less than
    // QColor does.
    style.color = u"red"_s;
    QCOMPARE(makePresetTextObject(u"t"_s, u"T"_s, u"x"_s, QRectF(), style).color, QColor(255, 255, 255));

    style.shadow = PresetTextStyle::standardShadow();
    style.italic = true;
    style.mono = true;
    text = makePresetTextObject(u"t"_s, u"T"_s, u"x"_s, QRectF(), style);
    QCOMPARE(text.shadowColor, QColor(0, 0, 0, 204));
    QCOMPARE(text.shadowDx, 0.0);
    QVERIFY(text.italic);
    QCOMPARE(text.fontFamily, u"System Mono"_s);
}

void LooksTest::shapeAndMotionMakers()
{
    const ThemeObject shape = makePresetShapeObject(u"s"_s, u"S"_s, u"capsule"_s, u"{{panel}}"_s, QRectF(), 3);
    QCOMPARE(shape.fillToken, u"{{panel}}"_s);
    QCOMPARE(shape.zIndex, 3);
    QVERIFY(!shape.fit && !shape.motion);
    // Shapes read eight digits in QColor's order, with alpha first, unlike the text maker: 80 is
    // alpha 128 and FF is red. The same string means different colours in the two makers.
    QCOMPARE(makePresetShapeObject(u"s"_s, u"S"_s, u"rect"_s, u"#80FF0000"_s, QRectF(), 0).fillColor,
             QColor(255, 0, 0, 128)); // #AARRGGBB

    const ObjectMotion fade = presetFadeMotion(0.4);
    QCOMPARE(fade.in->preset, u"fade"_s);
    // The argument delays the entrance alone: it runs from 0.4 to 0.75, a length of 0.35, while
    // the exit still ends at 0.3.
    QCOMPARE(keyframeAnimationStart(*fade.in), 0.4);
    QVERIFY(qFuzzyCompare(keyframeAnimationEnd(*fade.in), 0.75));
    QCOMPARE(keyframeAnimationEnd(*fade.out), 0.3);
    QVERIFY(!fade.text && !fade.change && !fade.loop);

    // Without tracks there is no animation, even though preset names are passed for both sides.
    // The text animation and the change block do not depend on the tracks and are kept.
    const ObjectMotion dropped = makePresetMotion({}, {}, u"in"_s, u"out"_s, TextAnimation{}, riseChangeMotion());
    QVERIFY(!dropped.in && !dropped.out);
    QVERIFY(dropped.text && dropped.change);

    QList<KeyframeTrack> tracks;
    // A track without keyframes is still appended; the function does not filter it out.
    tracks = appendTrack(tracks, KeyframeTrack(KeyframeProperty::Blur, {}));
    QCOMPARE(tracks.size(), 1);
    QCOMPARE(tracks.constFirst().property, KeyframeProperty::Blur);

    const ContentTemplate made = makePresetTemplate(u"k"_s, u"N"_s, u"lyrics"_s, false, {shape});
    QCOMPARE(made.id, u"preset.k"_s);
    QCOMPARE(made.role, u"lowerThird"_s);
    QCOMPARE(made.lowerThirdContent, u"lyrics"_s);
    QVERIFY(!made.autoPlace);
}

void LooksTest::transitionBlocks()
{
    // Crossfade has no motion block of its own, and values cast from 7 and -1 give none either.
    // Callers must therefore test the result before they dereference it; the lines below may do so
    // directly because their styles are expected to have a block.
    QVERIFY(!makeTransitionMotion(TextTransitionStyle::Crossfade));
    QVERIFY(!makeTransitionMotion(TextTransitionStyle(7)));
    QVERIFY(!makeTransitionMotion(TextTransitionStyle(-1)));
    const ChangeMotion rise = *riseChangeMotion();
    QCOMPARE(rise.in->preset, u"rise"_s);
    QCOMPARE(rise.in->tracks.size(), 2);
    QCOMPARE(rise.in->tracks.at(1).keyframes.constFirst().value, 0.014);
    QCOMPARE(rise.out->preset, u"lift"_s);
    QVERIFY(!rise.text);
    // Ten words with the word-by-word block take 9 x 0.05 + 0.1 + 0.35 s.
    QVERIFY(qFuzzyCompare(changeMotionDuration(*makeTransitionMotion(TextTransitionStyle::WordByWord), 10), 0.9));
    QVERIFY(qFuzzyCompare(changeMotionDuration(*makeTransitionMotion(TextTransitionStyle::Typewriter), 40), 0.601));
    const ChangeMotion cut = *makeTransitionMotion(TextTransitionStyle::Cut);
    QVERIFY(!cut.in);
    // A single keyframe leaves nothing to interpolate, so the old text goes to 0 at once. With no
    // entrance block either, the change happens in one step.
    QCOMPARE(cut.out->tracks.constFirst().keyframes.size(), 1);
    QCOMPARE(cut.out->tracks.constFirst().keyframes.constFirst().value, 0.0);
    QCOMPARE(makeTransitionMotion(TextTransitionStyle::Focus)->out->preset, u"defocus"_s);
    QCOMPARE(makeTransitionMotion(TextTransitionStyle::Slide)->out->preset, u"fade"_s);
}

void LooksTest::lookup_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("found");
    QTest::newRow("first lyrics look") << u"preset.lyrics.cleanText"_s << true;
    QTest::newRow("last scripture look") << u"preset.scripture.referenceFirst"_s << true;
    // Ids match by exact case, in the prefix as well as in the key.
    QTest::newRow("capital P") << u"Preset.lyrics.cleanText"_s << false;
    QTest::newRow("capital in key") << u"preset.lyrics.CleanText"_s << false;
    QTest::newRow("static compare 2") << u"preset.compare.static.2"_s << true;
    QTest::newRow("animated compare 3") << u"preset.compare.animated.3"_s << true;
    QTest::newRow("animated compare 4") << u"preset.compare.animated.4"_s << true;
    // The lookup does not adjust the count as makeComparePreset() does: 5 and 1 are unknown ids
    // here, although the maker would build four and two columns for them.
    QTest::newRow("compare 5") << u"preset.compare.static.5"_s << false;
    QTest::newRow("compare 1") << u"preset.compare.animated.1"_s << false;
    QTest::newRow("compare in other order") << u"preset.compare.2.static"_s << false;
    // The "preset." prefix alone does not make an id a built-in look.
    QTest::newRow("lower-third preset") << u"preset.classicBar"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void LooksTest::lookup()
{
    QFETCH(QString, id);
    QFETCH(bool, found);
    const std::optional<ContentTemplate> result = findBuiltInLook(id);
    QCOMPARE(result.has_value(), found);
    // The rows that expect nothing end here, because the optional is empty and must not be
    // dereferenced.
    if (!found)
        return;
    QCOMPARE(result->id, id);
    // Equal to a fresh build of the same look.
    ContentTemplate fresh;
    if (id.startsWith("preset.compare."_L1)) {
        // "preset.compare.animated.3" splits into four parts: index 2 holds the kind and index 3
        // the column count.
        const QStringList parts = id.split(u'.');
        fresh = makeComparePreset(parts.at(3).toUInt(), parts.at(2) == "animated"_L1);
    } else {
        const QList<ContentTemplate> all = buildLyricsPresets() + buildScripturePresets();
        // Relies on the id being in one of the two lists, which holds for the rows marked as
        // found. A missing id would give index -1, which at() does not accept.
        fresh = all.at(ids(all).indexOf(id));
    }
    QCOMPARE(contentTemplateToJson(*result), contentTemplateToJson(fresh));
}

void LooksTest::lookupByKind()
{
    QCOMPARE(ids(builtInLooksForKind(u"lyrics"_s)), prefixed(kLyricsKeys));
    QCOMPARE(ids(builtInLooksForKind(u"scripture"_s)), prefixed(kScriptureKeys));
    // Only the exact text "lyrics" selects the lyrics looks. An empty, differently cased or
    // unknown kind falls back to scripture, for the list and for the default look alike.
    QCOMPARE(ids(builtInLooksForKind(QString())), prefixed(kScriptureKeys));
    QCOMPARE(ids(builtInLooksForKind(u"Lyrics"_s)), prefixed(kScriptureKeys));
    QCOMPARE(defaultBuiltInLook(u"lyrics"_s).name, u"Clean Text"_s);
    QCOMPARE(defaultBuiltInLook(u"Lyrics"_s).name, u"Reference Tab"_s);
    QCOMPARE(defaultBuiltInLook(u"anything"_s).name, u"Reference Tab"_s);

    // A copy handed out never changes the shared list.
    QList<ContentTemplate> copy = builtInLooksForKind(u"lyrics"_s);
    // A non-const first() detaches the implicitly shared list before the edit, so the two checks
    // below must still see the original name and the single object of Clean Text.
    copy.first().objects.clear();
    copy.first().name = u"changed"_s;
    QCOMPARE(builtInLyricsLooks().constFirst().name, u"Clean Text"_s);
    QCOMPARE(builtInLyricsLooks().constFirst().objects.size(), 1);
}

void LooksTest::galleryIds()
{
    const QList<ContentTemplate> lists[] = {builtInLyricsLooks(), builtInScriptureLooks()};
    for (const QList<ContentTemplate>& list : lists) {
        // The first four looks of each list are gallery presets and the last four are not. Moving
        // a look across that border changes what this expects.
        for (qsizetype i = 0; i < list.size(); ++i)
            QCOMPARE(isGalleryPresetId(list.at(i).id), i < 4);
    }
    for (const ContentTemplate& compare : allCompareLooks())
        QVERIFY(!isGalleryPresetId(compare.id));
    QVERIFY(!isGalleryPresetId(QString()));
    QVERIFY(!isGalleryPresetId(u"Preset.lyrics.cleanText"_s));
    QVERIFY(!isGalleryPresetId(u"preset.classicBar"_s));
}

void LooksTest::operatorCopies()
{
    // Copies get "lt-" followed by eight lowercase hex digits, and the anchors rule out anything
    // before or after. The copy's id therefore never keeps the "preset." form.
    static const QRegularExpression shape(u"^lt-[0-9a-f]{8}$"_s);
    const ContentTemplate reveal = look(u"lyrics.riseReveal"_s);
    const ContentTemplate first = makeLowerThirdThemeFromPreset(reveal, QString());
    const ContentTemplate second = makeLowerThirdThemeFromPreset(reveal, u"Song words"_s);
    QVERIFY2(shape.match(first.id).hasMatch(), qPrintable(first.id));
    // Both copies come from the same preset, so the id cannot be derived from the preset alone.
    QVERIFY(first.id != second.id);
    // An empty name falls back to the preset's own; a given name replaces it.
    QCOMPARE(first.name, u"Rise & Reveal"_s);
    QCOMPARE(second.name, u"Song words"_s);
    QCOMPARE(first.role, u"lowerThird"_s);
    QCOMPARE(first.lowerThirdContent, u"lyrics"_s);
    QCOMPARE(objectIds(first), QStringList({u"panel"_s, u"lyrics"_s}));
    // Index 1 is the lyrics text, as the id list just above establishes; the copy must keep its
    // motion unchanged.
    QCOMPARE(objectMotionToJson(*first.objects.at(1).motion), objectMotionToJson(*reveal.objects.at(1).motion));
    // The content kind comes from the preset that is copied, so a compare look yields a scripture
    // theme.
    QCOMPARE(makeLowerThirdThemeFromPreset(makeComparePreset(2, false), u"x"_s).lowerThirdContent, u"scripture"_s);
}

// Runs on a QCoreApplication, so code tested here must not need a GUI application. The moc include
// below is required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(LooksTest)
#include "tst_looks.moc"
