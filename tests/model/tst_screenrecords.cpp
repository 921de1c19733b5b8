// The stored form of the screen setup: screens and outputs, stage layouts and their
// elements, looks, the layer words and the hex colour text stage layouts use.
#include "common/TestJson.h"
#include "model/ColorText.h"
#include "model/screens/CornerPin.h"
#include "model/screens/Layer.h"
#include "model/screens/Look.h"
#include "model/screens/Output.h"
#include "model/screens/Screen.h"
#include "model/screens/StageLayout.h"

#include <QTest>
#include <QVariant>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace ryx::test;

// readThenWrite() compares whole records as text. The other slots call the colour, word, layer and
// corner functions directly, to reach values that the stored form can't carry.
class ScreenRecordsTest : public QObject {
    Q_OBJECT

private slots:
    void readThenWrite_data();
    void readThenWrite();
    void hexColors_data();
    void hexColors();
    void layerWords();
    void enumerationWords();
    void cornerPin();
};

// Each row reads the JSON with one reader and writes it back: what the reader keeps, how
// it falls back, and what the writer leaves out all show in the written text.
void ScreenRecordsTest::readThenWrite_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("written");

    // The five layers that every screen has, shared by the expected texts. Keys are written sorted
    // and visibleLayers comes last in a screen, so it can be appended.
    const QByteArray base = R"("visibleLayers":["background","slide","media","props","messages"])";
    QTest::newRow("screen defaults") << u"screen"_s << QByteArray("{}")
                                     << R"({"id":"","name":"","outputAssignments":[],"role":"audience",)" + base + "}";
    // An empty list does not hide the base layers; they come back as if the key were missing.
    QTest::newRow("screen empty layers are the base set")
        << u"screen"_s << QByteArray(R"({"visibleLayers":[]})")
        << R"({"id":"","name":"","outputAssignments":[],"role":"audience",)" + base + "}";
    // The stored layers are added to the five base layers, which this input doesn't name. "Mask"
    // and 7 match no layer and are dropped.
    QTest::newRow("screen layers add to the base set")
        << u"screen"_s
        << QByteArray(R"({"id":"s1","name":"Side","role":"confidence","visibleLayers":["mask","Mask",7,"videoInput"]})")
        << QByteArray(R"({"id":"s1","name":"Side","outputAssignments":[],"role":"confidence","visibleLayers":)"
                      R"(["background","slide","media","props","messages","mask","videoInput"]})");
    QTest::newRow("screen role in other case")
        << u"screen"_s << QByteArray(R"({"role":"Stage"})")
        << R"({"id":"","name":"","outputAssignments":[],"role":"audience",)" + base + "}";
    // The 5 keeps its place as an empty single assignment. Each mode writes only its own fields:
    // grouped loses its blendPercent and mirror its group. For edgeBlend both are written, so o5
    // shows 0 for "wide" and an empty group.
    QTest::newRow("screen assignments and sources")
        << u"screen"_s
        << QByteArray(R"({"role":"multiview","outputAssignments":[
             {"outputID":"o1","mode":{"kind":"edgeBlend","group":"g","blendPercent":12.5}}, 5,
             {"outputID":"o2","mode":{"kind":"grouped","group":"g2","blendPercent":3}},
             {"outputID":"o3","mode":{"kind":"mirror","group":"x"}}, {"outputID":"o4"},
             {"outputID":"o5","mode":{"kind":"edgeBlend","blendPercent":"wide"}}],
             "multiviewSourceScreenIDs":["a",3]})")
        << R"({"id":"","multiviewSourceScreenIDs":["a",""],"name":"","outputAssignments":[)"
           R"({"mode":{"blendPercent":12.5,"group":"g","kind":"edgeBlend"},"outputID":"o1"},)"
           R"({"mode":{"kind":"single"},"outputID":""},)"
           R"({"mode":{"group":"g2","kind":"grouped"},"outputID":"o2"},)"
           R"({"mode":{"kind":"mirror"},"outputID":"o3"},)"
           R"({"mode":{"kind":"single"},"outputID":"o4"},)"
           R"({"mode":{"blendPercent":0,"group":"","kind":"edgeBlend"},"outputID":"o5"}],"role":"multiview",)"
               + base + "}";
    // An empty source list is not the same as a missing one: it is written back as [], while the
    // default screen has no such key.
    QTest::newRow("screen empty sources stay present")
        << u"screen"_s << QByteArray(R"({"multiviewSourceScreenIDs":[]})")
        << R"({"id":"","multiviewSourceScreenIDs":[],"name":"","outputAssignments":[],"role":"audience",)" + base
               + "}";

    // Holds neighbouring keys in sorted order. A row that changes one of them, or adds a key that
    // sorts between them such as hiddenLayers, has to spell out the full text.
    const QByteArray outputBase = R"("enabled":true,"fullscreenMode":"borderlessFullscreen","id":"","kind":"hdmi")";
    QTest::newRow("output defaults") << u"output"_s << QByteArray("{}") << "{" + outputBase + R"(,"name":""})";
    // Brightness 0 with saturation and contrast 1 changes nothing, so it is treated like no
    // adjustment.
    QTest::newRow("output neutral colour adjustment is left out")
        << u"output"_s << QByteArray(R"({"colorAdjustments":{"brightness":0,"saturation":1,"contrast":1}})")
        << "{" + outputBase + R"(,"name":""})";
    // One value off neutral is enough to write all three. The mistyped saturation takes its
    // neutral 1, not 0.
    QTest::newRow("output partial colour adjustment")
        << u"output"_s << QByteArray(R"({"colorAdjustments":{"contrast":1.25,"saturation":"x"}})")
        << R"({"colorAdjustments":{"brightness":0,"contrast":1.25,"saturation":1},)" + outputBase + R"(,"name":""})";
    // Unknown words don't all fall back alike: alphaMode disappears, stageLayout becomes "auto"
    // and kind becomes "hdmi". The display id 3.9 is cut to 3, and "no" is not a bool, so the
    // output stays enabled.
    QTest::newRow("output fallbacks")
        << u"output"_s
        << QByteArray(R"({"displayID":3.9,"mirrorProgram":false,"alphaMode":"linear","stageLayout":"other",
                          "enabled":"no","kind":"NDI","fullscreenMode":"windowed"})")
        << QByteArray(R"({"displayID":3,"enabled":true,"fullscreenMode":"windowed","id":"","kind":"hdmi",)"
                      R"("mirrorProgram":false,"name":"","stageLayout":"auto"})");
    // A negative display id becomes 0. The device index 2.5 also becomes 0, whereas a fractional
    // display id is cut. mirrorProgram is present but no bool, so it is written as false instead
    // of being left out.
    QTest::newRow("output hostile numbers")
        << u"output"_s << QByteArray(R"({"displayID":-4,"sdiDeviceIndex":2.5,"mirrorProgram":1})")
        << R"({"displayID":0,)" + outputBase + R"(,"mirrorProgram":false,"name":"","sdiDeviceIndex":0})";
    // The id is clamped to the largest unsigned 32-bit value. The empty hiddenLayers list is kept,
    // as it differs from having no list.
    QTest::newRow("output display id past 32 bits")
        << u"output"_s << QByteArray(R"({"displayID":1e12,"hiddenLayers":[],"alphaMode":"straight"})")
        << QByteArray(R"({"alphaMode":"straight","displayID":4294967295,"enabled":true,)"
                      R"("fullscreenMode":"borderlessFullscreen","hiddenLayers":[],"id":"","kind":"hdmi","name":""})");
    // The missing bottomLeft corner and the missing y of topRight both read as 0. The 4 in
    // hiddenLayers becomes an empty string, since that list keeps text and isn't limited to known
    // layers.
    QTest::newRow("output every field")
        << u"output"_s
        << QByteArray(R"({"id":"o","name":"N","kind":"ndi","displayID":2,"displayUUID":"u",
             "fullscreenMode":"nativeFullscreen","colorProfile":"sRGB",
             "cornerPin":{"topLeft":{"x":0.125,"y":0.25},"topRight":{"x":0.875},"bottomRight":{"x":1,"y":1}},
             "enabled":false,"stageLayout":"teleprompter","stageDisplayLayoutID":"sl","alphaMode":"premultiplied",
             "sdiDeviceIndex":2,"stageThemeID":"th","hiddenLayers":["media",4],"mirrorProgram":true})")
        << QByteArray(R"({"alphaMode":"premultiplied","colorProfile":"sRGB","cornerPin":{)"
                      R"("bottomLeft":{"x":0,"y":0},"bottomRight":{"x":1,"y":1},"topLeft":{"x":0.125,"y":0.25},)"
                      R"("topRight":{"x":0.875,"y":0}},"displayID":2,"displayUUID":"u","enabled":false,)"
                      R"("fullscreenMode":"nativeFullscreen","hiddenLayers":["media",""],"id":"o","kind":"ndi",)"
                      R"("mirrorProgram":true,"name":"N","sdiDeviceIndex":2,"stageDisplayLayoutID":"sl",)"
                      R"("stageLayout":"teleprompter","stageThemeID":"th"})");

    const QByteArray frame0 = R"("frame":{"height":0,"width":0,"x":0,"y":0})";
    // The keys that sort before id, with their defaults. fill sorts between align and fontColor,
    // so rows with a fill can't use this piece.
    const QByteArray elementBase = R"("align":"left","fontColor":"#FFFFFF","fontSize":48,)" + frame0;
    QTest::newRow("element defaults") << u"element"_s << QByteArray("{}")
                                      << "{" + elementBase + R"(,"id":"","type":"text"})";
    // Giving a default explicitly has the same result as leaving it out, and the stored text stays
    // short.
    QTest::newRow("element defaults are left out")
        << u"element"_s << QByteArray(R"({"opacity":1,"fontWeight":"regular","text":"","src":"","fontFamily":""})")
        << "{" + elementBase + R"(,"id":"","type":"text"})";
    // A mode alone is completed with the default sizes 18 and 400.
    QTest::newRow("element scaling down")
        << u"element"_s << QByteArray(R"({"scaling":{"mode":"down"}})")
        << "{" + elementBase + R"(,"id":"","scaling":{"maxFontSize":400,"minFontSize":18,"mode":"down"},"type":"text"})";
    // The smallest size is raised from 0 to 1, and the largest from -5 until it is no less than
    // the smallest, so both end at 1. The object is written even though its mode is "none".
    QTest::newRow("element scaling sizes held in order")
        << u"element"_s << QByteArray(R"({"scaling":{"minFontSize":0,"maxFontSize":-5}})")
        << "{" + elementBase + R"(,"id":"","scaling":{"maxFontSize":1,"minFontSize":1,"mode":"none"},"type":"text"})";
    QTest::newRow("element scaling as text is none") << u"element"_s << QByteArray(R"({"scaling":"down"})")
                                                     << "{" + elementBase + R"(,"id":"","type":"text"})";
    // A fill that is given but can't be read becomes Qt's gray instead of vanishing, so the
    // element still has a fill.
    QTest::newRow("element fill that is no colour is gray")
        << u"element"_s << QByteArray(R"({"fill":"tomato"})")
        << R"({"align":"left","fill":"#A0A0A4","fontColor":"#FFFFFF","fontSize":48,)" + frame0
               + R"(,"id":"","type":"text"})";
    // "Timer" names no source in this case, so the key is dropped and the element keeps its
    // linkedText type without one.
    QTest::newRow("element source in other case is none")
        << u"element"_s << QByteArray(R"({"type":"linkedText","source":"Timer","align":"Right"})")
        << "{" + elementBase + R"(,"id":"","type":"linkedText"})";
    // The unusable fontSize and fontColor return to 48 and white, the missing frame height is 0,
    // and the unknown key type2 is not carried over.
    QTest::newRow("element every field")
        << u"element"_s
        << QByteArray(R"({"id":"e","type":"image","frame":{"x":10,"y":20.5,"width":300},"text":"Hi",
             "source":"next_scripture_verse","fontSize":"big","fontColor":"#12","fontWeight":"bold",
             "fontFamily":"Geist","align":"center","fill":"#00ff0080","src":"/a.png","opacity":0.5,"type2":1})")
        << QByteArray(R"({"align":"center","fill":"#00FF0080","fontColor":"#FFFFFF","fontFamily":"Geist",)"
                      R"("fontSize":48,"fontWeight":"bold","frame":{"height":0,"width":300,"x":10,"y":20.5},)"
                      R"("id":"e","opacity":0.5,"source":"next_scripture_verse","src":"/a.png","text":"Hi",)"
                      R"("type":"image"})");
    // Opacity 0 must be written, because a missing opacity means 1 and the shape would turn fully
    // visible.
    QTest::newRow("element font colour")
        << u"element"_s << QByteArray(R"({"type":"shape","fontColor":"22c55e","fontSize":24,"opacity":0})")
        << R"({"align":"left","fontColor":"#22C55E","fontSize":24,)" + frame0 + R"(,"id":"","opacity":0,"type":"shape"})";

    const QByteArray layoutBase = R"("backgroundColor":"#000000","canvasHeight":1080,"canvasWidth":1920)";
    QTest::newRow("layout defaults") << u"layout"_s << QByteArray("{}")
                                     << "{" + layoutBase + R"(,"id":"default","name":"Default"})";
    // Wrong types take the defaults. "#FFF" fails as well, since colours need six or eight digits,
    // and an empty object list is not written.
    QTest::newRow("layout mistyped values")
        << u"layout"_s << QByteArray(R"({"id":5,"name":null,"backgroundColor":"#FFF","canvasWidth":"x","objects":[]})")
        << "{" + layoutBase + R"(,"id":"default","name":"Default"})";
    // An empty name is valid text and is kept; only a missing or mistyped one becomes "Default".
    // The 7 in objects becomes a default element.
    QTest::newRow("layout with elements")
        << u"layout"_s
        << QByteArray(R"({"id":"l","name":"","canvasWidth":1280,"canvasHeight":720,"backgroundColor":"102030",
                          "objects":[{"id":"a","type":"video"},7]})")
        << R"({"backgroundColor":"#102030","canvasHeight":720,"canvasWidth":1280,"id":"l","name":"","objects":[)"
           "{" + elementBase + R"(,"id":"a","type":"video"},{)" + elementBase + R"(,"id":"","type":"text"}]})";

    QTest::newRow("look defaults") << u"look"_s << QByteArray("{}")
                                   << QByteArray(R"({"id":"","name":"","screenAssignments":{}})");
    // Unknown layers vanish from the list and the maps, but a known layer with a bad value keeps
    // its entry with a fallback: opacity 1, blend normal, transition cut. "dissolve" is read as
    // crossfade. The screens stage-main and side stay with no visible layers; a look adds no base
    // set as a screen does.
    QTest::newRow("look assignments")
        << u"look"_s
        << QByteArray(R"({"id":"k","name":"Sunday","globalThemeID":"g","screenAssignments":{
             "audience-main":{"visibleLayers":["slide","nope",2],"themeID":"t",
               "layerOpacity":{"slide":0.5,"media":"x","bogus":1},
               "layerBlend":{"slide":"multiply","media":"normal","props":4,"mask":"add"},
               "layerTransition":{"media":"dissolve","slide":"slideUp","props":"wipe","mask":"fade"}},
             "stage-main":7, "side":{}}})")
        << QByteArray(R"({"globalThemeID":"g","id":"k","name":"Sunday","screenAssignments":{"audience-main":{)"
                      R"("layerBlend":{"mask":"add","media":"normal","props":"normal","slide":"multiply"},)"
                      R"("layerOpacity":{"media":1,"slide":0.5},)"
                      R"("layerTransition":{"mask":"fade","media":"crossfade","props":"cut","slide":"slideUp"},)"
                      R"("themeID":"t","visibleLayers":["slide"]},"side":{"visibleLayers":[]},)"
                      R"("stage-main":{"visibleLayers":[]}}})");
    // A wrongly cased layer name removes the entry, while a wrongly cased value only falls back:
    // slide keeps its blend as normal and its transition as cut.
    QTest::newRow("look words are case-sensitive")
        << u"look"_s
        << QByteArray(R"({"id":"k","screenAssignments":{"s":{"visibleLayers":["Slide","media"],)"
                      R"("layerBlend":{"slide":"Multiply","Media":"add"},"layerTransition":{"slide":"Fade"}}}})")
        << QByteArray(R"({"id":"k","name":"","screenAssignments":{"s":{"layerBlend":{"slide":"normal"},)"
                      R"("layerTransition":{"slide":"cut"},"visibleLayers":["media"]}}})");
}

