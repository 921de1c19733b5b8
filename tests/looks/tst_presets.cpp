/*
 * Checks the lower-third preset library at three levels: the full list of built-in presets, each
 * preset's objects, and the small builder helpers that produce texts, shapes, motions and
 * rectangles. Most tests fetch a preset by key through one helper, pick an object out of it by id
 * with another, and then compare either its fields or its JSON form. Broad rules are checked by
 * walking the whole library, while values peculiar to one preset are pinned by name. Two lists at
 * the top, the expected keys in order and the permitted colour tokens, are shared between tests.
 * Table-driven tests take their rows from the matching _data slot, which Qt Test runs first.
 */
#include "looks/GoldenJson.h"
#include "looks/LowerThirdPresets.h"
#include "looks/PresetBuilders.h"
#include "model/motion/MotionPresets.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// The order matters: listInOrder compares the library with this list position by position, so a
// new preset has to be inserted at the same place in both. The same keys also supply the rows for
// goldens.
const QStringList kKeys = {u"classicBar"_s, u"fullWidthBand"_s, u"nameBug"_s,      u"centeredCard"_s,
                           u"wipeBar"_s,    u"lineDraw"_s,      u"splitBar"_s,     u"glassPanel"_s,
                           u"kinetic"_s,    u"scriptureTag"_s,  u"socialHandle"_s, u"ticker"_s};

// A text's colorToken and a shape's fillToken must each be one of these four strings, exactly as
// spelled and with the braces.
const QStringList kColourTokens = {u"{{panel}}"_s, u"{{accent}}"_s, u"{{text}}"_s, u"{{textDim}}"_s};

// Takes the key without its prefix, so "ticker" looks up "preset.ticker". An unknown key ends the
// whole run through qFatal instead of failing one test, which lets callers use the result without
// checking it. The preset comes back as a copy that a test may alter.
ContentTemplate preset(const QString& key)
{
    const std::optional<ContentTemplate> found = findLowerThirdPreset(u"preset."_s + key);
    if (!found)
        qFatal("no preset %s", qPrintable(key));
    return *found;
}

// Returns a copy of the first object with this id; listInOrder checks that ids are unique within a
// preset, so the first match is the only one. Because it returns by value, callers may bind the
// result to a const reference even when the template was a temporary. No return follows the loop
// since qFatal does not come back.
ThemeObject object(const ContentTemplate& tmpl, const QString& id)
{
    for (const ThemeObject& candidate : tmpl.objects) {
        if (candidate.id == id)
            return candidate;
    }
    qFatal("no object %s in %s", qPrintable(id), qPrintable(tmpl.id));
}

QStringList objectIds(const ContentTemplate& tmpl)
{
    QStringList ids;
    for (const ThemeObject& o : tmpl.objects)
        ids << o.id;
    return ids;
}

// Goes through the serialised form, so tests can see which parts of a motion are written at all.
// An object without a "motion" entry yields an empty JSON object, not an error.
QJsonObject motionJson(const ThemeObject& o)
{
    return themeObjectToJson(o).value("motion"_L1).toObject();
}

} // namespace

// Each private slot is run by Qt Test as a test of its own, except the _data slots, which fill the
// table for the slot of the same name. The tests share no member state, so they do not depend on
// running in this order.
class PresetLibraryTest : public QObject {
    Q_OBJECT

private slots:
    void listInOrder();
    void objectLists_data();
    void objectLists();
    void tokensOnlyWhereTheyBelong();
    void relativeAndAbsoluteShapes();
    void storedMotionsAndFlags();
    void derivedTextValues();
    void goldens_data();
    void goldens();
    void findById_data();
    void findById();
    void builtInIds_data();
    void builtInIds();
    void presetForStyle_data();
    void presetForStyle();
    void operatorCopies();
    void textHelper();
    void shapeHelper();
    void motionHelper();
    void geometryHelpers();
};

void PresetLibraryTest::listInOrder()
{
    const QList<ContentTemplate>& presets = builtInLowerThirdPresets();
    // Compares addresses, not contents: both calls must return a reference to the same list
    // object.
    QCOMPARE(&presets, &builtInLowerThirdPresets()); // built once, one list
    QStringList presetIds;
    for (const ContentTemplate& p : presets)
        presetIds << p.id;
    QStringList expected;
    for (const QString& key : kKeys)
        expected << u"preset."_s + key;
    QCOMPARE(presetIds, expected);
    QCOMPARE(presets.constFirst().name, u"Classic Bar"_s);
    QCOMPARE(presets.constLast().name, u"Ticker"_s);
    for (const ContentTemplate& p : presets) {
        QCOMPARE(p.role, u"lowerThird"_s);
        QVERIFY(p.lowerThirdContent.isEmpty());
        // The ticker is the one preset with autoPlace off; the comparison works both ways, so a
        // second preset with the flag off fails as well.
        QCOMPARE(p.autoPlace, p.id != "preset.ticker"_L1);
        const QStringList ids = objectIds(p);
        // A set drops duplicates, so equal sizes mean that no id occurs twice in the preset.
        // Lookups by id and fit targets, which name objects by id, rely on that.
        QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), ids.size());
    }
    // A fresh build is the same list, value for value.
    const QList<ContentTemplate> again = buildLowerThirdPresets();
    // A failed QCOMPARE leaves the function, so a size mismatch stops here and the loop below
    // cannot index past the end of the shorter list.
    QCOMPARE(again.size(), presets.size());
    for (qsizetype i = 0; i < again.size(); ++i)
        QCOMPARE(contentTemplateToJson(again.at(i)), contentTemplateToJson(presets.at(i)));
}

// Each row holds the expected ids and labels in object order, matched pairwise. Reordering a
// preset's objects therefore fails the test just as adding or removing one does.
void PresetLibraryTest::objectLists_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("labels");
    const auto row = [](const QString& key, const QString& name, const QStringList& ids, const QStringList& labels) {
        QTest::newRow(qPrintable(key)) << key << name << ids << labels;
    };
    row(u"classicBar"_s, u"Classic Bar"_s, {u"panel"_s, u"stripe"_s, u"title"_s, u"subtitle"_s},
        {u"Panel"_s, u"Accent Stripe"_s, u"Title"_s, u"Subtitle"_s});
    row(u"fullWidthBand"_s, u"Full-Width Band"_s, {u"band"_s, u"rule"_s, u"title"_s, u"subtitle"_s},
        {u"Band"_s, u"Accent Rule"_s, u"Title"_s, u"Subtitle"_s});
    row(u"nameBug"_s, u"Name Bug"_s, {u"card"_s, u"accent"_s, u"title"_s, u"subtitle"_s},
        {u"Card"_s, u"Accent"_s, u"Title"_s, u"Subtitle"_s});
    row(u"centeredCard"_s, u"Centered Card"_s, {u"card"_s, u"ruleTop"_s, u"ruleBottom"_s, u"title"_s, u"subtitle"_s},
        {u"Card"_s, u"Top Rule"_s, u"Bottom Rule"_s, u"Title"_s, u"Subtitle"_s});
    row(u"wipeBar"_s, u"Wipe Bar"_s, {u"panel"_s, u"block"_s, u"title"_s, u"subtitle"_s},
        {u"Panel"_s, u"Accent Block"_s, u"Title"_s, u"Subtitle"_s});
    row(u"lineDraw"_s, u"Line Draw"_s, {u"line"_s, u"title"_s, u"subtitle"_s},
        {u"Accent Line"_s, u"Title"_s, u"Subtitle"_s});
    row(u"splitBar"_s, u"Split Bar"_s, {u"titlePanel"_s, u"subtitlePanel"_s, u"title"_s, u"subtitle"_s},
        {u"Title Panel"_s, u"Subtitle Panel"_s, u"Title"_s, u"Subtitle"_s});
    row(u"glassPanel"_s, u"Glass Panel"_s, {u"panel"_s, u"edge"_s, u"title"_s, u"subtitle"_s},
        {u"Panel"_s, u"Accent Edge"_s, u"Title"_s, u"Subtitle"_s});
    row(u"kinetic"_s, u"Kinetic Type"_s, {u"title"_s, u"dash"_s, u"subtitle"_s},
        {u"Title"_s, u"Accent Dash"_s, u"Subtitle"_s});
    // Labels may differ by preset while the ids stay "title" and "subtitle": here they read
    // "Reference" and "Translation". The placeholder checks in objectLists use the ids, so they
    // hold whatever the label says.
    row(u"scriptureTag"_s, u"Scripture Tag"_s, {u"pill"_s, u"title"_s, u"subtitle"_s},
        {u"Pill"_s, u"Reference"_s, u"Translation"_s});
    row(u"socialHandle"_s, u"Social Handle"_s, {u"capsule"_s, u"dot"_s, u"title"_s, u"subtitle"_s},
        {u"Capsule"_s, u"Accent Dot"_s, u"Handle"_s, u"Platform"_s});
    row(u"ticker"_s, u"Ticker"_s, {u"band"_s, u"title"_s, u"labelBox"_s, u"subtitle"_s},
        {u"Band"_s, u"Crawl Text"_s, u"Label Box"_s, u"Label"_s});
}