// Compares complete texts, so a key that should have been left out fails the row as well as a
// wrong value does.
void ScreenRecordsTest::readThenWrite()
{
    QFETCH(QString, record);
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, written);
    const auto readWrite = [&record](const QJsonObject& object) {
        if (record == "screen"_L1)
            return screenToJson(screenFromJson(object));
        if (record == "output"_L1)
            return outputToJson(outputFromJson(object));
        if (record == "element"_L1)
            return stageElementToJson(stageElementFromJson(object));
        if (record == "layout"_L1)
            return stageLayoutToJson(stageLayoutFromJson(object));
        // Any name not matched above is read as a look, so a new record type needs its own branch.
        return lookToJson(lookFromJson(object));
    };
    const QByteArray once = compact(readWrite(parse(json)));
    QCOMPARE(once, written);
    // Reading the written form again must change nothing, which shows that every fallback is
    // itself a valid stored value.
    QCOMPARE(compact(readWrite(parse(once))), once);
}

// Stage layouts read six or eight digits with the alpha LAST and write alpha only when
// it is not opaque.
void ScreenRecordsTest::hexColors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("written");
    QTest::newRow("eight digits, alpha last") << u"#ff000080"_s << true << QColor(255, 0, 0, 128) << u"#FF000080"_s;
    // Read as red 128, green 255, blue 0 and alpha 0. QColor's own eight-digit form puts alpha
    // first and would give a half-transparent red.
    QTest::newRow("alpha pair not first") << u"#80FF0000"_s << true << QColor(128, 255, 0, 0) << u"#80FF0000"_s;
    QTest::newRow("opaque alpha is left out") << u"#ff0000ff"_s << true << QColor(255, 0, 0) << u"#FF0000"_s;
    QTest::newRow("six digits without #") << u"ff0000"_s << true << QColor(255, 0, 0) << u"#FF0000"_s;
    QTest::newRow("trimmed, mixed case") << u" \t#00Ff0a\n"_s << true << QColor(0, 255, 10) << u"#00FF0A"_s;
    // QColor's own parser accepts this short form, and colour names such as "red" below; stage
    // layouts take neither.
    QTest::newRow("three digits") << u"#FFF"_s << false << QColor() << QString();
    QTest::newRow("seven digits") << u"#1234567"_s << false << QColor() << QString();
    QTest::newRow("two #") << u"##ff0000"_s << false << QColor() << QString();
    QTest::newRow("not hex") << u"#ff00zz"_s << false << QColor() << QString();
    QTest::newRow("inner space") << u"#ff 0000"_s << false << QColor() << QString();
    // These characters are digits in Unicode, so a check that accepts any digit would let them
    // through. Only ASCII hex digits count.
    QTest::newRow("other script digits") << u"#٠١٢٣٤٥"_s << false << QColor() << QString();
    QTest::newRow("empty") << QString() << false << QColor() << QString();
    QTest::newRow("colour name") << u"red"_s << false << QColor() << QString();
}