void PresetLibraryTest::objectLists()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, labels);
    const ContentTemplate p = preset(key);
    QCOMPARE(p.name, name);
    QCOMPARE(objectIds(p), ids);
    QStringList actualLabels;
    for (const ThemeObject& o : p.objects)
        actualLabels << o.label;
    QCOMPARE(actualLabels, labels);
    // Whatever their labels, these two objects must carry exactly the placeholder for their own
    // field, with no text around it.
    QCOMPARE(object(p, u"title"_s).text, u"{{title}}"_s);
    QCOMPARE(object(p, u"subtitle"_s).text, u"{{subtitle}}"_s);
}

void PresetLibraryTest::tokensOnlyWhereTheyBelong()
{
    for (const ContentTemplate& p : builtInLowerThirdPresets()) {
        for (const ThemeObject& o : p.objects) {
            // QVERIFY2 prints this on failure, for example "preset.nameBug/card", since a bare
            // failure inside the loops would not tell which object broke the rule.
            const QString where = p.id + u'/' + o.id;
            QVERIFY2(o.imagePath.isEmpty() && o.kind != ThemeObjectKind::Image, qPrintable(where));
            if (o.kind == ThemeObjectKind::Text) {
                // Text takes its colour from colorToken and must leave fillToken empty; shapes
                // below are the mirror image. Each object thus has exactly one token, in the field
                // that fits its kind.
                QVERIFY2(kColourTokens.contains(o.colorToken), qPrintable(where));
                QVERIFY2(o.fillToken.isEmpty(), qPrintable(where));
                QVERIFY2(o.fontFamily == "System"_L1 || o.fontFamily == "System Mono"_L1, qPrintable(where));
            } else {
                QCOMPARE(o.kind, ThemeObjectKind::Shape);
                QVERIFY2(kColourTokens.contains(o.fillToken), qPrintable(where));
                QVERIFY2(o.colorToken.isEmpty(), qPrintable(where));
            }
            // Only the Glass Panel's panel is stroked.
            const bool stroked = p.id == "preset.glassPanel"_L1 && o.id == "panel"_L1;
            // Checks both directions: the glass panel must have a stroke and every other object
            // must have none.
            QCOMPARE(o.strokeWidth > 0, stroked);
        }
    }
    const ThemeObject& glass = object(preset(u"glassPanel"_s), u"panel"_s);
    QCOMPARE(glass.strokeWidth, 1.0);
    // Alpha 51 of 255 is white at 20 percent opacity.
    QCOMPARE(glass.strokeColor, QColor(255, 255, 255, 51));
}

// Collects two lists over the whole library and compares them with fixed lists, so both the
// members and their order are pinned. A shape may have a rectangle, a fit rule or both, but never
// neither. The full-width band's shapes, for instance, are in neither list and so have both.
void PresetLibraryTest::relativeAndAbsoluteShapes()
{
    QStringList withEmptyShapes;
    QStringList shapesWithoutRule;
    for (const ContentTemplate& p : builtInLowerThirdPresets()) {
        bool empty = false;
        for (const ThemeObject& o : p.objects) {
            if (o.kind == ThemeObjectKind::Text) {
                QVERIFY(!o.fit);
                continue;
            }
            // For a QRectF, isNull means that width and height are both zero; the position plays
            // no part.
            if (o.rect.isNull()) {
                empty = true;
                QVERIFY2(o.fit, qPrintable(p.id + u'/' + o.id)); // only the rule gives it a box
            }
            if (!o.fit)
                shapesWithoutRule << p.id + u'/' + o.id;
        }
        // Added once per preset however many of its shapes are empty, which is why the flag is
        // gathered first. The other list takes one entry per shape.
        if (empty)
            withEmptyShapes << p.id;
    }
    QCOMPARE(withEmptyShapes,
             QStringList({u"preset.classicBar"_s, u"preset.nameBug"_s, u"preset.centeredCard"_s, u"preset.wipeBar"_s,
                          u"preset.splitBar"_s, u"preset.glassPanel"_s, u"preset.scriptureTag"_s,
                          u"preset.socialHandle"_s}));
    QCOMPARE(shapesWithoutRule,
             QStringList({u"preset.kinetic/dash"_s, u"preset.socialHandle/dot"_s, u"preset.ticker/band"_s}));

    // Rules that read differently from the plain "wraps title, subtitle".
    const AutoPlace capsule = *object(preset(u"socialHandle"_s), u"capsule"_s).fit;
    QCOMPARE(capsule.targets, QStringList({u"dot"_s, u"title"_s, u"subtitle"_s}));
    const AutoPlace label = *object(preset(u"ticker"_s), u"labelBox"_s).fit;
    // The label box fits around the label text alone and only horizontally, with unequal padding:
    // 30 before the text and 24 after it.
    QCOMPARE(label.targets, QStringList{u"subtitle"_s});
    QCOMPARE(label.axes, AutoPlaceAxes::Horizontal);
    QCOMPARE(label.padding.leading, 30.0);
    QCOMPARE(label.padding.trailing, 24.0);
    const AutoPlace pill = *object(preset(u"scriptureTag"_s), u"pill"_s).fit;
    QCOMPARE(pill.padding.top, 8.0);
    QCOMPARE(pill.padding.leading, 18.0);
    const AutoPlace stripe = *object(preset(u"classicBar"_s), u"stripe"_s).fit;
    QCOMPARE(stripe.pin, AutoPlacePin::Leading);
    QCOMPARE(stripe.thickness, 6.0);
    // Coordinates are given on a 1920 by 1080 canvas and stored as fractions of it. An x of 1920
    // becomes 1.0, so the crawl starts just beyond the right edge, and a width of 9600 becomes
    // 5.0, five canvas widths.
    QCOMPARE(object(preset(u"ticker"_s), u"title"_s).rect, canvasRect(1920, 1022, 9600, 46));
}