void ScreenRecordsTest::hexColors()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QColor, color);
    QFETCH(QString, written);
    const QColor parsed = parseHexColor(text);
    QCOMPARE(parsed.isValid(), valid);
    // The rows for unreadable text carry an invalid colour and an empty string as fillers, which
    // must not be compared.
    if (!valid)
        return;
    // rgba() includes the alpha, so a colour that matches only in red, green and blue fails.
    QCOMPARE(parsed.rgba(), color.rgba());
    QCOMPARE(colorToHex(parsed), written);
    // Opaque colours lose their alpha digits when written, so reading six digits has to supply 255
    // again.
    QCOMPARE(parseHexColor(written).rgba(), parsed.rgba());
}

void ScreenRecordsTest::layerWords()
{
    // Listed in the order of the enumeration, because the loop uses the same index for both. A new
    // layer needs its word here, or at() would run past the end.
    const QStringList words = {u"background"_s, u"slide"_s,         u"media"_s, u"props"_s,
                               u"messages"_s,   u"announcements"_s, u"mask"_s,  u"videoInput"_s};
    for (int i = 0; i < kLayerCount; ++i) {
        QCOMPARE(layerKey(Layer(i)), words.at(i));
        QCOMPARE(layerFromKey(words.at(i)), std::optional<Layer>(Layer(i)));
    }
    // Values just outside either end are written as "slide", but an unknown word gives no layer at
    // all when read.
    QCOMPARE(layerKey(Layer(8)), u"slide"_s);
    QCOMPARE(layerKey(Layer(-1)), u"slide"_s);
    QCOMPARE(layerFromKey(u"Media"_s), std::nullopt);

    // A set holds layers only; values outside the enum are never members.
    LayerSet set{Layer::Mask, Layer::Background, Layer(9), Layer(-3)};
    // Four values went in, and the two outside the enumeration were not counted.
    QCOMPARE(set.size(), 2);
    QVERIFY(!set.contains(Layer(9)));
    // The list follows the enumeration and not the order of insertion: Mask was given first but
    // comes last.
    QCOMPARE(set.toList(), QList<Layer>({Layer::Background, Layer::Mask}));
    set.remove(Layer::Mask);
    // Removing a value outside the enumeration must leave the members alone, as the next
    // comparison shows.
    set.remove(Layer(40));
    QCOMPARE(set, LayerSet{Layer::Background});
    QVERIFY(LayerSet().isEmpty());
    QCOMPARE(kBaseLayerSet.size(), 5);
    QVERIFY(!kBaseLayerSet.contains(Layer::Announcements));
}