void PresetLibraryTest::storedMotionsAndFlags()
{
    // The kinetic title builds by letters: no entrance keyframes, only its exit and text.
    const QJsonObject kinetic = motionJson(object(preset(u"kinetic"_s), u"title"_s));
    // QJsonObject returns its keys sorted, so the expected names must be listed alphabetically.
    // The exact comparison also proves that there is no "in" entry.
    QCOMPARE(QStringList(kinetic.keys()), QStringList({u"out"_s, u"text"_s}));
    const QJsonObject text = kinetic.value("text"_L1).toObject();
    QCOMPARE(text.value("duration"_L1).toDouble(), 0.45);
    QCOMPARE(text.value("stagger"_L1).toDouble(), 0.028);

    // The ticker is absolute and its crawl text only leaves and loops.
    const ContentTemplate ticker = preset(u"ticker"_s);
    // The flag is written only when it is set: the ticker's JSON has no such key at all, while the
    // classic bar's holds true.
    QVERIFY(!contentTemplateToJson(ticker).contains("autoPlace"_L1));
    QVERIFY(contentTemplateToJson(preset(u"classicBar"_s)).value("autoPlace"_L1).toBool());
    const ThemeObject& crawl = object(ticker, u"title"_s);
    QCOMPARE(QStringList(motionJson(crawl).keys()), QStringList({u"loop"_s, u"out"_s}));
    QVERIFY(crawl.motion->loop->preset.isEmpty());
    QCOMPARE(crawl.motion->loop->tracks.size(), 2);
    for (const KeyframeTrack& track : crawl.motion->loop->tracks) {
        // The size is checked first so that at(1) is valid; on a mismatch the test ends here. Both
        // tracks must end at time 20 with value -1 and linear easing, which keeps the crawl at a
        // constant speed.
        QCOMPARE(track.keyframes.size(), 2);
        QCOMPARE(track.keyframes.at(1).time, 20.0);
        QCOMPARE(track.keyframes.at(1).value, -1.0);
        QCOMPARE(track.keyframes.at(1).easing, Easing::linear());
    }
    // No opacity in the ticker: it moves alone.
    for (const ThemeObject& o : ticker.objects) {
        // Entrance and exit go through the same check, and a missing one is skipped. The crawl
        // text, for example, has no entrance.
        for (const auto& animation : {o.motion->in, o.motion->out}) {
            if (!animation)
                continue;
            for (const KeyframeTrack& track : animation->tracks)
                QVERIFY(track.property != KeyframeProperty::Opacity);
        }
    }
    // The name bug scales about its group.
    for (const ThemeObject& o : preset(u"nameBug"_s).objects)
        QCOMPARE(motionJson(o).value("origin"_L1).toString(), u"group"_s);
    // The default origin is left out of the JSON, so an absent key stands for scaling about the
    // object itself.
    QVERIFY(!motionJson(object(preset(u"classicBar"_s), u"panel"_s)).contains("origin"_L1));
}

void PresetLibraryTest::derivedTextValues()
{
    const ContentTemplate classic = preset(u"classicBar"_s);
    const QJsonObject subtitle = themeObjectToJson(object(classic, u"subtitle"_s));
    // Letter spacing is stored as a percentage of the font size: a gap of 2 at size 16 gives 2 /
    // 16 * 100 = 12.5. Line spacing is a fifth of the size, 16 * 0.2 = 3.2. textHelper checks the
    // same numbers directly on the builder.
    QCOMPARE(subtitle.value("letterSpacing"_L1).toDouble(), 12.5);
    QCOMPARE(subtitle.value("lineSpacing"_L1).toDouble(), 3.2);
    QCOMPARE(subtitle.value("fontFamily"_L1).toString(), u"System Mono"_s);
    const QJsonObject title = themeObjectToJson(object(classic, u"title"_s));
    QCOMPARE(title.value("letterSpacing"_L1).toDouble(), 0.0);
    QCOMPARE(title.value("lineSpacing"_L1).toDouble(), 7.2);
    QCOMPARE(title.value("fontFamily"_L1).toString(), u"System"_s);
    QVERIFY(title.value("bold"_L1).toBool());

    const ThemeObject& shadowed = object(preset(u"lineDraw"_s), u"title"_s);
    // Alpha 179 of 255 is black at about 70 percent. The classic title below has a fully
    // transparent shadow colour instead, so it shows no shadow.
    QCOMPARE(shadowed.shadowColor, QColor(0, 0, 0, 179));
    QCOMPARE(shadowed.shadowRadius, 10.0);
    QCOMPARE(shadowed.shadowDy, 2.0);
    QCOMPARE(object(classic, u"title"_s).shadowColor.alpha(), 0);
}

void PresetLibraryTest::goldens_data()
{
    QTest::addColumn<QString>("key");
    for (const QString& key : kKeys)
        QTest::newRow(qPrintable(key)) << key;
}

void PresetLibraryTest::goldens()
{
    QFETCH(QString, key);
    // Compares the complete JSON of the preset with the golden stored under a name such as
    // "presets/classicBar". Any change to a preset's written values shows up here, even one the
    // targeted tests above do not look at.
    KELVANE_COMPARE_GOLDEN(u"presets/"_s + key, contentTemplateToJson(preset(key)));
}

// The lookup wants the full id, character for character: case counts, spaces are not trimmed, and
// neither the prefix nor the key is enough alone. A miss gives an empty optional, not a fallback
// preset.
void PresetLibraryTest::findById_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("found");
    QTest::newRow("exact") << u"preset.classicBar"_s << true;
    QTest::newRow("last") << u"preset.ticker"_s << true;
    QTest::newRow("capital letter in key") << u"preset.ClassicBar"_s << false;
    QTest::newRow("capital letter in prefix") << u"Preset.classicBar"_s << false;
    QTest::newRow("all capitals") << u"PRESET.CLASSICBAR"_s << false;
    QTest::newRow("key alone") << u"classicBar"_s << false;
    QTest::newRow("trailing space") << u"preset.classicBar "_s << false;
    QTest::newRow("prefix alone") << u"preset."_s << false;
    QTest::newRow("empty") << QString() << false;
}

void PresetLibraryTest::findById()
{
    QFETCH(QString, id);
    QFETCH(bool, found);
    const std::optional<ContentTemplate> result = findLowerThirdPreset(id);
    QCOMPARE(result.has_value(), found);
    if (found)
        QCOMPARE(result->id, id);
}

// Here only the prefix decides. "preset.noSuchThing" and even the bare "preset." count as built in
// although findById expects no preset for the bare prefix, so a true answer does not promise that
// a lookup will succeed. The prefix must stand at the very start, in lower case and with its dot.
void PresetLibraryTest::builtInIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("builtIn");
    QTest::newRow("prefix alone") << u"preset."_s << true;
    QTest::newRow("preset") << u"preset.nameBug"_s << true;
    QTest::newRow("unknown key") << u"preset.noSuchThing"_s << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("operator copy") << u"lt-1a2b3c4d"_s << false;
    QTest::newRow("prefix later") << u"my.preset.classicBar"_s << false;
    QTest::newRow("capital") << u"Preset.classicBar"_s << false;
    QTest::newRow("no dot") << u"presetclassicBar"_s << false;
}

void PresetLibraryTest::builtInIds()
{
    QFETCH(QString, id);
    QFETCH(bool, builtIn);
    QCOMPARE(isBuiltInPresetId(id), builtIn);
}

void PresetLibraryTest::presetForStyle_data()
{
    // Held as a plain int so that rows can use values outside the known styles. Styles 0 to 3 map
    // to the first four presets; 4, -1 and 1000000 all fall back to the classic bar.
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("id");
    QTest::newRow("0") << 0 << u"preset.classicBar"_s;
    QTest::newRow("1") << 1 << u"preset.fullWidthBand"_s;
    QTest::newRow("2") << 2 << u"preset.nameBug"_s;
    QTest::newRow("3") << 3 << u"preset.centeredCard"_s;
    QTest::newRow("4") << 4 << u"preset.classicBar"_s;
    QTest::newRow("-1") << -1 << u"preset.classicBar"_s;
    QTest::newRow("large") << 1000000 << u"preset.classicBar"_s;
}

void PresetLibraryTest::presetForStyle()
{
    QFETCH(int, style);
    QFETCH(QString, id);
    QCOMPARE(lowerThirdPresetForStyle(LowerThirdStyle(style)).id, id);
}