// These functions take plain ints, so the numbers here fix the order of the values as well as
// their words. A value outside the range gets the fallback word instead of an empty one.
void ScreenRecordsTest::enumerationWords()
{
    QCOMPARE(screenRoleKey(2), u"multiview"_s);
    QCOMPARE(screenRoleDisplayName(2), u"MultiView"_s);
    QCOMPARE(screenRoleKey(4), u"audience"_s);
    QCOMPARE(screenRoleDisplayName(-1), u"Audience"_s);
    // 4 is still a kind of its own, while 5 is past the end and falls back to "hdmi".
    QCOMPARE(outputKindKey(4), u"placeholder"_s);
    QCOMPARE(outputKindKey(5), u"hdmi"_s);

    // Every source word reads back as its value, and the stored JSON keeps it.
    for (int i = 0; i < kStageObjectSourceCount; ++i) {
        // Running over the count covers sources added later, as long as each has its own word; a
        // shared word would read back as the wrong value for one of them.
        const QString key = stageObjectSourceKey(i);
        QCOMPARE(stageObjectSourceFromKey(key), std::optional<StageObjectSource>(StageObjectSource(i)));
        const StageElement element = stageElementFromJson(QJsonObject{{"source"_L1, key}});
        QCOMPARE(element.source, std::optional<StageObjectSource>(StageObjectSource(i)));
    }
    // Words and labels are checked at the same index, so a source inserted in the middle of one
    // table shows up here. Index 18 gives the current slide, the same source whose label the
    // out-of-range -2 gets.
    QCOMPARE(stageObjectSourceKey(10), u"playlist"_s);
    QCOMPARE(stageObjectSourceKey(18), u"current_slide"_s);
    QCOMPARE(stageObjectSourceLabel(10), u"Playlist Position"_s);
    QCOMPARE(stageObjectSourceLabel(12), u"Scripture — Reference"_s);
    QCOMPARE(stageObjectSourceLabel(17), u"Next Scripture — Verse Text"_s);
    QCOMPARE(stageObjectSourceLabel(-2), u"Current Slide"_s);
}