// Copies get a new id and a name, and their role is set to lowerThird; everything else is carried
// over from the source.
void PresetLibraryTest::operatorCopies()
{
    static const QRegularExpression shape(u"^lt-[0-9a-f]{8}$"_s);
    const ContentTemplate classic = preset(u"classicBar"_s);
    const ContentTemplate first = makeLowerThirdTheme(classic, u"Welcome"_s);
    const ContentTemplate second = makeLowerThirdTheme(classic, QString());
    QVERIFY2(shape.match(first.id).hasMatch(), qPrintable(first.id));
    QVERIFY2(shape.match(second.id).hasMatch(), qPrintable(second.id));
    // Three characters for "lt-" plus eight hexadecimal digits.
    QCOMPARE(first.id.size(), 11);
    // Two copies of the same preset must still differ in id, so the id cannot be derived from the
    // source alone.
    QVERIFY(first.id != second.id);
    QVERIFY(!isBuiltInPresetId(first.id));
    QCOMPARE(first.name, u"Welcome"_s);
    QCOMPARE(second.name, u"Classic Bar"_s); // an empty name keeps the preset's
    QCOMPARE(first.role, u"lowerThird"_s);
    QCOMPARE(first.autoPlace, true);
    QCOMPARE(objectIds(first), objectIds(classic));
    // Everything but id and name is the preset's, motions and rules included.
    QJsonObject copied = contentTemplateToJson(first);
    QJsonObject original = contentTemplateToJson(classic);
    // These two fields differ by design, so they are taken out of both sides before the rest is
    // compared as a whole.
    copied.remove("id"_L1);
    copied.remove("name"_L1);
    original.remove("id"_L1);
    original.remove("name"_L1);
    QCOMPARE(copied, original);

    // Flags of the source survive, whatever they are; the role is forced.
    ContentTemplate odd = preset(u"ticker"_s);
    odd.lowerThirdContent = u"lyrics"_s;
    odd.role = u"other"_s;
    const ContentTemplate oddCopy = makeLowerThirdTheme(odd, u"x"_s);
    QCOMPARE(oddCopy.autoPlace, false);
    QCOMPARE(oddCopy.lowerThirdContent, u"lyrics"_s);
    QCOMPARE(oddCopy.role, u"lowerThird"_s);
}

void PresetLibraryTest::textHelper()
{
    LowerThirdTextStyle style{.fontSize = 16, .mono = true, .colorToken = u"{{textDim}}"_s, .letterGap = 2};
    const ThemeObject text = makeLowerThirdText(u"subtitle"_s, u"Subtitle"_s, u"{{subtitle}}"_s,
                                                canvasRect(0, 0, 960, 540), style);
    QCOMPARE(text.letterSpacing, 12.5);
    QCOMPARE(text.lineSpacing, 3.2);
    QCOMPARE(text.fontFamily, u"System Mono"_s);
    QCOMPARE(text.colorToken, u"{{textDim}}"_s);
    QCOMPARE(text.color, QColor(255, 255, 255)); // the token does the colouring
    // 960 of 1920 and 540 of 1080 both come to 0.5.
    QCOMPARE(text.rect, QRectF(0, 0, 0.5, 0.5));
    QVERIFY(!text.motion);
    QCOMPARE(text.shadowColor.alpha(), 0);

    // The letter gap is still 2, so dividing it by the font size would have no finite result. Both
    // spacings must come out as 0 for a size of zero.
    style.fontSize = 0;
    const ThemeObject empty = makeLowerThirdText(u"t"_s, u"T"_s, u"{{title}}"_s, QRectF(), style);
    QCOMPARE(empty.letterSpacing, 0.0);
    QCOMPARE(empty.lineSpacing, 0.0);
}

void PresetLibraryTest::shapeHelper()
{
    // The fill argument takes either a token or a colour. A token goes to fillToken and leaves
    // fillColor transparent; a colour name such as "red" below is parsed into fillColor and leaves
    // fillToken empty.
    const ThemeObject token = makeLowerThirdShape(u"s"_s, u"S"_s, u"rounded"_s, u"{{accent}}"_s, QRectF(), 1,
                                                  std::nullopt, std::nullopt, 0, QColor(255, 0, 0));
    QCOMPARE(token.fillToken, u"{{accent}}"_s);
    QCOMPARE(token.fillColor.alpha(), 0);
    QCOMPARE(token.strokeWidth, 0.0);
    QCOMPARE(token.strokeColor, QColor(0, 0, 0)); // the given colour is ignored without a width
    QCOMPARE(token.shapePath, u"rounded"_s);
    QCOMPARE(token.kind, ThemeObjectKind::Shape);
    QVERIFY(!token.fit);

    const ThemeObject named = makeLowerThirdShape(u"s"_s, u"S"_s, u"rect"_s, u"red"_s, QRectF(), 0, std::nullopt,
                                                  std::nullopt, 2, QColor(0, 0, 255));
    QVERIFY(named.fillToken.isEmpty());
    QCOMPARE(named.fillColor, QColor(255, 0, 0));
    QCOMPARE(named.strokeWidth, 2.0);
    QCOMPARE(named.strokeColor, QColor(0, 0, 255));

    const ThemeObject unknown = makeLowerThirdShape(u"s"_s, u"S"_s, u"rect"_s, u"not a colour"_s, QRectF(), 0);
    // A string that is neither a token nor a known colour gives a transparent fill rather than an
    // error.
    QCOMPARE(unknown.fillColor.alpha(), 0);
}

void PresetLibraryTest::motionHelper()
{
    const TextAnimation text;
    const ObjectMotion motion = makeLowerThirdMotion({}, opacityFadeOutTrack(0.3, 0, Easing::easeIn()), u"ignored"_s,
                                                     u"fade"_s, MotionOrigin::Object, std::nullopt, text);
    // An empty track list means no entrance at all, so the preset name passed for it is dropped.
    // The exit has a track and therefore keeps its name "fade".
    QVERIFY(!motion.in);
    QVERIFY(motion.text);
    QCOMPARE(motion.out->preset, u"fade"_s);
    QVERIFY(!motion.loop);
    QVERIFY(!motion.change);
    QVERIFY(!motion.originGroup);

    // The loop argument is optional, and an empty list is not the same as none: nullopt above
    // gives no loop, while the empty list here gives one without tracks. Entrance and exit treat
    // an empty list as absent.
    const ObjectMotion grouped = makeLowerThirdMotion(opacityFadeInTrack(0.2, 0, Easing::easeOut()), {}, u"pop"_s,
                                                      u"gone"_s, MotionOrigin::Group, QList<KeyframeTrack>{});
    QCOMPARE(grouped.in->preset, u"pop"_s);
    QVERIFY(!grouped.out);
    QVERIFY(grouped.loop); // given loop tracks always make a loop
    QVERIFY(grouped.originGroup);

    // The default text animation the builders start from.
    QCOMPARE(text.unit, TextUnit::Character);
    QCOMPARE(text.style, TextAnimationStyle::Rise);
    // The kinetic title departs from these defaults with a duration of 0.45 and a stagger of
    // 0.028, which storedMotionsAndFlags checks.
    QCOMPARE(text.duration, 0.4);
    QCOMPARE(text.stagger, 0.03);
    QCOMPARE(text.delay, 0.0);
    QCOMPARE(text.easing, Easing::easeOut());
}

void PresetLibraryTest::geometryHelpers()
{
    QCOMPARE(canvasRect(192, 108, 960, 540), QRectF(0.1, 0.1, 0.5, 0.5));
    // An all-zero rectangle stays null after scaling, which is what relativeAndAbsoluteShapes
    // relies on to recognise shapes that have no box of their own.
    QVERIFY(canvasRect(0, 0, 0, 0).isNull());
    // The horizontal amount comes first: 24 goes to leading and trailing, 8 to top and bottom.
    // Unequal values make a swap visible.
    const AutoPlace::Padding padding = symmetricPadding(24, 8);
    QCOMPARE(padding.top, 8.0);
    QCOMPARE(padding.bottom, 8.0);
    QCOMPARE(padding.leading, 24.0);
    QCOMPARE(padding.trailing, 24.0);
    const AutoPlace place = makeAutoPlace({u"a"_s}, AutoPlaceAxes::Vertical, padding, AutoPlacePin::Bottom, 3);
    QCOMPARE(place.targets, QStringList{u"a"_s});
    QCOMPARE(place.axes, AutoPlaceAxes::Vertical);
    QCOMPARE(place.pin, AutoPlacePin::Bottom);
    QCOMPARE(place.thickness, 3.0);
}

// Runs the tests under QCoreApplication, so no display is needed. The .moc include after it is
// required because a class with Q_OBJECT is defined in this .cpp file rather than in a header.
QTEST_GUILESS_MAIN(PresetLibraryTest)
#include "tst_presets.moc"