// A new pin is the unit square, but a pin read from JSON does not start from it.
void ScreenRecordsTest::cornerPin()
{
    const CornerPin square;
    QCOMPARE(square.topRight, QPointF(1, 0));
    QCOMPARE(square.bottomLeft, QPointF(0, 1));
    // A missing corner is (0, 0), not the square's corner.
    const CornerPin read = cornerPinFromJson(parse(R"({"topLeft":{"x":0.1,"y":0.2},"topRight":{"x":0.9,"y":"a"},
        "bottomRight":{"x":1,"y":1}})"));
    QCOMPARE(read.topLeft, QPointF(0.1, 0.2));
    // The mistyped y becomes 0 while the valid x is kept, so one bad number doesn't discard the
    // corner.
    QCOMPARE(read.topRight, QPointF(0.9, 0));
    QCOMPARE(read.bottomLeft, QPointF(0, 0));
    QCOMPARE(cornerPinFromJson(cornerPinToJson(read)), read);
    // The corner-pin editor sends it through a signal.
    const QVariant variant = QVariant::fromValue(read);
    // Checked before the value is taken out, because value() returns a default-made pin when the
    // conversion is impossible.
    QVERIFY(variant.canConvert<CornerPin>());
    QCOMPARE(variant.value<CornerPin>(), read);
}

// Runs without a GUI application; the colours and points used here are plain values that don't
// need one.
QTEST_GUILESS_MAIN(ScreenRecordsTest)
#include "tst_screenrecords.moc"
